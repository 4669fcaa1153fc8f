#include "database/procedures/sales/LedgerRules.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/NumberFormat.h"
#include "framework/data/StoredProc.h"
#include "framework/data/RecordSet.h"
#include <QRegularExpression>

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

void refuseOverReturn(ProcContext& p, const BillKey& key, const QString& billNo, const QString& remark) {
    static const QRegularExpression pattern(u"^OrgData : ([^/]*)/([^/]*)/([^/]*)/반품$"_s);
    const QRegularExpressionMatch match = pattern.match(remark);
    if (!match.hasMatch()) return;
    const QString originalBill = match.captured(3).trimmed();
    const QString menuKey =
        u" AND COALESCE(L.MENU_CODE, '') = COALESCE(R.MENU_CODE, '') AND COALESCE(L.MENU_ITEM1, '') = COALESCE(R.MENU_ITEM1, '')"
        " AND COALESCE(L.MENU_ITEM2, '') = COALESCE(R.MENU_ITEM2, '') AND COALESCE(L.MENU_ITEM3, '') = COALESCE(R.MENU_ITEM3, '')"
        " AND COALESCE(L.MENU_ITEM4, '') = COALESCE(R.MENU_ITEM4, '') AND COALESCE(L.TICKET_KIND, '') = COALESCE(R.TICKET_KIND, '')"_s;
    const QString sameDay = u"L.SALE_DATE = R.SALE_DATE AND L.UPJANG_CODE = R.UPJANG_CODE AND L.POS_NO = R.POS_NO"_s;
    RecordSet over;
    p.select(over,
             u"SELECT R.MENU_CODE,"
             " (SELECT COALESCE(SUM(L.SALE_QTY), 0) FROM IA010MS L WHERE "_s + sameDay +
                 u" AND L.BILL_NO = :ORIGINAL_BILL AND L.SALE_YN = 'Y' AND L.SALE_QTY > 0"_s + menuKey +
                 u") AS SOLD,"
                 " (SELECT COALESCE(-SUM(L.SALE_QTY), 0) FROM IA010MS L WHERE "_s + sameDay +
                 u" AND L.SALE_YN = 'Y' AND L.SALE_QTY < 0"_s + menuKey +
                 u" AND (L.BILL_NO = :BILL_NO OR EXISTS (SELECT 1 FROM IA020MS P WHERE P.SALE_DATE = L.SALE_DATE"
                 "  AND P.UPJANG_CODE = L.UPJANG_CODE AND P.POS_NO = L.POS_NO AND P.BILL_NO = L.BILL_NO AND P.REMARKS = :REMARKS)))"
                 " AS RETURNED"
                 " FROM IA010MS R WHERE R.SALE_DATE = :SALE_DATE AND R.UPJANG_CODE = :UPJANG_CODE AND R.POS_NO = :POS_NO"
                 " AND R.BILL_NO = :BILL_NO AND R.SALE_YN = 'Y' AND R.SALE_QTY < 0"_s,
             {{u"SALE_DATE"_s, key.date},
              {u"UPJANG_CODE"_s, key.outlet},
              {u"POS_NO"_s, key.pos},
              {u"BILL_NO"_s, billNo},
              {u"ORIGINAL_BILL"_s, originalBill},
              {u"REMARKS"_s, remark}});
    for (int r = 0; r < over.recordCount(); ++r) {
        const qint64 sold = FieldValue(over.cell(r, 1)).asInt64(), returned = FieldValue(over.cell(r, 2)).asInt64();
        if (returned <= sold) continue;
        p.raise(u"반품수량이 판매수량을 넘습니다.\r판매수량 : "_s + QString::number(sold) + u" 개, 반품수량 합계 : "_s +
                QString::number(returned) + u" 개 (Bill No. "_s + originalBill + u", 메뉴 "_s + over.cellText(r, 0) + u")"_s);
    }
}

QString posText(const QString& pos) {
    const QString t = pos.trimmed();
    return t.size() == 1 && t.at(0).isDigit() ? u'0' + t : t;
}

qint64 wholeWon(double amount) { return qint64(NumberFormat::roundHalfAway(amount, 0)); }

QString remarkText(const QString& text) { return text.left(30); }
