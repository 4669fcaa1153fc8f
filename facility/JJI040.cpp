/*
 * Shows the lockers with their entry state, the postpaid lines and entry rows of the selected one,
 * and counts over all lockers and entries, and corrects a locker through a stored procedure. The
 * constructor sets the SQL texts once; later calls only change parameters and reopen the queries.
 * A search fills the list, and the current row then drives the grids on the right, except the
 * entry classes, which are loaded once per search. The two state changes and the delete of a
 * postpaid line share one handler that tells them apart by the sender. After a correction the
 * screen is cleared and searched again, so the lists come from the database and are not patched by
 * hand.
 */
#include "facility/JJI040.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "facility/SpaSales.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

TfrmJJI040* frmJJI040 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJI040, frmJJI040)

namespace {

// How many entry rows each locker has: one means entered.
const char* const kEntryCounts = "(SELECT SEX_CODE, LOCKER_NO, COUNT(*) AS ENTRIES FROM IC010MS GROUP BY SEX_CODE, LOCKER_NO)";

// A condition whose parameter is null drops out through its IS NULL test. INOUT is computed in the
// inner select, so it can only be filtered in the outer one. The left join keeps lockers without
// an entry row: their ENTRIES is null, which falls to '대기', as does a count of 2 or more. The cast
// sorts locker 9 before 10, where text order would put 10 first.
QString lockerListSql() {
    return QStringLiteral(
               "SELECT * FROM (SELECT A.SEX_CODE, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0008' AND DETAIL = A.SEX_CODE) "
               "AS SEX_NAME, A.LOCKER_NO, CASE WHEN E.ENTRIES = 1 THEN '입장' ELSE '대기' END AS INOUT, A.STATUS_CODE, "
               "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0030' AND DETAIL = A.STATUS_CODE) AS STATUS_NAME, A.LOCKER_UID "
               "FROM JJ010MS A LEFT JOIN ") +
           QLatin1String(kEntryCounts) +
           QStringLiteral(" E ON E.SEX_CODE = A.SEX_CODE AND E.LOCKER_NO = A.LOCKER_NO "
                          "WHERE (A.SEX_CODE = :SEX_CODE OR :SEX_CODE IS NULL) AND (A.LOCKER_NO = :LOCKER_NO OR :LOCKER_NO IS NULL)) X "
                          "WHERE (X.INOUT = :INOUT OR :INOUT IS NULL) ORDER BY CAST(X.LOCKER_NO AS INTEGER), X.SEX_CODE");
}

// MAX keeps the menu subquery at one row even when an outlet has several rows for a menu code. The
// outlet subquery has no such protection and relies on UPJANG_CODE being unique in JA010MS. SEQ_NO
// is the value that a line delete sends to the procedure.
const char* const kPostpaidSql =
    "SELECT D.SEQ_NO, D.SALE_DATE, D.SALE_TIME, (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = D.UPJANG_CODE) AS UPJANG_NAME, "
    "D.POS_NO, D.SALE_YN, (SELECT MAX(MENU_NAME) FROM JB010MS WHERE UPJANG_CODE = D.UPJANG_CODE AND MENU_CODE = D.MENU_CODE) "
    "AS MENU_NAME, D.SALE_QTY FROM IC010DT D WHERE D.SEX_CODE = :SEX_CODE AND D.LOCKER_NO = :LOCKER_NO ORDER BY D.SEQ_NO";

// Available: the lockers nobody entered less the lockers out of order.
QString countSql() {
    // Example: of 100 lockers 30 are entered and 5 others have a status other than '1'. That gives
    // 70 not entered and 70 - 5 = 65 available. COALESCE is needed for ENTRIES because a locker
    // without an entry row has null there, and null <> 1 would not count it as free. There are no
    // parameters, so the counts cover all lockers whatever the search conditions are.
    return QStringLiteral(
               "SELECT (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0008' AND DETAIL = A.SEX_CODE) AS SEX_NAME, COUNT(*) AS TOTAL_CNT, "
               "SUM(CASE WHEN E.ENTRIES = 1 THEN 1 ELSE 0 END) AS IN_CNT, "
               "SUM(CASE WHEN COALESCE(A.STATUS_CODE, '') <> '1' THEN 1 ELSE 0 END) AS BROKEN_CNT, "
               "SUM(CASE WHEN COALESCE(E.ENTRIES, 0) <> 1 THEN 1 ELSE 0 END) - "
               "SUM(CASE WHEN COALESCE(A.STATUS_CODE, '') <> '1' THEN 1 ELSE 0 END) AS FREE_CNT "
               "FROM JJ010MS A LEFT JOIN ") +
           QLatin1String(kEntryCounts) +
           QStringLiteral(" E ON E.SEX_CODE = A.SEX_CODE AND E.LOCKER_NO = A.LOCKER_NO GROUP BY A.SEX_CODE ORDER BY A.SEX_CODE");
}

// Returns every entry row of the locker. A locker with two rows shows both here while the list
// calls it '대기', because only a count of exactly one means entered.
const char* const kEntrySql =
    "SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, ENTR_DATE FROM IC010MS WHERE SEX_CODE = :SEX_CODE AND LOCKER_NO = :LOCKER_NO "
    "ORDER BY ENTR_DATE";

// The entry tickets by class; an entry whose bill has none of them is "기타".
struct EntryClass {
    const char* name;
    QStringList tickets;
};
// The one place that defines the classes: the query takes its ticket list from here, and
// loadEntryClasses its rows and their order. A ticket belongs in one class only, since with
// duplicates the last class would win. The index after the last class, 3 at present, stands for
// "기타".
const std::array<EntryClass, 3> kEntryClasses = {{
    {"사우나", {"50303779", "50303579", "50303580", "50303781", "50303782"}},
    {"심야", {"50303574", "50303577"}},
    {"일반", {"50303575", "50303576", "50303783", "50303784"}},
}};

// Each current entry with the highest entry ticket on its entry bill and that ticket's adult
// or child code.
QString entryClassSql() {
    // Each ticket becomes a quoted SQL literal, and the literals form the IN list. MAX picks a
    // single ticket per entry, so an entry is counted once: a bill with 50303574 and 50303779
    // yields 50303779 and counts under "사우나". An entry whose bill has no listed ticket keeps its
    // row with a null TICKET. The column order, sex, ticket, DAESO_CODE, is relied on by
    // loadEntryClasses.
    QStringList tickets;
    for (const EntryClass& c : kEntryClasses)
        for (const QString& t : c.tickets) tickets.append(QLatin1Char('\'') + t + QLatin1Char('\''));
    return QStringLiteral("SELECT X.SEX_CODE, X.TICKET, (SELECT MAX(DAESO_CODE) FROM JB010MS J WHERE J.MENU_CODE = X.TICKET) AS DAESO_CODE "
                          "FROM (SELECT E.SEX_CODE, (SELECT MAX(L.MENU_CODE) FROM IA010MS L WHERE L.SALE_DATE = E.SALE_DATE "
                          "AND L.UPJANG_CODE = E.UPJANG_CODE AND L.POS_NO = E.POS_NO AND L.BILL_NO = E.BILL_NO AND L.MENU_CODE IN (") +
           tickets.join(QStringLiteral(", ")) + QStringLiteral(")) AS TICKET FROM IC010MS E) X");
}

// An index outside the list gives a null string. With the values "1" and "2", index 2 ("전체") has
// no value of its own, which is what the IS NULL tests of the list query are for.
QString comboValue(const QComboBox* combo, const QStringList& values) { return values.value(combo->currentIndex()); }

// The grid is added to the layout with the given stretch. Only the postpaid list passes one above
// 0, so it takes the spare height while the others keep their size.
DataGrid* titledGrid(QWidget* parent, QBoxLayout* column, const QString& name, const QString& title, int stretch,
                     int minimumHeight) {
    column->addWidget(makeTitle(parent, title));
    DataGrid* grid = makeListGrid(parent, name);
    grid->setMinimumHeight(minimumHeight);
    column->addWidget(grid, stretch);
    return grid;
}

// A group of -1 leaves the column outside the heading groups; other values come from
// addColumnGroup.
void addCountColumn(DataGrid* grid, const QString& field, const QString& title, int group = -1) {
    grid->addColumn(GridColumn(field, title, 50).align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0")).inGroup(group));
}

}  // namespace

TfrmJJI040::TfrmJJI040(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJJI040")) {
    setWindowTitle(QStringLiteral("락카 현황 관리"));
    bbtAdd->hide();
    buildLayout();
    // The field names of the grids must match the column aliases of these texts, because cells are
    // read by name later on.
    qryQuery.setSql(lockerListSql());
    qryPostpaid.setSql(QLatin1String(kPostpaidSql));
    qryCount.setSql(countSql());
    qryEntry.setSql(QLatin1String(kEntrySql));
    qryClass.setSql(entryClassSql());
    for (SqlQuery* q : {&qryPostpaid, &qryCount, &qryEntry, &qryClass}) ownQuery(q);
    prcProc.setProcName(QStringLiteral("PR_JJI040MS_01"));
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("IC010MS"),
                      {{QStringLiteral("SEX_CODE"), QStringLiteral("SEX_CODE")}, {QStringLiteral("LOCKER_NO"), QStringLiteral("LOCKER_NO")}});

    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    // Each button passes itself as the sender, and bbtLockerStatusClick compares that pointer to
    // choose the correction.
    onClick(bbtInStatus, [this] { bbtLockerStatusClick(bbtInStatus); });
    onClick(bbtOutStatus, [this] { bbtLockerStatusClick(bbtOutStatus); });
}

void TfrmJJI040::buildLayout() {
    // The order of the entries is tied to the value lists in bbtSearchClick: an entry inserted
    // before "전체" needs a value at the same position there. "전체" stays last because it has none.
    cmbSex = makeCombo(panSearch, QStringLiteral("cmbSex"), {QStringLiteral("남자"), QStringLiteral("여자"), QStringLiteral("전체")});
    cmbSex->setCurrentIndex(2);
    edt_locker_no = makeEdit(panSearch, QStringLiteral("edt_locker_no"), 3, true);
    edt_locker_no->setFixedWidth(50);
    edt_locker_no->setEnabled(false);
    cmbInout = makeCombo(panSearch, QStringLiteral("cmbInout"), {QStringLiteral("입장"), QStringLiteral("대기"), QStringLiteral("전체")});
    cmbInout->setCurrentIndex(2);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("[성별구분]")), cmbSex,
                                  makeCaption(panSearch, QStringLiteral("락카번호")), edt_locker_no,
                                  makeCaption(panSearch, QStringLiteral("[락카입장구분]")), cmbInout});

    // The locker list on the left; the selected locker and the counts on the right.
    auto* body = new QFrame(panMain);
    Panel1->setFixedWidth(400);
    QHBoxLayout* bodyRow = putGridPanelInRow(body);
    // Hidden, but needed: the detail queries and the procedure take the sex code from this column,
    // while the visible one shows only its name.
    rgrGrid->addColumn(GridColumn(QStringLiteral("SEX_CODE"), QString(), 10).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("SEX_NAME"), QStringLiteral("성별구분"), 70).align(Qt::AlignHCenter).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LOCKER_NO"), QStringLiteral("락카번호"), 70).align(Qt::AlignRight).bytes(5));
    rgrGrid->addColumn(GridColumn(QStringLiteral("INOUT"), QStringLiteral("입장상태"), 70).align(Qt::AlignHCenter).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("STATUS_CODE"), QString(), 10).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("STATUS_NAME"), QStringLiteral("락카상태"), 90).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LOCKER_UID"), QString(), 10).hide().bytes(10));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    auto* side = new QFrame(body);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    bodyRow->addWidget(side, 1);

    auto* correction = new QFrame(side);
    correction->setObjectName(QStringLiteral("panCorrection"));
    correction->setFrameShape(QFrame::StyledPanel);
    FormRows rows(correction, 70);
    wlb_ChangeLockerNo = makeNameLabel(correction, QStringLiteral("wlb_ChangeLockerNo"));
    rows.wide(wlb_ChangeLockerNo);
    edt_work_man = rows.edit(QStringLiteral("담 당 자"), QStringLiteral("edt_work_man"), 30);
    edt_remarks = rows.edit(QStringLiteral("처리사유"), QStringLiteral("edt_remarks"), 100);
    bbtInStatus = makeActionButton(correction, QStringLiteral("bbtInStatus"), QStringLiteral("락카 입장상태로 변경"), 150);
    bbtOutStatus = makeActionButton(correction, QStringLiteral("bbtOutStatus"), QStringLiteral("락카 대기상태로 변경"), 150);
    rows.line({bbtInStatus, bbtOutStatus});
    column->addWidget(correction);

    rgrPostpaid = titledGrid(side, column, QStringLiteral("rgrPostpaid"), QStringLiteral("락 카 후 불 리 스 트"), 2, 90);
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("SEQ_NO"), QStringLiteral("SEQ"), 40).align(Qt::AlignRight).bytes(0));
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 70).align(Qt::AlignHCenter).bytes(0));
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("SALE_TIME"), QStringLiteral("판매시간"), 60).align(Qt::AlignHCenter).bytes(0));
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장"), 100).bytes(0));
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS번호"), 55).align(Qt::AlignHCenter).bytes(0));
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("SALE_YN"), QStringLiteral("판매여부"), 55).align(Qt::AlignHCenter).bytes(0));
    rgrPostpaid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 120).bytes(0));
    addCountColumn(rgrPostpaid, QStringLiteral("SALE_QTY"), QStringLiteral("판매수량"));

    rgrCount = titledGrid(side, column, QStringLiteral("rgrCount"), QStringLiteral("락 카 키 수 량 정 보"), 0, 80);
    rgrCount->addColumn(GridColumn(QStringLiteral("SEX_NAME"), QStringLiteral("성별"), 60).align(Qt::AlignHCenter).bytes(0));
    // The field names are plain ASCII and match the aliases in countSql; the Korean titles need
    // the UTF-8 conversion.
    for (const auto& [field, title] : {std::pair{"TOTAL_CNT", "총계"}, std::pair{"IN_CNT", "입장"}, std::pair{"BROKEN_CNT", "고장"},
                                       std::pair{"FREE_CNT", "가용"}})
        addCountColumn(rgrCount, QLatin1String(field), QString::fromUtf8(title));

    rgrEntry = titledGrid(side, column, QStringLiteral("rgrEntry"), QStringLiteral("락 카 입 장 정 보"), 0, 70);
    rgrEntry->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 70).align(Qt::AlignHCenter).bytes(0));
    rgrEntry->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장"), 55).align(Qt::AlignHCenter).bytes(0));
    rgrEntry->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS번호"), 55).align(Qt::AlignHCenter).bytes(0));
    rgrEntry->addColumn(GridColumn(QStringLiteral("BILL_NO"), QStringLiteral("BILL번호"), 70).align(Qt::AlignHCenter).bytes(0));
    rgrEntry->addColumn(GridColumn(QStringLiteral("ENTR_DATE"), QStringLiteral("입장시간"), 130).bytes(0));

    rgrClass = titledGrid(side, column, QStringLiteral("rgrClass"), QStringLiteral("입 장 정 보"), 0, 150);
    // loadEntryClasses appends its rows by position, so the columns must stay in this order: name,
    // total, men adult and child, women adult and child.
    rgrClass->addColumn(GridColumn(QStringLiteral("CLASS_NAME"), QStringLiteral("구분"), 60).align(Qt::AlignHCenter).bytes(0));
    addCountColumn(rgrClass, QStringLiteral("TOTAL"), QStringLiteral("계"));
    const int men = rgrClass->addColumnGroup(QStringLiteral("남자"));
    addCountColumn(rgrClass, QStringLiteral("MEN_ADULT"), QStringLiteral("대"), men);
    addCountColumn(rgrClass, QStringLiteral("MEN_CHILD"), QStringLiteral("소"), men);
    const int women = rgrClass->addColumnGroup(QStringLiteral("여자"));
    addCountColumn(rgrClass, QStringLiteral("WOMEN_ADULT"), QStringLiteral("대"), women);
    addCountColumn(rgrClass, QStringLiteral("WOMEN_CHILD"), QStringLiteral("소"), women);
}

// ============================================================== search and the selected locker

void TfrmJJI040::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("SEX_CODE"), comboValue(cmbSex, {QStringLiteral("1"), QStringLiteral("2")}));
    qryQuery.setParam(QStringLiteral("LOCKER_NO"), edt_locker_no->text().trimmed());
    // These texts must equal the ones the CASE in lockerListSql produces, since the filter
    // compares the words themselves.
    qryQuery.setParam(QStringLiteral("INOUT"), comboValue(cmbInout, {QStringLiteral("입장"), QStringLiteral("대기")}));
    // The parameters must be set before this call, as the base runs the search with them.
    TfrmZZI090::bbtSearchClick(sender);
    // With an empty result nothing below refills these grids, and the details of the previous
    // locker would stay on screen. The class grid is not in the list because loadEntryClasses
    // clears it itself.
    for (DataGrid* grid : {rgrPostpaid, rgrCount, rgrEntry}) grid->clearRows();
    wlb_ChangeLockerNo->clear();
    if (!rgrGrid->isEmpty()) {
        rgrGrid->setCurrentRow(0);
        loadSelectedLocker();
    }
    // Loaded even when no locker was found, because the classes cover all current entries and do
    // not depend on the conditions.
    loadEntryClasses();
}

void TfrmJJI040::rgrGridRowChange() {
    // loadSelectedLocker needs a valid row, and the signal can also come when none is current.
    if (rgrGrid->currentRow() >= 0) loadSelectedLocker();
}

// The first close makes a query that was left open run anew with the current parameters. The old
// rows go only after the query has been opened. Parameters must be set by the caller.
void TfrmJJI040::loadGrid(DataGrid* grid, SqlQuery& query) {
    query.close();
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
    query.close();
}

// Reads the sex code and number from the current row and reloads the three detail grids, so the
// caller must make sure that a row is selected.
void TfrmJJI040::loadSelectedLocker() {
    WaitCursor hourglass;
    const int row = rgrGrid->currentRow();
    const QString sex = rgrGrid->cellText(row, QStringLiteral("SEX_CODE"));
    const QString number = rgrGrid->cellText(row, QStringLiteral("LOCKER_NO"));
    // Both queries use the same two parameters. The count query has none, yet it is reloaded with
    // them, so the counts are refreshed at each row change.
    for (SqlQuery* q : {&qryPostpaid, &qryEntry}) {
        q->setParam(QStringLiteral("SEX_CODE"), sex);
        q->setParam(QStringLiteral("LOCKER_NO"), number);
    }
    loadGrid(rgrPostpaid, qryPostpaid);
    loadGrid(rgrCount, qryCount);
    loadGrid(rgrEntry, qryEntry);
    wlb_ChangeLockerNo->setText(QStringLiteral("락카번호 : ") + rgrGrid->cellText(row, QStringLiteral("SEX_NAME")) + u' ' + number);
}

void TfrmJJI040::loadEntryClasses() {
    qryClass.close();
    qryClass.open();
    // Per class: entries, then adults and children of men and of women.
    QList<std::array<qint64, 5>> counts(int(kEntryClasses.size()) + 1, std::array<qint64, 5>{});
    // Cells are read by position: 0 is the sex, 1 the ticket, 2 the adult or child code.
    for (int r = 0; r < qryClass.recordCount(); ++r) {
        const QString ticket = qryClass.cellText(r, 1);
        // Starts at the extra last slot, so a ticket found in no class, or none at all, counts as
        // "기타".
        int cls = int(kEntryClasses.size());
        for (int c = 0; c < int(kEntryClasses.size()); ++c)
            if (kEntryClasses[size_t(c)].tickets.contains(ticket)) cls = c;
        // The total takes every entry, also one whose code is neither "1" nor "2". It can
        // therefore be higher than the sum of the four columns after it.
        ++counts[cls][0];
        const QString daeso = qryClass.cellText(r, 2);
        // Slots 1 and 2 are men, 3 and 4 women. Sex "2" with code "2" gives offset 3 and slot 3 +
        // 1 = 4, a girl. A sex other than "1" counts with the women.
        const int sexOffset = qryClass.cellText(r, 0) == u"1" ? 1 : 3;
        if (daeso == u"1") ++counts[cls][size_t(sexOffset)];
        if (daeso == u"2") ++counts[cls][size_t(sexOffset + 1)];
    }
    qryClass.close();
    rgrClass->clearRows();
    // One row for each class, even when its counts are 0, and the "기타" row last.
    for (int c = 0; c < counts.size(); ++c) {
        const QString name = c < int(kEntryClasses.size()) ? QString::fromUtf8(kEntryClasses[size_t(c)].name) : QStringLiteral("기타");
        rgrClass->appendRow({name, counts[c][0], counts[c][1], counts[c][2], counts[c][3], counts[c][4]});
    }
}

// Also empties the person in charge and the reason. searchAgain passes through here, so both must
// be typed again for each correction.
void TfrmJJI040::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    for (DataGrid* grid : {rgrPostpaid, rgrCount, rgrEntry, rgrClass}) grid->clearRows();
    edt_work_man->clear();
    edt_remarks->clear();
    wlb_ChangeLockerNo->clear();
}

// ============================================================== corrections

void TfrmJJI040::bbtDeleteClick(QObject* sender) { bbtLockerStatusClick(sender); }

// The order matters: cancel empties the grids that the search then fills. The search selects the
// first row, so the locker just corrected does not stay selected.
void TfrmJJI040::searchAgain() {
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

void TfrmJJI040::declined() {
    searchAgain();
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}

// Answering No calls nothing, but ends as a save does: the screen is cleared, searched again and
// the status line reads "자료를 저장했습니다.". A line delete names the selected postpaid line
// (none when no line is selected, which the procedure refuses); the state changes send no line.
void TfrmJJI040::bbtLockerStatusClick(QObject* sender) {
    auto* button = qobject_cast<QWidget*>(sender);
    ShowMessageText({});
    // A sender that is not a widget, or is null, skips this test and goes on as a delete.
    if (button) requireUsable(button);
    // The person in charge and the reason are required for all three corrections, and are asked
    // for before the question so that nobody confirms something that cannot be sent.
    if (edt_work_man->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("담당자를 입력하지 않았습니다. 입력하시고 처리하세요"));
        edt_work_man->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    if (edt_remarks->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("처리사유를 입력하지 않았습니다. 입력하시고 처리하세요"));
        edt_remarks->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    // Without a locker (an empty list) the question comes all the same, and the procedure
    // refuses the call.
    const int row = rgrGrid->currentRow();
    // The state comes from the list as of the last search; the database is not asked again here.
    const QString state = rgrGrid->cellText(row, QStringLiteral("INOUT"));
    QString mode;
    QString line;
    if (sender == bbtInStatus) {
        // Leaves without clearing anything, so the typed person and reason stay, unlike after the
        // answer No.
        if (state == u"입장") return ShowInfo(QStringLiteral("현재 입장상태입니다. 확인 바랍니다."));
        if (!AskYesNo(QStringLiteral("락카키를 입장상태로 변경하시겠습니까?"))) return declined();
        mode = QStringLiteral("1");
    } else if (sender == bbtOutStatus) {
        if (state == u"대기") return ShowInfo(QStringLiteral("현재 대기상태입니다. 확인 바랍니다."));
        if (!AskYesNo(QStringLiteral("락카키를 대기상태로 변경하시겠습니까?"))) return declined();
        mode = QStringLiteral("2");
    } else {
        // Any sender but the two state buttons ends in this branch. The procedure gets "1" for
        // entered, "2" for waiting and "3" for the line delete.
        const int lineRow = rgrPostpaid->currentRow();
        if (!AskYesNo(QStringLiteral("락카후불매출을 삭제하시겠습니까?"))) return declined();
        mode = QStringLiteral("3");
        if (lineRow >= 0) line = rgrPostpaid->cellText(lineRow, QStringLiteral("SEQ_NO"));
    }

    runSave(true, [&] {
        WaitCursor hourglass;
        prcProc.setParam(QStringLiteral("AWORK_MAN"), edt_work_man->text().trimmed());
        prcProc.setParam(QStringLiteral("AREMARKS"), edt_remarks->text().trimmed());
        prcProc.setParam(QStringLiteral("ASEX_CODE"), rgrGrid->cellText(row, QStringLiteral("SEX_CODE")));
        prcProc.setParam(QStringLiteral("ALOCKER_NO"), rgrGrid->cellText(row, QStringLiteral("LOCKER_NO")));
        // Set at every call, also for the state changes, where it is a null string. Otherwise the
        // sequence number of an earlier line delete would still be in the parameter.
        prcProc.setParam(QStringLiteral("ASEQ_NO"), line);
        prcProc.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcProc.setParam(QStringLiteral("AU_IP"), localIP);
        prcProc.setParam(QStringLiteral("AEDITSTATUS"), mode);
        prcProc.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    // Must come after the save: it clears the person and reason that the procedure call reads, and
    // the row number taken above no longer counts once the list is reloaded.
    searchAgain();
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}
