// The hotel F&B menu screen's controls: the search conditions; in panMain the outlet list, the two
// entry groups and the result grid, with the work-kind panel floating over them.
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI410.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Fixed width of the name label beside each search code, so that long names cannot push the other
// conditions along.
constexpr int kSearchNameWidth = 84;
// Both entry groups use this caption width, which keeps their fields starting at the same offset.
constexpr int kCaptionWidth = 64;
// Marks the columns the user sees in the result grid, including the ticket layout, which is built
// without shown().
const QColor kShownColumn(0xEA, 0xF4, 0xFF);

// Makes one of the four price fields. The format shows whole won with thousands separators: 12100
// appears as 12,100.
NumberEdit* makeAmountEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"#,##0"_s);
    edit->setFixedWidth(96);
    return edit;
}

// A grid column shown to the user, in the colour of the shown columns.
GridColumn shown(const QString& field, const QString& title, int width) {
    return GridColumn(field, title, width).bytes(0).colors(kShownColumn).lock();
}

// A hidden column still holds its value in the row, so codes and settings travel with the row
// without taking up width.
GridColumn hidden(const QString& field, const QString& title) { return GridColumn(field, title).bytes(0).hide().lock(); }

// The grid can show up to two decimals where the entry fields show none: 909.09 reads 909.09 here,
// but 909 under the "#,##0" format of the panel.
GridColumn amount(const QString& field, const QString& title) {
    // Amounts recomputed in the grid keep their fractions of a won.
    return shown(field, title, 72).align(Qt::AlignRight).type(GridDataType::Float).format(u"#,##0.##"_s).number(2);
}

}  // namespace

// Creates the controls and arranges them. The widget members have no default value, so none of
// them may be used before this has run.
void TfrmJBI410::buildLayout() {
    buildSearchPanel();

    auto* top = new QWidget(panMain);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The outlet group is created under panMain; adding it to this layout makes top its parent.
    // The stretch factors 2 and 7 share the width: of 904 pixels, 4 go to the spacing, about 200
    // to the list and 700 to the entry panel, minimum sizes permitting.
    row->addWidget(buildOutletList(), 2);
    panEntry = new QWidget(top);
    panEntry->setObjectName(u"panEntry"_s);
    auto* groups = new QHBoxLayout(panEntry);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(4);
    groups->addWidget(buildRequiredGroup(panEntry), 1);
    groups->addWidget(buildBasicGroup(panEntry), 1);
    row->addWidget(panEntry, 7);

    // Has to come before the grid is added to the main layout below, because this call sets
    // rgr_RGrid.
    buildResultGrid();
    auto* main = new QVBoxLayout(panMain);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(4);
    main->addWidget(top);
    // The grid alone has a stretch factor here, so extra window height goes to the rows and not to
    // the entry panel.
    main->addWidget(rgr_RGrid, 1);

    // Built last: Qt stacks later siblings above earlier ones, so the panel lies over top and the
    // grid when it is shown.
    buildWorkKindPanel();
}

void TfrmJBI410::buildSearchPanel() {
    // Starts without items; the department entries have to be loaded before a selection means
    // anything.
    cmb_FB_Gubun = makeCombo(panSearch, u"cmb_FB_Gubun"_s, {});
    cmb_FB_Gubun->setFixedWidth(118);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"노르벤 FB/직영 FB 구분"_s));
    line->addWidget(cmb_FB_Gubun);
    // insertLayout belongs to QBoxLayout, hence the cast. It is unchecked, so panSearch must
    // already have a box layout. Index 0 puts the department ahead of whatever the panel holds,
    // and the panel's layout takes ownership of line.
    static_cast<QBoxLayout*>(panSearch->layout())->insertLayout(0, line);

    // Derives the object names from one stem: "search_type_code_1" gives edt_search_type_code_1
    // and bbt_search_type_code_1. The label is passed in full because its name has "type_name"
    // where the stem has "type_code".
    const auto lookup = [this](const QString& caption, const QString& field, int bytes, const QString& label) {
        LookupField f = addSearchLookup(panSearch, caption, u"edt_"_s + field, bytes, u"bbt_"_s + field, label, true);
        f.name->setFixedWidth(kSearchNameWidth);
        return f;
    };
    lookup(u"영 업 장"_s, u"search_upjang_code"_s, 4, u"lbl_search_upjang_name"_s)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    lookup(u"대 분 류"_s, u"search_type_code_1"_s, 6, u"lbl_search_type_name_1"_s)
        .assignTo(edt_search_type_code_1, bbt_search_type_code_1, lbl_search_type_name_1);
    lookup(u"중 분 류"_s, u"search_type_code_2"_s, 6, u"lbl_search_type_name_2"_s)
        .assignTo(edt_search_type_code_2, bbt_search_type_code_2, lbl_search_type_name_2);
}

QGroupBox* TfrmJBI410::buildOutletList() {
    grpUpjang = makeGroupBox(panMain, u"grpUpjang"_s, u" [ 영업장 목록 ] "_s);
    auto* layout = new QVBoxLayout(grpUpjang);
    chkAllUpjang = new QCheckBox(u"[ 전체 ] "_s, grpUpjang);
    chkAllUpjang->setObjectName(u"chkAllUpjang"_s);
    layout->addWidget(chkAllUpjang);
    rgr_AGrid = new DataGrid(grpUpjang);
    rgr_AGrid->setObjectName(u"rgr_AGrid"_s);
    // The code stays in the row, unseen, to identify the outlet behind the displayed name.
    rgr_AGrid->addColumn(GridColumn(u"UPJANG_CODE"_s, u"코드"_s, 40).hide().lock());
    rgr_AGrid->addColumn(GridColumn(u"UPJANG_NAME"_s, u"영업장"_s, 110).bytes(0).lock());
    // A ticked row holds "1" and an unticked one "0". This is the one column of the list without
    // lock(), since ticking is all the user does here.
    rgr_AGrid->addColumn(GridColumn(u"CHK"_s, u"선택"_s, 36).align(Qt::AlignHCenter).checkBox(u"1"_s, u"0"_s));
    rgr_AGrid->setAllowInsert(false);
    rgr_AGrid->setAllowDelete(false);
    // With title sorting off, a click on a heading cannot change the list order in which the
    // ticked outlets are gathered.
    rgr_AGrid->setSortOnTitleClick(false);
    rgr_AGrid->setRowSelect(true);
    layout->addWidget(rgr_AGrid, 1);
    return grpUpjang;
}

QGroupBox* TfrmJBI410::buildRequiredGroup(QWidget* parent) {
    QGroupBox* group = makeGroupBox(parent, u"grpRequired"_s, u" [ 필수 입력 사항 ] "_s);
    FormRows rows(group, kCaptionWidth);
    edt_menu_code = rows.edit(u"메뉴코드"_s, u"edt_menu_code"_s, 14);
    // The user never types a menu code: it comes from an existing menu or is assigned when new
    // rows are saved.
    edt_menu_code->setReadOnly(true);
    edt_menu_name = rows.edit(u"메 뉴 명"_s, u"edt_menu_name"_s, 30);
    edt_menu_short_name = rows.edit(u"단 축 명"_s, u"edt_menu_short_name"_s, 14);
    edt_menu_eng_name = rows.edit(u"영 문 명"_s, u"edt_menu_eng_name"_s, 30);

    // The edit, button and label members are passed by reference and set inside the lambda.
    // Capturing rows by reference is fine because the lambda is used only within this function.
    const auto code = [&](const QString& caption, const QString& field, int bytes, const QString& label,
                          QLineEdit*& edit, QPushButton*& help, QLabel*& name) {
        rows.code(caption, u"edt_"_s + field, bytes, u"bbt_"_s + field, label, true).assignTo(edit, help, name);
    };
    code(u"메뉴구분"_s, u"menu_gubun_code"_s, 2, u"lbl_menu_gubun_name"_s, edt_menu_gubun_code, bbt_menu_gubun_code,
         lbl_menu_gubun_name);
    code(u"대 분 류"_s, u"type_code_1"_s, 6, u"lbl_type_name_1"_s, edt_type_code_1, bbt_type_code_1, lbl_type_name_1);
    code(u"중 분 류"_s, u"type_code_2"_s, 6, u"lbl_type_name_2"_s, edt_type_code_2, bbt_type_code_2, lbl_type_name_2);
    code(u"소 분 류"_s, u"type_code_3"_s, 6, u"lbl_type_name_3"_s, edt_type_code_3, bbt_type_code_3, lbl_type_name_3);

    edt_net_amt = makeAmountEdit(group, u"edt_net_amt"_s);
    edt_vat_amt = makeAmountEdit(group, u"edt_vat_amt"_s);
    edt_tip_amt = makeAmountEdit(group, u"edt_tip_amt"_s);
    edt_unit_amt = makeAmountEdit(group, u"edt_unit_amt"_s);
    // The four amounts belong together. With a service charge, a net of 10,000 gives a charge of
    // 1,000, VAT of 1,100 and a sale price of 12,100; without one, VAT is 1,000 and the price
    // 11,000.
    rows.line(u"공 급 가"_s, {edt_net_amt, makeCaption(group, u"원"_s), makeCaption(group, u"  부 가 세"_s), edt_vat_amt,
                             makeCaption(group, u"원"_s)});
    rows.line(u"봉 사 료"_s, {edt_tip_amt, makeCaption(group, u"원"_s), makeCaption(group, u"  판매단가"_s), edt_unit_amt,
                             makeCaption(group, u"원"_s)});
    // Takes up the spare height at the bottom, so the rows stay together at the top when the group
    // is stretched.
    rows.stretch();
    return group;
}

QGroupBox* TfrmJBI410::buildBasicGroup(QWidget* parent) {
    QGroupBox* group = makeGroupBox(parent, u"grpBasic"_s, u" [ 기본 입력 사항 ] "_s);
    FormRows rows(group, kCaptionWidth);
    rows.code(u"세 금 계 산"_s, u"edt_tax_calcu_code"_s, 1, u"bbt_tax_calcu_code"_s, u"lbl_tax_calcu_name"_s, true)
        .assignTo(edt_tax_calcu_code, bbt_tax_calcu_code, lbl_tax_calcu_name);
    // Each item starts with its one-letter value, followed by the wording for the user. Qt selects
    // the first item added to an empty combo, so the item order also sets the initial choice, here
    // Y.
    cmb_tax_yn = rows.combo(u"과 세 구 분"_s, u"cmb_tax_yn"_s, {u"Y : 과세"_s, u"N : 면세"_s});
    edt_disp_time_from = makeEdit(group, u"edt_disp_time_from"_s, 4);
    edt_disp_time_to = makeEdit(group, u"edt_disp_time_to"_s, 4);
    // Narrow enough for both times and the dash between them to share one line.
    for (QLineEdit* time : {edt_disp_time_from, edt_disp_time_to}) time->setFixedWidth(48);
    rows.line(u"표 시 시 간"_s, {edt_disp_time_from, makeCaption(group, u"ㅡ"_s), edt_disp_time_to});
    cmb_dc_yn = rows.combo(u"할 인 여 부"_s, u"cmb_dc_yn"_s, {u"Y : 할인가능"_s, u"N : 할인불가"_s});
    rows.code(u"할 인 처 리"_s, u"edt_dc_calcu_code"_s, 2, u"bbt_dc_calcu_code"_s, u"lbl_dc_calcu_name"_s, true)
        .assignTo(edt_dc_calcu_code, bbt_dc_calcu_code, lbl_dc_calcu_name);
    // This combo and the next list N first, unlike the other Y/N combos, so index 0 does not mean
    // the same everywhere. Select by the leading letter and not by position.
    cmb_open_code_yn = rows.combo(u"오 픈 코 드"_s, u"cmb_open_code_yn"_s, {u"N : 일반상품"_s, u"Y : 오픈상품"_s});
    cmb_kitchen_prt_yn = rows.combo(u"주방프린터"_s, u"cmb_kitchen_prt_yn"_s, {u"N : 미출력"_s, u"Y : 출력"_s});
    cmb_use_yn = rows.combo(u"사 용 여 부"_s, u"cmb_use_yn"_s, {u"Y : 사용"_s, u"N : 미사용"_s});
    // Left empty here. Its items are the ticket layouts, and a row's code may have no matching
    // item.
    cmb_ticket_type = rows.combo(u"티켓양식"_s, u"cmb_ticket_type"_s, {});
    bbtCreate = makeActionButton(group, u"bbtCreate"_s, u"생 성"_s);
    bbtDelete = makeActionButton(group, u"bbtDelete"_s, u"삭 제"_s);
    bbtClear = makeActionButton(group, u"bbtClear"_s, u"취 소"_s);
    rows.line({bbtCreate, bbtDelete, bbtClear});
    rows.stretch();
    return group;
}

// Each row carries the complete menu of one outlet, codes and names alike, so the entry panel can
// be filled from a row. The field names are the keys to the columns; renaming one means changing
// every use of it.
void TfrmJBI410::buildResultGrid() {
    rgr_RGrid = new DataGrid(panMain);
    rgr_RGrid->setObjectName(u"rgr_RGrid"_s);
    DataGrid* g = rgr_RGrid;
    g->addColumn(hidden(u"UPJANG_CODE"_s, u"영업장코드"_s));
    g->addColumn(shown(u"UPJANG_NAME"_s, u"영 업 장"_s, 110));
    g->addColumn(hidden(u"MENU_CODE"_s, u"메뉴코드"_s));
    g->addColumn(shown(u"MENU_NAME"_s, u"메      뉴"_s, 150));
    g->addColumn(shown(u"MENU_SHORT_NAME"_s, u"단축명"_s, 100));
    g->addColumn(shown(u"MENU_ENG_NAME"_s, u"영문명"_s, 130));
    g->addColumn(hidden(u"MENU_GUBUN_CODE"_s, u"메뉴구분코드"_s));
    g->addColumn(hidden(u"MENU_GUBUN_NAME"_s, u"메뉴구분"_s));
    g->addColumn(hidden(u"TYPE_CODE_1"_s, u"대분류코드"_s));
    g->addColumn(hidden(u"TYPE_NAME_1"_s, u"대분류"_s));
    g->addColumn(hidden(u"TYPE_CODE_2"_s, u"중분류코드"_s));
    g->addColumn(hidden(u"TYPE_NAME_2"_s, u"중분류"_s));
    g->addColumn(hidden(u"TYPE_CODE_3"_s, u"소분류코드"_s));
    g->addColumn(hidden(u"TYPE_NAME_3"_s, u"소분류"_s));
    g->addColumn(amount(u"NET_AMT"_s, u"공급가"_s));
    g->addColumn(amount(u"VAT_AMT"_s, u"부가세"_s));
    g->addColumn(amount(u"TIP_AMT"_s, u"봉사료"_s));
    g->addColumn(amount(u"UNIT_AMT"_s, u"판매단가"_s));
    g->addColumn(hidden(u"TAX_CALCU_CODE"_s, u"세금계산코드"_s));
    g->addColumn(hidden(u"TAX_CALCU_NAME"_s, u"세금계산"_s));
    g->addColumn(hidden(u"TAX_YN"_s, u"과세구분"_s));
    g->addColumn(hidden(u"DISP_TIME_FROM"_s, u"표시시간(From)"_s));
    g->addColumn(hidden(u"DISP_TIME_TO"_s, u"표시시간(To)"_s));
    g->addColumn(hidden(u"DC_YN"_s, u"할인여부"_s));
    g->addColumn(hidden(u"DC_CALCU_CODE"_s, u"할인처리코드"_s));
    g->addColumn(hidden(u"DC_CALCU_NAME"_s, u"할인처리"_s));
    g->addColumn(hidden(u"OPEN_CODE_YN"_s, u"오픈코드"_s));
    g->addColumn(hidden(u"KITCHEN_PRT_YN"_s, u"주방프린터"_s));
    g->addColumn(hidden(u"USE_YN"_s, u"사용여부"_s));
    // Editable: a pick list of the ticket layouts, filled at creation.
    g->addColumn(GridColumn(u"TICKET_TYPE"_s, u"티켓양식"_s, 110).colors(kShownColumn));
    g->setFooterRowCount(1);
    g->setFooterTitle(0, u"건 수:"_s);
    // The count sits under the outlet name, the first visible column. The index is looked up by
    // field name, so this must follow the addColumn calls.
    g->setFooter(0, g->columnIndex(u"UPJANG_NAME"_s), FooterKind::Count, u"#,##0"_s);
    g->setAllowInsert(false);
    g->setAllowDelete(false);
    // Keeps the rows in the order they were filled, so a heading click cannot move them to other
    // row numbers.
    g->setSortOnTitleClick(false);
}

// The panel is a child of panMain but is not added to its layout, so it takes no space there and
// keeps whatever position and size it is given.
void TfrmJBI410::buildWorkKindPanel() {
    panWorkGubun = makeGroupBox(panMain, u"panWorkGubun"_s, u"작 업 구 분"_s);
    auto* layout = new QHBoxLayout(panWorkGubun);
    layout->setContentsMargins(12, 16, 12, 12);
    layout->setSpacing(8);
    bbtTFB = makeActionButton(panWorkGubun, u"bbtTFB"_s, u"노르벤 F/B"_s, 100);
    bbtTFB1 = makeActionButton(panWorkGubun, u"bbtTFB1"_s, u"골프장 F/B"_s, 100);
    bbtDFB = makeActionButton(panWorkGubun, u"bbtDFB"_s, u"직영 F/B"_s, 100);
    bbtOut = makeActionButton(panWorkGubun, u"bbtOut"_s, u"취 소"_s, 80);
    for (QPushButton* button : {bbtTFB, bbtTFB1, bbtDFB, bbtOut}) layout->addWidget(button);
    // A child widget does not paint its own background by default; without this the controls
    // beneath would show through between the buttons.
    panWorkGubun->setAutoFillBackground(true);
    // Without an explicit hide the panel would appear together with its parent. It stays out of
    // sight until a work kind has to be chosen.
    panWorkGubun->hide();
}
