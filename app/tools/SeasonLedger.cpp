#include "app/tools/SeasonLedger.h"
#include "app/tools/LedgerWriter.h"
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

using ledger::TableWriter;
using ledger::Value;

namespace {

const QDate kLastDay(2027, 3, 31);  // the last day of the demo calendar, as the demo files write it
const QDate kEpoch(2020, 1, 1);     // day numbers count from here, so a date's bills never change
constexpr int kOpenDays = 4;         // the last days are not closed yet

// The remainder of a by a positive m, never negative: days before the epoch count too.
qint64 mod(qint64 a, qint64 m) { return ((a % m) + m) % m; }

// A menu as the POS sells it, its texts ready to be written.
struct Menu {
    std::string code, item1, item2, item3, item4, item5, taxYn, taxCalcu, ticketKind;
    qint64 unitAmt = 0;
    TaxSplit parts;  // of the price

    TaxSplit split(qint64 amount) const { return SplitLineAmount(amount, unitAmt, parts, taxYn == "Y"); }
};

struct Stream {
    std::string outlet, pos;
    qint64 number;  // S: fixed per terminal
    std::string cashier[2];  // the day shift's and the evening shift's
};

struct Target {
    std::string outlet, pos;
};

struct Shift {
    std::string outlet, pos, cashier;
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

std::string utf8(const QString& text) { return text.toStdString(); }

// A price as whole won, whatever form the driver hands it over in: a NUMERIC arrives as a double
// on PostgreSQL, whose text is "2e+05" for 200000, and as an integer or a real on SQLite. Half a
// won rounds up.
qint64 wholeWon(const QString& price) {
    bool ok = false;
    const double value = price.toDouble(&ok);
    return ok ? qRound64(value) : 0;
}

// n as `width` digits with leading zeros, its higher digits dropped.
std::string digits(qint64 n, int width) {
    std::string out(size_t(width), '0');
    for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10) out[size_t(i)] = char('0' + n % 10);
    return out;
}
std::string eight(qint64 n) { return digits(n, 8); }

// "yyyy-MM-dd hh:mm:00" of a day (given as "yyyy-MM-dd ").
std::string stamp(const std::string& day, int hour, int minute) { return day + digits(hour, 2) + ':' + digits(minute, 2) + ":00"; }

// A discount card shown at the POS: the first line of one bill in three of the F&B outlets 3001 and
// 3003 and of two in three of the gondola 5002 carries the number of a discount class (9DC…), the
// first line of another bill in three of 3001, 3003 and the golf club 2001 that of a card
// company's discount (9CD…); never on a member's bill or a return. The bill number picks the
// class, the day's first such bill of a terminal the class the discount screens open on (지역주민,
// 하나카드), so that it has lines on nearly every day; the class picks the rate: 10 to 30 % for a
// class, 10 or 20 % for a card company.
struct DiscountCard {
    std::string number;
    int percent = 0;
};
DiscountCard discountCard(const std::string& outlet, int billNo, qint64 sign, bool member) {
    if (sign != 1 || member) return {};
    const int pick = billNo / 3 + 6;
    const bool fnb = outlet == "3001" || outlet == "3003";
    if ((fnb && billNo % 3 == 0) || (outlet == "5002" && billNo % 3 != 2)) {
        const int cls = pick % 9 + 1;
        return {"9DC000000" + std::to_string(cls), 10 * (1 + cls % 3)};
    }
    if (billNo % 3 == 1 && (fnb || outlet == "2001")) {
        const int cls = pick % 8 + 1;
        return {"9CD000000" + std::to_string(cls), 10 * (1 + cls % 2)};
    }
    return {};
}

// Ten times the menus of every outlet, copies under codes of their own.
void multiplyMenus(Database& db) {
    // The columns as a query of the table names them: the driver's own look-up of a table would
    // read every database attached to an SQLite connection, the file written beside it among them.
    QStringList columns;
    const QSqlRecord record = db.run(QStringLiteral("SELECT * FROM JB010MS WHERE 1 = 0"), {}).record();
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

TaxSplit SplitLineAmount(qint64 amount, qint64 price, const TaxSplit& priceParts, bool taxable) {
    const qint64 sign = amount < 0 ? -1 : 1, a = amount * sign;
    TaxSplit s;
    if (price > 0 && (priceParts.net != 0 || priceParts.vat != 0 || priceParts.tip != 0)) {
        // part * a / price, to the nearest won (half a won up)
        const auto share = [a, price](qint64 part) { return (2 * part * a + price) / (2 * price); };
        s.net = share(priceParts.net);
        s.tip = share(priceParts.tip);
    } else {
        s.net = taxable ? (a * 200 + 110) / 220 : a;
    }
    s.vat = a - s.net - s.tip;
    return {sign * s.net, sign * s.vat, sign * s.tip};
}

qint64 GenerateSeasonLedger(Database& db, qint64 wanted, const QDate& today) {
    // The ledger moves with the demo: its days are the written ones moved by as many days as the
    // demo was, and a day's bills are those of the written day it stands for.
    const qint64 shift = today.isValid() ? SchemaRunner::demoBaseDay().daysTo(today) : 0;
    const QDate lastDay = kLastDay.addDays(shift);
    std::unique_ptr<ledger::IndexesAside> indexes;
    std::unique_ptr<ledger::CopyLanes> lanes;
    // SQLite writes one file on one connection at a time: the bills' payments, approvals, shifts
    // and closes are written beside it, on a connection of their own, while the lines are written
    // to it, and are copied in at the end with their indexes.
    const bool lite = db.driver() == DbDriver::SQLite;
    std::unique_ptr<ledger::TablesBeside> beside;
    if (lite)
        beside = std::make_unique<ledger::TablesBeside>(
            db, std::vector<QString>{QStringLiteral("IA020MS"), QStringLiteral("IA030MS"), QStringLiteral("IA040MS"),
                                     QStringLiteral("KE020MS"), QStringLiteral("KE010MS")});
    // The file beside, attached to the connection, is written by the lane meanwhile: a write lock
    // taken at the start would hold it too.
    db.startTransaction(beside ? Database::WriteLock::AtFirstWrite : Database::WriteLock::AtStart);
    try {
        for (const char* table : {"IA010MS", "IA020MS", "IA030MS", "IA040MS", "KE020MS", "KE010MS"})
            ledger::emptyTable(db, table);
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
                 "M.POS_NO <> P.POS_NO)) ORDER BY 1, 2"))) {
            const std::string outlet = utf8(r[0]);
            streams.push_back({outlet, utf8(r[1]), qint64(streams.size()) + 1, {"S" + outlet + "1", "S" + outlet + "2"}});
        }
        std::map<std::string, std::vector<Target>> map;
        for (const QStringList& r : rows(db, QStringLiteral(
                 "SELECT UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO FROM JA020MS "
                 "WHERE UPJANG_CODE <> MULTI_UPJANG_CODE OR POS_NO <> MULTI_POS_NO ORDER BY 1, 2, 3, 4")))
            map[utf8(r[0] + r[1])].push_back({utf8(r[2]), utf8(r[3])});
        std::map<std::string, std::vector<Menu>> menus;
        for (const QStringList& r : rows(db, QStringLiteral(
                 "SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TAX_YN, "
                 "TAX_CALCU_CODE, TICKET_KIND, UNIT_AMT, COALESCE(NET_AMT, 0), COALESCE(VAT_AMT, 0), COALESCE(TIP_AMT, 0) "
                 "FROM JB010MS WHERE UNIT_AMT > 0 AND COALESCE(USE_YN, 'Y') = 'Y' ORDER BY 1, 2, 3, 4, 5, 6, 7"))) {
            menus[utf8(r[0])].push_back({utf8(r[1]), utf8(r[2]), utf8(r[3]), utf8(r[4]), utf8(r[5]), utf8(r[6]),
                                         utf8(r[7]), utf8(r[8]), utf8(r[9]), wholeWon(r[10]),
                                         {wholeWon(r[11]), wholeWon(r[12]), wholeWon(r[13])}});
        }
        struct Outlet {
            std::string code;
            bool withoutPos;
            qint64 nameLength;
        };
        std::vector<Outlet> outlets;
        for (const QStringList& r : rows(db, QStringLiteral(
                 "SELECT UPJANG_CODE, COALESCE(ETC_FLAG, 'N'), LENGTH(COALESCE(UPJANG_NAME, '')) FROM JA010MS ORDER BY 1")))
            outlets.push_back({utf8(r[0]), r[1] == QLatin1String("Y"), r[2].toLongLong()});
        QHash<QString, QString> holidays;
        for (const QStringList& r : rows(db, QStringLiteral("SELECT CALN_DATE, SKI_MENU_ITEM2 FROM ZX020MS")))
            holidays.insert(r[0], r[1]);

        // The ledger's indexes are built once it is laid, not row by row.
        ledger::EngineRoom room(db);
        // On SQLite the index of the lines' RF numbers, which the generator leaves empty, is kept
        // as the lines come: its entries come in their order.
        indexes = std::make_unique<ledger::IndexesAside>(
            db,
            lite ? std::vector<QString>{QStringLiteral("IA010MS")}
                 : std::vector<QString>{QStringLiteral("IA010MS"), QStringLiteral("IA020MS"), QStringLiteral("IA030MS"),
                                        QStringLiteral("IA040MS")},
            lite ? std::vector<QString>{QStringLiteral("IA010MS_RF")} : std::vector<QString>{});
        // PostgreSQL takes one COPY at a time on a connection: the rows go over several, each in
        // a transaction of its own, once the emptied tables without their indexes are committed.
        if (db.driver() == DbDriver::PostgreSQL) {
            db.commit();
            lanes = std::make_unique<ledger::CopyLanes>(db.settings(), int(std::clamp<qint64>(wanted / 250000, 1, 4)));
        }
        // SQLite: the rows of the database's own tables are inserted on a thread of their own while
        // the next day is made.
        std::unique_ptr<ledger::WriteLane> own;
        if (lite) own = std::make_unique<ledger::WriteLane>(db);
        ledger::WriteLane* const aside = beside ? &beside->lane() : nullptr;
        TableWriter lines(db, "IA010MS",
                          "SALE_DATE,UPJANG_CODE,POS_NO,BILL_NO,BILL_SEQ,SALE_YN,MENU_CODE,MENU_ITEM1,MENU_ITEM2,MENU_ITEM3,"
                          "MENU_ITEM4,MENU_ITEM5,TAX_YN,TAX_CALCU_CODE,TICKET_KIND,UNIT_AMT,SALE_QTY,DC_RATE,DC_AMT,SALE_AMT,"
                          "NET_AMT,VAT_AMT,EXCISE_AMT,EDU_AMT,VILLAGE_AMT,SPORTS_AMT,TOUR_AMT,ASSOC_AMT,TIP_AMT,ETC1_AMT,"
                          "ETC2_AMT,KOREAN_QTY,FOREIGN_QTY,TABLE_NO,MEMBER_GROUP_CODE,GUEST_TYPE,ACCEPT_MEMBER_NO,MEMBER_NO,"
                          "KEYIN_YN,MODIFY_YN,REMARKS,U_DATE,U_EMP_NO,U_IP",
                          lanes.get(), own.get());
        TableWriter payments(db, "IA020MS",
                             "SALE_DATE,UPJANG_CODE,POS_NO,BILL_NO,SALE_YN,PAY_CODE,PAY_SEQ,SALE_AMT,MEMBER_NO,MEMBER_NAME,"
                             "GOLF_LOCKER_NO,HOTEL_UPJANG_CODE,HOTEL_RSV_NO,HOTEL_ROOM_NO,REMARKS,U_DATE,U_EMP_NO,U_IP",
                             lanes.get(), aside);
        TableWriter cards(db, "IA030MS",
                          "SALE_DATE,UPJANG_CODE,POS_NO,BILL_NO,SALE_YN,PAY_SEQ,SALE_AMT,AGREE_NO,CARD_NO,CARD_COMPANY_NAME,"
                          "ISSUE_COMPANY_NAME,NORMAL_AGREE_YN,U_EMP_NO,U_DATE,U_IP", lanes.get(), aside);
        TableWriter shifts(db, "IA040MS",
                           "SALE_DATE,UPJANG_CODE,POS_NO,EMP_NO,CLOSE_SEQ,OPEN_TIME,CLOSE_TIME,IPGUM_AMT,RESERVE_AMT,CASH_AMT,"
                           "SALE_AMT,OVERSHORT_AMT,U_EMP_NO,U_DATE,U_IP", lanes.get(), aside);
        TableWriter outletCloses(db, "KE020MS", "SALE_DATE,UPJANG_CODE,CLOSE_YN", lanes.get(), aside);
        TableWriter dayCloses(db, "KE010MS", "SALE_DATE,CLOSE_YN", lanes.get(), aside);
        TableWriter calendar(db, "ZX020MS", "CALN_DATE,YOIL_CODE,SKI_MENU_ITEM1,SKI_MENU_ITEM2", lanes.get(), own.get());
        static const char* const kCardNames[] = {"신한카드", "KB국민카드", "삼성카드", "현대카드", "BC카드", "롯데카드"};
        static const char* const kPosIp = "10.10.0.1";
        static const char* const kManualIp = "10.10.30.21";

        // A day's lines depend on the day alone: the days the ledger takes, back from the last one
        // until there are enough lines, are known before anything is written. They are written
        // from the first on, so that the tables, whose keys start with the day, grow at their end
        // rather than being split at their start, and their indexes are built from rows that
        // come in the order of the day.
        const auto dayOffOn = [&holidays](const QDate& day, const QString& dateText) {
            const QString holiday = holidays.value(dateText);
            return holiday.isEmpty() ? day.dayOfWeek() >= 6 : holiday == QLatin1String("2");
        };
        // How many bills a terminal rings up on day n, the draw that shapes bill k, and the terminal
        // of the map it is sold on (one bill in three of a mapped terminal), or none: its own.
        const auto billsOf = [](const Stream& s, qint64 n, bool dayOff) {
            return 12 + int(mod(n * 7 + s.number * 13, 10)) + (dayOff ? 5 : 0);
        };
        const auto billDraw = [](const Stream& s, qint64 n, int k) {
            return mod(k * 7919LL + n * 104729LL + s.number * 15485863LL, 1000003LL);
        };
        const auto sellerOf = [&map](decltype(map)::const_iterator mapped, qint64 r) -> const Target* {
            if (mapped == map.end() || r % 3 != 0) return nullptr;
            return &mapped->second.at(size_t((r / 3) % qint64(mapped->second.size())));
        };
        // Every bill a day's terminals ring up: its terminal, its number there, its draw and the
        // terminal of the map it is sold on (none: its own).
        const auto forEachBill = [&](qint64 n, bool dayOff, const auto& bill) {
            for (const Stream& s : streams) {
                const auto mapped = map.find(s.outlet + s.pos);
                for (int k = 1, bills = billsOf(s, n, dayOff); k <= bills; ++k) {
                    const qint64 r = billDraw(s, n, k);
                    bill(s, k, r, sellerOf(mapped, r));
                }
            }
        };
        // What laying a day writes to the lines, counted without writing them.
        const auto linesOf = [&](const QDate& day) {
            const qint64 n = kEpoch.daysTo(day.addDays(-shift));
            const bool dayOff = dayOffOn(day, day.toString(QStringLiteral("yyyyMMdd")));
            qint64 count = 0;
            forEachBill(n, dayOff, [&](const Stream& s, int k, qint64 r, const Target* seller) {
                const auto menuList = menus.find(seller ? seller->outlet : s.outlet);
                if (menuList == menus.end() || menuList->second.empty()) return;
                const qint64 sign = r % 41 == 0 ? -1 : 1;
                const int lineCount = 1 + int((r / 5) % 3);
                for (int seq = 1; seq <= lineCount; ++seq)
                    count += sign == 1 && (r / 29 + seq * 3) % 50 == 0 ? 2 : 1;
            });
            for (const Outlet& o : outlets) {
                const auto menuList = menus.find(o.code);
                if (o.withoutPos && menuList != menus.end() && !menuList->second.empty())
                    count += 1 + int(mod(n + o.nameLength, 3));
            }
            return count;
        };
        std::vector<qint64> planned{linesOf(lastDay)};
        for (qint64 total = planned.back(); total < wanted; total += planned.back())
            planned.push_back(linesOf(lastDay.addDays(-qint64(planned.size()))));

        qint64 written = 0;
        for (qint64 back = qint64(planned.size()) - 1; back >= 0; --back) {
            const QDate day = lastDay.addDays(-back);
            const qint64 writtenBefore = written;
            const QString dateText = day.toString(QStringLiteral("yyyyMMdd"));
            const std::string date = utf8(dateText);
            const std::string dashed = utf8(day.toString(QStringLiteral("yyyy-MM-dd ")));
            const qint64 n = kEpoch.daysTo(day.addDays(-shift));
            const bool closed = back >= kOpenDays;
            const bool dayOff = dayOffOn(day, dateText);
            if (holidays.value(dateText).isEmpty())
                calendar.add({date, std::to_string(day.dayOfWeek() % 7 + 1), "1", dayOff ? "2" : "1"});
            std::map<std::string, Shift> dayShifts;  // physical outlet, POS, cashier

            forEachBill(n, dayOff, [&](const Stream& s, int k, qint64 r, const Target* seller) {
                const std::string* sellOutlet = seller ? &seller->outlet : &s.outlet;
                const std::string* sellPos = seller ? &seller->pos : &s.pos;
                const auto menuList = menus.find(*sellOutlet);
                if (menuList == menus.end() || menuList->second.empty()) return;
                const std::vector<Menu>& sold = menuList->second;
                const qint64 sign = r % 41 == 0 ? -1 : 1;
                const int hour = 8 + int((r / 11) % 14);
                const std::string& cashier = s.cashier[hour < 15 ? 0 : 1];
                const std::string billNo = digits(k, 4);
                const std::string at = stamp(dashed, hour, 30);
                const int count = 1 + int((r / 5) % 3);
                const bool member = r % 5 == 0;
                const DiscountCard card = discountCard(*sellOutlet, k, sign, member);
                const std::string acceptNo = (member ? "00" : "61") + eight(r);
                const std::string memberNo = "00" + eight(r);
                qint64 amount = 0;
                for (int seq = 1; seq <= count; ++seq) {
                    const Menu& m = sold.at(size_t((r / 13 + seq * 7) % qint64(sold.size())));
                    const qint64 qty = 1 + ((r / 17 + seq) % 4 == 0 ? 1 : 0);
                    const int dcKind = sign == 1 && (r / 19 + seq * 5) % 67 == 0 ? 2 : (r / 23 + seq) % 9 == 0 ? 1 : 0;
                    // The card stands on the bill's first line and discounts it when nothing else does.
                    const bool carded = seq == 1 && !card.number.empty();
                    const int cardPct = carded ? card.percent : 0;
                    const qint64 gross = m.unitAmt * qty;
                    const qint64 dc = dcKind == 2 ? gross : dcKind == 1 ? gross / 10 : gross * cardPct / 100;
                    const qint64 paid = gross - dc;
                    const TaxSplit split = m.split(paid);
                    // A line voided at the POS stays beside its "N" twin, every figure negated:
                    // the two come to nothing, as the payment does.
                    const bool voided = sign == 1 && (r / 29 + seq * 3) % 50 == 0;
                    if (!voided) amount += sign * paid;
                    for (const qint64 twin : {qint64(1), qint64(-1)}) {
                        if (twin == -1 && !voided) break;
                        const qint64 f = twin * sign;
                        lines.add({date, *sellOutlet, *sellPos, billNo, seq, twin == 1 ? "Y" : "N", m.code, m.item1,
                                   m.item2, m.item3, m.item4, m.item5, m.taxYn, m.taxCalcu, m.ticketKind, m.unitAmt,
                                   f * qty, dcKind == 2 ? 100 : dcKind == 1 ? 10 : cardPct, twin * dc, f * paid,
                                   f * split.net, f * split.vat, 0, 0, 0, 0, 0, 0, f * split.tip, 0, 0, f * qty, 0,
                                   1 + r % 30, member ? Value("01") : Value(), dcKind == 1 ? Value("10") : Value(),
                                   acceptNo,
                                   member   ? Value(memberNo)
                                   : carded ? Value(card.number)
                                            : Value(),
                                   "N", "N", Value(), at, cashier, kPosIp});
                        ++written;
                    }
                }
                const qint64 m7 = (r / 7) % 20;
                const char* pay = sign == -1 ? "110"
                                  : m7 < 8   ? "120"
                                  : m7 < 14  ? "110"
                                  : m7 == 14 ? "130"
                                  : m7 == 15 ? "140"
                                  : m7 == 16 ? "150"
                                  : m7 == 17 ? "160"
                                  : m7 == 18 ? "170"
                                  : r % 2 == 0 ? "115"
                                               : "430";
                const std::string_view payCode(pay);
                const bool banquet = payCode == "150" && r % 4 == 0;
                std::string chargedNo, chargedName;
                if (banquet) {
                    chargedNo = "41" + eight(r % 40);
                    chargedName = "연회 행사 " + std::to_string(r % 40);
                } else if (payCode == "150" || payCode == "170") {
                    chargedNo = "90" + eight(r % 500);
                    chargedName = (payCode == "150" ? "단체 " : "거래처 ") + std::to_string(r % 500);
                }
                const bool room = payCode == "130";
                const std::string locker = payCode == "140" ? digits(r % 400, 4) : std::string();
                const std::string reservation = room ? "R" + date + std::to_string(10 + r % 90).substr(0, 1) : std::string();
                const std::string roomNo = room ? std::to_string(1101 + r % 300) : std::string();
                const std::string returned =
                    sign == -1 ? "OrgData : " + *sellOutlet + '/' + *sellPos + '/' + billNo + "/반품" : std::string();
                const auto orNull = [](const std::string& text) { return text.empty() ? Value() : Value(text); };
                payments.add({date, s.outlet, *sellPos, billNo, "Y", pay, 1, amount, orNull(chargedNo), orNull(chargedName),
                              orNull(locker), room ? Value("1001") : Value(), orNull(reservation), orNull(roomNo),
                              orNull(returned), at, cashier, kPosIp});
                if (*sellOutlet != s.outlet) {
                    payments.add({date, s.outlet, *sellPos, billNo, "Y", "000", 1, -amount, {}, {}, {}, {}, {}, {}, {}, at,
                                  cashier, kPosIp});
                    payments.add({date, *sellOutlet, *sellPos, billNo, "Y", "000", 1, amount, {}, {}, {}, {}, {}, {}, {},
                                  at, cashier, kPosIp});
                }
                if (payCode == "120") {
                    const char* company = kCardNames[r % 6];
                    cards.add({date, s.outlet, *sellPos, billNo, "Y", 1, amount, eight(r),
                               std::to_string(4000 + r % 6000) + "-****-****-" + digits(r % 9973, 4), company, company,
                               r % 10 == 3 ? "N" : "Y", cashier, at, kPosIp});
                }
                Shift& shift = dayShifts[s.outlet + '|' + *sellPos + '|' + cashier];
                if (shift.cashier.empty()) shift = {s.outlet, *sellPos, cashier};
                if (payCode == "110") shift.cash += amount;
                shift.total += amount;
                shift.maxR = std::max(shift.maxR, r);
            });

            // Manual sales of the outlets without POS.
            for (const Outlet& o : outlets) {
                if (!o.withoutPos) continue;
                const auto menuList = menus.find(o.code);
                if (menuList == menus.end() || menuList->second.empty()) continue;
                const int count = 1 + int(mod(n + o.nameLength, 3));
                for (int k = 1; k <= count; ++k) {
                    const Menu& m = menuList->second.at(size_t(mod(n + k, qint64(menuList->second.size()))));
                    const qint64 qty = 1 + mod(n + k, 2);
                    const std::string billNo = "000" + std::to_string(k);
                    const std::string at = stamp(dashed, 10 + k * 2, 30);
                    const qint64 amount = m.unitAmt * qty;
                    const TaxSplit split = m.split(amount);
                    lines.add({date, o.code, "01", billNo, 1, "Y", m.code, "1", "1", "1", "1", "1", "Y", "1", "00", m.unitAmt,
                               qty, 0, 0, amount, split.net, split.vat, 0, 0, 0, 0, 0, 0, split.tip, 0, 0, qty, 0, {}, {},
                               {}, {}, {}, "N", "N", "기타판매/" + date + '/' + o.code + "/01/" + billNo, at, "B0002",
                               kManualIp});
                    payments.add({date, o.code, "01", billNo, "Y", "110", 1, amount, {}, {}, {}, {}, {}, {},
                                  "기타입금/" + date + '/' + o.code + "/01/" + billNo, at, "B0002", kManualIp});
                    ++written;
                }
            }

            // Two cashier shifts per POS, each closed once; the day's closes.
            for (const auto& [key, shift] : dayShifts) {
                const bool dayShift = shift.cashier.back() == '1';
                const qint64 overShort = (shift.maxR % 3 - 1) * 1000;
                const std::string close = stamp(dashed, dayShift ? 15 : 22, 0);
                shifts.add({date, shift.outlet, shift.pos, shift.cashier, 1, stamp(dashed, dayShift ? 8 : 15, 0), close,
                            300000 + shift.cash + overShort, 300000, shift.cash, shift.total, overShort, shift.cashier, close,
                            kPosIp});
            }
            for (const Outlet& o : outlets) outletCloses.add({date, o.code, closed ? "Y" : "N"});
            dayCloses.add({date, closed ? "Y" : "N"});
            if (written - writtenBefore != planned[size_t(back)])
                throw DbError(QStringLiteral("IA010MS: %1 holds %2 lines where %3 were counted")
                                  .arg(dateText).arg(written - writtenBefore).arg(planned[size_t(back)]));
        }
        // SQLite: the tables beside build their indexes while the lines' are built.
        for (TableWriter* w : {&payments, &cards, &shifts, &outletCloses, &dayCloses}) w->finish();
        if (beside) beside->buildIndexes();
        for (TableWriter* w : {&lines, &calendar}) w->finish();
        if (lanes) {
            lanes->commit();
            indexes->restore(lanes.get());
        } else {
            room.forIndexBuilds();
            indexes->restore();
            beside->moveIn();
            db.commit();
        }
        beside.reset();
        return written;
    } catch (...) {
        db.rollback();
        if (lanes && indexes) {
            // The emptied tables were committed: they get their indexes back, whatever the lanes wrote.
            lanes.reset();
            indexes->restoreWhatIsMissing();
        }
        throw;
    }
}
