/*
 * Builds an XML document in memory and writes it to the file only on closing. Operations touch the
 * stream only after the check functions have passed, and the last check made is the error code.
 * The open stream, the depth and the attribute list together decide which call is in place.
 */
#include "platform/xml/xml_writer.h"

#include <QRegularExpression>

namespace crm {

void VLXMLWriter::Open(const QString& fileName)
{
    if (!check(!stream_, Misplaced))
        return;
    buffer_.clear();
    file_.reset();
    if (!fileName.isEmpty() && !check(file_.emplace(fileName).open(QIODevice::WriteOnly), FileError))
        return;
    hasRoot_ = false;
    // Set last, so that a file that cannot be opened leaves no document open and later writes are
    // `Misplaced`.
    stream_.emplace(&buffer_).writeStartDocument();
}

void VLXMLWriter::Close()
{
    if (!check(stream_.has_value(), Misplaced))
        return;
    stream_->writeEndDocument();
    stream_.reset();
    attributes_.reset();
    depth_ = 0;
    // After a short write `commit` is skipped, and dropping the `QSaveFile` then discards what was
    // written.
    if (file_)
        check(file_->write(buffer_) == buffer_.size() && file_->commit(), FileError);
    file_.reset();
}

void VLXMLWriter::WriteStartElement(const QString& name)
{
    // Once the root has ended, `depth_` is 0 and `hasRoot_` is true, so a second root is refused.
    if (!check(stream_ && (depth_ > 0 || !hasRoot_), Misplaced) || !checkName(name))
        return;
    stream_->writeStartElement(name);
    attributes_.emplace();
    hasRoot_ = true;
    ++depth_;
}

void VLXMLWriter::WriteEndElement()
{
    if (!check(depth_ > 0, Misplaced))
        return;
    stream_->writeEndElement();
    attributes_.reset();
    --depth_;
}

void VLXMLWriter::WriteElement(const QString& name, const QString& value)
{
    // Checked before the start tag, since a bad value found later would leave an empty element
    // open.
    if (!checkText(value))
        return;
    WriteStartElement(name);
    // Going on would put the text into the parent element and then close that.
    if (error_ != NoError)
        return;
    WriteText(value);
    WriteEndElement();
}

void VLXMLWriter::WriteText(const QString& text)
{
    if (!check(depth_ > 0, Misplaced) || !checkText(text))
        return;
    stream_->writeCharacters(text);
    attributes_.reset();
}

void VLXMLWriter::WriteAttribute(const QString& name, const QString& value)
{
    if (!check(attributes_ && !attributes_->contains(name), Misplaced) || !checkName(name) || !checkText(value))
        return;
    stream_->writeAttribute(name, value);
    attributes_->append(name);
}

bool VLXMLWriter::check(bool condition, Error failure)
{
    error_ = condition ? NoError : failure;
    return condition;
}

bool VLXMLWriter::checkName(const QString& name)
{
    // `\z` also rejects a trailing line break, which `$` would let pass.
    static const QRegularExpression xmlName(R"(\A[\p{L}_][\p{L}\p{Mn}\p{Nd}_:.-]*\z)");
    return check(xmlName.match(name).hasMatch(), BadName);
}

bool VLXMLWriter::checkText(const QString& text)
{
    // Tab, line feed and carriage return pass; an unpaired surrogate fails as invalid UTF-16.
    static const QRegularExpression forbidden(R"([\x00-\x08\x0B\x0C\x0E-\x1F\x{FFFE}\x{FFFF}])");
    return check(text.isValidUtf16() && !text.contains(forbidden), BadCharacter);
}

} // namespace crm
