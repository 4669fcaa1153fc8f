// The refund machines' closings and the RF ticket disposals of one closing date:
//
// PR_JFI120_01  disposes of one RF ticket (IA060MS); a ticket is disposed of at most once, and
//               only a ticket that was sold with a deposit (IA050MS). Status "4" pays its
//               outstanding deposit back at the on-site refund window ("99") first.
// PR_JFI120_02  the inspection of a device's closing (IA050DT), or with AGUBUN "M" / "C" the
//               closing of the on-site window's refunds and its cancellation.
// PR_JFI120_03  a release of refund tickets to a stock location and what came back (IA070MS).
//
// Stock moves of IA070MS carry their kind in M_GUBUN: "1" tickets taken into the refund window's
// stock by an inspection, "2" a release to a location and its returns.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

constexpr qint64 kDeposit = 1000;  // won per RF ticket
const QString kWindow = u"99"_s;   // the on-site refund window
const QString kIntake = u"1"_s;
const QString kRelease = u"2"_s;

QString today() { return Clock::now().date().toString(u"yyyyMMdd"_s); }

// The next row key of a table with an IDX key. The table's writers are serialised for the rest
// of the transaction, so that two workstations never take the same key.
qint64 nextIndex(ProcContext& p, const QString& table) {
    NumberRegister::lockFamily(p, table);
    const QString sql = table == u"IA060MS"   ? u"SELECT MAX(IDX) FROM IA060MS"_s
                        : table == u"IA050DT" ? u"SELECT MAX(IDX) FROM IA050DT"_s
                                              : u"SELECT MAX(IDX) FROM IA070MS"_s;
    return p.scalar(sql).toLongLong() + 1;
}

qint64 wholeOrZero(const ProcContext& p, const QString& param, const QString& caption) {
    return whole(p, param, caption, false).toLongLong();
}

// ------------------------------------------------------------------ disposal

// The ticket's deposit rows on their latest sale date.
const QString kLatestDeposit =
    u"RF_NUMBER = :RF_NUMBER AND SALE_DATE = (SELECT MAX(SALE_DATE) FROM IA050MS WHERE RF_NUMBER = :RF_NUMBER)"_s;

void disposeTicket(ProcContext& p) {
    const QString status = p.text(u"ASTAT_GUBUN"_s).trimmed();
    if (status.size() != 1 || status < u"1" || status > u"4") p.raise(u"폐기구분이 올바르지 않습니다: "_s + status);
    const QString rf = p.text(u"ARF_NUMBER"_s).trimmed();
    if (rf.size() != 10) p.raise(u"입력된 RF카드 번호를 확인하시기 바랍니다."_s);
    NamedValues values{{u"RF_NUMBER"_s, rf}};
    if (p.scalar(u"SELECT COUNT(*) FROM IA050MS WHERE RF_NUMBER = :RF_NUMBER"_s, values).toLongLong() == 0)
        p.raise(u"판매내역이 존재하지 않는 티켓입니다. 입력된 RF번호를 확인하시기 바랍니다."_s);

    const qint64 index = nextIndex(p, u"IA060MS"_s);  // also serialises the disposals of this ticket
    if (p.scalar(u"SELECT COUNT(*) FROM IA060MS WHERE RF_NUMBER = :RF_NUMBER"_s, values).toLongLong() > 0)
        p.raise(u"이미 폐기된 티켓입니다."_s);

    values.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
    values.insert({{u"IDX"_s, index},
                   {u"SALE_DATE"_s, today()},
                   {u"STAT_GUBUN"_s, status},
                   {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"사유"_s, 100)}});
    if (status == u"4")
        p.exec(u"UPDATE IA050MS SET RETURN_DATE = :SALE_DATE, DEVICE_ID = '99' WHERE "_s + kLatestDeposit +
                   u" AND RETURN_AMT > 0 AND (RETURN_DATE IS NULL OR LENGTH(RETURN_DATE) <> 8)"_s,
               values);
    p.exec(u"INSERT INTO IA060MS (IDX, RF_NUMBER, SALE_DATE, STAT_GUBUN, REMARKS, U_DATE, U_EMP_NO, U_IP) "
           "VALUES (:IDX, :RF_NUMBER, :SALE_DATE, :STAT_GUBUN, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           values);
}

// ------------------------------------------------------------------ inspection and window closing

// The tickets taken into the window's stock by the inspection of a device's closing replace
// those of an earlier inspection of the same closing.
void recordIntake(ProcContext& p, const NamedValues& closing) {
    p.exec(u"DELETE FROM IA070MS WHERE M_GUBUN = '1' AND M_DATE = :SALE_DATE AND DEVICE_ID = :DEVICE_ID"_s, closing);
    NamedValues move = closing;
    move.insert(u"IDX"_s, nextIndex(p, u"IA070MS"_s));
    move.insert(u"M_GUBUN"_s, kIntake);
    p.exec(u"INSERT INTO IA070MS (IDX, M_GUBUN, M_DATE, DEVICE_ID, IPGO_QTY, LOSS_QTY, REMARKS, U_DATE, U_EMP_NO, U_IP) "
           "VALUES (:IDX, :M_GUBUN, :SALE_DATE, :DEVICE_ID, :CONFIRM_CNT, :LOSS_CNT, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           move);
}

void confirmInspection(ProcContext& p, NamedValues closing) {
    const QString device = closing.value(u"DEVICE_ID"_s).toString();
    const QString index = p.text(u"AIDX"_s).trimmed();
    RecordSet row;
    if (!index.isEmpty())
        p.select(row, u"SELECT IDX, CURRENT_CARDCNT, CURRENT_AMOUNT FROM IA050DT WHERE IDX = :IDX AND DEVICE_ID = :DEVICE_ID"_s,
                 {{u"IDX"_s, index.toLongLong()}, {u"DEVICE_ID"_s, device}});
    if (row.isEmpty() && (!index.isEmpty() || device != u"9"))
        p.raise(u"환급기의 정산마감이 되지 않은 건입니다. 확인하시기 바랍니다."_s);

    // A closing the machine wrote keeps its own counts; device 9 is confirmed on the counts shown.
    const qint64 current = row.isEmpty() ? wholeOrZero(p, u"ACURRENT_CNT"_s, u"환급수량"_s) : row.cell(0, 1).toLongLong();
    const qint64 balance = row.isEmpty() ? wholeOrZero(p, u"ACURRENT_AMT"_s, u"환급잔금"_s) : row.cell(0, 2).toLongLong();
    const qint64 count = closing.value(u"CONFIRM_CNT"_s).toLongLong();
    const qint64 amount = closing.value(u"CONFIRM_AMT"_s).toLongLong();
    closing.insert({{u"CURRENT_CARDCNT"_s, current},
                    {u"CURRENT_AMOUNT"_s, balance},
                    {u"LOSS_CNT"_s, current - count},
                    {u"LOSS_AMT"_s, balance - amount},
                    {u"IPGO_DATE"_s, today()}});
    if (row.isEmpty()) {
        closing.insert(u"IDX"_s, nextIndex(p, u"IA050DT"_s));
        p.exec(u"INSERT INTO IA050DT (IDX, DEVICE_ID, SALE_DATE, U_DATE, CURRENT_CARDCNT, CURRENT_AMOUNT, CONFIRM_CNT, "
               "CONFIRM_AMT, LOSS_CNT, LOSS_AMT, REMARKS, IPGO_DATE, U_EMP_NO, U_IP) VALUES (:IDX, :DEVICE_ID, :SALE_DATE, "
               ":U_DATE, :CURRENT_CARDCNT, :CURRENT_AMOUNT, :CONFIRM_CNT, :CONFIRM_AMT, :LOSS_CNT, :LOSS_AMT, :REMARKS, "
               ":IPGO_DATE, :U_EMP_NO, :U_IP)"_s,
               closing);
    } else {
        closing.insert(u"IDX"_s, row.cell(0, 0));
        p.exec(u"UPDATE IA050DT SET CONFIRM_CNT = :CONFIRM_CNT, CONFIRM_AMT = :CONFIRM_AMT, LOSS_CNT = :LOSS_CNT, "
               "LOSS_AMT = :LOSS_AMT, IPGO_DATE = :IPGO_DATE, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
               "WHERE IDX = :IDX"_s,
               closing);
    }
    recordIntake(p, closing);
}

// The window refunds that no closing has covered yet (as the screen counts them).
const QString kOpenWindowRefunds =
    u"DEVICE_ID = '99' AND (MAGAM_DATE IS NULL OR MAGAM_DATE = '') AND SALE_DATE >= :SINCE"_s;

// Closes the window's open refunds on the closing date. The refunded count and balance are those
// of the refunds it covers, whatever the panel showed.
void closeWindow(ProcContext& p, NamedValues closing) {
    if (p.scalar(u"SELECT COUNT(*) FROM IA050DT WHERE DEVICE_ID = '99' AND SALE_DATE = :SALE_DATE"_s, closing).toLongLong() > 0)
        p.raise(u"이미 현장환급마감이 되어 있습니다."_s);
    const QString since = Clock::now().date().addDays(-1000).toString(u"yyyyMMdd"_s);
    closing.insert(u"SINCE"_s, since);
    RecordSet open;
    p.select(open, u"SELECT COUNT(*) AS CNT, SUM(RETURN_AMT) AS AMT FROM IA050MS WHERE "_s + kOpenWindowRefunds, closing);
    const qint64 amount = open.cell(0, 1).toLongLong();
    if (amount <= 0) p.raise(u"현장환급 마감할 티켓이 없습니다."_s);
    p.exec(u"UPDATE IA050MS SET MAGAM_DATE = :SALE_DATE WHERE "_s + kOpenWindowRefunds, closing);
    const qint64 count = closing.value(u"CONFIRM_CNT"_s).toLongLong();
    const qint64 confirmed = closing.value(u"CONFIRM_AMT"_s).toLongLong();
    closing.insert({{u"IDX"_s, nextIndex(p, u"IA050DT"_s)},
                    {u"CURRENT_CARDCNT"_s, amount / kDeposit},
                    {u"CURRENT_AMOUNT"_s, amount},
                    {u"LOSS_CNT"_s, amount / kDeposit - count},
                    {u"LOSS_AMT"_s, amount - confirmed},
                    {u"IPGO_DATE"_s, closing.value(u"SALE_DATE"_s)}});
    p.exec(u"INSERT INTO IA050DT (IDX, DEVICE_ID, SALE_DATE, U_DATE, CURRENT_CARDCNT, CURRENT_AMOUNT, CONFIRM_CNT, "
           "CONFIRM_AMT, LOSS_CNT, LOSS_AMT, REMARKS, IPGO_DATE, U_EMP_NO, U_IP) VALUES (:IDX, :DEVICE_ID, :SALE_DATE, "
           ":U_DATE, :CURRENT_CARDCNT, :CURRENT_AMOUNT, :CONFIRM_CNT, :CONFIRM_AMT, :LOSS_CNT, :LOSS_AMT, :REMARKS, "
           ":IPGO_DATE, :U_EMP_NO, :U_IP)"_s,
           closing);
    recordIntake(p, closing);
}

// Reopens the refunds that the window's closing of the date covered.
void cancelWindowClosing(ProcContext& p, const NamedValues& closing) {
    if (p.exec(u"DELETE FROM IA050DT WHERE DEVICE_ID = '99' AND SALE_DATE = :SALE_DATE"_s, closing) == 0)
        p.raise(u"취소할 현장환급마감이 없습니다."_s);
    p.exec(u"UPDATE IA050MS SET MAGAM_DATE = NULL WHERE DEVICE_ID = '99' AND MAGAM_DATE = :SALE_DATE"_s, closing);
    p.exec(u"DELETE FROM IA070MS WHERE M_GUBUN = '1' AND M_DATE = :SALE_DATE AND DEVICE_ID = '99'"_s, closing);
}

void saveClosing(ProcContext& p) {
    const QString gubun = p.text(u"AGUBUN"_s).trimmed();
    const QString device = required(p, u"ADEVICE_ID"_s, u"환급기"_s);
    const qint64 count = wholeOrZero(p, u"ACONFIRM_CNT"_s, u"검수수량"_s);
    const qint64 amount = wholeOrZero(p, u"ACONFIRM_AMT"_s, u"검수금액"_s);
    if (count < 0 || amount < 0) p.raise(u"검수수량과 검수금액은 0 이상이어야 합니다."_s);
    NamedValues closing{{u"DEVICE_ID"_s, device},
                        {u"SALE_DATE"_s, date(p, u"AM_DATE"_s, u"마감일자"_s, true)},
                        {u"CONFIRM_CNT"_s, count},
                        {u"CONFIRM_AMT"_s, amount},
                        {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"Remarks"_s, 100)}};
    closing.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
    if (gubun.isEmpty()) {
        if (device == kWindow) p.raise(u"현장환급창구는 현장환급마감으로 마감하십시오."_s);
        confirmInspection(p, closing);
    } else if (gubun == u"M" || gubun == u"C") {
        if (device != kWindow) p.raise(u"현장환급마감은 현장환급창구에서만 가능합니다."_s);
        if (gubun == u"M") closeWindow(p, closing);
        else cancelWindowClosing(p, closing);
    } else {
        p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);
    }
}

// ------------------------------------------------------------------ release

void saveRelease(ProcContext& p) {
    const QString store = required(p, u"ASTORE_CODE"_s, u"창고위치"_s);
    requireCode(p, u"JM001"_s, store, u"창고위치"_s);
    const qint64 released = wholeOrZero(p, u"ACHULGO_QTY"_s, u"출고수량"_s);
    const qint64 returned = wholeOrZero(p, u"ARETURN_QTY"_s, u"반환수량"_s);
    if (released < 0 || returned < 0) p.raise(u"출고수량과 반환수량은 0 이상이어야 합니다."_s);
    if (released == 0 && returned == 0) p.raise(u"출고수량이나 반환수량이 입력되지 않았습니다."_s);
    NamedValues move{{u"M_DATE"_s, date(p, u"AM_DATE"_s, u"출고일자"_s, true)},
                     {u"STORE_CODE"_s, store},
                     {u"CHULGO_QTY"_s, released},
                     {u"RETURN_QTY"_s, returned},
                     {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"Remarks"_s, 100)},
                     {u"M_GUBUN"_s, kRelease}};
    move.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
    move.insert(u"IDX"_s, nextIndex(p, u"IA070MS"_s));
    p.exec(u"INSERT INTO IA070MS (IDX, M_GUBUN, M_DATE, STORE_CODE, CHULGO_QTY, RETURN_QTY, REMARKS, U_DATE, U_EMP_NO, "
           "U_IP) VALUES (:IDX, :M_GUBUN, :M_DATE, :STORE_CODE, :CHULGO_QTY, :RETURN_QTY, :REMARKS, :U_DATE, :U_EMP_NO, "
           ":U_IP)"_s,
           move);
}

const ProcedureRegistrar kDisposeProc({u"PR_JFI120_01"_s,
                                   {{u"ASTAT_GUBUN"_s},
                                    {u"ARF_NUMBER"_s},
                                    {u"AUSE_CNT"_s},
                                    {u"AREMARKS"_s},
                                    {u"AU_EMP_NO"_s},
                                    {u"AU_IP"_s}},
                                   disposeTicket});

const ProcedureRegistrar kClosingProc({u"PR_JFI120_02"_s,
                                   {{u"AIDX"_s},
                                    {u"ADEVICE_ID"_s},
                                    {u"AM_DATE"_s},
                                    {u"ACURRENT_CNT"_s, ParamType::Float},
                                    {u"ACURRENT_AMT"_s, ParamType::Float},
                                    {u"ACONFIRM_CNT"_s, ParamType::Float},
                                    {u"ACONFIRM_AMT"_s, ParamType::Float},
                                    {u"AREMARKS"_s},
                                    {u"AU_EMP_NO"_s},
                                    {u"AU_IP"_s},
                                    {u"AGUBUN"_s}},
                                   saveClosing});

const ProcedureRegistrar kReleaseProc({u"PR_JFI120_03"_s,
                                   {{u"AM_DATE"_s},
                                    {u"ASTORE_CODE"_s},
                                    {u"ACHULGO_QTY"_s, ParamType::Float},
                                    {u"ARETURN_QTY"_s, ParamType::Float},
                                    {u"AREMARKS"_s},
                                    {u"AU_EMP_NO"_s},
                                    {u"AU_IP"_s}},
                                   saveRelease});

}  // namespace
