/*
 * Maintains one outlet's menus by their place in a two-level type tree. A search fixes the outlet
 * and fills the large types, then the middle types of the current large one, then the menu grid; a
 * later row change or filter choice runs the rest of that chain again through openMiddleList and
 * loadMenus. m_largeCode and m_middleCode hold the current choice, m_loadedLarge and
 * m_loadedMiddle the types the grid really shows, and m_menusLoaded holds the handlers back before
 * a search. The grid's save and the detail panel's save share prcProc, so both clear its values
 * before they start.
 */
#include "masters/JBI090.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/HelpTypes.h"
#include "framework/NumberFormat.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/JIH092.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

TfrmJBI090* frmJBI090 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJBI090, frmJBI090)

namespace {

// The length of a code tells its level: "01" is a large type, "0102" a middle type below it. Both
// type queries must keep the code first and the name second, since the lists are read by column
// position.
const QString kLargeTypesSql = QStringLiteral(
    "SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND LENGTH(A.TYPE_CODE) = 2 "
    "ORDER BY A.TYPE_CODE");

// The parent is the first two characters of the code, so PARENT "01" lists "0102" and leaves out
// "0201".
const QString kMiddleTypesSql = QStringLiteral(
    "SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND LENGTH(A.TYPE_CODE) = 4 "
    "AND SUBSTR(A.TYPE_CODE, 1, 2) = :PARENT ORDER BY A.TYPE_CODE");

// The menus (their price rows) of a large and middle type, in the grid's column order.
const QString kMenusSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, A.MENU_CODE, A.MENU_NAME, A.MENU_SHORT_NAME, A.UNIT_AMT, A.USE_YN, A.OPEN_CODE_YN, "
    "A.MENU_GUBUN_CODE, (SELECT C.DETAIL_NAME FROM ZX010MS C WHERE C.HEAD = 'J0001' AND C.DETAIL = A.MENU_GUBUN_CODE) "
    "AS MENU_GUBUN_NAME FROM JB010MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.TYPE_CODE_1 = :CODE1 "
    "AND A.TYPE_CODE_2 = :CODE2 AND (A.USE_YN = :USE_YN OR :USE_YN IS NULL) "
    "AND (A.MENU_NAME LIKE :MENU_NAME ESCAPE '\\' OR :MENU_NAME IS NULL) "
    "ORDER BY A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4, A.MENU_ITEM5");

// Put before the database's own message when a type list cannot be opened.
const QString kSearchFailed = QStringLiteral("조회하지 못했습니다.");
constexpr int kCaptionWidth = 70;
constexpr int kTypeListWidth = 150;
constexpr int kDetailWidth = 300;

// The Y/N combos carry the stored flag as the first character of each item, so "Y : 사용" is saved
// as "Y". An item added to them must keep that form.
QString firstCharacter(const QComboBox* combo) { return combo->currentText().left(1); }

// Qt reports the main Return key and the keypad's Enter as two different keys; both count here.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// buildLayout has to run before the record sets and signals are bound, because it creates the
// widgets they use. The member pointers have no value until then.
TfrmJBI090::TfrmJBI090(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJBI090")) {
    setWindowTitle(QStringLiteral("유형별 메뉴 관리"));
    bbtAdd->hide();
    bbtDelete->hide();
    buildLayout();

    qryFGrid.setSql(kLargeTypesSql);
    qryMGrid.setSql(kMiddleTypesSql);
    qryQuery.setSql(kMenusSql);
    for (SqlQuery* query : {&qryFGrid, &qryMGrid}) ownQuery(query);
    prcProc.setProcName(QStringLiteral("PR_JBI090_01"));

    const std::pair<DataGrid*, ClientDataSet*> lists[] = {{rgrFGrid, &cdsFGrid}, {rgrMGrid, &cdsMGrid}};
    for (const auto& [grid, records] : lists) {
        grid->setRecordSet(records);
        // openTypeList touches only the record set; this handler is what brings its new rows into
        // the grid. The grid pointer is captured by value because the loop variable is gone when
        // the handler runs.
        records->setChangeHandler([grid] { grid->reloadRecordSet(); });
    }
    connect(rgrFGrid, &DataGrid::rowChanged, this, [this](int row) { rgrFGridRowChange(row); });
    connect(rgrMGrid, &DataGrid::rowChanged, this, [this](int row) { rgrMGridRowChange(row); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
    // textEdited comes from typing only, not from setText or clear, so the clear in bbtCancelClick
    // leaves the choice alone. Typing a name widens the choice to 전체, but the grid changes only
    // when 적용 or a search is pressed.
    connect(edt_MenuName2, &QLineEdit::textEdited, this, [this] { RadioButton1->setChecked(true); });
    onClick(sbtTypeEnter, [this] { sbtTypeEnterClick(sbtTypeEnter); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_type_code_1, [this] { bbt_help_type_code_1Click(bbt_help_type_code_1); });
    onClick(bbt_help_type_code_2, [this] { bbt_help_type_code_2Click(bbt_help_type_code_2); });
    onClick(bbt_help_menu_gubun_code, [this] { bbt_help_menu_gubun_codeClick(bbt_help_menu_gubun_code); });
    onClick(bbt_Menu_New, [this] { bbt_Menu_NewClick(bbt_Menu_New); });
    onClick(bbt_Menu_Save, [this] { bbt_Menu_SaveClick(bbt_Menu_Save); });
    onClick(bbt_Menu_Cancel, [this] { bbt_Menu_CancelClick(bbt_Menu_Cancel); });
    const QList<RecordKey::Part> menu{{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE")},
                                      {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE"), nullptr}};
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JB010MS"), menu);
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JB010MS"),
                       {menu[0], {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE"), edt_menu_code}});
}

// ============================================================== layout

void TfrmJBI090::buildLayout() {
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    // The type lists on the left; the filter bar, the menu grid (the base's) and the detail
    // panel on the right.
    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);

    // The grids do not exist yet, so the table holds the addresses of the member pointers, and the
    // loop writes each new grid back through them.
    const struct {
        DataGrid** grid;
        const char* name;
        const char* codeTitle;
        const char* nameTitle;
    } lists[] = {{&rgrFGrid, "rgrFGrid", "대분류코드", "대분류명"}, {&rgrMGrid, "rgrMGrid", "중분류코드", "중분류명"}};
    for (const auto& list : lists) {
        DataGrid* grid = makeListGrid(body, QLatin1String(list.name));
        grid->addColumn(GridColumn(QStringLiteral("TYPE_CODE"), QString::fromUtf8(list.codeTitle), 62).bytes(6));
        grid->addColumn(GridColumn(QStringLiteral("TYPE_NAME"), QString::fromUtf8(list.nameTitle), 75).bytes(50));
        grid->setFixedWidth(kTypeListWidth);
        bodyRow->addWidget(grid);
        *list.grid = grid;
    }

    auto* menus = new QFrame(body);
    menus->setObjectName(QStringLiteral("panMenus"));
    auto* menuColumn = new QVBoxLayout(menus);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    menuColumn->addWidget(buildFilterBar(menus));
    // Panel1 is taken out of the body and put below the filter bar; its stretch of 1 gives it the
    // height the bar leaves.
    Panel1->setParent(menus);
    menuColumn->addWidget(Panel1, 1);
    bodyRow->addWidget(menus, 1);
    // The panel stands at the right edge and takes no room until a double-click shows it.
    bodyRow->addWidget(buildDetailPanel(body));

    // UNIT_AMT is the one column without a lock, so the price is the only value that can be typed
    // into the grid.
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("업장코드"), 60).bytes(4).lock().hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 85).bytes(13).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 150).bytes(30).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("POS 화면명"), 110).bytes(15).lock());
    // The cell keeps a price's decimals (season prices), so that saving a row does not round it.
    rgrGrid->addColumn(GridColumn(QStringLiteral("UNIT_AMT"), QStringLiteral("판매금액"), 80)
                           .align(Qt::AlignRight)
                           .type(GridDataType::Float)
                           .format(QStringLiteral("0,"))
                           .number(2));
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용여부"), 60).bytes(1).lock().align(Qt::AlignHCenter));
    // This column and MENU_GUBUN_CODE are hidden but needed: rgrGridDblClick reads both by name to
    // fill the detail panel.
    rgrGrid->addColumn(GridColumn(QStringLiteral("OPEN_CODE_YN"), QStringLiteral("오픈코드여부"), 60).bytes(1).lock().hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_GUBUN_CODE"), QStringLiteral("메뉴구분코드"), 60).bytes(2).lock().hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_GUBUN_NAME"), QStringLiteral("메뉴구분명"), 100).bytes(0).lock());
    // Menus are made in the detail panel and never deleted here.
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);
}

QWidget* TfrmJBI090::buildFilterBar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("panFilter"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(makeCaption(bar, QStringLiteral("메  뉴")));
    edt_MenuName2 = makeEdit(bar, QStringLiteral("edt_MenuName2"), 20);
    edt_MenuName2->setFixedWidth(110);
    row->addWidget(edt_MenuName2);

    GroupBox1 = new QGroupBox(bar);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* choices = new QHBoxLayout(GroupBox1);
    choices->setContentsMargins(6, 0, 6, 0);
    // The order of this table gives the object names RadioButton1 to RadioButton3, and chosenUseYn
    // ties the second to "Y" and the third to "N". Entries must not be swapped without changing
    // that method too.
    const std::pair<QRadioButton**, const char*> buttons[] = {
        {&RadioButton1, "전체"}, {&RadioButton2, "사용"}, {&RadioButton3, "미사용"}};
    int index = 1;
    for (const auto& [button, caption] : buttons) {
        *button = new QRadioButton(QString::fromUtf8(caption), GroupBox1);
        (*button)->setObjectName(QStringLiteral("RadioButton%1").arg(index++));
        choices->addWidget(*button);
    }
    // Agrees with the "Y" that every search puts into m_useYn.
    RadioButton2->setChecked(true);
    GroupBox1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    GroupBox1->setEnabled(false);  // until a search
    row->addWidget(GroupBox1);

    sbtTypeEnter = new QToolButton(bar);
    sbtTypeEnter->setObjectName(QStringLiteral("sbtTypeEnter"));
    sbtTypeEnter->setText(QStringLiteral("적용"));
    // A click leaves the keyboard focus where it was, for example in the name field.
    sbtTypeEnter->setFocusPolicy(Qt::NoFocus);
    row->addWidget(sbtTypeEnter);
    row->addStretch(1);
    return bar;
}

// The rows appear in the order of the calls on FormRows below. The panel starts hidden, and
// rgrGridDblClick is the one place that shows it.
QWidget* TfrmJBI090::buildDetailPanel(QWidget* parent) {
    panDetailMenu = new QFrame(parent);
    panDetailMenu->setObjectName(QStringLiteral("panDetailMenu"));
    panDetailMenu->setFrameShape(QFrame::StyledPanel);
    panDetailMenu->setFixedWidth(kDetailWidth);
    panDetailMenu->hide();
    auto* column = new QVBoxLayout(panDetailMenu);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(makeTitle(panDetailMenu, QStringLiteral("세부내용 변경")));
    auto* fields = new QWidget(panDetailMenu);
    column->addWidget(fields);
    column->addStretch(1);
    FormRows rows(fields, kCaptionWidth);

    // Shown only: the code (empty for a new menu) and the price, which the grid changes.
    edt_menu_code = rows.edit(QStringLiteral("메뉴코드"), QStringLiteral("edt_menu_code"), 14);
    edt_menu_code->setReadOnly(true);
    edt_menu_short_name = rows.edit(QStringLiteral("POS화면명"), QStringLiteral("edt_menu_short_name"), 14);
    edt_menu_name = rows.edit(QStringLiteral("메 뉴 명"), QStringLiteral("edt_menu_name"), 30);

    // The suffix completes the object names: "_1" gives edt_type_code_1, bbt_help_type_code_1 and
    // lbl_type_code_1_name.
    const std::tuple<QLineEdit**, QLabel**, QPushButton**, const char*, const char*> types[] = {
        {&edt_type_code_1, &lbl_type_code_1_name, &bbt_help_type_code_1, "대 분 류", "_1"},
        {&edt_type_code_2, &lbl_type_code_2_name, &bbt_help_type_code_2, "중 분 류", "_2"}};
    for (const auto& [edit, label, help, caption, suffix] : types) {
        const QString tail = QLatin1String(suffix);
        const LookupField type = rows.code(QString::fromUtf8(caption), QStringLiteral("edt_type_code") + tail, 4,
                                           QStringLiteral("bbt_help_type_code") + tail,
                                           QStringLiteral("lbl_type_code") + tail + QStringLiteral("_name"));
        type.edit->setReadOnly(true);  // chosen through the picker only
        *edit = type.edit;
        *label = type.name;
        *help = type.help;
    }

    edt_unit_amt = new NumberEdit(fields);
    edt_unit_amt->setObjectName(QStringLiteral("edt_unit_amt"));
    edt_unit_amt->setDecimals(2);  // a price shown keeps its decimals for the save
    edt_unit_amt->setDisplayFormat(QStringLiteral("#,##0.##"));
    edt_unit_amt->setAlignment(Qt::AlignRight);
    edt_unit_amt->setReadOnly(true);
    edt_unit_amt->setFixedWidth(100);
    rows.line(QStringLiteral("판매단가"), {edt_unit_amt, makeCaption(fields, QStringLiteral("원"))});
    // Two things depend on these items: rgrGridDblClick picks index 0 for "Y" and 1 for the rest,
    // and the save sends the first character of the text. The open-code combo below follows the
    // same rule.
    cmb_use_yn = rows.combo(QStringLiteral("사용여부"), QStringLiteral("cmb_use_yn"),
                            {QStringLiteral("Y : 사용"), QStringLiteral("N : 미사용")});
    cmb_open_code_yn = rows.combo(QStringLiteral("오픈코드"), QStringLiteral("cmb_open_code_yn"),
                                  {QStringLiteral("Y : 오픈상품"), QStringLiteral("N : 일반상품")});
    const LookupField gubun = rows.code(QStringLiteral("메뉴구분"), QStringLiteral("edt_menu_gubun_code"), 2,
                                        QStringLiteral("bbt_help_menu_gubun_code"), QStringLiteral("lbl_menu_gubun_name"));
    edt_menu_gubun_code = gubun.edit;
    lbl_menu_gubun_name = gubun.name;
    bbt_help_menu_gubun_code = gubun.help;

    bbt_Menu_New = makeActionButton(fields, QStringLiteral("bbt_Menu_New"), QStringLiteral("신규"), 70);
    bbt_Menu_Save = makeActionButton(fields, QStringLiteral("bbt_Menu_Save"), QStringLiteral("저장"), 70);
    bbt_Menu_Cancel = makeActionButton(fields, QStringLiteral("bbt_Menu_Cancel"), QStringLiteral("취소"), 70);
    rows.line({bbt_Menu_New, bbt_Menu_Save, bbt_Menu_Cancel});
    return panDetailMenu;
}

// ============================================================== lists and menus

void TfrmJBI090::openTypeList(ClientDataSet& list, const QString& parent) {
    // The header binds each record set to its own query, so the list passed in decides whether the
    // large or the middle types are read.
    SqlQuery& query = *list.provider();
    query.setParam(QStringLiteral("UPJANG_CODE"), m_outlet);
    // The statement for the large types has no :PARENT, so the value is set only where the
    // statement names it. The search can therefore pass an empty parent.
    if (query.paramNames().contains(QLatin1String("PARENT"))) query.setParam(QStringLiteral("PARENT"), parent);
    try {
        // Closed first, so that the open reads again with the outlet and parent just set.
        list.close();
        list.open();
    } catch (const DbError& e) {
        ShowError(kSearchFailed + e.message());
        // Thrown on after the message so that the caller stops too: a search whose large types
        // fail does not go on to the middle types and the menus.
        throw;
    }
    // A list without rows is left closed, and the row-change handlers return at once when their
    // list is not active.
    if (list.isEmpty()) list.close();
}

// The middle types of the current large type; none while there is no large type.
void TfrmJBI090::openMiddleList() {
    if (m_largeCode.isEmpty())
        cdsMGrid.close();
    else
        openTypeList(cdsMGrid, m_largeCode);
    // A record number below zero, when no record is current, counts as the first row. An empty
    // list gives an empty code, and the menu query then runs with that.
    m_middleCode = cdsMGrid.isEmpty() ? QString() : cdsMGrid.cellText(qMax(0, cdsMGrid.recNo()), 0);
}

// The menus of the current large and middle type, with the filter of the last search or
// filter choice. The rows are numbered and marked as loaded, so that a changed price is saved
// as a change; the prices logged before are given up with the rows that showed them. Whoever
// calls it has asked first (giveUpPriceChanges).
void TfrmJBI090::loadMenus() {
    // All five values are set again from the members on each load, so callers only change the
    // member concerned first. An empty m_useYn or m_namePattern is the case without a filter, for
    // which the statement has its IS NULL branches.
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), m_outlet);
    qryQuery.setParam(QStringLiteral("CODE1"), m_largeCode);
    qryQuery.setParam(QStringLiteral("CODE2"), m_middleCode);
    qryQuery.setParam(QStringLiteral("USE_YN"), m_useYn);
    qryQuery.setParam(QStringLiteral("MENU_NAME"), m_namePattern);
    rgrGrid->post();
    refillGrid();
    // Recorded only after the refill: if it throws, the loaded types still name the load before.
    m_menusLoaded = true;
    m_loadedLarge = m_largeCode;
    m_loadedMiddle = m_middleCode;
}

// Prices typed into the grid and not saved yet would be hidden by another list and still be
// sent by 저장(F2): before the grid is refilled the clerk is asked, and Yes gives them up. No
// leaves the grid and its changes as they are.
bool TfrmJBI090::giveUpPriceChanges() {
    return mayGiveUpLoggedChanges(QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?"));
}

// The list's current row goes back to the type whose menus the grid shows.
void TfrmJBI090::showTypeRow(DataGrid* grid, const ClientDataSet& list, const QString& code) {
    // Moving the row may call the row-change handler again. It then finds the code it already
    // holds and returns, so the clerk is not asked a second time. A code that is not in the list
    // leaves the row where it is.
    for (int row = 0; row < list.recordCount(); ++row) {
        if (list.cellText(row, 0) == code) {
            grid->setCurrentRow(row);
            return;
        }
    }
}

// A name of fewer than two characters searches every name.
QString TfrmJBI090::namePattern() const {
    // The text is not trimmed, so a blank counts as a character. "김" alone sets no filter, while
    // "김치" becomes a pattern that matches the name anywhere; the statement reads a backslash in it
    // as the escape character.
    const QString name = edt_MenuName2->text();
    return name.size() < 2 ? QString() : containsPattern(name);
}

// The empty result stands for 전체, menus in use and not in use alike.
QString TfrmJBI090::chosenUseYn() const {
    if (RadioButton2->isChecked()) return QStringLiteral("Y");
    if (RadioButton3->isChecked()) return QStringLiteral("N");
    return {};
}

void TfrmJBI090::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    // The outlet is fixed here. Later loads, the type picker and the panel's save use m_outlet and
    // not the field, so typing another code has no effect on them until the next search.
    m_outlet = edt_search_upjang_code->text().trimmed();
    openTypeList(cdsFGrid, {});
    // The chain goes from top to bottom: the large code must be known before openMiddleList, which
    // reads it and sets the middle code that the menu query needs.
    m_largeCode = cdsFGrid.isEmpty() ? QString() : cdsFGrid.cellText(qMax(0, cdsFGrid.recNo()), 0);
    openMiddleList();
    // A search starts with the menus in use whatever the radio buttons say, and the buttons are
    // set to match at the end. The name typed in the filter bar does count.
    m_useYn = QStringLiteral("Y");
    m_namePattern = namePattern();
    // The same values as in loadMenus. They are set here because the base's search, not loadMenus,
    // fills the grid this time, and they must be in place before it runs.
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), m_outlet);
    qryQuery.setParam(QStringLiteral("CODE1"), m_largeCode);
    qryQuery.setParam(QStringLiteral("CODE2"), m_middleCode);
    qryQuery.setParam(QStringLiteral("USE_YN"), m_useYn);
    qryQuery.setParam(QStringLiteral("MENU_NAME"), m_namePattern);
    TfrmZZI080::bbtSearchClick(sender);
    // In the first search this is still false while the type lists open, so row changes they cause
    // do not load menus halfway through.
    m_menusLoaded = true;
    m_loadedLarge = m_largeCode;
    m_loadedMiddle = m_middleCode;
    GroupBox1->setEnabled(true);
    RadioButton2->setChecked(true);
}

void TfrmJBI090::rgrFGridRowChange(int row) {
    // Does nothing before a search, after a cancel, for a grid without a current row or for a
    // closed list.
    if (!m_menusLoaded || row < 0 || !cdsFGrid.isActive()) return;
    const QString code = cdsFGrid.cellText(row, 0);
    // Also ends the call that showTypeRow may cause when it puts the row back.
    if (code == m_largeCode) return;
    // m_largeCode is still the old code here, so after a No it names the row to return to.
    if (!giveUpPriceChanges()) {
        showTypeRow(rgrFGrid, cdsFGrid, m_largeCode);
        return;
    }
    // The order matters: openMiddleList reads the new large code and sets the middle code, and
    // loadMenus reads both. Choosing "02" lists its middle types, takes for example "0201", and
    // loads the menus of that pair.
    m_largeCode = code;
    openMiddleList();
    loadMenus();
}

void TfrmJBI090::rgrMGridRowChange(int row) {
    if (!m_menusLoaded || row < 0 || !cdsMGrid.isActive()) return;
    const QString code = cdsMGrid.cellText(row, 0);
    // Compared with the types the grid shows and not with m_middleCode, because openMiddleList
    // changes m_middleCode before the menus follow. When both levels agree, the grid is already
    // right and nothing is asked or read.
    if (m_largeCode == m_loadedLarge && code == m_loadedMiddle) {
        m_middleCode = code;
        return;
    }
    if (!giveUpPriceChanges()) {
        showTypeRow(rgrMGrid, cdsMGrid, m_middleCode);
        return;
    }
    m_middleCode = code;
    loadMenus();
}

void TfrmJBI090::sbtTypeEnterClick(QObject*) {
    // The question comes before the filter is read, so after a No m_useYn and m_namePattern still
    // describe the rows in the grid.
    if (!m_menusLoaded || !giveUpPriceChanges()) return;
    m_useYn = chosenUseYn();
    m_namePattern = namePattern();
    loadMenus();
}

// ============================================================== detail panel

void TfrmJBI090::rgrGridDblClick() {
    // The panel is filled from the grid's row without reading the database. A price changed in
    // that row but not yet saved is therefore copied as well, and goes along if the panel is
    // saved.
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    panDetailMenu->show();
    edt_menu_code->setText(rgrGrid->cellText(row, QStringLiteral("MENU_CODE")));
    edt_menu_name->setText(rgrGrid->cellText(row, QStringLiteral("MENU_NAME")));
    edt_menu_short_name->setText(rgrGrid->cellText(row, QStringLiteral("MENU_SHORT_NAME")));
    // A price that is missing or not a number becomes 0.
    edt_unit_amt->setValue(rgrGrid->cellValue(row, QStringLiteral("UNIT_AMT")).toDouble());
    edt_menu_gubun_code->setText(rgrGrid->cellText(row, QStringLiteral("MENU_GUBUN_CODE")));
    lbl_menu_gubun_name->setText(rgrGrid->cellText(row, QStringLiteral("MENU_GUBUN_NAME")));
    // The menu rows carry no type columns, so the types come from the current rows of the two
    // lists. An empty list leaves the field empty, and the save then refuses until a type is
    // picked.
    const auto typeOf = [](const ClientDataSet& list, int column) {
        return list.isEmpty() ? QString() : list.cellText(qMax(0, list.recNo()), column);
    };
    edt_type_code_1->setText(typeOf(cdsFGrid, 0));
    lbl_type_code_1_name->setText(typeOf(cdsFGrid, 1));
    edt_type_code_2->setText(typeOf(cdsMGrid, 0));
    lbl_type_code_2_name->setText(typeOf(cdsMGrid, 1));
    // Whatever is not "Y", a blank included, shows as N and is saved as N. The open-code flag
    // works the same way.
    cmb_use_yn->setCurrentIndex(rgrGrid->cellText(row, QStringLiteral("USE_YN")) == u"Y" ? 0 : 1);
    cmb_open_code_yn->setCurrentIndex(rgrGrid->cellText(row, QStringLiteral("OPEN_CODE_YN")) == u"Y" ? 0 : 1);
    edt_menu_short_name->setFocus(Qt::OtherFocusReason);
    edt_menu_short_name->selectAll();
}

// Only the code is cleared; an empty code is what makes the save create a menu. The names, types,
// flags and price of the row opened stay as a starting point, and nothing is stored until 저장.
void TfrmJBI090::bbt_Menu_NewClick(QObject*) { edt_menu_code->clear(); }

// The fields keep their text, and the next double-click fills them again.
void TfrmJBI090::bbt_Menu_CancelClick(QObject*) { panDetailMenu->hide(); }

// One call for the menu of the panel: a change of the menu shown, or a new menu (no code yet)
// of the types chosen. Afterwards, saved or not, the panel closes and the menus are read again,
// so that the grid shows the prices as stored: price changes typed into it and not saved yet go
// with the marks of the change, since 저장(F2) would otherwise write prices no longer shown.
void TfrmJBI090::bbt_Menu_SaveClick(QObject*) {
    // Both checks stand outside the try block, so a missing type leaves the panel open with its
    // input and nothing is sent or reloaded. The code below counts on silentAbort leaving the
    // method.
    if (edt_type_code_1->text().trimmed().size() != 2) {
        ShowError(QStringLiteral("대분류코드가 선택되지 않았습니다."));
        silentAbort();
    }
    if (edt_type_code_2->text().trimmed().size() != 4) {
        ShowError(QStringLiteral("중분류코드가 선택되지 않았습니다."));
        silentAbort();
    }
    // A code shorter than two characters counts as none. The procedure then gets an empty code and
    // edit status "2"; for an existing menu it gets the code and status "1".
    const bool newMenu = edt_menu_code->text().trimmed().size() < 2;
    const NamedValues values{
        {QStringLiteral("AUPJANG_CODE"), m_outlet},
        {QStringLiteral("AMENU_CODE"), newMenu ? QString() : edt_menu_code->text().trimmed()},
        {QStringLiteral("AMENU_NAME"), edt_menu_name->text()},
        {QStringLiteral("AMENU_SHORT_NAME"), edt_menu_short_name->text()},
        {QStringLiteral("AUNIT_AMT"), NumberFormat::plain(edt_unit_amt->value())},
        {QStringLiteral("ATYPE_CODE_1"), edt_type_code_1->text().trimmed()},
        {QStringLiteral("ATYPE_CODE_2"), edt_type_code_2->text().trimmed()},
        {QStringLiteral("AUSE_YN"), firstCharacter(cmb_use_yn)},
        {QStringLiteral("AOPEN_CODE_YN"), firstCharacter(cmb_open_code_yn)},
        {QStringLiteral("AMENU_GUBUN_CODE"), edt_menu_gubun_code->text().trimmed()},
        {QStringLiteral("AU_EMP_NO"), userId},
        {QStringLiteral("AU_IP"), localIP},
        {QStringLiteral("AEDITSTATUS"), newMenu ? QStringLiteral("2") : QStringLiteral("1")},
    };
    // The log and the modified flag are cleared after the reload, so if loadMenus throws, both
    // stay as they were.
    const auto afterwards = [this] {
        panDetailMenu->hide();
        loadMenus();
        changeLog.clear();
        setModified(false);
    };
    try {
        runSave(true, [&] {
            WaitCursor hourglass;
            // The grid's save uses the same procedure object, so values left from an earlier call
            // must go before these are set.
            prcProc.clearValues();
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) prcProc.setParam(it.key(), it.value());
            prcProc.execProc();
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    } catch (...) {
        // A failed save also closes the panel and reads the menus again; the exception then goes
        // on to the caller.
        afterwards();
        throw;
    }
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    afterwards();
}

// The types come from the searched outlet's lists; a new large type drops the middle type.
void TfrmJBI090::pickType(bool large) {
    // The picker is deleted when the method ends, so its result is copied into the fields before
    // that.
    std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = large ? QStringLiteral("11") : QStringLiteral("12");
    picker->TargetOutlet = m_outlet;
    picker->LargeTypeCode = edt_type_code_1->text().trimmed();
    Modal::exec(picker.get());
    // An empty result means that nothing was chosen, and the fields stay as they are.
    if (picker->ResultCode.isEmpty()) return;
    QLineEdit* edit = large ? edt_type_code_1 : edt_type_code_2;
    QLabel* label = large ? lbl_type_code_1_name : lbl_type_code_2_name;
    // Changing "01" to "02" empties a middle type such as "0103", which belongs to "01", and the
    // save refuses until another is picked. Picking the same large type again keeps the middle
    // type.
    if (large && picker->ResultCode != edit->text()) {
        edt_type_code_2->clear();
        lbl_type_code_2_name->clear();
    }
    edit->setText(picker->ResultCode);
    label->setText(picker->ResultName);
}

void TfrmJBI090::bbt_help_type_code_1Click(QObject*) { pickType(true); }

void TfrmJBI090::bbt_help_type_code_2Click(QObject*) { pickType(false); }

// ============================================================== look-ups

bool TfrmJBI090::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Only the outlet and the menu class have a look-up of their own here; keys in other fields go
    // to the base.
    if (field != edt_search_upjang_code && field != edt_menu_gubun_code)
        return TfrmZZI080::editFieldKeyPress(field, event);
    if (!isHelpKeyPress(event)) return false;
    // A copy, because the look-ups take the key by reference and may change it. The return value
    // is judged by what they leave in it and not by the key of the event.
    int key = event->key();
    if (field == edt_search_upjang_code)
        edt_search_upjang_codeKeyDown(key);
    else
        edt_menu_gubun_codeKeyDown(key);
    return key == Qt::Key_F1 || isEnter(key);
}

void TfrmJBI090::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("2"), edt_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJBI090::bbt_help_search_upjang_codeClick(QObject*) {
    // The button acts as if F1 had been pressed. The shared helpKey is used because the look-up
    // needs a variable it can write to.
    helpKey = kHelpKeyF1;
    LookUpOutlet(helpKey, QStringLiteral("7"), edt_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJBI090::edt_menu_gubun_codeKeyDown(int& key) {
    // Shared by the screens, so it is set before each look-up here. The value stays afterwards,
    // and TfrmJBI091::menuClassColumn may take it over.
    helpItemColumn = QStringLiteral("ITEM5");
    LookUpCode(key, QStringLiteral("3"), QStringLiteral("J0001"), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
               edt_menu_gubun_code, lbl_menu_gubun_name);
}

void TfrmJBI090::bbt_help_menu_gubun_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    // Goes through the key handler so that the class column is set for the button as well.
    edt_menu_gubun_codeKeyDown(helpKey);
}

// ============================================================== save and cancel

// The grid's changed rows, each with its own outlet, code, names, flags and price; no types, so
// that the procedure keeps each menu's own.
void TfrmJBI090::bbtSaveClick(QObject* sender) {
    // An earlier save from the panel leaves its values in prcProc, the type codes among them.
    // Without this they would go along with the grid's rows, which set no types.
    prcProc.clearValues();
    TfrmZZI080::bbtSaveClick(sender);
}

void TfrmJBI090::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    edt_MenuName2->clear();
    panDetailMenu->hide();
    // Until the next search, row changes in the type lists and the 적용 button do nothing.
    m_menusLoaded = false;
}
