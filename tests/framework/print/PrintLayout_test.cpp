/*
 * Exercises the print framework from end to end: number formats, page layout, PDF output and the
 * print and preview dialogs. The page tests export a layout to a PDF in a temporary folder and
 * check the text pdfPageTexts() reads back, usually with blanks removed. Fonts and colours do not
 * show in that text, so their tests read the PDF's content stream or a rendered image. SalesLayout
 * supplies a realistic list with groups and totals. Clock and Modal hold program-wide settings,
 * which FixedClock and ModalHook set for one scope and clear at its end.
 */
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/NumberFormat.h"
#include "framework/print/ZZP010.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <poppler-qt6.h>

namespace {

// A sales list as a screen's layout would build it: column header, one detail line per record,
// a group per outlet with a subtotal, and the grand total in the summary.
class SalesLayout : public TfrmZZP010 {
public:
    // Coordinates are millimetres within a band. The right-hand column is measured back from
    // bandWidth(): 40 wide from w - 42 ends at w - 2, and the subtotal and total, 80 wide from w -
    // 82, end there too, so the figures line up under each other.
    SalesLayout() : TfrmZZP010(QStringLiteral("frmTSP010")) {
        const double w = bandWidth();
        PrintBand* columns = qrpReport->addBand(BandType::ColumnHeader, 7, QStringLiteral("qrbColumns"));
        columns->setFrame(true, true);
        columns->addLabel(QStringLiteral("qrlMenuHead"), QStringLiteral("메뉴명"), QRectF(2, 1, 60, 5));
        columns->addLabel(QStringLiteral("qrlAmountHead"), QStringLiteral("판매금액"), QRectF(w - 42, 1, 40, 5),
                          PrintAlign::Right);

        // The group closes and opens again when UPJANG_CODE changes from one record to the next,
        // so a query has to deliver an outlet's records together or the outlet gets several
        // subtotals.
        PrintGroup* outlet = qrpReport->addGroup(QStringLiteral("qrgOutlet"), QStringLiteral("UPJANG_CODE"), 6, 6);
        outlet->header()->addExpr(QStringLiteral("qreOutlet"),
                                  [](const PrintRecord& r) { return QStringLiteral("영업장 : ") + r.text(QStringLiteral("UPJANG_CODE")); },
                                  QRectF(2, 0.5, 80, 5));
        // The record handed to a group footer spans the rows of that group, so the same sum()
        // gives a subtotal here and the grand total in the summary band.
        outlet->footer()->addExpr(QStringLiteral("qreSubtotal"),
                                  [](const PrintRecord& r) { return QStringLiteral("소계 : ") + NumberFormat::format(sum(r), QStringLiteral("#,##0")); },
                                  QRectF(w - 82, 0.5, 80, 5), PrintAlign::Right);

        PrintBand* detail = qrpReport->addBand(BandType::Detail, 5, QStringLiteral("qrbDetail"));
        detail->addField(QStringLiteral("qrdMenu"), QStringLiteral("MENU_NAME"), QRectF(2, 0, 60, 5));
        // The sales query selects no column of this name. The field lies between the name and the
        // amount, so anything it printed would come between those two texts.
        detail->addField(QStringLiteral("qrdMissing"), QStringLiteral("NO_SUCH_FIELD"), QRectF(70, 0, 30, 5));
        detail->addField(QStringLiteral("qrdAmount"), QStringLiteral("SALE_AMT"), QRectF(w - 42, 0, 40, 5),
                         PrintAlign::Right, QStringLiteral("#,##0"));

        PrintBand* summary = qrpReport->addBand(BandType::Summary, 8, QStringLiteral("qrbSummary"));
        summary->addExpr(QStringLiteral("qreTotal"),
                         [](const PrintRecord& r) { return QStringLiteral("합계 : ") + NumberFormat::format(sum(r), QStringLiteral("#,##0")); },
                         QRectF(w - 82, 1, 80, 5), PrintAlign::Right);
    }

    // Adds SALE_AMT over the rows r.first to r.last, both included, in 64 bits. An empty range
    // leaves the total at 0, and toLongLong() gives 0 for a value that is no number. Rows of 1000,
    // 2000 and 3000 give 6000.
    static qint64 sum(const PrintRecord& r) {
        qint64 total = 0;
        for (int row = r.first; row <= r.last; ++row) total += r.value(row, QStringLiteral("SALE_AMT")).toLongLong();
        return total;
    }
};

// Holds the program's clock at one moment for the guard's lifetime, so that a printed date can be
// compared exactly. The destructor also runs when an ASSERT leaves the test early, which keeps the
// held time out of later tests.
class FixedClock {
public:
    FixedClock() { Clock::setFixed(QDateTime(QDate(2024, 6, 30), QTime(14, 5, 9))); }
    ~FixedClock() { Clock::setFixed({}); }
};

// Answers modal dialogs through a hook instead of a user. The hook usually captures locals by
// reference, so the guard must be declared after them: it is then destroyed first and the hook
// cannot outlive what it refers to.
class ModalHook {
public:
    explicit ModalHook(Modal::ExecHook hook) { Modal::setExecHook(std::move(hook)); }
    ~ModalHook() { Modal::setExecHook({}); }
};

// Draws one page, counted from 0, into an image through Poppler. A document that does not load or
// a page that does not exist gives a null image, which callers must check before they read pixels.
QImage renderPage(const QString& pdf, int page, double dpi) {
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
    if (!doc) return {};
    std::unique_ptr<Poppler::Page> p = doc->page(page);
    return p ? p->renderToImage(dpi, dpi) : QImage();
}

}  // namespace

// Fixes the rules of the display formats: "#" drops a zero while "0" keeps it, a second section
// takes negative values without their minus sign, and a third takes zero. Halves round away from
// zero, so -2.5 becomes -3. Digits fill the places from the right, so 202406 in "0000-00" splits
// into 2024 and 06. Text that reads as a number is formatted, other text passes unchanged, and a
// null value stays empty instead of becoming 0.
TEST(DisplayFormat, FormatsNumbersAsTheLayoutsWriteThem) {
    struct Case { QVariant value; const char* format; const char* expected; };
    // 3000000000 does not fit into 32 bits, so this case fails if a value passes through an int on
    // its way.
    const Case cases[] = {
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-1234, "#,##0", "-1,234"},
        {qint64(3000000000LL), "#,##0", "3,000,000,000"},
        {0, "###,###,###", ""},
        {1234000, "###,###,###", "1,234,000"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {2.345, "0.00", "2.35"},
        {-2.5, "0", "-3"},
        {202406, "0000-00", "2024-06"},
        {7, "000", "007"},
        {-5, "#,##0;(#,##0);-", "(5)"},
        {0, "#,##0;(#,##0);-", "-"},
        {10000000, "0,", "10,000,000"},
        {1500, "#,##0\"원\"", "1,500원"},
        {QStringLiteral("12345"), "#,##0", "12,345"},
        {QStringLiteral("1,234"), "#,##0", "1,234"},
        {QStringLiteral("소계"), "#,##0", "소계"},
        {QVariant(), "#,##0", ""},
        {1234, "", "1234"},
    };
    // Format and expectation both go through fromUtf8() because they can hold Korean text, as the
    // quoted suffix does.
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::formatValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value.toString().toStdString() << " with " << c.format;
}

class PrintLayoutDb : public DbTest {};
KAVO_DB_TEST_SUITE(PrintLayoutDb);

// Takes 60 records from a real database through a query with a parameter to a two-page PDF, then
// checks what belongs to the first page, to the last page and to both.
TEST_P(PrintLayoutDb, PrintsTwoPagesWithGroupsSummaryAndPageFooter) {
    exec(QStringLiteral("CREATE TABLE TSP_SALES (UPJANG_CODE VARCHAR(4), MENU_NAME VARCHAR(40), SALE_AMT INTEGER)"));
    QStringList rows;
    // Record i costs i * 1000; the first 30 go to outlet 3001, the rest to 3002. The number in the
    // name is padded to two digits so that sorting by text keeps the numeric order: 02 comes
    // before 10.
    for (int i = 1; i <= 60; ++i)
        rows << QStringLiteral("('%1', '메뉴%2', %3)").arg(i <= 30 ? "3001" : "3002").arg(i, 2, 10, QChar(u'0')).arg(i * 1000);
    exec(QStringLiteral("INSERT INTO TSP_SALES VALUES ") + rows.join(u','));

    // The clock is held before the layout exists, so it does not matter at which step the layout
    // reads the print date.
    FixedClock clock;
    QTemporaryDir dir;
    SalesLayout layout;
    layout.qrlTitle->setCaption(QStringLiteral("[영업장별 매출 현황]"));
    layout.qrlCondition->setCaption(QStringLiteral("[ 조회조건 : 전체 ]"));
    layout.qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, MENU_NAME, SALE_AMT FROM TSP_SALES "
                                          "WHERE SALE_AMT >= :FROM_AMT ORDER BY UPJANG_CODE, MENU_NAME"));
    // The smallest amount is 1000, so a lower bound of 0 keeps all 60 records while still sending
    // a bound parameter through the query.
    layout.qryQuery.setParam(QStringLiteral("FROM_AMT"), 0);
    layout.qryQuery.open();

    // The page total is known only once the pages are laid out. prepare() therefore runs first,
    // and its result goes into the footer's caption before the export draws it.
    ASSERT_EQ(layout.qrpReport->prepare(), 2);
    layout.qrlPageTotal->setCaption(QString::number(layout.qrpReport->pageCount()));
    const QString pdf = dir.filePath(QStringLiteral("sales.pdf"));
    ASSERT_TRUE(layout.qrpReport->exportPdf(pdf));

    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QString first = compact(pages[0]), second = compact(pages[1]);
    // Title once, column header on every page, Korean text throughout.
    EXPECT_TRUE(hasText(first, QStringLiteral("[영업장별 매출 현황]")));
    EXPECT_FALSE(hasText(second, QStringLiteral("[영업장별 매출 현황]")));
    EXPECT_TRUE(hasText(first, QStringLiteral("[ 조회조건 : 전체 ]")));
    EXPECT_TRUE(hasText(second, QStringLiteral("메뉴명")));
    // Page footer on each page: the print date inside " [ Date :" and "]", "current / total",
    // the program id between " [ " and "]  ", the company.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(printedFooter(pages[i]), baseFooter(QStringLiteral("2024-06-30 14:05:09"), i + 1, 2, QStringLiteral("TSP010")))
            << pages[i].toStdString();
    // Groups, formatted fields, the summary at the end.
    EXPECT_TRUE(hasText(first, QStringLiteral("영업장 : 3001")));
    // With blanks removed the name and the amount must touch, which also shows that the unknown
    // field between them printed nothing.
    EXPECT_TRUE(hasText(first, QStringLiteral("메뉴01 1,000")));
    // 1000 * (1 + ... + 30) = 1000 * 465 = 465,000.
    EXPECT_TRUE(hasText(first, QStringLiteral("소계 : 465,000")));
    EXPECT_TRUE(hasText(second, QStringLiteral("메뉴60 60,000")));
    // All 60 records add up to 1000 * 1830 = 1,830,000; without the first outlet's 465,000 that
    // leaves 1,365,000.
    EXPECT_TRUE(hasText(second, QStringLiteral("소계 : 1,365,000")));
    EXPECT_TRUE(hasText(second, QStringLiteral("합계 : 1,830,000")));
    // indexOf() returns -1 for a missing text, and a missing subtotal would pass this comparison.
    // The order means something only together with the two checks above.
    EXPECT_LT(second.indexOf(compact(QStringLiteral("소계 : 1,365,000"))), second.indexOf(compact(QStringLiteral("합계 : 1,830,000"))));
}

// Without records the title, column header, summary and page footer still print, but no group
// opens, so there is no subtotal.
TEST(PrintLayout, AnEmptyReportPrintsOnePageWithItsFrame) {
    QTemporaryDir dir;
    SalesLayout layout;  // its query was never opened: no records
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    // No prepare() call comes first here: exportPdf() lays out the pages itself, and pageCount()
    // is valid afterwards.
    ASSERT_TRUE(layout.qrpReport->exportPdf(pdf));
    EXPECT_EQ(layout.qrpReport->pageCount(), 1);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString text = compact(pages[0]);
    EXPECT_TRUE(hasText(text, QStringLiteral("제목")));  // the title until a screen sets one
    EXPECT_TRUE(hasText(text, QStringLiteral("메뉴명")));
    EXPECT_TRUE(hasText(text, QStringLiteral("합계 : 0")));
    // The clock runs freely in this test, so the footer is matched by a pattern that accepts any
    // print date and time.
    EXPECT_TRUE(text.contains(baseFooterPattern(1, 1, QStringLiteral("TSP010")))) << text.toStdString();
    EXPECT_FALSE(hasText(text, QStringLiteral("소계")));
}

// Prints four records in two group levels and compares the whole page as one string. The brackets
// mark headers and footers, and the number in parentheses counts the records of the group.
TEST(PrintLayout, NestedGroupsOpenAndCloseInOrder) {
    RecordSet data;
    data.setFields({QStringLiteral("AREA"), QStringLiteral("KIND"), QStringLiteral("NAME")});
    for (const auto& [area, kind, name] : {std::tuple{"A", "x", "a1"}, {"A", "x", "a2"}, {"A", "y", "a3"}, {"B", "y", "b1"}})
        data.appendRecord({QString::fromUtf8(area), QString::fromUtf8(kind), QString::fromUtf8(name)});

    PrintReport report;
    report.setDataSet(&data);
    // Builds an expression from a mark and a field name. The inner lambda runs during the export,
    // after caption() has returned; it copies the two pointers, which stay valid because string
    // literals live as long as the program.
    const auto caption = [](const char* what, const char* field) {
        return [=](const PrintRecord& r) {
            return QString::fromUtf8(what) + r.text(QString::fromUtf8(field)) + QStringLiteral("(%1)").arg(r.last - r.first + 1);
        };
    };
    PrintGroup* area = report.addGroup(QStringLiteral("area"), QStringLiteral("AREA"), 6, 6);
    area->header()->addExpr(QStringLiteral("h"), caption("<", "AREA"), QRectF(0, 0, 60, 5));
    area->footer()->addExpr(QStringLiteral("f"), caption(">", "AREA"), QRectF(0, 0, 60, 5));
    // The inner key is an expression: it repeats across areas, yet a new area opens it again.
    PrintGroup* kind = report.addGroup(QStringLiteral("kind"), [](const PrintRecord& r) { return r.text(QStringLiteral("KIND")); }, 6, 6);
    kind->header()->addExpr(QStringLiteral("h"), caption("[", "KIND"), QRectF(10, 0, 60, 5));
    kind->footer()->addExpr(QStringLiteral("f"), caption("]", "KIND"), QRectF(10, 0, 60, 5));
    report.addBand(BandType::Detail, 6)->addField(QStringLiteral("d"), QStringLiteral("NAME"), QRectF(20, 0, 60, 5));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
    ASSERT_TRUE(report.exportPdf(pdf));
    const QStringList pages = pdfPageTexts(pdf);
    // Two area groups, three kind groups and four details make 2 * 2 + 3 * 2 + 4 = 14 bands on one
    // page. KIND is y in both a3 and b1, yet the change from A to B closes y and opens it anew.
    // Headers already print the count, so a group's extent must be known before its first detail
    // is drawn.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(compact(pages[0]),
              QStringLiteral("<A(3)[x(2)a1a2]x(2)[y(1)a3]y(1)>A(3)<B(1)[y(1)b1]y(1)>B(1)"));
}

TEST(PrintLayout, FieldsFollowTheRecordSetWhenItsColumnsChange) {
    // A screen reopens the layout's query with another variant: the same field now sits elsewhere.
    RecordSet data;
    data.setFields({QStringLiteral("POS_NO"), QStringLiteral("MENU_INFO")});
    data.appendRecord({QStringLiteral("01"), QStringLiteral("비빔밥")});
    // The report works on the caller's record set through a pointer. The set is declared first so
    // that it outlives the report.
    PrintReport report;
    report.setDataSet(&data);
    report.addBand(BandType::Detail, 6)->addField(QStringLiteral("menu"), QStringLiteral("MENU_INFO"), QRectF(0, 0, 60, 5));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("variant.pdf"));
    ASSERT_TRUE(report.exportPdf(pdf));
    EXPECT_EQ(compact(pdfPageTexts(pdf).value(0)), QStringLiteral("비빔밥"));

    // The new field list starts the set afresh, as the second export shows one record only.
    // MENU_INFO moves from index 1 to index 0, so a position remembered from the first export
    // would miss it.
    data.setFields({QStringLiteral("MENU_INFO")});
    data.appendRecord({QStringLiteral("냉면")});
    ASSERT_TRUE(report.exportPdf(pdf));
    EXPECT_EQ(compact(pdfPageTexts(pdf).value(0)), QStringLiteral("냉면"));
}

// The font each text item of the first page selects ("/F7 142 Tf"), in the order they print.
static QStringList pdfTextFonts(const QByteArray& pdf) {
    QStringList fonts;
    // The capture holds the font's resource name together with its size, so a change of either one
    // makes two entries differ.
    static const QRegularExpression tf(QStringLiteral("(/F\\d+ \\d+) Tf"));
    // Steps over 7 characters for "stream\n" and, at the end, 9 for "endstream". Without the
    // second step the tail of the closing keyword would be taken for the start of another stream.
    for (qsizetype at = 0; (at = pdf.indexOf("stream\n", at)) >= 0;) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        // qUncompress() expects the unpacked size as four big-endian bytes ahead of the zlib data,
        // and a PDF stream has none. The prefix supplies an estimate of 1 MiB. Its length is given
        // explicitly because the literal starts with a zero byte.
        QByteArray packed = QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(at, end - at);
        const QString content = QString::fromLatin1(qUncompress(packed));
        for (QRegularExpressionMatchIterator it = tf.globalMatch(content); it.hasNext();) fonts << it.next().captured(1);
        // Streams that hold no font selection, or do not unpack, add nothing and the search goes
        // on. The first one with text ends it.
        if (!fonts.isEmpty() || end < 0) break;
        at = end + 9;
    }
    return fonts;
}

// Labels a, c and e use the band's font, b is bold and d is larger. Each odd one stands between
// normal ones, so a font left selected after b or d would show up in c or e.
TEST(PrintLayout, EachTextPrintsInItsOwnFontWhateverItsNeighbourHeld) {
    PrintReport report;
    PrintBand* band = report.addBand(BandType::Title, 40, QStringLiteral("qrbTitle"));
    band->setFont(gulimFont(9));
    band->addLabel(QStringLiteral("a"), QStringLiteral("가"), QRectF(0, 0, 20, 5));
    band->addLabel(QStringLiteral("b"), QStringLiteral("나"), QRectF(0, 6, 20, 5))->setBold(true);
    band->addLabel(QStringLiteral("c"), QStringLiteral("다"), QRectF(0, 12, 20, 5));  // an equal font of its own
    band->addLabel(QStringLiteral("d"), QStringLiteral("라"), QRectF(0, 18, 20, 5))->setFontSize(12);
    band->addLabel(QStringLiteral("e"), QStringLiteral("마"), QRectF(0, 24, 20, 5));
    QByteArray pdf;
    {
        // The block ends the writer before the buffer, and both before the bytes are read below,
        // because a PDF is complete only when its writer has finished.
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        ASSERT_TRUE(report.render(&writer));
    }
    const QStringList fonts = pdfTextFonts(pdf);
    // The indexes below need five entries, one font selection for each label.
    ASSERT_EQ(fonts.size(), 5) << fonts.join(u' ').toStdString();
    EXPECT_NE(fonts[1], fonts[0]);
    EXPECT_EQ(fonts[2], fonts[0]);
    EXPECT_NE(fonts[3], fonts[0]);
    EXPECT_EQ(fonts[4], fonts[0]);
}

TEST(PrintLayout, LandscapeBaseDrawsTheTitleBoxOverItsShadow) {
    QTemporaryDir dir;
    TfrmZZP020 layout(QStringLiteral("frmTSP020"));
    // The program id is the layout's name without its leading "frm".
    EXPECT_EQ(layout.qrlProgramID->caption(), QStringLiteral("TSP020"));
    // The page footer holds the date, the page numbers, the program id, the logo and the company.
    QStringList footer;
    for (const PrintElement* element : layout.qrbFooter->elements()) footer.append(element->objectName());
    // Sorted, so the check concerns which elements the footer owns and not the order in which they
    // were created.
    footer.sort();
    EXPECT_EQ(footer, (QStringList{QStringLiteral("qriLogo"), QStringLiteral("qrlCompany"), QStringLiteral("qrlCompanyEng"),
                                   QStringLiteral("qrlDate"), QStringLiteral("qrlDateLabel"), QStringLiteral("qrlPageCurrent"),
                                   QStringLiteral("qrlPageSlash"), QStringLiteral("qrlPageTotal"),
                                   QStringLiteral("qrlProgramClose"), QStringLiteral("qrlProgramID"),
                                   QStringLiteral("qrlProgramOpen")}));
    EXPECT_DOUBLE_EQ(layout.bandWidth(), 297.0 - 25.0);
    EXPECT_FALSE(layout.qriLogo->isEnabled());
    // The title must also be found by its object name, so the name has to match the member.
    EXPECT_EQ(layout.findChild<PrintLabel*>(QStringLiteral("qrlTitle")), layout.qrlTitle);

    const QString pdf = dir.filePath(QStringLiteral("landscape.pdf"));
    ASSERT_TRUE(layout.qrpReport->exportPdf(pdf));
    const double dpi = 72;
    const QImage page = renderPage(pdf, 0, dpi);
    // A null image has no pixels to read, so the test stops here if the page could not be drawn.
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());

    // The box and its shadow, as placed on the page: the shadow shows below and right of the box.
    const auto at = [&](double xMm, double yMm) { return page.pixelColor(int(xMm * dpi / 25.4), int(yMm * dpi / 25.4)); };
    // With a band of 272 mm the box starts at 15 + (272 - 110) / 2 = 96 mm and ends at 206 mm. The
    // shadow is probed at 206.8 mm, about two pixels past the edge at 72 dpi, so a small shift of
    // the box already breaks the check.
    const double boxLeft = 15 + (layout.bandWidth() - 110) / 2, boxTop = 15 + 2;
    EXPECT_EQ(at(boxLeft + 20, boxTop + 2), QColor(Qt::white));            // inside the box
    EXPECT_EQ(at(boxLeft + 20, boxTop + 10.8).lightness(), 128);           // shadow under the box
    EXPECT_EQ(at(boxLeft + 110.8, boxTop + 5).lightness(), 128);           // shadow right of it
    EXPECT_EQ(at(boxLeft - 2, boxTop + 5), QColor(Qt::white));             // page outside
}

// The footer's first line as the layout holds it, blanks and all: " [ Date :", 36 blanks and "]"
// with the print date inside them, and the program id closed up between " [ " and "]  " at the
// right end, however long the id, also one a caller sets after the layout is made.
TEST(PrintLayout, FooterFramesThePrintDateAndTheProgramId) {
    TfrmZZP010 portrait(QStringLiteral("frmTSP010"));
    TfrmZZP020 landscape(QStringLiteral("frmTSR050_2"));
    TfrmZZP010 renamed(QStringLiteral("frmREPORT"));
    // The caption changes after construction, so a frame fitted to the original id alone would no
    // longer match the measured widths below.
    renamed.qrlProgramID->setCaption(QStringLiteral("JCS1"));
    for (TfrmZZP010* layout : std::initializer_list<TfrmZZP010*>{&portrait, &landscape, &renamed}) {
        SCOPED_TRACE(layout->objectName().toStdString());
        layout->qrpReport->prepare();
        // The expected widths are measured in the band's own font, since the installed font
        // decides how wide a blank is.
        const QFont font = layout->qrbFooter->font();
        // 36 blanks of the layout's font, or as many of ours as hold the date with a blank either side
        const QString caption = layout->qrlDateLabel->caption();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\[ Date : {36,}\\]$")).match(caption).hasMatch()) << caption.toStdString();
        EXPECT_EQ(layout->qrlDateLabel->rect().left(), 0);
        const QRectF date = layout->qrlDate->rect();
        EXPECT_EQ(layout->qrlDate->alignment(), PrintAlign::Center);
        EXPECT_NEAR(date.left(), textWidthMm(font, QStringLiteral(" [ Date :")), 1e-9);
        EXPECT_NEAR(date.right(), textWidthMm(font, layout->qrlDateLabel->caption()) - textWidthMm(font, QStringLiteral("]")), 1e-9);
        EXPECT_LE(textWidthMm(font, QStringLiteral(" 2024-06-30 14:05:09 ")), date.width()) << "the date stays inside the brackets";
        // " [ Date :" has 9 characters, so 9 + 36 blanks + 1 bracket = 46. A longer caption means
        // blanks were added for a wide date, and then taking one away must leave too little room.
        if (caption.size() > 46)
            EXPECT_GT(textWidthMm(font, QStringLiteral(" 2024-06-30 14:05:09 ")), date.width() - textWidthMm(font, QStringLiteral(" ")))
                << "no more blanks than the date needs";

        EXPECT_EQ(layout->qrlProgramOpen->caption(), QStringLiteral(" [ "));
        EXPECT_EQ(layout->qrlProgramClose->caption(), QStringLiteral("]  "));
        // The three parts join without gaps and end at the band's right edge, so a longer id
        // pushes the opening bracket to the left. The tolerance absorbs rounding in the added
        // widths.
        const QRectF open = layout->qrlProgramOpen->rect(), id = layout->qrlProgramID->rect(),
                     close = layout->qrlProgramClose->rect();
        EXPECT_NEAR(open.width(), textWidthMm(font, QStringLiteral(" [ ")), 1e-9);
        EXPECT_NEAR(id.width(), textWidthMm(font, layout->qrlProgramID->caption()), 1e-9);
        EXPECT_NEAR(close.width(), textWidthMm(font, QStringLiteral("]  ")), 1e-9);
        EXPECT_NEAR(open.right(), id.left(), 1e-9);
        EXPECT_NEAR(id.right(), close.left(), 1e-9);
        EXPECT_NEAR(close.right(), layout->bandWidth(), 1e-9);
        // Equal tops keep the separate elements on one printed line with the page number.
        for (const PrintElement* e : std::initializer_list<const PrintElement*>{
                 layout->qrlDateLabel, layout->qrlDate, layout->qrlProgramOpen, layout->qrlProgramID, layout->qrlProgramClose})
            EXPECT_EQ(e->rect().top(), layout->qrlPageCurrent->rect().top()) << e->objectName().toStdString();
    }
    EXPECT_EQ(landscape.qrlProgramID->caption(), QStringLiteral("TSR050_2"));
}

// Runs three dialogs in turn: a print that is accepted, a print that is cancelled and a preview.
// printOrPreview() prints for true and previews for false.
TEST(PrintLayout, PrintAndPreviewGoThroughTheirDialogs) {
    QTemporaryDir dir;
    SalesLayout layout;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // Stays at -1 if the hook never meets a preview widget, which sets that case apart from a
    // preview without pages.
    int previewPages = -1;
    QStringList dialogs;
    ModalHook hook([&](QDialog* dialog) {
        dialogs << dialog->windowTitle();
        if (auto* printDialog = qobject_cast<QPrintDialog*>(dialog)) {
            // The title is recorded before this test, so the size is 1 at the first dialog and 2
            // at the second, which is then cancelled.
            if (dialogs.size() > 1) return int(QDialog::Rejected);
            // Sends the output to a PDF file, so the test needs no installed printer.
            printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            printDialog->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        }
        if (auto* previewWidget = dialog->findChild<QPrintPreviewWidget*>()) {
            // The hook stands in for showing the dialog, so the pages have to be generated by an
            // explicit update before they can be counted.
            previewWidget->updatePreview();
            previewPages = previewWidget->pageCount();
        }
        return int(QDialog::Rejected);
    });

    EXPECT_TRUE(layout.printOrPreview(true));
    EXPECT_EQ(pdfPageTexts(pdf).size(), 1);
    EXPECT_EQ(layout.qrlPageTotal->caption(), QStringLiteral("1"));
    EXPECT_FALSE(layout.printOrPreview(true));  // cancelled
    // The hook answers the preview with Rejected, and the result is still true: closing a preview
    // does not count as a failure.
    EXPECT_TRUE(layout.printOrPreview(false));
    EXPECT_EQ(previewPages, 1);
    EXPECT_EQ(dialogs, QStringList({QStringLiteral("인쇄"), QStringLiteral("인쇄"), QStringLiteral("미리보기")}));
}

TEST(PrintLayout, AnUnwritablePdfFileIsReported) {
    ScriptedMessages messages;
    SalesLayout layout;
    // The folder does not exist, so the file cannot be created. The export must return false and
    // report exactly one error.
    EXPECT_FALSE(layout.qrpReport->exportPdf(QStringLiteral("/nonexistent-folder/report.pdf")));
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors()[0].startsWith(QStringLiteral("PDF 파일을 저장할 수 없습니다.")));
}
