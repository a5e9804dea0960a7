/*
 * Drives the XML writer through whole documents and checks both the answers and the file. The
 * calls share one open document, from XmlStart to XmlEnd. In these tests 0 means done, 1 that a
 * document is missing or already open, and 2 that the call was refused.
 */
#include "framework/utilities/xml_output.h"
#include "support/scratch_folder.h"

namespace crm {

namespace {

const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

} // namespace

TEST(XmlOutput, WritesAnEscapedDocumentAndRefusesWhatWouldBreakIt)
{
    const ScratchFolder folder;
    ASSERT_EQ(XmlStart("out.xml"), 0);
    EXPECT_EQ(XmlBeginElement("Empresa"), 0);
    EXPECT_EQ(XmlAtt("id", "\"1\""), 0);
    EXPECT_EQ(XmlAtt("id", "twice"), 2);
    EXPECT_EQ(XmlStart("other.xml"), 1);
    EXPECT_EQ(XmlValue("Nombre", "Peña & Cía"), 0);
    // The child Nombre has already closed the start tag of Empresa, so an attribute comes too
    // late.
    EXPECT_EQ(XmlAtt("late", "x"), 2);
    EXPECT_EQ(XmlBeginElement("a><b"), 2);
    EXPECT_EQ(XmlText("\x01"), 2);
    EXPECT_EQ(XmlRaw("<b>"), 0);
    EXPECT_EQ(XmlEndElement(), 0);
    EXPECT_EQ(XmlBeginElement("SecondRoot"), 2);
    EXPECT_EQ(XmlEnd(), 0);
    // The refused calls have left no trace in the file.
    EXPECT_EQ(folder.read("out.xml").toStdString(),
              declaration + "<Empresa id=\"&quot;1&quot;\"><Nombre>Peña &amp; Cía</Nombre>&lt;b&gt;</Empresa>\n");
}

TEST(XmlOutput, MisuseIsAnsweredAndDoesNotSpoilTheNextDocument)
{
    const ScratchFolder folder;
    EXPECT_EQ(XmlEnd(), 1);
    EXPECT_EQ(XmlStart("no folder/out.xml"), 2);
    EXPECT_EQ(XmlBeginElement("A"), 1);

    ASSERT_EQ(XmlStart("open.xml"), 0);
    XmlBeginElement("LeftOpen");
    // Ending the document also closes the element left open.
    EXPECT_EQ(XmlEnd(), 0);
    EXPECT_EQ(XmlText("late"), 1);
    EXPECT_EQ(folder.read("open.xml").toStdString(), declaration + "<LeftOpen/>\n");

    ASSERT_EQ(XmlStart("next.xml"), 0);
    EXPECT_EQ(XmlEndElement(), 2);
    EXPECT_EQ(XmlValue("A", "1"), 2);
    XmlBeginElement("Next");
    XmlEnd();
    EXPECT_EQ(folder.read("next.xml").toStdString(), declaration + "<Next/>\n");
}

} // namespace crm
