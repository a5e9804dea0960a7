/*
 * Produces real documents with the PDF and printer outputs and inspects them with the command-line
 * tools pdfinfo, pdftotext and pdftoppm. A test calls begin, which opens the document and its
 * first page, draws, and then calls end, which closes page, document and output in that order. The
 * handle and page size are shared through the fixture, and report.pdf is written to a scratch
 * folder. The later tests cover failures, and a preview window that stays open after its report
 * has ended.
 */
#include "framework/reports/pdf_output.h"
#include "framework/reports/printer_output.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace crm {
namespace {

using testing::HasSubstr;

QByteArray outputOf(const QString& command)
{
    QProcess process;
    process.startCommand(command);
    // A tool that fails to start, times out or exits with an error fails the test here, with the
    // command as the message.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << command.toStdString();
    return process.readAllStandardOutput();
}

/// Where a word stands in report.pdf, in points.
QRectF placeOf(const QString& word)
{
    // Each word in the tool's output carries its four edges as attributes, and the pattern
    // captures them in the order left, top, right, bottom.
    const QRegularExpression entry(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re" + word + '<');
    const auto match = entry.match(outputOf("pdftotext -bbox report.pdf -"));
    EXPECT_TRUE(match.hasMatch()) << word.toStdString();
    const auto number = [&](int group) { return match.captured(group).toDouble(); };
    return {QPointF(number(1), number(2)), QPointF(number(3), number(4))};
}

class Reports : public testing::Test {
protected:
    void begin(ReportOutput& output, int unitsPerInch = 72, const ReportSetup& setup = {.output = "FIL"})
    {
        // The page goes in as units per inch and comes back as the page size in those units,
        // because VlPrInit receives references to both numbers.
        page = {unitsPerInch, unitsPerInch};
        ASSERT_EQ(output.VlPrInit(hdc, page.rwidth(), page.rheight(), setup), 1);
        ASSERT_EQ(output.VlSetDocName(hdc, "report.pdf"), 1);
        output.VlStartPg(hdc);
    }

    int end(ReportOutput& output)
    {
        output.VlEndPg(hdc);
        // The outcome comes from closing the document, so it is kept while the output itself is
        // still to be closed.
        const int result = output.VlEndDoc(hdc);
        output.VlEndPrn(hdc);
        return result;
    }

    const ScratchFolder folder;
    VLRptPDF pdf;
    VLRptDLL printer;
    int hdc = -1;
    QSize page;
};

TEST_F(Reports, PagesHaveThePapersSize)
{
    const auto user = [](int code) {
        // The lengths are in 1/1440 inch. 15,859 is 792.95 points, which is cut to 792, so the
        // page comes back as 792 * 20 = 15,840 units.
        return ReportSetup{.paperSize = code, .pageLength = 15'859, .pageWidth = 12'240};
    };
    // Sizes are rounded down: an A5 page is 421 points wide, and 421 / 72 * 100 = 584.7 gives 584
    // units.
    for (const auto& [setup, unitsPerInch, units, points] :
         {std::tuple{ReportSetup{}, 72, QSize(595, 842), "595 x 842 pts"},
          {{.paperSize = vl_dmpaper_a5}, 100, {584, 826}, "421 x 595 pts"},
          {user(vl_dmpaper_user), 1440, {12'240, 15'840}, "612 x 792 pts"},
          {user(3), 72, {612, 792}, "612 x 792 pts"}}) {
        begin(pdf, unitsPerInch, setup);
        EXPECT_EQ(page, units);
        EXPECT_EQ(end(pdf), 1);
        EXPECT_THAT(outputOf("pdfinfo report.pdf").toStdString(), HasSubstr(points));
    }

    begin(printer, 72, {.output = "FIL", .landscape = true});
    EXPECT_EQ(printer.VlGetPageSizeX(hdc), 842);
    end(printer);
    EXPECT_THAT(outputOf("pdfinfo report.pdf").toStdString(), HasSubstr("842 x 595 pts"));
}

TEST_F(Reports, TextIsAlignedAlikeInAFileAndOnThePrinter)
{
    for (ReportOutput* output : std::initializer_list<ReportOutput*>{&pdf, &printer}) {
        // At 144 units per inch two units make a point, so the box from 200 to 1000 spans 100 to
        // 500 points and its centre is at 300.
        begin(*output, 144);
        EXPECT_EQ(output->VlDwTextNB(hdc, "Año", {200, 200, 1000, 240}, {.size = 20}), 1);
        output->VlDwTextNB(hdc, "Centro", {200, 300, 1000, 340}, {.alignment = vl_dt_center, .bold = true});
        // An unknown font makes the call return 0 without ending the document, and the drawing
        // that follows still works.
        EXPECT_EQ(output->VlDwTextNB(hdc, "Perdido", {}, {.name = "No Such Font"}), 0);
        output->VlEndPg(hdc);
        output->VlStartPg(hdc);
        output->VlDwTextNB(hdc, "1.234,50", {200, 400, 1000, 440}, {.name = "Courier New", .alignment = vl_dt_right});
        ASSERT_EQ(end(*output), 1);

        // The word's box reaches below the baseline by the font's descent, 4.24 points at size 20.
        // Taking that off shows that the baseline rests on the bottom of the text box, 240 units
        // or 120 points.
        constexpr double descent = 0.212 * 20;
        EXPECT_NEAR(placeOf("Año").left(), 100, 0.2);
        EXPECT_NEAR(placeOf("Año").bottom() - descent, 120, 0.5);
        EXPECT_NEAR(placeOf("Centro").center().x(), 300, 0.2);
        EXPECT_NEAR(placeOf("1.234,50").right(), 500, 0.2);
        // Courier characters are 0.6 of the font size wide, so eight of them at 10 points take 48
        // points.
        EXPECT_NEAR(placeOf("1.234,50").width(), 48, 0.2);
        EXPECT_EQ(outputOf("pdftotext -f 2 report.pdf -").trimmed(), "1.234,50");
    }
}

TEST_F(Reports, ShapesAndPicturesCoverTheirBoxes)
{
    // The dot in the folder's name and the capitals in the extension check that the file type is
    // still recognised.
    QDir().mkdir("v1.0");
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save("v1.0/logo.PNG") && logo.save("logo.tif") && logo.save("logo.bmp"));

    begin(pdf);
    pdf.VlDwRect(hdc, {10, 10, 20, 20}, {2, Qt::red}, {1, Qt::blue});
    pdf.VlDwRectNB(hdc, {30, 10, 40, 20});
    pdf.VlDwLine(hdc, {0, 840, 595, 840}, {4, Qt::magenta});
    pdf.VlDwText(hdc, "x", {50, 10, 70, 20}, {.name = "No Such Font"}, {1, Qt::yellow});
    // The boxes start at 100, 200, 300 and 400. The call returns 1 even for the BMP, whose box
    // stays white below, and for the file that does not exist.
    for (int left = 100; const char* file : {"v1.0/logo.PNG", "logo.tif", "logo.bmp", "missing.png"}) {
        EXPECT_EQ(pdf.VlDwBMap(hdc, file, {left, 100, left + 80, 120}), 1);
        left += 100;
    }
    end(pdf);

    // At 72 dots per inch a pixel equals a point and a drawing unit, so the coordinates used above
    // can be looked up directly.
    const QImage image = QImage::fromData(outputOf("pdftoppm -r 72 -png report.pdf"));
    for (const auto& [x, y, color] : {std::tuple{15, 15, Qt::blue},
                                      {21, 15, Qt::red},
                                      {15, 21, Qt::red},
                                      {23, 15, Qt::white},
                                      {35, 15, Qt::white},
                                      {300, 841, Qt::magenta},
                                      {60, 15, Qt::yellow},
                                      {101, 101, Qt::green},
                                      {178, 118, Qt::green},
                                      {240, 110, Qt::green},
                                      {340, 110, Qt::white}})
        EXPECT_EQ(image.pixelColor(x, y), QColor(color)) << x << ',' << y;
}

TEST_F(Reports, FailuresAreReportedAndAnUnfinishedReportReplacesNothing)
{
    folder.write("report.pdf", "earlier");
    begin(pdf);
    // The folder does not exist, so the name is refused and finishing the document throws. Once it
    // has ended, drawing is a logic error, and the earlier report.pdf keeps its contents.
    EXPECT_EQ(pdf.VlSetDocName(hdc, "missing/report.pdf"), 0);
    EXPECT_THROW(end(pdf), std::runtime_error);
    EXPECT_THROW(pdf.VlDwLine(hdc, {}), std::logic_error);
    EXPECT_EQ(folder.read("report.pdf"), "earlier");

    begin(printer, 72, {.output = "PRN", .printer = "No Such Printer"});
    // The printer output reports an unknown printer through the result of VlEndDoc, not by an
    // exception.
    EXPECT_EQ(end(printer), 0);
}

TEST_F(Reports, APreviewOutlivesItsReport)
{
    begin(printer, 72, {.output = "SCR"});
    printer.VlEndPg(hdc);
    printer.VlStartPg(hdc);
    EXPECT_EQ(end(printer), 1);
    // These calls come after VlEndPrn: the preview still answers to the handle until its window is
    // closed.
    printer.VlRptWndMaximize();
    EXPECT_EQ(printer.VlIsAliveDoc(hdc), 1);

    // Pending events must be handled before the preview can be the active window.
    QApplication::processEvents();
    QWidget* window = QApplication::activeWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->findChild<QPrintPreviewWidget*>()->pageCount(), 2);
    window->close();
    EXPECT_EQ(printer.VlIsAlive(), 0);
}

} // namespace
} // namespace crm
