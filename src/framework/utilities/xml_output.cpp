#include "framework/utilities/xml_output.h"

#include "platform/xml/xml_writer.h"

namespace crm {

namespace {

enum Result { Done, WrongState, Failed };

bool vl_xmloutputstarted = false;
int vl_xmllevel = 0;

VLXMLWriter& vl_xmlwrt()
{
    static VLXMLWriter writer;
    return writer;
}

Result writerResult()
{
    return vl_xmlwrt().ErrorCode() == VLXMLWriter::NoError ? Done : Failed;
}

/// Runs an operation of the writer that needs an open element.
Result insideElement(auto operation, const auto&... arguments)
{
    if (vl_xmllevel <= 0)
        return Failed;
    if (!vl_xmloutputstarted)
        return WrongState;
    (vl_xmlwrt().*operation)(arguments...);
    return writerResult();
}

} // namespace

int XmlStart(const QString& fileName)
{
    if (vl_xmloutputstarted)
        return WrongState;
    vl_xmlwrt().Open(fileName);
    vl_xmloutputstarted = writerResult() == Done;
    vl_xmllevel = 0;
    return writerResult();
}

int XmlEnd()
{
    if (!vl_xmloutputstarted)
        return WrongState;
    vl_xmlwrt().Close();
    vl_xmloutputstarted = false;
    return writerResult();
}

int XmlBeginElement(const QString& name)
{
    if (!vl_xmloutputstarted)
        return WrongState;
    vl_xmlwrt().WriteStartElement(name);
    if (writerResult() == Done)
        ++vl_xmllevel;
    return writerResult();
}

int XmlEndElement()
{
    const Result result = insideElement(&VLXMLWriter::WriteEndElement);
    if (result == Done)
        --vl_xmllevel;
    return result;
}

int XmlValue(const QString& name, const QString& value)
{
    return insideElement(&VLXMLWriter::WriteElement, name, value);
}

int XmlAtt(const QString& name, const QString& value)
{
    return insideElement(&VLXMLWriter::WriteAttribute, name, value);
}

int XmlText(const QString& text)
{
    return insideElement(&VLXMLWriter::WriteText, text);
}

int XmlRaw(const QString& text)
{
    return XmlText(text);
}

} // namespace crm
