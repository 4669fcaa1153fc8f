#include "framework/grid/DataGrid.h"
#include "framework/LookupState.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS100.h"
#include "tests/sales/ListingFixture.h"
#include "tests/support/LookupChoice.h"
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const NamedValues kVoid{{u"SALE_YN"_s, u"N"_s}};
const NamedValues kReturn{{u"SALE_QTY"_s, -1}};

}  // namespace

class JCS100 : public ListingTest {
protected:
    void SetUpListing() override {
        menu(u"30010001"_s, u"아메리카노"_s, {{u"DAESO_CODE"_s, u"1"_s}});
        menu(u"30010002"_s, u"케이크"_s, {{u"DAESO_CODE"_s, u"9"_s}});  // a class without a name
        menu(u"30010001"_s, u"음료"_s, {{u"UPJANG_CODE"_s, u"2001"_s}, {u"DAESO_CODE"_s, u"1"_s}});
        screen.reset(createForm<TfrmJCS100>());
    }
    void TearDownListing() override { screen.reset(); }

    // Three voided lines of 10,000 and a returned one of -4,000 that the lists show, and lines
    // they leave out.
    void bookLedger() {
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"V1"_s}, {u"REMARKS"_s, u"손님변심"_s}}));
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"V2"_s}, {u"UPJANG_CODE"_s, u"3003"_s}}));  // no English name
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"V3"_s}, {u"TICKET_KIND"_s, u"99"_s}}));    // no ticket kind row
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"V5"_s}, {u"U_EMP_NO"_s, u"Z999"_s}}));     // no seller row
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"V6"_s}, {u"MENU_CODE"_s, u"39999999"_s}}));  // no menu row
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"V4"_s}, {u"MENU_CODE"_s, u"30010002"_s}}));  // a class without a name
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"VS"_s}, {u"UPJANG_CODE"_s, u"3002"_s}}));  // SEONSU
        saleLine(with(kVoid, {{u"BILL_NO"_s, u"VG"_s}, {u"UPJANG_CODE"_s, u"2001"_s}}));  // another team's outlet
        saleLine(with(kReturn, {{u"BILL_NO"_s, u"R1"_s}, {u"POS_NO"_s, u"02"_s}, {u"SALE_AMT"_s, qint64(-4000)}}));
        saleLine(with(kReturn, {{u"BILL_NO"_s, u"R2"_s}, {u"POS_NO"_s, u"02"_s}, {u"SALE_AMT"_s, qint64(-6000)},
                                {u"SALE_QTY"_s, -2}, {u"MENU_CODE"_s, u"30010002"_s}}));
        saleLine({{u"BILL_NO"_s, u"S1"_s}});  // a plain sale
    }
    void search(const QString& outlet = {}, const QString& pos = {}) {
        screen->edt_search_upjang_code->setText(outlet);
        screen->edt_search_pos_no->setText(pos);
        screen->bbtSearch->click();
    }
    static QStringList column(const DataGrid* grid, const char* field) {
        QStringList out;
        const int c = grid->columnIndex(QLatin1String(field));
        for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->shownText(r, c));
        return out;
    }
    static QStringList footers(const DataGrid* grid) {
        return {grid->footerText(0, 0), grid->footerText(0, grid->columnIndex(u"SALE_QTY"_s)),
                grid->footerText(0, grid->columnIndex(u"SALE_AMT"_s))};
    }

    std::unique_ptr<TfrmJCS100> screen;
};

// Both lists leave out the outlets whose English name is "SEONSU" or missing, and the lines
// without a menu, ticket kind or seller row; a VOID line whose class has no name shows an empty
// class, a return line of such a class is not listed. Every team's outlets are listed.
TEST_P(JCS100, ListsVoidAndReturnLinesWithTheirTotals) {
    bookLedger();
    search();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(column(screen->rgr_Grid, "BILL_NO"), (QStringList{u"VG"_s, u"V1"_s, u"V4"_s}));
    EXPECT_EQ(column(screen->rgr_Grid, "MENU_INFO"),
              (QStringList{u"음료(30010001)"_s, u"아메리카노(30010001)"_s, u"케이크(30010002)"_s}));
    EXPECT_EQ(column(screen->rgr_Grid, "DAESO_NAME"), (QStringList{u"대인"_s, u"대인"_s, QString()}));
    EXPECT_EQ(column(screen->rgr_Grid, "TICKET_KIND_NAME"), (QStringList{u"주간권"_s, u"주간권"_s, u"주간권"_s}));
    EXPECT_EQ(column(screen->rgr_Grid, "EMP_NAME"), (QStringList{u"박판매"_s, u"박판매"_s, u"박판매"_s}));
    EXPECT_EQ(column(screen->rgr_Grid, "REMARKS").value(1), u"손님변심"_s);
    EXPECT_EQ(column(screen->rgr_FGrid, "BILL_NO"), (QStringList{u"R1"_s}));
    EXPECT_EQ(column(screen->rgr_FGrid, "DAESO_NAME"), (QStringList{u"대인"_s}));
    EXPECT_EQ(column(screen->rgr_FGrid, "SALE_AMT"), (QStringList{u"-4,000"_s}));

    EXPECT_EQ(footers(screen->rgr_Grid), (QStringList{u"3"_s, u"3"_s, u"30,000"_s}));
    EXPECT_EQ(footers(screen->rgr_FGrid), (QStringList{u"1"_s, u"-1"_s, u"-4,000"_s}));
    EXPECT_EQ(screen->edt_Qty->text(), u"2"_s);
    EXPECT_EQ(screen->edt_Amt->text(), u"26,000"_s);
    EXPECT_EQ(screen->rgr_FGrid->columnTitle(10), u"반품 사유"_s);
}

TEST_P(JCS100, EachOutcomeHasItsMessageButtonsAndFooters) {
    bookLedger();
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    EXPECT_EQ(footers(screen->rgr_Grid), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    const QStringList zero{u"0"_s, u"0"_s, u"0"_s};
    const struct {
        const char* outlet;
        const char* pos;
        const char* message;
        bool buttons;
        bool voidZero;
        bool returnZero;
    } cases[] = {
        {"3001", "", nullptr, true, false, false},
        {"5002", "", "VOID 및 반품 현황에 대한 조회 내역이 없습니다.", false, true, true},
        {"3003", "", "VOID 및 반품 현황에 대한 조회 내역이 없습니다.", false, true, true},
        {"2001", "", "반품 현황에 대한 조회 내역이 없습니다.", true, false, true},
        {"3001", "02", "VOID 현황에 대한 조회 내역이 없습니다.", true, true, false},
    };
    for (const auto& c : cases) {
        messages.clear();
        search(QLatin1String(c.outlet), QLatin1String(c.pos));
        EXPECT_EQ(messages.infos(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.outlet;
        for (QWidget* output : std::initializer_list<QWidget*>{screen->bbtExcel, screen->bbtPrint, screen->bbtPreview, screen->sbtNext})
            EXPECT_EQ(output->isEnabled(), c.buttons) << c.outlet << " " << output->objectName().toStdString();
        EXPECT_EQ(footers(screen->rgr_Grid) == zero, c.voidZero) << c.outlet;
        EXPECT_EQ(footers(screen->rgr_FGrid) == zero, c.returnZero) << c.outlet;
    }
}

// The choice offers the lists the last search found; the list printed follows the conditions as
// they stand, its totals those of the last search (the grid's footers).
TEST_P(JCS100, PrintChoosesAListWithTheTotalsOfTheLastSearch) {
    bookLedger();
    search(u"3001"_s, u"02"_s);
    screen->bbtPrint->click();
    EXPECT_TRUE(screen->panPreview->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->bbtVoid->isEnabled());
    EXPECT_TRUE(screen->bbtReturn->isEnabled());
    EXPECT_FALSE(screen->bbtSearch->isEnabled());
    EXPECT_FALSE(screen->rgr_Grid->isEnabled());
    screen->bbtCancel->click();
    EXPECT_FALSE(screen->panPreview->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->bbtSearch->isEnabled());
    EXPECT_TRUE(screen->bbtExcel->isEnabled());

    search();
    screen->edt_search_upjang_code->setText(u"2001"_s);
    const QString pdf = dir.filePath(u"jcp100.pdf"_s);
    printDialogsTo(pdf);
    screen->bbtPrint->click();
    EXPECT_TRUE(screen->bbtVoid->isEnabled());
    EXPECT_TRUE(screen->bbtReturn->isEnabled());
    screen->bbtVoid->click();
    EXPECT_EQ(dialogs, QStringList{u"인쇄"_s});
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages.first());
    EXPECT_TRUE(hasText(page, u"[ VOID 현황 ]"_s));
    EXPECT_TRUE(hasText(page, u"VOID 사유"_s));
    EXPECT_TRUE(page.contains(u"VG"_s));
    EXPECT_FALSE(page.contains(u"V1"_s));
    EXPECT_TRUE(hasText(page, u"합 계 3 30,000"_s));
    EXPECT_EQ(printedFooter(pages.first()), baseFooter(u"2026-03-02 10:00:00"_s, 1, 1, u"JCP100"_s));
    EXPECT_TRUE(screen->panPreview->isVisibleTo(screen.get())) << "the other list can be chosen next";

    screen->bbtCancel->click();
    dialogs.clear();
    screen->bbtPreview->click();
    screen->bbtReturn->click();
    EXPECT_EQ(dialogs, QStringList{u"미리보기"_s});

    // F11 asks for a print as the button does: the list goes to the printer, without a preview.
    screen->bbtCancel->click();
    dialogs.clear();
    screen->findChild<QAction*>(u"popHotkeyPrint"_s)->trigger();
    ASSERT_TRUE(screen->panPreview->isVisibleTo(screen.get()));
    screen->bbtReturn->click();
    EXPECT_EQ(dialogs, QStringList{u"인쇄"_s});
}

// The POS field is a plain field: what is typed stands as typed and is searched as it is, so a
// POS number no line carries finds nothing.
TEST_P(JCS100, PosFieldKeepsWhatIsTyped) {
    bookLedger();
    screen->show();
    screen->edt_search_pos_no->setFocus();
    QTest::keyClicks(screen->edt_search_pos_no, u"a1"_s);
    EXPECT_EQ(screen->edt_search_pos_no->text(), u"a1"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: VOID 및 반품 현황에 대한 조회 내역이 없습니다."_s});
    EXPECT_TRUE(screen->rgr_Grid->isEmpty());
}

// An outlet chosen in the look-up window without a POS terminal puts "1" into the POS field,
// which finds POS "01" as the ledger stores it; then the seller, looked up too, leads to the
// search button.
TEST_P(JCS100, OutletLookUpFillsThePosAndTheSellerFollows) {
    bookLedger();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    chooseInLookUpWindow(screen->edt_search_upjang_code, u"3001"_s, u"노르벤"_s);
    EXPECT_EQ(screen->edt_search_upjang_code->text(), u"3001"_s);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"노르벤"_s);
    EXPECT_EQ(screen->edt_search_pos_no->text(), u"1"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_search_emp_no);
    QTest::keyClicks(screen->edt_search_emp_no, u"S001"_s);
    QTest::keyClick(screen->edt_search_emp_no, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"박판매"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtSearch);

    screen->bbtSearch->click();
    EXPECT_EQ(column(screen->rgr_Grid, "BILL_NO"), (QStringList{u"V1"_s, u"V4"_s}));
    EXPECT_EQ(messages.infos(), QStringList{u"반품 현황에 대한 조회 내역이 없습니다."_s});
}

// From 200 lines in a grid the export asks first; "yes" only says the file export is being
// revised. The VOID list goes to the first sheet, the returns to the second.
TEST_P(JCS100, ExcelWritesEachListToItsSheet) {
    for (int n = 1; n <= 199; ++n) saleLine(with(kVoid, {{u"BILL_NO"_s, u"V%1"_s.arg(n, 3, 10, QChar(u'0'))}}));
    saleLine(with(kReturn, {{u"BILL_NO"_s, u"R1"_s}, {u"POS_NO"_s, u"02"_s}, {u"SALE_AMT"_s, qint64(-4000)}}));
    search();
    screen->bbtExcel->click();
    EXPECT_TRUE(messages.questions().isEmpty());
    ASSERT_EQ(opened.size(), 1);
    {
        const WorkbookReader book(opened.first());
        EXPECT_EQ(book.sheet(1).usedRange(), (CellRange{1, 1, 200, 11}));
        EXPECT_EQ(book.sheet(1).text(1, 11), u"VOID 사유"_s);
        EXPECT_EQ(book.sheet(1).text(2, 4), u"V001"_s);
        EXPECT_EQ(book.sheet(2).usedRange(), (CellRange{1, 1, 2, 11}));
        EXPECT_EQ(book.sheet(2).text(2, 7), u"-4000"_s);
    }

    saleLine(with(kVoid, {{u"BILL_NO"_s, u"V200"_s}}));
    search();
    messages.answer({true});
    screen->bbtExcel->click();
    ASSERT_EQ(messages.questions().size(), 1);
    EXPECT_TRUE(messages.questions().first().startsWith(u"VOID 현황 및 반품 현황의 조회 건수가 200건 이상입니다.\r"_s));
    EXPECT_EQ(messages.plains(), QStringList{u"수정중입니다."_s});
    EXPECT_EQ(opened.size(), 1);

    // Returns alone: the first sheet stays empty.
    search({}, u"02"_s);
    screen->bbtExcel->click();
    ASSERT_EQ(opened.size(), 2);
    const WorkbookReader book(opened.last());
    EXPECT_TRUE(book.sheet(1).usedRange().isEmpty());
    EXPECT_EQ(book.sheet(2).text(2, 4), u"R1"_s);
}

KAVO_DB_TEST_SUITE(JCS100);
