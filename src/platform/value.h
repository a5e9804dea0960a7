#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <variant>
#include <vector>

namespace crm {

/// An amount, held in cents so that sums and comparisons are exact.
struct Money {
    qint64 cents = 0;
    auto operator<=>(const Money&) const = default;
};

/// The value of a file column: the path of a file with its content, empty for none.
struct StoredFile {
    QString path;
    /// Where and why a stored content could not be written out as a file, as "place: reason". The path is then empty.
    QString fault;
    bool operator==(const StoredFile&) const = default;
};

/// What a column, a parameter, a field or a grid cell holds.
///
/// Reading is forgiving: NULL reads as 0, blank or the empty date (a null `QDate`), and text that spells a number or
/// a YYYY-MM-DD date reads as one.
class Value {
public:
    /// In the order of the alternatives of `data_`.
    enum class Type { Null, Integer, Amount, Text, Date, DateTime, File };

    Value() = default;
    Value(int number) : data_(qint64{number}) {}
    Value(qint64 number) : data_(number) {}
    Value(Money amount) : data_(amount) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString(text)) {}
    Value(QDate date) : data_(date) {}
    Value(QDateTime moment) : data_(std::move(moment)) {}
    Value(StoredFile file) : data_(std::move(file)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    /// NULL, 0, blank text, the empty date or no file.
    bool isEmpty() const;

    qint64 toInteger() const;
    int toInt() const { return static_cast<int>(toInteger()); }
    Money toMoney() const;
    /// The text itself, a file's path, or the plain form of any other value (1234.50, 2026-03-15).
    QString toText() const;
    QDate toDate() const;
    QDateTime toDateTime() const;
    /// This value read as the given type.
    Value as(Type type) const;
    /// The fault of a file that could not be written out, or nothing.
    QString fileFault() const;

    /// Exact: values of different types differ.
    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, qint64, Money, QString, QDate, QDateTime, StoredFile> data_;
};

using Values = std::vector<Value>;

/// The text without its trailing blanks, which never count in this system.
QString withoutTrailingBlanks(QString text);

} // namespace crm
