#include "app/tools/SeasonLedger.h"
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QDate>
#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QDate kLastDay(2027, 3, 31);  // the last day of the demo calendar, as the demo files write it
const QDate kEpoch(2020, 1, 1);     // day numbers count from here, so a date's bills never change
constexpr int kOpenDays = 4;         // the last days are not closed yet

// The remainder of a by a positive m, never negative: days before the epoch count too.
qint64 mod(qint64 a, qint64 m) { return ((a % m) + m) % m; }

// Inserts rows through one prepared multi-row statement, many rows per round trip.
class Batch {
public:
    Batch(Database& db, const QString& table, const QStringList& columns, int rowsPerStatement = 100)
        : m_db(db), m_table(table), m_columns(columns), m_rows(rowsPerStatement), m_full(db.qt()) {
        m_full.prepare(statement(m_rows));
        m_values.reserve(m_rows * columns.size());
    }
    void add(std::initializer_list<QVariant> row) {
        Q_ASSERT(row.size() == size_t(m_columns.size()));
        for (const QVariant& v : row) m_values.append(v);
        if (m_values.size() == m_rows * m_columns.size()) flush();
    }
    void finish() { flush(); }

private:
    QString statement(int rows) const {
        const QString one = u'(' + QStringList(m_columns.size(), QStringLiteral("?")).join(u',') + u')';
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3 ON CONFLICT DO NOTHING")
            .arg(m_table, m_columns.join(u','), QStringList(rows, one).join(u','));
    }
    void flush() {
        if (m_values.isEmpty()) return;
        const int rows = int(m_values.size() / m_columns.size());
        QSqlQuery partial(m_db.qt());
        QSqlQuery& q = rows == m_rows ? m_full : partial;
        if (&q == &partial && !q.prepare(statement(rows))) fail(q);
        for (int i = 0; i < m_values.size(); ++i) q.bindValue(i, m_values[i]);
        if (!q.exec()) fail(q);
        m_values.clear();
    }
    [[noreturn]] void fail(const QSqlQuery& q) const {
        throw DbError(m_table + QStringLiteral(": ") + q.lastError().text());
    }

    Database& m_db;
    QString m_table;
    QStringList m_columns;
    int m_rows;
    QSqlQuery m_full;
    QList<QVariant> m_values;
};

struct Menu {
    QString code, item1, item2, item3, item4, item5, taxYn, taxCalcu, ticketKind;
    qint64 unitAmt;
};

struct Stream {
    QString outlet, pos;
    qint64 number;  // S: fixed per terminal
};

struct Target {
    QString outlet, pos;
};

struct Shift {
    qint64 cash = 0, total = 0, maxR = 0;
};

QList<QStringList> rows(Database& db, const QString& sql) {
    QSqlQuery q = db.run(sql, {});
    QList<QStringList> out;
    const int n = q.record().count();
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < n; ++i) row.append(q.value(i).toString());
        out.append(row);
    }
    return out;
}

// A price as whole won, whatever form the driver hands it over in: a NUMERIC arrives as a double
// on PostgreSQL, whose text is "2e+05" for 200000, and as an integer or a real on SQLite. Half a
// won rounds up.
qint64 wholeWon(const QString& price) {
    bool ok = false;
    const double value = price.toDouble(&ok);
    return ok ? qRound64(value) : 0;
}

QString eight(qint64 n) { return QString::number(100000000 + n % 100000000).mid(1); }
QString stamp(const QDate& day, int hour, int minute) {
    return day.toString(QStringLiteral("yyyy-MM-dd ")) + QStringLiteral("%1:%2:00").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

// A discount card shown at the POS: the first line of one bill in three of the F&B outlets 3001 and
// 3003 and of two in three of the gondola 5002 carries the number of a discount class (9DC…), the
// first line of another bill in three of 3001, 3003 and the golf club 2001 that of a card
// company's discount (9CD…); never on a member's bill or a return. The bill number picks the
// class, the day's first such bill of a terminal the class the discount screens open on (지역주민,
// 하나카드), so that it has lines on nearly every day; the class picks the rate: 10 to 30 % for a
// class, 10 or 20 % for a card company.
struct DiscountCard {
    QString number;
    int percent = 0;
};
DiscountCard discountCard(const QString& outlet, int billNo, qint64 sign, bool member) {
    if (sign != 1 || member) return {};
    const int pick = billNo / 3 + 6;
    const bool fnb = outlet == QLatin1String("3001") || outlet == QLatin1String("3003");
    if ((fnb && billNo % 3 == 0) || (outlet == QLatin1String("5002") && billNo % 3 != 2)) {
        const int cls = pick % 9 + 1;
        return {u"9DC000000"_s + QString::number(cls), 10 * (1 + cls % 3)};
    }
    if (billNo % 3 == 1 && (fnb || outlet == QLatin1String("2001"))) {
        const int cls = pick % 8 + 1;
        return {u"9CD000000"_s + QString::number(cls), 10 * (1 + cls % 2)};
    }
    return {};
}

// Ten times the menus of every outlet, copies under codes of their own.
void multiplyMenus(Database& db) {
    QStringList columns;
    const QSqlRecord record = db.qt().record(db.driver() == DbDriver::PostgreSQL ? QStringLiteral("jb010ms")
                                                                                : QStringLiteral("JB010MS"));
    for (int i = 0; i < record.count(); ++i) columns.append(record.fieldName(i).toUpper());
    for (int k = 1; k <= 9; ++k) {
        QStringList select = columns;
        select[columns.indexOf(QStringLiteral("MENU_CODE"))] =
            QStringLiteral("SUBSTR(MENU_CODE, 1, 10) || 'C%1'").arg(k);
        db.execRaw(QStringLiteral("INSERT INTO JB010MS (%1) SELECT %2 FROM JB010MS WHERE MENU_CODE NOT LIKE '%C_' "
                                  "ON CONFLICT DO NOTHING")
                       .arg(columns.join(u','), select.join(u',')));
    }
}

}  // namespace

qint64 GenerateSeasonLedger(Database& db, qint64 wanted, const QDate& today) {
    // The ledger moves with the demo: its days are the written ones moved by as many days as the
    // demo was, and a day's bills are those of the written day it stands for.
    const qint64 shift = today.isValid() ? SchemaRunner::demoBaseDay().daysTo(today) : 0;
    const QDate lastDay = kLastDay.addDays(shift);
    db.startTransaction();
    try {
        for (const char* table : {"IA010MS", "IA020MS", "IA030MS", "IA040MS", "KE020MS", "KE010MS"})
            db.execRaw(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        if (wanted >= 300000) multiplyMenus(db);

        // Terminals that ring up bills: every POS but the journal-adjustment POS 83 and the usage
        // terminal 97, the terminals that stand for a written day of the demo only (the gondola's
        // 05 and 06, the cafeteria's package counter 80), those of the outlets without POS and
        // those that only stand as the selling side of the map (a POS's row onto itself does not
        // make it one).
        std::vector<Stream> streams;
        for (const QStringList& r : rows(db, QStringLiteral(
                 "SELECT P.UPJANG_CODE, P.POS_NO FROM JA010DT P JOIN JA010MS O ON O.UPJANG_CODE = P.UPJANG_CODE "
                 "WHERE P.POS_NO NOT IN ('83', '97') AND P.UPJANG_CODE || '/' || P.POS_NO NOT IN ('3006/80', '5002/05', '5002/06') "
                 "AND COALESCE(O.ETC_FLAG, 'N') <> 'Y' AND NOT EXISTS (SELECT 1 FROM JA020MS M "
                 "WHERE M.MULTI_UPJANG_CODE = P.UPJANG_CODE AND M.MULTI_POS_NO = P.POS_NO AND (M.UPJANG_CODE <> P.UPJANG_CODE OR "
                 "M.POS_NO <> P.POS_NO)) ORDER BY 1, 2")))
            streams.push_back({r[0], r[1], qint64(streams.size()) + 1});
        QHash<QString, std::vector<Target>> map;
        for (const QStringList& r : rows(db, QStringLiteral(
                 "SELECT UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO FROM JA020MS "
                 "WHERE UPJANG_CODE <> MULTI_UPJANG_CODE OR POS_NO <> MULTI_POS_NO ORDER BY 1, 2, 3, 4")))
            map[r[0] + r[1]].push_back({r[2], r[3]});
        QHash<QString, std::vector<Menu>> menus;
        for (const QStringList& r : rows(db, QStringLiteral(
                 "SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TAX_YN, "
                 "TAX_CALCU_CODE, TICKET_KIND, UNIT_AMT FROM JB010MS WHERE UNIT_AMT > 0 AND COALESCE(USE_YN, 'Y') = 'Y' "
                 "ORDER BY 1, 2, 3, 4, 5, 6, 7")))
            menus[r[0]].push_back({r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], wholeWon(r[10])});
        const QList<QStringList> outlets = rows(db, QStringLiteral(
            "SELECT UPJANG_CODE, COALESCE(ETC_FLAG, 'N'), LENGTH(COALESCE(UPJANG_NAME, '')) FROM JA010MS ORDER BY 1"));
        QHash<QString, QString> holidays;
        for (const QStringList& r : rows(db, QStringLiteral("SELECT CALN_DATE, SKI_MENU_ITEM2 FROM ZX020MS")))
            holidays.insert(r[0], r[1]);

        Batch lines(db, QStringLiteral("IA010MS"),
                    QStringLiteral("SALE_DATE,UPJANG_CODE,POS_NO,BILL_NO,BILL_SEQ,SALE_YN,MENU_CODE,MENU_ITEM1,MENU_ITEM2,"
                                   "MENU_ITEM3,MENU_ITEM4,MENU_ITEM5,TAX_YN,TAX_CALCU_CODE,TICKET_KIND,UNIT_AMT,SALE_QTY,DC_RATE,"
                                   "DC_AMT,SALE_AMT,NET_AMT,VAT_AMT,KOREAN_QTY,FOREIGN_QTY,TABLE_NO,MEMBER_GROUP_CODE,GUEST_TYPE,"
                                   "ACCEPT_MEMBER_NO,MEMBER_NO,KEYIN_YN,MODIFY_YN,REMARKS,U_DATE,U_EMP_NO,U_IP")
                        .split(u','));
        Batch payments(db, QStringLiteral("IA020MS"),
                       QStringLiteral("SALE_DATE,UPJANG_CODE,POS_NO,BILL_NO,SALE_YN,PAY_CODE,PAY_SEQ,SALE_AMT,MEMBER_NO,"
                                      "MEMBER_NAME,GOLF_LOCKER_NO,HOTEL_UPJANG_CODE,HOTEL_RSV_NO,HOTEL_ROOM_NO,REMARKS,U_DATE,"
                                      "U_EMP_NO,U_IP")
                           .split(u','));
        Batch cards(db, QStringLiteral("IA030MS"),
                    QStringLiteral("SALE_DATE,UPJANG_CODE,POS_NO,BILL_NO,SALE_YN,PAY_SEQ,SALE_AMT,AGREE_NO,CARD_NO,"
                                   "CARD_COMPANY_NAME,ISSUE_COMPANY_NAME,NORMAL_AGREE_YN,U_EMP_NO,U_DATE,U_IP")
                        .split(u','));
        Batch shifts(db, QStringLiteral("IA040MS"),
                     QStringLiteral("SALE_DATE,UPJANG_CODE,POS_NO,EMP_NO,CLOSE_SEQ,OPEN_TIME,CLOSE_TIME,IPGUM_AMT,"
                                    "RESERVE_AMT,CASH_AMT,SALE_AMT,OVERSHORT_AMT,U_EMP_NO,U_DATE,U_IP")
                         .split(u','));
        Batch outletCloses(db, QStringLiteral("KE020MS"), {QStringLiteral("SALE_DATE"), QStringLiteral("UPJANG_CODE"), QStringLiteral("CLOSE_YN")});
        Batch dayCloses(db, QStringLiteral("KE010MS"), {QStringLiteral("SALE_DATE"), QStringLiteral("CLOSE_YN")});
        Batch calendar(db, QStringLiteral("ZX020MS"),
                       {QStringLiteral("CALN_DATE"), QStringLiteral("YOIL_CODE"), QStringLiteral("SKI_MENU_ITEM1"),
                        QStringLiteral("SKI_MENU_ITEM2")});
        static const char* const kCardNames[] = {"신한카드", "KB국민카드", "삼성카드", "현대카드", "BC카드", "롯데카드"};
        const QString ip = QStringLiteral("10.10.0.1");

        qint64 written = 0;
        for (QDate day = lastDay; written < wanted; day = day.addDays(-1)) {
            const QString date = day.toString(QStringLiteral("yyyyMMdd"));
            const qint64 n = kEpoch.daysTo(day.addDays(-shift));
            const bool closed = day.daysTo(lastDay) >= kOpenDays;
            QString holiday = holidays.value(date);
            if (holiday.isEmpty()) {
                holiday = day.dayOfWeek() >= 6 ? QStringLiteral("2") : QStringLiteral("1");
                calendar.add({date, QString::number(day.dayOfWeek() % 7 + 1), QStringLiteral("1"), holiday});
            }
            std::map<QString, Shift> dayShifts;  // physical outlet, POS, cashier

            for (const Stream& s : streams) {
                const int bills = 12 + int(mod(n * 7 + s.number * 13, 10)) + (holiday == QLatin1String("2") ? 5 : 0);
                for (int k = 1; k <= bills; ++k) {
                    const qint64 r = mod(k * 7919LL + n * 104729LL + s.number * 15485863LL, 1000003LL);
                    QString sellOutlet = s.outlet, sellPos = s.pos;
                    const auto mapped = map.constFind(s.outlet + s.pos);
                    if (mapped != map.constEnd() && r % 3 == 0) {
                        const Target& t = mapped->at(size_t((r / 3) % qint64(mapped->size())));
                        sellOutlet = t.outlet;
                        sellPos = t.pos;
                    }
                    const auto menuList = menus.constFind(sellOutlet);
                    if (menuList == menus.constEnd() || menuList->empty()) continue;
                    const qint64 sign = r % 41 == 0 ? -1 : 1;
                    const int hour = 8 + int((r / 11) % 14);
                    const QString cashier = u'S' + s.outlet + (hour < 15 ? u'1' : u'2');
                    const QString billNo = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
                    const QString at = stamp(day, hour, 30);
                    const int count = 1 + int((r / 5) % 3);
                    const bool member = r % 5 == 0;
                    const DiscountCard card = discountCard(sellOutlet, k, sign, member);
                    qint64 amount = 0;
                    for (int seq = 1; seq <= count; ++seq) {
                        const Menu& m = menuList->at(size_t((r / 13 + seq * 7) % qint64(menuList->size())));
                        const qint64 qty = 1 + ((r / 17 + seq) % 4 == 0 ? 1 : 0);
                        const int dcKind = sign == 1 && (r / 19 + seq * 5) % 67 == 0 ? 2 : (r / 23 + seq) % 9 == 0 ? 1 : 0;
                        // The card stands on the bill's first line and discounts it when nothing else does.
                        const bool carded = seq == 1 && !card.number.isEmpty();
                        const int cardPct = carded ? card.percent : 0;
                        const qint64 gross = m.unitAmt * qty;
                        const qint64 dc = dcKind == 2 ? gross : dcKind == 1 ? gross / 10 : gross * cardPct / 100;
                        const qint64 paid = gross - dc;
                        const qint64 vat = m.taxYn == QLatin1String("Y") ? paid / 11 : 0;
                        // A line voided at the POS stays beside its "N" twin, every figure negated:
                        // the two come to nothing, as the payment does.
                        const bool voided = sign == 1 && (r / 29 + seq * 3) % 50 == 0;
                        if (!voided) amount += sign * paid;
                        for (const qint64 twin : {qint64(1), qint64(-1)}) {
                            if (twin == -1 && !voided) break;
                            const qint64 f = twin * sign;
                            lines.add({date, sellOutlet, sellPos, billNo, seq, twin == 1 ? u"Y"_s : u"N"_s, m.code,
                                       m.item1, m.item2, m.item3, m.item4, m.item5, m.taxYn, m.taxCalcu, m.ticketKind,
                                       m.unitAmt, f * qty, dcKind == 2 ? 100 : dcKind == 1 ? 10 : cardPct, twin * dc, f * paid,
                                       f * (paid - vat), f * vat, f * qty, 0, 1 + r % 30,
                                       member ? QVariant(u"01"_s) : QVariant(), dcKind == 1 ? QVariant(u"10"_s) : QVariant(),
                                       (member ? u"00"_s : u"61"_s) + eight(r),
                                       member    ? QVariant(u"00"_s + eight(r))
                                       : carded  ? QVariant(card.number)
                                                 : QVariant(),
                                       u"N"_s, u"N"_s, QVariant(), at, cashier, ip});
                            ++written;
                        }
                    }
                    const qint64 m7 = (r / 7) % 20;
                    const QString pay = sign == -1 ? u"110"_s
                                        : m7 < 8   ? u"120"_s
                                        : m7 < 14  ? u"110"_s
                                        : m7 == 14 ? u"130"_s
                                        : m7 == 15 ? u"140"_s
                                        : m7 == 16 ? u"150"_s
                                        : m7 == 17 ? u"160"_s
                                        : m7 == 18 ? u"170"_s
                                        : r % 2 == 0 ? u"115"_s
                                                     : u"430"_s;
                    const bool banquet = pay == QLatin1String("150") && r % 4 == 0;
                    QVariant memberNo, memberName;
                    if (banquet) {
                        memberNo = u"41"_s + eight(r % 40);
                        memberName = QStringLiteral("연회 행사 %1").arg(r % 40);
                    } else if (pay == QLatin1String("150") || pay == QLatin1String("170")) {
                        memberNo = u"90"_s + eight(r % 500);
                        memberName = (pay == QLatin1String("150") ? QStringLiteral("단체 %1") : QStringLiteral("거래처 %1")).arg(r % 500);
                    }
                    const bool room = pay == QLatin1String("130");
                    payments.add({date, s.outlet, sellPos, billNo, u"Y"_s, pay, 1, amount, memberNo, memberName,
                                  pay == QLatin1String("140") ? QVariant(QString::number(10000 + r % 400).mid(1)) : QVariant(),
                                  room ? QVariant(u"1001"_s) : QVariant(),
                                  room ? QVariant(u"R"_s + date + QString::number(10 + r % 90).left(1)) : QVariant(),
                                  room ? QVariant(QString::number(1101 + r % 300)) : QVariant(),
                                  sign == -1 ? QVariant(QStringLiteral("OrgData : %1/%2/%3/반품").arg(sellOutlet, sellPos, billNo))
                                             : QVariant(),
                                  at, cashier, ip});
                    if (sellOutlet != s.outlet) {
                        payments.add({date, s.outlet, sellPos, billNo, u"Y"_s, u"000"_s, 1, -amount, {}, {}, {}, {}, {}, {},
                                      {}, at, cashier, ip});
                        payments.add({date, sellOutlet, sellPos, billNo, u"Y"_s, u"000"_s, 1, amount, {}, {}, {}, {}, {},
                                      {}, {}, at, cashier, ip});
                    }
                    if (pay == QLatin1String("120")) {
                        const QString company = QString::fromUtf8(kCardNames[r % 6]);
                        cards.add({date, s.outlet, sellPos, billNo, u"Y"_s, 1, amount, eight(r),
                                   QStringLiteral("%1-****-****-%2").arg(4000 + r % 6000).arg(QString::number(10000 + r % 9973).mid(1)),
                                   company, company, r % 10 == 3 ? u"N"_s : u"Y"_s, cashier, at, ip});
                    }
                    Shift& shift = dayShifts[s.outlet + u'|' + sellPos + u'|' + cashier];
                    if (pay == QLatin1String("110")) shift.cash += amount;
                    shift.total += amount;
                    shift.maxR = std::max(shift.maxR, r);
                }
            }

            // Manual sales of the outlets without POS.
            for (const QStringList& o : outlets) {
                if (o[1] != QLatin1String("Y")) continue;
                const auto menuList = menus.constFind(o[0]);
                if (menuList == menus.constEnd() || menuList->empty()) continue;
                const int count = 1 + int(mod(n + o[2].toLongLong(), 3));
                for (int k = 1; k <= count; ++k) {
                    const Menu& m = menuList->at(size_t(mod(n + k, qint64(menuList->size()))));
                    const qint64 qty = 1 + mod(n + k, 2);
                    const QString billNo = u"000"_s + QString::number(k);
                    const QString at = stamp(day, 10 + k * 2, 30);
                    lines.add({date, o[0], u"01"_s, billNo, 1, u"Y"_s, m.code, u"1"_s, u"1"_s, u"1"_s, u"1"_s,
                               u"1"_s, u"Y"_s, u"1"_s, u"00"_s, m.unitAmt, qty, 0, 0, m.unitAmt * qty, 0, 0, qty, 0,
                               {}, {}, {}, {}, {}, u"N"_s, u"N"_s,
                               QStringLiteral("기타판매/%1/%2/01/%3").arg(date, o[0], billNo), at, u"B0002"_s,
                               u"10.10.30.21"_s});
                    payments.add({date, o[0], u"01"_s, billNo, u"Y"_s, u"110"_s, 1, m.unitAmt * qty, {}, {}, {}, {},
                                  {}, {}, QStringLiteral("기타입금/%1/%2/01/%3").arg(date, o[0], billNo), at, u"B0002"_s,
                                  u"10.10.30.21"_s});
                    ++written;
                }
            }

            // Two cashier shifts per POS, each closed once; the day's closes.
            for (const auto& [key, shift] : dayShifts) {
                const QStringList parts = key.split(u'|');
                const bool dayShift = parts[2].endsWith(u'1');
                const qint64 overShort = (shift.maxR % 3 - 1) * 1000;
                const QString close = stamp(day, dayShift ? 15 : 22, 0);
                shifts.add({date, parts[0], parts[1], parts[2], 1, stamp(day, dayShift ? 8 : 15, 0), close,
                            300000 + shift.cash + overShort, 300000, shift.cash, shift.total, overShort, parts[2], close,
                            ip});
            }
            for (const QStringList& o : outlets) outletCloses.add({date, o[0], closed ? u"Y"_s : u"N"_s});
            dayCloses.add({date, closed ? u"Y"_s : u"N"_s});
        }
        for (Batch* b : {&lines, &payments, &cards, &shifts, &outletCloses, &dayCloses, &calendar})
            b->finish();
        db.commit();
        return written;
    } catch (...) {
        db.rollback();
        throw;
    }
}
