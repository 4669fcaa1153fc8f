/*
 * Records the use of coupon serials against the hand-outs of a managing employee. A search lists
 * the valid hand-outs on the left; the chosen row fills the upper boxes, and loadUses turns those
 * boxes into the parameters of the base class's query, which lists the uses on the right. Picking
 * a use copies it into the entry boxes, and saving sends those boxes to the stored procedure and
 * reads the list again. The order is fixed: showHandOut, then loadUses, then the reload.
 * m_shownHandOut holds the left row on display so that the same row is not loaded twice.
 */
#include "discounts/JII072.h"
#include "framework/session/Session.h"
#include "discounts/CouponFields.h"
#include "discounts/ListColumns.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/Database.h"
#include "framework/data/ServerClock.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJII072* frmJII072 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII072, frmJII072)

namespace {

// A hand-out is valid while its use period has not ended by the database's date.
const QString kHandOutsSql =
    u"SELECT A.PKG_MASTER_NO, (SELECT B.MEMBER_NAME FROM BA040MS B WHERE B.MEMBER_NO = A.PKG_MASTER_NO) AS PKG_NAME, "
    "A.START_NUMBER, A.END_NUMBER, A.OUT_DATE, A.OUT_QTY, A.FROM_DATE, A.TO_DATE, A.REMARKS FROM JI040MS A "
    "WHERE A.MANAGE_EMP_NO = :MANAGE_EMP_NO AND A.TO_DATE >= :TODAY_SQL ORDER BY A.PKG_MASTER_NO, A.START_NUMBER"_s;

// A use is listed when it lies wholly inside the hand-out, both ends included. For a hand-out of
// 101 to 200 the use 120 to 150 is found, while 190 to 210 is not, because its end passes 200.
const QString kUsesSql =
    u"SELECT PKG_MASTER_NO, OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, OUT_COMMENT, REMARKS FROM JI050MS "
    "WHERE PKG_MASTER_NO = :PKG_MASTER_NO AND START_NUMBER >= :START_NUMBER AND END_NUMBER <= :END_NUMBER "
    "ORDER BY START_NUMBER"_s;

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The readOnly flag splits boxes the code fills from boxes the user types into; of the three entry
// numbers, quantity and start are typed and the end is computed.
QLineEdit* numberEdit(QWidget* parent, const QString& name, bool readOnly) {
    QLineEdit* edit = makeEdit(parent, name, 6, true);
    edit->setFixedWidth(60);
    edit->setReadOnly(readOnly);
    return edit;
}

}  // namespace

TfrmJII072::TfrmJII072(QWidget* parent) : TfrmZZI090(parent, u"frmJII072"_s) {
    setWindowTitle(u"쿠폰 사용 등록"_s);
    // Uses are entered in the form and written by bbtSaveUse, and the list of uses is read-only,
    // so the base class's own save, add and delete have nothing to act on.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    const LookupField manager = addSearchLookup(panSearch, u"관 리 자"_s, u"edt_manage_emp"_s, 8, u"bbt_manage_emp"_s,
                                                u"lbl_manage_emp"_s);
    manager.assignTo(edt_manage_emp, bbt_manage_emp, lbl_manage_emp);  // looks nothing up
    edt_manage_emp->setText(userId);
    lbl_manage_emp->setText(userName);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(makeTitle(body, u"쿠폰번호 리스트"_s));
    rgrGridMenu = makeListGrid(body, u"rgrGridMenu"_s);
    // The columns of width 0 still carry data: showHandOut reads date, quantity, period and
    // remarks back from the grid row, since qryHandOuts is closed as soon as the grid is filled.
    addListColumns(rgrGridMenu, {{"PKG_MASTER_NO", "쿠폰번호 Master", 85}, {"PKG_NAME", "패키지 마스타 명", 140},
                                 {"START_NUMBER", "시작번호", 55}, {"END_NUMBER", "끝번호", 55}, {"OUT_DATE", "불출일자", 0},
                                 {"OUT_QTY", "수량", 0}, {"FROM_DATE", "From 날짜", 0}, {"TO_DATE", "To 날짜", 0},
                                 {"REMARKS", "비고", 0}});
    left->addWidget(rgrGridMenu, 1);
    columns->addLayout(left, 3);
    columns->addWidget(buildForm(body), 2);
    auto* right = new QVBoxLayout;
    right->addWidget(makeTitle(body, u"쿠폰 사용등록 리스트"_s));
    Panel1->setParent(body);
    right->addWidget(Panel1, 1);
    columns->addLayout(right, 3);
    addListColumns(rgrGrid, {{"PKG_MASTER_NO", "패키지마스터번호", 0}, {"OUT_DATE", "불출일자", 70}, {"START_NUMBER", "시작번호", 55},
                             {"END_NUMBER", "끝번호", 55}, {"OUT_QTY", "수량", 45}, {"OUT_COMMENT", "사용내역", 140},
                             {"REMARKS", "비고", 120}});
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    ownQuery(&qryHandOuts);
    qryQuery.setSql(kUsesSql);
    prcUse.setProcName(u"PR_JII072_01"_s);
    onClick(bbtNewUse, [this] { bbtNewUseClick(bbtNewUse); });
    onClick(bbtSaveUse, [this] { bbtSaveUseClick(bbtSaveUse); });
    // Picking a hand-out queries the database, and Qt does not support exceptions that leave a
    // slot, so the row handlers run inside guard().
    connect(rgrGridMenu, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridMenuRowChange(); }); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    // textEdited fires for typing and not for setText, so showing a stored use or resetting the
    // boxes leaves the end number alone.
    connect(edt_use_start, &QLineEdit::textEdited, this, [this] { proposeEnd(); });
}

QWidget* TfrmJII072::buildForm(QWidget* parent) {
    auto* form = new QFrame(parent);
    form->setObjectName(u"panForm"_s);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    grpBasic = makeGroupBox(form, u"grpBasic"_s, u" [ 기본 사항 ] "_s);
    {
        FormRows rows(grpBasic, 65);
        edt_master_no = makeEdit(grpBasic, u"edt_master_no"_s);
        edt_master_name = makeEdit(grpBasic, u"edt_master_name"_s);
        rows.line(u"PKG 번호"_s, {edt_master_no});
        rows.line(u"PKG  명"_s, {edt_master_name});
        med_handout_date = CouponFields::makeDate(grpBasic, u"med_handout_date"_s);
        rows.line(u"불출일자"_s, {med_handout_date});
        edt_handout_qty = numberEdit(grpBasic, u"edt_handout_qty"_s, true);
        rows.line(u"불출수량"_s, {edt_handout_qty});
        edt_handout_start = numberEdit(grpBasic, u"edt_handout_start"_s, true);
        edt_handout_end = numberEdit(grpBasic, u"edt_handout_end"_s, true);
        rows.line(u"시작번호"_s, {edt_handout_start, makeCaption(grpBasic, u"~"_s), edt_handout_end});
        med_handout_from = CouponFields::makeDate(grpBasic, u"med_handout_from"_s);
        med_handout_to = CouponFields::makeDate(grpBasic, u"med_handout_to"_s);
        rows.line(u"사용기간"_s, {med_handout_from, makeCaption(grpBasic, u"~"_s), med_handout_to});
        edt_handout_remarks = makeEdit(grpBasic, u"edt_handout_remarks"_s);
        rows.line(u"Remarks"_s, {edt_handout_remarks});
        // A braced list in a range-for needs one element type, so the MaskEdit pointers are cast
        // to their base class; without the casts the loop would not compile.
        for (QLineEdit* shown : {edt_master_no, edt_master_name, edt_handout_remarks,
                                 static_cast<QLineEdit*>(med_handout_date), static_cast<QLineEdit*>(med_handout_from),
                                 static_cast<QLineEdit*>(med_handout_to)})
            shown->setReadOnly(true);
    }
    column->addWidget(grpBasic);
    grpInput = makeGroupBox(form, u"grpInput"_s, u" [ 입력 사항 ] "_s);
    {
        FormRows rows(grpInput, 65);
        med_use_date = CouponFields::makeDate(grpInput, u"med_use_date"_s);
        rows.line(u"불출일자"_s, {med_use_date});
        edt_use_qty = numberEdit(grpInput, u"edt_use_qty"_s, false);
        rows.line(u"불출수량"_s, {edt_use_qty});
        edt_use_start = numberEdit(grpInput, u"edt_use_start"_s, false);
        edt_use_end = numberEdit(grpInput, u"edt_use_end"_s, true);
        rows.line(u"시작번호"_s, {edt_use_start, makeCaption(grpInput, u"~"_s), edt_use_end});
        edt_use_comment = rows.edit(u"사용내역"_s, u"edt_use_comment"_s, 30);
        edt_use_remarks = rows.edit(u"Remarks"_s, u"edt_use_remarks"_s, 30);
        bbtNewUse = makeActionButton(grpInput, u"bbtNewUse"_s, u"신규"_s, 70);
        bbtSaveUse = makeActionButton(grpInput, u"bbtSaveUse"_s, u"저장"_s, 70);
        rows.line({bbtNewUse, bbtSaveUse});
    }
    column->addWidget(grpInput);
    column->addStretch(1);
    return form;
}

// The row is remembered even when it is negative, so a call with -1 means that no hand-out is
// shown and leaves the boxes untouched. The numbers go through an integer, which gives the boxes
// and loadUses plain digits: 00101 becomes 101.
void TfrmJII072::showHandOut(int row) {
    m_shownHandOut = row;
    if (row < 0) return;
    auto value = [&](const char* field) { return rgrGridMenu->cellText(row, QLatin1String(field)); };
    edt_master_no->setText(value("PKG_MASTER_NO"));
    edt_master_name->setText(value("PKG_NAME"));
    CouponFields::setDate(med_handout_date, value("OUT_DATE"));
    edt_handout_qty->setText(QString::number(StrToInt64Safe(value("OUT_QTY"))));
    edt_handout_start->setText(QString::number(StrToInt64Safe(value("START_NUMBER"))));
    edt_handout_end->setText(QString::number(StrToInt64Safe(value("END_NUMBER"))));
    CouponFields::setDate(med_handout_from, value("FROM_DATE"));
    CouponFields::setDate(med_handout_to, value("TO_DATE"));
    edt_handout_remarks->setText(value("REMARKS"));
}

// Takes the grid's currentRow as it is, so it must cope with a negative row and with one past the
// end; in both cases the date, comment and remarks are emptied and no cell is read.
void TfrmJII072::showUse(int row) {
    if (row < 0 || row >= rgrGrid->rowCount()) {
        med_use_date->clear();
        edt_use_comment->clear();
        edt_use_remarks->clear();
        return;
    }
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    CouponFields::setDate(med_use_date, value("OUT_DATE"));
    edt_use_start->setText(QString::number(StrToInt64Safe(value("START_NUMBER"))));
    edt_use_end->setText(QString::number(StrToInt64Safe(value("END_NUMBER"))));
    edt_use_qty->setText(QString::number(StrToInt64Safe(value("OUT_QTY"))));
    edt_use_comment->setText(value("OUT_COMMENT"));
    edt_use_remarks->setText(value("REMARKS"));
}

// Binds the parameters and runs nothing; the caller follows with the base search or reloadGrid.
// The values come from the hand-out boxes, so showHandOut has to have filled them first, otherwise
// the uses of the former hand-out would be read.
void TfrmJII072::loadUses() {
    qryQuery.setParam(u"PKG_MASTER_NO"_s, edt_master_no->text().trimmed());
    qryQuery.setParam(u"START_NUMBER"_s, StrToInt64Safe(edt_handout_start->text()));
    qryQuery.setParam(u"END_NUMBER"_s, StrToInt64Safe(edt_handout_end->text()));
}

void TfrmJII072::bbtSearchClick(QObject* sender) {
    WaitCursor hourglass;
    qryHandOuts.close();
    // The database's today is written for the engine connected now; the screen may be made
    // before any connection (it is one of the hidden start-up windows).
    qryHandOuts.setSql(QString(kHandOutsSql).replace(u":TODAY_SQL"_s, serverTodaySql(qryHandOuts.database().driver())));
    qryHandOuts.setParam(u"MANAGE_EMP_NO"_s, edt_manage_emp->text().trimmed());
    qryHandOuts.open();
    rgrGridMenu->clearRows();
    rgrGridMenu->appendRecords(qryHandOuts);
    qryHandOuts.close();
    if (rgrGridMenu->isEmpty()) return;
    rgrGridMenu->setCurrentRow(0);
    // Called directly because rgrGridMenuRowChange skips a row equal to m_shownHandOut: after a
    // second search row 0 may be a different hand-out under the same index, and the boxes would
    // keep the old one.
    showHandOut(0);
    loadUses();
    TfrmZZI090::bbtSearchClick(sender);
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    showUse(rgrGrid->currentRow());
}

void TfrmJII072::rgrGridMenuRowChange() {
    const int row = rgrGridMenu->currentRow();
    if (row < 0 || row == m_shownHandOut) return;
    for (MaskEdit* date : {med_use_date, med_handout_from, med_handout_to}) date->clear();
    edt_use_remarks->clear();
    // Emptied before the reload, so that uses of the former hand-out do not stand beside the new
    // one if the query fails.
    rgrGrid->clearRows();
    showHandOut(row);
    loadUses();
    reloadGrid();
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    showUse(rgrGrid->currentRow());
}

void TfrmJII072::rgrGridRowChange() { showUse(rgrGrid->currentRow()); }

void TfrmJII072::bbtNewUseClick(QObject*) {
    requireUsable(bbtNewUse);
    // setText does not raise textEdited, so proposeEnd stays out of this and the end remains 0;
    // computed from the zeros it would be 0 + 0 - 1 = -1.
    for (QLineEdit* number : {edt_use_start, edt_use_end, edt_use_qty}) number->setText(u"0"_s);
    CouponFields::setDate(med_use_date, TodayYmd());
    edt_use_remarks->clear();
    edt_use_comment->clear();
    // The quantity goes in first because proposeEnd reads it when the start is typed.
    edt_use_qty->setFocus(Qt::OtherFocusReason);
}

// A changed start proposes the end from the quantity; a changed quantity leaves the end as it is.
void TfrmJII072::proposeEnd() {
    // Both ends belong to the range, hence the minus one: start 101 with quantity 50 gives 101 +
    // 50 - 1 = 150.
    const qint64 start = StrToInt64Safe(edt_use_start->text());
    edt_use_end->setText(QString::number(start + StrToInt64Safe(edt_use_qty->text()) - 1));
}

void TfrmJII072::bbtSaveUseClick(QObject*) {
    requireUsable(bbtSaveUse);
    // Read before the save because start is needed again afterwards, to find the stored row in the
    // reloaded list.
    const qint64 start = StrToInt64Safe(edt_use_start->text());
    const qint64 end = StrToInt64Safe(edt_use_end->text());
    runSave(true, [&] {
        WaitCursor hourglass;
        prcUse.clearValues();
        prcUse.setParam(u"APKGMASTERNUMBER"_s, edt_master_no->text().trimmed());
        prcUse.setParam(u"APKGMASTERNAME"_s, edt_master_name->text().trimmed());
        prcUse.setParam(u"AOUTDATE"_s, CouponFields::dateOf(med_use_date));
        prcUse.setParam(u"AFROMNUMBER"_s, start);
        prcUse.setParam(u"ATONUMBER"_s, end);
        prcUse.setParam(u"APKGQTY"_s, StrToInt64Safe(edt_use_qty->text()));
        prcUse.setParam(u"AUSECOMMENT"_s, edt_use_comment->text().trimmed());
        prcUse.setParam(u"AREMARKS"_s, edt_use_remarks->text().trimmed());
        prcUse.setParam(u"AU_EMP_NO"_s, userId);
        prcUse.setParam(u"AU_IP"_s, localIP);
        prcUse.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    loadUses();
    reloadGrid();
    // Compares numbers, not text, so that leading zeros do not matter. When several rows share the
    // start, the last one ends up selected; when none does, the selection stays as the reload left
    // it.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (StrToInt64Safe(rgrGrid->cellText(r, u"START_NUMBER"_s)) == start) rgrGrid->setCurrentRow(r);
}

void TfrmJII072::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrGridMenu->clearRows();
    for (QLineEdit* edit : {edt_master_no, edt_master_name, edt_use_remarks, edt_use_comment,
                            static_cast<QLineEdit*>(med_handout_from), static_cast<QLineEdit*>(med_handout_to),
                            static_cast<QLineEdit*>(med_use_date)})
        edit->clear();
    for (QLineEdit* number : {edt_use_start, edt_use_end, edt_use_qty}) number->setText(u"0"_s);
    // With the list empty no row is on display; a value left from before would make
    // rgrGridMenuRowChange ignore that row index after the next fill.
    m_shownHandOut = -1;
}
