/*
 * Feeds small ini files to the loader and checks the global settings it fills, or the message it
 * returns. No message means success, also when no file is there and no path was given. A path that
 * was given must exist.
 */
#include "shell/settings_file.h"

#include "shell/settings.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

namespace crm {
namespace {

using Engine = ConnectionOptions::Engine;

class SettingsFile : public testing::Test {
protected:
    // The settings are global, so what one test loads would otherwise reach the next.
    ~SettingsFile() override { settings() = {}; }

    ScratchFolder folder;
};

TEST_F(SettingsFile, AMissingFileMeansTheDefaults)
{
    EXPECT_EQ(loadSettings(), std::nullopt);
    EXPECT_EQ(settings().database.engine, Engine::Sqlite);
}

TEST_F(SettingsFile, ValuesNeedNoQuotesOrEscapes)
{
    const QString path =
        folder.write("a.ini", "\xEF\xBB\xBF; note\r\n[Database]\r\nconnection = ;SERVER=pc\\sql,1433;PWD=a#b;\r\n"
                              "[pictures]\r\nfolder=C:\\Diseño\\new\r\n");
    EXPECT_EQ(loadSettings(path), std::nullopt);
    // Only the first "=" separates key and value. The rest is taken as it stands, so a leading ";"
    // starts no comment here, and "#" and the backslash have no special meaning.
    EXPECT_EQ(settings().database.connectionData, R"(;SERVER=pc\sql,1433;PWD=a#b;)");
    // The file names no engine: the connection data alone selects Odbc, and choosing a database
    // file below selects Sqlite again.
    EXPECT_EQ(settings().database.engine, Engine::Odbc);
    EXPECT_EQ(settings().pictureFolder, R"(C:\Diseño\new)");

    useDatabaseFile("crm.db");
    EXPECT_EQ(settings().database.engine, Engine::Sqlite);
    EXPECT_EQ(settings().database.file, QDir::current().filePath("crm.db"));
}

TEST_F(SettingsFile, AMistakeNamesTheFileAndTheKeyButNoValue)
{
    // Each content comes with what the message must name. A null content stands for a path that
    // does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"[database]\nengine=secreto", "database/engine"},
        {"[database]\nconection=PWD=secreto", "database/conection"},
        {"[database]\nsecreto", "línea 2"},
        {nullptr, "no existe"},
    };
    for (const auto& [content, named] : cases) {
        const QString path = content ? folder.write("bad.ini", content) : "missing/bad.ini";
        const QString message = loadSettings(path).value_or("");
        EXPECT_TRUE(message.contains("bad.ini") && message.contains(named)) << message.toStdString();
        // Connection data can hold a password, so a message may name the key or the line number
        // but must not quote the text.
        EXPECT_FALSE(message.contains("secreto"));
    }
}

} // namespace
} // namespace crm
