// The outlet master's controls: the search panel and the five columns of panMain.
#include "masters/JAI012.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A column of panMain holding groups one under the other.
QVBoxLayout* makeColumn(QWidget* column) {
    // Margins are zero so that the groups inside line up with the columns that consist of a single
    // group box. The spacing of 4 equals the gap between columns.
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    return layout;
}

}  // namespace

void TfrmJAI012::buildLayout() {
    // The outlet help is not registered with addSqlLookup: its button goes to bbt_UpjangClick and
    // its keys through outletNameLabel.
    addSearchLookup(panSearch, u"영 업 장"_s, u"edt_search_upjang_code"_s, 4, u"bbt_Upjang"_s, u"lbl_search_upjang_name"_s)
        .assignTo(edt_search_upjang_code, bbt_Upjang, lbl_search_upjang_name);

    // Passing panMain installs the layout on it, and a widget holds only one, so panMain must not
    // have a layout before this point.
    auto* columns = new QHBoxLayout(panMain);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(4);
    // The second arguments share out the width in the ratio 4:4:2:3:4, 17 parts in all. If panMain
    // is 1724 wide, margins take 8 and gaps 16; the remaining 1700 give 400, 400, 200, 300 and
    // 400, provided the minimum sizes of the contents allow it.
    columns->addWidget(buildBasicColumn(), 4);
    columns->addWidget(buildManagementColumn(), 4);
    columns->addWidget(buildPosColumn(), 2);
    columns->addWidget(buildMultiAndPayColumn(), 3);
    columns->addWidget(buildDiscountColumn(), 4);
}

QGroupBox* TfrmJAI012::buildBasicColumn() {
    grpBasic = makeGroupBox(panMain, u"grpBasic"_s, u"영업장 기본정보"_s);
    FormRows rows(grpBasic);
    // Adds a code field with help button and name label, and registers the three for the SQL
    // look-up. The names come from one stem: upjang_type gives edt_upjang_type and
    // bbt_upjang_type. The label is handed back through the reference and the edit as the result;
    // group matters only for LookupKind::Code.
    const auto codeRow = [&](const QString& caption, const QString& field, int bytes, const QString& labelName,
                             QLabel*& label, LookupKind kind, const QString& group = {}) {
        const LookupField code = rows.code(caption, u"edt_"_s + field, bytes, u"bbt_"_s + field, labelName);
        label = code.name;
        addSqlLookup(code.help, code.edit, code.name, kind, group);
        return code.edit;
    };
    edt_upjang_code1 = rows.edit(u"영업장코드"_s, u"edt_upjang_code1"_s, 4);
    // The user never types this code. It is set by a search and emptied by clearing, and saving
    // relies on that to tell a new outlet from an existing one.
    edt_upjang_code1->setReadOnly(true);
    edt_upjang_name1 = rows.edit(u"영업장한글"_s, u"edt_upjang_name1"_s);
    edt_upjang_eng_name = rows.edit(u"영업장영문"_s, u"edt_upjang_eng_name"_s);
    edt_upjang_short_name = rows.edit(u"영업장단축"_s, u"edt_upjang_short_name"_s);
    // The group must be the one outletSql uses for UPJANG_TYPE_NAME; otherwise the name picked in
    // the look-up and the name shown after a search would come from different lists.
    edt_upjang_type = codeRow(u"업장   구분"_s, u"upjang_type"_s, 2, u"lbl_upjang_type_name"_s, lbl_upjang_type_name,
                              LookupKind::Code, u"J0003"_s);
    // Departments need no group, as their look-up reads the department table as of today.
    edt_dept_code2 = codeRow(u"팀   구   분"_s, u"dept_code2"_s, 4, u"lbl_dept_name2"_s, lbl_dept_name2,
                             LookupKind::Department);
    edt_dept_code3 = codeRow(u"파트   구분"_s, u"dept_code3"_s, 4, u"lbl_dept_name3"_s, lbl_dept_name3,
                             LookupKind::Department);
    edt_dept_code4 = codeRow(u"회계   부서"_s, u"dept_code4"_s, 4, u"lbl_dept_name4"_s, lbl_dept_name4,
                             LookupKind::Department);
    // Y has to stay the first item in both combos, because LoadOutlet selects index 0 for Y and 1
    // for everything else.
    cmb_use_yn = rows.combo(u"사용   여부"_s, u"cmb_use_yn"_s, {u"Y : 사용"_s, u"N : 미사용"_s});
    cmb_direct_manage_yn =
        rows.combo(u"직영   구분"_s, u"cmb_direct_manage_yn"_s, {u"Y : 직영영업장"_s, u"N : 임대영업장"_s});
    bbtAdd = makeActionButton(grpBasic, u"bbtAdd"_s, u"영업장 신규 등록"_s);
    rows.wide(bbtAdd);
    rows.stretch();
    return grpBasic;
}

QWidget* TfrmJAI012::buildManagementColumn() {
    auto* column = new QWidget(panMain);
    QVBoxLayout* layout = makeColumn(column);

    // A common code with its name: edtX, bbtX and wlbX.
    const auto codeRow = [this](FormRows& rows, const QString& caption, const QString& field, int bytes,
                                QLabel*& label, LookupKind kind, const QString& group = {}) {
        const LookupField code = rows.code(caption, u"edt"_s + field, bytes, u"bbt"_s + field, u"wlb"_s + field);
        label = code.name;
        addSqlLookup(code.help, code.edit, code.name, kind, group);
        return code.edit;
    };
    grpManagement = makeGroupBox(column, u"grpManagement"_s, u"영업장 경영정보"_s);
    FormRows rows(grpManagement);
    // Shortcut for the first group box, where all look-ups but one read a common-code group. These
    // groups match those outletSql uses for the same fields and have to change together with them.
    const auto code = [&](const QString& caption, const QString& field, int bytes, QLabel*& label, const QString& group) {
        return codeRow(rows, caption, field, bytes, label, LookupKind::Code, group);
    };
    edtDailyReportPart1 = code(u"경영집계1"_s, u"DailyReportPart1"_s, 4, wlbDailyReportPart1, u"S0002"_s);
    edtDailyReportPart2 = code(u"경영집계2"_s, u"DailyReportPart2"_s, 4, wlbDailyReportPart2, u"S0003"_s);
    edtDailyReportPart3 = code(u"경영집계3"_s, u"DailyReportPart3"_s, 4, wlbDailyReportPart3, u"S0004"_s);
    edtSumFnb = code(u"FNB집계"_s, u"SumFnb"_s, 4, wlbSumFnb, u"S0005"_s);
    edtSumSprots = code(u"스포츠집계"_s, u"SumSprots"_s, 4, wlbSumSprots, u"S0006"_s);
    edtSumEtc = code(u"기타집계"_s, u"SumEtc"_s, 4, wlbSumEtc, u"S0007"_s);
    // A plain field without look-up, so it has no entry in m_sqlLookups and F1 opens nothing here.
    edtSubBudgetYn = rows.edit(u"예산 YN"_s, u"edtSubBudgetYn"_s);
    // Uses codeRow directly, since its look-up lists outlets and not the codes of a group.
    edtSumUpjangCode = codeRow(rows, u"업장집계"_s, u"SumUpjangCode"_s, 4, wlbSumUpjangCode, LookupKind::Outlet);
    edtSaup1 = code(u"영업집계1"_s, u"Saup1"_s, 4, wlbSaup1, u"J0011"_s);
    edtSaup2 = code(u"영업집계2"_s, u"Saup2"_s, 4, wlbSaup2, u"J0012"_s);
    edtSaup3 = code(u"영업집계3"_s, u"Saup3"_s, 6, wlbSaup3, u"J0013"_s);
    // Shares group J0013 with the field above, as the two subqueries in outletSql do.
    edtSaup4 = code(u"영업집계4"_s, u"Saup4"_s, 6, wlbSaup4, u"J0013"_s);
    layout->addWidget(grpManagement);

    grpDivision = makeGroupBox(column, u"grpDivision"_s, u"영업장 부문집계"_s);
    FormRows division(grpDivision);
    edtBumun1 = codeRow(division, u"부문집계"_s, u"Bumun1"_s, 4, wlbBumun1, LookupKind::Code, u"J0092"_s);
    edtBumun2 = codeRow(division, u"세부집계"_s, u"Bumun2"_s, 4, wlbBumun2, LookupKind::Code, u"J0091"_s);
    edtBumun3 = codeRow(division, u"Division"_s, u"Bumun3"_s, 4, wlbBumun3, LookupKind::Code, u"S0008"_s);
    bbtInputReg1 = makeActionButton(grpDivision, u"bbtInputReg1"_s, u"영업장정보 수정 및 등록"_s);
    division.wide(bbtInputReg1);
    layout->addWidget(grpDivision);
    // Takes up the spare height, so both groups keep to the top of the column.
    layout->addStretch(1);
    return column;
}

// Under a list: the standard outlet ("기준 영업장") whose rows the button copies.
QWidget* TfrmJAI012::buildStandardOutlet(QWidget* parent, int n, QLineEdit*& edit, QPushButton*& help, QLabel*& name,
                                         QPushButton*& button, const QString& caption) {
    auto* standard = new QWidget(parent);
    FormRows rows(standard);
    // The number completes the object names: 4 gives edt_upjang_code4, bbt_Upjang4,
    // lbl_Upjang_name4 and bbtInputReg4. The callers pass 2, 4 and 5, matching the members they
    // hand in by reference, which this method sets.
    const QString no = QString::number(n);
    // Not registered for the SQL look-up; these fields use the outlet look-up, which finds their
    // label through outletNameLabel.
    rows.code(u"기준 영업장"_s, u"edt_upjang_code"_s + no, 0, u"bbt_Upjang"_s + no, u"lbl_Upjang_name"_s + no)
        .assignTo(edit, help, name);
    button = makeActionButton(standard, u"bbtInputReg"_s + no, caption);
    rows.wide(button);
    return standard;
}

QGroupBox* TfrmJAI012::buildPosColumn() {
    grpPos = makeGroupBox(panMain, u"grpPos"_s, u"영업장 POS번호"_s);
    auto* layout = new QVBoxLayout(grpPos);
    rgrGrid2 = makeListGrid(grpPos, u"rgrGrid2"_s);
    // Hidden but needed: LoadMultiOutletGrid reads this cell by name to find the rows of the
    // selected POS. The column also keeps the grid in step with the three fields selected in
    // LoadPosGrid.
    rgrGrid2->addColumn(GridColumn(u"UPJANG_CODE"_s, u"영업장"_s, 50).hide());
    rgrGrid2->addColumn(GridColumn(u"POS_NO"_s, u"POS번호"_s, 50).align(Qt::AlignHCenter));
    rgrGrid2->addColumn(GridColumn(u"FORM_DISPLAY"_s, u"시작화면"_s, 80).bytes(0));
    // The stretch of 1 gives the list the spare height, while the block below keeps its own.
    layout->addWidget(rgrGrid2, 1);
    layout->addWidget(buildStandardOutlet(grpPos, 2, edt_upjang_code2, bbt_Upjang2, lbl_Upjang_name2, bbtInputReg2,
                                          u"POS번호 일괄등록"_s));
    return grpPos;
}

QWidget* TfrmJAI012::buildMultiAndPayColumn() {
    auto* column = new QWidget(panMain);
    QVBoxLayout* layout = makeColumn(column);

    grpMulti = makeGroupBox(column, u"grpMulti"_s, u"영업장 멀티영업장"_s);
    auto* multi = new QVBoxLayout(grpMulti);
    rgrGrid3 = makeListGrid(grpMulti, u"rgrGrid3"_s);
    // Columns in the order of the SELECT in LoadMultiOutletGrid, because rows are filled by
    // position.
    rgrGrid3->addColumn(GridColumn(u"MULTI_UPJANG_CODE"_s, u"영업장"_s, 60).align(Qt::AlignHCenter));
    rgrGrid3->addColumn(GridColumn(u"MULTI_POS_NO"_s, u"POS번호"_s, 55).align(Qt::AlignHCenter));
    multi->addWidget(rgrGrid3, 1);
    // This list has no standard outlet below it; its button leads to the screen where the rows are
    // entered.
    bbtInputReg3 = makeActionButton(grpMulti, u"bbtInputReg3"_s, u"멀티영업장 추가"_s);
    multi->addWidget(bbtInputReg3);
    // Both groups of this column are added with stretch 1, so they get equal shares of the spare
    // height.
    layout->addWidget(grpMulti, 1);

    grpPayMethod = makeGroupBox(column, u"grpPayMethod"_s, u"영업장 결제수단"_s);
    auto* pay = new QVBoxLayout(grpPayMethod);
    rgrGrid4 = makeListGrid(grpPayMethod, u"rgrGrid4"_s);
    rgrGrid4->addColumn(GridColumn(u"PAY_CODE"_s, u"결재코드"_s, 60).align(Qt::AlignHCenter));
    rgrGrid4->addColumn(GridColumn(u"PAY_NAME"_s, u"결재수단"_s, 90).bytes(0));
    pay->addWidget(rgrGrid4, 1);
    pay->addWidget(buildStandardOutlet(grpPayMethod, 4, edt_upjang_code4, bbt_Upjang4, lbl_Upjang_name4, bbtInputReg4,
                                       u"결제수단 일괄등록"_s));
    layout->addWidget(grpPayMethod, 1);
    return column;
}

QGroupBox* TfrmJAI012::buildDiscountColumn() {
    grpDiscount = makeGroupBox(panMain, u"grpDiscount"_s, u"영업장 할인등록"_s);
    auto* layout = new QVBoxLayout(grpDiscount);
    rgrGrid5 = makeListGrid(grpDiscount, u"rgrGrid5"_s);
    // The three columns follow the SELECT in LoadDiscountGrid: code, name, rate. Inserting one
    // here means inserting a field at the same place there.
    rgrGrid5->addColumn(GridColumn(u"GUEST_TYPE"_s, u"우대코드"_s, 46).align(Qt::AlignHCenter));
    rgrGrid5->addColumn(GridColumn(u"GUEST_TYPE_NAME"_s, u"우대구분"_s, 64).bytes(0));
    rgrGrid5->addColumn(GridColumn(u"DC_RATE"_s, u"할인율"_s, 40).align(Qt::AlignRight).type(GridDataType::Long));
    layout->addWidget(rgrGrid5, 1);
    layout->addWidget(buildStandardOutlet(grpDiscount, 5, edt_upjang_code5, bbt_Upjang5, lbl_Upjang_name5, bbtInputReg5,
                                          u"할인 일괄등록"_s));
    return grpDiscount;
}
