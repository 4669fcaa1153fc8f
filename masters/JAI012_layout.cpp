// The outlet master's controls: the search panel and the five columns of panMain.
#include "masters/JAI012.h"
#include "framework/grid/DataGrid.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength = 0) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QLabel* makeNameLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(30);
    return label;
}

QPushButton* makeHelpButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(u"…"_s, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(20, 22);
    return button;
}

// A caption on the left and the field's controls to its right, one row after the other.
class FieldRows {
public:
    explicit FieldRows(QWidget* box) : m_box(box), m_grid(new QGridLayout(box)) {
        m_grid->setContentsMargins(6, 4, 6, 4);
        m_grid->setHorizontalSpacing(3);
        m_grid->setVerticalSpacing(3);
        m_grid->setColumnStretch(3, 1);
    }

    QLineEdit* text(const QString& caption, const QString& name, int maxLength = 0) {
        QLineEdit* edit = makeEdit(m_box, name, maxLength);
        m_grid->addWidget(new QLabel(caption, m_box), m_row, 0);
        m_grid->addWidget(edit, m_row++, 1, 1, 3);
        return edit;
    }

    // A code, its help button and its name.
    QLineEdit* code(const QString& caption, const QString& name, int maxLength, const QString& buttonName,
                    QPushButton*& button, const QString& labelName, QLabel*& label) {
        QLineEdit* edit = makeEdit(m_box, name, maxLength);
        edit->setFixedWidth(maxLength > 4 ? 52 : 40);
        button = makeHelpButton(m_box, buttonName);
        label = makeNameLabel(m_box, labelName);
        m_grid->addWidget(new QLabel(caption, m_box), m_row, 0);
        m_grid->addWidget(edit, m_row, 1);
        m_grid->addWidget(button, m_row, 2);
        m_grid->addWidget(label, m_row++, 3);
        return edit;
    }

    QComboBox* combo(const QString& caption, const QString& name, const QStringList& items) {
        auto* combo = new QComboBox(m_box);
        combo->setObjectName(name);
        combo->addItems(items);
        m_grid->addWidget(new QLabel(caption, m_box), m_row, 0);
        m_grid->addWidget(combo, m_row++, 1, 1, 3);
        return combo;
    }

    void widget(QWidget* w) { m_grid->addWidget(w, m_row++, 0, 1, 4); }
    void stretch() { m_grid->setRowStretch(m_row, 1); }

private:
    QWidget* m_box;
    QGridLayout* m_grid;
    int m_row = 0;
};

QGroupBox* makeBox(QWidget* parent, const QString& name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumHeight(28);
    return button;
}

DataGrid* makeListGrid(QWidget* parent, const QString& name) {
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    return grid;
}

}  // namespace

void TfrmJAI012::buildLayout() {
    auto* searchRow = static_cast<QHBoxLayout*>(panSearch->layout());
    edt_search_upjang_code = makeEdit(panSearch, u"edt_search_upjang_code"_s, 4);
    edt_search_upjang_code->setFixedWidth(50);
    bbt_Upjang = makeHelpButton(panSearch, u"bbt_Upjang"_s);
    lbl_search_upjang_name = makeNameLabel(panSearch, u"lbl_search_upjang_name"_s);
    lbl_search_upjang_name->setFixedWidth(160);
    int at = 0;
    searchRow->insertWidget(at++, new QLabel(u"영 업 장"_s, panSearch));
    searchRow->insertWidget(at++, edt_search_upjang_code);
    searchRow->insertWidget(at++, bbt_Upjang);
    searchRow->insertWidget(at++, lbl_search_upjang_name);

    auto* columns = new QHBoxLayout(panMain);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(4);
    columns->addWidget(buildBasicColumn(), 4);
    columns->addWidget(buildManagementColumn(), 4);
    columns->addWidget(buildPosColumn(), 2);
    columns->addWidget(buildMultiAndPayColumn(), 3);
    columns->addWidget(buildDiscountColumn(), 4);
}

QGroupBox* TfrmJAI012::buildBasicColumn() {
    grpBasic = makeBox(panMain, u"grpBasic"_s, u"영업장 기본정보"_s);
    FieldRows rows(grpBasic);
    QPushButton* button = nullptr;
    edt_upjang_code1 = rows.text(u"영업장코드"_s, u"edt_upjang_code1"_s, 4);
    edt_upjang_code1->setReadOnly(true);
    edt_upjang_name1 = rows.text(u"영업장한글"_s, u"edt_upjang_name1"_s);
    edt_upjang_eng_name = rows.text(u"영업장영문"_s, u"edt_upjang_eng_name"_s);
    edt_upjang_short_name = rows.text(u"영업장단축"_s, u"edt_upjang_short_name"_s);
    edt_upjang_type = rows.code(u"업장   구분"_s, u"edt_upjang_type"_s, 2, u"bbt_upjang_type"_s, button,
                                u"lbl_upjang_type_name"_s, lbl_upjang_type_name);
    addSqlLookup(button, edt_upjang_type, lbl_upjang_type_name, LookupKind::Code, u"J0003"_s);
    edt_dept_code2 = rows.code(u"팀   구   분"_s, u"edt_dept_code2"_s, 4, u"bbt_dept_code2"_s, button,
                               u"lbl_dept_name2"_s, lbl_dept_name2);
    addSqlLookup(button, edt_dept_code2, lbl_dept_name2, LookupKind::Department);
    edt_dept_code3 = rows.code(u"파트   구분"_s, u"edt_dept_code3"_s, 4, u"bbt_dept_code3"_s, button,
                               u"lbl_dept_name3"_s, lbl_dept_name3);
    addSqlLookup(button, edt_dept_code3, lbl_dept_name3, LookupKind::Department);
    edt_dept_code4 = rows.code(u"회계   부서"_s, u"edt_dept_code4"_s, 4, u"bbt_dept_code4"_s, button,
                               u"lbl_dept_name4"_s, lbl_dept_name4);
    addSqlLookup(button, edt_dept_code4, lbl_dept_name4, LookupKind::Department);
    cmb_use_yn = rows.combo(u"사용   여부"_s, u"cmb_use_yn"_s, {u"Y : 사용"_s, u"N : 미사용"_s});
    cmb_direct_manage_yn =
        rows.combo(u"직영   구분"_s, u"cmb_direct_manage_yn"_s, {u"Y : 직영영업장"_s, u"N : 임대영업장"_s});
    bbtAdd = makeActionButton(grpBasic, u"bbtAdd"_s, u"영업장 신규 등록"_s);
    rows.widget(bbtAdd);
    rows.stretch();
    return grpBasic;
}

QWidget* TfrmJAI012::buildManagementColumn() {
    auto* column = new QWidget(panMain);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    grpManagement = makeBox(column, u"grpManagement"_s, u"영업장 경영정보"_s);
    FieldRows rows(grpManagement);
    QPushButton* button = nullptr;
    const auto codeRow = [&](const QString& caption, const QString& field, int maxLength, QLabel*& label,
                             const QString& group) {
        QLineEdit* edit = rows.code(caption, u"edt"_s + field, maxLength, u"bbt"_s + field, button, u"wlb"_s + field, label);
        addSqlLookup(button, edit, label, LookupKind::Code, group);
        return edit;
    };
    edtDailyReportPart1 = codeRow(u"경영집계1"_s, u"DailyReportPart1"_s, 4, wlbDailyReportPart1, u"S0002"_s);
    edtDailyReportPart2 = codeRow(u"경영집계2"_s, u"DailyReportPart2"_s, 4, wlbDailyReportPart2, u"S0003"_s);
    edtDailyReportPart3 = codeRow(u"경영집계3"_s, u"DailyReportPart3"_s, 4, wlbDailyReportPart3, u"S0004"_s);
    edtSumFnb = codeRow(u"FNB집계"_s, u"SumFnb"_s, 4, wlbSumFnb, u"S0005"_s);
    edtSumSprots = codeRow(u"스포츠집계"_s, u"SumSprots"_s, 4, wlbSumSprots, u"S0006"_s);
    edtSumEtc = codeRow(u"기타집계"_s, u"SumEtc"_s, 4, wlbSumEtc, u"S0007"_s);
    edtSubBudgetYn = rows.text(u"예산 YN"_s, u"edtSubBudgetYn"_s);
    edtSumUpjangCode = rows.code(u"업장집계"_s, u"edtSumUpjangCode"_s, 4, u"bbtSumUpjangCode"_s, button,
                                 u"wlbSumUpjangCode"_s, wlbSumUpjangCode);
    addSqlLookup(button, edtSumUpjangCode, wlbSumUpjangCode, LookupKind::Outlet);
    edtSaup1 = codeRow(u"영업집계1"_s, u"Saup1"_s, 4, wlbSaup1, u"J0011"_s);
    edtSaup2 = codeRow(u"영업집계2"_s, u"Saup2"_s, 4, wlbSaup2, u"J0012"_s);
    edtSaup3 = codeRow(u"영업집계3"_s, u"Saup3"_s, 6, wlbSaup3, u"J0013"_s);
    edtSaup4 = codeRow(u"영업집계4"_s, u"Saup4"_s, 6, wlbSaup4, u"J0013"_s);
    layout->addWidget(grpManagement);

    grpDivision = makeBox(column, u"grpDivision"_s, u"영업장 부문집계"_s);
    FieldRows division(grpDivision);
    const auto divisionRow = [&](const QString& caption, const QString& field, QLabel*& label, const QString& group) {
        QLineEdit* edit =
            division.code(caption, u"edt"_s + field, 4, u"bbt"_s + field, button, u"wlb"_s + field, label);
        addSqlLookup(button, edit, label, LookupKind::Code, group);
        return edit;
    };
    edtBumun1 = divisionRow(u"부문집계"_s, u"Bumun1"_s, wlbBumun1, u"J0092"_s);
    edtBumun2 = divisionRow(u"세부집계"_s, u"Bumun2"_s, wlbBumun2, u"J0091"_s);
    edtBumun3 = divisionRow(u"Division"_s, u"Bumun3"_s, wlbBumun3, u"S0008"_s);
    bbtInputReg1 = makeActionButton(grpDivision, u"bbtInputReg1"_s, u"영업장정보 수정 및 등록"_s);
    division.widget(bbtInputReg1);
    layout->addWidget(grpDivision);
    layout->addStretch(1);
    return column;
}

QGroupBox* TfrmJAI012::buildPosColumn() {
    grpPos = makeBox(panMain, u"grpPos"_s, u"영업장 POS번호"_s);
    auto* layout = new QVBoxLayout(grpPos);
    rgrGrid2 = makeListGrid(grpPos, u"rgrGrid2"_s);
    rgrGrid2->addColumn(GridColumn(u"UPJANG_CODE"_s, u"영업장"_s, 50).hide());
    rgrGrid2->addColumn(GridColumn(u"POS_NO"_s, u"POS번호"_s, 50).align(Qt::AlignHCenter));
    rgrGrid2->addColumn(GridColumn(u"FORM_DISPLAY"_s, u"시작화면"_s, 80).bytes(0));
    layout->addWidget(rgrGrid2, 1);

    auto* standard = new QWidget(grpPos);
    FieldRows rows(standard);
    edt_upjang_code2 = rows.code(u"기준 영업장"_s, u"edt_upjang_code2"_s, 0, u"bbt_Upjang2"_s, bbt_Upjang2,
                                 u"lbl_Upjang_name2"_s, lbl_Upjang_name2);
    bbtInputReg2 = makeActionButton(standard, u"bbtInputReg2"_s, u"POS번호 일괄등록"_s);
    rows.widget(bbtInputReg2);
    layout->addWidget(standard);
    return grpPos;
}

QWidget* TfrmJAI012::buildMultiAndPayColumn() {
    auto* column = new QWidget(panMain);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    grpMulti = makeBox(column, u"grpMulti"_s, u"영업장 멀티영업장"_s);
    auto* multi = new QVBoxLayout(grpMulti);
    rgrGrid3 = makeListGrid(grpMulti, u"rgrGrid3"_s);
    rgrGrid3->addColumn(GridColumn(u"MULTI_UPJANG_CODE"_s, u"영업장"_s, 60).align(Qt::AlignHCenter));
    rgrGrid3->addColumn(GridColumn(u"MULTI_POS_NO"_s, u"POS번호"_s, 55).align(Qt::AlignHCenter));
    multi->addWidget(rgrGrid3, 1);
    bbtInputReg3 = makeActionButton(grpMulti, u"bbtInputReg3"_s, u"멀티영업장 추가"_s);
    multi->addWidget(bbtInputReg3);
    layout->addWidget(grpMulti, 1);

    grpPayMethod = makeBox(column, u"grpPayMethod"_s, u"영업장 결제수단"_s);
    auto* pay = new QVBoxLayout(grpPayMethod);
    rgrGrid4 = makeListGrid(grpPayMethod, u"rgrGrid4"_s);
    rgrGrid4->addColumn(GridColumn(u"PAY_CODE"_s, u"결재코드"_s, 60).align(Qt::AlignHCenter));
    rgrGrid4->addColumn(GridColumn(u"PAY_NAME"_s, u"결재수단"_s, 90).bytes(0));
    pay->addWidget(rgrGrid4, 1);
    auto* standard = new QWidget(grpPayMethod);
    FieldRows rows(standard);
    edt_upjang_code4 = rows.code(u"기준 영업장"_s, u"edt_upjang_code4"_s, 0, u"bbt_Upjang4"_s, bbt_Upjang4,
                                 u"lbl_Upjang_name4"_s, lbl_Upjang_name4);
    bbtInputReg4 = makeActionButton(standard, u"bbtInputReg4"_s, u"결제수단 일괄등록"_s);
    rows.widget(bbtInputReg4);
    pay->addWidget(standard);
    layout->addWidget(grpPayMethod, 1);
    return column;
}

QGroupBox* TfrmJAI012::buildDiscountColumn() {
    grpDiscount = makeBox(panMain, u"grpDiscount"_s, u"영업장 할인등록"_s);
    auto* layout = new QVBoxLayout(grpDiscount);
    rgrGrid5 = makeListGrid(grpDiscount, u"rgrGrid5"_s);
    rgrGrid5->addColumn(GridColumn(u"GUEST_TYPE"_s, u"우대코드"_s, 46).align(Qt::AlignHCenter));
    rgrGrid5->addColumn(GridColumn(u"GUEST_TYPE_NAME"_s, u"우대구분"_s, 64).bytes(0));
    rgrGrid5->addColumn(GridColumn(u"DC_RATE"_s, u"할인율"_s, 40).align(Qt::AlignRight).type(GridDataType::Long));
    layout->addWidget(rgrGrid5, 1);
    auto* standard = new QWidget(grpDiscount);
    FieldRows rows(standard);
    edt_upjang_code5 = rows.code(u"기준 영업장"_s, u"edt_upjang_code5"_s, 0, u"bbt_Upjang5"_s, bbt_Upjang5,
                                 u"lbl_Upjang_name5"_s, lbl_Upjang_name5);
    bbtInputReg5 = makeActionButton(standard, u"bbtInputReg5"_s, u"할인 일괄등록"_s);
    rows.widget(bbtInputReg5);
    layout->addWidget(standard);
    return grpDiscount;
}
