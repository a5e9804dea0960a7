#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace crm {

/// A message, or one part of it: headers and content.
class MimePart {
public:
    explicit MimePart(const QByteArray& source);

    /// The first header of that name (in small letters), its encoded words still encoded.
    QString header(const QByteArray& name) const;
    /// As "text/plain".
    QString type() const;
    QString fileName() const;
    bool isAttachment() const;

    QByteArray content() const;
    QString text() const;
    /// The parts of a multipart; none for any other type.
    std::vector<MimePart> parts() const;

private:
    QString parameter(const QByteArray& headerName, const QString& name) const;

    std::map<QByteArray, QString> headers_;
    QByteArray body_;
};

/// A header's text with its encoded words ("=?UTF-8?B?...?=") decoded.
QString decodeHeaderText(const QString& text);

} // namespace crm
