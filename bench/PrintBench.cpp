// Prints a 5,000-row list to PDF through the layout engine and, for comparison, with bare QPainter
// calls that draw the same texts at the same places. Target: the engine takes at most 1.5 times
// as long as the bare library.
#include "framework/Clock.h"
#include "framework/Memory.h"
#include "framework/data/RecordSet.h"
#include "framework/print/PrintReport.h"
#include <QApplication>
#include <QElapsedTimer>
#include "bench/Pairs.h"
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Builds one set of rows in memory and prints it to PDF twice per pair, through PrintReport and
// through a hand-written QPainter loop. Both sides take their columns and band heights from the
// constants here, so a change to the layout reaches both. bench::interleaved does the timing, and
// the page counts come back through pointers to show whether the two broke pages alike.
constexpr int kRows = 5000;
// Millimetres. Only runBare uses these margins; runEngine sets none, so they have to equal the
// report's own for the texts to land in the same places.
constexpr double kTop = 15, kBottom = 10, kLeft = 15;
constexpr double kHeader = 7, kDetail = 5, kFooter = 8;

// x counts from the left margin in millimetres. An empty format means the value is printed as
// plain text.
struct Column {
    const char* field;
    double x, width;
    PrintAlign align;
    const char* format;
};
// The order must match the fields in makeRows: runBare reads cells by index, while runEngine goes
// by name.
const Column kColumns[] = {
    {"SALE_DATE", 0, 20, PrintAlign::Center, ""},
    {"UPJANG_INFO", 22, 45, PrintAlign::Left, ""},
    {"MENU_NAME", 69, 50, PrintAlign::Left, ""},
    {"SALE_QTY", 121, 15, PrintAlign::Right, "#,##0"},
    {"SALE_AMT", 138, 25, PrintAlign::Right, "#,##0"},
    {"REMARKS", 165, 20, PrintAlign::Left, ""},
};

RecordSet makeRows() {
    RecordSet rows;
    rows.setFields({"SALE_DATE", "UPJANG_INFO", "MENU_NAME", "SALE_QTY", "SALE_AMT", "REMARKS"});
    for (int i = 0; i < kRows; ++i)
        rows.appendRecord({QStringLiteral("202406%1").arg(1 + i % 30, 2, 10, QChar(u'0')),
                           QStringLiteral("식음영업장(%1)").arg(3001 + i % 5), QStringLiteral("메뉴 이름 %1").arg(i),
                           1 + i % 7, qint64(1000) * (i % 997), i % 3 ? QString() : QStringLiteral("비고")});
    return rows;
}

// The time covers building the bands as well as the export. main ignores the returned
// milliseconds, since bench::interleaved times the call itself.
double runEngine(const RecordSet& rows, const QString& file, int* pages) {
    QElapsedTimer timer;
    timer.start();
    PrintReport report;
    report.setDataSet(&rows);
    report.setFont(gulimFont(8));
    PrintBand* header = report.addBand(BandType::ColumnHeader, kHeader);
    PrintBand* detail = report.addBand(BandType::Detail, kDetail);
    for (const Column& c : kColumns) {
        header->addLabel({}, QString::fromLatin1(c.field), QRectF(c.x, 1, c.width, 5), c.align);
        detail->addField({}, QString::fromLatin1(c.field), QRectF(c.x, 0, c.width, kDetail), c.align, QString::fromLatin1(c.format));
    }
    report.addBand(BandType::PageFooter, kFooter)->addSysData({}, PrintSysData::PageNumber, QRectF(90, 2, 10, 5), PrintAlign::Center);
    report.exportPdf(file);
    *pages = report.pageCount();
    return timer.nsecsElapsed() / 1e6;
}

double runBare(const RecordSet& rows, const QString& file, int* pages) {
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Puts the origin at the corner of the paper, which is why kLeft and kTop are added by hand
    // below.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&printer);
    painter.setFont(gulimFont(8));
    // Dots per millimetre, to turn the layout's millimetres into printer units; 1200 dpi gives
    // about 47.2.
    const double k = printer.resolution() / 25.4;
    // The lowest edge a row may reach: 297 - 10 - 8 = 279 mm on A4, which is also where the footer
    // starts.
    const double limit = 297 - kBottom - kFooter;
    const QLocale english(QLocale::English);
    const auto flags = [](PrintAlign a) {
        const int h = a == PrintAlign::Left ? Qt::AlignLeft : a == PrintAlign::Right ? Qt::AlignRight : Qt::AlignHCenter;
        return h | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine;
    };
    int page = 1;
    double y = kTop;
    // Expects y at kTop and leaves it just below the headings, at 22 mm, ready for the first row.
    const auto startPage = [&] {
        for (const Column& c : kColumns)
            painter.drawText(QRectF((kLeft + c.x) * k, (y + 1) * k, c.width * k, 5 * k), flags(c.align), QString::fromLatin1(c.field));
        y += kHeader;
    };
    const auto endPage = [&] {
        painter.drawText(QRectF((kLeft + 90) * k, (limit + 2) * k, 10 * k, 5 * k), flags(PrintAlign::Center), QString::number(page));
    };
    startPage();
    for (int r = 0; r < rows.recordCount(); ++r) {
        // Tested before drawing, so no row runs into the footer. Rows start at 22 mm and 51 fit:
        // the last ends at 277, and another would end at 282. 5,000 rows therefore take 99 pages,
        // the last with 2 rows.
        if (y + kDetail > limit) {
            // The footer prints the current page number, so it has to be drawn before newPage()
            // and the increment.
            endPage();
            printer.newPage();
            ++page;
            y = kTop;
            startPage();
        }
        for (int c = 0; c < 6; ++c) {
            const QVariant& v = rows.cell(r, c);
            // Columns with a format are whole numbers, and the English locale groups them as
            // "#,##0" does: 996000 becomes "996,000".
            const QString text = *kColumns[c].format ? english.toString(v.toLongLong()) : valueText(v);
            painter.drawText(QRectF((kLeft + kColumns[c].x) * k, y * k, kColumns[c].width * k, kDetail * k),
                             flags(kColumns[c].align), text);
        }
        y += kDetail;
    }
    // The loop closes a page only when another row needs space, so the last page still lacks its
    // footer here.
    endPage();
    // Ending the painter completes the PDF, so that work falls inside the measured time.
    painter.end();
    *pages = page;
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const RecordSet rows = makeRows();
    int enginePages = 0, barePages = 0;
    runBare(rows, dir.filePath("warm-up.pdf"), &barePages);  // fonts and PDF engine loaded once

    const bench::PairResult r =
        bench::interleaved(7, [&] { runEngine(rows, dir.filePath("engine.pdf"), &enginePages); },
                           [&] { runBare(rows, dir.filePath("bare.pdf"), &barePages); });
    std::printf("rows: %d, pages: engine %d, bare %d\n", kRows, enginePages, barePages);
    bench::print("layout engine vs bare QPainter", r, 1.5);
    return 0;
}
