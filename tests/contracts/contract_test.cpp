/*
 * Checks the contract screen and the contract list, with most care for the stored copy, a file
 * kept inside the contract's row. The helpers seed contracts, type the usual terms, answer the
 * file dialog and create files in a temporary folder. On the way in, a copy is given as a path and
 * stored as content; on the way out, reading the column yields the path of a file holding that
 * content. Tests therefore compare contents and not paths.
 */
#include "contracts/contracts.h"

#include "support/file_dialog.h"
#include "support/screens/screen_test.h"

#include <cstring>

namespace crm {

class Contracts : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The doubled quote is how SQL writes one quote, so the second name is O'Brien, and
        // filtering by it also tries a value with a quote in it.
        other.run("INSERT INTO [EMPRESA] ([EmNom], [EmRuc], [EmpDV]) VALUES ('Acme', '80012345', 6), "
                  "('O''Brien', '80054321', 1)");
    }

    // The first date is in 1930 but is shown as 15/03/30, just as 2030 would be, so an update that
    // read the date back from the screen could change the century.
    void addContract(int company, const QString& state, const StoredFile& copy = {})
    {
        other.run("INSERT INTO [CONTRATO] ([EmpId], [ContEst], [ContCop], [ContFecIni], [ContFecFin], [FecAlar], "
                  "[ContMon], [ContDscp]) VALUES (?, ?, ?, '1930-03-15', '2027-03-15', '2027-02-15', 1500, 'Anual')",
                  {company, state, copy});
    }

    /// From "Fecha Inicial" to "Fecha Alarma", where the focus stays.
    void typeTerms()
    {
        // The blank entry passes the description by. The alarm date is typed without Return, which
        // would leave that field.
        for (const char* entry : {"150326", "150325", "1234,5", "12", ""}) {
            user.type(entry);
            user.press("Return");
        }
        user.type("010126");
    }

    void loadCopy(const QString& path)
    {
        // The answer must be in place before the click and is held in a variable so that it lasts
        // until the click is done; an unnamed one would be gone by then.
        const auto dialog = answerFileDialog(path);
        user.click("Cargar Contrato");
    }

    // Writing under a name already used replaces the old content. The size is compared so that a
    // partly written file fails the test here.
    QString file(const QString& name, const QByteArray& content) const
    {
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return file.fileName();
    }

    // The marker keeps a file that cannot be opened apart from one that is empty.
    static QByteArray contentAt(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)";
    }

    QByteArray storedCopy() { return contentAt(other.value("SELECT [ContCop] FROM [CONTRATO]").toText()); }

    QTemporaryDir files;
};
INSTANTIATE_TEST_SUITE_P(, Contracts, bothEngines(), engineName);

TEST_P(Contracts, ANewContractPassesItsRulesInOrderAndIsListedAtTheNextReload)
{
    user.menu("Atención al Cliente", "Contrato");
    user.press("Ins");
    EXPECT_EQ(user.screen(), "Contratos");
    user.click("Agregar");
    EXPECT_FALSE(user.canUse("Estado"));

    // Each round confirms, expects the first field still unmet to be refused, and types its entry
    // where the focus landed. A final date before the initial one passes, so the screen sets no
    // order between the two.
    const struct {
        const char *field, *refusal, *entry;
    } steps[] = {
        {"Cliente", R"(No existe "Empresa"..)", "1"},      {"Fecha Inicial", "Introduzca la Fecha", "150326"},
        {"Fecha Final", "Introduzca la Fecha", "150325"},  {"Monto", "Introduzca Monto del Contrato", "1234,5"},
        {"Fecha Alarma", "Introduzca la Fecha", "010130"},
    };
    for (const auto& [field, refusal, entry] : steps) {
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), refusal);
        EXPECT_EQ(user.focus(), field);
        user.type(entry);
    }
    user.press("Return");

    EXPECT_THAT(user.rows(), IsEmpty());
    user.press("F5");
    EXPECT_THAT(user.rows(), ElementsAre("1|Acme|15/03/26|15/03/25|1.234,50|0||01/01/30|Pendiente"));
    EXPECT_TRUE(other.value("SELECT [ContCop] FROM [CONTRATO]").isEmpty());
}

TEST_P(Contracts, ACompanyFoundFromALaterFieldIsCheckedAgain)
{
    user.open([] { tcontrato(Mode::INS, 0, 1); });
    user.press("Return");
    EXPECT_EQ(user.shown("Ruc/DV"), "80012345");
    typeTerms();

    // Leaving the search with Esc empties the company, and the screen must notice at once although
    // the focus was far beyond that field.
    user.click("Buscar");
    user.press("Esc");
    EXPECT_EQ(user.dismiss(), R"(No existe "Empresa"..)");
    EXPECT_EQ(user.focus(), "Cliente");
    EXPECT_EQ(user.shown("Nombre") + user.shown("Ruc/DV"), "");

    user.press("F4 Return Return");
    EXPECT_EQ(user.shown("Nombre"), "Acme");
    user.click("Fecha Alarma");
    user.menu("Acciones", "Buscar");
    user.press("Down Return");
    EXPECT_EQ(user.focus(), "Fecha Inicial");
    // Name, number and check digit are joined: "O'Brien", "80054321" and "1". The three must
    // change together.
    EXPECT_EQ(user.shown("Nombre") + user.shown("Ruc/DV") + user.shown("DV"), "O'Brien800543211");

    user.click("Confirmar");
    EXPECT_THAT(other.rows("SELECT [EmpId], [ContCuot] FROM [CONTRATO]"), ElementsAre("2|12"));
}

TEST_P(Contracts, TheCopyIsStoredByteForByteAndComesBackAsAFile)
{
    QByteArray scan;
    // The bytes run from 0 to 255 and then take one more 0, so the pattern repeats every 257
    // bytes. That never lines up with blocks of a power of two, and a lost, doubled or swapped
    // block would show.
    for (int index = 0; index < 300'000; ++index)
        scan.append(static_cast<char>(index % 257));
    const QString path = file("contrato año 1.txt", scan);

    user.open([] { tcontrato(Mode::INS, 0, 1); });
    user.press("Return");
    typeTerms();
    loadCopy(path);
    // An empty answer stands for a cancelled dialog, which must leave the path already loaded.
    loadCopy("");
    EXPECT_EQ(user.shown("Copia Contrato"), path);
    user.press("Return");
    // With the source file gone, the content shown below can only come from the database.
    QFile::remove(path);

    user.open([] { tcontrato(Mode::DSP, 1); });
    EXPECT_TRUE(contentAt(user.shown("Copia Contrato")) == scan);
    EXPECT_FALSE(user.canUse("Cargar Contrato"));
}

TEST_P(Contracts, AnUpdateKeepsWhatTheUserDidNotTouch)
{
    addContract(1, "X", {file("first", "first")});
    user.open([] { tcontrato(Mode::UPD, 1); });
    // Replaces the copy while the screen is open. Since the user does not touch that field, saving
    // must not put "first" back.
    other.run("UPDATE [CONTRATO] SET [ContCop] = ?", {StoredFile{file("second", "second")}});
    user.fill("Cuotas", "3");
    user.click("Confirmar");

    EXPECT_THAT(other.rows("SELECT [ContCuot], [ContFecIni], [ContDscp], [ContEst] FROM [CONTRATO]"),
                ElementsAre("3|1930-03-15|Anual|X"));
    EXPECT_EQ(storedCopy(), "second");
}

TEST_P(Contracts, OnlyAReadableFileOrABlankReplacesTheCopy)
{
    addContract(1, "P", {file("first", "first")});
    user.open([] { tcontrato(Mode::UPD, 1); });
    // One path does not exist and the other is a folder; neither can be read as a file, and the
    // stored copy has to survive both attempts.
    for (const QString& path : {files.filePath("missing"), files.path()}) {
        user.fill("Copia Contrato", path);
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), "No se puede leer el archivo");
        EXPECT_EQ(user.focus(), "Copia Contrato");
        EXPECT_EQ(storedCopy(), "first");
    }
    user.type(file("second", "second"));
    user.click("Confirmar");
    EXPECT_EQ(storedCopy(), "second");

    user.open([] { tcontrato(Mode::UPD, 1); });
    user.click("Copia Contrato");
    // Del on the newly entered field clears the whole path, and a blank path removes the stored
    // copy.
    user.press("Del");
    user.click("Confirmar");
    EXPECT_TRUE(other.value("SELECT [ContCop] FROM [CONTRATO]").isEmpty());
}

TEST_P(Contracts, ACopyThatCannotBeWrittenOutIsToldAndTheStoredOneIsKept)
{
    addContract(1, "P", {file("first", "first")});
    // A temporary folder that nobody, not even root, can write in.
    const QString notAFolder = file("not a folder", "");
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    // The copy is written out while the screen opens, so the changed folder is needed just for
    // that call and is put back right after it.
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    user.open([] { tcontrato(Mode::UPD, 1); });
    qputenv("TMPDIR", temporaryFolder);

    EXPECT_EQ(user.dismiss(),
              "No se pudo escribir la copia del archivo en " + notAFolder + ": " + std::strerror(ENOTDIR));
    EXPECT_EQ(user.dismiss(), User::nothing);
    EXPECT_EQ(user.screen(), "Contrato");
    // The blank path comes from the failure and not from the user, so the save below must not take
    // it as a wish to remove the copy.
    EXPECT_EQ(user.shown("Copia Contrato"), "");
    user.fill("Cuotas", "3");
    user.click("Confirmar");
    EXPECT_EQ(other.value("SELECT [ContCuot] FROM [CONTRATO]"), 3);
    EXPECT_EQ(storedCopy(), "first");
}

TEST_P(Contracts, TheListNarrowsByCompanyAndState)
{
    addContract(1, "P");
    addContract(2, "F");
    addContract(2, "X");
    // Company 9 does not exist, so this contract is not listed and the count below is 3.
    addContract(9, "P");
    user.menu("Atención al Cliente", "Contrato");
    EXPECT_EQ(user.rowCount(), 3);

    user.clickCell(1, "Cliente");
    EXPECT_THAT(user.rows(), ElementsAre("2|O'Brien|15/03/30|15/03/27|1.500,00|0|Anual|15/02/27|Finalizado",
                                         "3|O'Brien|15/03/30|15/03/27|1.500,00|0|Anual|15/02/27|"));
    // Both filters hold together: O'Brien has no pending contract, and once the company filter is
    // emptied Acme's remains. State "X" has no caption and is listed blank.
    user.pick("Estado", "Pendiente");
    user.click("Conclusion");
    EXPECT_EQ(user.rowCount(), 0);
    user.doubleClick("Cliente");
    EXPECT_EQ(user.rowCount(), 1);

    user.click("Eliminar");
    user.yes();
    EXPECT_EQ(user.rowCount(), 0);
}

} // namespace crm
