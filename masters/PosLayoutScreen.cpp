/*
 * Works with two lists for one outlet: the buttons of a POS menu group and the menus they can be
 * made from. A search fills both; afterwards fillMenuList and listButtons refresh them separately.
 * A menu of the menu list can be put into a group through the group panel, or opened in the
 * editor, where it is saved under its own code or as a new menu. m_buttonGroup remembers the group
 * whose buttons were last prepared, and m_menu the price as read, which the save takes instead of
 * the fields. Look-ups pass their key and outcome through shared variables such as helpKey and
 * helpFound.
 */
#include "masters/PosLayoutScreen.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/InputSave.h"
#include "framework/JZH020.h"
#include "framework/JIH093.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

namespace {

const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
// For these outlets the group look-up opens the TfrmJIH093 picker instead of the code window, and
// a name search leaves the buttons as they are.
const QStringList kHotelFnbOutlets{QStringLiteral("3001"), QStringLiteral("3002"), QStringLiteral("3003"),
                                   QStringLiteral("3004"), QStringLiteral("3005")};

// The ten columns of the menu list, in the order of its grid.
const QString kMenuListColumns = QStringLiteral(
    "SELECT MENU_CODE, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, UNIT_AMT, TICKET_KIND, DAESO_CODE, TICKET_TYPE, "
    "USE_YN, TYPE_CODE_2 FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND ");
// Starts with AND because it is appended after a condition, while kMenuListColumns ends with AND
// and needs one right behind it.
const QString kMenuListRows = QStringLiteral(
    " AND MENU_ITEM1 = :MENU_ITEM1 AND MENU_ITEM2 = :MENU_ITEM2 AND MENU_ITEM3 = '1' AND MENU_ITEM4 = '1' "
    "AND MENU_ITEM5 = '1'");

// The menu row the editor shows, with the names of its codes (types of the same outlet).
const QString kEachMenuSql = QStringLiteral(
    "SELECT A.MENU_CODE, A.DATE_FROM, A.DATE_TO, A.MENU_NAME, A.MENU_SHORT_NAME, A.MENU_ENG_NAME, A.MENU_GUBUN_CODE, "
    "A.TAX_YN, A.TAX_CALCU_CODE, A.UNIT_AMT, A.NET_AMT, A.VAT_AMT, A.EXCISE_AMT, A.EDU_AMT, A.VILLAGE_AMT, "
    "A.SPORTS_AMT, A.TOUR_AMT, A.ASSOC_AMT, A.TIP_AMT, A.ETC1_AMT, A.ETC2_AMT, A.TYPE_CODE_1, A.TYPE_CODE_2, "
    "A.TYPE_CODE_3, A.TICKET_KIND, A.DAESO_CODE, A.DISP_TIME_FROM, A.DISP_TIME_TO, A.DC_YN, A.DC_CALCU_CODE, "
    "A.OPEN_CODE_YN, A.KITCHEN_PRT_YN, A.TICKET_TYPE, A.COOK_METHOD, A.SET_MENU1, A.SET_MENU2, A.SET_MENU3, "
    "A.SET_MENU4, A.SET_MENU5, A.JAJAE_CODE, A.USE_YN, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'J0001' AND Z.DETAIL = A.MENU_GUBUN_CODE) AS MENU_GUBUN_NAME, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_1) AS TYPE_NAME_1, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_2) AS TYPE_NAME_2, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_3) AS TYPE_NAME_3, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0020' AND Z.DETAIL = A.TAX_CALCU_CODE) AS TAX_CALCU_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0006' AND Z.DETAIL = A.DC_CALCU_CODE) AS DC_CALCU_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0005' AND Z.DETAIL = A.TICKET_KIND) AS TICKET_KIND_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0014' AND Z.DETAIL = A.MENU_ITEM1) AS MENU_ITEM1_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0010' AND Z.DETAIL = A.MENU_ITEM2) AS MENU_ITEM2_NAME "
    "FROM JB010MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.MENU_CODE = :MENU_CODE AND A.MENU_ITEM1 = :MENU_ITEM1 "
    "AND A.MENU_ITEM2 = :MENU_ITEM2 AND A.MENU_ITEM3 = '1' AND A.MENU_ITEM4 = '1' AND A.MENU_ITEM5 = '1'");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A yes/no combo ("Y : ..." first) at "Y" for a stored "Y" and at "N" for anything else.
void showYesNo(QComboBox* combo, const QString& value) { combo->setCurrentIndex(value == u"Y" ? 0 : 1); }

// The item whose code (the text before " - ") is the given one; -1 when there is none.
int itemOfCode(const QComboBox* combo, const QString& code) {
    for (int i = 0; i < combo->count(); ++i)
        if (comboCode(combo->itemText(i), 2) == code) return i;
    // QComboBox takes -1 as "no selection", so a caller may hand the result straight to
    // setCurrentIndex.
    return -1;
}

// Expects a query with its SQL and parameters already set. The first row is made current because
// the group panel and the editor both read currentRow() for the menu to work on; an empty result
// selects nothing.
void appendMenuRows(DataGrid* grid, SqlQuery& query) {
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
    query.close();
    if (grid->rowCount() > 0) grid->setCurrentRow(0);
}

}  // namespace

PosLayoutScreen::PosLayoutScreen(QWidget* parent, const QString& formName) : TfrmZZI090(parent, formName) {
    bbtAdd->hide();  // buttons come from the menu list, through the group panel
    buildSearchPanel();
    buildBody();
    ownQuery(&qryDetailMenu);
    ownQuery(&qryEachMenu);
    // The text is set once; showMenuInEditor changes only the parameters and opens it again.
    qryEachMenu.setSql(kEachMenuSql);
    prcProc.setProcName(QStringLiteral("PR_JBI091_02"));
    prc_PosMenu.setProcName(QStringLiteral("PR_JBI091_01"));
    prc_EachMenu.setProcName(QStringLiteral("PR_JBI091_03"));
    m_menu = MenuEntry(MenuKind::PosLayout);
    // Comes after buildSearchPanel and buildBody, since the connections need the widgets to exist.
    wireHandlers();
    // A button is found by its menu and number; a changed group moves it (renumbered when taken).
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JB030DT"),
                      {{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE")},
                       {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE")},
                       {QStringLiteral("MENU_NO"), QStringLiteral("MENU_NO")}});
    // The menu list does not select UPJANG_CODE, so this part of the key is read from the search
    // field through a function, at the moment it is asked for.
    RecordKey::inEntry(this, rgrGridMenu, QStringLiteral("JB010MS"),
                       {{QStringLiteral("UPJANG_CODE"), {}, nullptr, [this] { return edt_search_upjang_code->text(); }},
                        {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE"), edt_menu_code}});
}

void PosLayoutScreen::wireHandlers() {
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_search_menu_group_no, [this] { bbt_help_search_menu_group_noClick(bbt_help_search_menu_group_no); });
    onClick(bbt_help_search_menu_group_no2, [this] { bbt_help_search_menu_group_no2Click(bbt_help_search_menu_group_no2); });
    for (QRadioButton* radio : {rbt_Use_Y, rbt_Use_N, rbt_Use_YN}) onClick(radio, [this, radio] { rbt_UseClick(radio); });
    onClick(sbtDown, [this] { sbtDownClick(sbtDown); });
    onClick(sbtTypeEnter, [this] { sbtTypeEnterClick(sbtTypeEnter); });
    onClick(sbtListD2S, [this] { sbtListD2SClick(sbtListD2S); });
    onClick(bbt_Menu_Group_no, [this] { bbt_Menu_Group_noClick(bbt_Menu_Group_no); });
    onClick(bbtPosMenuOk, [this] { bbtPosMenuOkClick(bbtPosMenuOk); });
    onClick(bbtPosMenuCancel, [this] { bbtPosMenuCancelClick(bbtPosMenuCancel); });
    onClick(bbt_NewAddMenu, [this] { bbt_NewAddMenuClick(bbt_NewAddMenu); });
    onClick(bbtEachMenuNew, [this] { bbtEachMenuNewClick(bbtEachMenuNew); });
    onClick(bbtEachMenuSave, [this] { bbtEachMenuSaveClick(bbtEachMenuSave); });
    onClick(bbtEachMenuCancel, [this] { bbtEachMenuCancelClick(bbtEachMenuCancel); });
    onClick(bbt_menu_gubun_code, [this] { bbt_menu_gubun_codeClick(bbt_menu_gubun_code); });
    onClick(bbt_type_code_1, [this] { bbt_type_code_1Click(bbt_type_code_1); });
    onClick(bbt_type_code_2, [this] { bbt_type_code_2Click(bbt_type_code_2); });
    onClick(bbt_type_code_3, [this] { bbt_type_code_3Click(bbt_type_code_3); });
    onClick(bbt_tax_calcu_code, [this] { bbt_tax_calcu_codeClick(bbt_tax_calcu_code); });
    onClick(bbt_dc_calcu_code, [this] { bbt_dc_calcu_codeClick(bbt_dc_calcu_code); });
    onClick(bbt_ticket_kind_code, [this] { bbt_ticket_kind_codeClick(bbt_ticket_kind_code); });
    onClick(bbt_menu_item1_code, [this] { bbt_menu_item1_codeClick(bbt_menu_item1_code); });
    onClick(bbt_menu_item2_code, [this] { bbt_menu_item2_codeClick(bbt_menu_item2_code); });
    // The activated signal comes only from a choice by the user. When showMenuInEditor sets the
    // index itself, cmb_daeso_codeChange does not run and the label set there stands.
    connect(cmb_daeso_code, &QComboBox::activated, this, [this] { guard([this] { cmb_daeso_codeChange(); }); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this](int row) { guard([this, row] { rgrGridDblClick(row); }); });
    // The row of the signal is not used: bbt_NewAddMenuClick opens the menu of currentRow(), just
    // as its button does.
    connect(rgrGridMenu, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { bbt_NewAddMenuClick(rgrGridMenu); }); });
}

// Fields the editor shows but never lets the user change; a search switches the edit area on as
// a whole, so they are locked again after each one.
void PosLayoutScreen::lockFixedFields() {
    // The four amounts are saved from m_menu and not from these fields, so a figure typed here
    // would be lost without notice. The type codes are filled by their help buttons.
    for (QWidget* field : std::initializer_list<QWidget*>{edt_menu_code, edt_type_code_1, edt_type_code_2, edt_type_code_3,
                                                          edt_net_amt, edt_vat_amt, edt_tip_amt, edt_unit_amt})
        field->setEnabled(false);
}

// ============================================================== keys

bool PosLayoutScreen::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The handlers below get a copy of the key by reference and may change it, so the result is
    // decided on the key that was really pressed.
    const int pressed = event->key();
    if (field == edt_search_upjang_code || field == edt_menu_group_no) {
        if (!isHelpKeyPress(event)) return TfrmZZI090::editFieldKeyPress(field, event);
        int key = pressed;
        if (field == edt_search_upjang_code)
            edt_search_upjang_codeKeyDown(key);
        else
            edt_menu_group_noKeyDown(key);
        // F1 and Enter end here because the look-up has served them; another key that reaches the
        // handler is reported as not handled, so that it can still edit the field.
        return pressed == Qt::Key_F1 || isEnter(pressed);
    }
    // Goes through the button so that key and mouse share one path. click() does nothing on a
    // disabled button, but the key counts as handled even then.
    if (pressed == Qt::Key_F1 && field == edt_search_menu_group_no) {
        bbt_help_search_menu_group_no->click();
        return true;
    }
    if (pressed == Qt::Key_F1 && field == edt_search_menu_group_no2) {
        bbt_help_search_menu_group_no2->click();
        return true;
    }
    // Enter in the name field starts the same search as the button beside it, and the event stops
    // here.
    if (isEnter(pressed) && field == edt_MenuName2) {
        sbtDownClick(edt_MenuName2);
        return true;
    }
    return TfrmZZI090::editFieldKeyPress(field, event);
}

// The copy is made each time the short name is left while the code is empty, and it replaces
// whatever the full name holds. A different full name therefore has to be typed after the short
// one. A menu with a code keeps its name.
void PosLayoutScreen::edtExit(QWidget* sender) {
    TfrmZZI090::edtExit(sender);
    // A new menu is usually named as it shows on the POS.
    if (sender == edt_menu_short_name && edt_menu_code->text().isEmpty())
        edt_menu_name->setText(edt_menu_short_name->text());
}

// Gives the focus to the control or, if it cannot take it, to the next one in the focus chain that
// can. With edt_net_amt as the start, for example, the locked amounts are passed over until an
// enabled tab field comes. If none is found the focus stays where it was.
void PosLayoutScreen::focusOrNext(QWidget* control) {
    QWidget* candidate = control;
    // The focus chain is a ring, so without the limit of 200 steps the walk would not end when no
    // control qualifies.
    for (int steps = 0; candidate && steps < 200; ++steps, candidate = candidate->nextInFocusChain()) {
        // The chain runs through the whole window; the isAncestorOf test keeps the focus inside
        // this screen.
        if (candidate->isEnabled() && candidate->isVisible() && (candidate->focusPolicy() & Qt::TabFocus) &&
            isAncestorOf(candidate)) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ============================================================== search

bool PosLayoutScreen::isHotelFnbOutlet() const { return kHotelFnbOutlets.contains(edt_search_upjang_code->text()); }

QString PosLayoutScreen::namePattern(const QString& text) { return containsPattern(text); }

// Turns a typed group into a number for a query: " 12 " gives 12, while an empty text or "abc"
// gives a null that still has the type int, so the parameter keeps its type.
QVariant PosLayoutScreen::groupParam(const QString& text) {
    bool number = false;
    const int group = text.trimmed().toInt(&number);
    return number ? QVariant(group) : QVariant(QMetaType::fromType<int>());
}

// With neither Y nor N checked the result is a null string, the counterpart of the ":USE_YN IS
// NULL" test in fillMenuList that switches the use filter off.
QString PosLayoutScreen::radioUseFilter() const {
    if (rbt_Use_Y->isChecked()) return QStringLiteral("Y");
    if (rbt_Use_N->isChecked()) return QStringLiteral("N");
    return {};
}

void PosLayoutScreen::bbtSearchClick(QObject* sender) {
    WaitCursor hourglass;
    // Must come before the base search, which lists the buttons with the query prepared here.
    prepareButtons(edt_search_menu_group_no->text(), namePattern(searchMenuName()));
    TfrmZZI090::bbtSearchClick(sender);
    lockFixedFields();
    afterButtonSearch();
    // The group panel is preset to the group just searched, so a menu added next goes there unless
    // the clerk picks another group. This also replaces a group chosen in the panel earlier.
    edt_menu_group_no->setText(edt_search_menu_group_no->text());
    lbl_Menu_Group_name->setText(lbl_Search_menu_group_name->text());
    fillMenuList(MenuList::Search);
    edt_MenuName2->setFocus(Qt::OtherFocusReason);
}

// Search matches the typed text against name or code, AfterSave and Filter against the name only.
// AfterSave sorts by code downwards, which brings the highest code to the top. Search takes its
// use filter from searchUseFilter(), the other two from the radio buttons. All three read the name
// field of the left bar.
void PosLayoutScreen::fillMenuList(MenuList kind) {
    // The search keeps a query of its own; the other two kinds share qryTemp with rgrGridDblClick,
    // which is why it is closed and given its SQL afresh each time.
    SqlQuery& query = kind == MenuList::Search ? qryDetailMenu : qryTemp;
    const QString byName = QStringLiteral("MENU_NAME LIKE :MENU_NAME ESCAPE '\\'");
    const QString condition =
        kind == MenuList::Search ? QStringLiteral("(%1 OR MENU_CODE LIKE :MENU_NAME ESCAPE '\\')").arg(byName) : byName;
    // The radio buttons re-read the list in the order the database gives it.
    const QString order = kind == MenuList::AfterSave ? QStringLiteral(" ORDER BY MENU_CODE DESC")
                          : kind == MenuList::Filter  ? QString()
                                                      : QStringLiteral(" ORDER BY MENU_NAME DESC, MENU_CODE DESC");
    // A filter by radio button may leave the two dimensions out, as radioListByDimensions()
    // decides. The same flag governs the SQL and the parameters below, because :MENU_ITEM1 and
    // :MENU_ITEM2 exist only when kMenuListRows is appended.
    const bool byDimensions = kind != MenuList::Filter || radioListByDimensions();
    query.close();
    query.setSql(kMenuListColumns + condition + (byDimensions ? kMenuListRows : QString()) +
                 QStringLiteral(" AND (:USE_YN IS NULL OR USE_YN = :USE_YN)") + order);
    query.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    // One value serves both places of :MENU_NAME in the search, the name and the code.
    query.setParam(QStringLiteral("MENU_NAME"), namePattern(edt_MenuName2->text()));
    if (byDimensions) {
        query.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
        query.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
    }
    query.setParam(QStringLiteral("USE_YN"), kind == MenuList::Search ? searchUseFilter() : radioUseFilter());
    appendMenuRows(rgrGridMenu, query);
}

// Returns no result for callers to test: when the clerk keeps the changes, silentAbort has to end
// the whole handler. Whatever must not happen without consent belongs after this call.
void PosLayoutScreen::giveUpButtonChanges() {
    if (!mayGiveUpLoggedChanges(QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?"))) silentAbort();
}

// Lists the buttons again without touching the menu list or the group panel, which is why it calls
// the base search and not this class's own bbtSearchClick.
void PosLayoutScreen::listButtons(const QString& group, const QString& pattern) {
    // Asked before prepareButtons, so that a refusal leaves m_buttonGroup and the button query
    // matching the buttons still on the screen.
    giveUpButtonChanges();
    prepareButtons(group, pattern);
    enableSearchButton();
    TfrmZZI090::bbtSearchClick(bbtSearch);
    lockFixedFields();
}

void PosLayoutScreen::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // setChecked sends no clicked signal, so going back to "all" is not taken for a click on the
    // radio button. The menu list is emptied by the next line instead.
    rbt_Use_YN->setChecked(true);
    rgrGridMenu->clearRows();
    edt_MenuName2->clear();
    edt_search_menu_group_no2->clear();
    lbl_Search_menu_group_name2->clear();
    panEachMenu->hide();
    panPosMenuAdd->hide();
}

// ============================================================== look-ups of the search and the left bar

void PosLayoutScreen::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("2"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(edt_search_menu_group_no);
}

// Differs from the key handler in two ways: it uses the outlet window's variant "7" instead of
// "2", and it moves on to the group field only if outletHelpMovesOn() allows it.
void PosLayoutScreen::bbt_help_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    LookUpOutlet(helpKey, QStringLiteral("7"), edt_search_upjang_code, lbl_search_upjang_name);
    if (outletHelpMovesOn()) FocusEditIfFound(edt_search_menu_group_no);
}

// Fills the field and its label with a group of the searched outlet and tells whether one was
// chosen.
bool PosLayoutScreen::lookUpGroup(QLineEdit* edit, QLabel* label) {
    const QString outlet = edt_search_upjang_code->text();
    if (isHotelFnbOutlet()) {
        const std::unique_ptr<TfrmJIH093> picker(createForm<TfrmJIH093>());
        picker->TargetOutlet = outlet;
        Modal::exec(picker.get());
        // The picker's result is written even when it is empty, so leaving it without a code
        // clears the field and the label, and the method returns false.
        edit->setText(picker->ResultCode);
        label->setText(picker->ResultName);
        return !picker->ResultCode.isEmpty();
    }
    // LookUpCode has no parameter for the outlet, so it is handed over in the shared
    // helpOutletCode, which has to be set before the call.
    helpOutletCode = outlet;
    helpKey = kHelpKeyF1;
    LookUpCode(helpKey, QStringLiteral("7"), QStringLiteral("MENU_GROUP_NO"), QStringLiteral("JB030MS"), QStringLiteral("MENU_GROUP_NAME"),
               edit, label);
    return helpFound;
}

void PosLayoutScreen::bbt_help_search_menu_group_noClick(QObject*) {
    if (lookUpGroup(edt_search_menu_group_no, lbl_Search_menu_group_name) && !isHotelFnbOutlet())
        bbtSearch->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::bbt_help_search_menu_group_no2Click(QObject*) {
    lookUpGroup(edt_search_menu_group_no2, lbl_Search_menu_group_name2);
    // For these outlets the buttons are listed at once, whether or not a group was chosen; for the
    // others the clerk starts the listing with its own button.
    if (isHotelFnbOutlet()) sbtTypeEnterClick(sbtTypeEnter);
}

// ============================================================== re-listing

void PosLayoutScreen::rbt_UseClick(QObject*) { fillMenuList(MenuList::Filter); }

// The menu list is refilled first, so it shows the new search even if the clerk then decides to
// keep unsaved button changes. The buttons are listed for m_buttonGroup, the group last prepared,
// and not for what the group fields hold now.
void PosLayoutScreen::sbtDownClick(QObject*) {
    fillMenuList(MenuList::Search);
    if (nameSearchListsButtons() && !isHotelFnbOutlet()) listButtons(m_buttonGroup, namePattern(edt_MenuName2->text()));
}

// Takes the group from the second group field. listButtons stores it in m_buttonGroup, so a later
// name search stays within this group.
void PosLayoutScreen::sbtTypeEnterClick(QObject*) {
    listButtons(edt_search_menu_group_no2->text(), namePattern(edt_MenuName2->text()));
}

// The menu list shows the one menu of the button.
void PosLayoutScreen::rgrGridDblClick(int row) {
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    qryTemp.close();
    // Neither the typed name nor the use filter is applied, so the button's menu is found even
    // when the list was hiding it. The two dimensions still have to match.
    qryTemp.setSql(kMenuListColumns + QStringLiteral("MENU_CODE = :MENU_CODE") + kMenuListRows);
    qryTemp.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryTemp.setParam(QStringLiteral("MENU_CODE"), rgrGrid->cellText(row, QStringLiteral("MENU_CODE")));
    qryTemp.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
    qryTemp.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
    appendMenuRows(rgrGridMenu, qryTemp);
}

// The search of edit mode, which the base's search template would refuse: its button and panel
// are switched on for it (the search switches them off again).
void PosLayoutScreen::enableSearchButton() {
    panSearch->setEnabled(true);
    bbtSearch->setEnabled(true);
}

// Sets the remembered group and the button query together; setting only one would make the next
// name search list another group than the one shown.
void PosLayoutScreen::prepareButtons(const QString& group, const QString& pattern) {
    m_buttonGroup = group;
    setButtonQuery(group, pattern);
}

// ============================================================== the group panel

void PosLayoutScreen::sbtListD2SClick(QObject*) {
    panPosMenuAdd->show();
    edt_menu_group_no->setFocus(Qt::OtherFocusReason);
}

// Unlike sbtListD2SClick this goes straight to the OK button, because the group is already preset.
// It follows a save from the editor: the list has just been read by descending code with its first
// row current, and that row is the menu OK will add.
void PosLayoutScreen::showGroupPanel() {
    panPosMenuAdd->show();
    bbtPosMenuOk->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::edt_menu_group_noKeyDown(int& key) {
    helpOutletCode = edt_search_upjang_code->text();
    LookUpCode(key, QStringLiteral("7"), QStringLiteral("MENU_GROUP_NO"), QStringLiteral("JB030MS"), QStringLiteral("MENU_GROUP_NAME"),
               edt_menu_group_no, lbl_Menu_Group_name);
    if (helpFound) bbtPosMenuOk->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::bbt_Menu_Group_noClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_menu_group_noKeyDown(helpKey);
}

// The menu chosen on the right goes into the group; the procedure numbers its button. The
// search that shows it reloads the button grid, so the clerk is asked first whether unsaved
// changes there may go; they go with that search only. A save the procedure refuses leaves the
// grid and its changes as they are, for F2 to save or F8 to drop.
void PosLayoutScreen::bbtPosMenuOkClick(QObject*) {
    // Hidden before the question, so the panel stays closed even if the clerk keeps the changes
    // and the handler ends there.
    panPosMenuAdd->hide();
    giveUpButtonChanges();
    const int row = rgrGridMenu->currentRow();
    // Without a current row the procedure is called with an empty menu code; the decision about it
    // is left to the procedure.
    const QString menu = row >= 0 ? rgrGridMenu->cellText(row, QStringLiteral("MENU_CODE")) : QString();
    runSave(true, [&] {
        prc_PosMenu.setParam(QStringLiteral("AUPJANG_CODE"), edt_search_upjang_code->text());
        prc_PosMenu.setParam(QStringLiteral("AMENU_CODE"), menu);
        prc_PosMenu.setParam(QStringLiteral("AMENU_GROUP_NO"), edt_menu_group_no->text());
        prc_PosMenu.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prc_PosMenu.setParam(QStringLiteral("AU_IP"), localIP);
        prc_PosMenu.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    // The full search is used and not listButtons, which would ask about the changes a second
    // time. It lists the group of the search field, so a button added to another group does not
    // show, and it sets the panel back to the searched group.
    enableSearchButton();
    bbtSearchClick(bbtSearch);
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    // Closes the round for entering several menus: editor, save, group panel, OK, and back to the
    // button that opens the editor.
    if (chk_NewAdd->isChecked()) bbt_NewAddMenu->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::bbtPosMenuCancelClick(QObject*) { panPosMenuAdd->hide(); }

// ============================================================== the menu editor

void PosLayoutScreen::bbt_NewAddMenuClick(QObject*) {
    panEachMenu->show();
    panEachMenu->raise();
    // The lists come before the menu, because showMenuInEditor selects items in them.
    fillEditorLists();
    showMenuInEditor(rgrGridMenu->currentRow());
    // For a new menu only the code is cleared. The values of the current menu stay as a pattern,
    // and the empty code makes the save create a new menu.
    if (chk_NewAdd->isChecked()) {
        edt_menu_code->clear();
        edt_menu_short_name->setFocus(Qt::OtherFocusReason);
    } else {
        focusOrNext(edt_menu_short_name);
    }
}

// The ticket layouts and the adult/child codes, afresh each time.
void PosLayoutScreen::fillEditorLists() {
    SqlQuery codes;
    codes.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    codes.setParam(QStringLiteral("HEAD"), QStringLiteral("I0004"));
    codes.open();
    // clear() drops the selection, so the chosen layout is remembered by its code and not by its
    // position, which may shift when the list is read again.
    const QString chosenLayout = comboCode(cmb_ticket_type->currentText(), 2);
    cmb_ticket_type->clear();
    for (int r = 0; r < codes.recordCount(); ++r)
        cmb_ticket_type->addItem(codes.cellText(r, 0) + QStringLiteral(" - ") + codes.cellText(r, 1));
    cmb_ticket_type->setCurrentIndex(itemOfCode(cmb_ticket_type, chosenLayout));

    // The same query serves both lists; it is closed before the group changes and then opened
    // again.
    codes.close();
    codes.setParam(QStringLiteral("HEAD"), QStringLiteral("J0006"));
    codes.open();
    cmb_daeso_code->clear();
    // Only the bare codes go into this combo, since menuFromEditor saves its text as it stands.
    // The name appears in the label beside it.
    for (int r = 0; r < codes.recordCount(); ++r) cmb_daeso_code->addItem(codes.cellText(r, 0));
    codes.close();
}

void PosLayoutScreen::showMenuInEditor(int menuRow) {
    qryEachMenu.close();
    qryEachMenu.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    // No current row gives an empty code, which leads to the empty editor handled below.
    qryEachMenu.setParam(QStringLiteral("MENU_CODE"),
                         menuRow >= 0 ? rgrGridMenu->cellText(menuRow, QStringLiteral("MENU_CODE")) : QString());
    qryEachMenu.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
    qryEachMenu.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
    qryEachMenu.open();
    // Without a menu the editor is empty, for a new one of the rows the lists show.
    const bool found = !qryEachMenu.isEmpty();
    const auto text = [&](const char* field) { return found ? qryEachMenu.field(QLatin1String(field)).asString() : QString(); };
    const auto amount = [&](const char* field) { return found ? qryEachMenu.field(QLatin1String(field)).asFloat() : 0.0; };

    // Starts from a fresh entry so that nothing of the menu shown before survives. The amounts
    // kept here are the ones menuFromEditor hands to the save.
    m_menu = MenuEntry(MenuKind::PosLayout);
    m_menu.key.outletCode = edt_search_upjang_code->text();
    m_menu.key.menuCode = text("MENU_CODE");
    m_menu.key.dimensions.item1 = menuItem1();
    m_menu.key.dimensions.item2 = menuItem2();
    m_menu.tax.net = amount("NET_AMT");
    m_menu.tax.vat = amount("VAT_AMT");
    m_menu.tax.tip = amount("TIP_AMT");
    m_menu.unitAmt = amount("UNIT_AMT");

    lbl_menu_gubun_name->clear();
    edt_menu_code->setText(m_menu.key.menuCode);
    edt_menu_short_name->setText(text("MENU_SHORT_NAME"));
    edt_menu_name->setText(text("MENU_NAME"));
    edt_menu_eng_name->setText(text("MENU_ENG_NAME"));
    edt_menu_gubun_code->setText(text("MENU_GUBUN_CODE"));
    lbl_menu_gubun_name->setText(text("MENU_GUBUN_NAME"));
    edt_type_code_1->setText(text("TYPE_CODE_1"));
    lbl_type_name_1->setText(text("TYPE_NAME_1"));
    edt_type_code_2->setText(text("TYPE_CODE_2"));
    lbl_type_name_2->setText(text("TYPE_NAME_2"));
    edt_type_code_3->setText(text("TYPE_CODE_3"));
    lbl_type_name_3->setText(text("TYPE_NAME_3"));
    edt_net_amt->setValue(double(m_menu.tax.net));
    edt_vat_amt->setValue(double(m_menu.tax.vat));
    edt_tip_amt->setValue(double(m_menu.tax.tip));
    edt_unit_amt->setValue(double(m_menu.unitAmt));
    // An empty value counts as "N", so when no menu was found this combo and the other yes/no
    // combos stand at their second item.
    showYesNo(cmb_use_yn, text("USE_YN"));
    // A layout that is missing from the list leaves the combo at the choice fillEditorLists
    // restored.
    if (const int layout = itemOfCode(cmb_ticket_type, text("TICKET_TYPE")); layout >= 0) cmb_ticket_type->setCurrentIndex(layout);
    edt_tax_calcu_code->setText(text("TAX_CALCU_CODE"));
    lbl_tax_calcu_name->setText(text("TAX_CALCU_NAME"));
    showYesNo(cmb_tax_yn, text("TAX_YN"));
    edt_disp_time_from->setText(text("DISP_TIME_FROM"));
    edt_disp_time_to->setText(text("DISP_TIME_TO"));
    showYesNo(cmb_dc_yn, text("DC_YN"));
    edt_dc_calcu_code->setText(text("DC_CALCU_CODE"));
    lbl_dc_calcu_name->setText(text("DC_CALCU_NAME"));
    showYesNo(cmb_open_code_yn, text("OPEN_CODE_YN"));
    showYesNo(cmb_kitchen_prt_yn, text("KITCHEN_PRT_YN"));
    const QString daeso = text("DAESO_CODE");
    // The position stands for the code: "1" gives 0, "2" gives 1, anything else, an empty code
    // included, gives 2. This relies on the list being sorted by code in fillEditorLists.
    const int daesoItem = daeso == u"1" ? 0 : daeso == u"2" ? 1 : 2;
    // With only two codes in the list, position 2 does not exist and the combo shows no selection;
    // the label below follows daesoItem and still says that there is no distinction.
    cmb_daeso_code->setCurrentIndex(daesoItem < cmb_daeso_code->count() ? daesoItem : -1);
    lbl_daeso_name->setText(daesoItem == 0 ? QStringLiteral("대인") : daesoItem == 1 ? QStringLiteral("소인")
                                                                                     : QStringLiteral("구분없슴"));
    edt_ticket_kind_code->setText(text("TICKET_KIND"));
    lbl_ticket_kind_name->setText(text("TICKET_KIND_NAME"));
    // The two dimension codes come from menuItem1() and menuItem2() and are shown even for an
    // empty editor. Their names come from the menu row and stay blank without one.
    edt_menu_item1_code->setText(menuItem1());
    lbl_menu_item1_name->setText(text("MENU_ITEM1_NAME"));
    edt_menu_item2_code->setText(menuItem2());
    lbl_menu_item2_name->setText(text("MENU_ITEM2_NAME"));
    qryEachMenu.close();
}

namespace {

// A menu shown with its code (eight characters) is saved under it ("U"); any other code ("신규"
// leaves it empty) makes a new menu whose code the procedure gives ("I").
bool savesAsNewMenu(const QString& code) { return code.trimmed().size() != 8; }

}  // namespace

// What the editor shows as it stands now, with the price and its parts as read (they are shown
// but never edited here, so they keep their decimals). The other levies, the cooking method, set
// menus and material code are not shown: a new menu gets none of them, and a menu saved under its
// own code keeps them as stored (editorUpdate).
MenuEntry PosLayoutScreen::menuFromEditor() const {
    MenuEntry menu(MenuKind::PosLayout);
    menu.unitAmt = m_menu.unitAmt;
    menu.tax.net = m_menu.tax.net;
    menu.tax.vat = m_menu.tax.vat;
    menu.tax.tip = m_menu.tax.tip;
    menu.key.outletCode = edt_search_upjang_code->text();
    menu.key.menuCode = edt_menu_code->text().trimmed();
    // Read from the fields and not from m_menu, because the look-ups of the editor can change both
    // dimensions.
    menu.key.dimensions.item1 = edt_menu_item1_code->text();
    menu.key.dimensions.item2 = edt_menu_item2_code->text();
    menu.name = edt_menu_name->text();
    menu.shortName = edt_menu_short_name->text();
    menu.engName = edt_menu_eng_name->text();
    menu.gubunCode = edt_menu_gubun_code->text();
    menu.taxYn = comboCode(cmb_tax_yn->currentText());
    menu.taxCalcuCode = edt_tax_calcu_code->text();
    menu.typeCode1 = edt_type_code_1->text();
    menu.typeCode2 = edt_type_code_2->text();
    menu.typeCode3 = edt_type_code_3->text();
    menu.ticketKind = edt_ticket_kind_code->text();
    // Taken without comboCode since the items are bare codes; no selection gives an empty text.
    menu.daesoCode = cmb_daeso_code->currentText();
    menu.dispTimeFrom = edt_disp_time_from->text();
    menu.dispTimeTo = edt_disp_time_to->text();
    menu.dcYn = comboCode(cmb_dc_yn->currentText());
    menu.dcCalcuCode = edt_dc_calcu_code->text();
    menu.openCodeYn = comboCode(cmb_open_code_yn->currentText());
    menu.kitchenPrtYn = comboCode(cmb_kitchen_prt_yn->currentText());
    menu.ticketType = comboCode(cmb_ticket_type->currentText(), 2);
    menu.useYn = comboCode(cmb_use_yn->currentText());
    return menu;
}

// Turns the menu on display into the pattern for a new one. With the code gone, edtExit also
// begins to copy the short name into the full name.
void PosLayoutScreen::bbtEachMenuNewClick(QObject*) {
    edt_menu_code->clear();
    edt_menu_short_name->setFocus(Qt::OtherFocusReason);
}

// The columns the editor shows: a menu saved under its own code keeps every other one as stored,
// its validity dates among them.
const MenuUpdate& PosLayoutScreen::editorUpdate() {
    // The three column sets left out are ones menuFromEditor does not fill; including them would
    // write the defaults of a fresh MenuEntry over the stored values. The object is built on the
    // first call and shared afterwards.
    static const MenuUpdate update{
        MenuColumns::allBut(MenuColumns::validity() + MenuColumns::levies() + MenuColumns::setMenu()), {}, {}, {}};
    return update;
}

void PosLayoutScreen::bbtEachMenuSaveClick(QObject*) {
    const MenuEntry menu = menuFromEditor();
    // Decided once for both uses below, so that values and mode agree. A code such as "00001234"
    // has eight characters and gives "U" with the columns of editorUpdate(); an empty code gives
    // "I" with the full set of values.
    const bool newMenu = savesAsNewMenu(menu.key.menuCode);
    runSave(true, [&] {
        WaitCursor hourglass;
        SaveMenuEntry(prc_EachMenu, newMenu ? menu.callValues() : UpdateCallValues(menu, editorUpdate()),
                      newMenu ? QStringLiteral("I") : QStringLiteral("U"));
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    panEachMenu->hide();
    // The name typed in the left bar, the radio buttons and the two dimensions still filter this
    // list, so the saved menu appears only if it matches them.
    fillMenuList(MenuList::AfterSave);
    if (chk_NewAdd->isChecked()) showGroupPanel();
}

void PosLayoutScreen::bbtEachMenuCancelClick(QObject*) { panEachMenu->hide(); }

// Serves the common codes of ZX010MS and differs from the framework's LookUpCode only in the case
// of its first letter, so mind which one a call means. The name found is put into the label first,
// because ApplyHelpResult receives the two controls but not the result.
void PosLayoutScreen::lookUpCode(const char* helpType, const char* group, QLineEdit* edit, QLabel* label) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, QLatin1String(helpType), QStringLiteral("99"), result, edit->text(), QLatin1String(group),
                 QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"), label->text());
    label->setText(result);
    ApplyHelpResult(edit, label);
}

void PosLayoutScreen::bbt_menu_gubun_codeClick(QObject*) {
    // Shared with the help window like helpKey, and therefore set before the look-up opens.
    helpItemColumn = menuClassColumn();
    lookUpCode("3", "J0001", edt_menu_gubun_code, lbl_menu_gubun_name);
    if (helpFound) focusOrNext(afterMenuClassFound());
}

void PosLayoutScreen::bbt_type_code_3Click(QObject*) {
    helpKey = kHelpKeyF1;
    LookUpCode(helpKey, QStringLiteral("47"), QStringLiteral("TYPE_CODE"), QStringLiteral("JB020MS"), QStringLiteral("TYPE_NAME"),
               edt_type_code_3, lbl_type_name_3);
    // edt_net_amt is locked after every search, so this normally ends at the next enabled field
    // behind it.
    if (helpFound) focusOrNext(edt_net_amt);
}

void PosLayoutScreen::bbt_tax_calcu_codeClick(QObject*) {
    // The group has to be the one kEachMenuSql reads TAX_CALCU_NAME from; otherwise the name would
    // change when the menu is opened again. The same holds for the other code look-ups here.
    lookUpCode("4", "Z0020", edt_tax_calcu_code, lbl_tax_calcu_name);
    FocusComboIfFound(cmb_tax_yn);
}

void PosLayoutScreen::bbt_dc_calcu_codeClick(QObject*) {
    QString code;
    QString name;
    // Leaving the window without a choice keeps the present code and name. The methods are offered
    // for the price shown in the editor.
    if (!ShowDiscountMethodHelp(code, name, edt_unit_amt->value())) return;
    edt_dc_calcu_code->setText(code);
    lbl_dc_calcu_name->setText(name);
}

void PosLayoutScreen::bbt_ticket_kind_codeClick(QObject*) {
    lookUpCode("10", "I0005", edt_ticket_kind_code, lbl_ticket_kind_name);
    FocusEditIfFound(edt_menu_item1_code);
}

void PosLayoutScreen::bbt_menu_item1_codeClick(QObject*) {
    // The new code goes into the key of the saved menu, while the menu list keeps filtering by
    // menuItem1() and not by this field.
    lookUpCode("18", "Z0014", edt_menu_item1_code, lbl_menu_item1_name);
    FocusEditIfFound(edt_menu_item2_code);
}

void PosLayoutScreen::bbt_menu_item2_codeClick(QObject*) {
    lookUpCode("19", "Z0010", edt_menu_item2_code, lbl_menu_item2_name);
}

// Runs on a choice by the user and reads the name from the code table, whereas showMenuInEditor
// sets one of three fixed words. A code without a row clears the label.
void PosLayoutScreen::cmb_daeso_codeChange() {
    SqlQuery name;
    name.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0006' AND DETAIL = :DETAIL"));
    name.setParam(QStringLiteral("DETAIL"), cmb_daeso_code->currentText());
    name.open();
    lbl_daeso_name->setText(name.isEmpty() ? QString() : name.cellText(0, 0));
}
