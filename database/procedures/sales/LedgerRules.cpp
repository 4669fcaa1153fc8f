#include "database/procedures/sales/LedgerRules.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/NumberFormat.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

void refuseClosedDay(ProcContext& p, const QString& saleDate, const QString& outlet) {
    const QVariant closed = p.scalar(u"SELECT CLOSE_YN FROM KE020MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"_s,
                                     {{u"SALE_DATE"_s, saleDate}, {u"UPJANG_CODE"_s, outlet}});
    if (closed.toString().trimmed() == u"Y")
        p.raise(u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s);
}

void requireBillKey(ProcContext& p, const QString& saleDate, const QString& outlet, const QString& pos) {
    if (saleDate.size() != 8 || !IsValidDate8(saleDate))
        p.raise(u"[판매일자] 가 올바른 날짜가 아닙니다: "_s + saleDate);
    if (outlet.trimmed().isEmpty()) p.raise(u"[영업장 코드] 는 필수 입력 항목입니다."_s);
    if (pos.trimmed().isEmpty()) p.raise(u"[POS 번호] 는 필수 입력 항목입니다."_s);
}

BillKey checkedBillKey(ProcContext& p, QChar prefix) {
    const QString head(prefix);
    BillKey key{p.text(head + u"SALE_DATE"_s).trimmed(), p.text(head + u"UPJANG_CODE"_s).trimmed(),
                posText(p.text(head + u"POS_NO"_s))};
    requireBillKey(p, key.date, key.outlet, key.pos);
    return key;
}

void requireChangedRow(ProcContext& p) {
    if (p.text(u"AEDITSTATUS"_s).trimmed() != u"1")
        p.raise(u"처리구분 ["_s + p.text(u"AEDITSTATUS"_s) + u"] 의 변경은 할 수 없습니다."_s);
}

QString claimBillNo(ProcContext& p, const QString& saleDate, const QString& outlet, const QString& pos,
                    const QString& proposal) {
    const NamedValues day{{u"SALE_DATE"_s, saleDate}, {u"U_DATE"_s, Clock::now()}};
    p.exec(u"INSERT INTO IA010NO (SALE_DATE, U_DATE) VALUES (:SALE_DATE, :U_DATE) ON CONFLICT (SALE_DATE) DO NOTHING"_s, day);
    p.exec(u"UPDATE IA010NO SET U_DATE = :U_DATE WHERE SALE_DATE = :SALE_DATE"_s, day);

    const QVariant highest = p.scalar(
        u"SELECT MAX(CAST(V AS BIGINT)) FROM ("
        " SELECT BILL_NO AS V FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
        " UNION ALL SELECT BILL_NO FROM IA020MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
        " UNION ALL SELECT A.BILL_NO FROM IA020MS A JOIN JA020MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
        "  AND (B.POS_NO = A.POS_NO OR B.MULTI_POS_NO = A.POS_NO)"
        "  WHERE A.SALE_DATE = :SALE_DATE AND B.MULTI_UPJANG_CODE = :UPJANG_CODE AND B.MULTI_POS_NO = :POS_NO"
        ") Q WHERE V <> '' AND LTRIM(V, '0123456789') = '' AND LENGTH(V) <= 10"_s,
        {{u"SALE_DATE"_s, saleDate}, {u"UPJANG_CODE"_s, outlet}, {u"POS_NO"_s, pos}});
    qint64 next = highest.toLongLong() + 1;
    const QString given = proposal.trimmed();
    if (IsAllDigits(given) && given.size() <= 10) next = qMax(next, given.toLongLong());
    return QString::number(next).rightJustified(4, u'0');
}

QString posText(const QString& pos) {
    const QString t = pos.trimmed();
    return t.size() == 1 && t.at(0).isDigit() ? u'0' + t : t;
}

qint64 wholeWon(double amount) { return qint64(NumberFormat::roundHalfAway(amount, 0)); }

QString remarkText(const QString& text) { return text.left(30); }
