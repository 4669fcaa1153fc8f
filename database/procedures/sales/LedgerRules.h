#pragma once
#include <QString>

class ProcContext;

// Rules every procedure that writes the sales ledger keeps.

// Refuses the write when the outlet's day is closed (KE020MS.CLOSE_YN "Y").
void refuseClosedDay(ProcContext& p, const QString& saleDate, const QString& outlet);

// Refuses a sale date that is not a date "yyyymmdd" of the calendar, and an empty outlet or POS.
void requireBillKey(ProcContext& p, const QString& saleDate, const QString& outlet, const QString& pos);

// A bill's sale date, outlet and POS.
struct BillKey {
    QString date;
    QString outlet;
    QString pos;
};

// The bill key a call names in <prefix>SALE_DATE, <prefix>UPJANG_CODE and <prefix>POS_NO (the
// POS as the ledger stores it), checked by requireBillKey.
BillKey checkedBillKey(ProcContext& p, QChar prefix);

// Refuses every AEDITSTATUS but "1" (a changed row): "처리구분 [...] 의 변경은 할 수 없습니다."
void requireChangedRow(ProcContext& p);

// The number a new bill of the date, outlet and POS is booked under. The day's bill numbering is
// locked first (lockNumberSeries) until the caller's transaction ends, so a second workstation
// waits and then sees this bill. The number is one above every number in use where the bill's
// rows may stand: lines and payments of the outlet and POS, and the payments of the physical
// POS that the multi-outlet map points to this outlet and POS (under their own POS number or
// this one). A proposed number is kept when it is not below that; numbers that are not digits
// take no part. Four digits, zero-filled ("0007"); a longer number stays as it is.
QString claimBillNo(ProcContext& p, const QString& saleDate, const QString& outlet, const QString& pos,
                    const QString& proposal);

// A return never takes back more of a line than the line sold. The payments of a return bill
// name the bill it returns in their remark ("OrgData : outlet/POS/bill/반품"). The bill's lines are
// told apart by what a return carries of its line: menu (code, price dimensions 1 to 4), ticket
// kind, unit price, discount rate and amount per unit; lines equal in all of these are one kind,
// and every return (those booked before first) takes back from a kind whose values it carries.
// Refuses when the return bill's line finds no such kind with its quantity left; payments
// without such a remark, and those of an outlet without return lines (the physical outlet of a
// multi-outlet POS), pass.
void refuseOverReturn(ProcContext& p, const BillKey& key, const QString& billNo, const QString& remark);

// The condition " AND NOT EXISTS (...)" on a row of a ledger table (named, not aliased, in the
// statement) that has no voided twin: a row the POS voided itself stands twice, once "Y" and
// once "N" under the same key, and a void or cancel leaves such a row as it stands. The key is
// the table's own without SALE_YN: IA010MS adds BILL_SEQ to the bill key, IA020MS PAY_CODE and
// PAY_SEQ, IA030MS PAY_SEQ.
QString withoutVoidedTwin(const QString& table);

// A POS number as the ledger stores it: two digits ("1" -> "01"); other text unchanged.
QString posText(const QString& pos);

// An amount in whole won: rounded half away from zero.
qint64 wholeWon(double amount);

// The text cut to the width of a remark column (30 characters).
QString remarkText(const QString& text);
