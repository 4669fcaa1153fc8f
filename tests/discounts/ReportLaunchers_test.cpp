/*
 * Opens report launcher screens by class name, fills in their fields, presses search and checks
 * what reaches the report server: the path of the report and its parameter string. Small helpers
 * drive the widgets by object name, and searched() turns one search into a single line of text to
 * compare. Further cases cover a refused value, a field that belongs to one choice only, a list
 * whose current row picks the report, and a window that takes its parameters from its opener. The
 * server's request log grows throughout a test, so the cases compare its length before and after
 * an action.
 */
#include "discounts/ReportLaunchers.h"
#include "framework/grid/MaskEdit.h"
#include "framework/ReportViewer.h"
#include "framework/grid/DataGrid.h"
#include "tests/analysis/LauncherFixture.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Finds a widget by object name and type. A base class will do for T, so QAbstractButton finds
// radio buttons and check boxes alike; a widget of an unrelated type counts as not found, and the
// failure prints the name.
template <class T>
T* child(QWidget* screen, const char* name) {
    T* found = screen->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void setText(QWidget* screen, const char* name, const QString& text) { child<QLineEdit>(screen, name)->setText(text); }
// click() runs the button's handlers as a user's click does. It selects a radio button but toggles
// a check box, so a box that is already ticked would be cleared.
void check(QWidget* screen, const char* name) { child<QAbstractButton>(screen, name)->click(); }
void search(QWidget* screen) { child<QPushButton>(screen, "bbtSearch")->click(); }
ReportViewer* viewerOf(QWidget* screen) { return child<ReportViewer>(screen, "Rdviewer401"); }

}  // namespace

// Today is 2024-06-30 (the launcher fixture); the report server listens on loopback.
class ReportLaunchers : public LauncherTest {
protected:
    void SetUpWorld() override {
        // The row whose DETAIL is a blank is the head row of the group. Code '3' is listed but has
        // no report, which the JFI130 test relies on.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('JM002', ' ', 'RF리포트'), "
             "('JM002', '1', '보증금 환급'), ('JM002', '2', '카드 폐기'), ('JM002', '3', '예비')"_s);
        exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO) VALUES ('5001', '01')"_s);
    }
    // Searches and returns "path | parameters" of the one request it made, or "none".
    QString searched(QWidget* screen) {
        // The log is read as soon as click() returns, so a launcher has to make its request within
        // the click. A second request fails the count, though the last one is still returned for
        // comparison.
        const qsizetype before = server.requestLines().size();
        search(screen);
        if (server.requestLines().size() == before) return u"none"_s;
        EXPECT_EQ(server.requestLines().size(), before + 1);
        return lastRequest().path + u" | "_s + lastRequest().params;
    }
};

// Each launcher sends its values in the exact form its report reads them by position.
TEST_P(ReportLaunchers, EachSendsItsExactParameterString) {
    // The two folders differ only in the case of "REPORT". The paths are compared exactly, so the
    // spellings must not be merged.
    const QString main = u"/REPORT/영업장관리/"_s;
    const QString second = u"/report/영업장관리/"_s;
    // Builds a filler for two date fields of the given names. It keeps the bare pointers, so the
    // names have to be string literals.
    const auto june = [](const char* from, const char* to) {
        return [from, to](QWidget* s) {
            setText(s, from, u"2024-06-01"_s);
            setText(s, to, u"2024-06-30"_s);
        };
    };
    // An empty fill leaves the screen as it opens, which tests its default values.
    struct Case {
        const char* className;
        std::function<void(QWidget*)> fill;
        QString request;
        int zoom = 90;  // 0: the viewer keeps its own setting (the screens without the viewer base)
    };
    // Spaces count: some strings have two after "/rp" and some end in one. An empty value still
    // sends "[]", so the values after it keep their position. Where no dates are filled in, they
    // come from the screen and the fixed today: for JFS090, 20240302 is 120 days before 20240630.
    const std::vector<Case> cases = {
        {"TfrmJES070", june("from_sale_date", "to_sale_date"), main + u"일일스키할인.mrd | /rp  [20240601] [20240630]"_s, 0},
        {"TfrmJES080",
         [&](QWidget* s) {
             // june() only returns the filler; the second pair of parentheses runs it on this
             // screen.
             june("med_BEGIN", "med_END")(s);
             setText(s, "edt_guest_type", u"201"_s);
         },
         main + u"우대할인별매출.mrd | /rp  [20240601] [20240630] [201]"_s, 0},
        {"TfrmJFS090", {}, second + u"쿠폰번호판매조회.mrd | /rp  [20240302] [20240630] []"_s, 0},
        {"TfrmJFS041",
         [&](QWidget* s) {
             // The chosen button becomes the third value. With nothing filled in, the same screen
             // asks for a different report with a single empty value, as a case below shows.
             june("med_from_sale_date", "med_to_sale_date")(s);
             check(s, "rbt_SI");
         },
         main + u"시즌권카드재고현황.mrd | /rp [20240601][20240630][SI]"_s},
        {"TfrmJFS041",
         [&](QWidget* s) {
             june("med_from_sale_date", "med_to_sale_date")(s);
             check(s, "rbt_ST");
         },
         main + u"시즌권카드재고현황.mrd | /rp [20240601][20240630][ST]"_s},
        {"TfrmJFS041", {}, main + u"시즌권카드재고현황(전체).mrd | /rp []"_s},
        {"TfrmJFS070", [](QWidget* s) { setText(s, "edt_StoreCode", u"01"_s); },
         main + u"RF카드재고현황_개별.mrd | /rp [01] "_s},
        {"TfrmJFS070", [](QWidget* s) { check(s, "rbt_Store"); }, main + u"RF카드재고현황_창고.mrd | /rp "_s},
        {"TfrmJFS070", [](QWidget* s) { check(s, "rbt_Total"); }, main + u"RF카드재고현황_총괄.mrd | /rp "_s},
        {"TfrmJGS060",
         [&](QWidget* s) {
             june("s_Date", "e_Date")(s);
             setText(s, "edt_search_upjang_code", u"5001"_s);
         },
         main + u"국립공원Account실적조회.mrd | /rp [20240601] [20240630] [5001]"_s, 150},
        {"TfrmJIS021", {}, main + u"모바일쿠폰집계_모바일구분.mrd | /rp [20171201] [20240630] "_s},
        {"TfrmJIS021", [](QWidget* s) { check(s, "rbt_GuestType"); },
         main + u"모바일쿠폰집계_우대구분.mrd | /rp [20171201] [20240630] "_s},
        {"TfrmJIS022", [](QWidget* s) { setText(s, "edt_pkg_master_no", u"7000000012"_s); },
         main + u"쿠폰관리이용집계.mrd | /rp [7000000012] "_s},
        {"TfrmJIS023", {}, main + u"쿠폰교환권제작및사용현황.mrd | /rp "_s},
        {"TfrmJIS023", [](QWidget* s) { check(s, "rbt_RoomPkg"); }, main + u"쿠폰객실PKG제작및사용현황.mrd | /rp "_s},
        {"TfrmJIS023", [](QWidget* s) { check(s, "rbt_OtherPkg"); }, main + u"쿠폰일반제작및사용현황.mrd | /rp "_s},
        {"TfrmJIS073",
         [](QWidget* s) {
             // The manage number goes first and the package number second; left empty, as in the
             // next case, both still send their brackets.
             setText(s, "edt_ManageNum", u"0001"_s);
             setText(s, "edt_pkg_master_no", u"7000000012"_s);
         },
         main + u"쿠폰관리조회.mrd | /rp [0001] [7000000012]"_s},
        {"TfrmJIS074", {}, main + u"무료쿠폰이용집계.mrd | /rp [] []"_s},
        {"TfrmJIS120", {}, main + u"골프패키지식음쿠폰이용현황.mrd | /rp [20240630] [20240630] [노르벤레스토랑] "_s, 120},
        {"TfrmJIS120", [](QWidget* s) { check(s, "rbt_All"); },
         main + u"골프패키지식음쿠폰이용현황.mrd | /rp [20240630] [20240630] [] "_s, 120},
        {"TfrmJIS120",
         [](QWidget* s) {
             // Ticking the package search changes the report itself, and the third value goes out
             // empty instead of naming the restaurant.
             check(s, "rbt_GolfLounge");
             check(s, "chk_PkgSearch");
         },
         main + u"골프패키지기간별예약현황집계.mrd | /rp [20240630] [20240630] [] "_s, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // A new screen for each case, so no choice carries over to the next one.
        auto screen = open(QLatin1String(c.className));
        if (c.fill) c.fill(screen.get());
        EXPECT_EQ(searched(screen.get()), c.request);
        if (c.zoom) EXPECT_EQ(viewerOf(screen.get())->ZoomRatio(), c.zoom);
    }
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// A value holding a bracket would shift the values the server reads: it is refused.
TEST_P(ReportLaunchers, ABracketInAValueIsRefused) {
    auto screen = open(u"TfrmJFS070"_s);
    // Sent as it is, this would make "[0]1]", where the value seems to end after the 0.
    setText(screen.get(), "edt_StoreCode", u"0]1"_s);
    EXPECT_EQ(searched(screen.get()), u"none"_s);
    EXPECT_EQ(messages.infos().size(), 1);
}

// Switching the stock report empties the location and shows its field only for the stock per
// location.
TEST_P(ReportLaunchers, TheLocationBelongsToTheStockPerLocation) {
    auto screen = open<TfrmJFS070>(u"TfrmJFS070"_s);
    screen->edt_StoreCode->setText(u"01"_s);
    screen->wlb_StoreCode->setText(u"본관매표소"_s);
    check(screen.get(), "rbt_Store");
    // isHidden() tells the panel's own state, whether or not the screen around it is shown.
    EXPECT_TRUE(screen->panStoreCode->isHidden());
    check(screen.get(), "rbt_Location");
    EXPECT_FALSE(screen->panStoreCode->isHidden());
    EXPECT_TRUE(screen->edt_StoreCode->text().isEmpty());
    EXPECT_TRUE(screen->wlb_StoreCode->text().isEmpty());
}

// The report list of JFI130: every row of JM002 as the database reads them, the group's head row
// included. The search opens the report of the current row, another row its own; the head row, a
// code without a report and an empty list open nothing.
TEST_P(ReportLaunchers, TheRefundReportsFollowTheChosenRow) {
    auto screen = open<TfrmJFI130>(u"TfrmJFI130"_s);
    // Only the first date is set; the 20240630 expected below is the screen's own default, the
    // fixed today.
    screen->FromDate->setText(u"2024-06-01"_s);
    EXPECT_EQ(searched(screen.get()), u"none"_s) << "the head row, read first, opens no report";
    QStringList codes;
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) codes.append(screen->rgrGrid->cellText(r, 0));
    EXPECT_EQ(codes, (QStringList{u" "_s, u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(screen->rgrGrid->cellText(0, 1), u"RF리포트"_s);

    // Of the four row changes that follow, rows 1 and 2 send one request each and rows 3 and 0
    // send none, hence before + 2.
    const qsizetype before = server.requestLines().size();
    screen->rgrGridRowChange(1);
    EXPECT_EQ(lastRequest().path + u" | "_s + lastRequest().params,
              u"/REPORT/영업장관리/RF보증금일자별환급현황.mrd | /rp [20240601] [20240630]"_s);
    EXPECT_EQ(screen->Rdviewer401->AutoAdjust(), 2);
    screen->rgrGridRowChange(2);
    EXPECT_EQ(lastRequest().path, u"/REPORT/영업장관리/일자별폐기(RFID Card)현황.mrd"_s);
    screen->rgrGridRowChange(3);
    screen->rgrGridRowChange(0);
    EXPECT_EQ(server.requestLines().size(), before + 2);

    screen->bbtCancel->click();
    // Without the head row, code '1' is read first, so the search itself opens its report.
    exec(u"DELETE FROM ZX010MS WHERE HEAD = 'JM002' AND DETAIL = ' '"_s);
    EXPECT_EQ(searched(screen.get()), u"/REPORT/영업장관리/RF보증금일자별환급현황.mrd | /rp [20240601] [20240630]"_s)
        << "a list that begins with a report opens it";
    screen->bbtCancel->click();
    exec(u"DELETE FROM ZX010MS WHERE HEAD = 'JM002'"_s);
    EXPECT_EQ(searched(screen.get()), u"none"_s);
}

// The report windows other screens open: their report, their settings, the opener's values.
TEST_P(ReportLaunchers, ReportWindowsShowTheirOneReport) {
    auto* window = new TfrmJGR091;
    // Set before show(), because showing the window is what sends the request.
    window->ReportParams = u"/rp [20240601] [20240630]"_s;
    const qsizetype before = server.requestLines().size();
    window->show();
    // Unlike a search, this request may arrive after show() has returned, so the event loop runs
    // until it does, for 5 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestLines().size() > before; }, 5000));
    EXPECT_EQ(lastRequest().path, u"/REPORT/영업장관리/다휘입주민할인.mrd"_s);
    EXPECT_EQ(lastRequest().params, u"/rp [20240601] [20240630]"_s);
    EXPECT_EQ(window->Rdviewer401->ZoomRatio(), 120);
    EXPECT_EQ(window->windowTitle(), u"frmJGR091"_s);
    EXPECT_EQ(window->size(), QSize(696, 480));
    window->close();
}

KAVO_DB_TEST_SUITE(ReportLaunchers);
