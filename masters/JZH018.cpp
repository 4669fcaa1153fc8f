/*
 * Creates a ski menu, or rewrites a copied one, together with its POS button. Without the discount
 * policy the entry fields make one menu row. With it, two normal prices and the outlet's season
 * rates fill rgrFGrid, BuildSkiMenuRows turns that into the preview rgrMGrid, and each preview row
 * is saved. A copy from TfrmJZH021 fills the same fields and grids. The text of lblMenuCode tells
 * new from copied, and newSkiMenuCode carries the code from the first saved row to the later rows,
 * the button and the opener.
 */
#include "masters/JZH018.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JZH021.h"
#include "masters/MenuEntry.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// More than a caption: isCopy compares lblMenuCode with this text, so a label showing anything
// else makes the save treat the menu as a copied one.
const QString kNewCode = QStringLiteral("[신규생성]");
// Shown for a new menu until its button number is drawn during the save; copyMenu replaces it with
// the copied menu's number.
const QString kNoButtonYet = QStringLiteral("(Max 메뉴 번호 - 생성)");

// digits limits the input length and also picks the width: 6 gives a 90 pixel price field, 1 gives
// the 30 pixel field of the menu code digit. The start value 0 counts as "not entered" in the
// price checks.
NumberEdit* amountEdit(QWidget* parent, const QString& name, int digits) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setValue(0);
    edit->setFixedWidth(digits > 1 ? 90 : 30);
    return edit;
}

// Qt reports the main key as Key_Return and the keypad key as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJZH018::TfrmJZH018(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH018")) {
    QVBoxLayout* layout = BeginSkiDialog(this);
    setOkIsDefault(false);
    bbtOK->hide();
    bbtClose->setText(QStringLiteral("종 료"));
    resize(900, 640);

    auto* body = new QHBoxLayout;
    // Both build methods have to run before the signals are connected, because they create the
    // widgets that the connections below use.
    body->addWidget(buildEntry());
    body->addWidget(buildDiscountGroup(), 1);
    layout->addLayout(body, 1);

    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral("저 장"), panButtons);
    addEndButton(bbtSave);

    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    onClick(sbtHelp, [this] { sbtHelpClick(sbtHelp); });
    onClick(sbtMake, [this] { sbtMakeClick(sbtMake); });
    onClick(sbtCance, [this] { sbtCanceClick(sbtCance); });
    // clicked, unlike toggled, is not sent by setChecked. The handler can therefore tick or untick
    // the box itself without being called again, and copyMenu has to call it by hand.
    connect(chkDcMenu, &QCheckBox::clicked, this, [this] { guard([this] { chkDcMenuClick(); }); });
    connect(cbxUpjang, &QComboBox::activated, this, [this] { guard([this] { cbxUpjangChange(); }); });
    for (QComboBox* list : {cbxTicket, cbxDaeso, cbxSeason, cbxHoliday, cbxTicketType, cbxMenuClass, cbxType_01,
                            cbxType_02, cbxType_03})
        connect(list, &QComboBox::activated, this, [this, list] {
            guard([this, list] {
                // A lower type level follows the level above it.
                if (list == cbxType_01) fillTypeList(cbxType_02, 4, TextInParens(cbxType_01->currentText()));
                // Runs after the middle level has been refilled, so it reads the new middle
                // choice. Choosing "01" at the top lists middle codes such as "0102", and the
                // selected one decides which six-character codes appear here.
                if (list == cbxType_01 || list == cbxType_02) fillTypeList(cbxType_03, 6, TextInParens(cbxType_02->currentText()));
                // The hidden code list follows the visible name list by index. This runs for a
                // choice in any of the connected lists and changes nothing unless the ticket type
                // moved.
                cbxTicketCode->setCurrentIndex(cbxTicketType->currentIndex());
                m_changed = true;
            });
        });
    // textEdited reports typing only, so names set by copyMenu do not count as changes.
    for (QLineEdit* edit : {edtMenuName, edtShortName})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_changed = true; });

    // The procedure names are set once; the parameters are set anew for each call in saveMenus.
    m_menuProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
    m_buttonProc.setProcName(QStringLiteral("PR_JAI050_01"));
}

QWidget* TfrmJZH018::buildEntry() {
    auto* panel = new QWidget(panMain);
    panel->setObjectName(QStringLiteral("panEntry"));
    panel->setFixedWidth(360);
    FormRows rows(panel, 60);
    cbxUpjang = rows.combo(QStringLiteral("영업장"), QStringLiteral("cbxUpjang"), {});
    cbxTicket = rows.combo(QStringLiteral("권  종"), QStringLiteral("cbxTicket"), {});
    cbxDaeso = rows.combo(QStringLiteral("대  소"), QStringLiteral("cbxDaeso"), {});
    cbxSeason = rows.combo(QStringLiteral("시  즌"), QStringLiteral("cbxSeason"), {});
    cbxHoliday = rows.combo(QStringLiteral("휴  일"), QStringLiteral("cbxHoliday"), {});
    cbxType_01 = rows.combo(QStringLiteral("대분류"), QStringLiteral("cbxType_01"), {});
    cbxType_02 = rows.combo(QStringLiteral("중분류"), QStringLiteral("cbxType_02"), {});
    cbxType_03 = rows.combo(QStringLiteral("소분류"), QStringLiteral("cbxType_03"), {});

    // The menu code is shown in three parts: the fixed "50", one digit the user may enter, and the
    // serial or the new-menu text. menuCodeText joins them again.
    panMenuCode = new QFrame(panel);
    panMenuCode->setObjectName(QStringLiteral("panMenuCode"));
    panMenuCode->setFrameShape(QFrame::Panel);
    panMenuCode->setFrameShadow(QFrame::Sunken);
    auto* code = new QHBoxLayout(panMenuCode);
    code->setContentsMargins(4, 1, 4, 1);
    edtMenuGubun = amountEdit(panMenuCode, QStringLiteral("edtMenuGubun"), 1);
    lblMenuCode = new QLabel(kNewCode, panMenuCode);
    lblMenuCode->setObjectName(QStringLiteral("lblMenuCode"));
    code->addWidget(new QLabel(QStringLiteral("50"), panMenuCode));
    code->addWidget(edtMenuGubun);
    code->addWidget(lblMenuCode, 1);
    sbtHelp = new QToolButton(panel);
    sbtHelp->setObjectName(QStringLiteral("sbtHelp"));
    sbtHelp->setText(QStringLiteral("…"));
    // Without focus the button is skipped when Tab or Enter moves through the fields.
    sbtHelp->setFocusPolicy(Qt::NoFocus);
    rows.line(QStringLiteral("메  뉴"), {panMenuCode, sbtHelp});
    edtMenuName = rows.edit(QStringLiteral("메뉴명"), QStringLiteral("edtMenuName"), 30);
    edtShortName = rows.edit(QStringLiteral("단축명"), QStringLiteral("edtShortName"), 14);
    edtUnitAmt = amountEdit(panel, QStringLiteral("edtUnitAmt"), 6);
    rows.line(QStringLiteral("단  가"), {edtUnitAmt, makeCaption(panel, QStringLiteral("원"))});
    cbxTicketType = makeCombo(panel, QStringLiteral("cbxTicketType"), {});
    // Holds the ticket type codes in the same order as the names in cbxTicketType. Both lists must
    // be filled and selected in step, because the save reads the code from here.
    cbxTicketCode = makeCombo(panel, QStringLiteral("cbxTicketCode"), {});
    cbxTicketCode->hide();
    cbxTicketType->setMinimumWidth(160);
    rows.line(QStringLiteral("티  켓"), {cbxTicketType, cbxTicketCode});

    QGroupBox* pos = makeGroupBox(panel, QStringLiteral("grbPosMenu"), QStringLiteral("[ POS 메뉴 등록 ]"));
    FormRows posRows(pos, 60);
    cbxMenuClass = posRows.combo(QStringLiteral("메뉴 분류"), QStringLiteral("cbxMenuClass"), {});
    lblMenuNo = makeNameLabel(pos, QStringLiteral("lblMenuNo"));
    lblMenuNo->setMinimumWidth(160);
    posRows.line(QStringLiteral("메뉴 번호"), {lblMenuNo});
    rows.wide(pos);
    rows.stretch();
    return panel;
}

QWidget* TfrmJZH018::buildDiscountGroup() {
    auto* column = new QWidget(panMain);
    auto* outer = new QVBoxLayout(column);
    outer->setContentsMargins(0, 0, 0, 0);
    chkDcMenu = new QCheckBox(QStringLiteral("할인 정책 메뉴 생성"), column);
    chkDcMenu->setObjectName(QStringLiteral("chkDcMenu"));
    outer->addWidget(chkDcMenu);

    grbDcMenu = makeGroupBox(column, QStringLiteral("grbDcMenu"), {});
    auto* layout = new QVBoxLayout(grbDcMenu);
    auto* prices = new QHBoxLayout;
    edtAmt_01 = amountEdit(grbDcMenu, QStringLiteral("edtAmt_01"), 6);
    edtAmt_02 = amountEdit(grbDcMenu, QStringLiteral("edtAmt_02"), 6);
    sbtMake = makeActionButton(grbDcMenu, QStringLiteral("sbtMake"), QStringLiteral("메뉴 생성"), 85);
    sbtCance = makeActionButton(grbDcMenu, QStringLiteral("sbtCance"), QStringLiteral("메뉴 삭제"), 85);
    prices->addWidget(makeCaption(grbDcMenu, QStringLiteral("주 중 (정상가)")));
    prices->addWidget(edtAmt_01);
    prices->addWidget(makeCaption(grbDcMenu, QStringLiteral("원")));
    prices->addWidget(makeCaption(grbDcMenu, QStringLiteral("주 말 (정상가)")));
    prices->addWidget(edtAmt_02);
    prices->addWidget(makeCaption(grbDcMenu, QStringLiteral("원")));
    prices->addStretch(1);
    prices->addWidget(sbtMake);
    prices->addWidget(sbtCance);
    layout->addLayout(prices);

    rgrFGrid = new DataGrid(grbDcMenu);
    rgrFGrid->setObjectName(QStringLiteral("rgrFGrid"));
    // The column order is a contract: dcMenuTicked appends its values by position as code, name,
    // weekday price, weekend price, rate and chosen flag. The code is hidden but is the key for
    // finding a season's rate and its copied prices.
    rgrFGrid->addColumn(GridColumn(QStringLiteral("SEASON_CODE"), QStringLiteral("코드(구분)"), 0).bytes(0).hide().lock());
    rgrFGrid->addColumn(GridColumn(QStringLiteral("SEASON_NAME"), QStringLiteral("구  분"), 120).bytes(0).lock());
    // The titles are data too: BuildSkiMenuRows writes them as MENU_ITEM2_NAME into the preview
    // rows.
    for (const auto& [field, title] : {std::pair{"WEEKDAY_AMT", "주중"}, std::pair{"WEEKEND_AMT", "주말"}})
        rgrFGrid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), 90)
                                .type(GridDataType::Float)
                                .format(QStringLiteral("#,##0"))
                                .number(2)
                                .align(Qt::AlignRight));
    rgrFGrid->addColumn(GridColumn(QStringLiteral("RATE"), QStringLiteral("할인율"), 60).align(Qt::AlignHCenter).lock());
    // The cell text is "1" for a chosen season; copyMenu writes "0" to take a season out.
    rgrFGrid->addColumn(GridColumn(QStringLiteral("CHOSEN"), QStringLiteral("수정"), 40).checkBox());
    rgrFGrid->setAllowInsert(false);
    rgrFGrid->setAllowDelete(false);
    layout->addWidget(rgrFGrid, 2);

    rgrMGrid = makeListGrid(grbDcMenu, QStringLiteral("rgrMGrid"));
    // BuildSkiMenuRows sets cells by field name, so every field it names has to be among these
    // columns.
    AddSkiMenuGridColumns(rgrMGrid);
    layout->addWidget(rgrMGrid, 3);
    outer->addWidget(grbDcMenu, 1);
    return column;  // the check box stays usable while the group is disabled
}

// ------------------------------------------------------------------ lists

void TfrmJZH018::FormCreate() {
    TfrmZZH000::FormCreate();
    // The outlet comes first because the type lists and the POS menu classes below are queried by
    // its code.
    FillAndSelect(cbxUpjang, SkiOutletItems(false), dialogParams[0]);
    FillAndSelect(cbxTicket, CodeGroupItems(QStringLiteral("I0005"), false), {});
    FillAndSelect(cbxDaeso, CodeGroupItems(QStringLiteral("J0006"), false), {});
    FillAndSelect(cbxSeason, CodeGroupItems(QStringLiteral("Z0014"), false), {});
    FillAndSelect(cbxHoliday, CodeGroupItems(QStringLiteral("Z0010"), false), {});
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0004' AND DETAIL <> ' ' ORDER BY DETAIL"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        cbxTicketCode->addItem(q.field(0).asString());
        cbxTicketType->addItem(q.field(1).asString());
    }
    // Preselects the second ticket type. With one entry the index becomes 0, and with none it
    // becomes -1, which means no selection in Qt.
    const int second = cbxTicketType->count() > 1 ? 1 : cbxTicketType->count() - 1;
    cbxTicketType->setCurrentIndex(second);
    cbxTicketCode->setCurrentIndex(second);
    // Needs the selected outlet, as does fillMenuClasses.
    fillTypeLists();
    fillMenuClasses();
    lblMenuNo->setText(kNoButtonYet);
    grbDcMenu->setEnabled(false);
    m_keepGrids = false;
    // Filling the lists is not a user change, so the dialog starts unchanged.
    m_changed = false;
}

// The type codes form a tree by length: 2 characters at the top, 4 in the middle, 6 at the bottom,
// each beginning with its parent's code. For length 4 and parent "01" the query compares the first
// 4 - 2 = 2 characters with "01".
void TfrmJZH018::fillTypeList(QComboBox* list, int length, const QString& parent) {
    QStringList items;
    const QString outlet = TextInParens(cbxUpjang->currentText());
    // A lower level without a parent code is emptied without a query; otherwise it would list the
    // codes of every branch. An outlet without types thus leaves all three lists empty.
    if (!outlet.isEmpty() && (length == 2 || !parent.isEmpty())) {
        SqlQuery q;
        q.setSql(QStringLiteral(
            "SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
            "WHERE A.UPJANG_CODE = :UPJANG_CODE AND B.UPJANG_TYPE = '50' AND LENGTH(A.TYPE_CODE) = :LEN "
            "AND (:PARENT IS NULL OR SUBSTR(A.TYPE_CODE, 1, :PARENT_LEN) = :PARENT) ORDER BY A.TYPE_CODE"));
        q.setParam(QStringLiteral("UPJANG_CODE"), outlet);
        q.setParam(QStringLiteral("LEN"), length);
        q.setParam(QStringLiteral("PARENT_LEN"), length - 2);
        // The top level has no prefix to compare, so its parent is null and the IS NULL branch of
        // the query applies.
        q.setParam(QStringLiteral("PARENT"), length == 2 ? QString() : parent);
        q.open();
        for (q.first(); !q.eof(); q.next()) items.append(ParenItem(q.field(1).asString(), q.field(0).asString()));
    }
    FillAndSelect(list, items, {});
}

// Has to go from top to bottom, since each level reads the selection that the level above has just
// received.
void TfrmJZH018::fillTypeLists() {
    fillTypeList(cbxType_01, 2, {});
    fillTypeList(cbxType_02, 4, TextInParens(cbxType_01->currentText()));
    fillTypeList(cbxType_03, 6, TextInParens(cbxType_02->currentText()));
}

// The POS menu groups of the outlet that hold buttons.
void TfrmJZH018::fillMenuClasses() {
    QStringList items;
    SqlQuery q;
    q.setSql(QStringLiteral(
        "SELECT DISTINCT A.MENU_GROUP_NO, B.MENU_GROUP_NAME FROM JB030DT A JOIN JB030MS B "
        "ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_GROUP_NO = A.MENU_GROUP_NO "
        "WHERE A.UPJANG_CODE = :UPJANG_CODE ORDER BY A.MENU_GROUP_NO"));
    q.setParam(QStringLiteral("UPJANG_CODE"), TextInParens(cbxUpjang->currentText()));
    q.open();
    for (q.first(); !q.eof(); q.next()) items.append(ParenItem(q.field(1).asString(), q.field(0).asString()));
    // The placeholder has no code in parentheses, which is how bbtSaveClick notices that the
    // outlet has no menu class to put a button in.
    FillAndSelect(cbxMenuClass, items.isEmpty() ? QStringList{QStringLiteral("[조건없음]")} : items, {});
}

// Types and POS menu classes belong to an outlet, so the old choices would not fit the new one.
void TfrmJZH018::cbxUpjangChange() {
    fillTypeLists();
    fillMenuClasses();
    m_changed = true;
}

bool TfrmJZH018::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Enter moves on like Tab. The keypad Enter carries KeypadModifier, so that one is let
    // through; with Shift, Ctrl or Alt the key is not handled here.
    if (!isEnter(event->key()) || event->modifiers() & ~Qt::KeypadModifier) return false;
    // From the lowest type level the focus goes straight to the POS menu class, and from there to
    // the first normal price if discount menus are wanted, otherwise to the save button.
    if (field == cbxType_03) cbxMenuClass->setFocus(Qt::TabFocusReason);
    else if (field == cbxMenuClass) (chkDcMenu->isChecked() ? static_cast<QWidget*>(edtAmt_01) : bbtSave)->setFocus(Qt::TabFocusReason);
    else focusNextPrevChild(true);
    return true;
}

// ------------------------------------------------------------------ discount-policy menus

void TfrmJZH018::chkDcMenuClick() {
    // The box already has its new state here. Ticking it needs a menu name and a unit price above
    // 0; if one is missing, the tick is taken back and the focus goes to the empty field without a
    // message.
    if (chkDcMenu->isChecked()) {
        if (edtMenuName->text().trimmed().isEmpty()) {
            chkDcMenu->setChecked(false);
            edtMenuName->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (edtUnitAmt->wholeValue() <= 0) {
            chkDcMenu->setChecked(false);
            edtUnitAmt->setFocus(Qt::OtherFocusReason);
            return;
        }
        dcMenuTicked();
        return;
    }
    // With neither normal price entered, the box is unticked without a question.
    if (edtAmt_01->wholeValue() == 0 && edtAmt_02->wholeValue() == 0) return;
    if (AskYesNo(QStringLiteral("변경 사항이 있습니다.\r할인 정책 메뉴 생성 작업을 중단하시겠습니까?"))) {
        edtAmt_01->setValue(0);
        edtAmt_02->setValue(0);
        rgrFGrid->clearRows();
        rgrMGrid->clearRows();
        grbDcMenu->setEnabled(false);
        return;
    }
    // The user wants to go on, so the tick returns. The flag makes dcMenuTicked leave both grids
    // alone; without it the calculated prices and the preview would be lost.
    m_keepGrids = true;
    chkDcMenu->setChecked(true);
    dcMenuTicked();
}

// The rates of the outlet's column fill the rate grid, every season chosen; an outlet that has
// no rate column cannot have discount-policy menus.
void TfrmJZH018::dcMenuTicked() {
    const QString column = FindOutletRateColumn(TextInParens(cbxUpjang->currentText()));
    if (column.isEmpty()) {
        ShowInfo(QStringLiteral("할인율이 적용되지 않는 영업장 입니다.\r할인 정책 메뉴 생성을 할 수 없습니다."));
        chkDcMenu->setChecked(false);
        grbDcMenu->setEnabled(false);
        return;
    }
    // A fresh tick starts over: the old preview goes and the rates are read again.
    if (!m_keepGrids) {
        rgrFGrid->clearRows();
        rgrMGrid->clearRows();
        // New rows have no prices yet. The rate is stored with a percent sign for display, so a
        // rate of "30" appears as "30%".
        for (const SeasonRate& season : LoadSeasonRates(column))
            rgrFGrid->appendRow({season.code, season.name, {}, {}, season.rate + u'%', QStringLiteral("1")});
    }
    grbDcMenu->setEnabled(true);
    edtAmt_01->setFocus(Qt::OtherFocusReason);
    // The flag holds for one call only, so the next tick loads the rates again.
    m_keepGrids = false;
}

// Every season's price of one class from its normal price and the season's rate, matched by
// the season's code.
bool TfrmJZH018::priceSeasons(int column, double normalPrice) {
    // The rates are read again for the outlet selected now instead of being taken from the grid,
    // where they carry a percent sign.
    const QString rateColumn = FindOutletRateColumn(TextInParens(cbxUpjang->currentText()));
    QHash<QString, QString> rates;
    for (const SeasonRate& season : LoadSeasonRates(rateColumn)) rates.insert(season.code, season.rate);
    for (int row = 0; row < rgrFGrid->rowCount(); ++row) {
        const QString code = rgrFGrid->cellText(row, kRateSeasonCode);
        const std::optional<int> rate = ParseRate(rates.value(code));
        // A rate that does not parse stops the run. Rows above it already have their new price,
        // but the false result keeps sbtMakeClick from building a preview out of a half-priced
        // grid.
        if (!rate) {
            ShowError(QStringLiteral("시즌 %1 의 할인율 \"%2\" 은(는) 정수가 아닙니다.").arg(code, rates.value(code)));
            return false;
        }
        // Overwrites the price in every row, whether the season is chosen or not.
        rgrFGrid->setCell(row, column, SkiSeasonPrice(normalPrice, *rate));
    }
    return true;
}

// Prices the weekday column, then the weekend column, and builds the preview only when both
// succeed. A missing weekend price is reported after the weekday prices have been filled in, and
// the preview stays as it was.
void TfrmJZH018::sbtMakeClick(QObject*) {
    requireUsable(sbtMake);
    rgrFGrid->post();
    if (edtAmt_01->wholeValue() <= 0) {
        ShowInfo(QStringLiteral("주중 (정상가) 금액이 0 원 입니다. 적용 할 수 없습니다."));
        edtAmt_01->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!priceSeasons(kRateWeekday, edtAmt_01->wholeValue())) return;
    if (edtAmt_02->wholeValue() <= 0) {
        ShowInfo(QStringLiteral("주말 (정상가) 금액이 0 원 입니다. 적용 할 수 없습니다."));
        edtAmt_02->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!priceSeasons(kRateWeekend, edtAmt_02->wholeValue())) return;
    BuildSkiMenuRows();
}

// Empties the preview only. The normal prices and the rate grid remain, so the menus can be made
// again; until then bbtSaveClick refuses to save with the box ticked.
void TfrmJZH018::sbtCanceClick(QObject*) {
    requireUsable(sbtCance);
    rgrMGrid->clearRows();
}

// For a copied menu with digit 2 and serial 12345 this gives "50212345". For a new menu the last
// part is the new-menu text, so the result is only for display until saveMenus puts the drawn code
// in its place.
QString TfrmJZH018::menuCodeText() const {
    return QStringLiteral("50") + QString::number(edtMenuGubun->wholeValue()) + lblMenuCode->text();
}

bool TfrmJZH018::isCopy() const { return lblMenuCode->text() != kNewCode; }

// Makes two rows, weekday and weekend, for each chosen season: four chosen seasons give eight
// rows. Season and day class come from the rate grid here, not from cbxSeason and cbxHoliday.
void TfrmJZH018::BuildSkiMenuRows() {
    rgrFGrid->post();
    rgrMGrid->clearRows();
    const QString outlet = cbxUpjang->currentText();
    // Values shared by all rows, matched to the columns by field name. Several constants, such as
    // the menu class "51", the discount method "15" and the display times, are repeated in
    // saveMenus for the single menu, so a change has to be made in both places.
    const QList<std::pair<const char*, QString>> fixed{
        {"UPJANG_CODE", TextInParens(outlet)},
        {"UPJANG_NAME", TextBeforeParen(outlet)},
        {"MENU_CODE", menuCodeText()},
        {"MENU_NAME", edtMenuName->text()},
        {"MENU_SHORT_NAME", edtShortName->text()},
        {"DAESO_CODE", TextInParens(cbxDaeso->currentText())},
        {"DAESO_NAME", TextBeforeParen(cbxDaeso->currentText())},
        {"TICKET_KIND", TextInParens(cbxTicket->currentText())},
        {"TICKET_KIND_NAME", TextBeforeParen(cbxTicket->currentText())},
        {"TAX_YN", QStringLiteral("Y")},
        {"MENU_GUBUN_CODE", QStringLiteral("51")},
        {"TAX_CALCU_CODE", QStringLiteral("1")},
        {"DC_CALCU_CODE", QStringLiteral("15")},
        {"DC_YN", QStringLiteral("Y")},
        {"TICKET_TYPE", QStringLiteral("01")},
        {"DISP_TIME_FROM", QStringLiteral("0000")},
        {"DISP_TIME_TO", QStringLiteral("2400")},
        {"TYPE_CODE_1", TextInParens(cbxType_01->currentText())},
        {"TYPE_NAME_1", TextBeforeParen(cbxType_01->currentText())},
        {"TYPE_CODE_2", TextInParens(cbxType_02->currentText())},
        {"TYPE_NAME_2", TextBeforeParen(cbxType_02->currentText())},
        {"TYPE_CODE_3", TextInParens(cbxType_03->currentText())},
        {"TYPE_NAME_3", TextBeforeParen(cbxType_03->currentText())},
        {"USE_YN", QStringLiteral("Y")},
        {"U_DATE", TodayYmd()},
        {"U_EMP_NAME", userId},
    };
    for (int season = 0; season < rgrFGrid->rowCount(); ++season) {
        if (rgrFGrid->cellText(season, kRateChosen) != u"1") continue;
        // The casts give the loop plain column numbers, which serve both for the comparison and
        // for reading the cells.
        for (const int priceColumn : {int(kRateWeekday), int(kRateWeekend)}) {
            const int row = rgrMGrid->appendRow();
            for (const auto& [field, value] : fixed) rgrMGrid->setCell(row, QLatin1String(field), value);
            rgrMGrid->setCell(row, QStringLiteral("MENU_ITEM1"), rgrFGrid->cellText(season, kRateSeasonCode));
            rgrMGrid->setCell(row, QStringLiteral("MENU_ITEM1_NAME"), rgrFGrid->cellText(season, kRateSeasonName));
            const bool weekday = priceColumn == kRateWeekday;
            // "1" is weekday and "2" is weekend. copyMenu relies on the same codes when it puts
            // prices back into the rate grid.
            rgrMGrid->setCell(row, QStringLiteral("MENU_ITEM2"), weekday ? QStringLiteral("1") : QStringLiteral("2"));
            rgrMGrid->setCell(row, QStringLiteral("MENU_ITEM2_NAME"), rgrFGrid->columnTitle(priceColumn));
            // Takes the price from the grid rather than from the rate, so one typed over after 메뉴
            // 생성 is used if the rows are built again from here. An empty price becomes 0.
            rgrMGrid->setCell(row, QStringLiteral("UNIT_AMT"), rgrFGrid->cellValue(season, priceColumn).toDouble());
        }
    }
}

// ------------------------------------------------------------------ copy

void TfrmJZH018::sbtHelpClick(QObject*) {
    // dialogParams serves both directions: the outlet goes in at 0 and 1, and after a choice 0
    // holds the menu code and the following entries the menu's fields. Clearing it first keeps old
    // values from passing as an answer.
    ClearDialogParams();
    dialogParams[0] = TextInParens(cbxUpjang->currentText());
    dialogParams[1] = cbxUpjang->currentText();
    auto* window = new TfrmJZH021(this);
    window->ensureCreated();
    QList<QList<QVariant>> rows;
    // The rows are gathered in the callback, while the window and its grid still exist; copyMenu
    // then works on the copies.
    const bool chosen = Modal::execAndFree(window, [&] {
        const QString code = dialogParams[0];
        // The grid can list several menus, and one menu has a row for each season and day class,
        // so all rows with the chosen code are taken.
        for (int r = 0; r < window->rgrGrid->rowCount(); ++r)
            if (window->rgrGrid->cellText(r, QStringLiteral("MENU_CODE")) == code) rows.append(window->rgrGrid->rowValues(r));
    });
    if (chosen) copyMenu(rows);
}

// The chosen menu becomes the dialog's: its fields, its season rows as the preview and their
// prices in the rate grid.
void TfrmJZH018::copyMenu(const QList<QList<QVariant>>& rows) {
    rgrMGrid->clearRows();
    const QString code = dialogParams[0];
    // Splits the eight-character code behind the fixed "50": for "50212345" the digit is 2 and the
    // label shows "12345". Setting the label is also what turns the dialog into copy mode.
    edtMenuGubun->setValue(code.mid(2, 1).toInt());
    lblMenuCode->setText(code.mid(3, 5));
    edtMenuName->setText(dialogParams[1]);
    edtShortName->setText(dialogParams[2]);
    cbxTicket->setCurrentIndex(ComboIndexOfDefault(dialogParams[3], cbxTicket, 0));
    cbxDaeso->setCurrentIndex(ComboIndexOfDefault(dialogParams[4], cbxDaeso, 0));
    cbxSeason->setCurrentIndex(ComboIndexOfDefault(dialogParams[5], cbxSeason, 0));
    cbxHoliday->setCurrentIndex(ComboIndexOfDefault(dialogParams[6], cbxHoliday, 0));
    edtUnitAmt->setValue(dialogParams[7].toDouble());
    // The ticket type is handed over as a code, so it is looked up in the hidden list and the
    // index found is used for both.
    const int ticket = ComboIndexOfDefault(dialogParams[8], cbxTicketCode, 0);
    cbxTicketCode->setCurrentIndex(ticket);
    cbxTicketType->setCurrentIndex(ticket);
    // Each level has to be selected before the next one is filled, because a list only holds the
    // children of the current choice. Selecting the lower level earlier would search the wrong
    // branch.
    cbxType_01->setCurrentIndex(ComboIndexOfDefault(dialogParams[10], cbxType_01, 0));
    fillTypeList(cbxType_02, 4, TextInParens(cbxType_01->currentText()));
    cbxType_02->setCurrentIndex(ComboIndexOfDefault(dialogParams[11], cbxType_02, 0));
    fillTypeList(cbxType_03, 6, TextInParens(cbxType_02->currentText()));
    cbxType_03->setCurrentIndex(ComboIndexOfDefault(dialogParams[12], cbxType_03, 0));
    cbxMenuClass->setCurrentIndex(ComboIndexOfDefault(dialogParams[13], cbxMenuClass, 0));
    // saveMenus tests this text: blank means that the copied menu still needs a button.
    lblMenuNo->setText(dialogParams[14]);

    // The code is the copied menu's: its rows are written again under it.
    edtMenuGubun->setEnabled(false);
    // setChecked does not send clicked, so the handler is called directly. It may take the tick
    // back, for example for an outlet without a rate column, which is why the box is tested again
    // below.
    chkDcMenu->setChecked(true);
    chkDcMenuClick();
    // Whichever way the handler decided, a copied menu stays in that mode.
    chkDcMenu->setEnabled(false);
    if (chkDcMenu->isChecked()) {
        // Values are appended by position, so this grid and the one in TfrmJZH021 must have the
        // same column order.
        for (const QList<QVariant>& values : rows) rgrMGrid->appendRow(values);
        const int season = rgrMGrid->columnIndex(QStringLiteral("MENU_ITEM1"));
        const int seasonName = rgrMGrid->columnIndex(QStringLiteral("MENU_ITEM1_NAME"));
        const int holiday = rgrMGrid->columnIndex(QStringLiteral("MENU_ITEM2"));
        const int price = rgrMGrid->columnIndex(QStringLiteral("UNIT_AMT"));
        // The prices are set to null, not 0, so that the last loop can tell a missing price from
        // one of 0.
        for (int r = 0; r < rgrFGrid->rowCount(); ++r)
            for (int c : {int(kRateWeekday), int(kRateWeekend)}) rgrFGrid->setCell(r, c, QVariant());
        for (int r = 0; r < rgrMGrid->rowCount(); ++r) {
            const bool weekday = rgrMGrid->cellText(r, holiday) == u"1";
            // The normal season's prices are the normal prices.
            if (rgrMGrid->cellText(r, seasonName).startsWith(QStringLiteral("정상")))
                (weekday ? edtAmt_01 : edtAmt_02)->setValue(rgrMGrid->cellValue(r, price).toDouble());
            // Seasons are matched by code. A copied row whose season is not in the rate grid stays
            // in the preview but has no rate row.
            for (int s = 0; s < rgrFGrid->rowCount(); ++s)
                if (rgrFGrid->cellText(s, kRateSeasonCode) == rgrMGrid->cellText(r, season))
                    rgrFGrid->setCell(s, weekday ? kRateWeekday : kRateWeekend, rgrMGrid->cellValue(r, price));
        }
        // A season needs both prices to stay chosen. If the copied menu has a weekday price of
        // 30000 but no weekend row, the season is set to "0", and making the menus again does not
        // add it.
        for (int s = 0; s < rgrFGrid->rowCount(); ++s)
            if (rgrFGrid->cellValue(s, kRateWeekday).isNull() || rgrFGrid->cellValue(s, kRateWeekend).isNull())
                rgrFGrid->setCell(s, kRateChosen, QStringLiteral("0"));
    }
    // All values above come from the copied menu, so closing now needs no question.
    m_changed = false;
}

// ------------------------------------------------------------------ save and close

void TfrmJZH018::bbtSaveClick(QObject*) {
    requireUsable(bbtSave);
    // The checks run from the entry fields to the preview; each one that fails ends the save
    // before the question is asked or anything is written.
    rgrFGrid->post();
    if (edtMenuName->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("메뉴명을 입력하십시오!"));
        edtMenuName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (edtUnitAmt->wholeValue() <= 0) {
        ShowInfo(QStringLiteral("판매 단가를 입력하십시오!"));
        edtUnitAmt->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (TextInParens(cbxMenuClass->currentText()).isEmpty()) {
        ShowInfo(QStringLiteral("메뉴 분류 정보가 없습니다.\r메뉴 분류 정보 등록 후 메뉴를 등록하시기 바랍니다."));
        return;
    }
    // With the box ticked only preview rows are saved, so an empty preview would store a button
    // without a menu.
    if (chkDcMenu->isChecked() && rgrMGrid->isEmpty()) {
        ShowInfo(QStringLiteral("생성된 할인 정책 메뉴가 없습니다.\r메뉴 생성 후 저장하시기 바랍니다."));
        sbtMake->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!AskYesNo(QStringLiteral("저장하시겠습니까?"))) return;
    // Must be empty before saveMenus starts: a code left over from an earlier attempt would make
    // the first row of a new menu be saved as a further row of that code.
    newSkiMenuCode.clear();
    WaitCursor wait;
    // On failure the code is cleared as well, so that the opener does not receive the code of a
    // menu that was not stored.
    runSave(true, [this] { saveMenus(); }, [this](const QString& text) {
        newSkiMenuCode.clear();
        ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text);
    });
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    done(QDialog::Accepted);
}

// The menu rows, then the button. A new menu's first row draws its code (the next serial of
// "50" + digit within the outlet, under the procedure's lock); its other rows take that code.
// Rows of a copied menu keep its code, and a copied menu that has a button already gets no
// second one.
void TfrmJZH018::saveMenus() {
    const MenuCodeFormat format = MenuCode::skiCreation(int(edtMenuGubun->wholeValue()));
    // Takes the entry by value because it may replace the menu code. For a new menu with four
    // rows, the first goes out with "I" and a code request, and the other three with "U" and the
    // code drawn by the first. The rows must therefore be saved one after another.
    auto save = [this, &format](MenuEntry entry) {
        if (isCopy()) {
            SaveMenuEntry(m_menuProc, entry, QStringLiteral("U"));
            newSkiMenuCode = entry.key.menuCode;
        } else if (newSkiMenuCode.isEmpty()) {
            entry.key.menuCode = MenuCode::request(format);
            // The real code is the one SaveMenuEntry returns; the request put into the entry only
            // describes its form.
            newSkiMenuCode = SaveMenuEntry(m_menuProc, entry, QStringLiteral("I"));
        } else {
            entry.key.menuCode = newSkiMenuCode;
            SaveMenuEntry(m_menuProc, entry, QStringLiteral("U"));
        }
    };
    if (chkDcMenu->isChecked()) {
        for (int row = 0; row < rgrMGrid->rowCount(); ++row) save(SkiMenuEntryFromRow(rgrMGrid, row));
    } else {
        // Without the discount policy the menu is a single row, and season, day class and price
        // come straight from the entry fields.
        MenuEntry e(MenuKind::Ski);
        e.key.outletCode = TextInParens(cbxUpjang->currentText());
        e.key.dimensions.item1 = TextInParens(cbxSeason->currentText());
        e.key.dimensions.item2 = TextInParens(cbxHoliday->currentText());
        e.name = edtMenuName->text();
        e.shortName = edtShortName->text();
        e.gubunCode = QStringLiteral("51");
        e.taxYn = QStringLiteral("Y");
        e.taxCalcuCode = QStringLiteral("1");
        e.unitAmt = edtUnitAmt->wholeValue();
        e.typeCode1 = TextInParens(cbxType_01->currentText());
        e.typeCode2 = TextInParens(cbxType_02->currentText());
        e.typeCode3 = TextInParens(cbxType_03->currentText());
        e.ticketKind = TextInParens(cbxTicket->currentText());
        e.daesoCode = TextInParens(cbxDaeso->currentText());
        e.dispTimeFrom = QStringLiteral("0000");
        e.dispTimeTo = QStringLiteral("2400");
        e.dcYn = QStringLiteral("Y");
        e.dcCalcuCode = QStringLiteral("15");
        e.openCodeYn = QStringLiteral("N");
        e.kitchenPrtYn = QStringLiteral("N");
        e.ticketType = cbxTicketCode->currentText();
        e.useYn = QStringLiteral("Y");
        // This is the real key for a copied menu only; for a new one save replaces it with the
        // requested code.
        e.key.menuCode = menuCodeText();
        save(e);
    }
    if (isCopy() && !lblMenuNo->text().trimmed().isEmpty()) return;

    // From here on only the button is written. It needs newSkiMenuCode, so the menu rows have to
    // be saved first.
    const QString outlet = TextInParens(cbxUpjang->currentText());
    const QString group = TextInParens(cbxMenuClass->currentText());
    // Drawn for this outlet and menu class, and used both as the button number and as its display
    // position.
    const int button = NextNumber(QStringLiteral("MENU_NO"), outlet, group, QStringLiteral("6")).toInt();
    // "I" refuses a button number another workstation took since it was drawn.
    const NamedValues values{
        {QStringLiteral("PUPJANG_CODE"), outlet},       {QStringLiteral("PMENU_GROUP_NO"), group.toInt()},
        {QStringLiteral("PMENU_NO"), button},           {QStringLiteral("PMENU_CODE"), newSkiMenuCode},
        {QStringLiteral("PDISPLAY_SEQ"), button},       {QStringLiteral("PU_EMP_NO"), userId},
        {QStringLiteral("PU_IP"), localIP},             {QStringLiteral("PGUBUN"), QStringLiteral("I")},
    };
    // Parameters are matched by name, so their order in the list does not matter.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) m_buttonProc.setParam(it.key(), it.value());
    m_buttonProc.execProc();
}

void TfrmJZH018::bbtCloseClick(QObject* sender) {
    requireUsable(bbtClose);
    // Answering no keeps the dialog open with its input; a successful save ends through done and
    // never reaches this question.
    if (m_changed && !AskYesNo(QStringLiteral("변경 사항이 있습니다. 종료하시겠습니까?"))) return;
    TfrmZZH000::bbtCloseClick(sender);
}
