/*
 * Lets a column store a file's content through a field that holds its path. The readability rule
 * and the write both depend on isChanged(), so an untouched path is neither checked nor written
 * again.
 */
#include "contracts/file_field.h"

#include "framework/form/form.h"

#include <QFileInfo>

namespace crm {

namespace {

bool isReadableFile(const QString& path)
{
    return QFileInfo(path).isFile() && QFile(path).open(QIODevice::ReadOnly);
}

} // namespace

FileField::FileField(ControlOwner* owner, const QString& column, const FieldOptions& options)
    : CVLTextBox(owner, Mask(Value::Type::Text, options.length), column, options)
{
    refuseWhen([this] { return isChanged() && !isEmpty() && !isReadableFile(text()); }, "No se puede leer el archivo");
}

bool FileField::isChanged() const
{
    // On an insert there is no stored content to keep, so the path always counts as changed.
    return form().mode() == Mode::INS || text() != stored.toText();
}

std::optional<Value> FileField::valueToWrite() const
{
    if (!isChanged())
        return std::nullopt;
    return StoredFile{text()};
}

} // namespace crm
