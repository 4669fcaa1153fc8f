/*
 * Maintains discount rows, each identified by an outlet and a member number, through a list and an
 * entry panel. A search fills cdsGrid and the grid, a row change copies the row into the panel,
 * and saving or deleting sends the panel's values, not the grid's, to one stored procedure. A
 * search disables bbtCreate and bbtCopy (query mode) and Add enables them (new mode); the state of
 * bbtCreate is read back later as the mode. In new mode m_outletList can replace the single
 * outlet, and a save then makes one call per outlet. qryQuery is shared by the small code lookups,
 * so none of them may leave it open.
 */
#include "discounts/JEI020.h"
#include "framework/session/Session.h"
#include "discounts/JEH020.h"
#include "discounts/JEH021.h"
#include "discounts/JZH009.h"
#include "discounts/ListRecords.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJEI020)

namespace {

// The rows of the outlets in use of the user's outlet types whose number has a card holder, with
// the holder's name and validity.
const QString kListSql =
    u"SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.MEMBER_NO, H.MEMBER_NAME,"
    " A.MEMBER_ADD_NO_TITLE, A.MEMBER_ADD_NO_LENGTH, A.MEMBER_ADD_NO_ID_NO_YN, A.QTY_ACCEPT_YN, A.GENDER_CODE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0008' AND Z.DETAIL = A.GENDER_CODE) AS GENDER_NAME,"
    " A.APPLY_MMDD, A.APPLY_WEEKDAY, A.MEMBER_GROUP_CODE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'B0001' AND Z.DETAIL = A.MEMBER_GROUP_CODE) AS MEMBER_GROUP_NAME,"
    " A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    " A.DC_RATE, A.SO_DC_RATE, A.ONCE_USE_QTY, A.DAILY_USE_QTY, A.LIMIT_AGE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0021' AND Z.DETAIL = A.CARD_COMPANY_CODE) AS CARD_COMPANY_NAME,"
    " A.CARD_COMPANY_CODE, A.USE_YN, A.U_DATE, A.U_EMP_NO,"
    " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS EMP_NAME,"
    " H.USE_DATE_FROM, H.USE_DATE_TO"
    " FROM JC020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " JOIN BB010MS H ON H.MEMBER_NO = A.MEMBER_NO"
    " WHERE (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
    " AND (:MEMBER_NO IS NULL OR A.MEMBER_NO = :MEMBER_NO)"
    " AND B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')"
    " AND B.USE_YN = 'Y'"
    " ORDER BY A.UPJANG_CODE, A.MEMBER_NO"_s;

// Y stands first in both lists, and clearEditPanel() relies on it when it selects index 0.
const QStringList kIdNoItems{u"Y : 주민번호"_s, u"N : 기타"_s};
const QStringList kUseItems{u"Y : 사용"_s, u"N : 미사용"_s};
// One character for each of the seven weekdays, which is also the byte limit of edt_apply_weekday.
const QString kEveryDay = u"1111111"_s;

constexpr int kCaptionWidth = 86;

// Qt reports the main Return key and the keypad Enter as different keys, so both are tested.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

QLabel* hint(QWidget* parent, const QString& text) {
    QLabel* label = makeCaption(parent, text);
    label->setStyleSheet(u"color: blue;"_s);
    return label;
}

QLineEdit* shortEdit(QWidget* parent, const QString& name, int bytes, int width, bool digitsOnly) {
    QLineEdit* edit = makeEdit(parent, name, bytes, digitsOnly);
    edit->setFixedWidth(width);
    return edit;
}

// A Y/N combo with no choice yet.
QComboBox* flagCombo(QWidget* parent, const QString& name, const QStringList& items) {
    QComboBox* combo = makeCombo(parent, name, items, ComboStart::NoChoice);
    combo->setFixedWidth(110);
    return combo;
}

// "[field] 는 필수 입력 항목입니다." with the text after it, and the focus on the field.
void requireWithNote(const QString& value, const QString& message, QWidget* field) {
    // A value of blanks alone counts as missing. The message and the focus come before
    // silentAbort(), so the user already stands on the field when the action is given up.
    if (!value.trimmed().isEmpty()) return;
    ShowInfo(message);
    field->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

}  // namespace

TfrmJEI020::TfrmJEI020(QWidget* parent) : TfrmZZI020(parent, u"frmJEI020"_s) {
    setWindowTitle(u"비회원 할인 등록"_s);

    const LookupField number = addSearchLookup(panSearch, u"우 대 번 호"_s, u"edt_search_member_no"_s, 10,
                                               u"bbt_help_search_member_no"_s, u"lbl_search_member_name"_s, true);
    const LookupField outlet = addSearchLookup(panSearch, u"영 업 장"_s, u"edt_search_upjang_code"_s, 4,
                                               u"bbt_help_search_upjang_code"_s, u"lbl_search_upjang_name"_s, true);
    number.assignTo(edt_search_member_no, bbt_help_search_member_no, lbl_search_member_name);
    outlet.assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    // The number needs a lookup of its own, since its names come from MEMBER_NAME in BB010MS and
    // not from a code group. The label is overwritten with result in every case, so if the lookup
    // leaves it empty, no stale name stays beside the number.
    m_codes.add(number,
                [](int& key, QLineEdit* edit, QLabel* name) {
                    QString result;
                    OpenCodeHelp(key, u"26"_s, u"99"_s, result, edit->text(), QString(), u"BB010MS"_s,
                                 u"MEMBER_NAME"_s, name->text());
                    name->setText(result);
                },
                edt_search_upjang_code);
    m_codes.addOutlet(outlet, u"7"_s, bbtSearch);

    // Index 0 puts the entry panel above whatever panMain already holds. The cast requires that
    // the layout of panMain is a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, buildEntryPanel());
    buildGrid();

    bbtDCOrder = makeButton(u"bbtDCOrder"_s, u"POS 할인버튼 순서"_s, panButtons);
    bbtDCOrder->setFixedWidth(120);
    addBarButton(bbtDCOrder);

    onClick(bbtCreate, [this] { bbtCreateClick(bbtCreate); });
    onClick(bbtCopy, [this] { bbtCopyClick(bbtCopy); });
    onClick(bbtDCOrder, [this] { bbtDCOrderClick(bbtDCOrder); });
    onClick(bbtWeekdayOK, [this] { bbtWeekdayOKClick(bbtWeekdayOK); });
    // This slot and the next run inside guard(), because Qt does not support exceptions leaving a
    // slot and the name query behind the gender combo can throw.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    connect(cmb_gender_code, &QComboBox::currentIndexChanged, this, [this] { guard([this] { showGenderName(); }); });

    // Saving and deleting share this procedure; the code given to addCall(), U or D, tells them
    // apart.
    dbxstdProc.setProcName(u"PR_JEI020_01"_s);
}

// ------------------------------------------------------------------ layout

QFrame* TfrmJEI020::buildEntryPanel() {
    auto* entry = new QFrame(panMain);
    entry->setObjectName(u"panEntry"_s);
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);
    groups->addWidget(buildBasicGroup(entry), 4);
    groups->addWidget(buildDiscountGroup(entry), 4);
    groups->addWidget(buildOtherGroup(entry), 4);
    return entry;
}

QGroupBox* TfrmJEI020::buildBasicGroup(QWidget* parent) {
    QGroupBox* group = makeGroupBox(parent, u"grpBasic"_s, u" [ 기본 정보 ] "_s);
    FormRows rows(group, kCaptionWidth);
    const LookupField outlet = rows.code(u"* 영업장 코드"_s, u"edt_upjang_code"_s, 4, u"bbt_help_upjang_code"_s,
                                         u"lbl_upjang_name"_s, true);
    outlet.assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    bbtCopy = makeActionButton(group, u"bbtCopy"_s, u"선택"_s, 60);
    bbtCreate = makeActionButton(group, u"bbtCreate"_s, u"신규/조회"_s, 80);
    rows.line({bbtCopy, bbtCreate});

    edt_member_no = shortEdit(group, u"edt_member_no"_s, 10, 90, false);
    edt_member_no->setReadOnly(true);  // filled from the number window or the list
    lbl_member_name = makeNameLabel(group, u"lbl_member_name"_s);
    rows.line(u"* 우 대  번 호"_s, {edt_member_no, lbl_member_name});
    edt_member_add_no_title = shortEdit(group, u"edt_member_add_no_title"_s, 8, 90, false);
    rows.line(u"   제          목"_s, {edt_member_add_no_title, hint(group, u" [ 제       목]"_s)});
    edt_member_add_no_length = shortEdit(group, u"edt_member_add_no_length"_s, 2, 40, true);
    rows.line(u"   자    릿   수"_s,
              {edt_member_add_no_length, makeCaption(group, u"자리"_s), hint(group, u" [ 자  릿  수]"_s)});
    cmb_member_add_no_id_no_yn = flagCombo(group, u"cmb_member_add_no_id_no_yn"_s, kIdNoItems);
    rows.line(u"   구          분"_s, {cmb_member_add_no_id_no_yn, hint(group, u" [ 주민 번호]"_s)});
    rows.stretch();

    m_codes.addOutlet(outlet, u"7"_s, bbtCreate);
    // A code that is not an outlet may be the start of a list: the picker is offered instead.
    m_codes.setAfterLookUp(edt_upjang_code, [this] { bbtCopy->setEnabled(!helpFound); });
    return group;
}

QGroupBox* TfrmJEI020::buildDiscountGroup(QWidget* parent) {
    QGroupBox* group = makeGroupBox(parent, u"grpDiscount"_s, u" [ 할인 정보 ] "_s);
    FormRows rows(group, kCaptionWidth);
    // The combo stays empty until loadGenders() fills it from FormCreate().
    cmb_gender_code = makeCombo(group, u"cmb_gender_code"_s, {}, ComboStart::NoChoice);
    cmb_gender_code->setFixedWidth(50);
    lbl_gender_name = makeNameLabel(group, u"lbl_gender_name"_s);
    rows.line(u"성 별 적 용"_s, {cmb_gender_code, lbl_gender_name});
    cmb_qty_accept_yn = flagCombo(group, u"cmb_qty_accept_yn"_s, kUseItems);
    rows.line(u"수 량 적 용"_s, {cmb_qty_accept_yn});
    med_apply_mmdd = new MaskEdit(u"99/99;0; "_s, group);
    med_apply_mmdd->setObjectName(u"med_apply_mmdd"_s);
    med_apply_mmdd->setFixedWidth(60);
    rows.line(u"적 용 일 자"_s, {med_apply_mmdd});
    edt_apply_weekday = shortEdit(group, u"edt_apply_weekday"_s, 7, 70, true);
    rows.line(u"적 용 요 일"_s, {edt_apply_weekday});
    rows.wide(buildWeekdayPanel(group));
    // The rates are not limited to digits, so that a decimal point can be typed: 12.55 just fills
    // the five bytes.
    edt_dc_rate = shortEdit(group, u"edt_dc_rate"_s, 5, 50, false);
    edt_so_dc_rate = shortEdit(group, u"edt_so_dc_rate"_s, 5, 50, false);
    rows.line(u"할   인   율"_s, {makeCaption(group, u"대인"_s), edt_dc_rate, makeCaption(group, u"%"_s),
                                  makeCaption(group, u"소인"_s), edt_so_dc_rate, makeCaption(group, u"%"_s)});
    edt_limit_age = shortEdit(group, u"edt_limit_age"_s, 3, 50, true);
    rows.line(u"연 령 제 한"_s, {edt_limit_age, makeCaption(group, u"세"_s)});
    rows.stretch();
    return group;
}

// The weekday panel: closed it is a strip of 30 pixels, open it shows the boxes.
QFrame* TfrmJEI020::buildWeekdayPanel(QWidget* parent) {
    pnlWeekday = new QFrame(parent);
    pnlWeekday->setObjectName(u"pnlWeekday"_s);
    pnlWeekday->setFrameShape(QFrame::StyledPanel);
    pnlWeekday->setFixedHeight(30);
    auto* grid = new QGridLayout(pnlWeekday);
    grid->setContentsMargins(4, 2, 4, 2);
    chkWeekAll = new QCheckBox(u"전   체"_s, pnlWeekday);
    chkWeekAll->setObjectName(u"chkWeekAll"_s);
    grid->addWidget(chkWeekAll, 0, 0);
    static const char* const days[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    // Row 0 holds the box for all days and the confirm button. Days 0 to 3, Sunday to Wednesday,
    // take row 1, and days 4 to 6 take columns 0 to 2 of row 2; day 5, for instance, lands in row
    // 2, column 1. The object names count from 1 while the array counts from 0.
    for (int d = 0; d < 7; ++d) {
        chkWeekdays[d] = new QCheckBox(QString::fromUtf8(days[d]), pnlWeekday);
        chkWeekdays[d]->setObjectName(u"chkWeekday%1"_s.arg(d + 1));
        grid->addWidget(chkWeekdays[d], 1 + d / 4, d % 4);
    }
    bbtWeekdayOK = makeActionButton(pnlWeekday, u"bbtWeekdayOK"_s, u" 확 인"_s, 70);
    grid->addWidget(bbtWeekdayOK, 0, 3);
    // This must follow the creation of the last child, as findChildren() returns just what exists
    // by then. Hiding the children one by one keeps the strip itself visible, and a widget hidden
    // explicitly stays hidden when its parent is shown.
    for (QWidget* w : pnlWeekday->findChildren<QWidget*>()) w->setVisible(false);
    return pnlWeekday;
}

QGroupBox* TfrmJEI020::buildOtherGroup(QWidget* parent) {
    QGroupBox* group = makeGroupBox(parent, u"grpOther"_s, u" [ 기타 정보 ] "_s);
    FormRows rows(group, kCaptionWidth);
    const LookupField memberGroup = rows.code(u"비회원  구  분"_s, u"edt_member_group_code"_s, 2,
                                              u"bbt_help_member_group_code"_s, u"lbl_member_group_name"_s, true);
    const LookupField guest = rows.code(u"우  대   구  분"_s, u"edt_guest_type"_s, 3, u"bbt_help_guest_type"_s,
                                        u"lbl_guest_type_name"_s, true);
    // Digits only would rule out the minus sign of -1, the proposal for unlimited use, so both
    // counts are opened up and then handed to allowCount().
    edt_once_use_qty = shortEdit(group, u"edt_once_use_qty"_s, 0, 50, false);
    allowCount(edt_once_use_qty, 4);
    rows.line(u"일회 사용횟수"_s, {edt_once_use_qty, makeCaption(group, u"회"_s)});
    edt_daily_use_qty = shortEdit(group, u"edt_daily_use_qty"_s, 0, 50, false);
    allowCount(edt_daily_use_qty, 4);
    rows.line(u"일 사용횟수"_s, {edt_daily_use_qty, makeCaption(group, u"회"_s)});
    const LookupField card = rows.code(u"신용카드 회사"_s, u"edt_card_company_code"_s, 4,
                                       u"bbt_help_card_company_code"_s, u"lbl_card_company_name"_s, true);
    cmb_use_yn = flagCombo(group, u"cmb_use_yn"_s, kUseItems);
    rows.line(u"사  용   여  부"_s, {cmb_use_yn});
    rows.stretch();

    // The members must be set before the lookups are registered: the member group names
    // edt_guest_type as its follow-up field, and that pointer is not valid until guest.assignTo()
    // has run.
    memberGroup.assignTo(edt_member_group_code, bbt_help_member_group_code, lbl_member_group_name);
    guest.assignTo(edt_guest_type, bbt_help_guest_type, lbl_guest_type_name);
    card.assignTo(edt_card_company_code, bbt_help_card_company_code, lbl_card_company_name);
    m_codes.addCode(memberGroup, u"27"_s, u"B0001"_s, edt_guest_type);
    // No fixed follow-up field is given, because the next stop depends on the quantity choice.
    // While that is Y both count fields are disabled, and the callback below goes straight to the
    // card company.
    m_codes.addCode(guest, u"25"_s, u"Z0006"_s, nullptr);
    m_codes.setAfterLookUp(edt_guest_type, [this] {
        FocusEditIfFound(edt_once_use_qty->isEnabled() ? edt_once_use_qty : edt_card_company_code);
    });
    // The next field is a combo and not a line edit, so the move is made in a callback here as
    // well.
    m_codes.addCode(card, u"24"_s, u"Z0021"_s, nullptr);
    m_codes.setAfterLookUp(edt_card_company_code, [this] { FocusComboIfFound(cmb_use_yn); });
    return group;
}

void TfrmJEI020::buildGrid() {
    struct Col {
        const char* field;
        const char* title;  // nullptr: hidden
        int width;
    };
    // The panel reads cdsGrid by field name, not by grid position, so this order affects only what
    // the list shows. A null title hides the column.
    static const Col columns[] = {
        {"UPJANG_CODE", "영업장 코드", 70},        {"UPJANG_NAME", "영업장    명", 130},
        {"MEMBER_NO", "우대번호", 90},            {"MEMBER_NAME", "우대번호  명", 140},
        {"MEMBER_ADD_NO_TITLE", nullptr, 0},     {"MEMBER_ADD_NO_LENGTH", nullptr, 0},
        {"MEMBER_ADD_NO_ID_NO_YN", nullptr, 0},  {"QTY_ACCEPT_YN", nullptr, 0},
        {"GENDER_CODE", nullptr, 0},             {"GENDER_NAME", nullptr, 0},
        {"APPLY_MMDD", nullptr, 0},              {"APPLY_WEEKDAY", nullptr, 0},
        {"MEMBER_GROUP_CODE", nullptr, 0},       {"MEMBER_GROUP_NAME", "회원구분", 90},
        {"GUEST_TYPE", nullptr, 0},              {"GUEST_TYPE_NAME", "우대구분", 90},
        {"DC_RATE", "할인(대)", 55},              {"SO_DC_RATE", "할인(소)", 55},
        {"ONCE_USE_QTY", "  일회    사용횟수", 70}, {"DAILY_USE_QTY", "    일     사용횟수", 70},
        {"LIMIT_AGE", nullptr, 0},               {"CARD_COMPANY_NAME", nullptr, 0},
        {"CARD_COMPANY_CODE", nullptr, 0},       {"USE_YN", "사용여부", 55},
        {"U_DATE", "최종 수정일", 130},            {"U_EMP_NO", nullptr, 0},
        {"EMP_NAME", "최종 수정자", 80},           {"USE_DATE_FROM", "사용시작", 80},
        {"USE_DATE_TO", "사용종료", 80},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        if (!c.title) column.hide();
        // The width doubles as the alignment mark: columns of 55 or 70 pixels are right aligned,
        // the outlet code and the use flag among them. Giving a count or rate column another
        // width, say 60, would also move its text to the default side.
        if (c.width == 55 || c.width == 70) column.align(Qt::AlignRight);
        rgrGrid->addColumn(column);
    }
}

void TfrmJEI020::FormCreate() {
    TfrmZZI020::FormCreate();
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    rgrGrid->setFooter(0, 0, FooterKind::Count, u"#,##0"_s);
    // The genders must be loaded before a row is shown, as rgrGridRowChange() selects them by
    // their position in m_genderCodes.
    loadGenders();
}

// The gender codes in the order the database returns them.
void TfrmJEI020::loadGenders() {
    qryQuery.setSql(u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'Z0008' AND DETAIL <> ' '"_s);
    qryQuery.open();
    m_genderCodes.clear();
    for (int r = 0; r < qryQuery.recordCount(); ++r) m_genderCodes.append(qryQuery.cellText(r, 0));
    // The codes are copied out and the query is closed before the combo is touched. Adding items
    // to an empty combo selects the first one, and that signal runs showGenderName(), which opens
    // the same qryQuery through codeName().
    qryQuery.close();
    cmb_gender_code->clear();
    // The combo and m_genderCodes must keep the same order, since an index found in the list is
    // used directly as the index of the combo.
    cmb_gender_code->addItems(m_genderCodes);
    // Takes back the selection that addItems() made, so that the combo starts without a choice.
    cmb_gender_code->setCurrentIndex(-1);
}

void TfrmJEI020::showGenderName() {
    // Without a choice the label is cleared and the database is not asked. This also runs when
    // code changes the index, not just when the user does.
    lbl_gender_name->setText(cmb_gender_code->currentIndex() < 0 ? QString()
                                                                 : codeName(u"Z0008"_s, cmb_gender_code->currentText()));
}

QString TfrmJEI020::codeName(const QString& group, const QString& code) {
    // The statement of qryQuery is replaced, so a caller must have finished with its own rows. An
    // unknown code gives an empty name, not an error.
    qryQuery.setSql(u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL"_s);
    qryQuery.setParam(u"HEAD"_s, group);
    qryQuery.setParam(u"DETAIL"_s, code);
    qryQuery.open();
    const QString name = qryQuery.isEmpty() ? QString() : qryQuery.cellText(0, 0);
    qryQuery.close();
    return name;
}

// ------------------------------------------------------------------ search and list

void TfrmJEI020::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    // The old records are closed before the statement and the parameters behind them are replaced.
    cdsGrid.close();
    qryGrid.setSql(kListSql);
    qryGrid.setParam(u"UPJANG_CODE"_s, textOf(edt_search_upjang_code));
    qryGrid.setParam(u"MEMBER_NO"_s, textOf(edt_search_member_no));
    qryGrid.setParam(u"EMP_NO"_s, userId);
    openListRecords(cdsGrid);
    // The dates are reformatted after the records are open and before the grid shows them.
    dashDateFields(cdsGrid, {"USE_DATE_FROM", "USE_DATE_TO"});
    // The current row is loaded into the panel by a direct call, so the panel does not depend on a
    // row change being signalled for a freshly filled list.
    if (showListRecords(rgrGrid, cdsGrid, bbtAdd)) rgrGridRowChange(rgrGrid->currentRow());
    ShowMessageText(u" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"_s);
    // Both buttons off marks query mode, in which outlet and number are the key of an existing row
    // and are not chosen anew. bbtDCOrderClick() tests this state.
    bbtCreate->setEnabled(false);
    bbtCopy->setEnabled(false);
}

void TfrmJEI020::rgrGridRowChange(int row) {
    // A row number without a record behind it, such as -1 for no row, leaves the panel as it was.
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    auto value = [&](const char* field) { return cdsGrid.cellText(row, cdsGrid.fieldIndex(QLatin1String(field))); };
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    edt_member_no->setText(value("MEMBER_NO"));
    lbl_member_name->setText(value("MEMBER_NAME"));
    edt_member_add_no_title->setText(value("MEMBER_ADD_NO_TITLE"));
    edt_member_add_no_length->setText(value("MEMBER_ADD_NO_LENGTH"));
    selectYesNo(cmb_member_add_no_id_no_yn, value("MEMBER_ADD_NO_ID_NO_YN"));
    selectYesNo(cmb_qty_accept_yn, value("QTY_ACCEPT_YN"));
    // A code missing from the list gives -1 and so no choice. The index change has
    // showGenderName() write the label first; the name from the row is written after it and
    // therefore stands even when the combo has no matching entry.
    cmb_gender_code->setCurrentIndex(int(m_genderCodes.indexOf(value("GENDER_CODE"))));
    lbl_gender_name->setText(value("GENDER_NAME"));
    med_apply_mmdd->setText(value("APPLY_MMDD"));
    edt_apply_weekday->setText(value("APPLY_WEEKDAY"));
    edt_dc_rate->setText(value("DC_RATE"));
    edt_so_dc_rate->setText(value("SO_DC_RATE"));
    edt_limit_age->setText(value("LIMIT_AGE"));
    edt_member_group_code->setText(value("MEMBER_GROUP_CODE"));
    lbl_member_group_name->setText(value("MEMBER_GROUP_NAME"));
    edt_guest_type->setText(value("GUEST_TYPE"));
    lbl_guest_type_name->setText(value("GUEST_TYPE_NAME"));
    edt_once_use_qty->setText(value("ONCE_USE_QTY"));
    edt_daily_use_qty->setText(value("DAILY_USE_QTY"));
    edt_card_company_code->setText(value("CARD_COMPANY_CODE"));
    lbl_card_company_name->setText(value("CARD_COMPANY_NAME"));
    selectYesNo(cmb_use_yn, value("USE_YN"));
    // This comes after the quantity flag is loaded, as that flag decides whether the two counts
    // can be typed.
    applyQuantityChoice();
}

// ------------------------------------------------------------------ new, cancel, panel

void TfrmJEI020::clearEditPanel() {
    for (QLineEdit* edit : {edt_upjang_code, edt_member_no, edt_member_add_no_title, edt_apply_weekday, edt_limit_age,
                            edt_member_group_code, edt_guest_type, edt_once_use_qty, edt_daily_use_qty,
                            edt_card_company_code})
        edit->clear();
    for (QLabel* name : {lbl_upjang_name, lbl_member_name, lbl_gender_name, lbl_member_group_name, lbl_guest_type_name,
                         lbl_card_company_name})
        name->clear();
    med_apply_mmdd->clear();
    // These three go to 0 instead of blank, the same start value that setNonMemberDefaults() gives
    // them.
    for (QLineEdit* number : {edt_member_add_no_length, edt_dc_rate, edt_so_dc_rate}) number->setText(u"0"_s);
    // Index 0 is the Y entry in each of these combos.
    for (QComboBox* combo : {cmb_member_add_no_id_no_yn, cmb_qty_accept_yn, cmb_use_yn}) combo->setCurrentIndex(0);
    cmb_gender_code->setCurrentIndex(-1);
}

// The proposals of a new row: every weekday, unlimited uses, no age limit, member group 99 and
// guest type 201, the third gender entry, resident number, quantities applied, in use.
void TfrmJEI020::setNonMemberDefaults() {
    edt_apply_weekday->setText(kEveryDay);
    edt_once_use_qty->setText(u"-1"_s);
    edt_daily_use_qty->setText(u"-1"_s);
    edt_limit_age->setText(u"0"_s);
    edt_member_group_code->setText(u"99"_s);
    edt_guest_type->setText(u"201"_s);
    // With fewer than three genders in the code table there is no third entry, and the combo is
    // left without a choice.
    cmb_gender_code->setCurrentIndex(cmb_gender_code->count() >= 3 ? 2 : -1);
    selectYesNo(cmb_member_add_no_id_no_yn, u"Y"_s);
    selectYesNo(cmb_qty_accept_yn, u"Y"_s);
    selectYesNo(cmb_use_yn, u"Y"_s);
    for (QLineEdit* number : {edt_member_add_no_length, edt_dc_rate, edt_so_dc_rate}) number->setText(u"0"_s);
    // The codes above were set by the program and not typed, so their names are read here to fill
    // the labels.
    lbl_member_group_name->setText(codeName(u"B0001"_s, u"99"_s));
    lbl_guest_type_name->setText(codeName(u"Z0006"_s, u"201"_s));
    // The quantity flag is now Y, so this disables both counts. Their -1 stays in the fields, and
    // entryValues() still sends it.
    applyQuantityChoice();
}

void TfrmJEI020::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    ShowMessageText(u"[ 신규모드 - 입력/수정/삭제가 가능하며, 멀티 입력 작업을 지원하지 않습니다. ]"_s);
    // Clearing must come first, since it would wipe the proposals that the next call fills in.
    clearEditPanel();
    setNonMemberDefaults();
    // A move through the list would copy another row over the entry being typed.
    for (QWidget* w : {static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior),
                       static_cast<QWidget*>(sbtNext), static_cast<QWidget*>(sbtLast)})
        w->setEnabled(false);
    // Both buttons on marks new mode, the counterpart of what a search sets.
    bbtCreate->setEnabled(true);
    bbtCopy->setEnabled(true);
    // While a list of outlets is in force the outlet field is disabled and could not take the
    // focus.
    if (m_outletList.isEmpty()) edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

void TfrmJEI020::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    clearEditPanel();
    // Dropping the list also unlocks the outlet field, its help button and the number field.
    setOutletList({});
}

// With "Y : 사용" the POS counts the quantity itself and the two counts are not typed.
void TfrmJEI020::applyQuantityChoice() {
    // Any result other than Y leaves both counts open for typing.
    const bool counted = chosenFlag(cmb_qty_accept_yn) == u"Y";
    edt_once_use_qty->setEnabled(!counted);
    edt_daily_use_qty->setEnabled(!counted);
}

void TfrmJEI020::setOutletList(const QStringList& outlets) {
    m_outletList = outlets;
    const bool listed = !outlets.isEmpty();
    // A list and a single outlet exclude each other: while a list is held, the outlet field and
    // its help button are locked. An empty list opens them again.
    edt_upjang_code->setEnabled(!listed);
    bbt_help_upjang_code->setEnabled(!listed);
    edt_member_no->setEnabled(!listed);
    if (listed) {
        // The label shows this text in place of an outlet name, and the same text serves below to
        // recognise that a list was in force.
        lbl_upjang_name->setText(u"목록선택"_s);
        bbtCreate->setFocus(Qt::OtherFocusReason);
    } else if (lbl_upjang_name->text() == u"목록선택") {
        // Just the list marker is removed; the name of an outlet looked up singly is kept.
        lbl_upjang_name->clear();
    }
}

// ------------------------------------------------------------------ dialogs

void TfrmJEI020::bbtCreateClick(QObject*) {
    requireUsable(bbtCreate);
    // The unique_ptr keeps the window alive after Modal::exec() returns, so its result can still
    // be read, and deletes it on each way out.
    const std::unique_ptr<TfrmJEH020> window(createForm<TfrmJEH020>());
    Modal::exec(window.get());
    // A window closed without a number leaves the number and name chosen earlier in place.
    if (window->ResultNo.isEmpty()) return;
    edt_member_no->setText(window->ResultNo);
    lbl_member_name->setText(window->ResultName);
}

void TfrmJEI020::bbtCopyClick(QObject*) {
    requireUsable(bbtCopy);
    const std::unique_ptr<TfrmJZH009> picker(createForm<TfrmJZH009>());
    Modal::exec(picker.get());
    // The result replaces the former list even when it is empty, so closing the picker without
    // outlets returns the panel to single entry, and the focus goes to the outlet code.
    setOutletList(picker->Outlets);
    if (m_outletList.isEmpty()) edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

// The order is kept in the discounts' card company code, which the list shows and a save of the
// panel writes: after the window has saved, the list is searched again (in query mode), as after
// a save of the screen's own, so that the next save does not send the order as it was.
void TfrmJEI020::bbtDCOrderClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDCOrder);
    const std::unique_ptr<TfrmJEH021> window(createForm<TfrmJEH021>());
    window->Outlet = textOf(edt_search_upjang_code);
    Modal::exec(window.get());
    // In new mode the search is left out, since it would replace the entry being typed with a row
    // of the list.
    const bool queryMode = !bbtCreate->isEnabled();
    if (window->hasSaved() && queryMode) SearchAgain(this);
}

void TfrmJEI020::openWeekdayPanel() {
    weekdayPanelOpen = 1;
    QString unused;
    for (QWidget* w : pnlWeekday->findChildren<QWidget*>()) w->setVisible(true);
    // WeekdayFlags() is used in both directions. Here it gets the text of the field and the mask
    // it returns is dropped; in bbtWeekdayOKClick() it gets no text and the mask is what counts.
    WeekdayFlags(textOf(edt_apply_weekday), chkWeekAll, chkWeekdays, pnlWeekday, unused);
}

void TfrmJEI020::bbtWeekdayOKClick(QObject*) {
    weekdayPanelOpen = 0;
    QString mask;
    WeekdayFlags(QString(), chkWeekAll, chkWeekdays, pnlWeekday, mask);
    // Hiding the children turns the panel back into the closed strip; the mask has been taken from
    // the boxes before that.
    for (QWidget* w : pnlWeekday->findChildren<QWidget*>()) w->setVisible(false);
    edt_apply_weekday->setText(mask);
    // Enter on the weekday field opened the panel instead of moving on, so the walk through the
    // fields resumes here at the adult rate.
    edt_dc_rate->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ save and delete

// One outlet needs only its code before the question; the procedure refuses whatever else is
// missing. A list is checked in full first, as its outlets are saved one by one.
void TfrmJEI020::validateEntry() {
    if (m_outletList.isEmpty()) {
        requireEntry(edt_upjang_code->text(), fieldLabel(u"영업장 코드"_s), edt_upjang_code);
        return;
    }
    // The number field is read only, so the focus goes to the button that opens the number window,
    // where the number can be chosen.
    requireEntry(edt_member_no->text(), u"[우대구분] 은 "_s, bbtCreate);
    requireEntry(edt_apply_weekday->text(), fieldLabel(u"적용요일"_s), edt_apply_weekday);
    requireEntry(edt_member_group_code->text(), fieldLabel(u"회원구분"_s), edt_member_group_code);
    requireEntry(edt_guest_type->text(), fieldLabel(u"시설구분"_s), edt_guest_type);
    // The two counts use the longer message because it also tells the user the default, -1.
    requireWithNote(edt_once_use_qty->text(), u"[일회사용횟수] 는 필수 입력 항목입니다.\r기본값은 -1 입니다."_s,
                    edt_once_use_qty);
    requireWithNote(edt_daily_use_qty->text(), u"[일  사용횟수] 는 필수 입력 항목입니다.\r기본값은 -1 입니다."_s,
                    edt_daily_use_qty);
}

NamedValues TfrmJEI020::entryValues(const QString& outlet) const {
    // The outlet comes in as an argument so that the calls of a list can share the other values of
    // the panel. The names are those of the procedure's parameters and do not always follow the
    // columns: SO_DC_RATE is sent as PSODC_RATE. The date is cut down to its digits, so 12/25 goes
    // out as 1225.
    return {{u"PUPJANG_CODE"_s, outlet},
            {u"PMEMBER_NO"_s, textOf(edt_member_no)},
            {u"PMEMBER_NAME"_s, lbl_member_name->text()},
            {u"PMEMBER_ADD_NO_TITLE"_s, textOf(edt_member_add_no_title)},
            {u"PMEMBER_ADD_NO_LENGTH"_s, textOf(edt_member_add_no_length)},
            {u"PMEMBER_ADD_NO_ID_NO_YN"_s, chosenFlag(cmb_member_add_no_id_no_yn)},
            {u"PQTY_ACCEPT_YN"_s, chosenFlag(cmb_qty_accept_yn)},
            {u"PGENDER_CODE"_s, cmb_gender_code->currentIndex() < 0 ? QString() : cmb_gender_code->currentText()},
            {u"PAPPLY_MMDD"_s, med_apply_mmdd->text().remove(QRegularExpression(u"[^0-9]"_s))},
            {u"PAPPLY_WEEKDAY"_s, textOf(edt_apply_weekday)},
            {u"PMEMBER_GROUP_CODE"_s, textOf(edt_member_group_code)},
            {u"PGUEST_TYPE"_s, textOf(edt_guest_type)},
            {u"PDC_RATE"_s, textOf(edt_dc_rate)},
            {u"PSODC_RATE"_s, textOf(edt_so_dc_rate)},
            {u"PONCE_USE_QTY"_s, textOf(edt_once_use_qty)},
            {u"PDAILY_USE_QTY"_s, textOf(edt_daily_use_qty)},
            {u"PLIMIT_AGE"_s, textOf(edt_limit_age)},
            {u"PCARD_COMPANY_CODE"_s, textOf(edt_card_company_code)},
            {u"PUSE_YN"_s, chosenFlag(cmb_use_yn)}};
}

// Each outlet of a list is saved by itself: a failure stops the list, the outlets saved before it
// stay saved.
void TfrmJEI020::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    // The check comes before any call is collected, so a missing entry stops the save with nothing
    // sent.
    validateEntry();
    InputSave save(dbxstdProc, InputSave::Save, this);
    save.setCallsStandAlone();
    // A list takes precedence over the text in the outlet field. Three outlets in it give three U
    // calls that differ only in PUPJANG_CODE; without a list there is a single call.
    const QStringList outlets = m_outletList.isEmpty() ? QStringList{textOf(edt_upjang_code)} : m_outletList;
    for (const QString& outlet : outlets) save.addCall(u"U"_s, entryValues(outlet));
    save.run();
}

void TfrmJEI020::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    // A delete needs just the key, outlet and number. Both are taken from the panel, so it is the
    // row shown there that goes.
    remove.addCall(u"D"_s, {{u"PUPJANG_CODE"_s, textOf(edt_upjang_code)}, {u"PMEMBER_NO"_s, textOf(edt_member_no)}});
    remove.run();
}

// ------------------------------------------------------------------ keys

bool TfrmJEI020::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The lookup fields get each key first, Enter included. What they leave goes to the base class
    // unless it is Enter, which follows the rules in enterPressed().
    if (m_codes.keyPress(field, event)) return true;
    if (!isEnter(event)) return TfrmZZI020::editFieldKeyPress(field, event);
    return enterPressed(field);
}

// Enter moves through the panel; some fields refuse to be left empty.
bool TfrmJEI020::enterPressed(QWidget* field) {
    // Returning true marks the key as handled without moving the focus, so the user stays on the
    // field until something is chosen.
    if (field == cmb_member_add_no_id_no_yn && cmb_member_add_no_id_no_yn->currentIndex() < 0) {
        ShowInfo(u"필수 선택 항목입니다."_s);
        return true;
    }
    // There is no return here: the counts are enabled or disabled first, and the move at the end
    // of the method then skips them if they are disabled, as Qt passes over disabled widgets.
    if (field == cmb_qty_accept_yn) applyQuantityChoice();
    if (field == edt_apply_weekday) {
        // Enter opens the boxes instead of moving on; the confirm button closes them and sets the
        // next focus.
        openWeekdayPanel();
        return true;
    }
    // Only an empty field is refused; 0, the proposal for no age limit, passes.
    if (field == edt_limit_age && textOf(edt_limit_age).isEmpty()) {
        ShowInfo(u"필수 입력 항목입니다."_s);
        return true;
    }
    // The casts are valid because the field has just been compared with the two line edits.
    if ((field == edt_once_use_qty || field == edt_daily_use_qty) && textOf(static_cast<QLineEdit*>(field)).isEmpty()) {
        ShowInfo(u"필수 입력 항목입니다."_s);
        // The default is filled in but the focus stays, so the user sees it; a second Enter then
        // finds -1 and moves on.
        static_cast<QLineEdit*>(field)->setText(u"-1"_s);
        return true;
    }
    if (field == cmb_use_yn) {
        // This is the last field of the walk, so Enter leads to the save button instead of the
        // next widget, provided a choice was made.
        if (cmb_use_yn->currentIndex() < 0)
            ShowInfo(u"필수 입력 항목입니다."_s);
        else
            bbtSave->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // False leaves an Enter on a search field unhandled here, so it does not step through the tab
    // order as it does on the entry fields.
    if (field == edt_search_upjang_code || field == edt_search_member_no) return false;
    // The remaining fields simply follow the tab order, so reordering widgets in the group
    // builders also changes the path Enter takes.
    focusNextPrevChild(true);
    return true;
}
