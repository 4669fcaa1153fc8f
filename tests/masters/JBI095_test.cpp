#include "framework/Guard.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI095.h"
#include "tests/masters/PackageFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
}

class PackageComposition : public PackageTest<TfrmJBI095> {
protected:
    void search(const QString& outlet, const QString& season, const QString& name = {}, const QString& name2 = {}) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_Pkg_upjang_code->setText(outlet);
        screen->edt_PkgSeason->setText(season);
        screen->edt_MenuName->setText(name);
        screen->edt_MenuName2->setText(name2);
        screen->bbtSearch->click();
        settle();
    }
    QString entry() const {
        return QStringList{screen->edt_SeqNo->text(), screen->edt_upjang_code->text(), screen->lbl_upjang_name->text(),
                           screen->edt_menu_code->text(), screen->lbl_menu_name->text(),
                           screen->edt_BasicAmt->isNull() ? QString() : QString::number(screen->edt_BasicAmt->wholeValue())}
            .join(u'|');
    }
    QStringList packages() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGridMenu->rowCount(); ++r)
            out.append(screen->rgrGridMenu->cellText(r, u"MENU_CODE"_s) + u' ' +
                       screen->rgrGridMenu->shownText(r, screen->rgrGridMenu->columnIndex(u"TOTAL_AMT"_s)));
        return out;
    }
    void save() {
        messages.answer({true});
        screen->bbtSave->click();
    }
};

// A package outlet of other than four characters, or no season, is refused before anything is
// read, and the field to correct gets the focus.
TEST_P(PackageComposition, SearchNeedsAnOutletCodeAndASeason) {
    screen->show();
    const struct {
        const char* outlet;
        const char* season;
        const char* message;
        QLineEdit* field;
    } cases[] = {
        {"509", "01", "패키지영업장코드가 올바르게 입력되지 않았습니다. 확인하세요", screen->edt_Pkg_upjang_code},
        {"5097", "", "시즌코드가 올바르게 입력되지 않았습니다. 확인하세요", screen->edt_PkgSeason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        messages.clear();
        search(QLatin1String(c.outlet), QLatin1String(c.season));
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
        EXPECT_TRUE(c.field->hasFocus());
        EXPECT_TRUE(screen->rgrGridMenu->isEmpty());
        EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "still in search mode";
    }
}

// The packages are the menus on POS menu buttons, with the total of the season (0 without
// components); both name filters must match. The components of the first package fill the grid
// and its first row the entry box; another package shows its own.
TEST_P(PackageComposition, SearchListsPackagesWithTotalsAndTheirComponents) {
    exec(u"DELETE FROM ZA120MS"_s);  // the lists are the same whatever the user's team codes
    search(u"5097"_s, u"01"_s);
    EXPECT_EQ(packages(), (QStringList{u"P001 115,000"_s, u"P002 0"_s}));
    EXPECT_EQ(listed(screen->rgrGrid, "SEQ"), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(entry(), u"1|5001|리프트 매표소|50000001|주간권|90000"_s);
    EXPECT_EQ(screen->currentPackage(), u"P001"_s);

    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_EQ(entry(), u"2|3101|푸드코트|31000003|돈까스|25000"_s);
    screen->rgrGridMenu->setCurrentRow(1);
    settle();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_EQ(entry(), u"|||||"_s);

    search(u"5097"_s, u"01"_s, u"패키지"_s, u"스파"_s);
    EXPECT_EQ(packages(), QStringList{u"P002 0"_s});
    search(u"5097"_s, u"02"_s);
    EXPECT_EQ(packages(), (QStringList{u"P001 100,000"_s, u"P002 0"_s}));
    EXPECT_TRUE(messages.log().isEmpty());
}

// 신규 numbers a new component after the highest stored and the highest added, so two new rows
// get numbers of their own; what is entered in the entry box goes into the row with the names
// (the menu's the greatest name of its code in any outlet, whether an outlet is given or not).
// One save writes every change in one go and shows the package's new total.
TEST_P(PackageComposition, NewComponentsAreNumberedAndSavedWithTheNewTotal) {
    search(u"5097"_s, u"01"_s);
    screen->bbtAdd->click();
    EXPECT_EQ(entry(), u"3|||||"_s);
    QTest::keyClicks(screen->edt_menu_code, "31000003");
    EXPECT_EQ(screen->lbl_menu_name->text(), u"찜질복"_s) << "the greatest name of the code";
    QTest::keyClicks(screen->edt_upjang_code, "3101");
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"푸드코트"_s);
    screen->edt_menu_code->clear();
    QTest::keyClicks(screen->edt_menu_code, "31000003");
    QTest::keyClicks(screen->edt_BasicAmt, "15000");
    EXPECT_EQ(screen->rgrGrid->cellText(2, u"MENU_NAME"_s), u"찜질복"_s);
    EXPECT_EQ(screen->rgrGrid->cellValue(2, u"UNIT_AMT"_s).toInt(), 15000);

    screen->bbtAdd->click();
    EXPECT_EQ(screen->edt_SeqNo->text(), u"4"_s);
    messages.answer({true});
    screen->bbtDelete->click();  // the fourth again: nothing to send for it
    type(0, u"UNIT_AMT"_s, 80000);

    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 현재 자료를 삭제하시겠습니까?"_s, u"ask: 저장 하시겠습니까?"_s}));
    EXPECT_EQ(components(), (QStringList{u"01 P001 1 5001 50000001 80000 SKI"_s, u"01 P001 2 3101 31000003 25000 SKI"_s,
                                         u"01 P001 3 3101 31000003 15000"_s, u"01 P003 1 4001 40000001 30000"_s,
                                         u"02 P001 1 5001 50000001 100000"_s}));
    EXPECT_EQ(packages().first(), u"P001 120,000"_s);
}

// Unsaved changes would be saved under the next package: moving on asks first. No stays on the
// package with the changes; Yes gives them up.
TEST_P(PackageComposition, AnotherPackageAsksBeforeChangesAreGivenUp) {
    search(u"5097"_s, u"01"_s);
    type(1, u"UNIT_AMT"_s, 30000);
    messages.answer({false});
    screen->rgrGridMenu->setCurrentRow(1);
    settle();
    EXPECT_EQ(messages.questions(), QStringList{u"저장하지 않은 패키지 구성 변경이 있습니다.\r저장하지 않고 다른 패키지로 이동하시겠습니까?"_s});
    EXPECT_EQ(screen->rgrGridMenu->currentRow(), 0);
    EXPECT_EQ(screen->rgrGrid->cellValue(1, u"UNIT_AMT"_s).toInt(), 30000);

    messages.clear();
    messages.answer({true});
    screen->rgrGridMenu->setCurrentRow(1);
    settle();
    EXPECT_EQ(screen->currentPackage(), u"P002"_s);
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_EQ(components()[1], u"01 P001 2 3101 31000003 25000 SKI"_s);
}

// A component that is no menu of its outlet, or a number another workstation has just taken,
// is refused: nothing of the save is stored and the totals stay.
TEST_P(PackageComposition, ARefusedComponentStoresNothing) {
    const struct {
        const char* outlet;
        const char* menu;
        bool takenMeanwhile;
        const char* reason;
    } cases[] = {
        {"5001", "40000001", false, "영업장 5001 에 메뉴 40000001 가 없습니다."},
        {"4001", "40000001", true, "이미 등록된 순번입니다. 다시 조회하십시오. (패키지 P001, 순번 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        search(u"5097"_s, u"01"_s);
        const QStringList before = components();
        type(0, u"UNIT_AMT"_s, 70000);
        screen->bbtAdd->click();
        QTest::keyClicks(screen->edt_upjang_code, c.outlet);
        QTest::keyClicks(screen->edt_menu_code, c.menu);
        if (c.takenMeanwhile)
            exec(u"INSERT INTO JB040MS (PKG_SEASON, PKG_UPJANG_CODE, PKG_MENU_CODE, SEQ, UPJANG_CODE, MENU_CODE, UNIT_AMT) "
                 "VALUES ('01', '5097', 'P001', 3, '3101', '31000003', 1000)"_s);
        messages.clear();
        save();
        const QString reason = QString::fromUtf8(c.reason);
        EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
        EXPECT_EQ(components().size(), before.size() + (c.takenMeanwhile ? 1 : 0));
        EXPECT_TRUE(components().contains(u"01 P001 1 5001 50000001 90000 SKI"_s));
        EXPECT_EQ(packages().first(), u"P001 115,000"_s);
        EXPECT_FALSE(db().inTransaction());
        messages.answer({true});
        screen->bbtCancel->click();
    }
}

// The seasons of the package outlet 5097 are the package seasons; any other outlet's are the
// ski seasons. A season chosen moves the focus to the name filter.
TEST_P(PackageComposition, SeasonLookUpFollowsThePackageOutlet) {
    screen->show();
    WindowSpy spy;
    const std::pair<const char*, QStringList> cases[] = {{"5097", {u"01"_s, u"02"_s}}, {"5001", {u"1"_s}}};
    for (const auto& [outlet, seasons] : cases) {
        screen->edt_Pkg_upjang_code->setText(QLatin1String(outlet));
        screen->bbt_Season_Search->click();
        EXPECT_EQ(spy.listed, seasons);
    }
}

// A package outlet without packages leaves the lists empty without a word, and the component
// grid has no footer. New components come from 신규 alone, which numbers them: a row started from
// the keyboard (Insert, or Down on the last row) would have no number, and the entry box could
// not hold it: the first code typed there would drop the empty row and the next would land on
// the stored component above it.
TEST_P(PackageComposition, NoBoxWithoutPackagesAndNewComponentsOnlyFromNew) {
    search(u"3101"_s, u"01"_s);
    EXPECT_TRUE(screen->rgrGridMenu->isEmpty());
    EXPECT_TRUE(messages.log().isEmpty());

    search(u"5097"_s, u"01"_s);
    EXPECT_EQ(screen->rgrGrid->footerRowCount(), 0);
    screen->show();
    screen->rgrGrid->setCurrentRow(1);
    screen->rgrGrid->view()->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Insert}) {
        QTest::keyClick(screen->rgrGrid->view(), key);
        settle();
        EXPECT_EQ(screen->rgrGrid->rowCount(), 2) << key;
    }
    EXPECT_EQ(entry(), u"2|3101|푸드코트|31000003|돈까스|25000"_s);
}

KAVO_DB_TEST_SUITE(PackageComposition);
