#pragma once

#include "platform/value.h"

#include <QTemporaryDir>

#include <optional>

namespace crm {

/// The content to store for a file parameter.
QByteArray contentOf(const StoredFile& file);

/// The files handed out for file columns. They lie in a private temporary folder, which goes with this object.
class StoredFiles {
public:
    /// The same content always gets the same path, with the extension that suits it. When it cannot be written, the
    /// file has no path and says why.
    StoredFile handOut(const QByteArray& content);

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace crm
