/*
 * Adds to PosLayoutScreen a season code and a holiday code in the search panel and a batch panel
 * over the button grid. The two codes reach the button query through menuItem1, menuItem2 and
 * setButtonQuery. The batch panel works apart from the button list: its four save buttons all end
 * in bbtTotalSaveClick, which fills prcTotalSave for one mode and runs it. Both parts read the
 * outlet from the same search field at the moment they are used. The constructor has to build the
 * fields and the panel before it connects them, and FormCreate then looks up the names of the
 * preset codes.
 */
#include "masters/JBI092.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/JZH020.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJBI092)

namespace {

// The buttons of the outlet's POS menu screen with the sale price of their menus in the season
// and holiday class searched.
const QString kButtonsSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, A.MENU_CODE, A.MENU_GROUP_NO, "
    "(SELECT G.MENU_GROUP_NAME FROM JB030MS G WHERE G.UPJANG_CODE = A.UPJANG_CODE AND G.MENU_GROUP_NO = A.MENU_GROUP_NO) "
    "AS MENU_GROUP_NAME, A.MENU_NO, A.DISPLAY_SEQ, B.MENU_NAME, B.UNIT_AMT "
    "FROM JB030DT A JOIN JB010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE "
    "WHERE A.UPJANG_CODE = :UPJANG_CODE AND (A.MENU_GROUP_NO = :MENU_GROUP OR :MENU_GROUP IS NULL) "
    "AND B.MENU_ITEM1 = :MENU_ITEM1 AND B.MENU_ITEM2 = :MENU_ITEM2 AND B.MENU_ITEM3 = '1' AND B.MENU_ITEM4 = '1' "
    "AND B.MENU_ITEM5 = '1' "
    "ORDER BY A.MENU_GROUP_NO, A.DISPLAY_SEQ, B.MENU_NAME, A.MENU_NO");

// The failure handler in bbtTotalSaveClick appends the error text, so this string has to end with
// its heading and a line break.
const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both have
// to be tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// An edit with a length limit and a fixed width in pixels, so that the form rows of the batch
// panel cannot stretch it.
QLineEdit* makeShortEdit(QWidget* parent, const QString& name, int bytes, int width) {
    QLineEdit* edit = makeEdit(parent, name, bytes);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

// The base constructor has already made panSearch, panButtons, panGrids and rgrGrid, which
// everything below is attached to.
TfrmJBI092::TfrmJBI092(QWidget* parent) : PosLayoutScreen(parent, QStringLiteral("frmJBI092")) {
    setWindowTitle(QStringLiteral("스키 POS 메뉴 화면 구성"));
    buildSearchFields();
    // The price comes from the joined JB010MS row while the buttons themselves are rows of
    // JB030DT, so the column is locked and only shown. Its field name must stay the same as the
    // UNIT_AMT column of kButtonsSql.
    rgrGrid->addColumn(GridColumn(QStringLiteral("UNIT_AMT"), QStringLiteral("판매단가"), 80)
                           .align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("0,")).lock());

    chkTotalSave = new QCheckBox(QStringLiteral("일괄 수정 등록"), panButtons);
    chkTotalSave->setObjectName(QStringLiteral("chkTotalSave"));
    addBarButton(chkTotalSave);
    buildTotalSavePanel();
    // One procedure serves all four batch saves; PGUBUN, set at each press, tells them apart.
    prcTotalSave.setProcName(QStringLiteral("PR_JBI092_04"));

    // The key handlers take the key by reference, so F1 is passed in the helpKey variable and not
    // as a constant. A click on the help button then runs the same code as F1 in the field.
    onClick(bbt_help_search_menu_item1_code, [this] {
        helpKey = kHelpKeyF1;
        edt_search_menu_item1_codeKeyDown(helpKey);
    });
    onClick(bbt_help_search_menu_item2_code, [this] {
        helpKey = kHelpKeyF1;
        edt_search_menu_item2_codeKeyDown(helpKey);
    });
    onClick(chkTotalSave, [this] { chkTotalSaveClick(); });
    onClick(bbtDcHelp, [this] { bbtDcHelpClick(bbtDcHelp); });
    onClick(bbtSeasonHelp, [this] { bbtSeasonHelpClick(bbtSeasonHelp); });
    onClick(bbtDayHelp, [this] { bbtDayHelpClick(bbtDayHelp); });
    // The button pointer is captured by value because the loop variable is gone when the click
    // comes. It is handed on as the sender, which is how bbtTotalSaveClick knows what to save.
    for (QPushButton* save : {bbtDcCode, bbtTicketPrint, bbtSeasonCode, bbtDayCode})
        onClick(save, [this, save] { bbtTotalSaveClick(save); });
    for (QPushButton* cancel : {bbtModifyCancel, bbtRegisterCancel})
        onClick(cancel, [this, cancel] { bbtTotalCancelClick(cancel); });
}

void TfrmJBI092::buildSearchFields() {
    // assignTo sets the member pointers, so both look-ups have to be added before the label loop
    // and the setText calls below use them.
    addSearchLookup(panSearch, QStringLiteral("시즌구분"), QStringLiteral("edt_search_menu_item1_code"), 5,
                    QStringLiteral("bbt_help_search_menu_item1_code"), QStringLiteral("lbl_search_menu_item1_name"))
        .assignTo(edt_search_menu_item1_code, bbt_help_search_menu_item1_code, lbl_search_menu_item1_name);
    addSearchLookup(panSearch, QStringLiteral("휴일구분"), QStringLiteral("edt_search_menu_item2_code"), 5,
                    QStringLiteral("bbt_help_search_menu_item2_code"), QStringLiteral("lbl_search_menu_item2_name"))
        .assignTo(edt_search_menu_item2_code, bbt_help_search_menu_item2_code, lbl_search_menu_item2_name);
    // Four conditions share the panel: their names get narrower labels.
    for (QLabel* label : {lbl_Search_menu_group_name, lbl_search_menu_item1_name, lbl_search_menu_item2_name})
        label->setFixedWidth(100);
    // The screen starts on season 1 and holiday class 1. These are the same two codes that
    // bbtTotalSaveClick refuses as targets of a batch registration.
    edt_search_menu_item1_code->setText(QStringLiteral("1"));
    edt_search_menu_item2_code->setText(QStringLiteral("1"));
}

// Two boxes laid over the button grid.
void TfrmJBI092::buildTotalSavePanel() {
    panTotalSave = new QFrame(panGrids);
    panTotalSave->setObjectName(QStringLiteral("panTotalSave"));
    panTotalSave->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own background by default; without this the button grid
    // would show through between the boxes.
    panTotalSave->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(panTotalSave);

    QGroupBox* modify = makeGroupBox(panTotalSave, QStringLiteral("grpTotalModify"), QStringLiteral(" [ 메뉴 일괄 수정 ] "));
    FormRows modifyRows(modify, 70);
    edtDcCode = makeShortEdit(modify, QStringLiteral("edtDcCode"), 2, 40);
    bbtDcHelp = makeHelpButton(modify, QStringLiteral("bbtDcHelp"));
    lblDcCode = makeNameLabel(modify, QStringLiteral("lblDcCode"));
    lblDcCode->setFixedWidth(kNameLabelWidth);
    bbtDcCode = makeActionButton(modify, QStringLiteral("bbtDcCode"), QStringLiteral("저장"), 60);
    modifyRows.line(QStringLiteral("할 인 처 리"), {edtDcCode, bbtDcHelp, lblDcCode, bbtDcCode});
    // The combo is made empty here. chkTotalSaveClick loads the ticket layouts each time the panel
    // is opened.
    cmbTicketPrint = makeCombo(modify, QStringLiteral("cmbTicketPrint"), {}, ComboStart::NoChoice);
    // As wide as the 40-pixel code field and the name label of the row above together.
    cmbTicketPrint->setFixedWidth(40 + kNameLabelWidth);
    bbtTicketPrint = makeActionButton(modify, QStringLiteral("bbtTicketPrint"), QStringLiteral("저장"), 60);
    modifyRows.line(QStringLiteral("티 켓 양 식"), {cmbTicketPrint, bbtTicketPrint});
    bbtModifyCancel = makeActionButton(modify, QStringLiteral("bbtModifyCancel"), QStringLiteral("취소"), 60);
    modifyRows.line({bbtModifyCancel});
    column->addWidget(modify);

    QGroupBox* registration =
        makeGroupBox(panTotalSave, QStringLiteral("grpTotalRegister"), QStringLiteral(" [ 메뉴 일괄 등록 ] "));
    FormRows registerRows(registration, 70);
    edtSeasonCode = makeShortEdit(registration, QStringLiteral("edtSeasonCode"), 5, 48);
    bbtSeasonHelp = makeHelpButton(registration, QStringLiteral("bbtSeasonHelp"));
    lblSeasonCode = makeNameLabel(registration, QStringLiteral("lblSeasonCode"));
    lblSeasonCode->setFixedWidth(kNameLabelWidth);
    // Goes to the procedure as PSEASONCODEDC beside the season code; the help button moves the
    // focus here once a season has been looked up.
    edtSeasonCodeDc = makeShortEdit(registration, QStringLiteral("edtSeasonCodeDc"), 5, 48);
    bbtSeasonCode = makeActionButton(registration, QStringLiteral("bbtSeasonCode"), QStringLiteral("저장"), 60);
    registerRows.line(QStringLiteral("시 즌 구 분"), {edtSeasonCode, bbtSeasonHelp, lblSeasonCode,
                                                     makeCaption(registration, QStringLiteral("DC")), edtSeasonCodeDc,
                                                     bbtSeasonCode});
    edtDayCode = makeShortEdit(registration, QStringLiteral("edtDayCode"), 5, 48);
    bbtDayHelp = makeHelpButton(registration, QStringLiteral("bbtDayHelp"));
    lblDayCode = makeNameLabel(registration, QStringLiteral("lblDayCode"));
    lblDayCode->setFixedWidth(kNameLabelWidth);
    edtDayCodeDc = makeShortEdit(registration, QStringLiteral("edtDayCodeDc"), 5, 48);
    bbtDayCode = makeActionButton(registration, QStringLiteral("bbtDayCode"), QStringLiteral("저장"), 60);
    registerRows.line(QStringLiteral("휴 일 구 분"), {edtDayCode, bbtDayHelp, lblDayCode,
                                                     makeCaption(registration, QStringLiteral("DC")), edtDayCodeDc,
                                                     bbtDayCode});
    bbtRegisterCancel = makeActionButton(registration, QStringLiteral("bbtRegisterCancel"), QStringLiteral("취소"), 60);
    registerRows.line({bbtRegisterCancel});
    column->addWidget(registration);
    column->addStretch(1);

    // A QGridLayout accepts several widgets in one cell, which lets the panel lie over the grid
    // instead of beside it. The cast is not checked at run time, so the layout of panGrids must
    // remain a QGridLayout.
    static_cast<QGridLayout*>(panGrids->layout())->addWidget(panTotalSave, 0, 0);
    panTotalSave->hide();
}

void TfrmJBI092::FormCreate() {
    // The preset codes were put in with setText, which looks up no name, so both names are fetched
    // here once the base has finished its own start.
    PosLayoutScreen::FormCreate();
    showCodeName("Z0014", edt_search_menu_item1_code->text(), lbl_search_menu_item1_name);
    showCodeName("Z0010", edt_search_menu_item2_code->text(), lbl_search_menu_item2_name);
}

// Reads the name of one code of a ZX010MS code group with a query of its own, so qryQuery keeps
// its text and parameters. A code that is not found empties the label.
void TfrmJBI092::showCodeName(const char* group, const QString& code, QLabel* label) {
    SqlQuery name;
    name.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL"));
    name.setParam(QStringLiteral("HEAD"), QLatin1String(group));
    name.setParam(QStringLiteral("DETAIL"), code);
    name.open();
    label->setText(name.isEmpty() ? QString() : name.cellText(0, 0));
}

// Both read the search fields at each call, so the caller gets the codes as they stand now, not
// those of the last search.
QString TfrmJBI092::menuItem1() const { return edt_search_menu_item1_code->text(); }
QString TfrmJBI092::menuItem2() const { return edt_search_menu_item2_code->text(); }

// The name pattern is ignored because kButtonsSql has no condition on the name. A null :MENU_GROUP
// lists the buttons of every group. The join is an inner one: with codes 1 and 1, a button whose
// menu has no JB010MS row with MENU_ITEM1 and MENU_ITEM2 both '1' does not appear.
void TfrmJBI092::setButtonQuery(const QString& group, const QString&) {
    qryQuery.setSql(kButtonsSql);
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryQuery.setParam(QStringLiteral("MENU_GROUP"), groupParam(group));
    qryQuery.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
    qryQuery.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
}

bool TfrmJBI092::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if ((field == edt_search_menu_item1_code || field == edt_search_menu_item2_code) && isHelpKeyPress(event)) {
        // The handler gets a copy because it takes the key by reference and may change it; the
        // return below tests the event's own key.
        int key = event->key();
        if (field == edt_search_menu_item1_code)
            edt_search_menu_item1_codeKeyDown(key);
        else
            edt_search_menu_item2_codeKeyDown(key);
        // Only F1 and Enter are reported as handled. For another key that isHelpKeyPress accepts,
        // the look-up runs and the result is false.
        return event->key() == Qt::Key_F1 || isEnter(event->key());
    }
    // F1 in a batch code field opens its look-up: the base's rule would press the button named
    // after the field, which here is the field's save button.
    if (event->key() == Qt::Key_F1 && (field == edtDcCode || field == edtSeasonCode || field == edtDayCode)) {
        (field == edtDcCode ? bbtDcHelp : field == edtSeasonCode ? bbtSeasonHelp : bbtDayHelp)->click();
        return true;
    }
    return PosLayoutScreen::editFieldKeyPress(field, event);
}

// Mode 18 belongs to code group Z0014 and mode 19 to Z0010. The batch panel's season and holiday
// help use the same pairs, so a change here has to be made there too.
void TfrmJBI092::edt_search_menu_item1_codeKeyDown(int& key) {
    LookUpCode(key, QStringLiteral("18"), QStringLiteral("Z0014"), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
               edt_search_menu_item1_code, lbl_search_menu_item1_name);
    // A found code moves the focus on, from the season to the holiday class and from there to the
    // search button.
    FocusEditIfFound(edt_search_menu_item2_code);
}

void TfrmJBI092::edt_search_menu_item2_codeKeyDown(int& key) {
    LookUpCode(key, QStringLiteral("19"), QStringLiteral("Z0010"), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
               edt_search_menu_item2_code, lbl_search_menu_item2_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJBI092::bbtCancelClick(QObject* sender) {
    PosLayoutScreen::bbtCancelClick(sender);
    // The panel is hidden directly because setChecked does not emit clicked in Qt, so unticking
    // the box from code cannot be relied on to run chkTotalSaveClick.
    panTotalSave->hide();
    chkTotalSave->setChecked(false);
    cmbTicketPrint->clear();
    for (QLineEdit* edit : {edtDcCode, edtSeasonCode, edtSeasonCodeDc, edtDayCode, edtDayCodeDc}) edit->clear();
    for (QLabel* label : {lblDcCode, lblSeasonCode, lblDayCode}) label->clear();
}

// LookUpCode has no argument for the code length or the outlet, so both are passed through
// helpFilter1 and helpOutletCode, which must be set before the call. The outlet is the one in the
// search field.
void TfrmJBI092::pickType(const QString& length, QLineEdit* edit, QLabel* label, QWidget* next) {
    helpFilter1 = length;
    helpOutletCode = edt_search_upjang_code->text();
    helpKey = kHelpKeyF1;
    LookUpCode(helpKey, QStringLiteral("51"), QStringLiteral("TYPE_CODE"), QStringLiteral("JB020MS"), QStringLiteral("TYPE_NAME"),
               edit, label);
    focusOrNext(next);
}

// First-level types have codes of length 2 and second-level types of length 4. Each choice leads
// on to the next field, from type 1 to type 2 to type 3.
void TfrmJBI092::bbt_type_code_1Click(QObject*) {
    pickType(QStringLiteral("2"), edt_type_code_1, lbl_type_name_1, edt_type_code_2);
}

void TfrmJBI092::bbt_type_code_2Click(QObject*) {
    pickType(QStringLiteral("4"), edt_type_code_2, lbl_type_name_2, edt_type_code_3);
}

// ============================================================== the batch panel

void TfrmJBI092::chkTotalSaveClick() {
    // Unticking only hides the panel. The codes typed into it stay until bbtCancelClick clears
    // them, so they are there again at the next tick.
    if (!chkTotalSave->isChecked()) {
        panTotalSave->hide();
        return;
    }
    // Without this each tick of the box would add the whole list once more.
    cmbTicketPrint->clear();
    SqlQuery layouts;
    layouts.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0004' AND DETAIL <> ' ' ORDER BY DETAIL"));
    layouts.open();
    // Each entry starts with its code, for example "01 - name", because bbtTotalSaveClick cuts the
    // code back out of the text. Code and separator must keep this order.
    for (int r = 0; r < layouts.recordCount(); ++r)
        cmbTicketPrint->addItem(layouts.cellText(r, 0) + QStringLiteral(" - ") + layouts.cellText(r, 1));
    panTotalSave->show();
    // The panel shares its cell with the grid, so it has to be brought to the front to cover it.
    panTotalSave->raise();
}

void TfrmJBI092::bbtDcHelpClick(QObject*) {
    QString code;
    QString name;
    // A false result means nothing was chosen, and the field and its label keep what they had. The
    // amount passed along is the one in the inherited edt_unit_amt field at that moment.
    if (!ShowDiscountMethodHelp(code, name, edt_unit_amt->value())) return;
    edtDcCode->setText(code);
    lblDcCode->setText(name);
}

void TfrmJBI092::bbtSeasonHelpClick(QObject*) {
    lookUpCode("18", "Z0014", edtSeasonCode, lblSeasonCode);
    FocusEditIfFound(edtSeasonCodeDc);
}

void TfrmJBI092::bbtDayHelpClick(QObject*) {
    lookUpCode("19", "Z0010", edtDayCode, lblDayCode);
    FocusEditIfFound(edtDayCodeDc);
}

// One call per press with only the values of its own mode: the component starts empty each
// time, so nothing another mode left behind travels along.
void TfrmJBI092::bbtTotalSaveClick(QObject* sender) {
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;
    // Season 1 is the normal 100% code and cannot be a target of the batch registration. The text
    // is trimmed first, so "1 " is refused as well, while "2" goes on to the save. The same rule
    // holds for holiday class 1, the weekday code, below.
    if (sender == bbtSeasonCode && edtSeasonCode->text().trimmed() == u"1") {
        ShowInfo(QStringLiteral("정상(100%)코드는 메뉴 일괄등록을 할수 없습니다."));
        silentAbort();
    }
    if (sender == bbtDayCode && edtDayCode->text().trimmed() == u"1") {
        ShowInfo(QStringLiteral("주중코드는 메뉴 일괄등록을 할수 없습니다."));
        silentAbort();
    }
    // Filling the parameters and running the procedure are one unit for runSave. The hourglass
    // lives inside it and so ends with it, before the last handler shows an error.
    runSave(true, [&] {
        WaitCursor hourglass;
        prcTotalSave.clearValues();
        prcTotalSave.setParam(QStringLiteral("PUPJANG_CODE"), edt_search_upjang_code->text());
        // The pressed button decides the mode: 1 ticket layout, 2 discount method, 3 season, 4
        // holiday class. The final else stands for bbtDayCode, so a further save button needs its
        // own branch before it, or it would be sent as mode 4.
        if (sender == bbtTicketPrint) {
            prcTotalSave.setParam(QStringLiteral("PGUBUN"), QStringLiteral("1"));
            // The first two characters of the entry are the code: "01 - name" sends "01". With
            // nothing chosen the value is empty.
            prcTotalSave.setParam(QStringLiteral("PTICKET_TYPE"), cmbTicketPrint->currentText().left(2));
        } else if (sender == bbtDcCode) {
            prcTotalSave.setParam(QStringLiteral("PGUBUN"), QStringLiteral("2"));
            prcTotalSave.setParam(QStringLiteral("PDC_CALCU_CODE"), edtDcCode->text());
        } else if (sender == bbtSeasonCode) {
            prcTotalSave.setParam(QStringLiteral("PGUBUN"), QStringLiteral("3"));
            prcTotalSave.setParam(QStringLiteral("PSEASONCODE"), edtSeasonCode->text());
            prcTotalSave.setParam(QStringLiteral("PSEASONCODEDC"), edtSeasonCodeDc->text());
        } else {
            prcTotalSave.setParam(QStringLiteral("PGUBUN"), QStringLiteral("4"));
            prcTotalSave.setParam(QStringLiteral("PDAYCODE"), edtDayCode->text());
            prcTotalSave.setParam(QStringLiteral("PDAYCODEDC"), edtDayCodeDc->text());
        }
        // The user and the IP address go along in each of the four modes, since clearValues has
        // emptied them too.
        prcTotalSave.setParam(QStringLiteral("PU_EMP_NO"), userId);
        prcTotalSave.setParam(QStringLiteral("PU_IP"), localIP);
        prcTotalSave.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}

// The batch panel's 취소 closes the menu editor, as the editor's own does; the panel stays open
// until 일괄 수정 등록 is unticked.
void TfrmJBI092::bbtTotalCancelClick(QObject* sender) { bbtEachMenuCancelClick(sender); }
