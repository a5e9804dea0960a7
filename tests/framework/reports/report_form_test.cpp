/*
 * Runs a small report whose questions cover a date, masked texts, a choice and a number, and
 * checks how the typed answers reach its members before InitRPT and Layout run. A User types into
 * the question form, and the steps string records which stages took place. Esc leaves that string
 * empty and sets the global usercancel, while a report without questions goes straight to its
 * stages. The last tests cover ReleaseReport and the parsing of pictures and option lists.
 */
#include "framework/reports/ask_controls.h"
#include "framework/reports/report_form.h"
#include "framework/utilities/release_report.h"
#include "shell/globals.h"
#include "support/screens/screen_test.h"

namespace crm {

namespace {

class CallsReport final : public CVLReport {
public:
    explicit CallsReport(bool leavesFullAnswers = false) : CVLReport({"Llamadas", leavesFullAnswers}) {}

    Value since = QDate();
    Value company = "";
    Value phone = "";
    Value state = "F";
    Value least = 0;
    bool asks = true;
    QString steps;

private:
    void Ask() override
    {
        if (!asks)
            return;
        AddAsk("Desde la fecha", since);
        AddAsk("Empresa", company, "@! XXXXXXXXXXXXXXXXXXXX");
        AddAsk("Teléfono", phone, "999-999");
        AddAskCombo("Estado", state, "Pendiente;P Finalizado;F;Todos;T");
        AddAsk("Mínimo", least, "99");
    }
    void InitRPT() override { steps += "init "; }
    void Layout() override { steps += "layout"; }
};

class ReportForm : public testing::Test {
protected:
    void run(CallsReport& report)
    {
        user.open([&report] { report.run(); });
    }

    CallsReport report;
    User user;
};

} // namespace

TEST_F(ReportForm, OkProducesTheReportWithTheAnswers)
{
    run(report);
    // 31 February is refused, and after the message the date can be typed afresh.
    user.type("3102");
    user.press("Return");
    EXPECT_EQ(user.dismiss(), "Fecha no válida");
    user.type("150326");
    user.press("Tab");
    user.type("la rural");
    user.press("Tab");
    user.type("12x3456");
    user.press("Tab Down Tab");
    user.type("123");
    user.press("Return");

    EXPECT_EQ(report.steps, "init layout");
    EXPECT_FALSE(usercancel);
    EXPECT_EQ((Values{report.since, report.company, report.phone, report.state, report.least}),
              (Values{QDate(2026, 3, 15), "LA RURAL", "123-456", "T", 12}));
}

TEST_F(ReportForm, EscProducesNothingAndAnUnknownChoiceStays)
{
    report.state = "X";
    run(report);
    user.press("Tab Tab Tab Tab Esc");
    EXPECT_EQ(report.steps, "");
    // Reads the global flag and clears it in one step, so that the cancel does not carry over into
    // later tests.
    EXPECT_TRUE(std::exchange(usercancel, false));
    EXPECT_EQ(report.state, Value("X"));
}

TEST_F(ReportForm, AFullAnswerCanLeadToTheNext)
{
    CallsReport leaving(true);
    run(leaving);
    // Six digits fill the date, so the "a" lands in the company field, where the picture turns it
    // into a capital.
    user.type("150326a");
    user.press("Return");
    EXPECT_EQ(leaving.company, Value("A"));
}

TEST_F(ReportForm, WithoutQuestionsItIsProducedAtOnce)
{
    report.asks = false;
    run(report);
    EXPECT_EQ(report.steps, "init layout");

    // Here the User already has its screen, so the workspace keeps running. In the next test
    // ReleaseReport is what the User starts with, and it shuts the workspace down.
    user.open(ReleaseReport);
    EXPECT_FALSE(workspace().isShutDown());
}

TEST(ReleaseReport, EndsAnApplicationThatHasNoScreen)
{
    const User user(ReleaseReport);
    EXPECT_TRUE(workspace().isShutDown());
}

TEST(AskControls, PicturesAndOptionsWithAPartMissing)
{
    EXPECT_EQ(SplitPic("@!K").formatCodes, "!K");
    EXPECT_EQ(SplitPic("@!K").mask, "");
    // "Uno" has an empty value between its semicolons and "Dos" has no value part at all; both
    // must come out with an empty value.
    const Choices choices = ParseRange("Uno;;Dos");
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(1).text, "Dos");
    EXPECT_TRUE(choices.at(0).value.isEmpty() && choices.at(1).value.isEmpty());
}

} // namespace crm
