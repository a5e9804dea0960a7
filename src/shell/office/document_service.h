#pragma once

#include "shell/office/office_service.h"

#include <map>

class QWidget;

namespace crm {

/// The file behind an open document.
struct DocumentFile {
    /// Throws `OfficeFailure` when there is no name.
    DocumentFile(const QString& name, bool readOnly);

    QString title() const;
    /// Whether the document starts from the file's content rather than as a new one. Read-only, it always does.
    bool hasContent() const;
    /// Throws `OfficeFailure` when the document was opened read-only.
    void checkWritable() const;
    /// Shows a window that displays the document.
    void show(QWidget& window) const;

    QString path;
    bool readOnly;
};

/// A service that keeps documents open, each behind a handle that is never given twice.
template <class Document>
class DocumentService : public OfficeService {
public:
    /// `Document` is made from its `DocumentFile` and the template. The handle is 0 after a failure.
    int open(const QString& fileName, int& handle)
    {
        handle = 0;
        return attempt([&] {
            documents_.try_emplace(lastHandle_ + 1, DocumentFile(fileName, readOnly), templateName);
            handle = ++lastHandle_;
        });
    }

    /// Runs an operation on an open document.
    int with(int handle, const std::function<void(Document&)>& operation)
    {
        return attempt([&] {
            const auto found = documents_.find(handle);
            if (found == documents_.end())
                throw OfficeFailure(OfficeError::BadHandle, "The document is not open");
            operation(found->second);
        });
    }

    int close(int handle)
    {
        return with(handle, [&](Document&) { documents_.erase(handle); });
    }

    int hide(int handle)
    {
        return with(handle, [](Document& document) { document.window.reset(); });
    }

    /// For the documents opened from now on.
    bool readOnly = false;
    /// The file that new documents start as a copy of.
    QString templateName;

private:
    std::map<int, Document> documents_;
    int lastHandle_ = 0;
};

} // namespace crm
