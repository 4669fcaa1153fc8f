#include "framework/JZH002.h"
#include "framework/HelpTypes.h"
#include "framework/Lookup.h"
#include "tests/framework/LookupFixture.h"
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class CodeWindow : public LookupTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM4, ITEM7) VALUES "
             "('Z0020', ' ', '세금구분', NULL, NULL, NULL, NULL), ('Z0020', '1', '일반과세', NULL, NULL, NULL, NULL), "
             "('Z0020', '2', '면세', NULL, NULL, NULL, NULL), ('Z0020', '3', '50%_과세', NULL, NULL, NULL, NULL), "
             "('J0001', ' ', '메뉴구분', NULL, NULL, NULL, NULL), ('J0001', '01', '식음', NULL, NULL, NULL, 'Y'), "
             "('J0001', '02', '기타', NULL, NULL, NULL, 'N'), "
             "('Z0016', ' ', '결재구분', NULL, NULL, NULL, NULL), ('Z0016', '110', '현금', NULL, 'Y', NULL, NULL), "
             "('Z0016', '120', '카드', NULL, 'N', NULL, NULL), "
             "('Z0015', ' ', '공통', NULL, NULL, NULL, NULL), ('Z0015', 'A', '가', 'Y', '2', NULL, NULL), "
             "('Z0015', 'B', '나', 'Y', '1', NULL, NULL), ('Z0015', 'C', '다', 'N', '0', NULL, NULL), "
             "('A0001', ' ', '번호구분', NULL, NULL, NULL, NULL), ('A0001', '01', '직원', NULL, NULL, 'Y', NULL), "
             "('A0001', '02', '외부', NULL, NULL, 'N', NULL), "
             "('B0001', '10', '정회원', '10', NULL, NULL, NULL), ('B0001', '00', '일반', '00', NULL, NULL, NULL)"_s);
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, DEPT_CODE4) VALUES "
             "('1001', '카페', '10', NULL), ('2001', '객실', '20', NULL), "
             "('3001', '한식당', '10', '0034'), ('3002', '양식당', '10', '0035')"_s);
        exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME) VALUES "
             "('1001', 1, '식사'), ('1001', 2, '음료'), ('2001', 1, '객실')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME) VALUES ('1001', '10010001', '0', '0', '0', '0', '0', '김밥'), "
             "('1001', '10010001', '1', '0', '0', '0', '0', '김밥'), ('1001', '10010002', '0', '0', '0', '0', '0', '라면'), "
             "('2001', '20010001', '0', '0', '0', '0', '0', '숙박')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3001', '01', '한식'), "
             "('3001', '0101', '찌개'), ('3002', '02', '양식'), ('3002', '0201', '스테이크'), ('1001', '01', '음료')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE) VALUES "
             "('1000000001', '홍길동', '1000000001', '10'), ('1000000002', '홍길순', '1000000001', '00'), "
             "('9000000001', '홍우대', '9000000001', '10')"_s);
        exec(u"INSERT INTO JD010MS (DCCOUPON_NO, GUEST_TYPE) VALUES ('5100000001', '01'), ('5100000002', '02')"_s);
        exec(u"INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_RET_DATE) VALUES ('E001', '김직원', NULL), "
             "('E002', '박퇴직', '20200101')"_s);
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김사용', 'Y'), ('E003', '이중지', 'N')"_s);
    }

    std::unique_ptr<TfrmJZH002> window(int type) {
        helpType = type;
        return std::unique_ptr<TfrmJZH002>(createForm<TfrmJZH002>());
    }

    // What the window lists for a search text (none: what it lists when it opens), by the
    // column its choice returns as code.
    QStringList listed(int type, const QString& text) {
        auto w = window(type);
        if (!text.isEmpty()) {
            w->edt_search_help_gubun->setText(text);
            guard([&] { w->bbtSearchClick(w->bbtSearch); });
            EXPECT_TRUE(w->edt_search_help_gubun->text().isEmpty());
        }
        return listedCodes(w.get(), "rgrGrid", requireCodeHelpType(type).codeColumn);
    }

    // The code look-up with Enter on a typed code; the label's new text.
    QString checkCode(const char* type, const QString& code, const QString& group, const QString& table,
                      const QString& nameField, const QString& prevName = {}) {
        int key = kHelpKeyEnter;
        QString result;
        OpenCodeHelp(key, QLatin1String(type), u"99"_s, result, code, group, table, nameField, prevName);
        return result;
    }
};

}  // namespace

// One case per kind of statement: common codes with their filters, fixed lists, the outlet's
// menu groups and menus, members, employees, tickets, F&B menu types and the type views.
TEST_P(CodeWindow, EachHelpTypeListsItsCodes) {
    const struct {
        int type;
        const char* text;
        QStringList codes;
        std::function<void()> setUp = {};
    } cases[] = {
        {4, "", {u"1"_s, u"2"_s, u"3"_s}},  // the group's head row is left out
        {4, "과세", {u"1"_s, u"3"_s}},       // anywhere in the name
        {4, "2", {u"2"_s}},                 // or in the code
        {4, "%", {u"3"_s}},
        {4, "_과", {u"3"_s}},
        {4, "없음", {}},
        {3, "", {u"01"_s}, [] { helpItemColumn = u"item7"_s; }},
        {6, "", {u"110"_s}},
        {6, "카", {}},  // a payment code not in use is not found by a search either
        {61, "", {u"B"_s, u"A"_s}},
        {62, "외부", {u"01"_s}},  // a fixed list: the text changes nothing
        {7, "", {u"1"_s, u"2"_s}, [] { helpOutletCode = u"1001"_s; }},
        {7, "음", {u"2"_s}, [] { helpOutletCode = u"1001"_s; }},
        {8, "", {u"10010001"_s, u"10010002"_s}, [] { helpOutletCode = u"1001"_s; }},
        {8, "라", {u"10010002"_s}, [] { helpOutletCode = u"1001"_s; }},
        {8, "숙", {}, [] { helpOutletCode = u"2001"_s; }},  // an outlet the user may not see
        {26, "", {}},  // members: nothing until a text is entered
        {26, "홍", {u"1000000001"_s, u"9000000001"_s}},
        {28, "홍", {u"1000000001"_s, u"9000000001"_s}},
        {48, "홍", {u"9000000001"_s}},
        {49, "", {}},
        {49, "길", {u"1000000001"_s, u"1000000002"_s}},
        {30, "", {u"E001"_s, u"E003"_s}},
        {68, "", {u"E001"_s}},
        {32, "0002", {u"5100000002"_s}},
        {41, "", {u"01"_s}, [] { helpFilter1 = u"0034"_s; helpFilter2 = u"NULL"_s; }},
        {41, "", {u"02"_s}, [] { helpFilter1 = u"NULL"_s; helpFilter2 = u"0035"_s; }},
        {41, "", {u"01"_s, u"02"_s}, [] { helpFilter1 = u"0034"_s; helpFilter2 = u"0035"_s; }},
        {41, "", {u"02"_s}, [] { helpFilter1 = u"0034"_s; helpFilter2 = u"0035"_s; helpOutletCode = u"3002"_s; }},
        {41, "", {}, [] { helpFilter1 = u"0034') OR ('1'='1"_s; }},
        {42, "", {u"0201"_s}, [] { helpFilter1 = u"0034"_s; helpFilter2 = u"0035"_s; helpLargeClassCode = u"02"_s; }},
        {45, "", {u"02"_s, u"01"_s, u"01"_s}},  // by outlet: 양식당, 카페, 한식당
        {51, "", {u"0101"_s}, [] { helpOutletCode = u"3001"_s; helpFilter1 = u"4"_s; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " \"" << c.text << '"');
        resetLookupState();
        if (c.setUp) c.setUp();
        EXPECT_EQ(listed(c.type, QString::fromUtf8(c.text)), c.codes);
    }
    EXPECT_TRUE(messages.log().isEmpty());
}

// The type views have no search bar: a search text handed to them does not leave them empty,
// they list at once as they do without one.
TEST_P(CodeWindow, TypeViewsHandedASearchTextListAtOnce) {
    for (const int type : {45, 46}) {
        SCOPED_TRACE(type);
        resetLookupState();
        const QStringList all = listed(type, {});
        EXPECT_FALSE(all.isEmpty());
        helpSearchText = u"양"_s;
        EXPECT_EQ(listed(type, {}), all);
    }
}

TEST_P(CodeWindow, ShowsTheLabelsAndColumnsOfItsType) {
    auto w = window(4);
    EXPECT_EQ(w->windowTitle(), u"HELP WINDOW"_s);
    EXPECT_EQ(w->lbl_00->text(), u"[ 세금구분 ]"_s);
    EXPECT_EQ(w->codeGroup(), u"Z0020"_s);
    EXPECT_EQ(w->rgrGrid->columnTitle(0), u"세금코드"_s);
    EXPECT_EQ(w->rgrGrid->columnTitle(1), u"세금코드명"_s);
    EXPECT_FALSE(w->rgrGrid->isColumnVisible(2));

    // The type views show outlet, code and name and have no search bar.
    auto view = window(47);
    EXPECT_FALSE(view->panSearch->isVisibleTo(view.get()));
    EXPECT_EQ(view->lbl_00->text(), u"[ 소 분 류 ]"_s);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(view->rgrGrid->isColumnVisible(c));
    EXPECT_EQ(view->rgrGrid->columnTitle(2), u"소 분 류"_s);

    // A ticket's name column is not shown, yet it is the name a choice returns.
    auto tickets = window(32);
    EXPECT_FALSE(tickets->rgrGrid->isColumnVisible(1));
}

// A choice returns code and name of the current row (the guest type for a ticket); after a
// search that found nothing a choice returns nothing.
TEST_P(CodeWindow, ChoiceReturnsTheCurrentRow) {
    QLineEdit edit;
    QLabel label;
    WindowSpy spy;
    spy.act = [](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH002*>(dialog);
        w->rgrGrid->setCurrentRow(1);
        guard([&] { w->bbtOKClick(w->bbtOK); });
    };
    int key = kHelpKeyF1;
    QString result;
    OpenCodeHelp(key, u"32"_s, u"99"_s, result, {}, u"99"_s, u"JD010MS"_s, u"GUEST_TYPE"_s, {});
    label.setText(result);
    ApplyHelpResult(&edit, &label);
    EXPECT_EQ(edit.text(), u"5100000002"_s);
    EXPECT_EQ(label.text(), u"02"_s);
    EXPECT_TRUE(helpFound);

    spy.act = [](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH002*>(dialog);
        w->edt_search_help_gubun->setText(u"없음"_s);
        guard([&] { w->bbtSearchClick(w->bbtSearch); });
        guard([&] { w->rgrGridDblClick(); });
    };
    key = kHelpKeyF1;
    result.clear();
    OpenCodeHelp(key, u"4"_s, u"99"_s, result, {}, u"Z0020"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s, u"면세"_s);
    EXPECT_EQ(result, u"면세"_s);
    EXPECT_TRUE(helpResultCode.isEmpty());
}

// Enter on a typed code checks it by the statement of its help type.
TEST_P(CodeWindow, DirectCheckFollowsTheHelpType) {
    const struct {
        const char* type;
        const char* code;
        const char* group;
        const char* table;
        const char* nameField;
        const char* name;  // empty: not found, the window opens
        std::function<void()> setUp = {};
    } cases[] = {
        {"4", "2", "Z0020", "ZX010MS", "DETAIL_NAME", "면세"},
        {"4", "2' OR '1'='1", "Z0020", "ZX010MS", "DETAIL_NAME", ""},
        {"6", "110", "Z0016", "ZX010MS", "DETAIL_NAME", "현금"},
        {"6", "120", "Z0016", "ZX010MS", "DETAIL_NAME", ""},  // not in use
        {"62", "02", "A0001", "ZX010MS", "DETAIL_NAME", ""},
        // a group number is checked on its own, whatever outlet helpOutletCode names
        {"7", "002", "MENU_GROUP_NO", "JB030MS", "MENU_GROUP_NAME", "음료", [] { helpOutletCode = u"2001"_s; }},
        {"7", "2", "MENU_GROUP_NO", "JB030MS", "MENU_GROUP_NAME", "음료", [] { helpOutletCode.clear(); }},
        {"7", "3", "MENU_GROUP_NO", "JB030MS", "MENU_GROUP_NAME", "", [] { helpOutletCode = u"1001"_s; }},
        {"7", "x", "MENU_GROUP_NO", "JB030MS", "MENU_GROUP_NAME", "", [] { helpOutletCode = u"1001"_s; }},
        {"8", "10010002", "10010002", "JB010MS", "MENU_NAME", "라면"},
        {"20", "01", "3001", "JB020MS", "TYPE_NAME", "한식"},
        {"26", "1000000002", "99", "BB010MS", "MEMBER_NAME", ""},  // not of a preferential group
        {"28", "1000000002", "99", "BB010MS", "MEMBER_NAME", ""},  // not a main member
        {"28", "1000000001", "99", "BB010MS", "MEMBER_NAME", "홍길동"},
        {"30", "E003", "99", "ZA010MS", "EMP_NAME", ""},  // no longer a user
        {"30", "E001", "99", "ZA010MS", "EMP_NAME", "김사용"},
        {"32", "5100000001", "99", "JD010MS", "GUEST_TYPE", "01"},
        {"41", "01", "TYPE_CODE", "JB020MS", "TYPE_NAME", "한식"},  // hotel F&B outlets only
        {"46", "0201", "TYPE_CODE", "JB020MS", "TYPE_NAME", "스테이크"},
        {"51", "0201", "TYPE_CODE", "JB020MS", "TYPE_NAME", "스테이크",
         [] { helpOutletCode = u"3002"_s; helpFilter1 = u"4"_s; }},
        {"51", "0201", "TYPE_CODE", "JB020MS", "TYPE_NAME", "", [] { helpOutletCode = u"3002"_s; helpFilter1 = u"2"_s; }},
        {"68", "E001", "99", "QA010MS", "EMP_K_NAME", ""},  // opened only through its window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
        resetLookupState();
        if (c.setUp) c.setUp();
        WindowSpy spy;
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(checkCode(c.type, QString::fromUtf8(c.code), QLatin1String(c.group), QLatin1String(c.table),
                            QLatin1String(c.nameField)),
                  name);
        EXPECT_EQ(spy.opened, name.isEmpty() ? 1 : 0);
        if (name.isEmpty()) {
            EXPECT_EQ(spy.searchText, QString::fromUtf8(c.code));
        }
    }
}

// The type views have no search bar: opened for a code not found, they list everything at once.
TEST_P(CodeWindow, TypeViewsListAtOnce) {
    WindowSpy spy;
    EXPECT_EQ(checkCode("45", u"99"_s, u"TYPE_CODE"_s, u"JB020MS"_s, u"TYPE_NAME"_s, u"양식"_s), u"양식"_s);
    EXPECT_EQ(spy.opened, 1);
    EXPECT_EQ(spy.listed.size(), 3);
}

// Table, columns and the attribute column come from fixed lists; anything else is refused before
// the database is asked.
TEST_P(CodeWindow, RefusesIdentifiersOutsideItsLists) {
    WindowSpy spy;
    for (const auto& [table, nameField] : {std::pair{"ZX010MS WHERE 1=1 --", "DETAIL_NAME"},
                                           std::pair{"ZX010MS", "DETAIL_NAME FROM ZX010MS --"},
                                           std::pair{"ZA120MS", "TEAM_CODE"}}) {
        SCOPED_TRACE(table);
        messages.clear();
        QString result;
        guard([&] { result = checkCode("4", u"1"_s, u"Z0020"_s, QLatin1String(table), QLatin1String(nameField)); });
        EXPECT_TRUE(result.isEmpty());
        ASSERT_EQ(messages.errors().size(), 1);
        EXPECT_TRUE(messages.errors().first().startsWith(u"조회에 쓸 수 없는"_s));
    }
    EXPECT_EQ(spy.opened, 0);

    messages.clear();
    helpItemColumn = u"ITEM7 = 'Y' OR 1"_s;
    EXPECT_TRUE(listed(3, {}).isEmpty());
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors().first().contains(u"ITEM7 = 'Y' OR 1"_s));
}

// A database error is reported with "조회하지 못했습니다." and its text, the database's own
// message; the window stays usable.
TEST_P(CodeWindow, ReportsADatabaseError) {
    auto w = window(32);
    exec(u"DROP TABLE JD010MS"_s);
    messages.clear();
    guard([&] { w->bbtSearchClick(w->bbtSearch); });
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().startsWith(u"조회하지 못했습니다."_s));
    EXPECT_GT(messages.errors().first().size(), QString(u"조회하지 못했습니다."_s).size());
    // The database's own message, which names the table.
    EXPECT_TRUE(messages.errors().first().contains(u"JD010MS"_s, Qt::CaseInsensitive)) << messages.errors().first().toStdString();
    EXPECT_FALSE(w->rowsFound());
}

KAVO_DB_TEST_SUITE(CodeWindow);
