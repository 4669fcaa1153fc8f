#include "framework/JIH092.h"
#include "framework/data/StoredProc.h"
#include "masters/JBI094.h"
#include "tests/masters/PackageFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

class PackageList : public PackageTest<TfrmJBI094> {
protected:
    void search(const QString& outlet, const QString& season, const QString& componentOutlet = {},
                const QString& name = {}) {
        if (screen->bbtCancel->isEnabled()) {
            messages.answer({true});
            screen->bbtCancel->click();
        }
        screen->edt_Pkg_upjang_code->setText(outlet);
        screen->edt_PkgSeason->setText(season);
        screen->edt_upjang_code->setText(componentOutlet);
        screen->edt_MenuName->setText(name);
        screen->bbtSearch->click();
    }
    // The grid as "group package seq outlet menu name amount".
    QStringList shown() const {
        QStringList out;
        const DataGrid* g = screen->rgrGrid;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (const char* f : {"MENU_GROUP_NO", "PKG_MENU_CODE", "SEQ", "UPJANG_CODE", "MENU_CODE", "MENU_NAME", "UNIT_AMT"})
                cells.append(g->cellText(r, QLatin1String(f)));
            out.append(cells.join(u' '));
        }
        return out;
    }
};

// The components of the season's packages with the POS menu group of each; a menu on no button
// is no package, and one on two buttons is listed once, under the lower group. The component
// outlet and the name narrow the list; without a season there is nothing; a package outlet of
// other than four characters is refused.
TEST_P(PackageList, SearchListsTheComponentsOfTheSeason) {
    exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES ('5097', 2, 1, 'P001', 1)"_s);
    exec(u"DELETE FROM ZA120MS"_s);  // the list is the same whatever the user's team codes
    search(u"5097"_s, u"01"_s);
    EXPECT_EQ(shown(), (QStringList{u"1 P001 1 5001 50000001 주간권 90000"_s, u"1 P001 2 3101 31000003 돈까스 25000"_s}));
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"PKG_MENU_NAME"_s), u"스키 패키지"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"PKG_GUBUN"_s), u"SKI"_s);

    search(u"5097"_s, u"01"_s, u"3101"_s);
    EXPECT_EQ(shown(), QStringList{u"1 P001 2 3101 31000003 돈까스 25000"_s});
    search(u"5097"_s, u"01"_s, {}, u"주간"_s);
    EXPECT_EQ(shown(), QStringList{u"1 P001 1 5001 50000001 주간권 90000"_s});
    search(u"5097"_s, {});
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(messages.infos().isEmpty());

    search(u"509"_s, u"01"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"패키지영업장코드가 올바르게 입력되지 않았습니다. 확인하세요"_s});
}

// A changed amount is saved through the procedure's declared parameters, for the season that was
// searched even when the season field has been changed since; the package group goes with it.
TEST_P(PackageList, SaveWritesChangedAmountsForTheSearchedSeason) {
    search(u"5097"_s, u"01"_s);
    EXPECT_EQ(screen->prcProc.procName(), u"PR_JBI094_01"_s);
    type(1, u"UNIT_AMT"_s, 20000);
    type(1, u"UNIT_AMT"_s, 22000);
    screen->edt_PkgSeason->setText(u"02"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(components(), (QStringList{u"01 P001 1 5001 50000001 90000 SKI"_s, u"01 P001 2 3101 31000003 22000 SKI"_s,
                                         u"01 P003 1 4001 40000001 30000"_s, u"02 P001 1 5001 50000001 100000"_s}));
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
}

// The package outlets to choose from are those summing other sales; the picker's choice (or
// nothing, when it was closed without one) goes into the field and its label.
TEST_P(PackageList, PackageOutletComesFromThePicker) {
    WindowSpy spy;
    spy.act = [](QDialog* dialog) {
        auto* picker = static_cast<TfrmJIH092*>(dialog);
        picker->show();
        EXPECT_EQ(listedCodes(picker), QStringList{u"5097"_s});
        picker->rgrGridDblClick();
    };
    screen->bbt_Pkg_upjang_code->click();
    EXPECT_EQ(screen->edt_Pkg_upjang_code->text() + screen->lbl_Pkg_upjang_name->text(), u"5097패키지"_s);
    spy.act = [](QDialog* dialog) { static_cast<TfrmJIH092*>(dialog)->show(); };
    screen->bbt_Season_Search->click();
    EXPECT_TRUE(screen->edt_PkgSeason->text().isEmpty());
}

KAVO_DB_TEST_SUITE(PackageList);
