#include "framework/JZH001.h"
#include "framework/Lookup.h"
#include "tests/framework/LookupFixture.h"
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// E001 sees the outlet types 10 and 20 of this module; type 30 only under another project and
// type 40 only for E002. J0003 puts the types into the menu-screen groups 1 (general), 3 (rooms)
// and 4 (ski).
class OutletWindow : public LookupTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10'), "
             "('E001', 'KAVO_J', '20'), ('E001', 'KAVO_X', '30'), ('E002', 'KAVO_J', '40')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('J0003', ' ', '영업장구분', NULL), "
             "('J0003', '10', '일반', '1'), ('J0003', '20', '객실', '3'), ('J0003', '30', '연회', '1'), "
             "('J0003', '40', '스키', '4')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, DEPT_CODE4) VALUES "
             "('1001', '카페', '10', '0034'), ('1002', '바', '10', '0099'), ('2001', '객실', '20', '0099'), "
             "('3001', '연회장', '30', '0035'), ('4001', '스키하우스', '40', '0034')"_s);
        exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO) VALUES ('1001', '01'), ('1001', '02'), ('1001', '03'), "
             "('2001', '01'), ('3001', '01'), ('4001', '01')"_s);
        exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME) VALUES ('1001', 1, '식사'), "
             "('3001', 1, '연회')"_s);
    }

    // The outlet look-up with a key, a typed code and the name shown so far; the label's new text.
    QString lookUp(int key, const QString& variant, const QString& code, const QString& prevName = {}) {
        QString result;
        OpenOutletHelp(key, u"99"_s, variant, result, code, u"UPJANG_CODE"_s, u"JA010MS"_s, u"UPJANG_NAME"_s, prevName);
        return result;
    }

    std::unique_ptr<TfrmJZH001> window(int variant) {
        helpVariant = variant;
        return std::unique_ptr<TfrmJZH001>(createForm<TfrmJZH001>());
    }

    // The window's search for a text; the outlets it lists.
    static QStringList search(TfrmJZH001* w, const QString& text) {
        w->edt_search_upjang->setText(text);
        guard([&] { w->bbtSearchClick(w->bbtSearch); });
        return listedCodes(w);
    }
};

}  // namespace

// The window lists only the outlets the user may see, and a typed code is found only among
// them, in every variant: a code outside the user's team codes for the module opens the window
// with the code in its search field instead.
TEST_P(OutletWindow, EveryVariantListsAndFindsOnlyTheUsersOutlets) {
    struct Case {
        const char* variant;
        QStringList listed;
        const char* visible;
        const char* visibleName;
        const char* hidden;
    };
    const Case cases[] = {
        {"0", {u"1001"_s, u"1002"_s, u"2001"_s}, "1002", "바", "4001"},
        {"1", {u"1001"_s, u"1002"_s, u"2001"_s}, "1002", "바", "4001"},
        {"2", {u"1001"_s}, "1001", "카페", "4001"},      // outlets with POS menu groups
        {"5", {u"2001"_s}, "2001", "객실", "4001"},      // rooms outlets
        {"6", {}, nullptr, nullptr, "4001"},             // ski outlets: none of the user's
        {"7", {u"1001"_s, u"1002"_s, u"2001"_s}, "1002", "바", "4001"},
        {"8", {u"1001"_s, u"2001"_s}, "2001", "객실", "3001"},  // outlets with POS, each once
        {"9", {u"1001"_s, u"2001"_s}, "2001", "객실", "3001"},
        {"51", {u"1001"_s, u"2001"_s}, "2001", "객실", "3001"},
        {"10", {u"1001"_s}, "1001", "카페", "2001"},     // hotel departments 0034 / 0035
        {"10", {u"1001"_s}, "1001", "카페", "1002"},     // another department
        {"11", {u"1001"_s, u"1002"_s}, "1002", "바", "3001"},  // general outlets but type 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const QString variant = QLatin1String(c.variant);
        WindowSpy spy;
        EXPECT_EQ(lookUp(kHelpKeyF1, variant, {}, u"이전"_s), u"이전"_s);
        EXPECT_EQ(spy.listed, c.listed);

        if (c.visible) {
            EXPECT_EQ(lookUp(kHelpKeyEnter, variant, QLatin1String(c.visible)), QString::fromUtf8(c.visibleName));
            EXPECT_EQ(spy.opened, 1);
        }
        EXPECT_EQ(lookUp(kHelpKeyEnter, variant, QLatin1String(c.hidden)), QString());
        EXPECT_EQ(spy.opened, 2);
        EXPECT_EQ(spy.searchText, QLatin1String(c.hidden));
        EXPECT_TRUE(spy.listed.isEmpty());  // the user starts the search
        EXPECT_TRUE(helpSearchText.isEmpty());
    }
}

// The direct checks are looser than the windows: variants 0 to 2 take the user's team codes of
// every module, variants 10 and 11 take no team codes at all.
TEST_P(OutletWindow, DirectChecksOfSomeVariantsFindOutletsTheWindowDoesNotList) {
    const struct {
        const char* variant;
        const char* code;
        const char* name;  // empty: not found, the window opens
    } cases[] = {
        {"0", "3001", "연회장"}, {"1", "3001", "연회장"}, {"2", "3001", "연회장"},  // type 30 under another module
        {"7", "3001", ""},       {"8", "3001", ""},                                // the full rule
        {"10", "3001", "연회장"}, {"10", "4001", "스키하우스"},                        // any type of the two departments
        {"11", "4001", "스키하우스"}, {"11", "3001", ""},                             // any type but 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.code);
        WindowSpy spy;
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(lookUp(kHelpKeyEnter, QLatin1String(c.variant), QLatin1String(c.code)), name);
        EXPECT_EQ(spy.opened, name.isEmpty() ? 1 : 0);
    }
}

// Searching the window for an outlet the user may not see finds nothing either.
TEST_P(OutletWindow, SearchFindsNothingOutsideTheUsersOutlets) {
    helpSearchText = u"3001"_s;
    auto w = window(0);
    EXPECT_EQ(w->edt_search_upjang->text(), u"3001"_s);
    EXPECT_TRUE(search(w.get(), u"3001"_s).isEmpty());
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(w->edt_search_upjang->text(), u"3001"_s);  // kept to be corrected
    EXPECT_FALSE(w->rowsFound());
}

// A search text is taken as it is typed: a quote is no string delimiter, % and _ are no
// wildcards. The search edit is emptied after a search that found something.
TEST_P(OutletWindow, SearchTakesQuotesAndWildcardsLiterally) {
    exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1003', '50%할인', '10'), "
         "('1004', 'A_B', '10'), ('1005', 'O''Neil', '10'), ('1006', 'AxB', '10'), ('1007', '500할인', '10')"_s);
    auto w = window(0);
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"%", {u"1003"_s}}, {"_", {u"1004"_s}}, {"A_B", {u"1004"_s}}, {"'", {u"1005"_s}},
        {"O'Neil", {u"1005"_s}}, {"0%", {u"1003"_s}}, {"할인", {u"1003"_s, u"1007"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(search(w.get(), QString::fromUtf8(c.text)), c.found);
        EXPECT_TRUE(w->edt_search_upjang->text().isEmpty());
    }
    EXPECT_TRUE(messages.log().isEmpty());

    // A typed code is a value too.
    WindowSpy spy;
    EXPECT_EQ(lookUp(kHelpKeyEnter, u"0"_s, u"1001' OR '1'='1"_s), QString());
    EXPECT_EQ(spy.opened, 1);
}

// Variants 1, 8 and 51 offer the POS numbers of the current outlet; the chosen one comes back as
// the third part of the result.
TEST_P(OutletWindow, PosListGivesTheChosenPosNumber) {
    QLineEdit outlet, pos;
    QLabel name;
    WindowSpy spy;
    spy.act = [](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH001*>(dialog);
        EXPECT_TRUE(w->rgrFGrid->isVisibleTo(w));
        w->rgrGrid->setCurrentRow(0);  // 1001
        w->rgrGridRowChange();
        EXPECT_EQ(listedCodes(w, "rgrFGrid"), (QStringList{u"01"_s, u"02"_s, u"03"_s}));
        w->rgrFGrid->setCurrentRow(2);
        guard([&] { w->bbtOKClick(w->bbtOK); });
    };
    lookUp(kHelpKeyF1, u"1"_s, {});
    ApplyHelpResultWithCounter(&outlet, &name, &pos);
    EXPECT_EQ(outlet.text(), u"1001"_s);
    EXPECT_EQ(name.text(), u"카페"_s);
    EXPECT_EQ(pos.text(), u"03"_s);
    EXPECT_TRUE(helpFound);

    // Enter on the list of another outlet, before its POS numbers were shown: they are read
    // for the outlet chosen, not the one shown before.
    spy.act = [](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH001*>(dialog);
        w->rgrGrid->setCurrentRow(0);
        w->rgrGridRowChange();
        w->rgrGrid->setCurrentRow(1);  // 2001, one POS
        QTest::keyClick(w->rgrGrid->view(), Qt::Key_Return);
    };
    lookUp(kHelpKeyF1, u"8"_s, {});
    ApplyHelpResultWithCounter(&outlet, &name, &pos);
    EXPECT_EQ(outlet.text(), u"2001"_s);
    EXPECT_EQ(pos.text(), u"01"_s);

    // Other variants have no POS list.
    auto w = window(7);
    EXPECT_FALSE(w->rgrFGrid->isVisibleTo(w.get()));
}

// Closed with F12 after a search, the window chooses nothing; the opener gives back the name the
// label showed.
TEST_P(OutletWindow, ClosingAfterASearchChoosesNothing) {
    WindowSpy spy;
    spy.act = [](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH001*>(dialog);
        EXPECT_EQ(search(w, u"카"_s), QStringList{u"1001"_s});
        guard([&] { w->bbtCloseClick(w->bbtClose); });
    };
    EXPECT_EQ(lookUp(kHelpKeyF1, u"0"_s, {}, u"바"_s), u"바"_s);
    EXPECT_TRUE(helpResultCode.isEmpty());
    EXPECT_TRUE(helpResultName.isEmpty());
}

KAVO_DB_TEST_SUITE(OutletWindow);
