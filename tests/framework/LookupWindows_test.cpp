/*
 * Plays a user in the lookup windows and checks both what they list and what they hand back. Modal
 * windows run through ModalUser, which puts a callback in place of the modal loop: the opening
 * function waits while the callback picks rows and calls the button handlers, and its return value
 * and output strings are checked afterwards. The code-list windows and the two search loops work
 * on a window object directly instead. Fixtures fill their tables in SetUpRows, with rows that
 * must stay out of the lists beside those that must appear.
 */
#include "framework/Clock.h"
#include "framework/JIH092.h"
#include "framework/JIH093.h"
#include "framework/JZH003.h"
#include "framework/JZH020.h"
#include "framework/JZH031.h"
#include "framework/JZH032.h"
#include "framework/Lookup.h"
#include "framework/StatusPanels.h"
#include "tests/framework/LookupFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Plays the user of every modal window opened while it lives: `act` gets the window, shown.
class ModalUser {
public:
    // The hook captures `this`, so the object has to outlive the windows it plays. There is one
    // hook for the process, so a test that needs two users in turn gives the first a scope of its
    // own.
    explicit ModalUser(std::function<void(QDialog*)> act) : m_act(std::move(act)) {
        Modal::setExecHook([this](QDialog* dialog) {
            ++opened;
            dialog->show();
            // The result returned below is whatever the handlers called by `act` left behind. If
            // they did not end the window, it still has QDialog's initial result, Rejected, and
            // the opener sees no choice.
            m_act(dialog);
            dialog->hide();
            return dialog->result();
        });
    }
    // Without this a window opened later would call into a destroyed object.
    ~ModalUser() { Modal::setExecHook({}); }
    int opened = 0;

private:
    std::function<void(QDialog*)> m_act;
};

// The cast is unchecked: it holds just for windows derived from TfrmZZH000, whose button handler
// is called directly instead of through a click.
void pressOk(QDialog* dialog) {
    auto* window = static_cast<TfrmZZH000*>(dialog);
    guard([&] { window->bbtOKClick(window->bbtOK); });
}

void pressClose(QDialog* dialog) {
    auto* window = static_cast<TfrmZZH000*>(dialog);
    guard([&] { window->bbtCloseClick(window->bbtClose); });
}

// Makes the row with that code in column 0 current.
void selectCode(DataGrid* grid, const QString& code) {
    // The loop does not stop at a match: with duplicate codes the last one becomes current, and
    // with no match the current row stays as it was.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cellText(r, 0) == code) grid->setCurrentRow(r);
}

// Types the text into the window's search field and searches.
template <class Window>
void searchFor(Window* window, QLineEdit* edit, const QString& text) {
    // The field is a parameter because the windows name theirs differently, while the search
    // button and its handler have the same names in each window used here.
    edit->setText(text);
    guard([&] { window->bbtSearchClick(window->bbtSearch); });
}

}  // namespace

// ============================================================== discount preview

TEST(DiscountPreview, PriceLeftAfterEachMethod) {
    // Worked example for the capped case: 90 % of 500 is 450, which "c" with unit 1000 rounds up
    // to 1,000. That is more than the price, so 500 is left and not -500.
    const struct {
        double price;
        int percent;
        const char* unit;
        const char* method;
        // Needed by "x" at 30 %, which has no price without it. At 20 % a price comes out with
        // this empty: 50,000 less 10,000 would leave 40,000, but 42,000 is expected, so 2,000
        // comes off the discount there too.
        const char* offset;
        // Empty means that no price can be given, as for an unknown method or a unit of zero or no
        // text. That differs from a price of 0 and from the undiscounted price.
        std::optional<double> left;
    } cases[] = {
        {5050, 10, "100", "r", "", 4550},    // 505 rounded half up to 500
        {5050, 10, "100", "c", "", 4450},    // 505 up to 600
        {5050, 10, "100", "t", "", 4550},    // 505 down to 500
        {150, 10, "10", "r", "", 130},       // 15: exactly half, up to 20
        {5000, 30, "100", "c", "", 3500},    // 1,500 exactly: no unit more from binary fractions
        {5000, 70, "100", "t", "", 1500},    // 3,500 exactly
        {50000, 10, "100", "x", "", 47000},  // 5,000 less 2,000
        {50000, 20, "100", "x", "", 42000},
        {50000, 30, "100", "x", "1000", 36000},  // 15,000 less ITEM3
        {50000, 30, "100", "x", "", std::nullopt},
        {500, 90, "1000", "c", "", 500},  // a discount beyond the price leaves the price
        {5000, 10, "100", "z", "", std::nullopt},
        {5000, 10, "0", "r", "", std::nullopt},
        {5000, 10, "", "r", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " " << c.percent << "% " << c.method << " unit " << c.unit);
        EXPECT_EQ(DiscountedPrice(c.price, c.percent, QLatin1String(c.unit), QLatin1String(c.method),
                                  QLatin1String(c.offset)),
                  c.left);
    }
}

class DiscountWindow : public LookupTest {
protected:
    void SetUpRows() override {
        // The row with DETAIL ' ' names the group and must not be listed as a method. '?' is no
        // known method, so row 03 is listed but its prices stay blank.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3, ITEM4) VALUES "
             "('I0006', ' ', '할인구분', NULL, NULL, NULL), ('I0006', '01', '백원 반올림', '100', NULL, 'r'), "
             "('I0006', '02', '천원 올림', '1000', NULL, 'c'), ('I0006', '03', '미정', '100', NULL, '?')"_s);
    }
};

TEST_P(DiscountWindow, ShowsThePriceLeftAndHandsBackTheChosenMethod) {
    QStringList shown;
    ModalUser user([&](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH020*>(dialog);
        EXPECT_EQ(w->lblSaleAmt->text(), u"5,050"_s);
        // Column 2 holds the price left at 10 % and column 10 the one at 90 %. For row 01, 90 % of
        // 5,050 is 4,545, rounded to 4,500, which leaves 550; row 02 rounds up to 5,000 and leaves
        // 50.
        for (int r = 0; r < w->rgrGrid->rowCount(); ++r)
            shown.append(w->rgrGrid->cellText(r, 0) + u" "_s + w->rgrGrid->shownText(r, 2) + u" "_s +
                         w->rgrGrid->shownText(r, 10));
        // The double-click handler gets no row and takes the current one, so the row has to be
        // selected first.
        selectCode(w->rgrGrid, u"02"_s);
        w->rgrGridDblClick();
    });
    QString code, name;
    ASSERT_TRUE(ShowDiscountMethodHelp(code, name, 5050));
    EXPECT_EQ(shown, QStringList({u"01 4,550 550"_s, u"02 4,050 50"_s, u"03  "_s}));
    EXPECT_EQ(code, u"02"_s);
    EXPECT_EQ(name, u"천원 올림"_s);
}

TEST_P(DiscountWindow, ClosingOrAnEmptyListChoosesNothing) {
    // A value that was there before shows that a call without a choice leaves the caller's code
    // untouched and does not empty it.
    QString code = u"keep"_s, name;
    {
        // The inner scope ends this user, and clears its hook, before the second user below sets
        // another.
        ModalUser user(pressClose);
        EXPECT_FALSE(ShowDiscountMethodHelp(code, name, 1000));
    }
    exec(u"DELETE FROM ZX010MS"_s);
    QString status;
    ModalUser user([&](QDialog* dialog) {
        // Copied out while the window exists, since the check on it comes after the opener has
        // returned.
        status = static_cast<TfrmJZH020*>(dialog)->stbMessage->text(1);
        pressOk(dialog);  // nothing to take: the window stays
        EXPECT_TRUE(dialog->isVisible());
    });
    EXPECT_FALSE(ShowDiscountMethodHelp(code, name, 1000));
    EXPECT_EQ(status, u"검색 결과가 없습니다."_s);
    EXPECT_EQ(code, u"keep"_s);
}

KAVO_DB_TEST_SUITE(DiscountWindow);

// ============================================================== menu-type tree

class MenuTypeTree : public LookupTest {
protected:
    void SetUpRows() override {
        // A type code extends its parent's by two digits: 01, then 0101, then 010101. 0102 and 02
        // have nothing below them, and outlet 2001 reuses code 01 to show that lists keep to their
        // outlet.
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('1001', '01', '한식'), "
             "('1001', '0101', '찌개'), ('1001', '010101', '김치찌개'), ('1001', '010102', '된장찌개'), "
             "('1001', '0102', '구이'), ('1001', '02', '양식'), ('2001', '01', '다른 영업장')"_s);
    }

    // The calling sequence of a screen's menu-type fields: opener, then the six controls.
    QStringList pick(const std::function<void(QDialog*)>& act) {
        ModalUser user(act);
        int key = kHelpKeyF1;
        QString result;
        // The order is easy to get wrong, as the arguments are strings and a swap still compiles:
        // the names go in from small to large and the small code comes last, while
        // ApplyHelpResultParts takes large first.
        OpenMenuTypeHelp(key, large.text(), middle.text(), result, u"1001"_s, u"JB020MS"_s, u"TYPE_NAME"_s,
                         u"TYPE_CODE"_s, smallName.text(), middleName.text(), largeName.text(), small.text());
        ApplyHelpResultParts(result, &large, &middle, &small, &largeName, &middleName, &smallName);
        return {large.text(), middle.text(), small.text(), largeName.text(), middleName.text(), smallName.text()};
    }

    // Members and not locals, so that a second pick starts from what the first one put into the
    // controls. In the table-driven test this also shows that a choice without a small type clears
    // the one left by the case before.
    QLineEdit large, middle, small;
    QLabel largeName, middleName, smallName;
};

TEST_P(MenuTypeTree, AChoicePutsExactlyItsTypesIntoTheSixControls) {
    const struct {
        const char* large;
        const char* middle;  // nullptr: the list as it opens
        const char* small;
        QStringList six;
    } cases[] = {
        {"01", "0101", "010102", {u"01"_s, u"0101"_s, u"010102"_s, u"한식"_s, u"찌개"_s, u"된장찌개"_s}},
        {"01", nullptr, nullptr, {u"01"_s, u"0101"_s, u"010101"_s, u"한식"_s, u"찌개"_s, u"김치찌개"_s}},
        {"01", "0102", nullptr, {u"01"_s, u"0102"_s, {}, u"한식"_s, u"구이"_s, {}}},
        {"02", nullptr, nullptr, {u"02"_s, {}, {}, u"양식"_s, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.six.join(u' ').toStdString());
        const QStringList six = pick([&](QDialog* dialog) {
            auto* w = static_cast<TfrmJZH003*>(dialog);
            EXPECT_EQ(listedCodes(w, "rgrGrid1"), QStringList({u"01"_s, u"02"_s}));
            // The middle list depends on the large type, so the move has to be reported by hand
            // before a row of that list can be selected.
            selectCode(w->rgrGrid1, QLatin1String(c.large));
            w->rgrGrid1RowChange();  // the notice comes 200 ms after the move
            // This move is not reported. For 0102 OK is pressed before the delayed notice, and the
            // small type of 0101 must still not be handed back.
            if (c.middle) selectCode(w->rgrGrid2, QLatin1String(c.middle));
            if (c.small) selectCode(w->rgrGrid3, QLatin1String(c.small));
            pressOk(dialog);
        });
        EXPECT_EQ(six, c.six);
        EXPECT_TRUE(helpFound);
    }
}

TEST_P(MenuTypeTree, ClosingKeepsWhatTheControlsShowed) {
    // OK on the list as it opens takes the first row of each level, which fills all six controls.
    pick([](QDialog* dialog) { pressOk(dialog); });
    const QStringList before = {large.text(), middle.text(), small.text(), largeName.text(), middleName.text(),
                                smallName.text()};
    // Without this check the comparison below could pass with twelve empty strings.
    ASSERT_EQ(before.first(), u"01"_s);
    EXPECT_EQ(pick([](QDialog* dialog) {
                  auto* w = static_cast<TfrmJZH003*>(dialog);
                  // Moving to another row first makes sure that closing drops a changed selection,
                  // not just an unchanged one.
                  selectCode(w->rgrGrid1, u"02"_s);
                  pressClose(dialog);
              }),
              before);
    EXPECT_FALSE(helpTreeChosen);
}

KAVO_DB_TEST_SUITE(MenuTypeTree);

// ============================================================== outlet menus and packages

class MenuAndPackageWindows : public LookupTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1001', '카페', '10')"_s);
        // 10010001 has two rows that differ in MENU_ITEM1 and must be listed once. The doubled
        // quote is SQL for one, so the stored name is O'Neil. The percent sign in the second name
        // gives the search for "%" one literal match.
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME) VALUES ('1001', '10010001', '0', '0', '0', '0', '0', 'O''Neil 버거'), "
             "('1001', '10010001', '1', '0', '0', '0', '0', 'O''Neil 버거'), "
             "('1001', '10010002', '0', '0', '0', '0', '0', '50%할인 세트'), "
             "('1001', '10010003', '0', '0', '0', '0', '0', '라면'), "
             "('2001', '20010001', '0', '0', '0', '0', '0', '남의 메뉴')"_s);
        // Two packages share a master and two numbers end in 23, so the number search and the
        // limit by master can be told apart.
        exec(u"INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME) VALUES "
             "('5200000123', 'M1', '스키 100%_패키지'), ('5200000124', 'M1', '스키 일반'), "
             "('5200000223', 'M2', '골프 O''Neil')"_s);
    }
};

TEST_P(MenuAndPackageWindows, OutletMenuSearchTakesTypedTextLiterally) {
    // No menu of the outlet has an underscore, so "_" finds nothing; taken as a wildcard it would
    // find all three. "0003" matches the code, not the name. The menu of outlet 2001 appears in no
    // case.
    const struct {
        const char* text;
        QStringList menus;
    } cases[] = {
        {"", {u"10010001"_s, u"10010002"_s, u"10010003"_s}},  // grouped: each menu once
        {"'", {u"10010001"_s}},
        {"%", {u"10010002"_s}},
        {"0003", {u"10010003"_s}},
        {"_", {}},
    };
    auto window = std::make_unique<TfrmJZH031>();
    window->TargetOutlet = u"1001"_s;
    window->ensureCreated();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared per search, so that the count below covers this one alone.
        messages.clear();
        searchFor(window.get(), window->edt_search_help_gubun, QString::fromUtf8(c.text));
        EXPECT_EQ(listedCodes(window.get()), c.menus);
        // This field is emptied even when nothing was found, unlike that of the package window.
        EXPECT_TRUE(window->edt_search_help_gubun->text().isEmpty());
        EXPECT_EQ(messages.infos().size(), c.menus.isEmpty() ? 1 : 0);
    }
}

TEST_P(MenuAndPackageWindows, PickOutletMenuHandsBackTheChoice) {
    // `text` becomes the window's search text; `code` and `name` are filled by the choice.
    QString text = u"라"_s, outlet = u"1001"_s, code, name;
    {
        ModalUser user([](QDialog* dialog) {
            auto* w = static_cast<TfrmJZH031*>(dialog);
            EXPECT_EQ(w->edt_search_help_gubun->text(), u"라"_s);
            // The window opens with the text in place but lists nothing until a search is run.
            guard([&] { w->bbtSearchClick(w->bbtSearch); });
            int enter = Qt::Key_Return;
            // Return in the list chooses the row and ends the window, as a double click does.
            guard([&] { w->rgrGridKeyDown(enter); });
        });
        ASSERT_TRUE(PickOutletMenu(text, outlet, code, name));
        EXPECT_EQ(code, u"10010003"_s);
        EXPECT_EQ(name, u"라면"_s);
    }
    ModalUser user(pressOk);  // nothing listed yet: OK chooses nothing
    EXPECT_FALSE(PickOutletMenu(text, outlet, code, name));
    // Proves that the refusal came from a window that was really opened and not from an early
    // return.
    EXPECT_EQ(user.opened, 1);
}

TEST_P(MenuAndPackageWindows, PackageSearchByNumberOrNameWithinTheMaster) {
    // An empty master sets no limit. "23" finds ...123 and ...223 by number, and with master M2
    // just the latter. "%" is not made of digits, so it is looked for in the names, as a plain
    // character.
    const struct {
        const char* master;
        const char* text;
        QStringList packages;
    } cases[] = {
        {"", "", {u"5200000123"_s, u"5200000124"_s, u"5200000223"_s}},  // every master
        {"M1", "", {u"5200000123"_s, u"5200000124"_s}},
        {"", "0123", {u"5200000123"_s}},  // digits: part of the number
        {"", "23", {u"5200000123"_s, u"5200000223"_s}},
        {"M2", "23", {u"5200000223"_s}},
        {"", "%", {u"5200000123"_s}},
        {"", "O'Neil", {u"5200000223"_s}},
        {"M1", "O'Neil", {}},
    };
    auto window = std::unique_ptr<TfrmJZH032>(createForm<TfrmJZH032>());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.master) + " / " + c.text);
        messages.clear();
        window->edt_pkg_master->setText(QLatin1String(c.master));
        searchFor(window.get(), window->edt_search_pakage, QString::fromUtf8(c.text));
        EXPECT_EQ(listedCodes(window.get()), c.packages);
        // A search that finds nothing keeps its text and says so.
        EXPECT_EQ(window->edt_search_pakage->text().isEmpty(), !c.packages.isEmpty());
        EXPECT_EQ(messages.infos().size(), c.packages.isEmpty() ? 1 : 0);
    }
}

TEST_P(MenuAndPackageWindows, PickPackageAndPackageName) {
    // `name` works both ways: it goes in as the search text and comes back as the full name of the
    // chosen package.
    QString code, name = u"일반"_s;
    {
        ModalUser user([](QDialog* dialog) {
            auto* w = static_cast<TfrmJZH032*>(dialog);
            EXPECT_EQ(w->edt_search_pakage->text(), u"일반"_s);
            EXPECT_EQ(w->edt_pkg_master->text(), u"M1"_s);
            guard([&] { w->bbtSearchClick(w->bbtSearch); });
            w->rgrGridDblClick();
        });
        ASSERT_TRUE(PickPackage(code, name, u"M1"_s));
        EXPECT_EQ(code, u"5200000124"_s);
        EXPECT_EQ(name, u"스키 일반"_s);
    }

    // Three outcomes are told apart: a known number gives its name, an unknown one empties `name`,
    // and a blank one leaves it alone. `name` is set again before the last call, because by then
    // it is empty and a wrongly cleared value would not show.
    PackageName(u"5200000223"_s, name);
    EXPECT_EQ(name, u"골프 O'Neil"_s);
    PackageName(u"5299999999"_s, name);
    EXPECT_EQ(name, QString());
    name = u"그대로"_s;
    PackageName(u"   "_s, name);
    EXPECT_EQ(name, u"그대로"_s);
}

KAVO_DB_TEST_SUITE(MenuAndPackageWindows);

// ============================================================== code lists on the grid base

class CodeLists : public LookupTest {
protected:
    void SetUpRows() override {
        // Today is fixed at 2024-03-15, so a member valid until 20240315 is still listed and one
        // valid until 20240314 is not.
        Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10'), "
             "('E001', 'OTHER', '20')"_s);
        // 1003 is closed and 1002 has no MIS_ETC_SUM_CODE, which leaves 1001 and 2001 for mode
        // 509. The names sort in another order than the codes, so mode 0 shows that it sorts by
        // name.
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN, MIS_ETC_SUM_CODE) VALUES "
             "('1001', '나 카페', '10', 'Y', 'Y'), ('1002', '가 바', '10', 'Y', NULL), ('1003', '닫은 곳', '10', 'N', 'Y'), "
             "('2001', '객실', '20', 'Y', 'Y')"_s);
        // '1%01' shows that mode 8 takes a percent sign literally: "1%" must not find 1001 as
        // well. 1002 is left out for its 'N'.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM6) VALUES "
             "('A0027', '1001', '우대 일반', 'Y', NULL), ('A0027', '1%01', '우대 특별', 'Y', NULL), "
             "('A0027', '1002', '우대 중지', 'N', NULL), ('A0027', '2001', '쿠폰', 'Y', NULL), "
             "('Z0015', 'A', '패키지 시즌', NULL, 'Y'), ('Z0015', 'B', '기타', NULL, 'N'), "
             "('Z0014', '1', '성수기', NULL, 'Y')"_s);
        // 2000000001 fits the pattern of the first mode 10 case and is valid, yet must not be
        // listed; apart from its validity date and name, the number is what sets it apart.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_TO) VALUES "
             "('1000000001', '홍길동', '20240315'), ('1000000002', '홍만료', '20240314'), "
             "('2000000001', '홍다른', '20991231'), ('1000000003', '김철수', '20991231'), "
             "('1000000004', 'A\\B', '20991231'), ('1000000005', '50%', '20991231')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3001', '01', '한식'), "
             "('3001', '0101', '찌개'), ('3001', '0102', '구이'), ('3001', '02', '양식'), ('3001', '0201', '스테이크'), "
             "('3002', '01', '다른 곳')"_s);
    }
    void TearDown() override {
        // The fixed time is not part of the fixture object and would carry over into later tests.
        Clock::setFixed({});
        LookupTest::TearDown();
    }
};

TEST_P(CodeLists, EachModeListsItsCodes) {
    const struct {
        const char* mode;
        const char* input;  // the mode's own input
        QStringList codes;
    } cases[] = {
        {"0", "", {u"1002"_s, u"2001"_s, u"1001"_s}},  // by name; closed outlets left out, every type listed
        {"8", "1%", {u"1%01"_s}},
        {"8", "10", {u"1001"_s}},
        {"10", "홍%", {u"1000000001"_s}},  // a LIKE pattern; valid until today
        {"10", "%\\%%", {u"1000000005"_s}},  // the callers' escaped pattern: a typed "%" is no wildcard
        {"11", "3001", {u"01"_s, u"02"_s}},
        {"12", "01", {u"0101"_s, u"0102"_s}},
        {"509", "", {u"1001"_s, u"2001"_s}},
        {"5097", "", {u"A"_s}},
        {"5099", "", {u"1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.input);
        TfrmJIH092 window;
        window.Mode = QLatin1String(c.mode);
        const QString input = QString::fromUtf8(c.input);
        // The same input goes into all the fields, so the table needs no column saying which one a
        // mode reads.
        window.CouponKind = window.MemberName = window.LargeTypeCode = input;
        // Mode 12 needs two inputs, the outlet and the large type. Its input is the large type, so
        // the outlet is given here.
        window.TargetOutlet = c.mode == QLatin1String("12") ? u"3001"_s : input;
        // Showing the window fills the list, so the mode and inputs must be set before.
        window.show();
        EXPECT_EQ(listedCodes(&window), c.codes);
    }
}

TEST_P(CodeLists, DoubleClickChoosesAndCancelEmpties) {
    TfrmJIH092 window;
    window.Mode = u"11"_s;
    window.TargetOutlet = u"3001"_s;
    window.show();
    selectCode(window.rgrGrid, u"02"_s);
    window.rgrGridDblClick();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.ResultCode, u"02"_s);
    EXPECT_EQ(window.ResultName, u"양식"_s);

    window.show();  // shown again: no choice yet
    EXPECT_TRUE(window.ResultCode.isEmpty());
    // Cancel empties the list, which showing the window had filled again.
    guard([&] { window.bbtCancelClick(window.bbtCancel); });
    EXPECT_EQ(window.rgrGrid->rowCount(), 0);
    // isHidden is true just for a widget hidden itself, whereas !isVisible would also hold because
    // its window is closed.
    for (const char* hidden : {"bbtSave", "bbtAdd", "bbtDelete"})
        EXPECT_TRUE(window.findChild<QPushButton*>(QLatin1String(hidden))->isHidden());
}

TEST_P(CodeLists, MiddleTypesUnderTheLargeTypeOfTheCombo) {
    TfrmJIH093 window;
    window.TargetOutlet = u"3001"_s;
    window.show();
    // Stops the test here if the combo is short, as index 1 is selected below. Just the two-digit
    // codes of outlet 3001 are large types.
    ASSERT_EQ(window.wcbTypeCode1->count(), 2);
    EXPECT_EQ(window.wcbTypeCode1->currentText(), u"한식"_s);
    window.wcbTypeCode1->setCurrentIndex(1);
    guard([&] { window.bbtSearchClick(window.bbtSearch); });
    EXPECT_EQ(listedCodes(&window), QStringList{u"0201"_s});
    window.rgrGridDblClick();
    EXPECT_EQ(window.ResultCode, u"0201"_s);
    EXPECT_EQ(window.ResultName, u"스테이크"_s);

    window.TargetOutlet = u"3002"_s;  // the long-lived window, shown for another outlet
    window.show();
    // One entry and not three: the combo is filled anew for the outlet, not added to, and the
    // earlier result and rows are gone too.
    EXPECT_EQ(window.wcbTypeCode1->count(), 1);
    EXPECT_TRUE(window.ResultCode.isEmpty());
    EXPECT_EQ(window.rgrGrid->rowCount(), 0);
}

KAVO_DB_TEST_SUITE(CodeLists);
