#pragma once

#include <QString>

#include <stdexcept>

namespace crm {

/// Why an operation on a spreadsheet, a text document or mail failed. The numbers are the codes that callers get.
enum class OfficeError {
    None = 0,
    Unsupported = 1,
    BadArgument = 2,
    BadHandle = 3,
    CannotRead = 4,
    UnknownFormat = 5,
    CannotWrite = 6,
    ReadOnly = 7,
    CannotPrint = 8,
    NotLoggedIn = 9,
    ConnectionFailed = 10,
    UntrustedServer = 11,
    LoginRefused = 12,
    NoMessages = 13,
};

/// What the document and mail layers throw.
class OfficeFailure : public std::runtime_error {
public:
    OfficeFailure(OfficeError code, const QString& text) : std::runtime_error(text.toStdString()), code_(code) {}

    OfficeError code() const { return code_; }

private:
    OfficeError code_;
};

} // namespace crm
