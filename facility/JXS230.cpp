/*
 * Lists the gondola reservations of a period and changes one of them in a side panel. A double
 * click copies the row into the panel and remembers its day; the save writes the reservation,
 * recounts the persons of the slots concerned and then updates the row in the list without a new
 * search. The panel being hidden means that nothing is being changed, and the save tests for that.
 * Statuses are chosen and filtered by their displayed names, so the names in the code table and
 * the constants here have to agree. Search errors are shown and passed on, while an error in
 * filling a code list is shown and ends there.
 */
#include "facility/JXS230.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/ServerClock.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

TfrmJXS230* frmJXS230 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXS230, frmJXS230)

namespace {

// This text is both the first entry of the code lists and the mark by which the search knows that
// a filter is off.
const QString kAll = QStringLiteral("전체");
// This name and the next are compared with the entries of the status list, both to sort them and
// to choose the code that is saved. If the code table spelled them differently, the save would
// take the entry for an ordinary reservation.
const QString kCancelled = QStringLiteral("취소");
const QString kNoShow = QStringLiteral("노쇼");

// R and U share one name, so the filter '예약' finds both. Any other code gives null, and such a
// reservation appears only while the status filter is off.
const QString kStatusName = QStringLiteral(
    "CASE R.STATUS_CODE WHEN 'R' THEN '예약' WHEN 'U' THEN '예약' WHEN 'C' THEN '취소' WHEN 'N' THEN '노쇼' END");
// Stands in the select list and in the filter, so the list is filtered by exactly the name it
// shows. It refers to the alias R and works only in a statement that has it.
const QString kGuestClassName =
    QStringLiteral("(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'JK003' AND Z.DETAIL = R.GUEST_GUBUN)");

// The reservations of the period with the names of their codes, the customer (a group event for a
// number beginning "41", else a member) and the gondola tickets sold against them.
QString reservationsSql() {
    using namespace GateRules;
    // The ticket sales are summed per day and reservation before the join, so a reservation stays
    // one row however many sale lines it has: lines of 3 and 2 give one row with USE_QTY 5.
    // Without sales both POS_BILL and USE_QTY are null. The guest name must match in full, while
    // the reservation number and telephone go through endsWith.
    return QStringLiteral("SELECT R.RSV_NO, R.STATUS_CODE, ") + kStatusName +
           QStringLiteral(" AS STATUS_NAME, R.USE_DATE, R.FROM_TIME, R.TO_TIME, ") + kGuestClassName +
           QStringLiteral(" AS GUEST_GUBUN_NAME, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'JK006' "
                          "AND Z.DETAIL = R.MENU_GUBUN) AS MENU_GUBUN_NAME, R.GUEST_TEL, R.GUEST_NAME, R.SALE_QTY, R.USE_YN, "
                          "R.ACCEPT_MEMBER_NO, CASE WHEN SUBSTR(R.ACCEPT_MEMBER_NO, 1, 2) = '41' THEN (SELECT F.EVENT_NAME "
                          "FROM FA010MS F WHERE F.EVENT_NO = R.ACCEPT_MEMBER_NO) ELSE (SELECT B.MEMBER_NAME FROM BB010MS B "
                          "WHERE B.MEMBER_NO = R.ACCEPT_MEMBER_NO) END AS CUSTOMER_NAME, "
                          "CASE WHEN T.RSV_NO IS NULL THEN NULL ELSE T.POS_NO || '-' || T.BILL_NO END AS POS_BILL, "
                          "T.USE_QTY, R.REMARKS FROM JK010MS R LEFT JOIN (SELECT SALE_DATE, SERIES_TICKET_CODE AS RSV_NO, "
                          "MAX(POS_NO) AS POS_NO, MAX(BILL_NO) AS BILL_NO, SUM(SALE_QTY) AS USE_QTY FROM IA010MS "
                          "WHERE UPJANG_CODE = '") +
           kGondolaOutlet +
           QStringLiteral("' AND SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND SERIES_TICKET_CODE IS NOT NULL "
                          "GROUP BY SALE_DATE, SERIES_TICKET_CODE) T ON T.SALE_DATE = R.USE_DATE AND T.RSV_NO = R.RSV_NO "
                          "WHERE R.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                          "AND (:GUEST_NAME IS NULL OR R.GUEST_NAME = :GUEST_NAME) AND ") +
           endsWith(QStringLiteral("R.RSV_NO"), QStringLiteral("RSV_NO")) + QStringLiteral(" AND ") +
           endsWith(QStringLiteral("R.GUEST_TEL"), QStringLiteral("GUEST_TEL")) +
           QStringLiteral(" AND (:GUEST_CLASS IS NULL OR ") + kGuestClassName +
           QStringLiteral(" = :GUEST_CLASS) AND (:STATUS_NAME IS NULL OR ") + kStatusName +
           QStringLiteral(" = :STATUS_NAME) ORDER BY R.USE_DATE, R.FROM_TIME, R.RSV_NO");
}

// The reservation's persons as the panel holds them: empty is none; text that is no whole number
// fails the save, as the database fails a number column given such text.
QVariant personsValue(const QString& text) {
    // An empty text gives a null value, which is stored as such and not as 0; "12" gives the
    // number 12.
    if (text.isEmpty()) return {};
    bool ok = false;
    const qint64 persons = text.toLongLong(&ok);
    // "1a" ends here. The call stands inside the save, so the text reaches the user the same way
    // as an error from the database.
    if (!ok) throw DbError(u'\'' + text + QStringLiteral("' 은(는) 올바른 정수가 아닙니다."));
    return persons;
}

// The persons reserved in a slot: its reservations in status R or U.
const QString kRecountSql = QStringLiteral(
    "UPDATE JK030DT SET RSV_INWON = (SELECT COALESCE(SUM(R.SALE_QTY), 0) FROM JK010MS R WHERE R.USE_DATE = JK030DT.SALE_DATE "
    "AND R.FROM_TIME = JK030DT.FROM_TIME AND R.STATUS_CODE IN ('R', 'U')) WHERE SALE_DATE = :USE_DATE "
    "AND FROM_TIME IN (:OLD_FROM_TIME, :FROM_TIME)");

// One row of the column table in the constructor: the field as the query names it, the Korean
// title and the width.
struct Column {
    const char* field;
    const char* title;
    int width;
};

}  // namespace

TfrmJXS230::TfrmJXS230(QWidget* parent) : TfrmZZS020(parent, QStringLiteral("frmJXS230")) {
    setWindowTitle(QStringLiteral("곤도라 예약 현황 조회"));
    bbtPrint->hide();
    bbtPreview->hide();
    buildSearchPanel();
    // Creates bbtSave, BitBtn1 and lbl_RsvNo, which the lines below connect or pass on, so it
    // cannot be moved behind them.
    buildChangePanel();

    const Column columns[] = {{"RSV_NO", "예약번호", 85},         {"STATUS_CODE", "상태코드", 55},
                              {"STATUS_NAME", "예약상태", 60},     {"USE_DATE", "예약일자", 75},
                              {"FROM_TIME", "시간(FROM)", 65},     {"TO_TIME", "시간(TO)", 60},
                              {"GUEST_GUBUN_NAME", "고객구분", 80}, {"MENU_GUBUN_NAME", "권종구분", 80},
                              {"GUEST_TEL", "예약자 연락처", 100},  {"GUEST_NAME", "예약자명", 80},
                              {"SALE_QTY", "수량", 45},            {"USE_YN", "이용여부", 55},
                              {"ACCEPT_MEMBER_NO", "고객번호", 90}, {"CUSTOMER_NAME", "고객명", 110},
                              {"POS_BILL", "POS_BILL", 70},        {"USE_QTY", "이용수량", 60},
                              {"REMARKS", "REMARKS", 200}};
    for (const Column& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        // qstrcmp compares the characters; comparing the two pointers would not tell whether the
        // names are equal.
        if (qstrcmp(c.field, "SALE_QTY") == 0 || qstrcmp(c.field, "USE_QTY") == 0) column.align(Qt::AlignRight);
        rgrGrid->addColumn(column.bytes(0));
    }
    // The statement is set once. Its filters are switched off by empty parameters, so a search
    // sets values and leaves the text alone.
    qryQuery.setSql(reservationsSql());
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JK010MS"), {{QStringLiteral("RSV_NO"), QStringLiteral("RSV_NO"), lbl_RsvNo}});
    onClick(BitBtn1, [this] { BitBtn1Click(BitBtn1); });
}

void TfrmJXS230::buildSearchPanel() {
    addDateRange(panSearch, QStringLiteral("예약일자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    edt_RsvNo = makeEdit(panSearch, QStringLiteral("edt_RsvNo"), 10);
    edt_RsvNo->setFixedWidth(90);
    edt_RsvGuestName = makeEdit(panSearch, QStringLiteral("edt_RsvGuestName"), 50);
    edt_RsvGuestName->setFixedWidth(90);
    edt_RsvGuestTel = makeEdit(panSearch, QStringLiteral("edt_RsvGuestTel"), 30);
    edt_RsvGuestTel->setFixedWidth(100);
    // Both lists are still empty here; FormShow fills them, as that needs the database.
    wcbGuestGubun = makeCombo(panSearch, QStringLiteral("wcbGuestGubun"), {});
    wcbRsvStatus = makeCombo(panSearch, QStringLiteral("wcbRsvStatus"), {});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("예약번호")), edt_RsvNo,
                                  makeCaption(panSearch, QStringLiteral("예약자명")), edt_RsvGuestName,
                                  makeCaption(panSearch, QStringLiteral("연락처")), edt_RsvGuestTel});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("고객구분")), wcbGuestGubun,
                                  makeCaption(panSearch, QStringLiteral("예약상태")), wcbRsvStatus});
}

void TfrmJXS230::buildChangePanel() {
    panInfo->setFrameShape(QFrame::StyledPanel);
    panInfo->setMinimumWidth(260);
    FormRows rows(panInfo, 80);
    lbl_RsvNo = makeNameLabel(panInfo, QStringLiteral("lbl_RsvNo"));
    rows.line(QStringLiteral("예약번호"), {lbl_RsvNo});
    // Left empty on purpose: the entries are loaded at each double click, before the panel is
    // shown.
    wcbRsvStatus2 = makeCombo(panInfo, QStringLiteral("wcbRsvStatus2"), {});
    rows.line(QStringLiteral("상태값"), {wcbRsvStatus2});
    edt_FromTime = makeEdit(panInfo, QStringLiteral("edt_FromTime"), 4, true);
    edt_FromTime->setFixedWidth(50);
    edt_ToTime = makeEdit(panInfo, QStringLiteral("edt_ToTime"), 4, true);
    edt_ToTime->setFixedWidth(50);
    rows.line(QStringLiteral("예약시간"), {edt_FromTime, makeCaption(panInfo, QStringLiteral("~")), edt_ToTime});
    edt_RsvName = rows.edit(QStringLiteral("예약자명"), QStringLiteral("edt_RsvName"), 50);
    edt_RsvMobile = rows.edit(QStringLiteral("예약자연락처"), QStringLiteral("edt_RsvMobile"), 30);
    edt_Inwon = makeEdit(panInfo, QStringLiteral("edt_Inwon"), 5, true);
    edt_Inwon->setFixedWidth(50);
    rows.line(QStringLiteral("예약인원"), {edt_Inwon, makeCaption(panInfo, QStringLiteral("명"))});
    edt_Remarks = rows.edit(QStringLiteral("REMARKS"), QStringLiteral("edt_Remarks"), 200);
    bbtSave = makeActionButton(panInfo, QStringLiteral("bbtSave"), QStringLiteral("저장"), 80);
    BitBtn1 = makeActionButton(panInfo, QStringLiteral("BitBtn1"), QStringLiteral("종료"), 80);
    rows.line({bbtSave, BitBtn1});
    rows.stretch();
}

void TfrmJXS230::showEvent(QShowEvent* event) {
    TfrmZZS020::showEvent(event);
    // Window system events, such as a restore, do not count. The first show by the program sets
    // m_shown, so the dates and lists are prepared once and keep the user's choices afterwards.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXS230::FormShow() {
    setToday({med_from_sale_date, med_to_sale_date});
    // The group JK003 holds the guest classes, the same group from which kGuestClassName takes its
    // names, so a chosen entry can match the list.
    fillCodes(wcbGuestGubun, QStringLiteral("JK003"));
    fillCodes(wcbRsvStatus, QStringLiteral("JK004"));
}

// "전체" and the offered entries of the group; a failure leaves the list as far as it was filled.
// The statuses that a save keeps as a reservation (all but 취소 and 노쇼) come first, so that
// the change panel's first entry changes a reservation without cancelling it.
void TfrmJXS230::fillCodes(QComboBox* combo, const QString& group) {
    combo->clear();
    // Added before the query runs, so the list has at least this entry even if reading the codes
    // fails.
    combo->addItem(kAll, QString());
    try {
        SqlQuery codes;
        // The CASE gives 1 to the two names that end a reservation and 0 to the others, and the
        // code decides within each half. Only entries with ITEM4 = 'Y' are offered.
        codes.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND ITEM4 = 'Y' "
                                    "ORDER BY CASE WHEN DETAIL_NAME IN (:CANCELLED, :NO_SHOW) THEN 1 ELSE 0 END, DETAIL"));
        codes.setParam(QStringLiteral("HEAD"), group);
        codes.setParam(QStringLiteral("CANCELLED"), kCancelled);
        codes.setParam(QStringLiteral("NO_SHOW"), kNoShow);
        codes.open();
        // The name is what the user sees and what the search and save compare; the code is kept as
        // the data of the entry.
        for (int r = 0; r < codes.recordCount(); ++r) combo->addItem(codes.cellText(r, 1), codes.cellText(r, 0));
    } catch (const DbError& e) {
        // The error is not passed on, so the form opens and the other lists can still be filled.
        ShowError(QStringLiteral("\r\r에러내용:\r") + e.message());
    }
    combo->setCurrentIndex(0);
}

void TfrmJXS230::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    // The panel may show a reservation that the new list no longer holds, so it is closed before
    // the search.
    hideChangePanel();
    // Turns "전체" into an empty text, which the statement takes as no filter.
    auto nameFilter = [](const QComboBox* combo) { return combo->currentText() == kAll ? QString() : combo->currentText(); };
    cdsQuery.close();
    try {
        WaitCursor hourglass;
        qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(med_from_sale_date));
        qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(med_to_sale_date));
        qryQuery.setParam(QStringLiteral("GUEST_NAME"), edt_RsvGuestName->text().trimmed());
        qryQuery.setParam(QStringLiteral("RSV_NO"), edt_RsvNo->text().trimmed());
        qryQuery.setParam(QStringLiteral("GUEST_TEL"), edt_RsvGuestTel->text().trimmed());
        qryQuery.setParam(QStringLiteral("GUEST_CLASS"), nameFilter(wcbGuestGubun));
        qryQuery.setParam(QStringLiteral("STATUS_NAME"), nameFilter(wcbRsvStatus));
        cdsQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Passed on after the message so that the caller also learns that the search failed.
        throw;
    }
    if (cdsQuery.isEmpty()) {
        // Closing the empty result makes isActive false, so a later double click in the list does
        // nothing.
        cdsQuery.close();
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    }
}

void TfrmJXS230::hideChangePanel() {
    // Hiding comes with forgetting the day and the remarks, so that nothing of this reservation
    // carries over to the next one.
    panInfo->hide();
    edt_Remarks->clear();
    m_useDate.clear();
}

// The panel shows the reservation's number, times, name, telephone and persons; the status starts
// at the first real entry and the remarks empty.
void TfrmJXS230::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    // Needs an open result and a current row; without them there is no reservation to copy.
    if (!cdsQuery.isActive() || row < 0) return;
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    lbl_RsvNo->setText(cell("RSV_NO"));
    edt_FromTime->setText(cell("FROM_TIME"));
    edt_ToTime->setText(cell("TO_TIME"));
    edt_RsvName->setText(cell("GUEST_NAME"));
    edt_RsvMobile->setText(cell("GUEST_TEL"));
    edt_Inwon->setText(cell("SALE_QTY"));
    edt_Remarks->clear();
    // This flag decides whether the save writes the remarks. It has to be false when the panel
    // opens, or the empty field would replace the stored text.
    edt_Remarks->setModified(false);
    // The panel has no field for the day, so it is kept here; the save needs it to find the slots
    // to recount.
    m_useDate = cell("USE_DATE");
    fillCodes(wcbRsvStatus2, QStringLiteral("JK004"));
    // Entry 0 is "전체", so entry 1 is the first status. With 4 entries this gives min(1, 3) = 1; if
    // the codes could not be read there is 1 entry, and min(1, 0) = 0 stays within the list.
    wcbRsvStatus2->setCurrentIndex(qMin(1, wcbRsvStatus2->count() - 1));
    panInfo->show();
}

// The reservation and the counts of the slot it left and the slot it takes are written together,
// so that the slot left does not keep persons who moved away. The times are stored as typed. The
// remarks typed in the panel replace the stored ones; a panel whose remarks were not touched keeps
// them, so that a move or a change of persons does not wipe what the reservation says.
void TfrmJXS230::bbtSaveClick(QObject*) {
    // A hidden panel or an empty number means that no reservation is open for change.
    if (panInfo->isHidden() || lbl_RsvNo->text().isEmpty()) return;
    const QString from = edt_FromTime->text().trimmed();
    const QString to = edt_ToTime->text().trimmed();
    const QString statusText = wcbRsvStatus2->currentText();
    // Anything that is neither cancelled nor no-show is saved as U, so a reservation in status R
    // becomes U when it is changed. Both count as reserved in the recount, so this alone does not
    // alter a slot's total.
    const QString status = statusText == kCancelled ? QStringLiteral("C") : statusText == kNoShow ? QStringLiteral("N") : QStringLiteral("U");
    // Two values are still missing here, SALE_QTY and OLD_FROM_TIME. They are added inside the
    // save because getting them can fail.
    NamedValues v{{QStringLiteral("RSV_NO"), lbl_RsvNo->text()},
                  {QStringLiteral("STATUS_CODE"), status},
                  {QStringLiteral("FROM_TIME"), from},
                  {QStringLiteral("TO_TIME"), to},
                  {QStringLiteral("GUEST_NAME"), edt_RsvName->text()},
                  {QStringLiteral("GUEST_TEL"), edt_RsvMobile->text()},
                  {QStringLiteral("REMARKS"), edt_Remarks->text()},
                  {QStringLiteral("U_EMP_NO"), userId},
                  {QStringLiteral("U_IP"), localIP},
                  {QStringLiteral("USE_DATE"), m_useDate}};
    runSave(true, [&] {
        WaitCursor hourglass;
        v.insert(QStringLiteral("SALE_QTY"), personsValue(edt_Inwon->text().trimmed()));
        SqlQuery q;
        // The slot being left is read from the table and not from the list. If the reservation was
        // moved after the search, the list would name the wrong slot and the real one would keep
        // its old count.
        q.setSql(QStringLiteral("SELECT FROM_TIME FROM JK010MS WHERE RSV_NO = :RSV_NO"));
        q.setParam(QStringLiteral("RSV_NO"), v.value(QStringLiteral("RSV_NO")));
        q.open();
        // Reached when the reservation no longer exists; it stops the save before anything is
        // written.
        if (q.isEmpty()) throw DbError(QStringLiteral("예약번호 ") + lbl_RsvNo->text() + QStringLiteral(" 의 예약이 없습니다."));
        v.insert(QStringLiteral("OLD_FROM_TIME"), q.cellText(0, 0));
        Database& db = Database::require();
        // Must run before the recount, which adds up the stored reservations and has to see the
        // new time, status and persons. USE_DATE is not written, so a reservation keeps its day.
        db.run(QStringLiteral("UPDATE JK010MS SET STATUS_CODE = :STATUS_CODE, FROM_TIME = :FROM_TIME, TO_TIME = :TO_TIME, "
                              "SALE_QTY = :SALE_QTY, GUEST_NAME = :GUEST_NAME, GUEST_TEL = :GUEST_TEL, ") +
                   (edt_Remarks->isModified() ? QStringLiteral("REMARKS = :REMARKS, ") : QString()) +
                   QStringLiteral("U_EMP_NO = :U_EMP_NO, U_DATE = ") +
                   serverNowSql(db.driver()) + QStringLiteral(", U_IP = :U_IP WHERE RSV_NO = :RSV_NO"),
               v);
        // Adds the slots up afresh instead of adding or subtracting a difference. If 4 persons
        // move from 0900 to 1000, the sum for 0900 no longer contains them and the one for 1000
        // does. With an unchanged time both parameters name the same slot, and a status of C or N
        // drops out of its sum.
        db.run(kRecountSql, v);
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    // Comes before the panel is closed, because closing clears the remarks and with them the flag
    // read here. By now the values also hold the number of persons added during the save.
    showSavedInList(v, edt_Remarks->isModified());
    ShowInfo(QStringLiteral("저장 되었습니다."));
    hideChangePanel();
}

// The list is not searched again, so the saved reservation's row takes what was written: the
// next change of it starts from what is stored, not from the list as it was searched.
void TfrmJXS230::showSavedInList(const NamedValues& saved, bool remarksWritten) {
    const QString rsvNo = saved.value(QStringLiteral("RSV_NO")).toString();
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        // The row is looked up by reservation number, not taken from the current row, which may
        // have changed since the panel was opened.
        if (rgrGrid->cellText(row, QStringLiteral("RSV_NO")) != rsvNo) continue;
        const QString status = saved.value(QStringLiteral("STATUS_CODE")).toString();
        rgrGrid->setCell(row, QStringLiteral("STATUS_CODE"), status);
        // The same names as in kStatusName, so the changed row reads like one that was searched.
        rgrGrid->setCell(row, QStringLiteral("STATUS_NAME"),
                         status == u"C" ? kCancelled : status == u"N" ? kNoShow : QStringLiteral("예약"));
        // These keys serve both as parameter names of the save and as field names of the grid, so
        // the two must stay the same.
        for (const char* field : {"FROM_TIME", "TO_TIME", "SALE_QTY", "GUEST_NAME", "GUEST_TEL"})
            rgrGrid->setCell(row, QLatin1String(field), saved.value(QLatin1String(field)));
        // Untouched remarks were not written, so the row keeps the text it shows.
        if (remarksWritten) rgrGrid->setCell(row, QStringLiteral("REMARKS"), saved.value(QStringLiteral("REMARKS")));
        // A reservation has one row in the list, so the search can stop at the first match.
        return;
    }
}

// Closes the panel without saving; what was typed is dropped.
void TfrmJXS230::BitBtn1Click(QObject*) { hideChangePanel(); }
