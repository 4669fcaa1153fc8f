/*
 * Maintains the three-level menu types of an outlet through four dependent lists and one entry
 * panel. A search fills the outlet list, and each current row then opens the list of the next
 * level, down to the small types, with ShowTypesInEntry copying the current rows into the panel.
 * The strings m_outlet, m_largeCode and m_middleCode remember what the open lists belong to, and
 * an open list is trusted to match them, so a list must be closed whenever the level above it is
 * reloaded. Saving checks the panel, calls the procedure once per filled level, then cancels and
 * searches again so that the lists come fresh from the database. Deleting sends the panel's codes
 * to the same procedure.
 */
#include "masters/JBI030.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

KAVO_REGISTER_SCREEN(TfrmJBI030)

namespace {

// The outlets in use of the user's types that have at least one menu type.
const QString kOutletListSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, B.UPJANG_NAME FROM JB020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')"
    " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND B.USE_YN = 'Y'"
    " GROUP BY A.UPJANG_CODE, B.UPJANG_NAME ORDER BY A.UPJANG_CODE");

// The types of one level of the outlet, below the parent code when there is one.
const QString kTypeListSql = QStringLiteral(
    "SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND LENGTH(A.TYPE_CODE) = :LEN");
// Added by openList for the middle and small lists. With PARENT "11", PARENT_LEN 2 and LEN 4 it
// leaves codes such as 1111 and 1112, and drops 1211.
const QString kUnderParent = QStringLiteral(" AND SUBSTR(A.TYPE_CODE, 1, :PARENT_LEN) = :PARENT");
// Kept apart from kTypeListSql because the parent condition has to go in before the ORDER BY.
const QString kByCode = QStringLiteral(" ORDER BY A.TYPE_CODE");

constexpr int kCaptionWidth = 84;
constexpr int kNameBytes = 50;

// Qt reports the main Enter key and the one on the numeric keypad as two different keys.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The captions in the tables below are plain char literals holding Korean text, so they have to be
// decoded as UTF-8 before they are shown.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// buildLayout has to come first: the rest of the constructor connects and binds grids and edits
// that do not exist until it has run.
TfrmJBI030::TfrmJBI030(QWidget* parent) : TfrmZZI020(parent, QStringLiteral("frmJBI030")) {
    setWindowTitle(QStringLiteral("메뉴 유형 등록"));
    buildLayout();
    dbxstdProc.setProcName(QStringLiteral("PR_JBI030_01"));

    for (SqlQuery* query : {&qryFGrid, &qryMGrid, &qryTGrid}) ownQuery(query);
    // Each grid shows one record set. The change handler makes the grid read its records again
    // when the set reports a change, so openList and closeList need not touch the grids.
    const std::pair<DataGrid*, ClientDataSet*> lists[] = {{rgrFGrid, &cdsFGrid}, {rgrMGrid, &cdsMGrid}, {rgrTGrid, &cdsTGrid}};
    for (const auto& [grid, records] : lists) {
        grid->setRecordSet(records);
        // The grid pointer is captured by copy, because the local array it comes from is gone once
        // the constructor returns.
        records->setChangeHandler([grid] { grid->reloadRecordSet(); });
    }

    // The first three handlers open the list one level down, and the one for rgrTGrid, the lowest
    // list, only refreshes the panel.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { rgrGridRowChange(row); });
    connect(rgrFGrid, &DataGrid::rowChanged, this, [this](int row) { rgrFGridRowChange(row); });
    connect(rgrMGrid, &DataGrid::rowChanged, this, [this](int row) { rgrMGridRowChange(row); });
    connect(rgrTGrid, &DataGrid::rowChanged, this, [this](int row) { rgrTGridRowChange(row); });
    // One key handler serves all four lists, so the lambda carries the grid the key came from.
    for (DataGrid* grid : {rgrGrid, rgrFGrid, rgrMGrid, rgrTGrid})
        connect(grid, &DataGrid::keyDown, this, [this, grid](int* key, Qt::KeyboardModifiers) { listKeyDown(grid, key); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_upjang_code, [this] { bbt_help_upjang_codeClick(bbt_help_upjang_code); });
    // A type of each level is a row of its list, keyed by the outlet and its code.
    const std::pair<DataGrid*, QLineEdit*> levels[] = {{rgrFGrid, edt_type_code_1}, {rgrMGrid, edt_type_code_2}, {rgrTGrid, edt_type_code_3}};
    // The outlet is given without a list column, since the type lists select only code and name;
    // its value is in the panel's outlet edit.
    for (const auto& [list, code] : levels)
        RecordKey::inEntry(this, list, QStringLiteral("JB020MS"),
                           {{QStringLiteral("UPJANG_CODE"), {}, edt_upjang_code}, {QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_CODE"), code}});
}

// Builds the search line, the entry panel with its outlet and type groups, and the row of four
// lists, and sets the member pointers the other methods use.
void TfrmJBI030::buildLayout() {
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    auto* entry = new QFrame(panMain);
    entry->setObjectName(QStringLiteral("panEntry"));
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);

    QGroupBox* outletGroup = makeGroupBox(entry, QStringLiteral("grpUpjang"), QStringLiteral(" [ 영업장 ] "));
    FormRows outletRows(outletGroup, kCaptionWidth);
    const LookupField outlet = outletRows.code(QStringLiteral("* 영업장 코드"), QStringLiteral("edt_upjang_code"), 4,
                                               QStringLiteral("bbt_help_upjang_code"), QStringLiteral("lbl_upjang_name"),
                                               true, kNameLabelWidth);
    outlet.assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    outletRows.stretch();
    groups->addWidget(outletGroup, 2);

    QGroupBox* typeGroup = makeGroupBox(entry, QStringLiteral("grpType"), QStringLiteral(" [ 메뉴 유형 ] "));
    FormRows typeRows(typeGroup, kCaptionWidth);
    // One entry per level. The edits are held as pointers to the member pointers so that the loop
    // can create them and store them in the members. The lengths 2, 4 and 6 must agree with
    // levels() and with the lengths the row handlers pass to openList.
    const struct {
        QLineEdit** code;
        QLineEdit** name;
        const char* objectName;
        int length;
        const char* codeCaption;
        const char* nameCaption;
    } lines[] = {
        {&edt_type_code_1, &edt_type_code_1_name, "edt_type_code_1", 2, "* 대분류코드", "대분류명"},
        {&edt_type_code_2, &edt_type_code_2_name, "edt_type_code_2", 4, "* 중분류코드", "중분류명"},
        {&edt_type_code_3, &edt_type_code_3_name, "edt_type_code_3", 6, "* 소분류코드", "소분류명"},
    };
    // The name edit's object name is built from the code edit's, for example edt_type_code_2 gives
    // edt_type_code_2_name.
    for (const auto& line : lines) {
        const QString name = QLatin1String(line.objectName);
        // The large code takes any characters; the lower codes digits only.
        *line.code = makeEdit(typeGroup, name, line.length, line.length > 2);
        (*line.code)->setFixedWidth(70);
        *line.name = makeEdit(typeGroup, name + QStringLiteral("_name"), kNameBytes);
        (*line.name)->setMinimumWidth(220);
        typeRows.line(text(line.codeCaption), {*line.code, makeCaption(typeGroup, text(line.nameCaption)), *line.name});
    }
    groups->addWidget(typeGroup, 3);

    // The four lists side by side under the entry panel, the base's outlet list first.
    auto* lists = new QFrame(panMain);
    lists->setObjectName(QStringLiteral("panLists"));
    auto* row = new QHBoxLayout(lists);
    row->setContentsMargins(0, 0, 0, 0);
    // Adding a widget with a stretch factor needs the box layout type. The cast is not checked at
    // run time, so panMain must have a box layout.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // The base has already placed rgrGrid in the main layout. It is taken out before it moves into
    // the new frame, so that only one layout manages it.
    mainLayout->removeWidget(rgrGrid);
    rgrGrid->setParent(lists);
    rgrGrid->addColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장 코드"), 80, Qt::AlignHCenter);
    rgrGrid->addColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장   명"), 150);
    row->addWidget(rgrGrid, 1);
    rgrFGrid = addList(lists, QStringLiteral("rgrFGrid"), QStringLiteral("대분류 코드"), QStringLiteral("대분류    명"));
    rgrMGrid = addList(lists, QStringLiteral("rgrMGrid"), QStringLiteral("중분류 코드"), QStringLiteral("중분류    명"));
    rgrTGrid = addList(lists, QStringLiteral("rgrTGrid"), QStringLiteral("소분류 코드"), QStringLiteral("소분류    명"));
    for (DataGrid* grid : {rgrFGrid, rgrMGrid, rgrTGrid}) row->addWidget(grid, 1);

    // The lists get the stretch, so spare room goes to them and not to the entry panel.
    mainLayout->addWidget(entry);
    mainLayout->addWidget(lists, 1);
}

// The column names must match those selected by kTypeListSql, because the row handlers and
// ShowTypesInEntry read the cells by these names.
DataGrid* TfrmJBI030::addList(QWidget* parent, const QString& name, const QString& codeTitle, const QString& nameTitle) {
    DataGrid* grid = makeListGrid(parent, name);
    grid->addColumn(QStringLiteral("TYPE_CODE"), codeTitle, 80, Qt::AlignHCenter);
    grid->addColumn(QStringLiteral("TYPE_NAME"), nameTitle, 150);
    return grid;
}

// Only the outlet query has a fixed text. The three type queries get theirs in openList each time
// a list is opened.
void TfrmJBI030::FormCreate() {
    TfrmZZI020::FormCreate();
    qryGrid.setSql(kOutletListSql);
}

// The order large, middle, small is relied on elsewhere: ShowTypesInEntry pairs the entries with
// the lists by index, ValidateTypeCodes picks parents by index, and save and delete call the
// procedure in this order.
QList<TfrmJBI030::Level> TfrmJBI030::levels() const {
    return {{edt_type_code_1, edt_type_code_1_name, 2, "대분류코드", "대분류 명", "대분류명"},
            {edt_type_code_2, edt_type_code_2_name, 4, "중분류코드", "중분류 명", "중분류명"},
            {edt_type_code_3, edt_type_code_3_name, 6, "소분류코드", "소분류 명", "소분류명"}};
}

// ============================================================== search and lists

void TfrmJBI030::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    cdsGrid.close();
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
    try {
        WaitCursor wait;
        cdsGrid.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Thrown on after the message, so the code below does not work on an outlet list that
        // failed to open.
        throw;
    }
    // Search results allow changes to names only. This comes before the test for an empty result,
    // so the codes stay locked then too, until bbtAddClick unlocks them.
    setKeyFieldsEnabled(false);
    // Without this, a repeated search that lands on the same outlet would find cdsFGrid still open
    // in rgrGridRowChange and keep showing the old types, for instance right after a save.
    for (ClientDataSet* list : {&cdsFGrid, &cdsMGrid, &cdsTGrid}) closeList(*list);
    if (cdsGrid.isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        bbtAdd->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Called directly so that the lists and the panel are filled before the focus moves, without
    // waiting for the grid's own notice.
    rgrGridRowChange(currentRowOf(rgrGrid));
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

// Opening a list closes the lists below it.
void TfrmJBI030::openList(ClientDataSet& list, const QString& typePrefix, int length) {
    // The row handlers take an open lower list as proof that it belongs to the remembered code.
    // Suppose two outlets both have large code 11: after moving between them m_largeCode still
    // equals 11, and only the closed cdsMGrid makes rgrFGridRowChange load the middle types again.
    if (&list == &cdsFGrid) closeList(cdsMGrid);
    if (&list != &cdsTGrid) closeList(cdsTGrid);
    SqlQuery* query = list.provider();
    list.close();
    // An empty prefix means the large level, which has no parent, so the condition is left out and
    // all codes of the given length are listed.
    query->setSql(kTypeListSql + (typePrefix.isEmpty() ? QString() : kUnderParent) + kByCode);
    // The outlet comes from m_outlet and not from the panel, so rgrGridRowChange must set it
    // before it opens the first list.
    query->setParam(QStringLiteral("UPJANG_CODE"), m_outlet);
    query->setParam(QStringLiteral("LEN"), length);
    // These two parameters exist in the statement only when kUnderParent was added to it.
    if (!typePrefix.isEmpty()) {
        query->setParam(QStringLiteral("PARENT_LEN"), int(typePrefix.size()));
        query->setParam(QStringLiteral("PARENT"), typePrefix);
    }
    try {
        list.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
}

void TfrmJBI030::closeList(ClientDataSet& list) { list.close(); }

// A grid may have no current row yet just after loading; the first row is used then. Callers make
// sure the list has rows, or pass the result to a handler that checks the range.
int TfrmJBI030::currentRowOf(const DataGrid* grid) { return qMax(0, grid->currentRow()); }

// A row change opens the list of the level below and follows its current row at once, so that
// the four lists and the panel agree. The grid's own notice of the same row, which comes later,
// finds the list below open for it and only shows the panel.
void TfrmJBI030::rgrGridRowChange(int row) {
    // Notices for a row outside the records, such as -1 for no row, are ignored and leave the
    // lists and the panel as they are.
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    const QString outlet = rgrGrid->cellText(row, QStringLiteral("UPJANG_CODE"));
    if (outlet == m_outlet && cdsFGrid.isActive()) {
        ShowTypesInEntry();
        return;
    }
    // Stored before openList, which binds it as a query parameter.
    m_outlet = outlet;
    edt_upjang_code->setText(m_outlet);
    lbl_upjang_name->setText(rgrGrid->cellText(row, QStringLiteral("UPJANG_NAME")));
    openList(cdsFGrid, {}, 2);
    // With no large type there is no row to follow. openList has closed the two lower lists, so
    // the panel shows blanks at all three levels.
    if (cdsFGrid.isEmpty()) {
        ShowTypesInEntry();
        return;
    }
    // Continues the chain downwards: this handler opens the middle list and calls the next one,
    // which opens the small list and fills the panel last.
    rgrFGridRowChange(currentRowOf(rgrFGrid));
}

void TfrmJBI030::rgrFGridRowChange(int row) {
    if (row < 0 || row >= cdsFGrid.recordCount()) return;
    const QString code = rgrFGrid->cellText(row, QStringLiteral("TYPE_CODE"));
    if (code == m_largeCode && cdsMGrid.isActive()) {
        ShowTypesInEntry();
        return;
    }
    m_largeCode = code;
    openList(cdsMGrid, m_largeCode, 4);
    // A large type without middle types ends the chain here; the panel keeps the large type and
    // shows the middle and small levels blank.
    if (cdsMGrid.isEmpty()) {
        ShowTypesInEntry();
        return;
    }
    rgrMGridRowChange(currentRowOf(rgrMGrid));
}

void TfrmJBI030::rgrMGridRowChange(int row) {
    if (row < 0 || row >= cdsMGrid.recordCount()) return;
    const QString code = rgrMGrid->cellText(row, QStringLiteral("TYPE_CODE"));
    if (code == m_middleCode && cdsTGrid.isActive()) {
        ShowTypesInEntry();
        return;
    }
    m_middleCode = code;
    // The small list is the last one, so whether it has rows makes no difference here:
    // ShowTypesInEntry handles both cases.
    openList(cdsTGrid, m_middleCode, 6);
    ShowTypesInEntry();
}

// The row number is not needed, as ShowTypesInEntry asks each grid for its current row.
void TfrmJBI030::rgrTGridRowChange(int) { ShowTypesInEntry(); }

// Each level shows the current row of its list while the list holds rows, and nothing otherwise.
void TfrmJBI030::ShowTypesInEntry() {
    // Must stand in the same order as levels(), since the loop joins the two by index.
    const std::pair<DataGrid*, ClientDataSet*> lists[] = {{rgrFGrid, &cdsFGrid}, {rgrMGrid, &cdsMGrid}, {rgrTGrid, &cdsTGrid}};
    const QList<Level> all = levels();
    for (int i = 0; i < 3; ++i) {
        const auto [grid, records] = lists[i];
        // -1 marks a level with nothing to show, because its list is closed or empty. The open
        // test also keeps rows of a closed list out of the panel.
        const int row = records->isActive() && !records->isEmpty() ? qMax(0, grid->currentRow()) : -1;
        all[i].code->setText(row < 0 ? QString() : grid->cellText(row, QStringLiteral("TYPE_CODE")));
        all[i].name->setText(row < 0 ? QString() : grid->cellText(row, QStringLiteral("TYPE_NAME")));
    }
}

// Right moves to the list of the level below, Left back up.
void TfrmJBI030::listKeyDown(DataGrid* grid, int* key) {
    // The positions follow the screen from left to right. From rgrMGrid at position 2, Right leads
    // to 3 and Left to 1; at either end the key is left alone for the grid.
    const QList<DataGrid*> order{rgrGrid, rgrFGrid, rgrMGrid, rgrTGrid};
    const int at = int(order.indexOf(grid));
    int to = -1;
    if (*key == Qt::Key_Right && at < order.size() - 1) to = at + 1;
    if (*key == Qt::Key_Left && at > 0) to = at - 1;
    if (to < 0) return;
    *key = 0;
    order[to]->setFocus(Qt::OtherFocusReason);
}

// ============================================================== new, cancel

void TfrmJBI030::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    ClearEntryFields();
    // New entry is the state in which outlet and codes can be typed; the next search locks them
    // again.
    setKeyFieldsEnabled(true);
    // A row change writes the list's codes into the panel, which would replace the input of a new
    // entry.
    for (QToolButton* button : {sbtFirst, sbtPrior, sbtNext, sbtLast}) button->setEnabled(false);
    edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

void TfrmJBI030::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    // Empties the panel but not the lists. bbtSaveClick uses this before it searches again.
    ClearEntryFields();
}

void TfrmJBI030::ClearEntryFields() {
    lbl_upjang_name->clear();
    edt_upjang_code->clear();
    for (const Level& level : levels()) {
        level.code->clear();
        level.name->clear();
    }
}

void TfrmJBI030::setKeyFieldsEnabled(bool on) {
    // The name edits are left out on purpose of this list, so they stay editable after a search. A
    // disabled edit still returns its text, which save and delete read. The casts give the list a
    // single element type.
    for (QWidget* field : {static_cast<QWidget*>(edt_upjang_code), static_cast<QWidget*>(bbt_help_upjang_code),
                           static_cast<QWidget*>(edt_type_code_1), static_cast<QWidget*>(edt_type_code_2),
                           static_cast<QWidget*>(edt_type_code_3)})
        field->setEnabled(on);
}

// ============================================================== save, delete

// The levels whose code is given are saved large first, each call committed by itself: on an
// error the levels saved before it stay saved.
void TfrmJBI030::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    // Runs before the question, so the user is asked to confirm only input that passed. A failed
    // check leaves through silentAbort and nothing is saved.
    ValidateTypeCodes();
    if (!AskYesNo(QStringLiteral("자료를 저장 하시겠습니까?"))) return;
    for (const Level& level : levels()) {
        // After the checks, blank levels can only be at the lower end: 11 alone makes one call, 11
        // with 1111 makes two.
        if (level.code->text().trimmed().isEmpty()) continue;
        runSave(false, [&] {
            dbxstdProc.setParam(QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text().trimmed());
            dbxstdProc.setParam(QStringLiteral("PTYPE_CODE"), level.code->text().trimmed());
            dbxstdProc.setParam(QStringLiteral("PTYPE_NAME"), level.name->text().trimmed());
            dbxstdProc.setParam(QStringLiteral("PU_EMP_NO"), userId);
            dbxstdProc.setParam(QStringLiteral("PU_IP"), localIP);
            // The same mode is passed for a new type and for a changed name; the screen does not
            // tell the procedure which it is.
            dbxstdProc.setParam(QStringLiteral("PGUBUN"), QStringLiteral("U"));
            dbxstdProc.execProc();
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    }
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    // Clears the panel first, then the search reloads the lists using the code in the search
    // field, not the outlet just saved.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

// Small level first, then middle, then large; the first failure stops the save.
void TfrmJBI030::ValidateTypeCodes() {
    // With 11, 1211 and a blank small code, the small level passes, then the middle one is refused
    // because its first two characters are 12 and not 11.
    const QList<Level> all = levels();
    checkLevel(all[2], &all[1]);
    checkLevel(all[1], &all[0]);
    checkLevel(all[0], nullptr);
}

// Checks one level against its parent, where a null parent marks the large level. Returning
// normally means the level may be saved or is blank; a refusal shows a message, puts the focus on
// the field to correct and aborts.
void TfrmJBI030::checkLevel(const Level& level, const Level* parent) {
    const QString code = level.code->text().trimmed();
    const QString name = level.name->text().trimmed();
    const QString codeCaption = text(level.codeCaption);
    const QString nameCaption = text(level.nameCaption);
    // The checks below count on silentAbort not returning; otherwise a refused code would run on
    // into the next check.
    const auto refuse = [](const QString& message, QLineEdit* focus) {
        ShowInfo(message);
        focus->setFocus(Qt::OtherFocusReason);
        silentAbort();
    };

    if (code.isEmpty()) {
        // The large code is the only one that must be given.
        if (!parent) refuse(QStringLiteral(" [%1] 는 필수 입력 항목입니다.").arg(codeCaption), level.code);
        // A blank lower level is fine as long as its name is blank too, since a name without a
        // code could not be stored.
        if (!name.isEmpty())
            refuse(QStringLiteral(" [%1] 이 있습니다. [%2] 가 없다면 올바른 자료관리 방법이 아닙니다.").arg(nameCaption, codeCaption),
                   level.code);
        return;
    }
    if (code.size() != level.length)
        refuse(QStringLiteral(" [%1] 는 %2자리 입니다.").arg(codeCaption).arg(level.length), level.code);
    // This also rules out gaps: small code 111111 with a blank middle code compares 1111 with an
    // empty text and is refused.
    if (parent && code.left(parent->length) != parent->code->text().trimmed()) {
        const QString example = level.length == 6 ? QStringLiteral(" 예) [대분류코드] = 11, [중분류코드] = 1111, [소분류코드] = 111111")
                                                  : QStringLiteral(" 예) [대분류코드] = 11, [중분류코드] = 1111");
        refuse(QStringLiteral(" [%1] 가 [%2] 에 종속적이지 않습니다.\r [%1] 를 수정하십시오.\r").arg(codeCaption, text(parent->codeCaption)) +
                   example,
               level.code);
    }
    // A missing name is allowed once the user confirms it. The question can come up for each
    // filled level, and answering no returns to that name field.
    if (name.isEmpty()) {
        const QString nameShort = text(level.nameShort);
        const QString question =
            QStringLiteral(" [%1] 이 없습니다.\r 올바른 자료관리 방법이 아닙니다.\r [%2 없이 저장   ] -> \"예\" \r [%2 입력후 저장] -> \"아니오\" ")
                .arg(nameCaption, nameShort);
        if (!AskYesNo(question)) {
            level.name->setFocus(Qt::OtherFocusReason);
            silentAbort();
        }
    }
}

// Deletes the lowest type the panel shows: a type with lower types or with menus is kept by the
// procedure, so a tree is taken down from its leaves.
void TfrmJBI030::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    // One call per level, large first, each on its own; an empty level passes an empty code.
    // The procedure keeps a type that still has lower types, so only the lowest type shown goes.
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    remove.setCallsStandAlone();
    // Large first matters here. With 11, 1111 and 111111 shown, the calls for 11 and 1111 come
    // while lower types still exist and are kept, and then 111111 goes. In the opposite order one
    // click could remove the whole branch.
    for (const Level& level : levels())
        remove.addCall(QStringLiteral("D"), {{QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text().trimmed()},
                                             {QStringLiteral("PTYPE_CODE"), level.code->text().trimmed()},
                                             {QStringLiteral("PTYPE_NAME"), QString()}});
    remove.run();
}

// ============================================================== keys and look-ups

bool TfrmJBI030::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Returns true when the key has been dealt with here. The two outlet fields react to the help
    // keys by a look-up; in the other fields Enter moves on.
    if (field == edt_search_upjang_code || field == edt_upjang_code) {
        if (!isHelpKeyPress(event)) return false;
        // A copy is handed over because the look-up takes the key by reference and may change it.
        // The return below therefore tests the event's own key.
        int key = event->key();
        if (field == edt_search_upjang_code)
            edt_search_upjang_codeKeyDown(key);
        else
            edt_upjang_codeKeyDown(key);
        return event->key() == Qt::Key_F1 || isEnter(event->key());
    }
    if (!isEnter(event->key())) return false;
    // The small type's name is the last field, so Enter goes from there to the save button;
    // elsewhere it follows the tab order.
    if (field == edt_type_code_3_name)
        bbtSave->setFocus(Qt::OtherFocusReason);
    else
        focusNextPrevChild(true);
    return true;
}

void TfrmJBI030::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("7"), edt_search_upjang_code, lbl_search_upjang_name);
    // Moves on to the search button only when the look-up found an outlet.
    FocusEditIfFound(bbtSearch);
}

void TfrmJBI030::bbt_help_search_upjang_codeClick(QObject*) {
    // The button acts as if F1 had been pressed in the field. The key is kept in a member because
    // the handler takes it by reference.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

void TfrmJBI030::edt_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("7"), edt_upjang_code, lbl_upjang_name);
    // In new entry the next field is the large code, where typing the type codes begins.
    FocusEditIfFound(edt_type_code_1);
}

void TfrmJBI030::bbt_help_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_upjang_codeKeyDown(helpKey);
}
