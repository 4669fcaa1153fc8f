/*
 * Drives the TfrmJCS300 screen through its own fields and buttons and compares what it then shows
 * with receipts seeded in two tables, card rows in IA030DT and cash rows in IA035MS. A test sets
 * conditions, presses search and reads the grid, the labels and the signature picture back as text
 * or a yes/no. The slip travels another way: it is a request to the fixture's server, so a test
 * waits for the request count to rise before it looks at the last path and parameters. That count
 * runs on through a test, and requests from the separate printing window add to it.
 */
#include "analysis/JCR300.h"
#include "analysis/JCS300.h"
#include "framework/ReportViewer.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/LauncherFixture.h"
#include "tests/support/ImageBytes.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray bitmap() { return imageBytes(40, 20, Qt::darkBlue, "BMP"); }

}  // namespace

class JCS300 : public LauncherTest {
protected:
    // Only bill 0001 carries a signature, and it sorts first, so a search makes it the current
    // row; 0002 without one then shows whether moving the row changes the picture. Bill 0004 is
    // inserted after 0003 on the same day but belongs to the lower outlet 2001, which tells
    // sorting by outlet from insertion order.
    void SetUpWorld() override {
        signedReceipt("20240601", "3001", "01", "0001", 45000, bitmap());
        signedReceipt("20240601", "3001", "02", "0002", 60000, {});
        signedReceipt("20240602", "3002", "01", "0003", 70000, {});
        signedReceipt("20240602", "2001", "01", "0004", 80000, {});  // golf: listed whatever the user's outlet types
        cashReceipt("20240601", "3001", "01", "0005", 30000);
        cashReceipt("20240601", "3002", "01", "0006", -30000);
        screen = open<TfrmJCS300>(u"TfrmJCS300"_s);
        // The period is typed after the screen is opened, because showing the screen sets both
        // dates to today and would overwrite it.
        screen->med_from_sale_date->setText(u"2024-06-01"_s);
        screen->med_to_sale_date->setText(u"2024-06-02"_s);
    }
    void TearDown() override {
        // The screen is destroyed before the base fixture takes down what the screen was opened
        // on.
        screen.reset();
        LauncherTest::TearDown();
    }

    // The bill number also ends the card and approval numbers, so a label can be traced to its
    // row: bill 0001 gives card 9410-****-****-0001 and approval 30000001.
    void signedReceipt(const char* date, const char* outlet, const char* pos, const char* bill, qint64 amount,
                       const QByteArray& signature) {
        NamedValues row{{u"SALE_DATE"_s, QLatin1String(date)},      {u"UPJANG_CODE"_s, QLatin1String(outlet)},
                        {u"POS_NO"_s, QLatin1String(pos)},          {u"BILL_NO"_s, QLatin1String(bill)},
                        {u"SALE_YN"_s, u"Y"_s},                     {u"SALE_AMT"_s, amount},
                        {u"CARD_NO"_s, u"9410-****-****-"_s + QLatin1String(bill)}, {u"AGREE_NO"_s, u"3000"_s + QLatin1String(bill)}};
        // An empty signature leaves SIGN_IMAGE out of the insert altogether, instead of storing an
        // empty value.
        if (!signature.isEmpty()) row.insert(u"SIGN_IMAGE"_s, signature);
        insert(u"IA030DT"_s, row);
    }
    // The amount goes into AGREE_AMT here, not SALE_AMT, and approvals start with 7000, so bill
    // 0005 has 70000005 and cannot be mistaken for a card row.
    void cashReceipt(const char* date, const char* outlet, const char* pos, const char* bill, qint64 amount) {
        insert(u"IA035MS"_s, {{u"SALE_DATE"_s, QLatin1String(date)}, {u"UPJANG_CODE"_s, QLatin1String(outlet)},
                              {u"POS_NO"_s, QLatin1String(pos)}, {u"BILL_NO"_s, QLatin1String(bill)}, {u"PAY_SEQ"_s, 1},
                              {u"SALE_YN"_s, u"Y"_s}, {u"AGREE_AMT"_s, amount}, {u"CARD_NO"_s, u"010-****-5678"_s},
                              {u"AGREE_NO"_s, u"7000"_s + QLatin1String(bill)}});
    }

    // Returns the cells as displayed, top to bottom, so a comparison checks the order of the rows
    // as well as their number. Column 3 holds the bill number and column 5 the amount.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) out.append(screen->rgrGrid->shownText(r, c));
        return out;
    }
    QStringList shownSale() const {
        return {screen->lbl_sale_date->text(), screen->lbl_upjang_code->text(), screen->lbl_sale_amt->text(),
                screen->lbl_card_no->text(), screen->lbl_agree_no->text()};
    }
    bool hasSignature() const { return !screen->imgSign->pixmap().isNull(); }
    // Waits for the slip the current row asks for.
    bool slipRequested(qsizetype count) {
        // The count is the total since the test began, not the number of new requests. Events keep
        // running while it waits, and after three seconds without enough requests it returns
        // false.
        return QTest::qWaitFor([&] { return server.requestLines().size() >= count; }, 3000);
    }
    // Cancel empties the grid first, so rows read afterwards can only come from the new search.
    void searchAgain() {
        screen->bbtCancel->click();
        screen->bbtSearch->click();
    }

    std::unique_ptr<TfrmJCS300> screen;
};

// The card listing with its signature and values; the slip follows the current row, while the
// signature and the values keep the row that was current after the search.
TEST_P(JCS300, CardListingFollowsTheCurrentRow) {
    EXPECT_EQ(screen->windowTitle(), u"frmJCS300"_s);
    EXPECT_FALSE(screen->bbtSave->isVisible());
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 4);
    EXPECT_EQ(column(3), (QStringList{u"0001"_s, u"0002"_s, u"0004"_s, u"0003"_s}));
    EXPECT_EQ(shownSale(), (QStringList{u"20240601"_s, u"3001"_s, u"45000"_s, u"9410-****-****-0001"_s, u"30000001"_s}));
    EXPECT_TRUE(hasSignature());

    ASSERT_TRUE(slipRequested(1));
    EXPECT_EQ(lastRequest().path, u"/REPORT/영업장관리/전자결재승인전표발행2.mrd"_s);
    // The parameters are the row's date, outlet, POS and bill in that order, followed by Y.
    EXPECT_EQ(lastRequest().params, u"/rp [20240601] [3001] [01] [0001] [Y]"_s);
    EXPECT_EQ(screen->Rdviewer401->ZoomRatio(), 90);

    screen->rgrGrid->setCurrentRow(1);
    ASSERT_TRUE(slipRequested(2));
    EXPECT_EQ(lastRequest().params, u"/rp [20240601] [3001] [02] [0002] [Y]"_s);
    // Bill 0002 is current now and has no signature, yet bill 0001's values and picture must
    // remain.
    EXPECT_EQ(shownSale(), (QStringList{u"20240601"_s, u"3001"_s, u"45000"_s, u"9410-****-****-0001"_s, u"30000001"_s}));
    EXPECT_TRUE(hasSignature());

    // Cancel empties the grid and the slip; the picture and the labels stay until a search finds rows.
    screen->bbtCancel->click();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_EQ(shownSale(), (QStringList{u"20240601"_s, u"3001"_s, u"45000"_s, u"9410-****-****-0001"_s, u"30000001"_s}));
    EXPECT_TRUE(hasSignature());
    EXPECT_EQ(screen->Rdviewer401->content(), ReportViewer::Content::None);
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// The radio buttons choose the listing at each search; a cash receipt has no signature.
TEST_P(JCS300, CashReceiptsAndBackToCards) {
    screen->rbt_check2->setChecked(true);
    screen->bbtSearch->click();
    EXPECT_EQ(column(3), (QStringList{u"0005"_s, u"0006"_s}));
    EXPECT_EQ(column(5), (QStringList{u"30000"_s, u"-30000"_s}));
    EXPECT_EQ(shownSale()[4], u"70000005"_s);
    EXPECT_FALSE(hasSignature());

    screen->bbtCancel->click();
    screen->rbt_check1->setChecked(true);
    screen->bbtSearch->click();
    EXPECT_EQ(column(3), (QStringList{u"0001"_s, u"0002"_s, u"0004"_s, u"0003"_s}));
}

// Each time the screen is shown (its tab brought forward again), both dates are today's again.
TEST_P(JCS300, DatesAreTodayEachTimeTheScreenIsShown) {
    screen->hide();
    screen->show();
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2024-06-30"_s);
    EXPECT_EQ(screen->med_to_sale_date->text(), u"2024-06-30"_s);
    screen->med_from_sale_date->setText(u"2024-06-01"_s);
    screen->hide();
    // The clock moves from 30 June to 1 July while the screen is hidden, so a date remembered from
    // the first showing would fail here.
    Clock::setFixed(QDateTime(QDate(2024, 7, 1), QTime(9, 0)));
    screen->show();
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2024-07-01"_s);
    EXPECT_EQ(screen->med_to_sale_date->text(), u"2024-07-01"_s);
}

// An outlet and a POS narrow the listing to that POS; a POS alone takes it in every outlet.
TEST_P(JCS300, OutletAndPosConditions) {
    screen->edt_search_upjang_code->setText(u"3001"_s);
    screen->edt_PosNo->setText(u"02"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(column(3), QStringList{u"0002"_s});

    screen->edt_search_upjang_code->clear();
    screen->edt_PosNo->setText(u"01"_s);
    searchAgain();
    // Of the four card receipts only 0002 was taken at POS 02, so the other three remain, across
    // three outlets.
    EXPECT_EQ(column(3), (QStringList{u"0001"_s, u"0004"_s, u"0003"_s}));

    screen->edt_PosNo->clear();
    screen->med_to_sale_date->setText(u"2024-06-01"_s);
    searchAgain();
    // With both ends on 1 June, that day's receipts are still listed: the period includes its
    // limits.
    EXPECT_EQ(column(3), (QStringList{u"0001"_s, u"0002"_s}));

    // A quote typed into a condition is compared like any other character.
    screen->edt_search_upjang_code->setText(u"3'--"_s);
    screen->edt_PosNo->setText(u"0'"_s);
    searchAgain();
    EXPECT_EQ(column(3), QStringList{});
    // An empty grid alone could also come from a failed query; the empty error list rules that
    // out.
    EXPECT_EQ(messages.errors(), QStringList{});
}

// Each press opens another printing window with the current row's slip.
TEST_P(JCS300, PrintOpensTheSlipInAWindowOfItsOwn) {
    screen->bbtSearch->click();
    ASSERT_TRUE(slipRequested(1));
    screen->bbt_Print->click();
    // The next press points frmJCR300 at a new window, so the first one is kept here to be
    // compared and deleted later.
    QPointer<TfrmJCR300> first = frmJCR300;
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->windowTitle(), u"frmJCR300"_s);
    EXPECT_EQ(first->ReportParams, u"/rp [20240601] [3001] [01] [0001] [Y]"_s);
    // The first request was the screen's own slip; the second comes from the printing window,
    // which asks for a different report file.
    ASSERT_TRUE(slipRequested(2));
    EXPECT_EQ(lastRequest().path, u"/REPORT/영업장관리/전자결재승인전표발행.mrd"_s);
    EXPECT_EQ(first->Rdviewer401->ZoomRatio(), 90);

    screen->bbt_Print->click();
    EXPECT_NE(frmJCR300.data(), first.data());
    ASSERT_TRUE(slipRequested(3));
    delete frmJCR300.data();
    delete first.data();

    // A search that finds nothing leaves nothing to print.
    screen->med_from_sale_date->setText(u"2024-05-01"_s);
    screen->med_to_sale_date->setText(u"2024-05-01"_s);
    searchAgain();
    EXPECT_EQ(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
    screen->bbt_Print->click();
    EXPECT_EQ(messages.infos(), QStringList{u"출력할 전표가 없습니다."_s});
}

// A stored signature that is no bitmap is reported; the listing stays.
TEST_P(JCS300, ASignatureThatIsNoBitmapIsReported) {
    // Bill 0001 is replaced by a row whose signature bytes are no bitmap. At POS 01 it sorts
    // before 0002, so the search makes it current and tries to load its picture.
    exec(u"DELETE FROM IA030DT WHERE BILL_NO <> '0002'"_s);
    insert(u"IA030DT"_s, {{u"SALE_DATE"_s, u"20240601"_s}, {u"UPJANG_CODE"_s, u"3001"_s}, {u"POS_NO"_s, u"01"_s},
                          {u"BILL_NO"_s, u"0001"_s}, {u"SALE_YN"_s, u"Y"_s}, {u"SIGN_IMAGE"_s, QByteArray("GIF89a broken")}});
    screen->bbtSearch->click();
    EXPECT_EQ(messages.errors(), QStringList{u"서명 이미지가 올바른 비트맵 파일이 아닙니다."_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_FALSE(hasSignature());
}

KAVO_DB_TEST_SUITE(JCS300);
