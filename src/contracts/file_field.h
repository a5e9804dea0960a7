#pragma once

#include "framework/controls/text_box.h"

namespace crm {

/// The path of a file whose content is what the column stores. A stored content shows as the path of a copy of it.
class FileField final : public CVLTextBox {
public:
    FileField(ControlOwner* owner, const QString& column, const FieldOptions& options);

    /// Nothing while the path is the one loaded: another user may have stored a newer file since.
    std::optional<Value> valueToWrite() const override;
    bool isCompared() const override { return false; }

private:
    bool isChanged() const;
};

} // namespace crm
