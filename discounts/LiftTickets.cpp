/*
 * Reads the lift-ticket ledger for a period, condensed by the database into groups of like lines,
 * and sorts those groups into the figures of a given day. readLiftLines supplies the groups,
 * liftRole decides how a group counts for the day, and LiftFigures::add puts it into the matching
 * sum. One presale group can serve two days, as an advance sale of one and a previous-day sale of
 * the next.
 */
#include "discounts/LiftTickets.h"
#include "framework/data/SqlQuery.h"
#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// The inner SELECT turns each line into flags and amounts that the outer one can group and sum. A
// NULL quantity becomes a void of 0, and the LEFT JOINs keep lines whose POS or area is unknown.
// readLiftLines reads the columns by position, so their order matters.
const QString kLinesSql =
    u"SELECT X.SALE_DATE, X.UPJANG_CODE, X.POS_NO, X.AREA, X.AREA_NAME, X.RF, X.PRESALE,"
    " SUM(X.ISSUED) AS ISSUED, SUM(X.VOIDED) AS VOIDED, SUM(X.QTY) AS QTY"
    " FROM (SELECT L.SALE_DATE, L.UPJANG_CODE, L.POS_NO, P.AREA_GUBUN AS AREA, C.DETAIL_NAME AS AREA_NAME,"
    " CASE WHEN LENGTH(L.RF_NUMBER) = 10 THEN 1 ELSE 0 END AS RF,"
    " CASE WHEN L.U_EMP_NO = 'PRESALE' THEN 1 ELSE 0 END AS PRESALE,"
    " CASE WHEN L.SALE_QTY = 1 THEN 1 ELSE 0 END AS ISSUED,"
    " CASE WHEN L.SALE_QTY = 1 THEN 0 ELSE COALESCE(L.SALE_QTY, 0) END AS VOIDED,"
    " COALESCE(L.SALE_QTY, 0) AS QTY"
    " FROM IA010MS L"
    " LEFT JOIN JA010DT P ON P.UPJANG_CODE = L.UPJANG_CODE AND P.POS_NO = L.POS_NO"
    " LEFT JOIN ZX010MS C ON C.HEAD = 'JM001' AND C.DETAIL = P.AREA_GUBUN"
    " WHERE L.UPJANG_CODE IN ('5001', '5014') AND L.SALE_DATE >= :DATE_FROM AND L.SALE_DATE <= :DATE_TO) X"
    " GROUP BY X.SALE_DATE, X.UPJANG_CODE, X.POS_NO, X.AREA, X.AREA_NAME, X.RF, X.PRESALE"
    " ORDER BY X.SALE_DATE, X.POS_NO"_s;

}  // namespace

QString nextDay(const QString& day) {
    const QDate date = QDate::fromString(day, u"yyyyMMdd"_s);
    return date.isValid() ? date.addDays(1).toString(u"yyyyMMdd"_s) : QString();
}

// For day 20240110, a presale group dated 20240111 is Advance and one dated 20240110 is
// PreviousDay; a non-presale group dated 20240111 is None.
LiftRole liftRole(const LiftLineGroup& group, const QString& day) {
    if (!group.presale) return group.saleDate == day ? LiftRole::SameDay : LiftRole::None;
    if (group.saleDate == day) return LiftRole::PreviousDay;
    if (group.saleDate == nextDay(day)) return LiftRole::Advance;
    return LiftRole::None;
}

bool LiftFigures::add(const LiftLineGroup& g, const QString& day) {
    switch (liftRole(g, day)) {
    case LiftRole::None: return false;
    case LiftRole::SameDay:
        if (!g.rf) noRf.add(g);
        else if (g.outlet == u"5014") rfOneLift.add(g);
        else rfLift.add(g);
        break;
    case LiftRole::Advance:
        (g.rf ? rfAdvance : noRfAdvance).add(g);
        break;
    case LiftRole::PreviousDay:
        previousDay.add(g);
        break;
    }
    // Advance groups carry the next day's date, so they raise their own sums but not sold;
    // previous-day groups raise both.
    if (g.saleDate == day) sold += g.quantity;
    counted = true;
    return true;
}

QList<LiftLineGroup> readLiftLines(const QString& from, const QString& to) {
    SqlQuery q;
    q.setSql(kLinesSql);
    q.setParam(u"DATE_FROM"_s, from);
    // Reads one day further for the advance sales; if `to` is no date, it is used unchanged as the
    // upper bound.
    q.setParam(u"DATE_TO"_s, nextDay(to).isEmpty() ? to : nextDay(to));
    q.open();
    QList<LiftLineGroup> groups;
    groups.reserve(q.recordCount());
    for (int r = 0; r < q.recordCount(); ++r) {
        LiftLineGroup g;
        g.saleDate = q.cellText(r, 0);
        g.outlet = q.cellText(r, 1);
        g.posNo = q.cellText(r, 2);
        g.area = q.cellText(r, 3);
        g.areaName = q.cellText(r, 4);
        g.rf = q.cell(r, 5).toInt() == 1;
        g.presale = q.cell(r, 6).toInt() == 1;
        g.issued = q.cell(r, 7).toLongLong();
        g.voided = q.cell(r, 8).toLongLong();
        g.quantity = q.cell(r, 9).toLongLong();
        groups.append(g);
    }
    return groups;
}

bool isBackOfficePos(const QString& posNo) { return posNo.startsWith(u'9'); }
