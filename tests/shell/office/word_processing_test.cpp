/*
 * Drives the vlW calls the way a program would: a name is opened into an integer handle, the text
 * is changed through that handle, and the result is read back from a document or from the file on
 * disk. The template and the read-only flag belong to no handle, so they are set before opening.
 * Names without a path land in the scratch folder, which is the current directory while the
 * fixture lives.
 */
#include "office_test_support.h"
#include "shell/office/word_processing.h"

#include <QTextDocument>

namespace crm {
namespace {

class WordProcessing : public testing::Test {
protected:
    // Both settings outlive a test, so they are put back here, or the next test would open its
    // documents with them.
    ~WordProcessing() override
    {
        vlWTemplate({});
        vlWReadOnly(false);
    }

    static int open(const QString& name)
    {
        int handle = 0;
        EXPECT_EQ(vlWOpen(name, handle), 0);
        return handle;
    }

    static QString textOf(int handle)
    {
        QString text;
        EXPECT_EQ(vlWGet(handle, text), 0);
        return text;
    }

    const ScratchFolder folder;
};

TEST_F(WordProcessing, FillsATemplateAndKeepsItsFormat)
{
    vlWTemplate(folder.write("model.html", "<html><body><p>Señor <b>NOMBRE</b>:</p></body></html>"));
    // Blanks around the name do not count: the letter is found again below as "carta.doc".
    const int letter = open(" carta.doc ");
    // The replacement goes in as text, not as markup, so its angle brackets survive saving and
    // reopening.
    vlWReplace(letter, "NOMBRE", "<Pérez>", true, true);
    vlWPut(letter, "  Saludos", true);
    ASSERT_EQ(vlWSave(letter), 0);

    // Opening the saved name again gives what went through the file, not the letter still in
    // memory.
    const int saved = open("carta.doc");
    EXPECT_EQ(textOf(saved), "Señor <Pérez>:\n  Saludos");
    EXPECT_TRUE(vlWGetDocument(saved)->toMarkdown().contains("**"));
    vlWShow(saved);
    EXPECT_TRUE(visibleWindow("carta.doc"));
    vlWClose(saved);
    EXPECT_FALSE(visibleWindow("carta.doc"));
}

TEST_F(WordProcessing, ReplacesByCaseAndWholeWord)
{
    const int handle = open("a.txt");
    // The replacement contains the word sought, so text already replaced must not be searched
    // again. Without either restriction, "sol", "Sol" and the start of "solar" each become "sol
    // sol", which makes five "sol" and one "solar".
    for (const auto& [matchCase, wholeWord, expected] : {std::tuple{false, false, "sol sol sol sol sol solar"},
                                                         {true, false, "sol sol Sol sol solar"},
                                                         {false, true, "sol sol sol sol solar"},
                                                         {true, true, "sol sol Sol solar"}}) {
        vlWPut(handle, "sol Sol solar");
        EXPECT_EQ(vlWReplace(handle, "sol", "sol sol", matchCase, wholeWord), 0);
        EXPECT_EQ(textOf(handle), expected);
    }
}

TEST_F(WordProcessing, SavesAsAnotherFileAndGoesOnWithIt)
{
    folder.write("a.txt", "uno\ndós");
    vlWReadOnly(true);
    const int handle = open("a.txt");
    EXPECT_EQ(vlWSave(handle), OfficeError::ReadOnly);
    // Name and extension together give a.txt, the file that was opened read-only, so this is
    // refused like a plain save.
    EXPECT_EQ(vlWSaveAs(handle, "a", "txt"), OfficeError::ReadOnly);
    EXPECT_EQ(vlWSaveAs(handle, "b", "rtf"), OfficeError::Unsupported);
    EXPECT_EQ(vlWSaveAs(handle, "b", "odt"), 0);
    EXPECT_TRUE(folder.read("b.odt").contains("opendocument.text"));

    EXPECT_EQ(vlWSaveAs(handle, "c", "doc", true, true), 0);
    // The handle now stands for c.doc, so the save succeeds and "tres" goes there alone. That file
    // gets CRLF line ends, while a.txt keeps its bare LF.
    vlWPut(handle, "tres", true);
    EXPECT_EQ(vlWSave(handle), 0);
    EXPECT_EQ(folder.read("c.doc"), "uno\r\ndós\r\ntres");
    EXPECT_EQ(folder.read("a.txt"), "uno\ndós");
}

TEST_F(WordProcessing, RefusesWhatItCouldNotKeepOrDo)
{
    // The name stays a.doc throughout, so it is the content that decides the refusal.
    for (const char* content : {"\xd0\xcf\x11\xe0 binary", "{\\rtf1 hola}", "<html><script>x</script></html>"}) {
        int handle = 0;
        EXPECT_EQ(vlWOpen(folder.write("a.doc", content), handle), OfficeError::UnknownFormat) << content;
    }
    EXPECT_EQ(vlWSpellCheck(open("b.doc")), OfficeError::Unsupported);
}

} // namespace
} // namespace crm
