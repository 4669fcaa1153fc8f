#include "database/procedures/sales/LedgerRules.h"
#include "framework/DateText.h"
#include "framework/NumberFormat.h"
#include "framework/data/AdvisoryKey.h"
#include "framework/data/StoredProc.h"
#include "framework/data/RecordSet.h"
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 kBillNumbers = 0x4B42;  // the class of the bill numbers' advisory locks, one per sale date

}  // namespace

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
    lockNumberSeries(p, kBillNumbers, saleDate, u"IA010MS"_s);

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

namespace {

// A kind of line of a bill: lines of one menu (code, price dimensions 1 to 4), ticket kind, unit
// price, discount rate and amount per unit. A return carries exactly these values of the line it
// takes back, so lines of one kind cannot be told apart by it, and lines of different kinds can.
struct LineKind {
    QString menu;     // code, dimensions 1 to 4 and ticket kind, joined
    qint64 unit = 0;  // UNIT_AMT
    qint64 rate = 0;  // DC_RATE
    qint64 amount = 0, quantity = 0;  // |SALE_AMT| and SALE_QTY of one of its lines
    qint64 sold = 0;
    qint64 returned = 0;
};

QString menuOf(const RecordSet& rows, int r) {
    QStringList parts;
    for (const char* f : {"MENU_CODE", "MENU_ITEM1", "MENU_ITEM2", "MENU_ITEM3", "MENU_ITEM4", "TICKET_KIND"})
        parts.append(rows.cellText(r, rows.fieldIndex(QLatin1String(f))).trimmed());
    return parts.join(u'\x1f');
}

qint64 int64Of(const RecordSet& rows, int r, const char* field) {
    return FieldValue(rows.cell(r, rows.fieldIndex(QLatin1String(field)))).asInt64();
}

// The amount a return of `quantity` of a line of the kind is booked with: the quantity times
// the line's amount per unit, in whole won (as the return entry computes it).
qint64 refundOf(const LineKind& kind, qint64 quantity) {
    const double unit = double(kind.amount) / double(kind.quantity);
    return wholeWon(double(quantity) * unit);
}

}  // namespace

void refuseOverReturn(ProcContext& p, const BillKey& key, const QString& billNo, const QString& remark) {
    static const QRegularExpression pattern(u"^OrgData : ([^/]*)/([^/]*)/([^/]*)/반품$"_s);
    const QRegularExpressionMatch match = pattern.match(remark);
    if (!match.hasMatch()) return;
    const QString originalBill = match.captured(3).trimmed();
    const QString columns =
        u"MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, TICKET_KIND, UNIT_AMT, DC_RATE, SALE_QTY, SALE_AMT"_s;
    const NamedValues values{{u"SALE_DATE"_s, key.date},   {u"UPJANG_CODE"_s, key.outlet}, {u"POS_NO"_s, key.pos},
                             {u"BILL_NO"_s, billNo},       {u"ORIGINAL_BILL"_s, originalBill},
                             {u"REMARKS"_s, remark}};
    // The returns of the bill: every return bill whose payment under this outlet names it, the
    // one being written last.
    RecordSet returns;
    p.select(returns,
             u"SELECT BILL_NO, BILL_SEQ, "_s + columns +
                 u", CASE WHEN BILL_NO = :BILL_NO THEN 1 ELSE 0 END AS THIS_BILL FROM IA010MS L"
                 " WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
                 " AND SALE_YN = 'Y' AND SALE_QTY < 0 AND (BILL_NO = :BILL_NO OR EXISTS (SELECT 1 FROM IA020MS P"
                 "  WHERE P.SALE_DATE = L.SALE_DATE AND P.UPJANG_CODE = L.UPJANG_CODE AND P.POS_NO = L.POS_NO"
                 "  AND P.BILL_NO = L.BILL_NO AND P.REMARKS = :REMARKS))"
                 " ORDER BY CASE WHEN BILL_NO = :BILL_NO THEN 1 ELSE 0 END, BILL_NO, BILL_SEQ"_s,
             values);
    const int thisBill = returns.fieldIndex(u"THIS_BILL"_s);
    bool writing = false;
    for (int r = 0; r < returns.recordCount(); ++r) writing = writing || FieldValue(returns.cell(r, thisBill)).asInt64() == 1;
    if (!writing) return;  // no return line under this outlet (the physical outlet of a multi-outlet POS)

    // What the bill sold, by kind of line.
    RecordSet sold;
    p.select(sold,
             u"SELECT BILL_SEQ, "_s + columns +
                 u" FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
                 " AND BILL_NO = :ORIGINAL_BILL AND SALE_YN = 'Y' AND SALE_QTY > 0 ORDER BY BILL_SEQ"_s,
             values);
    QList<LineKind> kinds;
    for (int r = 0; r < sold.recordCount(); ++r) {
        LineKind line{menuOf(sold, r), int64Of(sold, r, "UNIT_AMT"),
                      int64Of(sold, r, "DC_RATE"), qAbs(int64Of(sold, r, "SALE_AMT")), int64Of(sold, r, "SALE_QTY")};
        line.sold = line.quantity;
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const LineKind& k) {
            return k.menu == line.menu && k.unit == line.unit && k.rate == line.rate &&
                   k.amount * line.quantity == line.amount * k.quantity;
        });
        if (same == kinds.end()) kinds.append(line);
        else same->sold += line.quantity;
    }

    // Each return, in the order they were booked, takes back from the first kind whose values it
    // carries and that still has its quantity left. A return booked with other values (a line
    // changed since) is counted against the kinds of its menu.
    for (int r = 0; r < returns.recordCount(); ++r) {
        const qint64 quantity = -int64Of(returns, r, "SALE_QTY");
        const qint64 refund = -int64Of(returns, r, "SALE_AMT");
        const QString menu = menuOf(returns, r);
        const qint64 unit = int64Of(returns, r, "UNIT_AMT"), rate = int64Of(returns, r, "DC_RATE");
        QList<LineKind*> carried, ofMenu;
        for (LineKind& k : kinds) {
            if (k.menu != menu) continue;
            ofMenu.append(&k);
            if (k.unit == unit && k.rate == rate && refundOf(k, quantity) == refund)
                carried.append(&k);
        }
        const QList<LineKind*>& candidates = carried.isEmpty() ? ofMenu : carried;
        LineKind* taken = nullptr;
        for (LineKind* k : candidates)
            if (k->sold - k->returned >= quantity) {
                taken = k;
                break;
            }
        if (taken) {
            taken->returned += quantity;
            continue;
        }
        if (FieldValue(returns.cell(r, thisBill)).asInt64() == 1) {
            qint64 total = 0, back = quantity;
            for (const LineKind* k : candidates) {
                total += k->sold;
                back += k->returned;
            }
            p.raise(u"반품수량이 판매수량을 넘습니다.\r판매수량 : "_s + QString::number(total) + u" 개, 반품수량 합계 : "_s +
                    QString::number(back) + u" 개 (Bill No. "_s + originalBill + u", 메뉴 "_s +
                    returns.cellText(r, returns.fieldIndex(u"MENU_CODE"_s)).trimmed() + u")"_s);
        }
        // An earlier return beyond its kind (booked before this rule): what is left of its kinds
        // is taken back.
        qint64 left = quantity;
        for (LineKind* k : candidates) {
            const qint64 part = qMin(left, k->sold - k->returned);
            if (part <= 0) continue;
            k->returned += part;
            left -= part;
        }
    }
}

QString withoutVoidedTwin(const QString& table) {
    QStringList key{u"SALE_DATE"_s, u"UPJANG_CODE"_s, u"POS_NO"_s, u"BILL_NO"_s};
    if (table == u"IA010MS") key << u"BILL_SEQ"_s;
    else if (table == u"IA020MS") key << u"PAY_CODE"_s << u"PAY_SEQ"_s;
    else if (table == u"IA030MS") key << u"PAY_SEQ"_s;
    else throw std::logic_error("withoutVoidedTwin: not a ledger table with voided rows");
    QString sql = u" AND NOT EXISTS (SELECT 1 FROM "_s + table + u" T WHERE T.SALE_YN = 'N'"_s;
    for (const QString& column : key) sql += u" AND T."_s + column + u" = "_s + table + u'.' + column;
    return sql + u')';
}

QString posText(const QString& pos) {
    const QString t = pos.trimmed();
    return t.size() == 1 && t.at(0).isDigit() ? u'0' + t : t;
}

qint64 wholeWon(double amount) { return qint64(NumberFormat::roundHalfAway(amount, 0)); }

QString remarkText(const QString& text) { return text.left(30); }
