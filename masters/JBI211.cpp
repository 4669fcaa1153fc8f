/*
 * Builds many rates of a rooms menu at once: the ticked seasons, guest types, room types and self
 * codes are multiplied into rows of a result grid, each row has its price split by a stored
 * procedure, and the rows are then saved in one batch. Creating runs validation, row generation
 * and the split in that order. The result grid is the only link between creating and saving, so
 * the save sends what the rows hold and not what the input fields show at that moment. The outlet
 * chosen decides the guest and room types offered, and the menu type decides whether three of the
 * four tick lists take part.
 */
#include "masters/JBI211.h"
#include "framework/Cp949.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/MenuEntry.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The one menu type priced by season, guest type and room type; for the other types these three
// get fixed values in GenerateRoomBatchRows.
const QString kRoomCharge = QStringLiteral("D1");
// Must stay the value that the CHK column stores for a tick, because tickedRows compares the cell
// text with it. The unticked value "0" is the one the list queries select as CHK.
const QString kChecked = QStringLiteral("1");
// The blank DETAIL row of a head is left out, so it can't be ticked as a code.
const QString kSeasons = QStringLiteral(
    "SELECT DETAIL, DETAIL_NAME, '0' AS CHK FROM ZX010MS WHERE HEAD = 'C0012' AND DETAIL <> ' ' ORDER BY DETAIL");
// The guest types the outlet sells.
const QString kGuestTypes = QStringLiteral(
    "SELECT A.GUEST_TYPE, Z.DETAIL_NAME, '0' AS CHK FROM CZ020MS A"
    " JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE"
    " WHERE A.UPJANG_CODE = :UPJANG_CODE ORDER BY A.GUEST_TYPE");
// %1 takes the outlet's condition from fillGuestAndRoomTypes, or nothing, in which case every room
// type of DA009 is listed.
const QString kRoomTypes = QStringLiteral(
    "SELECT DETAIL, DETAIL_NAME, '0' AS CHK FROM ZX010MS WHERE HEAD = 'DA009' AND DETAIL <> ' ' %1 ORDER BY DETAIL");
const QString kSelfCodes = QStringLiteral(
    "SELECT DETAIL, DETAIL_NAME, '0' AS CHK FROM ZX010MS WHERE HEAD = 'C0019' AND DETAIL <> ' ' ORDER BY DETAIL");

// Every hotel outlet.
const QString kHotelOutlets = QStringLiteral(
    "SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_TYPE = '10' ORDER BY UPJANG_CODE");

// The DA009 column that marks the room types of the first, second, third and fourth hotel
// outlet of the list.
const char* const kRoomTypeColumns[] = {"ITEM5", "ITEM3", "ITEM4", "ITEM13"};

// Only the beginning of the message: ComputeRoomAmounts appends the text of the exception.
const QString kNoSplit = QStringLiteral("공급가/부가세/봉사료 정보를 계산하지 못하였습니다.");

// A tick list: code and name are locked and rows can be neither added nor deleted, so the user can
// change nothing but the CHK column. The field names must match those read by tickedRows and
// GenerateRoomBatchRows.
DataGrid* makeCheckGrid(QWidget* parent, const char* name) {
    auto* grid = new DataGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->addColumn(GridColumn(QStringLiteral("DETAIL"), QStringLiteral("코드"), 40).lock().bytes(0));
    grid->addColumn(GridColumn(QStringLiteral("DETAIL_NAME"), QStringLiteral("명칭"), 82).lock().bytes(0));
    grid->addColumn(GridColumn(QStringLiteral("CHK"), QStringLiteral("선택"), 36).checkBox(kChecked, QStringLiteral("0")));
    grid->setAllowInsert(false);
    grid->setAllowDelete(false);
    grid->setIndicatorWidth(0);
    return grid;
}

// A combo item "code - name" whose data is the code.
void addCodeItem(QComboBox* combo, const QString& code, const QString& name) {
    // The separator is part of a contract: appendRow searches for " - " to find the outlet name,
    // and menuItemName counts its three characters. The code itself is read back from the item
    // data, not cut out of the text.
    combo->addItem(code + QStringLiteral(" - ") + name, code);
}

}  // namespace

TfrmJBI211::TfrmJBI211(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmJBI211")) {
    setWindowTitle(QStringLiteral("객실 영업장 메뉴 관리(일괄처리)"));
    resize(980, 700);
    setOkIsDefault(false);
    // Hidden but still in the layout, where addCondition uses it as the mark for placing the
    // search fields.
    bbtSearch->hide();

    auto* search = static_cast<QHBoxLayout*>(panSearch->layout());
    auto addCondition = [&](const QString& caption, QWidget* control) {
        // Worked out anew at each call, because every condition pushes the button two places on.
        // With the stretch at 2 and the button at 3, the caption goes to 2 and the control to 3;
        // the next call finds the button at 5 and inserts at 4, so the conditions stand in the
        // order of the calls.
        const int at = search->indexOf(bbtSearch) - 1;  // before the stretch that keeps 조회 right
        search->insertWidget(at, makeCaption(panSearch, caption));
        search->insertWidget(at + 1, control);
    };
    cmb_upjanginfo = makeCombo(panSearch, QStringLiteral("cmb_upjanginfo"), {}, ComboStart::NoChoice);
    cmb_upjanginfo->setFixedWidth(170);
    addCondition(QStringLiteral("영 업 장"), cmb_upjanginfo);
    // typeCode takes the first two characters of these texts and appendRow takes the type name
    // from the sixth on, so each must keep the form of a two-character code, " - " and the name.
    cmb_typeinfo = makeCombo(panSearch, QStringLiteral("cmb_typeinfo"),
                             {QStringLiteral("D1 - 객실료"), QStringLiteral("D2 - 전화료"), QStringLiteral("D3 - 기타요금")});
    cmb_typeinfo->setFixedWidth(120);
    addCondition(QStringLiteral("메뉴구분"), cmb_typeinfo);
    cmb_menuinfo = makeCombo(panSearch, QStringLiteral("cmb_menuinfo"), {}, ComboStart::NoChoice);
    cmb_menuinfo->setFixedWidth(200);
    addCondition(QStringLiteral("메     뉴"), cmb_menuinfo);
    edt_unit_amt = new NumberEdit(panSearch);
    edt_unit_amt->setObjectName(QStringLiteral("edt_unit_amt"));
    edt_unit_amt->setDisplayFormat(QStringLiteral("#,##0"));
    edt_unit_amt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edt_unit_amt->setFixedWidth(100);
    addCondition(QStringLiteral("단  가"), edt_unit_amt);

    auto* main = new QVBoxLayout(panMain);
    main->setContentsMargins(6, 4, 6, 4);
    auto* selection = new QHBoxLayout;
    // The grid and check box members are passed by reference and set inside buildItemPanel; they
    // hold nothing usable before these calls.
    selection->addWidget(buildItemPanel(QStringLiteral("[ 시즌구분 ]"), "rgrMenuItem1", "chkMenuItem1All",
                                        "lblMenuItem1Unused", rgrMenuItem1, chkMenuItem1All, &lblMenuItem1Unused));
    selection->addWidget(buildItemPanel(QStringLiteral("[ 고객유형 ]"), "rgrMenuItem2", "chkMenuItem2All",
                                        "lblMenuItem2Unused", rgrMenuItem2, chkMenuItem2All, &lblMenuItem2Unused));
    selection->addWidget(buildItemPanel(QStringLiteral("[ 객실유형 ]"), "rgrMenuItem3", "chkMenuItem3All",
                                        "lblMenuItem3Unused", rgrMenuItem3, chkMenuItem3All, &lblMenuItem3Unused));
    // No "unused" label here: the self codes take part for every menu type, so this list is never
    // covered.
    selection->addWidget(buildItemPanel(QStringLiteral("[ 본인여부 ]"), "rgrMenuItem4", "chkMenuItem4All", nullptr,
                                        rgrMenuItem4, chkMenuItem4All, nullptr));
    selection->addWidget(buildCommonFields(), 1);
    main->addLayout(selection, 2);

    lblHint = new QLabel(QStringLiteral("[ 메뉴 생성시 공급가/부가세/봉사료가 생성되지 않았을 경우에는 생성 버튼을 한번 더 "
                                        "누르시면 적용이 됩니다. ]"),
                         panMain);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    main->addWidget(lblHint);
    main->addWidget(makeTitle(panMain, QStringLiteral("메뉴 생성")));
    buildResultGrid();
    main->addWidget(rgrGrid, 3);

    bbtCreate = makeButton(QStringLiteral("bbtCreate"), QStringLiteral(" 생성"), panButtons);
    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral(" 적용"), panButtons);
    bbtCancel = makeButton(QStringLiteral("bbtCancel"), QStringLiteral(" 취소"), panButtons);
    for (QPushButton* button : {bbtCreate, bbtSave, bbtCancel}) addBarButton(button);
    onClick(bbtCreate, [this] { bbtCreateClick(bbtCreate); });
    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    onClick(bbtCancel, [this] { bbtCancelClick(bbtCancel); });
    // Each button keeps its own edit by value. The key goes through helpKey because codeKeyDown
    // takes it by reference and so can't be given a constant.
    for (QLineEdit* edit : {edt_tax_calcu_code, edt_dc_calcu_code})
        onClick(edit == edt_tax_calcu_code ? bbt_help_tax_calcu_code : bbt_help_dc_calcu_code, [this, edit] {
            helpKey = kHelpKeyF1;
            codeKeyDown(edit, helpKey);
        });

    // activated is emitted for a choice by the user and not for setCurrentIndex. Filling a combo
    // in code therefore runs none of these handlers, and FormCreate and cmb_typeinfoChange have to
    // do the follow-up work themselves.
    connect(cmb_upjanginfo, &QComboBox::activated, this, [this] { guard([this] { cmb_upjanginfoChange(); }); });
    connect(cmb_typeinfo, &QComboBox::activated, this, [this] { guard([this] { cmb_typeinfoChange(); }); });
    connect(cmb_menuinfo, &QComboBox::activated, this, [this] { guard([this] { cmb_menuinfoChange(); }); });

    // Two procedures with separate parameter sets: m_save takes the rows in SaveRoomBatch, m_split
    // divides one price at a time in ComputeRoomAmounts.
    m_save.setProcName(QStringLiteral("PR_JBI000_ALL"));
    m_split.setProcName(QStringLiteral("PR_DCI020_02"));
}

// Returns the panel and hands its parts back through the last three parameters. unused may be
// null, and then the list has no covering label.
QWidget* TfrmJBI211::buildItemPanel(const QString& title, const char* gridName, const char* allName,
                                    const char* unusedName, DataGrid*& grid, QCheckBox*& all, QLabel** unused) {
    auto* panel = new QWidget(panMain);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(makeCaption(panel, title));
    head->addStretch(1);
    all = new QCheckBox(QStringLiteral("[ 전체 ]"), panel);
    all->setObjectName(QLatin1String(allName));
    head->addWidget(all);
    layout->addLayout(head);

    // The grid with, laid over it, the note shown while its codes take no part.
    auto* stack = new QWidget(panel);
    auto* cell = new QGridLayout(stack);
    cell->setContentsMargins(0, 0, 0, 0);
    grid = makeCheckGrid(stack, gridName);
    cell->addWidget(grid, 0, 0);
    if (unused) {
        *unused = new QLabel(QStringLiteral("[ 사용안함 ]"), stack);
        (*unused)->setObjectName(QLatin1String(unusedName));
        (*unused)->setAlignment(Qt::AlignCenter);
        (*unused)->setAutoFillBackground(true);
        (*unused)->setFrameShape(QFrame::Panel);
        (*unused)->hide();
        // The same cell as the grid, so the label lies exactly over it, and its filled background
        // hides the codes beneath. It starts hidden, which suits D1, the type chosen when the
        // dialog opens.
        cell->addWidget(*unused, 0, 0);
    }
    layout->addWidget(stack, 1);
    panel->setFixedWidth(176);

    // A copy of the pointer for the lambda, which runs long after the reference parameter has
    // gone.
    DataGrid* target = grid;
    // clicked comes from the user only, so setting the box in code would not change the ticks.
    connect(all, &QCheckBox::clicked, this, [this, target](bool on) { guard([&] { tickAll(target, on); }); });
    return panel;
}

QWidget* TfrmJBI211::buildCommonFields() {
    QGroupBox* group = makeGroupBox(panMain, QStringLiteral("grpCommon"), QStringLiteral("[ 기본정보 ]"));
    FormRows rows(group, 64);
    edt_menu_eng_name = rows.edit(QStringLiteral("영 문 명"), QStringLiteral("edt_menu_eng_name"), 14);
    edt_menu_short_name = rows.edit(QStringLiteral("단 축 명"), QStringLiteral("edt_menu_short_name"), 14);
    cmb_tax_yn = rows.combo(QStringLiteral("과세구분"), QStringLiteral("cmb_tax_yn"),
                            {QStringLiteral("Y : 과세"), QStringLiteral("N : 면세")});
    rows.code(QStringLiteral("세금계산"), QStringLiteral("edt_tax_calcu_code"), 1, QStringLiteral("bbt_help_tax_calcu_code"),
              QStringLiteral("lbl_tax_calcu_name"), true)
        .assignTo(edt_tax_calcu_code, bbt_help_tax_calcu_code, lbl_tax_calcu_name);
    rows.code(QStringLiteral("할인처리"), QStringLiteral("edt_dc_calcu_code"), 2, QStringLiteral("bbt_help_dc_calcu_code"),
              QStringLiteral("lbl_dc_calcu_name"), true)
        .assignTo(edt_dc_calcu_code, bbt_help_dc_calcu_code, lbl_dc_calcu_name);
    cmb_use_yn = rows.combo(QStringLiteral("사용여부"), QStringLiteral("cmb_use_yn"),
                            {QStringLiteral("Y : 사용"), QStringLiteral("N : 사용안함")});
    rows.stretch();
    return group;
}

// The hidden columns are not spare: they carry the codes and flags that ComputeRoomAmounts and
// entryOfRow read back. A season, for example, has its code in the hidden MENU_ITEM1 and its name
// in the visible MENU_ITEM1_NAME.
void TfrmJBI211::buildResultGrid() {
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    struct Col {
        const char* field;
        const char* title;  // nullptr: hidden
        int width;
    };
    static const Col columns[] = {
        {"UPJANG_CODE", nullptr, 0},      {"UPJANG_NAME", "영업장", 100},     {"MENU_CODE", nullptr, 0},
        {"MENU_NAME", "메뉴명", 110},      {"MENU_SHORT_NAME", "단축명", 90},  {"MENU_ENG_NAME", "영문명", 90},
        {"TYPE_CODE", nullptr, 0},        {"TYPE_NAME", nullptr, 0},         {"MENU_ITEM1", nullptr, 0},
        {"MENU_ITEM1_NAME", "시즌", 70},   {"MENU_ITEM2", nullptr, 0},        {"MENU_ITEM2_NAME", "고객유형", 80},
        {"MENU_ITEM3", nullptr, 0},       {"MENU_ITEM3_NAME", "객실유형", 80}, {"MENU_ITEM4", nullptr, 0},
        {"MENU_ITEM4_NAME", "본인여부", 60}, {"TAX_YN", nullptr, 0},           {"UNIT_AMT", "단가", 80},
        {"TAX_CALCU_CODE", nullptr, 0},   {"DC_CALCU_CODE", nullptr, 0},     {"USE_YN", nullptr, 0},
        {"NET_AMT", "공급가", 80},         {"VAT_AMT", "부가세", 70},          {"SVC_AMT", "봉사료", 70},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        column.bytes(0);
        if (!c.title) column.hide();
        const QLatin1String field(c.field);
        // The amounts are typed as whole numbers, which entryOfRow relies on when it reads them
        // with toLongLong.
        if (field == QLatin1String("UNIT_AMT") || field.endsWith(QLatin1String("_AMT")))
            column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setFooter(0, 1, FooterKind::Count, QStringLiteral("#,##0"));
}

// ------------------------------------------------------------------ creation and choices

void TfrmJBI211::FormCreate() {
    // The order below matters: the menus are queried by the type chosen, the short name is cut
    // from the menu chosen, and the guest and room types depend on the outlet chosen.
    TfrmZZH010::FormCreate();
    fillOutlets();
    cmb_typeinfo->setCurrentIndex(0);
    fillMenus();
    setShortName(10);
    edt_menu_eng_name->setText(QStringLiteral("Room Charge"));
    cmb_tax_yn->setCurrentIndex(0);
    // The default codes are entered together with their names, as no look-up runs here to fill the
    // labels. Whoever changes a default code must change its name too.
    edt_tax_calcu_code->setText(QStringLiteral("1"));
    lbl_tax_calcu_name->setText(QStringLiteral("일반과세"));
    edt_dc_calcu_code->setText(QStringLiteral("11"));
    lbl_dc_calcu_name->setText(QStringLiteral("1원 반올림(52->50, 56->60)"));
    cmb_use_yn->setCurrentIndex(0);
    fillItems(rgrMenuItem1, kSeasons);
    fillGuestAndRoomTypes();
    fillItems(rgrMenuItem4, kSelfCodes);
}

// qryQuery is shared by all the fill methods, so each reads its records to the end and closes it
// before another one sets its own SQL.
void TfrmJBI211::fillOutlets() {
    qryQuery.setSql(kHotelOutlets);
    qryQuery.open();
    cmb_upjanginfo->clear();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next())
        addCodeItem(cmb_upjanginfo, qryQuery.field(0).asString(), qryQuery.field(1).asString());
    qryQuery.close();
    // With no hotel outlet nothing is chosen, and outletCode then gives an empty string.
    cmb_upjanginfo->setCurrentIndex(cmb_upjanginfo->count() > 0 ? 0 : -1);
}

// The menus of the chosen type in any outlet, the first one chosen.
void TfrmJBI211::fillMenus() {
    // Grouping makes a menu appear once however many outlets and rates it has. A code stored under
    // two different names still gives two items, both with the same code as data.
    qryQuery.setSql(QStringLiteral("SELECT MENU_CODE, MENU_NAME FROM JB010MS WHERE TYPE_CODE_1 = :TYPE_CODE "
                                   "GROUP BY MENU_CODE, MENU_NAME ORDER BY MENU_CODE"));
    qryQuery.setParam(QStringLiteral("TYPE_CODE"), typeCode());
    qryQuery.open();
    cmb_menuinfo->clear();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        // menuItemName skips eight characters, the five of a code such as D1001 and the three of
        // the separator, so it counts on menu codes of that length.
        addCodeItem(cmb_menuinfo, qryQuery.field(0).asString(), qryQuery.field(1).asString());
    }
    qryQuery.close();
    cmb_menuinfo->setCurrentIndex(cmb_menuinfo->count() > 0 ? 0 : -1);
}

// Replaces the rows of a tick list. The queries select '0' as CHK, so a refilled list starts with
// nothing ticked. The outlet is bound only where the SQL names it; the other lists leave the
// parameter out.
void TfrmJBI211::fillItems(DataGrid* grid, const QString& sql, const QString& outlet) {
    qryQuery.setSql(sql);
    if (sql.contains(QLatin1String(":UPJANG_CODE"))) qryQuery.setParam(QStringLiteral("UPJANG_CODE"), outlet);
    qryQuery.open();
    grid->clearRows();
    grid->appendRecords(qryQuery);
    qryQuery.close();
}

// Only these two lists depend on the outlet. Seasons and self codes are the same for all outlets,
// so they are filled once in FormCreate and keep their ticks when the outlet changes.
void TfrmJBI211::fillGuestAndRoomTypes() {
    fillItems(rgrMenuItem2, kGuestTypes, outletCode());
    const QString column = roomTypeColumn();
    // The inner arg builds the condition and the outer one puts it into the query: the second
    // outlet of the list has ITEM3, which gives "AND ITEM3 = 'Y'". The column name comes from the
    // constant table and never from input.
    fillItems(rgrMenuItem3, kRoomTypes.arg(column.isEmpty() ? QString() : QStringLiteral("AND %1 = 'Y'").arg(column)));
}

// The column follows the outlet's place in the list; an outlet past the fourth keeps the column
// of the outlet chosen before it.
QString TfrmJBI211::roomTypeColumn() {
    // The table is matched by position to the order of kHotelOutlets, so changing the ORDER BY
    // there changes which column filters an outlet's room types. No choice (-1) also leaves the
    // remembered column as it was.
    const int index = cmb_upjanginfo->currentIndex();
    if (index >= 0 && index < int(std::size(kRoomTypeColumns))) m_roomTypeColumn = QLatin1String(kRoomTypeColumns[index]);
    return m_roomTypeColumn;
}

void TfrmJBI211::cmb_upjanginfoChange() { fillGuestAndRoomTypes(); }

void TfrmJBI211::cmb_typeinfoChange() {
    // The menus come first because the short name is cut from the menu they leave chosen. The
    // handler of the menu combo is called by hand, since fillMenus sets the index in code.
    fillMenus();
    cmb_menuinfoChange();
    const QString type = typeCode();
    const bool roomCharge = type == kRoomCharge;
    // Disabling leaves the ticks in place: going from D1 to D2 and back finds them as they were.
    // For other types neither the validation nor the generation looks at these three lists.
    for (QWidget* control : {static_cast<QWidget*>(rgrMenuItem1), static_cast<QWidget*>(rgrMenuItem2),
                             static_cast<QWidget*>(rgrMenuItem3), static_cast<QWidget*>(chkMenuItem1All),
                             static_cast<QWidget*>(chkMenuItem2All), static_cast<QWidget*>(chkMenuItem3All)})
        control->setEnabled(roomCharge);
    lblMenuItem1Unused->setText(type + QStringLiteral(" - 기본값"));
    for (QLabel* overlay : {lblMenuItem1Unused, lblMenuItem2Unused, lblMenuItem3Unused}) {
        // The label shares its cell with the grid, so it is raised to lie on top when shown.
        overlay->setVisible(!roomCharge);
        overlay->raise();
    }
    // Every change of type overwrites the English name, including one typed by hand.
    if (roomCharge)
        edt_menu_eng_name->setText(QStringLiteral("Room Charge"));
    else
        edt_menu_eng_name->setText(type == QLatin1String("D2") ? QStringLiteral("Tel Charge") : QStringLiteral("[입력] Charge"));
}

void TfrmJBI211::cmb_menuinfoChange() { setShortName(20); }

// The short name from the first characters of the chosen menu's name: 10 when the dialog opens,
// 20 when a menu is chosen, held to the 14 bytes a short name has (a longer one could not be
// saved, nor shortened in the field by deleting).
void TfrmJBI211::setShortName(int characters) {
    // The limit counts bytes, not characters. A Hangul syllable takes two bytes in CP949, so ten
    // of them (20 bytes) are cut to seven, while ten Latin letters all fit.
    edt_menu_short_name->setText(Cp949::leftBytes(menuItemName(characters), 14));
}

// Sets every row to the same value, whatever was ticked before. It posts the grid first, as the
// create button does before the ticks are read.
void TfrmJBI211::tickAll(DataGrid* grid, bool on) {
    grid->post();
    for (int row = 0; row < grid->rowCount(); ++row) grid->setCell(row, QStringLiteral("CHK"), on ? kChecked : QStringLiteral("0"));
}

// Gives row numbers in ascending order, not codes. They hold only until the grid is filled again,
// so callers use them at once.
QList<int> TfrmJBI211::tickedRows(const DataGrid* grid) const {
    QList<int> rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cellText(row, QStringLiteral("CHK")) == kChecked) rows.append(row);
    return rows;
}

QString TfrmJBI211::typeCode() const { return cmb_typeinfo->currentText().left(2); }
// Empty when nothing is chosen, since the combo then has no current data; menuCode behaves the
// same way.
QString TfrmJBI211::outletCode() const { return cmb_upjanginfo->currentData().toString(); }
QString TfrmJBI211::menuCode() const { return cmb_menuinfo->currentData().toString(); }
// The name part of the menu item ("D1001 - 객실료"): at most `characters` from its 9th character.
QString TfrmJBI211::menuItemName(int characters) const { return cmb_menuinfo->currentText().mid(8, characters); }

// ------------------------------------------------------------------ 생성

void TfrmJBI211::bbtCreateClick(QObject*) {
    // The lists are posted before their ticks are read. The validation stands before the
    // generation, which clears the result grid, so a missing tick leaves the rows of the last
    // creation in place.
    requireUsable(bbtCreate);
    for (DataGrid* grid : {rgrMenuItem1, rgrMenuItem2, rgrMenuItem3, rgrMenuItem4}) grid->post();
    ValidateRoomBatch();
    GenerateRoomBatchRows();
    ComputeRoomAmounts();
}

void TfrmJBI211::ValidateRoomBatch() {
    // The lists are tested in screen order and the first empty one ends the click through
    // silentAbort, so the user gets one message at a time.
    auto require = [this](const DataGrid* grid, const char* message) {
        if (!tickedRows(grid).isEmpty()) return;
        ShowInfo(QString::fromUtf8(message));
        silentAbort();
    };
    if (typeCode() == kRoomCharge) {
        require(rgrMenuItem1, "시즌구분을 선택하십시오!");
        require(rgrMenuItem2, "고객유형을 선택하십시오!");
        require(rgrMenuItem3, "객실유형을 선택하십시오!");
    }
    require(rgrMenuItem4, "본인여부를 선택하십시오!");
}

void TfrmJBI211::GenerateRoomBatchRows() {
    // Each creation starts from an empty grid; rows are never added to those of an earlier one.
    rgrGrid->clearRows();
    auto codeAndName = [](const DataGrid* grid, int row) {
        return QStringList{grid->cellText(row, QStringLiteral("DETAIL")), grid->cellText(row, QStringLiteral("DETAIL_NAME"))};
    };
    const QList<int> selves = tickedRows(rgrMenuItem4);
    if (typeCode() != kRoomCharge) {
        // Types other than D1 have one fixed value per dimension: the type code itself as the
        // season, which is also what the covering label shows, and "1" for guest and room type. D2
        // with two self codes ticked gives two rows, both with D2, 1, 1.
        const QStringList fixed{typeCode(), typeCode()};
        const QStringList none{QStringLiteral("1"), QStringLiteral("1")};
        for (int self : selves) appendRow(fixed, none, none, codeAndName(rgrMenuItem4, self));
        return;
    }
    const QList<int> guests = tickedRows(rgrMenuItem2);
    const QList<int> rooms = tickedRows(rgrMenuItem3);
    // One row for each combination, the self code changing fastest. Two seasons, three guest
    // types, four room types and two self codes give 2 x 3 x 4 x 2 = 48 rows, and as many calls
    // for the split and for the save.
    for (int season : tickedRows(rgrMenuItem1))
        for (int guest : guests)
            for (int room : rooms)
                for (int self : selves)
                    appendRow(codeAndName(rgrMenuItem1, season), codeAndName(rgrMenuItem2, guest),
                              codeAndName(rgrMenuItem3, room), codeAndName(rgrMenuItem4, self));
}

// Each list holds a code and its name. The common fields are copied into the row here, so changing
// the price or a flag afterwards has no effect on existing rows until they are created again. The
// three parts of the price are left for ComputeRoomAmounts.
void TfrmJBI211::appendRow(const QStringList& season, const QStringList& guest, const QStringList& room,
                           const QStringList& self) {
    const int row = rgrGrid->appendRow();
    auto set = [&](const char* field, const QVariant& value) { rgrGrid->setCell(row, QLatin1String(field), value); };
    // The name starts after the first separator, so one that contains " - " itself stays whole:
    // "A1 - East - West" gives "East - West".
    const QString outlet = cmb_upjanginfo->currentText();
    set("UPJANG_CODE", outletCode());
    set("UPJANG_NAME", outlet.mid(outlet.indexOf(QStringLiteral(" - ")) + 3));
    set("MENU_CODE", menuCode());
    set("MENU_NAME", menuItemName(20));
    set("MENU_SHORT_NAME", edt_menu_short_name->text());
    set("MENU_ENG_NAME", edt_menu_eng_name->text());
    set("TYPE_CODE", typeCode());
    set("TYPE_NAME", cmb_typeinfo->currentText().mid(5));
    set("MENU_ITEM1", season.value(0));
    set("MENU_ITEM1_NAME", season.value(1));
    set("MENU_ITEM2", guest.value(0));
    set("MENU_ITEM2_NAME", guest.value(1));
    set("MENU_ITEM3", room.value(0));
    set("MENU_ITEM3_NAME", room.value(1));
    set("MENU_ITEM4", self.value(0));
    set("MENU_ITEM4_NAME", self.value(1));
    set("TAX_YN", comboCode(cmb_tax_yn->currentText()));
    set("UNIT_AMT", edt_unit_amt->wholeValue());
    set("TAX_CALCU_CODE", edt_tax_calcu_code->text().trimmed());
    set("DC_CALCU_CODE", edt_dc_calcu_code->text().trimmed());
    set("USE_YN", comboCode(cmb_use_yn->currentText()));
}

// A failed split is told; the rows split so far keep their parts, the others stay without.
void TfrmJBI211::ComputeRoomAmounts() {
    // One procedure call per row, made after all rows exist. The codes are taken from the row and
    // not from the combos, so the split belongs to the very rate that will be saved.
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
        m_split.clearValues();
        m_split.setParam(QStringLiteral("AUPJANG_CODE"), value("UPJANG_CODE"));
        m_split.setParam(QStringLiteral("AMENU_CODE"), value("MENU_CODE"));
        m_split.setParam(QStringLiteral("AMENU_ITEM1"), value("MENU_ITEM1"));
        m_split.setParam(QStringLiteral("AMENU_ITEM2"), value("MENU_ITEM2"));
        m_split.setParam(QStringLiteral("AMENU_ITEM3"), value("MENU_ITEM3"));
        m_split.setParam(QStringLiteral("AMENU_ITEM4"), value("MENU_ITEM4"));
        // The batch has no fifth item, so every call passes the same constant.
        m_split.setParam(QStringLiteral("AMENU_ITEM5"), QStringLiteral("1"));
        m_split.setParam(QStringLiteral("ATAX_YN"), value("TAX_YN"));
        m_split.setParam(QStringLiteral("ASALE_AMT"), value("UNIT_AMT"));
        try {
            // Rethrowing leaves the loop, so later rows are not tried: a failure at the third of
            // ten rows leaves parts in the first two and none in the other eight. Pressing create
            // again starts over from the first row.
            m_split.execProc();
        } catch (const std::exception& e) {
            ShowError(kNoSplit + errorText(e));
            throw;
        }
        rgrGrid->setCell(row, QStringLiteral("NET_AMT"), m_split.param(QStringLiteral("ANET_AMT")).toLongLong());
        rgrGrid->setCell(row, QStringLiteral("VAT_AMT"), m_split.param(QStringLiteral("AVAT_AMT")).toLongLong());
        // The service charge has three names on its way: SVC_AMT in the grid, tip in the MenuEntry
        // and TIP_AMT in the column list of rateUpdate.
        rgrGrid->setCell(row, QStringLiteral("SVC_AMT"), m_split.param(QStringLiteral("ASVC_AMT")).toLongLong());
    }
}

// ------------------------------------------------------------------ 적용 and 취소

// The rows are saved as they stand, none tested first: a row whose split failed carries 0 in its
// parts, as a new rows menu does until its price is split. Nothing generated saves nothing and is
// reported as saved.
void TfrmJBI211::bbtSaveClick(QObject*) {
    requireUsable(bbtSave);
    SaveRoomBatch();
}

// Turns a result row into the entry the save expects. Codes and texts are trimmed and amounts are
// read as numbers, an empty cell becoming 0.
MenuEntry TfrmJBI211::entryOfRow(int row) const {
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)).trimmed(); };
    auto amount = [&](const char* field) { return rgrGrid->cellValue(row, QLatin1String(field)).toLongLong(); };
    MenuEntry e(MenuKind::Rooms);
    e.key.outletCode = value("UPJANG_CODE");
    e.key.menuCode = value("MENU_CODE");
    e.key.dimensions.item1 = value("MENU_ITEM1");
    e.key.dimensions.item2 = value("MENU_ITEM2");
    e.key.dimensions.item3 = value("MENU_ITEM3");
    e.key.dimensions.item4 = value("MENU_ITEM4");
    e.name = value("MENU_NAME");
    e.shortName = value("MENU_SHORT_NAME");
    e.engName = value("MENU_ENG_NAME");
    e.typeCode1 = value("TYPE_CODE");
    e.gubunCode = QStringLiteral("11");  // every row of the batch, whatever its type
    e.taxYn = value("TAX_YN");
    e.taxCalcuCode = value("TAX_CALCU_CODE");
    e.unitAmt = amount("UNIT_AMT");
    e.tax.net = amount("NET_AMT");
    e.tax.vat = amount("VAT_AMT");
    e.tax.tip = amount("SVC_AMT");
    // The constants from here to kitchenPrtYn matter for a new rate only; none of them is among
    // the columns of rateUpdate, so an existing rate keeps its own.
    e.ticketKind = QStringLiteral("00");
    e.daesoCode = QStringLiteral("Z");
    e.dispTimeFrom = QStringLiteral("0000");
    e.dispTimeTo = QStringLiteral("2359");
    e.dcYn = QStringLiteral("N");
    e.openCodeYn = QStringLiteral("N");
    e.kitchenPrtYn = QStringLiteral("N");
    e.dcCalcuCode = value("DC_CALCU_CODE");
    e.useYn = value("USE_YN");
    return e;
}

// What a generated row shows of a rate: names, type, taxable flag, tax and discount methods, price
// and use, with the split of the price worked out again when the price or the taxable flag
// changes. An existing rate keeps the rest of its row (class, display times, discount flag,
// layout, the levies) as stored.
const MenuUpdate& TfrmJBI211::rateUpdate() {
    // Built once and kept for the life of the program, so the reference returned stays valid. The
    // first list names the columns overwritten; the pairs name a part of the price and the columns
    // whose change renews it. A new MENU_NAME alone leaves the stored NET_AMT, while a new
    // UNIT_AMT or TAX_YN replaces it.
    static const MenuUpdate update{
        {QStringLiteral("MENU_NAME"), QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("MENU_ENG_NAME"),
         QStringLiteral("TYPE_CODE_1"), QStringLiteral("TAX_YN"), QStringLiteral("TAX_CALCU_CODE"),
         QStringLiteral("UNIT_AMT"), QStringLiteral("DC_CALCU_CODE"), QStringLiteral("USE_YN")},
        {},
        {{QStringLiteral("NET_AMT"), {QStringLiteral("UNIT_AMT"), QStringLiteral("TAX_YN")}},
         {QStringLiteral("VAT_AMT"), {QStringLiteral("UNIT_AMT"), QStringLiteral("TAX_YN")}},
         {QStringLiteral("TIP_AMT"), {QStringLiteral("UNIT_AMT"), QStringLiteral("TAX_YN")}}},
        {QStringLiteral("UNIT_AMT")}};
    return update;
}

// All rows are collected first and go out with a single run, every one with the code "U" whether
// its rate exists or not. The rows stay in the grid afterwards, so pressing the button again sends
// them again.
void TfrmJBI211::SaveRoomBatch() {
    InputSave save(m_save, InputSave::Save);
    save.setReportsEmptyList();
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        save.addCall(QStringLiteral("U"), UpdateCallValues(entryOfRow(row), rateUpdate()));
    // Set only when the run succeeds and not taken back here, so a later failed save doesn't undo
    // the mark of an earlier one.
    if (save.run()) m_saved = true;
}

void TfrmJBI211::bbtCancelClick(QObject*) {
    requireUsable(bbtCancel);
    for (DataGrid* grid : {rgrMenuItem1, rgrMenuItem2, rgrMenuItem3, rgrMenuItem4}) grid->post();
    // Only the generated rows go; ticks, price and common fields stay, so the same batch can be
    // created again at once. Rates already saved are not touched.
    rgrGrid->clearRows();
}

// ------------------------------------------------------------------ look-ups

bool TfrmJBI211::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // False hands the key back as not handled, which is the answer for every other field and for
    // keys that are no help keys.
    if ((field != edt_tax_calcu_code && field != edt_dc_calcu_code) || !isHelpKeyPress(event)) return false;
    // A copy, because codeKeyDown may change the key it is given; the return below still tests the
    // key that was pressed.
    int key = event->key();
    codeKeyDown(static_cast<QLineEdit*>(field), key);
    // F1 and both Enter keys are used up here. Another key that counts as a help key also runs the
    // look-up but is reported as not handled.
    return event->key() == Qt::Key_F1 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The tax method (Z0020) and the discount method (I0006) of the common fields.
void TfrmJBI211::codeKeyDown(QLineEdit* edit, int& key) {
    // Serves both code fields; a field other than the tax method is treated as the discount
    // method, so callers must pass one of the two.
    const bool tax = edit == edt_tax_calcu_code;
    QLabel* label = tax ? lbl_tax_calcu_name : lbl_dc_calcu_name;
    QString result;
    OpenCodeHelp(key, tax ? QStringLiteral("4") : QStringLiteral("5"), QStringLiteral("99"), result, edit->text(),
                 tax ? QStringLiteral("Z0020") : QStringLiteral("I0006"), QStringLiteral("ZX010MS"),
                 QStringLiteral("DETAIL_NAME"), label->text());
    // The label is set before ApplyHelpResult, which gets the label and not the result text.
    label->setText(result);
    ApplyHelpResult(edit, label);
    // The focus follows the order of the panel: from the tax method to the discount method, and
    // from there to the use flag.
    if (tax)
        FocusEditIfFound(edt_dc_calcu_code);
    else
        FocusComboIfFound(cmb_use_yn);
}
