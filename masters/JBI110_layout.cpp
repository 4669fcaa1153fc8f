// The golf menu screen's controls: the search conditions, the entry panel with its buttons, the
// five dimension grids and the main grid.
#include "masters/JBI110.h"
#include "framework/EditWidth.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The colours of the main grid: the columns that can be edited, and the tax parts.
const QColor kEditableColour(0xFF, 0xFF, 0x80);
const QColor kTaxColour(0xBB, 0xFF, 0xBB);

// The run of spaces in the middle is the gap in which buildLayout lays a colour sample.
// kNoteBeforeSample has to stay the exact beginning of this text, because its width in pixels
// gives the left edge of the sample; a change to one without the other puts the sample over the
// words.
const char* const kNoteText = " * 조회시 화면상의       색  항목은 수정이 가능한 항목입니다. (신규 메뉴 생성시 동일)";
const char* const kNoteBeforeSample = " * 조회시 화면상의 ";

}  // namespace

// Builds from the top down: search conditions, entry panel, the row of dimension columns, heading,
// main grid, and last the button bar. The helpers return finished widgets for the caller to place
// and store their controls in the members on the way, so a member can be used only after its
// helper has run.
void TfrmJBI110::buildLayout() {
    // This has to come first: the search conditions, the dimension columns and the main grid all
    // take their captions from here. The four null pointers are filled in later, search by
    // buildSearchConditions and grid, all and note by buildDimensionColumn; assigning the table
    // again after that would lose them. The position of an entry fixes its number everywhere, so
    // entry 0 goes with cmb_menuitem1, rgr_Grid_I1 and MENU_ITEM1.
    m_dims = {{
        {nullptr, nullptr, nullptr, nullptr, "B0003", "요금구분", "요금구분을 선택하십시오!"},
        {nullptr, nullptr, nullptr, nullptr, "B0021", "할인구분", "할인구분을 선택하십시오!"},
        {nullptr, nullptr, nullptr, nullptr, "C0021", "영업구분", "영업구분을 선택하십시오!"},
        {nullptr, nullptr, nullptr, nullptr, "H0002", "라운드구분", "라운드구분을 선택하십시오!"},
        {nullptr, nullptr, nullptr, nullptr, "C0102", "세부구분", "세부구분을 선택하십시오!"},
    }};
    // The cast is not checked at run time, so panSearch must already have a box layout here.
    // Position 0 puts the conditions in front of whatever that layout holds.
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, buildSearchConditions());

    auto* column = new QVBoxLayout(panMain);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildEntryPanel());

    auto* dimensions = new QHBoxLayout;
    dimensions->setSpacing(4);
    for (int d = 0; d < 5; ++d) dimensions->addWidget(buildDimensionColumn(d), 1);
    // The numbered members are second names for the widgets in m_dims, not copies. They can be set
    // only after the loop, since the pointers in m_dims are null until buildDimensionColumn has
    // run for each index.
    rgr_Grid_I1 = m_dims[0].grid;
    rgr_Grid_I2 = m_dims[1].grid;
    rgr_Grid_I3 = m_dims[2].grid;
    rgr_Grid_I4 = m_dims[3].grid;
    rgr_Grid_I5 = m_dims[4].grid;
    chk_I1 = m_dims[0].all;
    chk_I2 = m_dims[1].all;
    chk_I3 = m_dims[2].all;
    chk_I4 = m_dims[3].all;
    chk_I5 = m_dims[4].all;
    panitem1 = m_dims[0].note;
    panitem2 = m_dims[1].note;
    panitem3 = m_dims[2].note;
    panitem4 = m_dims[3].note;
    panitem5 = m_dims[4].note;
    // The stretch of 2 here and 3 for the main grid share out the spare height; the entry panel
    // and the heading have no stretch. With 500 pixels to spare, the dimension grids would get
    // about 200 and the main grid about 300, as far as their size limits allow.
    column->addLayout(dimensions, 2);

    auto* heading = new QHBoxLayout;
    lblMainTitle = makeTitle(panMain, u"메뉴 생성 및 조회 / 수정"_s);
    lblMainTitle->setObjectName(u"lblMainTitle"_s);
    chkTaxView = new QCheckBox(u"세금 항목 보기"_s, panMain);
    chkTaxView->setObjectName(u"chkTaxView"_s);
    heading->addWidget(lblMainTitle, 1);
    heading->addWidget(chkTaxView);
    column->addLayout(heading);

    rgr_Grid_Main = new DataGrid(panMain);
    rgr_Grid_Main->setObjectName(u"rgr_Grid_Main"_s);
    buildMainGrid();
    column->addWidget(rgr_Grid_Main, 3);

    // The note on the button bar, with a sample of the colour of the editable columns in its gap.
    lblEditNote = new QLabel(QString::fromUtf8(kNoteText), panButtons);
    lblEditNote->setObjectName(u"lblEditNote"_s);
    // As a child of the label, the sample is placed in the label's own coordinates and moves along
    // with it on the button bar.
    auto* sample = new QFrame(lblEditNote);
    sample->setObjectName(u"pnlEditColour"_s);
    sample->setFrameShape(QFrame::Box);
    // A plain child widget does not paint its palette background by itself; without this the
    // Window colour set below would not show.
    sample->setAutoFillBackground(true);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, kEditableColour);
    sample->setPalette(palette);
    const QFontMetrics metrics(lblEditNote->font());
    const int x = metrics.horizontalAdvance(QString::fromUtf8(kNoteBeforeSample));
    // The left edge is the measured width of the text before the gap, and the width is that of
    // five spaces, which is less than the gap, so the sample does not touch the next word.
    sample->setGeometry(x, 2, metrics.horizontalAdvance(u"     "_s), metrics.height() - 2);
    addBarButtonLeft(lblEditNote);

    bbtAdd = makeButton(u"bbtAdd"_s, u"신규(F4)"_s, panButtons);
    addBarButton(bbtAdd);
}

// Creates the class combo and one combo per dimension, all of them empty, and returns their
// container without placing it. It reads the captions in m_dims and stores each dimension's combo
// there as well as in its numbered member.
QWidget* TfrmJBI110::buildSearchConditions() {
    auto* conditions = new QWidget(panSearch);
    auto* line = new QHBoxLayout(conditions);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(3);
    line->addWidget(makeCaption(conditions, u"메뉴구분"_s));
    // The combos keep fixed widths, so that the six conditions fit beside the search button.
    const auto fixWidth = [](QComboBox* combo, int width) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(4);
        combo->setFixedWidth(width);
    };
    cmb_search_menugubun = makeCombo(conditions, u"cmb_search_menugubun"_s, {});
    fixWidth(cmb_search_menugubun, 120);
    line->addWidget(cmb_search_menugubun);
    // Pointers to the members themselves, so that the loop can set them by index: d = 0 sets
    // cmb_menuitem1, d = 4 sets cmb_menuitem5.
    QComboBox** combos[] = {&cmb_menuitem1, &cmb_menuitem2, &cmb_menuitem3, &cmb_menuitem4, &cmb_menuitem5};
    for (int d = 0; d < 5; ++d) {
        line->addSpacing(6);
        line->addWidget(makeCaption(conditions, QString::fromUtf8(m_dims[d].caption)));
        QComboBox* combo = makeCombo(conditions, u"cmb_menuitem"_s + QString::number(d + 1), {});
        fixWidth(combo, 90);
        line->addWidget(combo);
        *combos[d] = combo;
        m_dims[d].search = combo;
    }
    return conditions;
}

QWidget* TfrmJBI110::buildEntryPanel() {
    auto* panel = new QWidget(panMain);
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(0, 0, 0, 0);

    panF = new QFrame(panel);
    panF->setObjectName(u"panF"_s);
    panF->setFrameShape(QFrame::StyledPanel);
    auto* halves = new QHBoxLayout(panF);
    halves->setContentsMargins(0, 0, 0, 0);

    auto* left = new QWidget(panF);
    FormRows names(left, 60);
    cmb_upjanginfo = names.combo(u"영 업 장"_s, u"cmb_upjanginfo"_s, {}, ComboStart::NoChoice);
    cmb_menugubun = names.combo(u"메뉴구분"_s, u"cmb_menugubun"_s, {}, ComboStart::NoChoice);
    cmb_menuinfo = names.combo(u"메    뉴"_s, u"cmb_menuinfo"_s, {}, ComboStart::NoChoice);
    edt_menu_short_name = names.edit(u"단 축 명"_s, u"edt_menu_short_name"_s, 14);
    edt_menu_eng_name = names.edit(u"영 문 명"_s, u"edt_menu_eng_name"_s, 30);
    halves->addWidget(left, 3);

    auto* right = new QWidget(panF);
    FormRows amounts(right, 60);
    edt_unit_amt = new NumberEdit(right);
    edt_unit_amt->setObjectName(u"edt_unit_amt"_s);
    edt_unit_amt->setDisplayFormat(u"#,##0"_s);
    // Accepts an optional minus and up to seven digits, that is -9999999 to 9999999. An empty
    // field and a lone minus also match, so passing the validator does not mean that a number is
    // there.
    edt_unit_amt->setValidator(new QRegularExpressionValidator(QRegularExpression(u"^-?[0-9]{0,7}$"_s), edt_unit_amt));
    edt_unit_amt->setFixedWidth(110);
    amounts.line(u"판매단가"_s, {edt_unit_amt});
    cmb_tax_yn = amounts.combo(u"과세구분"_s, u"cmb_tax_yn"_s, {u"Y - 과세"_s, u"N - 면세"_s});
    amounts.code(u"세금계산"_s, u"edt_tax_calcu_code"_s, 1, u"bbt_tax_calcu_code"_s, u"lbl_tax_calcu_name"_s)
        .assignTo(edt_tax_calcu_code, bbt_tax_calcu_code, lbl_tax_calcu_name);
    // The starting code and its name are set separately, with no lookup between them, so a change
    // to one needs the matching change to the other. Both fields exist only once assignTo above
    // has run.
    edt_tax_calcu_code->setText(u"3"_s);
    lbl_tax_calcu_name->setText(u"골프장그린피"_s);
    cmb_use_yn = amounts.combo(u"사용여부"_s, u"cmb_use_yn"_s, {u"Y - 사용"_s, u"N - 미사용"_s});
    amounts.stretch();
    halves->addWidget(right, 2);
    line->addWidget(panF, 1);

    auto* buttons = new QVBoxLayout;
    bbtCreate = makeActionButton(panel, u"bbtCreate"_s, u"생성"_s, 85);
    bbtInput = makeActionButton(panel, u"bbtInput"_s, u"적용"_s, 85);
    bbtOut = makeActionButton(panel, u"bbtOut"_s, u"취소"_s, 85);
    for (QPushButton* button : {bbtCreate, bbtInput, bbtOut}) buttons->addWidget(button);
    buttons->addStretch(1);
    line->addLayout(buttons);
    return panel;
}

// Builds the column of one dimension and stores its tick-all box, grid and note in m_dims[d]. The
// index counts from 0 but the object names from 1, so d = 0 gives chk_I1, rgr_Grid_I1 and
// panitem1.
QWidget* TfrmJBI110::buildDimensionColumn(int d) {
    // It must be a reference: with a copy, the pointers set below would never reach m_dims.
    Dimension& dim = m_dims[d];
    const QString n = QString::number(d + 1);
    auto* column = new QWidget(panMain);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    dim.all = new QCheckBox(u"[전체]"_s, column);
    dim.all->setObjectName(u"chk_I"_s + n);
    layout->addWidget(dim.all);

    // The grid and the note lie in one cell of the holder, the note on top.
    auto* holder = new QWidget(column);
    auto* stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    dim.grid = new DataGrid(holder);
    dim.grid->setObjectName(u"rgr_Grid_I"_s + n);
    dim.grid->addColumn(GridColumn(u"CODE"_s, u"코드"_s, 40).align(Qt::AlignHCenter).bytes(5).lock());
    dim.grid->addColumn(GridColumn(u"NAME"_s, QString::fromUtf8(dim.caption), 90).bytes(0).lock());
    // The one column left unlocked: a tick is stored as "1" and no tick as "0".
    dim.grid->addColumn(GridColumn(u"CHECK"_s, u"선택"_s, 36).align(Qt::AlignHCenter).checkBox(u"1"_s, u"0"_s));
    dim.grid->setAllowInsert(false);
    dim.grid->setAllowDelete(false);
    stack->addWidget(dim.grid, 0, 0);

    dim.note = new QFrame(holder);
    dim.note->setObjectName(u"panitem"_s + n);
    dim.note->setFrameShape(QFrame::Panel);
    dim.note->setAutoFillBackground(true);
    auto* note = new QVBoxLayout(dim.note);
    for (const QString& text : {u"[ 사용안함 ]"_s, u"기본값 - 1"_s}) {
        auto* label = new QLabel(text, dim.note);
        label->setAlignment(Qt::AlignCenter);
        note->addWidget(label);
    }
    stack->addWidget(dim.note, 0, 0);
    // The note shares its cell with the grid and covers it when shown, so it has to be uppermost.
    // It starts hidden, which leaves the grid open to use until the note is shown.
    dim.note->raise();
    dim.note->hide();
    layout->addWidget(holder, 1);
    return column;
}

// Defines the columns of the main grid, which must already exist. Codes go into hidden columns
// beside the visible names, so a row carries both. The helpers below set the kinds of column:
// locked text, hidden text, editable text and amounts.
void TfrmJBI110::buildMainGrid() {
    DataGrid* g = rgr_Grid_Main;
    const auto text = [](const QString& field, const QString& title, int width) {
        return GridColumn(field, title, width).bytes(0).lock();
    };
    const auto hidden = [&](const QString& field, const QString& title) { return text(field, title, 60).hide(); };
    // Leaves out lock() and adds the colour that the note on the button bar explains; a column
    // made editable in another way needs the same colour to agree with that note.
    const auto editable = [](const QString& field, const QString& title, int width, int bytes) {
        return GridColumn(field, title, width).bytes(bytes).colors(kEditableColour);
    };
    // Not locked by itself: the price column stays open for editing, while the tax parts add
    // lock() where they are created.
    const auto amount = [](const QString& field, const QString& title) {
        return GridColumn(field, title, 70).align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
    };

    g->addColumn(hidden(u"UPJANG_CODE"_s, u"영업장코드"_s));
    g->addColumn(text(u"UPJANG_NAME"_s, u"영 업 장"_s, 110));
    g->addColumn(hidden(u"MENU_CODE"_s, u"메뉴코드"_s));
    g->addColumn(editable(u"MENU_NAME"_s, u"메      뉴"_s, 130, 30));
    g->addColumn(hidden(u"MENU_GUBUN_CODE"_s, u"메뉴구분코드"_s));
    g->addColumn(text(u"MENU_GUBUN_NAME"_s, u"메뉴구분"_s, 70));
    g->addColumn(editable(u"MENU_SHORT_NAME"_s, u"단 축 명"_s, 90, 14));
    g->addColumn(editable(u"MENU_ENG_NAME"_s, u"영 문 명"_s, 90, 30));
    const char* const codeTitles[] = {"요금코드", "할인코드", "영업코드", "라운드코드", "세부코드"};
    // Each dimension gives a pair of columns: d = 0 adds the hidden MENU_ITEM1 for the code and
    // the visible MENU_ITEM1_NAME for its name.
    for (int d = 0; d < 5; ++d) {
        const QString field = u"MENU_ITEM"_s + QString::number(d + 1);
        g->addColumn(hidden(field, QString::fromUtf8(codeTitles[d])));
        g->addColumn(text(field + u"_NAME"_s, QString::fromUtf8(m_dims[d].caption), 70));
    }
    g->addColumn(hidden(u"TAX_YN"_s, u"과세구분"_s));
    g->addColumn(hidden(u"TAX_CALCU_CODE"_s, u"세금계산코드"_s));
    g->addColumn(hidden(u"TAX_CALCU_NAME"_s, u"세금계산"_s));
    g->addColumn(amount(u"UNIT_AMT"_s, u"판매단가"_s).number().colors(kEditableColour));
    const char* const parts[][2] = {{"NET_AMT", "공급가"},   {"VAT_AMT", "부가세"},    {"EXCISE_AMT", "특소세"},
                                    {"EDU_AMT", "교육세"},   {"VILLAGE_AMT", "농특세"}, {"SPORTS_AMT", "체육기금"},
                                    {"TOUR_AMT", "관광기금"}, {"ASSOC_AMT", "협회비"},  {"TIP_AMT", "봉사료"},
                                    {"ETC1_AMT", "기타세"},  {"ETC2_AMT", "기타세"}};
    // The tax parts start hidden, in step with chkTaxView, which starts unticked. The last two
    // share one title, so only the field names ETC1_AMT and ETC2_AMT tell them apart.
    for (const auto& part : parts)
        g->addColumn(amount(QLatin1String(part[0]), QString::fromUtf8(part[1])).lock().colors(kTaxColour).hide());
    g->addColumn(text(u"USE_YN"_s, u"사용여부"_s, 55).align(Qt::AlignHCenter));
    g->addColumn(text(u"U_DATE"_s, u"최종수정일"_s, 80).align(Qt::AlignHCenter));
    g->addColumn(hidden(u"U_EMP_NO"_s, u"최종수정자번호"_s));
    g->addColumn(text(u"U_EMP_NAME"_s, u"최종수정자"_s, 70));
    // The unticked value here is an empty string, not "0" as in the dimension grids, so a test for
    // flagged rows should compare with "1".
    g->addColumn(GridColumn(u"MODIFY"_s, u"수정여부"_s, 55).align(Qt::AlignHCenter).checkBox(u"1"_s, QString()).lock());
    // The price the tax parts were computed for, and the code request of a new menu of its own.
    g->addColumn(hidden(u"TAX_PRICE"_s, QString()).type(GridDataType::Long));
    g->addColumn(hidden(u"MENU_REQUEST"_s, QString()));

    g->setAllowInsert(false);
    g->setAllowDelete(false);
    g->setFooterRowCount(1);
    g->setFooterTitle(0, u"건 수:"_s);
    // The row count stands under the outlet name. The column is looked up by its field name, so
    // this has to follow the addColumn calls, and new columns can be put in front without changing
    // it.
    g->setFooter(0, g->columnIndex(u"UPJANG_NAME"_s), FooterKind::Count, u"#,##0"_s);
}
