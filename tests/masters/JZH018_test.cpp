/*
 * Tests the dialog that creates ski menus, from its opening lists to the rows it saves in JB010MS
 * and the menu button in JB030DT. The fixture opens the dialog on outlet 5001 through
 * dialogParams. A test then fills the fields for a single price, or ticks the discount policy,
 * where normal prices and season rates build a preview that the save writes. An existing menu can
 * also be fetched through the search dialog, which hands its choice back in the same dialogParams.
 * Handlers are called directly where setting a widget from code does not raise the user's signal.
 */
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JZH018.h"
#include "masters/JZH021.h"
#include "tests/masters/SkiFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

// Returns the entries in list order, so comparisons also check the sorting.
QStringList itemsOf(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
    return out;
}

}  // namespace

class JZH018 : public SkiTest {
protected:
    void SetUpDb() override {
        SkiTest::SetUpDb();
        // Every test starts with an open dialog. One that changes data which the dialog reads on
        // opening has to call open() again.
        open();
    }
    void TearDown() override {
        dialog.reset();
        SkiTest::TearDown();
    }
    void open() {
        dialog.reset(new TfrmJZH018);
        // The parameters are shared between dialogs, so old values are cleared before the outlet
        // is set. Both steps precede ensureCreated, which picks the outlet from the first
        // parameter.
        ClearDialogParams();
        dialogParams[0] = u"리프트(5001)"_s;
        dialog->ensureCreated();
    }
    // Fills what a single menu needs to be saved. The short name is the first four characters of
    // the name.
    void name(const QString& menu, double price) {
        dialog->edtMenuName->setText(menu);
        dialog->edtShortName->setText(menu.left(4));
        dialog->edtUnitAmt->setValue(price);
    }
    void tick() {
        dialog->chkDcMenu->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand. It may refuse and
        // clear the box again, hence callers check the box afterwards.
        dialog->chkDcMenuClick();
    }
    void save() {
        messages.answer({true});
        dialog->bbtSave->click();
    }
    // Each row becomes season, name, weekday price, weekend price, rate and the chosen mark.
    QStringList rateGrid() const {
        QStringList out;
        for (int r = 0; r < dialog->rgrFGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < dialog->rgrFGrid->columnCount(); ++c) cells.append(dialog->rgrFGrid->cellText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }
    // Reads the rows that a save would write, as code, season, holiday class, class name and
    // price.
    QStringList preview() const {
        QStringList out;
        for (int r = 0; r < dialog->rgrMGrid->rowCount(); ++r)
            out.append(QStringList{dialog->rgrMGrid->cellText(r, u"MENU_CODE"_s), dialog->rgrMGrid->cellText(r, u"MENU_ITEM1"_s),
                                   dialog->rgrMGrid->cellText(r, u"MENU_ITEM2"_s), dialog->rgrMGrid->cellText(r, u"MENU_ITEM2_NAME"_s),
                                   dialog->rgrMGrid->cellText(r, u"UNIT_AMT"_s)}
                           .join(u'|'));
        return out;
    }
    // Sorted by group and number, so the last entry is the button added most recently to the
    // highest group.
    static QStringList buttons() {
        return rows(u"SELECT MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ FROM JB030DT WHERE UPJANG_CODE = '5001' "
                    "ORDER BY MENU_GROUP_NO, MENU_NO"_s);
    }

    std::unique_ptr<TfrmJZH018> dialog;
};

TEST_P(JZH018, OpensOnTheGridsOutletWithItsLists) {
    EXPECT_EQ(itemsOf(dialog->cbxUpjang), (QStringList{u"리프트(5001)"_s, u"렌탈(5002)"_s, u"약국(5069)"_s}));
    EXPECT_EQ(dialog->cbxUpjang->currentText(), u"리프트(5001)"_s);
    EXPECT_EQ(dialog->cbxTicketType->currentText() + dialog->cbxTicketCode->currentText(), u"리프트권01"_s);
    EXPECT_EQ(QStringList({dialog->cbxType_01->currentText(), dialog->cbxType_02->currentText(), dialog->cbxType_03->currentText()}),
              QStringList({u"리프트(21)"_s, u"주간(2101)"_s, u"대인권(210101)"_s}));
    // Groups with buttons only.
    EXPECT_EQ(itemsOf(dialog->cbxMenuClass), QStringList{u"주간권(1)"_s});
    EXPECT_EQ(dialog->lblMenuCode->text(), u"[신규생성]"_s);
    EXPECT_FALSE(dialog->grbDcMenu->isEnabled());

    // A lower type level follows its level above.
    dialog->cbxType_01->setCurrentIndex(1);
    // Selecting an entry from code does not emit activated, so the signal is sent by hand to
    // refill the two lists below.
    emit dialog->cbxType_01->activated(1);
    EXPECT_EQ(itemsOf(dialog->cbxType_02), QStringList{u"왕복(2201)"_s});
    // Type 2201 has nothing beneath it, so the third list must be emptied; otherwise 210101 would
    // stay selectable under the wrong parent.
    EXPECT_EQ(itemsOf(dialog->cbxType_03), QStringList{});

    dialog->cbxUpjang->setCurrentIndex(1);
    dialog->cbxUpjangChange();
    // Outlet 5002 has no group with buttons, so the list holds one entry that stands for no group.
    EXPECT_EQ(itemsOf(dialog->cbxMenuClass), QStringList{u"[조건없음]"_s});
    EXPECT_TRUE(dialog->isChanged());
}

// The outlet list holds every ski outlet in use, also for a user whose team codes leave the
// ski type out.
TEST_P(JZH018, OutletListIgnoresTheUsersTeamCodes) {
    exec(u"DELETE FROM ZA120MS WHERE TEAM_CODE = '50'"_s);
    open();
    EXPECT_EQ(itemsOf(dialog->cbxUpjang), (QStringList{u"리프트(5001)"_s, u"렌탈(5002)"_s, u"약국(5069)"_s}));
}

// A single price row: the code is "50" + the digit + the next serial within the outlet, the
// first of a prefix "00001"; the button is the group's next.
TEST_P(JZH018, SavesASingleMenuAndItsButtonTogether) {
    messages.answer({});
    // The name is checked before the price: the first click reports the missing name, and the
    // second, with a name but a price of 0, reports the price.
    dialog->bbtSave->click();
    name(u"오전권"_s, 0);
    dialog->bbtSave->click();
    EXPECT_EQ(messages.infos(), (QStringList{u"메뉴명을 입력하십시오!"_s, u"판매 단가를 입력하십시오!"_s}));

    const struct {
        int digit;
        const char* code;
    } cases[] = {{0, "50000003"}, {7, "50700001"}};  // 5002's 50000003 does not count
    int button = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The previous round ended with its dialog accepted, so each code is created in a new one.
        open();
        name(u"오전권"_s, 45000);
        dialog->edtMenuGubun->setValue(c.digit);
        dialog->cbxSeason->setCurrentIndex(1);
        messages.clear();
        save();
        // The log keeps questions and messages in order, which shows that the question came before
        // the save.
        EXPECT_EQ(messages.log(), (QStringList{u"ask: 저장하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
        EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
        EXPECT_EQ(dialog->newSkiMenuCode, QLatin1String(c.code));
        EXPECT_EQ(rows(u"SELECT MENU_ITEM1, MENU_ITEM2, UNIT_AMT, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, DC_YN, DC_CALCU_CODE, "
                       "TICKET_TYPE, TICKET_KIND, DAESO_CODE, TYPE_CODE_3, DISP_TIME_FROM, DISP_TIME_TO FROM JB010MS "
                       "WHERE UPJANG_CODE = '5001' AND MENU_CODE = '%1'"_s.arg(QLatin1String(c.code))),
                  QStringList{u"2|1|45000|51|Y|1|Y|15|01|01|1|210101|0000|2400"_s});
        // The first arg fills both places marked %1 and the second fills %2, so the button number
        // is also its display position: first 1|2|50000003|2, then 1|3|50700001|3.
        EXPECT_EQ(buttons().last(), u"1|%1|%2|%1"_s.arg(button++).arg(QLatin1String(c.code)));
    }
}

// The menu rows and the button are one save: a button that cannot be placed leaves no menu.
TEST_P(JZH018, AButtonRefusedLeavesNoMenu) {
    name(u"오전권"_s, 45000);
    // The group is deleted after the dialog has listed it, so it is still selected and the failure
    // comes during the save, when the button is placed.
    exec(u"DELETE FROM JB030MS WHERE UPJANG_CODE = '5001' AND MENU_GROUP_NO = 1"_s);
    save();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_EQ(messages.errors()[0], u"자료를 저장하지 못했습니다.\r\r에러내용:\r메뉴분류 001 이(가) 등록되어 있지 않습니다."_s);
    EXPECT_TRUE(prices(u"5001"_s, u"50000003"_s).isEmpty());
    // An empty code tells the caller that no menu was created.
    EXPECT_TRUE(dialog->newSkiMenuCode.isEmpty());
    EXPECT_NE(dialog->result(), int(QDialog::Accepted)) << "the dialog stays open";
    EXPECT_FALSE(db().inTransaction());
}

// Discount-policy menus: a weekday and a weekend row per chosen season, priced by the
// outlet's rates in whole won, all under one new code.
TEST_P(JZH018, DiscountPolicyMenusShareOneNewCode) {
    tick();
    EXPECT_FALSE(dialog->chkDcMenu->isChecked()) << "a menu name first";
    name(u"오후권"_s, 40000);
    tick();
    EXPECT_TRUE(dialog->grbDcMenu->isEnabled());
    EXPECT_EQ(rateGrid(), (QStringList{u"1|정상|||100%|1"_s, u"2|프리|||80%|1"_s, u"3|엔드|||70%|1"_s}));

    // Only the weekday price is set. Making the rows fills in the weekday column first, 10,001 at
    // 80 % being 8,000.8, and then stops at the weekend price of 0.
    dialog->edtAmt_01->setValue(10001);
    messages.answer({});
    dialog->sbtMake->click();
    EXPECT_EQ(messages.infos(), QStringList{u"주말 (정상가) 금액이 0 원 입니다. 적용 할 수 없습니다."_s});
    EXPECT_EQ(rateGrid().value(1), u"2|프리|8000.8||80%|1"_s) << "the weekday prices stay, with their decimals";

    dialog->edtAmt_02->setValue(12000);
    dialog->rgrFGrid->toggleCheck(2, TfrmJZH018::kRateChosen);  // season 3 left out
    dialog->sbtMake->click();
    // The code is not drawn until the save, so the preview shows 50, the digit 0 and a placeholder
    // where the serial will go. The saved rows carry 50000003 instead.
    EXPECT_EQ(preview(), (QStringList{u"500[신규생성]|1|1|주중|10001"_s, u"500[신규생성]|1|2|주말|12000"_s,
                                      u"500[신규생성]|2|1|주중|8000.8"_s, u"500[신규생성]|2|2|주말|9600"_s}));
    save();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    // The 40,000 typed as the single price appears in no row; discount menus take their prices
    // from edtAmt_01 and edtAmt_02.
    EXPECT_EQ(prices(u"5001"_s, u"50000003"_s), (QStringList{u"1|1|10001|오후권"_s, u"1|2|12000|오후권"_s,
                                                             u"2|1|8000.8|오후권"_s, u"2|2|9600|오후권"_s}));
    // The four price rows share one code and so get one button between them.
    EXPECT_EQ(buttons().last(), u"1|2|50000003|2"_s);
}

TEST_P(JZH018, TickingNeedsRatesAndUntickingAsks) {
    name(u"오후권"_s, 40000);
    dialog->cbxUpjang->setCurrentText(u"약국(5069)"_s);
    dialog->cbxUpjangChange();
    // The name is filled in, so the refusal comes from the outlet: 5069 has no discount rates.
    tick();
    EXPECT_EQ(messages.infos(), QStringList{u"할인율이 적용되지 않는 영업장 입니다.\r할인 정책 메뉴 생성을 할 수 없습니다."_s});
    EXPECT_FALSE(dialog->chkDcMenu->isChecked());
    EXPECT_FALSE(dialog->grbDcMenu->isEnabled());

    dialog->cbxUpjang->setCurrentText(u"리프트(5001)"_s);
    dialog->cbxUpjangChange();
    tick();
    dialog->edtAmt_01->setValue(10000);
    dialog->edtAmt_02->setValue(10000);
    dialog->sbtMake->click();
    // Kept for comparison, so that answering No can be shown to leave every rate and price as it
    // was.
    const QStringList rates = rateGrid();

    const QString question = u"변경 사항이 있습니다.\r할인 정책 메뉴 생성 작업을 중단하시겠습니까?"_s;
    messages.answer({false});
    dialog->chkDcMenu->setChecked(false);
    dialog->chkDcMenuClick();
    EXPECT_EQ(messages.questions(), QStringList{question});
    EXPECT_TRUE(dialog->chkDcMenu->isChecked());
    EXPECT_EQ(rateGrid(), rates) << "No keeps the rates and prices";
    // Three seasons times two holiday classes, all still in the preview.
    EXPECT_EQ(dialog->rgrMGrid->rowCount(), 6);

    messages.answer({true});
    dialog->chkDcMenu->setChecked(false);
    dialog->chkDcMenuClick();
    EXPECT_FALSE(dialog->chkDcMenu->isChecked());
    // Row counts cannot be negative, so a sum of 0 means that both grids are empty.
    EXPECT_EQ(dialog->rgrFGrid->rowCount() + dialog->rgrMGrid->rowCount(), 0);
    EXPECT_EQ(dialog->edtAmt_01->wholeValue(), 0);
    EXPECT_FALSE(dialog->grbDcMenu->isEnabled());

    // Closing after a change asks; a new opening has nothing changed.
    messages.clear();
    messages.answer({false});
    dialog->bbtClose->click();
    EXPECT_EQ(messages.questions(), QStringList{u"변경 사항이 있습니다. 종료하시겠습니까?"_s});
    // The refused close left the dialog open; open() replaces it with one in which nothing has
    // been edited.
    open();
    messages.clear();
    dialog->bbtClose->click();
    EXPECT_TRUE(messages.questions().isEmpty());
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
}

// A menu found by name becomes the dialog's: its fields, its price rows as the preview and
// their prices in the rate grid. Saving writes them again under its own code; it keeps its
// button.
TEST_P(JZH018, CopyTakesAMenuFoundByName) {
    QStringList handedBack;
    // The hook runs in place of the modal loop and plays the user inside the search dialog. Its
    // return value is what the calling dialog sees as the result, and any other window gets 0.
    Modal::setExecHook([&](QDialog* window) {
        auto* search = qobject_cast<TfrmJZH021*>(window);
        if (!search) return 0;
        EXPECT_EQ(dialogParams[0], u"5001"_s);
        EXPECT_EQ(search->lblUpjang->text(), u"리프트(5001)"_s);
        messages.answer({});
        search->bbtOKClick(search->bbtOK);
        EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}) << "nothing searched yet";
        search->edtSearchName->setText(u"주간"_s);
        search->SearchSkiMenus();
        EXPECT_EQ(search->rgrGrid->rowCount(), 4);
        // The second of the four rows is the weekend price of season 1, so 정상(1), 주말(2) and 80000
        // are expected in what is handed back.
        search->rgrGrid->setCurrentRow(1);
        search->bbtOKClick(search->bbtOK);
        // Copied at once, because the parameters are shared and may change after the search dialog
        // returns.
        handedBack = QStringList(dialogParams, dialogParams + 15);
        return search->result();
    });
    dialog->sbtHelp->click();
    EXPECT_EQ(handedBack, QStringList({u"50000001"_s, u"주간권 대인"_s, u"단축"_s, u"주간권(01)"_s, u"대인(1)"_s, u"정상(1)"_s,
                                       u"주말(2)"_s, u"80000"_s, u"01"_s, u"리프트권"_s, u"리프트(21)"_s, u"주간(2101)"_s, u"()"_s,
                                       u"주간권(1)"_s, u"1"_s}));
    // The label shows the last five digits of 50000001, the serial without its prefix.
    EXPECT_EQ(dialog->lblMenuCode->text(), u"00001"_s);
    EXPECT_EQ(dialog->edtMenuName->text(), u"주간권 대인"_s);
    EXPECT_EQ(dialog->lblMenuNo->text(), u"1"_s);
    EXPECT_TRUE(dialog->chkDcMenu->isChecked());
    EXPECT_FALSE(dialog->chkDcMenu->isEnabled());
    EXPECT_FALSE(dialog->edtMenuGubun->isEnabled()) << "the code stays the copied menu's";
    // Filling the fields from an existing menu does not count as a change, so closing now would
    // not ask.
    EXPECT_FALSE(dialog->isChanged());
    // One row was chosen, but the preview holds all four price rows of the menu.
    EXPECT_EQ(preview().size(), 4);
    EXPECT_EQ(dialog->edtAmt_01->wholeValue(), 72000);
    EXPECT_EQ(dialog->edtAmt_02->wholeValue(), 80000);
    // The grid shows the stored prices, not calculated ones: season 2 has 58,000 on weekdays
    // although 80 % of 72,000 is 57,600. Season 3 has no stored rows, so it comes up without
    // prices and not chosen.
    EXPECT_EQ(rateGrid(), (QStringList{u"1|정상|72000|80000|100%|1"_s, u"2|프리|58000|64000|80%|1"_s, u"3|엔드|||70%|0"_s}));

    // Priced again from the normal prices, season 3 still left out.
    dialog->sbtMake->click();
    // Making the rows again replaces the stored 58,000 with the calculated 57,600. The real code
    // is shown here, since the copied menu already has one.
    EXPECT_EQ(preview().value(2), u"50000001|2|1|주중|57600"_s);
    save();
    EXPECT_EQ(prices(u"5001"_s, u"50000001"_s), (QStringList{u"1|1|72000|주간권 대인"_s, u"1|2|80000|주간권 대인"_s,
                                                             u"2|1|57600|주간권 대인"_s, u"2|2|64000|주간권 대인"_s}));
    EXPECT_EQ(buttons(), QStringList{u"1|1|50000001|1"_s}) << "no second button";
    EXPECT_TRUE(prices(u"5001"_s, u"50000003"_s).isEmpty()) << "no new code drawn";
}

KAVO_DB_TEST_SUITE(JZH018);
