/*
 * Opens the report launcher screens by class name, fills their conditions through named child
 * widgets, clicks search and checks what reached a loopback report server and what the screen
 * shows. The first test needs no screen and pins the text format of the parameter string that the
 * later tests expect in requests. Launchers covers requests, starting values, refusals and
 * look-ups, while LauncherGrids seeds sales lines and checks the grids filled by the same search.
 * The fixture fixes the date at 2024-06-30, so an untouched date field is predictable. Requests
 * pile up in the server's log, and a check on the last one only means something after a search
 * that really sent one.
 */
#include "analysis/Launchers.h"
#include "analysis/ReportLauncher.h"
#include "framework/Guard.h"
#include "framework/PopupBtn.h"
#include "framework/ReportViewer.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/LauncherFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Finds a widget by object name and type, since the screens are mostly held as plain QWidget. A
// renamed widget, or one of another class, is reported here with its name.
template <class T>
T* child(QWidget* screen, const char* name) {
    T* found = screen->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void setText(QWidget* screen, const char* name, const QString& text) { child<QLineEdit>(screen, name)->setText(text); }

// Sets the whole month in the dashed form of the mask. The requests carry the same dates as bare
// digits, 2024-06-01 becoming [20240601].
void setJune(QWidget* screen) {
    setText(screen, "med_from_sale_date", u"2024-06-01"_s);
    setText(screen, "med_to_sale_date", u"2024-06-30"_s);
}

// findText gives -1 for an item that is not in the list, which empties the selection, so the
// assertion catches a missing entry instead of letting the search run without it. The assertion
// leaves only this helper, not the calling test.
void choose(QWidget* screen, const char* combo, const QString& item) {
    QComboBox* box = child<QComboBox>(screen, combo);
    box->setCurrentIndex(box->findText(item));
    ASSERT_EQ(box->currentText(), item);
}

// Callers look at the server's log and the grid straight after this, so the click has to finish
// the whole search before it returns.
void search(QWidget* screen) { child<QPushButton>(screen, "bbtSearch")->click(); }

ReportViewer* viewerOf(QWidget* screen) { return child<ReportViewer>(screen, "Rdviewer401"); }

}  // namespace

// Standard puts one space before each bracketed value, WideStart puts two after /rp, and
// JoinedThird glues the third value to the second and ends with a space. An empty value still
// takes its place as [], so the values behind it keep their positions.
TEST(ReportLauncher, ParameterStringsInTheirThreeLayouts) {
    struct Case {
        QStringList values;
        ParamLayout layout;
        QString expected;
    };
    const Case cases[] = {
        {{u"20240601"_s, u"20240630"_s, u"3001"_s, u"X"_s}, ParamLayout::Standard, u"/rp [20240601] [20240630] [3001] [X]"_s},
        {{u"20240601"_s, u"20240630"_s, u"4053"_s}, ParamLayout::WideStart, u"/rp  [20240601] [20240630] [4053]"_s},
        {{u"20240601"_s, u"20240630"_s, u"N"_s}, ParamLayout::JoinedThird, u"/rp [20240601] [20240630][N] "_s},
        {{u"20240601"_s, u"20240630"_s, QString()}, ParamLayout::JoinedThird, u"/rp [20240601] [20240630][] "_s},
        {{QString(), u"a b"_s, QString()}, ParamLayout::Standard, u"/rp [] [a b] []"_s},
        {{u"한글 값"_s}, ParamLayout::Standard, u"/rp [한글 값]"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportParams(c.values, c.layout), c.expected) << c.expected.toStdString();
}

// Every launcher sends its values in its report's order, to the address of its server.
class Launchers : public LauncherTest {
protected:
    // The names go in unsorted and E goes in twice, so the expected list A to F and X proves both
    // sorting and the removal of duplicates. AA would sort second and push X away from index 6 if
    // the row with the other number prefix were let in.
    void SetUpWorld() override {
        // Seven discount classes (the seventh, "X", is chosen at start), a class without a name
        // and one that is no "9" number; two card classes.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMORIAL_DAY, NATION_CODE, BIRTH_DAY) VALUES "
             "('9000000001', 'X', 'DC', NULL), ('9000000002', 'B', 'DC', NULL), ('9000000003', 'A', 'DC', NULL), "
             "('9000000004', 'D', 'DC', NULL), ('9000000005', 'C', 'DC', NULL), ('9000000006', 'F', 'DC', NULL), "
             "('9000000007', 'E', 'DC', NULL), ('9000000008', 'E', 'DC', NULL), ('9000000009', NULL, 'DC', NULL), "
             "('0000000010', 'AA', 'DC', NULL), ('9000000011', '도파카드', NULL, 'CARD'), "
             "('9000000012', '도파카드2', NULL, 'CARD')"_s);
    }
};

TEST_P(Launchers, EachSendsItsValuesToItsReport) {
    // The INI points both report servers at the same loopback port, so the spelling of the path
    // prefix is what tells a request to the one from a request to the other.
    const QString main = u"/REPORT/영업장관리/"_s;
    const QString second = u"/report/영업장관리/"_s;
    const QString june = u"[20240601] [20240630]"_s;
    struct Case {
        const char* id;
        std::function<void(QWidget*)> fill;
        QString path;
        QString params;
        int autoAdjust = 0;  // -1: left as the viewer starts (100 %)
    };
    // A case without a fill step shows what the screen sends on its own: JCS170 sends outlet 5001,
    // JCS180 sends 4053, and JCS182 sends 5002 with class X. The three JCS184 cases show that the
    // chosen card also picks the report file: only the exact name 도파카드 leads to the golf report,
    // while 도파카드2, which begins the same way, stays with the general one.
    const std::vector<Case> cases = {
        {"JCS131", [](QWidget* s) { setText(s, "edt_upjang_code", u"3001"_s); }, main + u"메뉴구분코드별영업장매출집계.mrd"_s,
         u"/rp "_s + june + u" [3001]"_s},
        {"JCS132", [](QWidget* s) { setText(s, "edt_upjang_code", u"3001"_s); choose(s, "cmb_guest_gubun", u"단체"_s); },
         main + u"식음영업장메뉴구분별매출집계.mrd"_s, u"/rp "_s + june + u" [3001] [단체]"_s},
        {"JCS160", {}, main + u"사우나매출집계.mrd"_s, u"/rp "_s + june},
        {"JCS161", {}, main + u"사우나시간별매출집계.mrd"_s, u"/rp "_s + june, -1},
        {"JCS170", {}, main + u"MENU_UPJANG.mrd"_s, u"/rp [5001] "_s + june},
        {"JCS180", {}, main + u"HWIRUN.mrd"_s, u"/rp  "_s + june + u" [4053]"_s, -1},
        {"JCS181", [](QWidget* s) { setText(s, "edt_upjang_code", u"3001"_s); }, main + u"영업장별우대할인매출집계.mrd"_s,
         u"/rp "_s + june + u" [3001] [X]"_s},
        {"JCS182", {}, main + u"곤도라우대할인매출집계.mrd"_s, u"/rp "_s + june + u" [5002] [X]"_s},
        {"JCS183", [](QWidget* s) { setText(s, "edt_upjang_code", u"3002"_s); }, main + u"식음업장일자별매출.mrd"_s,
         u"/rp "_s + june + u" [3002]"_s},
        {"JCS184", {}, main + u"영업장별카드할인매출집계.mrd"_s, u"/rp "_s + june + u" []"_s},
        {"JCS184", [](QWidget* s) { choose(s, "cmb_card_gubun", u"도파카드"_s); }, main + u"골프도파카드할인집계.mrd"_s,
         u"/rp "_s + june + u" [도파카드]"_s},
        {"JCS184", [](QWidget* s) { choose(s, "cmb_card_gubun", u"도파카드2"_s); }, main + u"영업장별카드할인매출집계.mrd"_s,
         u"/rp "_s + june + u" [도파카드2]"_s},
        {"JCS190", {}, second + u"3036.mrd"_s, u"/rp  "_s + june + u" [3036]"_s, -1},
        {"JCS200", {}, second + u"3036_HAP.mrd"_s, u"/rp  "_s + june + u" [3036]"_s, -1},
        {"JCS500", [](QWidget* s) { child<QRadioButton>(s, "rbt_child")->setChecked(true); },
         main + u"동계시즌영업장별매출집계.mrd"_s, u"/rp "_s + june + u" [] [] [2]"_s, 2},
        {"JCS500",
         [](QWidget* s) {
             // All three optional conditions are set here and give [30] [3001] [1]. The case
             // before sets only the radio button and gives [] [] [2], so unset conditions are sent
             // as empty brackets and not dropped.
             choose(s, "cmb_upjang_type", u"30"_s);
             setText(s, "edt_upjang_code", u"3001"_s);
             child<QRadioButton>(s, "rbt_adult")->setChecked(true);
         },
         main + u"동계시즌영업장별매출집계.mrd"_s, u"/rp "_s + june + u" [30] [3001] [1]"_s, 2},
        {"JDS011", [](QWidget* s) { setText(s, "edt_member_no", u"4100000001"_s); }, main + u"연회영업장별매출집계조회.mrd"_s,
         u"/rp [20240601] [20240630][4100000001] "_s},
        {"JDS040", {}, main + u"관광연합회발권현황.mrd"_s, u"/rp "_s + june},
        {"JDS041", [](QWidget* s) { setText(s, "edt_member_no", u"N"_s); }, main + u"관광연합회일자별발권현황.mrd"_s,
         u"/rp [20240601] [20240630][N] "_s},
        {"JDS042", {}, main + u"관광연합회전년대비발권현황.mrd"_s, u"/rp "_s + june},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto screen = open(u"Tfrm"_s + QLatin1String(c.id));
        // The object name is the class name without its leading T, so TfrmJCS131 becomes
        // frmJCS131.
        EXPECT_EQ(screen->objectName(), u"frm"_s + QLatin1String(c.id));
        setJune(screen.get());
        // Cases without a fill step hold an empty std::function, and calling that would throw. The
        // step runs after the dates are set, so it could also replace them.
        if (c.fill) c.fill(screen.get());
        // The log keeps the requests of the earlier cases, so the count is compared with its value
        // just before the click.
        const qsizetype before = server.requestLines().size();
        search(screen.get());
        // Must stop the test on failure: without a new request, lastRequest would return the one
        // of the previous case. The logged messages are printed because a refused search explains
        // itself there.
        ASSERT_EQ(server.requestLines().size(), before + 1) << messages.log().join(u'\n').toStdString();
        EXPECT_EQ(lastRequest().path, c.path);
        EXPECT_EQ(lastRequest().params, c.params);
        // The one number in the case covers two viewer settings. A value of 2 expects mode 2 at 90
        // percent, 0 expects mode 0 at 90 percent, and -1 expects mode 0 at 100 percent.
        EXPECT_EQ(viewerOf(screen.get())->AutoAdjust(), qMax(0, c.autoAdjust));
        EXPECT_EQ(viewerOf(screen.get())->ZoomRatio(), c.autoAdjust < 0 ? 100 : 90);
        EXPECT_EQ(viewerOf(screen.get())->content(), ReportViewer::Content::Html);
    }
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// The dates start at today, the ones of the Paronia screens at yesterday; a class list shorter
// than seven entries chooses nothing.
TEST_P(Launchers, StartingValues) {
    auto sauna = open(u"TfrmJCS160"_s);
    EXPECT_EQ(child<MaskEdit>(sauna.get(), "med_from_sale_date")->text(), u"2024-06-30"_s);
    EXPECT_EQ(child<MaskEdit>(sauna.get(), "med_to_sale_date")->text(), u"2024-06-30"_s);
    auto paronia = open(u"TfrmJCS190"_s);
    EXPECT_EQ(child<MaskEdit>(paronia.get(), "med_from_sale_date")->text(), u"2024-06-29"_s);
    EXPECT_EQ(child<QLineEdit>(paronia.get(), "edt_upjang_name")->text(), u"파로니아"_s);

    auto discounts = open(u"TfrmJCS181"_s);
    QComboBox* classes = child<QComboBox>(discounts.get(), "cmb_dc_gubun");
    QStringList items;
    for (int i = 0; i < classes->count(); ++i) items.append(classes->itemText(i));
    // X is the last of the seven entries, index 6, which is why the cases above send [X] without
    // choosing a class.
    EXPECT_EQ(items, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"X"_s}));
    EXPECT_EQ(classes->currentIndex(), 6);
    auto cards = open(u"TfrmJCS184"_s);
    // Only two card classes exist, so there is no seventh entry to choose and the index stays -1.
    EXPECT_EQ(child<QComboBox>(cards.get(), "cmb_card_gubun")->currentIndex(), -1);

    // Shown again (its tab brought forward), a launcher sets today and its class list afresh; the
    // Paronia screens keep the dates they were made with.
    setJune(discounts.get());
    // The class and both dates are moved off their starting values first; otherwise the checks
    // after the second show could not tell a reset from values that were never touched.
    classes->setCurrentIndex(1);
    setJune(paronia.get());
    discounts->hide();
    paronia->hide();
    // The clock moves on while both screens are hidden, so that today differs from the day they
    // were opened.
    Clock::setFixed(QDateTime(QDate(2024, 7, 1), QTime(9, 0)));
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMORIAL_DAY, NATION_CODE) VALUES ('9000000013', 'G', 'DC')"_s);
    discounts->show();
    paronia->show();
    EXPECT_EQ(child<MaskEdit>(discounts.get(), "med_from_sale_date")->text(), u"2024-07-01"_s);
    EXPECT_EQ(child<MaskEdit>(discounts.get(), "med_to_sale_date")->text(), u"2024-07-01"_s);
    // G sorts between F and X, which makes eight entries and puts G at index 6 and X at 7. The
    // starting choice therefore goes by position and not by name.
    EXPECT_EQ(classes->count(), 8);
    EXPECT_EQ(classes->currentIndex(), 6);
    // A fresh start on 1 July would give yesterday, 2024-06-30. The date from setJune is still
    // there, so showing the screen again did not touch it.
    EXPECT_EQ(child<MaskEdit>(paronia.get(), "med_from_sale_date")->text(), u"2024-06-01"_s);

    auto gondola = open(u"TfrmJCS182"_s);
    // The outlet of this screen cannot be changed by the user, which fits the fixed [5002] it
    // sends in the request test.
    EXPECT_FALSE(child<QLineEdit>(gondola.get(), "edt_upjang_code")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(gondola.get(), "bbt_upjang_code")->isEnabled());
    EXPECT_EQ(child<QLabel>(gondola.get(), "lbl_upjang_name")->text(), u"관광곤도라"_s);
}

// An outlet the report needs and brackets inside a value are refused before anything is asked of
// the server; a date is not checked.
TEST_P(Launchers, UnusableConditionsAreRefused) {
    auto menuClasses = open(u"TfrmJCS131"_s);
    search(menuClasses.get());
    EXPECT_EQ(messages.infos(), QStringList{u"영업장이 선택되지 않았습니다."_s});
    EXPECT_TRUE(child<QPushButton>(menuClasses.get(), "bbtSearch")->isEnabled());  // still in search mode

    messages.clear();
    auto daily = open(u"TfrmJCS183"_s);
    // Values travel between brackets, so this one would be sent as [30]1] and the value would seem
    // to end after 30.
    setText(daily.get(), "edt_upjang_code", u"30]1"_s);
    search(daily.get());
    ASSERT_EQ(messages.infos().size(), 1);
    EXPECT_TRUE(messages.infos()[0].startsWith(u"조회 조건에는 '[' 나 ']' 를 쓸 수 없습니다."_s));

    // Covers both refusals above, the missing outlet and the bracket.
    EXPECT_TRUE(server.requestLines().isEmpty());

    // A date goes to the server as its mask stands; the viewer shows what the server answers.
    messages.clear();
    // The same screen is searched again, which works because a refusal leaves it in search mode.
    setText(daily.get(), "edt_upjang_code", u"3001"_s);
    setText(daily.get(), "med_from_sale_date", u"2024-02-30"_s);
    search(daily.get());
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    ASSERT_EQ(server.requestLines().size(), 1);
    // February 2024 has 29 days, yet the 30th is passed on with only its dashes removed. The end
    // date was never set and is the fixture's today.
    EXPECT_EQ(lastRequest().params, u"/rp [20240230] [20240630] [3001]"_s);
}

// A search inside the pick window narrows the button's own statement.
TEST_P(Launchers, PickWindowSearchNarrowsTheList) {
    auto sauna = open(u"TfrmJCS180"_s);
    QStringList listed;
    // The hook runs in place of the modal loop and its return value becomes the dialog's result.
    // The cast relies on the pick button opening a TfrmPopupWnd.
    Modal::setExecHook([&](QDialog* dialog) {
        auto* window = static_cast<TfrmPopupWnd*>(dialog);
        window->ComboBox->setCurrentIndex(0);
        window->Edit->setText(u"5002"_s);
        window->search();
        for (int r = 0; r < window->DBGrid->rowCount(); ++r) listed.append(window->DBGrid->cellText(r, 0));
        return int(QDialog::Rejected);
    });
    child<TPopupBtn>(sauna.get(), "sbt_upjang_code")->click();
    // Without the search this button lists two outlets, 4053 and 5002, as the next test shows.
    EXPECT_EQ(listed, QStringList{u"5002"_s});
}

// The pick button lists the outlets of its statement, whatever the user's types; F1 and Enter in the
// field and the number field look up their own lists.
TEST_P(Launchers, PickButtonsAndLookUps) {
    auto sauna = open(u"TfrmJCS180"_s);
    auto* pick = child<TPopupBtn>(sauna.get(), "sbt_upjang_code");
    QStringList listed;
    Modal::setExecHook([&](QDialog* dialog) {
        auto* window = static_cast<TfrmPopupWnd*>(dialog);
        for (int r = 0; r < window->DBGrid->rowCount(); ++r) listed.append(window->DBGrid->cellText(r, 0));
        // Rows count from 0, so this picks the second outlet, 5002 in the first list.
        window->DBGrid->setCurrentRow(1);
        window->SpeedButtonOkClick();
        // Hands back the result that the OK handler set, so the button treats the pick as
        // confirmed and fills the code and name fields.
        return window->result();
    });
    pick->click();
    EXPECT_EQ(listed, (QStringList{u"4053"_s, u"5002"_s}));
    EXPECT_EQ(child<QLineEdit>(sauna.get(), "edt_upjang_code")->text(), u"5002"_s);
    EXPECT_EQ(child<QLineEdit>(sauna.get(), "edt_upjang_name")->text(), u"곤도라"_s);

    auto lift = open(u"TfrmJCS170"_s);
    // The hook stays installed and appends to the same list, so the first button's outlets have to
    // go before the next click.
    listed.clear();
    child<TPopupBtn>(lift.get(), "sbt_upjang_code")->click();
    // Outlet 2001 is listed although the user has type 20 only in another project, whereas 5003,
    // which is out of use, is not.
    EXPECT_EQ(listed, (QStringList{u"2001"_s, u"3001"_s, u"3002"_s, u"3036"_s, u"4053"_s, u"5001"_s, u"5002"_s}));
    QLineEdit* code = child<QLineEdit>(lift.get(), "edt_upjang_code");
    // The pick just made has filled the fields with the second row, 3001. Another code is set so
    // that the name found by Enter must come from a new look-up.
    code->setText(u"3036"_s);
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(child<QLineEdit>(lift.get(), "edt_upjang_name")->text(), u"파로니아"_s);
    QTest::keyClick(code, Qt::Key_1);
    EXPECT_EQ(child<QLineEdit>(lift.get(), "edt_upjang_name")->text(), QString());  // typing clears the name

    insert(u"BB010MS"_s, {{u"MEMBER_NO"_s, u"4100000001"_s}, {u"MEMBER_NAME"_s, u"카보 연회"_s}});
    auto banquet = open(u"TfrmJDS011"_s);
    QLineEdit* number = child<QLineEdit>(banquet.get(), "edt_member_no");
    number->setText(u"4100000001"_s);
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(banquet.get(), "lbl_member_name")->text(), u"카보 연회"_s);

    // The menu-class screens check a typed outlet among those with POS menu groups.
    insert(u"JB030MS"_s, {{u"UPJANG_CODE"_s, u"3002"_s}, {u"MENU_GROUP_NO"_s, 1}});
    auto menuClasses = open(u"TfrmJCS131"_s);
    QLineEdit* outlet = child<QLineEdit>(menuClasses.get(), "edt_upjang_code");
    outlet->setText(u"3002"_s);
    outlet->setFocus();
    QTest::keyClick(outlet, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(menuClasses.get(), "lbl_upjang_name")->text(), u"라운지"_s);
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// The long-lived windows of start-up set their instances.
TEST_P(Launchers, StartUpWindowsSetTheirInstances) {
    std::unique_ptr<QWidget> window(ScreenRegistry::create(u"TfrmJCS500"_s));
    ScreenRegistry::setInstance(u"TfrmJCS500"_s, window.get());
    EXPECT_EQ(frmJCS500, window.get());
    // The window is destroyed at the end of the test, so the global pointer is cleared first and
    // does not keep pointing at it.
    ScreenRegistry::setInstance(u"TfrmJCS500"_s, nullptr);
    // These are only looked up in the registry, not created.
    for (const char* id : {"JCS131", "JCS161", "JCS180", "JCS181", "JCS190", "JCS200", "JDS042"})
        EXPECT_TRUE(ScreenRegistry::contains(u"Tfrm"_s + QLatin1String(id))) << id;
}

KAVO_DB_TEST_SUITE(Launchers);

// ---------------------------------------------------------------- grids of the launchers

class LauncherGrids : public LauncherTest {
protected:
    void SetUpWorld() override {
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0001', '01', '식사'), ('J0001', '02', '음료')"_s);
        // Two closed days and one open day, so a period of 1 to 3 June shows whether the closing
        // state is respected.
        exec(u"INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ('20240601', 'Y'), ('20240602', 'Y'), ('20240603', 'N')"_s);
        menu(u"3001"_s, u"M01"_s, u"비빔밥"_s, u"01"_s);
        menu(u"3001"_s, u"M02"_s, u"맥주"_s, u"02"_s);
        menu(u"3036"_s, u"P01"_s, u"파스타"_s, u"01"_s);
        menu(u"3036"_s, u"P02"_s, u"에이드"_s, u"02"_s);
        menu(u"2001"_s, u"G01"_s, u"클럽 정식"_s, u"01"_s);
    }
    // The five item fields are "0" here and in line(), so a sales line and its menu row agree on
    // them as well as on outlet and menu code.
    void menu(const QString& outlet, const QString& code, const QString& name, const QString& gubun) {
        insert(u"JB010MS"_s, {{u"UPJANG_CODE"_s, outlet}, {u"MENU_CODE"_s, code}, {u"MENU_ITEM1"_s, u"0"_s},
                              {u"MENU_ITEM2"_s, u"0"_s}, {u"MENU_ITEM3"_s, u"0"_s}, {u"MENU_ITEM4"_s, u"0"_s},
                              {u"MENU_ITEM5"_s, u"0"_s}, {u"MENU_NAME"_s, name}, {u"MENU_GUBUN_CODE"_s, gubun}});
    }
    // A sales line of outlet 3001 on 2024-06-01 (menu M01, 1 x 10,000) unless given.
    void line(const NamedValues& given) {
        // The given values replace single defaults and nothing is recalculated. A line given only
        // a sale amount of 7,000 keeps the default net of 9,091 and tax of 909, so such figures in
        // an expected row are intended.
        insert(u"IA010MS"_s,
               with({{u"SALE_DATE"_s, u"20240601"_s}, {u"UPJANG_CODE"_s, u"3001"_s}, {u"POS_NO"_s, u"01"_s},
                     {u"BILL_NO"_s, u"0001"_s}, {u"BILL_SEQ"_s, 1}, {u"SALE_YN"_s, u"Y"_s}, {u"MENU_CODE"_s, u"M01"_s},
                     {u"MENU_ITEM1"_s, u"0"_s}, {u"MENU_ITEM2"_s, u"0"_s}, {u"MENU_ITEM3"_s, u"0"_s},
                     {u"MENU_ITEM4"_s, u"0"_s}, {u"MENU_ITEM5"_s, u"0"_s}, {u"UNIT_AMT"_s, qint64(10000)},
                     {u"SALE_QTY"_s, 1}, {u"DC_RATE"_s, 0}, {u"SALE_AMT"_s, qint64(10000)}, {u"NET_AMT"_s, qint64(9091)},
                     {u"VAT_AMT"_s, qint64(909)}, {u"TIP_AMT"_s, qint64(0)}},
                    given));
    }
    // Gives each row as the user sees it, with its separators, cells joined by "|". Empty cells
    // stay visible: "노르벤|||1" has neither class code nor class name. The RowID column is left out.
    static QStringList rows(const DataGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->column(c).fieldName != u"RowID") cells.append(grid->shownText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }
};

// The summary under the menu-class reports: per outlet name and menu class, for the outlet (or
// every one), a line whose menu row is gone counted without a class.
TEST_P(LauncherGrids, MenuClassSummaryLiesUnderTheReport) {
    line({{u"BILL_SEQ"_s, 1}, {u"SALE_QTY"_s, 2}, {u"SALE_AMT"_s, qint64(20000)}, {u"NET_AMT"_s, qint64(18182)},
          {u"VAT_AMT"_s, qint64(1818)}});
    line({{u"BILL_SEQ"_s, 2}, {u"MENU_CODE"_s, u"M02"_s}, {u"SALE_AMT"_s, qint64(5000)}, {u"NET_AMT"_s, qint64(4545)},
          {u"VAT_AMT"_s, qint64(455)}, {u"TIP_AMT"_s, qint64(500)}});
    line({{u"BILL_SEQ"_s, 3}, {u"MENU_CODE"_s, u"GONE"_s}, {u"SALE_AMT"_s, qint64(3000)}, {u"NET_AMT"_s, qint64(2727)},
          {u"VAT_AMT"_s, qint64(273)}});
    line({{u"SALE_DATE"_s, u"20240701"_s}});                                             // after the period
    line({{u"UPJANG_CODE"_s, u"3036"_s}, {u"MENU_CODE"_s, u"P01"_s}, {u"SALE_AMT"_s, qint64(7000)}});
    line({{u"UPJANG_CODE"_s, u"2001"_s}, {u"MENU_CODE"_s, u"G01"_s}});                  // golf: counted too

    auto screen = open<CoveredGridLauncher>(u"TfrmJCS131"_s);
    setJune(screen.get());
    setText(screen.get(), "edt_upjang_code", u"3001"_s);
    search(screen.get());
    // The first row is the line with menu code GONE: it has no class, yet its amounts are kept.
    // The July line and the lines of the other two outlets are absent.
    EXPECT_EQ(rows(screen->rgrGrid), (QStringList{u"노르벤|||1|3,000|2,727|273|0"_s, u"노르벤|01|식사|2|20,000|18,182|1,818|0"_s,
                                                  u"노르벤|02|음료|1|5,000|4,545|455|500"_s}));
    EXPECT_FALSE(screen->bbtSearch->isEnabled());  // cancel comes before the next search

    auto every = open<CoveredGridLauncher>(u"TfrmJCS132"_s);
    setJune(every.get());
    search(every.get());
    // Three rows of outlet 3001 and one each of 3036 and 2001. Unlike JCS131, this screen accepts
    // a search without an outlet.
    EXPECT_EQ(every->rgrGrid->rowCount(), 5);
    EXPECT_EQ(rows(every->rgrGrid).last(), u"파로니아|01|식사|1|7,000|9,091|909|0"_s);
    EXPECT_EQ(lastRequest().params, u"/rp [20240601] [20240630] [] []"_s);

    // An empty summary still opens the report.
    auto quiet = open<CoveredGridLauncher>(u"TfrmJCS131"_s);
    // No dates are set here, so both stay at today, 2024-06-30, and outlet 3002 has no sales lines
    // at all.
    setText(quiet.get(), "edt_upjang_code", u"3002"_s);
    search(quiet.get());
    EXPECT_EQ(quiet->rgrGrid->rowCount(), 0);
    EXPECT_EQ(quiet->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
    EXPECT_EQ(lastRequest().params, u"/rp [20240630] [20240630] [3002]"_s);
}

// The card-discount lines of member 9100008055 paid with a 휘런 card, one row per approval of the bill.
TEST_P(LauncherGrids, CardDiscountLinesOfTheSauna) {
    const NamedValues sauna{{u"UPJANG_CODE"_s, u"4053"_s}, {u"MEMBER_NO"_s, u"9100008055"_s}, {u"MENU_CODE"_s, u"S1"_s}};
    // Two at 12,000 make 24,000; with 20,000 charged, the expected row shows a discount of 4,000.
    line(with(sauna, {{u"UNIT_AMT"_s, qint64(12000)}, {u"SALE_QTY"_s, 2}, {u"SALE_AMT"_s, qint64(20000)}}));
    line(with(sauna, {{u"BILL_SEQ"_s, 2}, {u"SALE_QTY"_s, 0}, {u"SALE_AMT"_s, qint64(0)}}));      // quantity 0: left out
    line(with(sauna, {{u"BILL_NO"_s, u"0002"_s}, {u"MEMBER_NO"_s, u"9100000000"_s}}));           // another member
    line(with(sauna, {{u"BILL_NO"_s, u"0003"_s}, {u"SALE_AMT"_s, qint64(9000)}}));               // paid with another card
    // The company names are Korean and need UTF-8 decoding, while bill and card numbers are plain
    // ASCII and can be taken as Latin-1.
    const auto card = [&](const char* bill, int seq, const char* company, const char* number) {
        insert(u"IA030MS"_s, {{u"SALE_DATE"_s, u"20240601"_s}, {u"UPJANG_CODE"_s, u"4053"_s}, {u"POS_NO"_s, u"01"_s},
                              {u"BILL_NO"_s, QLatin1String(bill)}, {u"SALE_YN"_s, u"Y"_s}, {u"PAY_SEQ"_s, seq},
                              {u"CARD_COMPANY_NAME"_s, QString::fromUtf8(company)}, {u"ISSUE_COMPANY_NAME"_s, u"카보은행"_s},
                              {u"CARD_NO"_s, QLatin1String(number)}});
    };
    card("0001", 1, "휘런카드", "9410-****-****-0001");
    // A second approval on the same bill, from another company. It must not add a row, so the card
    // is judged for each approval and not once for the bill.
    card("0001", 2, "신한카드", "4000-****-****-0002");
    // This bill has the right card but the wrong member, and bill 0003 the reverse, so each
    // condition is tested alone.
    card("0002", 1, "휘런카드", "9410-****-****-0003");
    card("0003", 1, "BC카드", "4000-****-****-0004");

    auto screen = open<GridLauncher>(u"TfrmJCS180"_s);
    setJune(screen.get());
    search(screen.get());
    EXPECT_EQ(rows(screen->rgrGrid), QStringList{u"20240601|24,000|20,000|2|4,000|휘런카드|카보은행|9410-****-****-0001|"_s});
    EXPECT_FALSE(screen->bbtPrint->isVisible());
    EXPECT_EQ(viewerOf(screen.get())->size(), QSize(392, 25));
}

// The lines of the Paronia outlet on closed days, and the same summed per menu.
TEST_P(LauncherGrids, ParoniaLinesAndMenusOfClosedDays) {
    const NamedValues paronia{{u"UPJANG_CODE"_s, u"3036"_s}, {u"MENU_CODE"_s, u"P01"_s}, {u"UNIT_AMT"_s, qint64(15000)}};
    // Two at 15,000 make 30,000; ten percent off is 3,000, which leaves the 27,000 given as the
    // sale amount.
    line(with(paronia, {{u"BILL_NO"_s, u"0002"_s}, {u"SALE_QTY"_s, 2}, {u"SALE_AMT"_s, qint64(27000)}, {u"DC_RATE"_s, 10}}));
    // Bill 0001 is inserted after 0002 but expected before it, so the grid has to sort and cannot
    // rely on the order of insertion.
    line(with(paronia, {{u"BILL_NO"_s, u"0001"_s}, {u"MENU_CODE"_s, u"P02"_s}, {u"UNIT_AMT"_s, qint64(5000)},
                        {u"SALE_AMT"_s, qint64(5000)}}));
    line(with(paronia, {{u"SALE_DATE"_s, u"20240602"_s}, {u"UNIT_AMT"_s, qint64(12345678)}, {u"SALE_AMT"_s, qint64(12345678)}}));
    line(with(paronia, {{u"SALE_DATE"_s, u"20240603"_s}}));                 // the day is not closed
    line(with(paronia, {{u"BILL_NO"_s, u"0009"_s}, {u"MENU_CODE"_s, u"NONE"_s}}));  // no menu row

    auto lines = open<GridLauncher>(u"TfrmJCS190"_s);
    setText(lines.get(), "med_from_sale_date", u"2024-06-01"_s);
    // The period includes the open day, 3 June, so its line can only be missing because that day
    // is not closed.
    setText(lines.get(), "med_to_sale_date", u"2024-06-03"_s);
    search(lines.get());
    EXPECT_EQ(rows(lines->rgrGrid),
              (QStringList{u"20240601|01|0001|에이드|5,000|1|5,000|0|5,000"_s, u"20240601|01|0002|파스타|15,000|2|30,000|3,000|27,000"_s,
                           u"20240602|01|0001|파스타|12,345,678|1|12,345,678|0|12,345,678"_s}));

    auto menus = open<GridLauncher>(u"TfrmJCS200"_s);
    setText(menus.get(), "med_from_sale_date", u"2024-06-01"_s);
    setText(menus.get(), "med_to_sale_date", u"2024-06-03"_s);
    search(menus.get());
    // P01 takes two rows because its lines differ in discount rate and unit price: 0 percent at
    // 12345678 and 10 percent at 15000. The unit price is shown without separators here, unlike
    // the amounts, and the rows do not follow the menu code, as P02 comes first.
    EXPECT_EQ(rows(menus->rgrGrid), (QStringList{u"P02|에이드|0|5000|1|5,000|0|5,000|"_s, u"P01|파스타|0|12345678|1|12,345,678|0|12,345,678|"_s,
                                                 u"P01|파스타|10|15000|2|30,000|3,000|27,000|"_s}));
    EXPECT_EQ(lastRequest().path, u"/report/영업장관리/3036_HAP.mrd"_s);
}

KAVO_DB_TEST_SUITE(LauncherGrids);
