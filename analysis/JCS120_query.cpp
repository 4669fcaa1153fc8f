#include "analysis/JCS120_query.h"

namespace TicketSales {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// Grouped and ordered by the outlet table's code, so that the period, not the outlet, picks the
// lines to read when no outlet is given.
const QString kOutletText = QStringLiteral("COALESCE(B.UPJANG_NAME, '') || '(' || B.UPJANG_CODE || ')' AS UPJANG_INFO");
const QString kTicketNames = QStringLiteral(" JOIN ZX010MS K ON K.HEAD = 'I0005' AND K.DETAIL = A.TICKET_KIND");

QString outletFilter(const Given& given) {
    return given.outlet ? QStringLiteral(" AND A.UPJANG_CODE = :UPJANG_CODE") : QString();
}

QString posFilter(const Given& given) {
    return given.pos ? QStringLiteral(" AND A.POS_NO = :POS_NO") : QString();
}

// The ticket-typed lines of the period; POS 83 only when asked.
QString periodCondition(bool withoutAdjustmentPos) {
    return QStringLiteral(" WHERE A.TICKET_KIND IS NOT NULL AND A.SALE_DATE >= :SALE_DATE_FROM"
                          " AND A.SALE_DATE <= :SALE_DATE_TO") +
           (withoutAdjustmentPos ? QStringLiteral(" AND A.POS_NO <> '83'") : QString());
}

QString joined(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }

// " FROM (...) A": the lines that `conditions` (a WHERE clause over the ledger row A) picks, summed
// per `keys` into the columns `sums` of the same names. The panes join their names to these sums
// rather than to every line: the period is read once, and what the names add is a few thousand
// rows, whatever the row estimates of the ledger say. Every name joined is unique per key (or
// drops the key), so the pane's sums of these sums are its sums of the lines.
QString summedLines(const QStringList& keys, const QStringList& sums, const QString& conditions) {
    QStringList select;
    for (const QString& key : keys) select.append(QStringLiteral("A.") + key + QStringLiteral(" AS ") + key);
    for (const QString& sum : sums) select.append(QStringLiteral("SUM(A.%1) AS %1").arg(sum));
    QStringList group;
    for (const QString& key : keys) group.append(QStringLiteral("A.") + key);
    return QStringLiteral(" FROM (SELECT ") + joined(select) + QStringLiteral(" FROM IA010MS A") + conditions +
           QStringLiteral(" GROUP BY ") + joined(group) + QStringLiteral(") A");
}

// The grouping of a mode: "1" none, "2" per outlet, "3" per outlet and POS.
struct Grouping {
    bool outlet = false;
    bool pos = false;
};

bool groupingOf(const QString& mode, Grouping& grouping) {
    if (mode == QLatin1String("1")) grouping = {};
    else if (mode == QLatin1String("2")) grouping = {true, false};
    else if (mode == QLatin1String("3")) grouping = {true, true};
    else return false;
    return true;
}

// The outlet and POS columns a grouping puts first, with their select, group and order terms.
void addGroupingColumns(const Grouping& g, Pane& pane, QStringList& select, QStringList& group, QStringList& order) {
    if (g.outlet) {
        pane.columns.append({"UPJANG_INFO", "영 업 장", kLeft, 100, Cell::LongText});
        select.append(kOutletText);
        group << QStringLiteral("B.UPJANG_CODE") << QStringLiteral("B.UPJANG_NAME");
        order << QStringLiteral("B.UPJANG_CODE");
    }
    if (g.pos) {
        pane.columns.append({"POS_NO", "POS", kCentre, 30, Cell::Text});
        select.append(QStringLiteral("A.POS_NO AS POS_NO"));
        group << QStringLiteral("A.POS_NO");
        order << QStringLiteral("A.POS_NO");
    }
}

// The ledger keys a grouping sums the lines by.
QStringList groupingKeys(const Grouping& g) {
    QStringList keys;
    if (g.outlet) keys.append(QStringLiteral("UPJANG_CODE"));
    if (g.pos) keys.append(QStringLiteral("POS_NO"));
    return keys;
}

}  // namespace

Pane totalPane(const QString& mode, bool withoutAdjustmentPos, const Given& given) {
    Grouping g;
    if (!groupingOf(mode, g)) return {};
    Pane pane;
    QStringList select, group, order;
    addGroupingColumns(g, pane, select, group, order);
    pane.columns.append(g.outlet ? PaneColumn{"SALE_AMT", "판매금액", kRight, 100, Cell::Amount}
                                 : PaneColumn{"SALE_AMT", "[권 종 매 출]", kRight, 100, Cell::Amount});
    select.append(QStringLiteral("SUM(A.SALE_AMT) AS SALE_AMT"));
    const QString conditions = periodCondition(withoutAdjustmentPos) + (g.outlet ? outletFilter(given) : QString()) +
                               (g.pos ? posFilter(given) : QString());
    if (group.isEmpty()) {
        pane.sql = QStringLiteral("SELECT ") + joined(select) + QStringLiteral(" FROM IA010MS A") + conditions;
        return pane;
    }
    pane.sql = QStringLiteral("SELECT ") + joined(select) +
               summedLines(groupingKeys(g), {QStringLiteral("SALE_AMT")}, conditions) +
               QStringLiteral(" JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE GROUP BY ") + joined(group) +
               QStringLiteral(" ORDER BY ") + joined(order);
    return pane;
}

Pane ticketPane(const QString& mode, bool withoutAdjustmentPos, const Given& given) {
    Grouping g;
    if (!groupingOf(mode, g)) return {};
    Pane pane;
    QStringList select, group, order;
    addGroupingColumns(g, pane, select, group, order);
    const int ticketWidth = g.pos ? 40 : 60;
    pane.columns.append({"TICKET_NAME", "권  종", g.outlet ? kCentre : kLeft, ticketWidth, Cell::Text});
    pane.columns.append({"SALE_QTY", "수  량", kRight, 40, Cell::Quantity});
    pane.columns.append({"SALE_AMT", "판매금액", kRight, 80, Cell::Amount});
    pane.columns.append({"NET_AMT", "NET금액", kRight, 80, Cell::Amount});
    pane.columns.append({"VAT_AMT", "VAT금액", kRight, g.outlet ? 60 : 70, Cell::Amount});
    pane.columns.append({"TICKET_KIND", "코드", kLeft, 30, Cell::Code});
    select << QStringLiteral("K.DETAIL_NAME AS TICKET_NAME") << QStringLiteral("SUM(A.SALE_QTY) AS SALE_QTY")
           << QStringLiteral("SUM(A.SALE_AMT) AS SALE_AMT") << QStringLiteral("SUM(A.NET_AMT) AS NET_AMT")
           << QStringLiteral("SUM(A.VAT_AMT) AS VAT_AMT") << QStringLiteral("A.TICKET_KIND AS TICKET_KIND");
    group << QStringLiteral("A.TICKET_KIND") << QStringLiteral("K.DETAIL_NAME");
    order << QStringLiteral("A.TICKET_KIND");
    const QString conditions = periodCondition(withoutAdjustmentPos) + (g.outlet ? outletFilter(given) : QString()) +
                               (g.pos ? posFilter(given) : QString());
    pane.sql = QStringLiteral("SELECT ") + joined(select) +
               summedLines(groupingKeys(g) << QStringLiteral("TICKET_KIND"),
                           {QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT"), QStringLiteral("NET_AMT"),
                            QStringLiteral("VAT_AMT")},
                           conditions) +
               (g.outlet ? QStringLiteral(" JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE") : QString()) + kTicketNames +
               QStringLiteral(" GROUP BY ") + joined(group) + QStringLiteral(" ORDER BY ") + joined(order);
    return pane;
}

namespace {

// What a detail variant adds to the menus of the ticket kind: the POS, the guest type and the
// accepting member as columns, conditions and groups, and the NET and VAT sums it shows.
struct DetailShape {
    bool pos;
    bool guestType;
    bool member;
    bool net;
    bool vat;
};

bool shapeOf(const QString& variant, DetailShape& shape) {
    static const DetailShape shapes[] = {
        {true, false, false, true, false},  {true, true, false, true, false},  {true, false, true, false, false},
        {true, true, true, false, false},   {false, false, false, true, true}, {false, true, false, false, false},
        {false, false, true, false, false}, {false, true, true, false, false},
    };
    bool ok = false;
    const int n = variant.toInt(&ok);
    if (!ok || variant.size() != 1 || n < 1 || n > 8) return false;
    shape = shapes[n - 1];
    return true;
}

}  // namespace

DetailSums detailSumsOn(DbDriver driver) {
    return driver == DbDriver::PostgreSQL ? DetailSums::PerMenuRow : DetailSums::PerLineKey;
}

// A line counts when its menu row exists with the line's first four price dimensions. The menu
// rows are taken once per those dimensions (the greatest name when the fifth differs), so that a
// line is never counted twice; with an outlet given only its menus are grouped. The outlet and
// the names are joined to sums of the period's lines, a few thousand rows, rather than to every
// line; `summing` says how the lines are summed (see DetailSums).
Pane detailPane(const QString& variant, bool withoutAdjustmentPos, const Given& given, DetailSums summing) {
    DetailShape s;
    if (!shapeOf(variant, s)) return {};
    const bool plainTicket = variant == QLatin1String("1") || variant == QLatin1String("5");
    const bool perMenuRow = summing == DetailSums::PerMenuRow;
    // The menu's name: summed with the lines per menu row, or joined to the sums per line key.
    const QString menuName = perMenuRow ? QStringLiteral("A.MENU_NAME") : QStringLiteral("M.MENU_NAME");
    Pane pane;
    QStringList select{kOutletText}, group{QStringLiteral("B.UPJANG_CODE"), QStringLiteral("B.UPJANG_NAME")},
        order{QStringLiteral("B.UPJANG_CODE")};
    const QStringList menuKeys{QStringLiteral("UPJANG_CODE"), QStringLiteral("MENU_CODE"), QStringLiteral("MENU_ITEM1"),
                               QStringLiteral("MENU_ITEM2"), QStringLiteral("MENU_ITEM3"), QStringLiteral("MENU_ITEM4")};
    QStringList lineKeys{QStringLiteral("TICKET_KIND")};  // the line's own keys beside its menu's
    QStringList sums{QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT")};
    pane.columns.append({"UPJANG_INFO", "영 업 장", kLeft, 100, Cell::LongText});
    if (s.pos) {
        pane.columns.append({"POS_NO", "POS", kCentre, 30, Cell::Text});
        select.append(QStringLiteral("A.POS_NO AS POS_NO"));
        group.append(QStringLiteral("A.POS_NO"));
        order.append(QStringLiteral("A.POS_NO"));
        lineKeys.append(QStringLiteral("POS_NO"));
    }
    pane.columns.append({"MENU_INFO", "메    뉴", kLeft, 130, Cell::LongText});
    pane.columns.append({"TICKET_NAME", "권  종", plainTicket ? kCentre : kLeft, 60, Cell::Text});
    select << QStringLiteral("COALESCE(%1, '') || '(' || A.MENU_CODE || ')' AS MENU_INFO").arg(menuName)
           << QStringLiteral("K.DETAIL_NAME AS TICKET_NAME");
    group << QStringLiteral("A.MENU_CODE") << menuName << QStringLiteral("A.TICKET_KIND") << QStringLiteral("K.DETAIL_NAME");
    order.append(QStringLiteral("K.DETAIL_NAME"));
    const QString menus =
        QStringLiteral("(SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4,"
                       " MAX(MENU_NAME) AS MENU_NAME FROM JB010MS") +
        (given.outlet ? QStringLiteral(" WHERE UPJANG_CODE = :UPJANG_CODE") : QString()) +
        QStringLiteral(" GROUP BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4) M");
    QStringList menuMatch;
    for (const QString& key : menuKeys) menuMatch.append(QStringLiteral("M.%1 = A.%1").arg(key));
    QString joins = QStringLiteral(" JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE") +
                    (perMenuRow ? QString() : QStringLiteral(" CROSS JOIN ") + menus) + kTicketNames;
    QString ledger = periodCondition(withoutAdjustmentPos) + outletFilter(given);
    if (given.ticketKind) ledger += QStringLiteral(" AND A.TICKET_KIND = :TICKET_KIND");
    if (s.pos) ledger += QStringLiteral(" AND A.POS_NO = :POS_NO");
    if (s.guestType) {
        pane.columns.append({"GUEST_NAME", "우대구분", kLeft, 100, Cell::Text});
        select.append(QStringLiteral("G.DETAIL_NAME AS GUEST_NAME"));
        group << QStringLiteral("A.GUEST_TYPE") << QStringLiteral("G.DETAIL_NAME");
        order.append(QStringLiteral("G.DETAIL_NAME"));
        joins += QStringLiteral(" JOIN ZX010MS G ON G.HEAD = 'Z0006' AND G.DETAIL = A.GUEST_TYPE");
        ledger += QStringLiteral(" AND A.GUEST_TYPE = :GUEST_TYPE");
        lineKeys.append(QStringLiteral("GUEST_TYPE"));
    }
    if (s.member) {
        pane.columns.append({"ACCEPT_MEMBER_NO", "회원번호", kCentre, 80, Cell::Text});
        pane.columns.append({"MEMBER_NAME", "회원명", kCentre, 100, Cell::Text});
        select << QStringLiteral("A.ACCEPT_MEMBER_NO AS ACCEPT_MEMBER_NO") << QStringLiteral("C.MEMBER_NAME AS MEMBER_NAME");
        group << QStringLiteral("A.ACCEPT_MEMBER_NO") << QStringLiteral("C.MEMBER_NAME");
        joins += QStringLiteral(" JOIN BB010MS C ON C.MEMBER_NO = A.ACCEPT_MEMBER_NO");
        ledger += QStringLiteral(" AND A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO");
        lineKeys.append(QStringLiteral("ACCEPT_MEMBER_NO"));
    }
    order.append(QStringLiteral("A.MENU_CODE"));
    pane.columns.append({"SALE_QTY", "수  량", kRight, 50, Cell::Quantity});
    pane.columns.append({"SALE_AMT", "판매금액", kRight, 100, Cell::Amount});
    select << QStringLiteral("SUM(A.SALE_QTY) AS SALE_QTY") << QStringLiteral("SUM(A.SALE_AMT) AS SALE_AMT");
    if (s.net) {
        pane.columns.append({"NET_AMT", "NET금액", kRight, 100, Cell::Amount});
        select.append(QStringLiteral("SUM(A.NET_AMT) AS NET_AMT"));
        sums.append(QStringLiteral("NET_AMT"));
    }
    if (s.vat) {
        pane.columns.append({"VAT_AMT", "VAT금액", kRight, 100, Cell::Amount});
        select.append(QStringLiteral("SUM(A.VAT_AMT) AS VAT_AMT"));
        sums.append(QStringLiteral("VAT_AMT"));
    }
    QString summed;
    if (perMenuRow) {
        // Each line looks its menu row up and the lines are summed per menu row. The look-up is
        // a left join, so that the server reckons with every line of the period rather than
        // guessing how many match six keys at once; the lines without a menu row are summed into
        // rows without an outlet, which the outlet's join leaves out.
        QStringList columns, keys;
        for (const QString& key : menuKeys + QStringList{QStringLiteral("MENU_NAME")}) {
            columns.append(QStringLiteral("M.%1 AS %1").arg(key));
            keys.append(QStringLiteral("M.") + key);
        }
        for (const QString& key : lineKeys) {
            columns.append(QStringLiteral("A.%1 AS %1").arg(key));
            keys.append(QStringLiteral("A.") + key);
        }
        for (const QString& sum : sums) columns.append(QStringLiteral("SUM(A.%1) AS %1").arg(sum));
        summed = QStringLiteral(" FROM (SELECT ") + joined(columns) + QStringLiteral(" FROM IA010MS A LEFT JOIN ") + menus +
                 QStringLiteral(" ON ") + menuMatch.join(QStringLiteral(" AND ")) + ledger +
                 QStringLiteral(" GROUP BY ") + joined(keys) + QStringLiteral(") A");
    } else {
        // The lines are summed per key and each sum looks its menu row up.
        summed = summedLines(menuKeys + lineKeys, sums, ledger);
        joins += QStringLiteral(" WHERE ") + menuMatch.join(QStringLiteral(" AND "));
    }
    pane.sql = QStringLiteral("SELECT ") + joined(select) + summed + joins + QStringLiteral(" GROUP BY ") + joined(group) +
               QStringLiteral(" ORDER BY ") + joined(order);
    return pane;
}

// The lift office (5001) and the single-ride office (5014) on one day, without the ticket kinds
// 44 and 45; POS 83 counts.
QString quantityLineSql() {
    return QStringLiteral(
               "SELECT SUM(CASE WHEN A.UPJANG_CODE = '5001' THEN A.SALE_QTY END) AS LIFT_QTY,"
               " SUM(CASE WHEN A.UPJANG_CODE = '5014' THEN A.SALE_QTY END) AS ONCE_QTY, SUM(A.SALE_QTY) AS TOTAL_QTY"
               " FROM IA010MS A WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE IN ('5001', '5014')"
               " AND A.TICKET_KIND NOT IN ('44', '45')");
}

// A card number kept on the line is a member additional number of exactly 16 characters. Every
// ticket kind, status and POS counts; an empty date leaves that end of the period open.
QString cardCountSql(bool from, bool to, const Given& given) {
    return QStringLiteral("SELECT COUNT(*) AS CNT FROM IA010MS A WHERE 1 = 1") +
           (from ? QStringLiteral(" AND A.SALE_DATE >= :SALE_DATE_FROM") : QString()) +
           (to ? QStringLiteral(" AND A.SALE_DATE <= :SALE_DATE_TO") : QString()) + outletFilter(given) + posFilter(given) +
           QStringLiteral(" AND A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO AND LENGTH(A.MEMBER_ADD_NO) = 16");
}

}  // namespace TicketSales
