#include "reports/ReportCatalog.h"
#include "framework/GateRules.h"
#include "framework/DateText.h"
#include <QDate>

using namespace Qt::StringLiterals;

namespace Reports {

namespace {

using PK = ParamKind;
using CK = ColumnKind;

// ---- pieces the queries share

const QString kPeriod = QStringLiteral("A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE");
const QString kOutletOpt = QStringLiteral("(:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)");
// The menu of a sale line (A): the highest name over the outlet's rows of the menu code.
const QString kLineMenuName = QStringLiteral(
    "COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), "
    "A.MENU_CODE)");
// The menu of a group of lines (G, see menuGroups): the highest name and adult/child code over
// the outlet's rows of the menu code (M), and the class of the group's own menu row (C).
const QString kGroupMenuName = QStringLiteral("COALESCE(M.MENU_NAME, G.MENU_CODE)");
const QString kGroupDaeso = QStringLiteral("COALESCE(M.DAESO_CODE, '')");
const QString kGroupMenuClass = QStringLiteral("COALESCE(C.MENU_GUBUN_CODE, '')");
// What a line would have fetched at its unit price; a line without a unit price counts at what it
// fetched, so that it stays in every sum it belongs to and shows no discount.
const QString kGross = QStringLiteral("COALESCE(A.UNIT_AMT * A.SALE_QTY, A.SALE_AMT)");
// Customer class by the accepted number: "00" member, "41" group or banquet, the rest general.
QString customerClass(const QString& groupName) {
    return QStringLiteral("CASE SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' '), 1, 2) WHEN '00' THEN '회원' WHEN '41' THEN '%1' "
                          "ELSE '일반' END")
        .arg(groupName);
}
// The spa complex: outlet 5073 and the outlets its multi-outlet POS 11 books for; a list of
// outlets, so that only their lines are read.
const QString kComplexOutlets =
    QStringLiteral("SELECT '5073' UNION SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE P.UPJANG_CODE = '5073' AND P.POS_NO = '11'");
const QString kComplex = QStringLiteral("A.UPJANG_CODE IN (%1)").arg(kComplexOutlets);
// The complex's lines read outlet by outlet (CROSS JOIN keeps that order on SQLite), the ledger
// then joined on "A.UPJANG_CODE = O.UPJANG_CODE".
const QString kComplexLedger = QStringLiteral("(SELECT '5073' AS UPJANG_CODE UNION SELECT P.MULTI_UPJANG_CODE FROM JA020MS P "
                                              "WHERE P.UPJANG_CODE = '5073' AND P.POS_NO = '11') O CROSS JOIN IA010MS A");
// The sauna (4053) and the complex.
const QString kSauna = QStringLiteral("A.UPJANG_CODE IN (SELECT '4053' UNION %1)").arg(kComplexOutlets);
// The given outlet, or the whole complex when none is given.
const QString kOutletOrComplex =
    QStringLiteral("(:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND (:UPJANG_CODE IS NOT NULL OR %1)").arg(kComplex);

// The outlets the ledger holds, found one index look-up at a time (a WITH clause that opens the
// statement), so that a period's lines over every outlet are read outlet by outlet through the
// outlet index, from the index alone: "O CROSS JOIN IA010MS A" (CROSS JOIN keeps that order on
// SQLite) with kOnOutlet. PostgreSQL guesses a hundred rows for such a walk, and for a hundred
// outlets it would rather read the whole period's rows and hash them; "O.UPJANG_CODE >= ''",
// which every outlet code meets, brings its guess down to a few dozen, where it reads the lines
// outlet by outlet as well.
const QString kLedgerOutlets = QStringLiteral(
    "WITH RECURSIVE O (UPJANG_CODE) AS (SELECT MIN(UPJANG_CODE) FROM IA010MS UNION ALL SELECT (SELECT MIN(I.UPJANG_CODE) "
    "FROM IA010MS I WHERE I.UPJANG_CODE > O.UPJANG_CODE) FROM O WHERE O.UPJANG_CODE IS NOT NULL) ");
const QString kOutletByOutlet = QStringLiteral("O CROSS JOIN IA010MS A");
const QString kOnOutlet = QStringLiteral("A.UPJANG_CODE = O.UPJANG_CODE AND O.UPJANG_CODE >= ''");

QString outletName(const QString& column) {
    return QStringLiteral("(SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = %1)").arg(column);
}
QString codeName(const QString& head, const QString& column) {
    return QStringLiteral("(SELECT MAX(C.DETAIL_NAME) FROM ZX010MS C WHERE C.HEAD = '%1' AND C.DETAIL = %2)").arg(head, column);
}
QString outletsOfType(const QString& prefix) {
    return QStringLiteral("A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM JA010MS T WHERE T.UPJANG_TYPE LIKE '%1%')").arg(prefix);
}
QString daesoName(const QString& column) {
    return QStringLiteral("CASE %1 WHEN '1' THEN '대인' WHEN '2' THEN '소인' ELSE '' END").arg(column);
}
// Quantity and amount of the lines of a condition over the derived table L.
QString sumIf(const QString& condition, const QString& name) {
    return QStringLiteral("SUM(CASE WHEN %1 THEN L.SALE_QTY ELSE 0 END) AS %2_QTY, "
                          "SUM(CASE WHEN %1 THEN L.SALE_AMT ELSE 0 END) AS %2_AMT")
        .arg(condition, name);
}

// A column of the ledger groups: an expression over the lines (A) and its name.
struct Key {
    QString expression;
    QString name;
};
QList<Key> summed(const QStringList& columns) {
    QList<Key> out;
    for (const QString& c : columns) out.append({QStringLiteral("A.") + c, c});
    return out;
}
const QList<Key> kQtyAmt = summed({QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT")});

// The menu row (C) of the lines or groups `of`: its outlet, menu code and five price dimensions.
QString menuRowJoin(const QString& of) {
    return QStringLiteral("LEFT JOIN JB010MS C ON C.UPJANG_CODE = %1.UPJANG_CODE AND C.MENU_CODE = %1.MENU_CODE AND C.MENU_ITEM1 = "
                          "%1.MENU_ITEM1 AND C.MENU_ITEM2 = %1.MENU_ITEM2 AND C.MENU_ITEM3 = %1.MENU_ITEM3 AND C.MENU_ITEM4 = "
                          "%1.MENU_ITEM4 AND C.MENU_ITEM5 = %1.MENU_ITEM5")
        .arg(of);
}

// The lines of `from` that meet `where`, summed per outlet and menu code (and the five price
// dimensions when the menu class is wanted) and per the further keys: a derived table G, joined
// with the menus (M, one row per outlet and menu code) and, with the dimensions, the menu rows (C).
// The menu table is read once for the groups, not once per line.
QString menuGroups(const QString& where, const QList<Key>& keys, const QList<Key>& sums, bool withItems = false,
                   const QString& from = QStringLiteral("IA010MS A"), bool withMenus = true) {
    QStringList columns{QStringLiteral("A.UPJANG_CODE"), QStringLiteral("A.MENU_CODE")};
    if (withItems)
        for (int i = 1; i <= 5; ++i) columns << QStringLiteral("A.MENU_ITEM%1").arg(i);
    QStringList groupBy = columns;
    for (const Key& k : keys) {
        columns << k.expression + QStringLiteral(" AS ") + k.name;
        groupBy << k.expression;
    }
    for (const Key& k : sums) columns << QStringLiteral("SUM(%1) AS %2").arg(k.expression, k.name);
    QString joined = QStringLiteral("(SELECT %1 FROM %2 WHERE %3 GROUP BY %4) G")
                         .arg(columns.join(QStringLiteral(", ")), from, where, groupBy.join(QStringLiteral(", ")));
    if (withMenus)
        joined += QStringLiteral(" LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME, MAX(DAESO_CODE) AS "
                                 "DAESO_CODE FROM JB010MS GROUP BY UPJANG_CODE, MENU_CODE) M "
                                 "ON M.UPJANG_CODE = G.UPJANG_CODE AND M.MENU_CODE = G.MENU_CODE");
    if (withItems) joined += u' ' + menuRowJoin(QStringLiteral("G"));
    return joined;
}
const Key kSaleDate{QStringLiteral("A.SALE_DATE"), QStringLiteral("SALE_DATE")};
const Key kSaleHour{QStringLiteral("SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 12, 2)"), QStringLiteral("SALE_HOUR")};

// ---- parameters and columns

Param from() { return {QStringLiteral("FROM_DATE"), QStringLiteral("시작일자"), PK::Date, {}}; }
Param to() { return {QStringLiteral("TO_DATE"), QStringLiteral("종료일자"), PK::Date, {}}; }
Param day(const QString& label = QStringLiteral("일자")) { return {QStringLiteral("DAY"), label, PK::Date, {}}; }
Param outlet() { return {QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장"), PK::Text, {}}; }
Param text(const char* bind, const char* label) {
    return {QString::fromLatin1(bind), QString::fromUtf8(label), PK::Text, {}};
}
Param choice(const char* bind, const char* label, QStringList choices, QStringList captions = {}) {
    return {QString::fromLatin1(bind), QString::fromUtf8(label), PK::Choice, std::move(choices), std::move(captions)};
}

Column txt(const char* field, const char* title, double width = 20) {
    return {QString::fromLatin1(field), QString::fromUtf8(title), width, CK::Text};
}
Column date(const char* field, const char* title = "판매일자") {
    return {QString::fromLatin1(field), QString::fromUtf8(title), 20, CK::Date};
}
Column amt(const char* field, const char* title, double width = 20) {
    return {QString::fromLatin1(field), QString::fromUtf8(title), width, CK::Amount};
}
Column cnt(const char* field, const char* title, double width = 16) {
    return {QString::fromLatin1(field), QString::fromUtf8(title), width, CK::Count};
}
Column masked(const char* field, const char* title, double width = 30) {
    return {QString::fromLatin1(field), QString::fromUtf8(title), width, CK::Masked};
}

QList<Column> outletCols() { return {txt("UPJANG_CODE", "영업장", 12), txt("UPJANG_NAME", "영업장명", 28)}; }

// Sales of the period per outlet and menu class (menu class names of group J0001), with an
// extra condition on the lines. Each line takes the class of its own menu row (C) by a join, and
// the lines are summed per outlet and class: summed per menu and price dimensions first, the lines
// would be sorted on PostgreSQL, which cannot tell how few those groups are. Over every outlet
// (everyOutlet) the lines are read outlet by outlet from the outlet index; a filter that lists
// its outlets reads them through that index by itself.
QString salesByMenuClass(const QString& lineFilter, bool everyOutlet) {
    return QStringLiteral(
               "%6SELECT L.UPJANG_CODE, %1 AS UPJANG_NAME, L.GUBUN_CODE, %2 AS GUBUN_NAME, SUM(L.SALE_QTY) AS SALE_QTY, "
               "SUM(L.SALE_AMT) AS SALE_AMT, SUM(L.NET_AMT) AS NET_AMT, SUM(L.VAT_AMT) AS VAT_AMT, SUM(L.TIP_AMT) AS TIP_AMT "
               "FROM (SELECT A.UPJANG_CODE, %9 AS GUBUN_CODE, A.SALE_QTY, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.TIP_AMT "
               "FROM %7 %10 WHERE %8 AND %3 AND %4%5) L "
               "GROUP BY L.UPJANG_CODE, L.GUBUN_CODE ORDER BY L.UPJANG_CODE, L.GUBUN_CODE")
        .arg(outletName(QStringLiteral("L.UPJANG_CODE")), codeName(QStringLiteral("J0001"), QStringLiteral("L.GUBUN_CODE")),
             kPeriod, kOutletOpt, lineFilter, everyOutlet ? kLedgerOutlets : QString(),
             everyOutlet ? kOutletByOutlet : QStringLiteral("IA010MS A"), everyOutlet ? kOnOutlet : QStringLiteral("1 = 1"),
             kGroupMenuClass, menuRowJoin(QStringLiteral("A")));
}
const QList<Column> kMenuClassCols = outletCols() + QList<Column>{
    txt("GUBUN_CODE", "메뉴구분", 12), txt("GUBUN_NAME", "메뉴구분명", 24), amt("SALE_QTY", "수량", 14),
    amt("SALE_AMT", "매출금액"), amt("NET_AMT", "공급가액"), amt("VAT_AMT", "부가세", 18), amt("TIP_AMT", "봉사료", 18)};

// Discount sales: the lines whose member number is a "9" number of the register with the given
// mark (discount classes 'DC', card companies 'CARD'), its class in MEMORIAL_DAY; gross is unit
// price times quantity, the discount what the sale fell short of it. keys are the grouping
// columns of the derived table L (SALE_DATE, UPJANG_CODE, MENU_NAME, DC_CLASS). The register's
// numbers are read first (CROSS JOIN keeps that order on SQLite), so that only their lines of the
// period are read, through the member index. The menus are joined only where the menu name is a
// key.
QString discountSales(const QString& mark, const QString& classParam, const QString& lineFilter, const QString& keys,
                      const QString& keyColumns) {
    const bool named = keys.contains(QStringLiteral("MENU_NAME"));
    return QStringLiteral(
               "SELECT %1, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.GROSS_AMT) AS GROSS_AMT, "
               "SUM(L.GROSS_AMT) - SUM(L.SALE_AMT) AS DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT "
               "FROM (SELECT G.SALE_DATE, G.UPJANG_CODE, %2G.DC_CLASS, G.SALE_QTY, G.GROSS_AMT, G.SALE_AMT "
               "FROM %3) L GROUP BY %4 ORDER BY %4")
        .arg(keyColumns, named ? kGroupMenuName + QStringLiteral(" AS MENU_NAME, ") : QString(),
             menuGroups(QStringLiteral("A.MEMBER_NO = B.MEMBER_NO AND %1 AND B.MEMBER_NO LIKE '9%' AND %2 AND (:%3 IS NULL OR "
                                       "B.MEMORIAL_DAY = :%3)%4")
                            .arg(kPeriod, mark, classParam, lineFilter),
                        {kSaleDate, {QStringLiteral("B.MEMORIAL_DAY"), QStringLiteral("DC_CLASS")}},
                        {{QStringLiteral("A.SALE_QTY"), QStringLiteral("SALE_QTY")}, {kGross, QStringLiteral("GROSS_AMT")},
                         {QStringLiteral("A.SALE_AMT"), QStringLiteral("SALE_AMT")}},
                        false, QStringLiteral("BA040MS B CROSS JOIN IA010MS A"), named),
             keys);
}
const QList<Column> kDiscountAmounts = {amt("SALE_QTY", "수량", 14), amt("GROSS_AMT", "정상금액"), amt("DC_AMT", "할인금액"),
                                        amt("SALE_AMT", "매출금액")};

// Lines of the outlet between the dates on closed days with their menu row (the Paronia lists).
const QString kClosedLines = QStringLiteral(
    "FROM IA010MS A JOIN JB010MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE "
    "AND M.MENU_ITEM1 = A.MENU_ITEM1 AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 "
    "AND M.MENU_ITEM4 = A.MENU_ITEM4 AND M.MENU_ITEM5 = A.MENU_ITEM5 "
    "JOIN KE010MS K ON K.SALE_DATE = A.SALE_DATE AND K.CLOSE_YN = 'Y' "
    "WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)");

// Ski-area ticketing of the association's member cards: the lines of the sports outlets whose
// accepted number is an association card ("25…") of the member-card register. The register's
// association cards are listed first, so that only their lines are looked up by accepted number.
QString associationLines(const QString& period) {
    return QStringLiteral(
               "SELECT A.SALE_DATE, A.ACCEPT_MEMBER_NO AS MEMBER_NO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A "
               "WHERE %1 AND %2 AND A.ACCEPT_MEMBER_NO LIKE '25%' "
               "AND A.ACCEPT_MEMBER_NO IN (SELECT B.MEMBER_NO FROM BB010MS B WHERE B.MEMBER_NO LIKE '25%')")
        .arg(period, outletsOfType(QStringLiteral("5")));
}
const QString kAssociationName =
    QStringLiteral("(SELECT MAX(B.MEMBER_NAME) FROM BB010MS B WHERE B.MEMBER_NO = L.MEMBER_NO)");

// The slip of one bill: its card approvals, signed card receipts without an approval row, and
// cash receipts.
QString slipSql() {
    const QString key = QStringLiteral(
        "%1.SALE_DATE = :SALE_DATE AND %1.UPJANG_CODE = :UPJANG_CODE AND %1.POS_NO = :POS_NO AND %1.BILL_NO = :BILL_NO "
        "AND %1.SALE_YN = :SALE_YN");
    return QStringLiteral(
               "SELECT '카드' AS KIND, C.SALE_DATE, C.UPJANG_CODE, %1 AS UPJANG_NAME, C.POS_NO, C.BILL_NO, C.SALE_YN, "
               "C.CARD_NO, C.AGREE_NO, C.CARD_COMPANY_NAME AS COMPANY, C.SALE_AMT FROM IA030MS C WHERE %2 "
               "UNION ALL SELECT '카드', D.SALE_DATE, D.UPJANG_CODE, %3, D.POS_NO, D.BILL_NO, D.SALE_YN, D.CARD_NO, "
               "D.AGREE_NO, '', D.SALE_AMT FROM IA030DT D WHERE %4 AND NOT EXISTS (SELECT 1 FROM IA030MS C WHERE %2 "
               "AND C.AGREE_NO = D.AGREE_NO) "
               "UNION ALL SELECT '현금영수증', R.SALE_DATE, R.UPJANG_CODE, %5, R.POS_NO, R.BILL_NO, R.SALE_YN, R.CARD_NO, "
               "R.AGREE_NO, '', R.AGREE_AMT FROM IA035MS R WHERE %6 ORDER BY 1, 9")
        .arg(outletName(QStringLiteral("C.UPJANG_CODE")), key.arg(QStringLiteral("C")), outletName(QStringLiteral("D.UPJANG_CODE")),
             key.arg(QStringLiteral("D")), outletName(QStringLiteral("R.UPJANG_CODE")), key.arg(QStringLiteral("R")));
}
QList<Param> slipParams() {
    return {{QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), PK::Date, {}}, outlet(),
            text("POS_NO", "POS번호"), text("BILL_NO", "빌번호"), text("SALE_YN", "판매여부")};
}
const QList<Column> kSlipCols = {txt("KIND", "구분", 16), date("SALE_DATE"), txt("UPJANG_NAME", "영업장", 24),
                                 txt("POS_NO", "POS번호", 10), txt("BILL_NO", "빌번호", 12), txt("SALE_YN", "판매", 8),
                                 masked("CARD_NO", "카드번호", 30), txt("AGREE_NO", "승인번호", 18), txt("COMPANY", "매입사", 20),
                                 amt("SALE_AMT", "승인금액")};

// The POS menu buttons of an outlet by group, narrowed to a group number and a menu-name pattern.
const QString kPosMenuSql = QStringLiteral(
    "SELECT G.MENU_GROUP_NO, G.MENU_GROUP_NAME, D.DISPLAY_SEQ, D.MENU_CODE, M.MENU_NAME, M.UNIT_AMT "
    "FROM JB030DT D JOIN JB030MS G ON G.UPJANG_CODE = D.UPJANG_CODE AND G.MENU_GROUP_NO = D.MENU_GROUP_NO "
    "LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME, MAX(UNIT_AMT) AS UNIT_AMT "
    "FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE GROUP BY UPJANG_CODE, MENU_CODE) M "
    "ON M.UPJANG_CODE = D.UPJANG_CODE AND M.MENU_CODE = D.MENU_CODE WHERE D.UPJANG_CODE = :UPJANG_CODE "
    "AND (:MENU_GROUP_NO IS NULL OR D.MENU_GROUP_NO = :MENU_GROUP_NO) "
    "AND (:MENU_NAME IS NULL OR COALESCE(M.MENU_NAME, '') LIKE :MENU_NAME) "
    "ORDER BY G.DISPLAY_SEQ, G.MENU_GROUP_NO, D.DISPLAY_SEQ, D.MENU_CODE");
// A hotel F&B outlet's menus in use as its screen lists them: by middle type (TYPE_CODE_2, which
// the screen sends where other outlets send a group number), narrowed to a menu-name pattern.
const QString kHotelMenuSql = QStringLiteral(
    "SELECT M.TYPE_CODE_2 AS TYPE_CODE, (SELECT MAX(T.TYPE_NAME) FROM JB020MS T WHERE T.UPJANG_CODE = M.UPJANG_CODE "
    "AND T.TYPE_CODE = M.TYPE_CODE_2) AS TYPE_NAME, M.MENU_CODE, M.MENU_NAME, M.UNIT_AMT FROM JB010MS M "
    "WHERE M.UPJANG_CODE = :UPJANG_CODE AND (:TYPE_CODE IS NULL OR M.TYPE_CODE_2 = :TYPE_CODE) "
    "AND (:MENU_NAME IS NULL OR COALESCE(M.MENU_NAME, '') LIKE :MENU_NAME) AND M.USE_YN = 'Y' AND M.MENU_ITEM1 = '1' "
    "AND M.MENU_ITEM2 = '1' AND M.MENU_ITEM3 = '1' AND M.MENU_ITEM4 = '1' AND M.MENU_ITEM5 = '1' "
    "ORDER BY M.TYPE_CODE_2, M.MENU_NAME, M.MENU_CODE");
Param menuPattern() { return {QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), PK::Pattern, {}}; }

// Season-pass and employee cards: the ledger's running stock (in, less printed for sale,
// printed otherwise and misprinted) up to a row's date.
const QString kCardStock = QStringLiteral(
    "(SELECT SUM(COALESCE(B.IPGO_QTY, 0) - COALESCE(B.PRINT_QTY, 0) - COALESCE(B.PRINT_ETC, 0) - COALESCE(B.POOR_QTY, 0)) "
    "FROM JR040MS B WHERE B.M_GUBUN = A.M_GUBUN AND B.M_DATE <= A.M_DATE)");
const NegativeNote kCardNegative{
    u"STOCK_QTY"_s, u"※ 재고가 0보다 작은 것은 입고보다 출력·불량이 많이 기록되었기 때문입니다. 입고 기록을 확인하십시오."_s};
const QList<Column> kCardMoves = {amt("IPGO_QTY", "입고"), amt("CHULGO_QTY", "출고"), amt("PRINT_QTY", "판매출력"),
                                  amt("PRINT_ETC", "판매외출력"), amt("POOR_QTY", "출력불량")};

// Refund-ticket stock moves (IA070MS): sums of the move quantities and the stock they leave.
const QString kRfMoveSums = QStringLiteral(
    "SUM(COALESCE(A.IPGO_QTY, 0)) AS IPGO_QTY, SUM(COALESCE(A.CHULGO_QTY, 0)) AS CHULGO_QTY, "
    "SUM(COALESCE(A.RETURN_QTY, 0)) AS RETURN_QTY, SUM(COALESCE(A.POOR_QTY, 0)) AS POOR_QTY, "
    "SUM(COALESCE(A.LOSS_QTY, 0)) AS LOSS_QTY, SUM(COALESCE(A.DISUSE_QTY, 0)) AS DISUSE_QTY, "
    "SUM(COALESCE(A.IPGO_QTY, 0) - COALESCE(A.CHULGO_QTY, 0) + COALESCE(A.RETURN_QTY, 0) - COALESCE(A.POOR_QTY, 0) "
    "- COALESCE(A.LOSS_QTY, 0) - COALESCE(A.DISUSE_QTY, 0)) AS STOCK_QTY");
const NegativeNote kRfNegative{
    u"STOCK_QTY"_s,
    u"※ 재고가 0보다 작은 것은 입고·반환보다 출고·불량·손실·폐기가 많이 기록되었기 때문입니다. 입고 기록을 확인하십시오."_s};
const QList<Column> kRfMoveCols = {amt("IPGO_QTY", "입고", 14),   amt("CHULGO_QTY", "출고", 14), amt("RETURN_QTY", "반환", 14),
                                   amt("POOR_QTY", "불량", 14),   amt("LOSS_QTY", "손실", 14),   amt("DISUSE_QTY", "폐기", 14),
                                   amt("STOCK_QTY", "재고", 14)};

// Coupon numbers of one family with how many were made and how many have a sale line.
QString couponFamilySql(const QString& keyColumn, const QString& filter) {
    return QStringLiteral(
               "SELECT L.KEY_NO, COALESCE((SELECT MAX(K.MEMBER_NAME) FROM BA040MS K WHERE K.MEMBER_NO = L.KEY_NO), "
               "MAX(L.MEMBER_NAME)) AS KEY_NAME, MIN(L.USE_DATE_FROM) AS DATE_FROM, MAX(L.USE_DATE_TO) AS DATE_TO, "
               "COUNT(*) AS MADE_QTY, SUM(L.USED) AS USED_QTY, COUNT(*) - SUM(L.USED) AS LEFT_QTY "
               "FROM (SELECT %1 AS KEY_NO, B.MEMBER_NAME, B.USE_DATE_FROM, B.USE_DATE_TO, "
               "CASE WHEN EXISTS (SELECT 1 FROM IA010MS S WHERE S.ACCEPT_MEMBER_NO = B.MEMBER_NO) THEN 1 ELSE 0 END AS USED "
               "FROM BA040MS B WHERE %2) L GROUP BY L.KEY_NO ORDER BY L.KEY_NO")
        .arg(keyColumn, filter);
}
const QList<Column> kCouponFamilyCols = {txt("KEY_NO", "대표번호", 20),  txt("KEY_NAME", "쿠폰명", 40),
                                         date("DATE_FROM", "사용시작"),  date("DATE_TO", "사용종료"),
                                         amt("MADE_QTY", "제작수량", 16), amt("USED_QTY", "사용수량", 16),
                                         amt("LEFT_QTY", "미사용", 16)};

// Coupon numbers of a package coupon master, joined with their outlet row for its management
// number (an empty management number takes every row).
const QString kMasterCoupons = QStringLiteral(
    "FROM BA040MS B LEFT JOIN JI030MS R ON R.PKG_MASTER_NO = B.MAIN_MEMBER_NO AND CAST(R.SEQ_NO AS VARCHAR(10)) = B.JOB_CODE "
    "WHERE B.MAIN_MEMBER_NO = :PKG_MASTER_NO AND B.MEMBER_NO NOT LIKE '70%' "
    "AND (:MANAGE_NUMBER IS NULL OR R.MANAGE_NUMBER = :MANAGE_NUMBER)");
Param masterKey() { return {QStringLiteral("PKG_MASTER_NO"), QStringLiteral("쿠폰마스타번호"), PK::Key, {}}; }
QList<Param> manageMaster() { return {text("MANAGE_NUMBER", "관리번호"), masterKey()}; }

// Hours of one outlet (or the complex): member, group and general lines (adult/child code other
// than "Z"), the "Z" lines apart as others, and all of them.
QString hourlySql() {
    return QStringLiteral(
               "SELECT L.SALE_HOUR, %1, %2, %3, %5, %4 FROM (SELECT G.SALE_HOUR, G.CLASS_NAME, %6 AS DAESO, G.SALE_QTY, "
               "G.SALE_AMT FROM %7) L GROUP BY L.SALE_HOUR ORDER BY L.SALE_HOUR")
        .arg(sumIf(QStringLiteral("L.DAESO <> 'Z' AND L.CLASS_NAME = '회원'"), QStringLiteral("MEMBER")),
             sumIf(QStringLiteral("L.DAESO <> 'Z' AND L.CLASS_NAME = '단체'"), QStringLiteral("GROUP")),
             sumIf(QStringLiteral("L.DAESO <> 'Z' AND L.CLASS_NAME = '일반'"), QStringLiteral("GENERAL")),
             sumIf(QStringLiteral("1 = 1"), QStringLiteral("TOTAL")), sumIf(QStringLiteral("L.DAESO = 'Z'"), QStringLiteral("ETC")),
             kGroupDaeso,
             menuGroups(kPeriod + QStringLiteral(" AND ") + kOutletOrComplex,
                        {kSaleHour, {customerClass(QStringLiteral("단체")), QStringLiteral("CLASS_NAME")}}, kQtyAmt));
}

const QList<Column> kClassAmounts = {amt("MEMBER_QTY", "회원수량", 14),  amt("MEMBER_AMT", "회원매출"),
                                     amt("GROUP_QTY", "단체수량", 14),   amt("GROUP_AMT", "단체매출"),
                                     amt("GENERAL_QTY", "일반수량", 14), amt("GENERAL_AMT", "일반매출")};
const QList<Column> kEtcAmounts = {amt("ETC_QTY", "기타수량", 14), amt("ETC_AMT", "기타매출")};
const QList<Column> kTotalAmounts = {amt("TOTAL_QTY", "합계수량", 14), amt("TOTAL_AMT", "합계매출")};

const QList<Column> kAdultChild = {amt("ADULT_QTY", "대인수량", 14), amt("ADULT_AMT", "대인매출"),
                                   amt("CHILD_QTY", "소인수량", 14), amt("CHILD_AMT", "소인매출")};

// How each report is printed: the program id of the screen or viewer window that opens it, a
// title where the report name is an internal one, and the field whose groups get a subtotal.
struct Presentation {
    const char* name;
    const char* programId;
    const char* title;
    const char* subtotalField;
};
const Presentation kPresentation[] = {
    {"메뉴구분코드별영업장매출집계", "JCS131", "", ""},
    {"식음영업장메뉴구분별매출집계", "JCS132", "", ""},
    {"사우나매출집계", "JCS160", "", ""},
    {"사우나시간별매출집계", "JCS161", "", ""},
    {"MENU_UPJANG", "JCS170", "영업장 메뉴별 매출현황", ""},
    {"HWIRUN", "JCS180", "휘런카드 할인 매출현황", "SALE_DATE"},
    {"영업장별우대할인매출집계", "JCS181", "", ""},
    {"곤도라우대할인매출집계", "JCS182", "", ""},
    {"식음업장일자별매출", "JCS183", "", "SALE_DATE"},
    {"영업장별카드할인매출집계", "JCS184", "", ""},
    {"골프도파카드할인집계", "JCS184", "", "SALE_DATE"},
    {"3036", "JCS190", "파로니아 판매 내역", "SALE_DATE"},
    {"3036_HAP", "JCS200", "파로니아 메뉴별 판매 집계", ""},
    {"동계시즌영업장별매출집계", "JCS500", "", ""},
    {"연회영업장별매출집계조회", "JDS011", "", ""},
    {"관광연합회발권현황", "JDS040", "", ""},
    {"관광연합회일자별발권현황", "JDS041", "", "SALE_DATE"},
    {"관광연합회전년대비발권현황", "JDS042", "", ""},
    {"전자결재승인전표발행2", "JCS300", "전자결재승인전표발행", ""},
    {"전자결재승인전표발행", "JCR300", "", ""},
    {"영업장POS메뉴등록리스트_일반", "JBR091", "영업장 POS 메뉴 등록 리스트", ""},
    {"영업장POS메뉴등록리스트_노르벤", "JBR091", "영업장 POS 메뉴 등록 리스트 (노르벤)", ""},
    {"일일스키할인", "JES070", "", "SALE_DATE"},
    {"우대할인별매출", "JES080", "", ""},
    {"시즌권카드재고현황", "JFS041", "", ""},
    {"시즌권카드재고현황(전체)", "JFS041", "", ""},
    {"RF카드재고현황_창고", "JFS070", "RF카드 재고현황 (창고 재고)", ""},
    {"RF카드재고현황_총괄", "JFS070", "RF카드 재고현황 (총괄 재고)", ""},
    {"RF카드재고현황_개별", "JFS070", "RF카드 재고현황 (위치별 재고)", "M_DATE"},
    {"쿠폰번호판매조회", "JFS090", "", "SALE_DATE"},
    {"환급기일일마감", "JFR120", "", ""},
    {"RF보증금일자별환급현황", "JFI130", "", "RETURN_DATE"},
    {"일자별폐기(RFID Card)현황", "JFI130", "", "SALE_DATE"},
    {"국립공원Account실적조회", "JGS060", "", ""},
    {"다휘입주민할인", "JGR091", "", ""},
    {"모바일쿠폰집계_모바일구분", "JIS021", "모바일쿠폰 집계 (모바일구분)", ""},
    {"모바일쿠폰집계_우대구분", "JIS021", "모바일쿠폰 집계 (우대구분)", ""},
    {"쿠폰관리이용집계", "JIS022", "", ""},
    {"쿠폰교환권제작및사용현황", "JIS023", "", ""},
    {"쿠폰객실PKG제작및사용현황", "JIS023", "", ""},
    {"쿠폰일반제작및사용현황", "JIS023", "", ""},
    {"쿠폰관리조회", "JIS073", "", ""},
    {"무료쿠폰이용집계", "JIS074", "", ""},
    {"골프패키지기간별예약현황집계", "JIS120", "", "COME_DATE"},
    {"골프패키지식음쿠폰이용현황", "JIS120", "", "SALE_DATE"},
    {"루안체메뉴별일자별매출집계", "JJR050", "", "MENU_NAME"},
    {"루안체고객구분별매출집계", "JJR050_2", "", ""},
    {"업장별시간별매출집계", "JJR051", "", ""},
    {"업장별시간별메뉴구분집계", "JJR051_2", "", ""},
    {"루안체일자별메뉴별매출집계", "JJR052", "", "SALE_DATE"},
    {"루안체일자별매출집계", "JJR052_2", "", ""},
    {"FREE_IN_FREE_OUT리스트", "JJR060", "FREE IN / FREE OUT 리스트", ""},
    {"루안체한식당일별집계", "JJR071", "", ""},
    {"루안체한식당일매출", "JJR072", "", ""},
    {"일자별막걸리프로모션판매현황", "JJR112", "", "SALE_DATE"},
    {"곤도라예약발권및탑승현황", "JXS240", "", ""},
};

QList<Definition> buildCatalog() {
    QList<Definition> r;
    const auto add = [&r](const char* name, QList<Param> params, const QString& sql, QList<Column> columns) -> Definition& {
        r.append(Definition{QString::fromUtf8(name), std::move(params), sql, std::move(columns), {}});
        return r.last();
    };

    // ---- sales launchers

    // Sales of the period per outlet and menu class: quantity, sale, net, VAT and service charge.
    add("메뉴구분코드별영업장매출집계", {from(), to(), outlet()}, salesByMenuClass({}, true), kMenuClassCols);
    // The same for the F&B outlets (type 3x), narrowed to group (accepted number "41…") or
    // general customers.
    add("식음영업장메뉴구분별매출집계", {from(), to(), outlet(), choice("GUEST_CLASS", "고객구분", {{}, u"단체"_s, u"일반"_s})},
        salesByMenuClass(QStringLiteral(" AND %1 AND (:GUEST_CLASS IS NULL OR CASE WHEN SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' '), "
                                        "1, 2) = '41' THEN '단체' ELSE '일반' END = :GUEST_CLASS)")
                             .arg(outletsOfType(QStringLiteral("3"))), false),
        kMenuClassCols);
    // Sauna sales (outlet 4053 and the spa complex) per outlet and menu, adult or child.
    add("사우나매출집계", {from(), to()},
        QStringLiteral("SELECT L.UPJANG_CODE, %1 AS UPJANG_NAME, L.MENU_NAME, %2 AS DAESO_NAME, SUM(L.SALE_QTY) AS SALE_QTY, "
                       "SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT G.UPJANG_CODE, %3 AS MENU_NAME, %4 AS DAESO, G.SALE_QTY, "
                       "G.SALE_AMT FROM %5) L GROUP BY L.UPJANG_CODE, L.MENU_NAME, L.DAESO "
                       "ORDER BY L.UPJANG_CODE, L.MENU_NAME, L.DAESO")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), daesoName(QStringLiteral("L.DAESO")), kGroupMenuName,
                 kGroupDaeso, menuGroups(kPeriod + QStringLiteral(" AND ") + kSauna, {}, kQtyAmt)),
        outletCols() + QList<Column>{txt("MENU_NAME", "메뉴명", 40), txt("DAESO_NAME", "대소", 10),
                                     amt("SALE_QTY", "수량", 14), amt("SALE_AMT", "매출금액")});
    // Sauna sales per hour of the sale time: adults, children, others ("Z" and menus without a
    // row) and all.
    add("사우나시간별매출집계", {from(), to()},
        QStringLiteral("SELECT L.SALE_HOUR, %1, %2, %3, %4 FROM (SELECT G.SALE_HOUR, %5 AS DAESO, G.SALE_QTY, G.SALE_AMT "
                       "FROM %6) L GROUP BY L.SALE_HOUR ORDER BY L.SALE_HOUR")
            .arg(sumIf(QStringLiteral("L.DAESO = '1'"), QStringLiteral("ADULT")),
                 sumIf(QStringLiteral("L.DAESO = '2'"), QStringLiteral("CHILD")),
                 sumIf(QStringLiteral("L.DAESO NOT IN ('1', '2')"), QStringLiteral("ETC")),
                 sumIf(QStringLiteral("1 = 1"), QStringLiteral("TOTAL")), kGroupDaeso,
                 menuGroups(kPeriod + QStringLiteral(" AND ") + kSauna, {kSaleHour}, kQtyAmt)),
        QList<Column>{txt("SALE_HOUR", "시간", 10)} + kAdultChild + kEtcAmounts + kTotalAmounts);
    // Menu sales of an outlet: quantity, discount and sale per menu code.
    add("MENU_UPJANG", {outlet(), from(), to()},
        QStringLiteral("SELECT G.UPJANG_CODE, %1 AS UPJANG_NAME, G.MENU_CODE, %2 AS MENU_NAME, G.SALE_QTY, G.DC_AMT, "
                       "G.SALE_AMT FROM %3 ORDER BY G.UPJANG_CODE, G.MENU_CODE")
            .arg(outletName(QStringLiteral("G.UPJANG_CODE")), kGroupMenuName,
                 menuGroups(kPeriod + QStringLiteral(" AND ") + kOutletOpt, {},
                            summed({QStringLiteral("SALE_QTY"), QStringLiteral("DC_AMT"), QStringLiteral("SALE_AMT")}))),
        outletCols() + QList<Column>{txt("MENU_CODE", "메뉴코드", 16), txt("MENU_NAME", "메뉴명", 40), amt("SALE_QTY", "수량", 14),
                                     amt("DC_AMT", "할인금액"), amt("SALE_AMT", "매출금액")});
    // Card-discount lines of the outlet (member 9100008055) per bill line, with the card
    // approvals of the bill whose card company begins with "휘런".
    add("HWIRUN", {from(), to(), outlet()},
        QStringLiteral("SELECT L.SALE_DATE, L.POS_NO, L.BILL_NO, L.GROSS_AMT, L.SALE_AMT, L.SALE_QTY, L.GROSS_AMT - L.SALE_AMT "
                       "AS DC_AMT, C.CARD_COMPANY_NAME, C.ISSUE_COMPANY_NAME, C.CARD_NO FROM (SELECT A.SALE_DATE, A.UPJANG_CODE, "
                       "A.POS_NO, A.BILL_NO, A.BILL_SEQ, SUM(%3) AS GROSS_AMT, SUM(A.SALE_QTY) AS SALE_QTY, "
                       "SUM(A.SALE_AMT) AS SALE_AMT FROM IA010MS A WHERE %1 AND %2 AND A.MEMBER_NO = '9100008055' "
                       "GROUP BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ HAVING SUM(A.SALE_QTY) <> 0) L "
                       "JOIN IA030MS C ON C.SALE_DATE = L.SALE_DATE AND C.UPJANG_CODE = L.UPJANG_CODE AND C.POS_NO = L.POS_NO "
                       "AND C.BILL_NO = L.BILL_NO AND C.CARD_COMPANY_NAME LIKE '휘런%' "
                       "ORDER BY L.SALE_DATE, L.POS_NO, L.BILL_NO, L.BILL_SEQ")
            .arg(kPeriod, kOutletOpt, kGross),
        {date("SALE_DATE"), txt("POS_NO", "POS번호", 10), txt("BILL_NO", "빌번호", 12), amt("GROSS_AMT", "판매정상금액"),
         amt("SALE_AMT", "판매금액"), amt("SALE_QTY", "수량", 12), amt("DC_AMT", "할인금액"), txt("CARD_COMPANY_NAME", "매입사명", 22),
         txt("ISSUE_COMPANY_NAME", "발급사명", 22), masked("CARD_NO", "카드번호", 30)});
    // Preferential-discount sales per outlet and discount class ('DC' numbers).
    add("영업장별우대할인매출집계", {from(), to(), outlet(), text("DC_CLASS", "할인구분")},
        discountSales(QStringLiteral("B.NATION_CODE = 'DC'"), QStringLiteral("DC_CLASS"), QStringLiteral(" AND ") + kOutletOpt,
                      QStringLiteral("L.UPJANG_CODE, L.DC_CLASS"),
                      QStringLiteral("L.UPJANG_CODE, %1 AS UPJANG_NAME, L.DC_CLASS").arg(outletName(QStringLiteral("L.UPJANG_CODE")))),
        outletCols() + QList<Column>{txt("DC_CLASS", "할인구분", 24)} + kDiscountAmounts);
    // Gondola preferential-discount sales per discount class and menu.
    add("곤도라우대할인매출집계", {from(), to(), outlet(), text("DC_CLASS", "할인구분")},
        discountSales(QStringLiteral("B.NATION_CODE = 'DC'"), QStringLiteral("DC_CLASS"), QStringLiteral(" AND ") + kOutletOpt,
                      QStringLiteral("L.DC_CLASS, L.MENU_NAME"), QStringLiteral("L.DC_CLASS, L.MENU_NAME")),
        QList<Column>{txt("DC_CLASS", "할인구분", 24), txt("MENU_NAME", "메뉴명", 40)} + kDiscountAmounts);
    // F&B sales per day and outlet.
    add("식음업장일자별매출", {from(), to(), outlet()},
        QStringLiteral("SELECT A.SALE_DATE, A.UPJANG_CODE, %1 AS UPJANG_NAME, SUM(A.SALE_QTY) AS SALE_QTY, "
                       "SUM(A.SALE_AMT) AS SALE_AMT, SUM(A.NET_AMT) AS NET_AMT, SUM(A.VAT_AMT) AS VAT_AMT, "
                       "SUM(A.TIP_AMT) AS TIP_AMT FROM IA010MS A WHERE %2 AND %3 AND %4 "
                       "GROUP BY A.SALE_DATE, A.UPJANG_CODE ORDER BY A.SALE_DATE, A.UPJANG_CODE")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE")), kPeriod, kOutletOpt, outletsOfType(QStringLiteral("3"))),
        QList<Column>{date("SALE_DATE")} + outletCols() +
            QList<Column>{amt("SALE_QTY", "수량", 14), amt("SALE_AMT", "매출금액"), amt("NET_AMT", "공급가액"),
                          amt("VAT_AMT", "부가세", 18), amt("TIP_AMT", "봉사료", 18)});
    // Card-company discount sales per outlet and card class ('CARD' numbers).
    add("영업장별카드할인매출집계", {from(), to(), text("CARD_CLASS", "카드사")},
        discountSales(QStringLiteral("B.BIRTH_DAY = 'CARD'"), QStringLiteral("CARD_CLASS"), {},
                      QStringLiteral("L.UPJANG_CODE, L.DC_CLASS"),
                      QStringLiteral("L.UPJANG_CODE, %1 AS UPJANG_NAME, L.DC_CLASS").arg(outletName(QStringLiteral("L.UPJANG_CODE")))),
        outletCols() + QList<Column>{txt("DC_CLASS", "카드사", 24)} + kDiscountAmounts);
    // Card-company discount sales of the golf outlets (type 2x) per day and outlet.
    add("골프도파카드할인집계", {from(), to(), text("CARD_CLASS", "카드사")},
        discountSales(QStringLiteral("B.BIRTH_DAY = 'CARD'"), QStringLiteral("CARD_CLASS"),
                      QStringLiteral(" AND ") + outletsOfType(QStringLiteral("2")), QStringLiteral("L.SALE_DATE, L.UPJANG_CODE"),
                      QStringLiteral("L.SALE_DATE, L.UPJANG_CODE, %1 AS UPJANG_NAME").arg(outletName(QStringLiteral("L.UPJANG_CODE")))),
        QList<Column>{date("SALE_DATE")} + outletCols() + kDiscountAmounts);
    // The outlet's lines on closed days with cost price, discount and sale.
    add("3036", {from(), to(), outlet()},
        QStringLiteral("SELECT A.SALE_DATE, A.POS_NO, A.BILL_NO, M.MENU_NAME, A.UNIT_AMT, A.SALE_QTY, %1 AS GROSS_AMT, "
                       "%1 - A.SALE_AMT AS DC_AMT, A.SALE_AMT ").arg(kGross) +
            kClosedLines + QStringLiteral(" ORDER BY A.SALE_DATE, A.POS_NO, A.BILL_NO, A.MENU_CODE"),
        {date("SALE_DATE"), txt("POS_NO", "POS번호", 10), txt("BILL_NO", "빌번호", 12), txt("MENU_NAME", "메뉴명", 40),
         cnt("UNIT_AMT", "원가", 16), amt("SALE_QTY", "수량", 12), amt("GROSS_AMT", "판매원가금액"), amt("DC_AMT", "할인금액"),
         amt("SALE_AMT", "판매금액")});
    // The same lines summed per menu, discount rate and price, by menu name.
    add("3036_HAP", {from(), to(), outlet()},
        QStringLiteral("SELECT A.MENU_CODE, M.MENU_NAME, A.DC_RATE, A.UNIT_AMT, SUM(A.SALE_QTY) AS SALE_QTY, "
                       "SUM(%1) AS GROSS_AMT, SUM(%1 - A.SALE_AMT) AS DC_AMT, SUM(A.SALE_AMT) AS SALE_AMT ").arg(kGross) +
            kClosedLines +
            QStringLiteral(" GROUP BY A.MENU_CODE, M.MENU_NAME, A.DC_RATE, A.UNIT_AMT ORDER BY M.MENU_NAME, A.MENU_CODE, "
                           "A.DC_RATE, A.UNIT_AMT"),
        {txt("MENU_CODE", "메뉴코드", 16), txt("MENU_NAME", "메뉴명", 40), cnt("DC_RATE", "할인율", 10), cnt("UNIT_AMT", "원가금액"),
         amt("SALE_QTY", "수량", 12), amt("GROSS_AMT", "합계"), amt("DC_AMT", "할인금액"), amt("SALE_AMT", "판매금액")});
    // Winter-season sales per outlet, narrowed to an outlet type, an outlet and adults or
    // children, with the adult and child split.
    add("동계시즌영업장별매출집계",
        {from(), to(), choice("UPJANG_TYPE", "업장구분", {{}, u"10"_s, u"30"_s, u"50"_s}), outlet(),
         choice("DAESO_CODE", "대소구분", {{}, u"1"_s, u"2"_s}, {{}, u"대인"_s, u"소인"_s})},
        QStringLiteral("%8SELECT L.UPJANG_CODE, %1 AS UPJANG_NAME, %2, %3, %7, %4 FROM (SELECT G.UPJANG_CODE, %5 AS DAESO, "
                       "G.SALE_QTY, G.SALE_AMT FROM %6) L "
                       "WHERE (:DAESO_CODE IS NULL OR L.DAESO = :DAESO_CODE) GROUP BY L.UPJANG_CODE ORDER BY L.UPJANG_CODE")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), sumIf(QStringLiteral("L.DAESO = '1'"), QStringLiteral("ADULT")),
                 sumIf(QStringLiteral("L.DAESO = '2'"), QStringLiteral("CHILD")), sumIf(QStringLiteral("1 = 1"), QStringLiteral("TOTAL")),
                 kGroupDaeso,
                 menuGroups(kOnOutlet + QStringLiteral(" AND ") + kPeriod + QStringLiteral(" AND ") + kOutletOpt +
                                QStringLiteral(" AND (:UPJANG_TYPE IS NULL OR A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM JA010MS T "
                                               "WHERE T.UPJANG_TYPE = :UPJANG_TYPE))"),
                            {}, kQtyAmt, false, kOutletByOutlet),
                 sumIf(QStringLiteral("L.DAESO NOT IN ('1', '2')"), QStringLiteral("ETC")), kLedgerOutlets),
        outletCols() + kAdultChild + kEtcAmounts + kTotalAmounts);
    // Banquet sales (accepted numbers "41…") per event and outlet, narrowed to one event number.
    add("연회영업장별매출집계조회", {from(), to(), text("EVENT_NO", "단체연회번호")},
        QStringLiteral("SELECT L.EVENT_NO, COALESCE((SELECT MAX(E.EVENT_NAME) FROM FA010MS E WHERE E.EVENT_NO = L.EVENT_NO), "
                       "(SELECT MAX(E.EVENT_NAME) FROM FA010MS E WHERE E.MEMBER_NO = L.EVENT_NO), (SELECT MAX(B.MEMBER_NAME) "
                       "FROM BB010MS B WHERE B.MEMBER_NO = L.EVENT_NO)) AS EVENT_NAME, L.UPJANG_CODE, %1 AS UPJANG_NAME, "
                       "SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.ACCEPT_MEMBER_NO AS EVENT_NO, "
                       "A.UPJANG_CODE, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE %2 AND A.ACCEPT_MEMBER_NO LIKE '41%' "
                       "AND (:EVENT_NO IS NULL OR A.ACCEPT_MEMBER_NO = :EVENT_NO)) L GROUP BY L.EVENT_NO, L.UPJANG_CODE "
                       "ORDER BY L.EVENT_NO, L.UPJANG_CODE")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), kPeriod),
        QList<Column>{txt("EVENT_NO", "연회번호", 18), txt("EVENT_NAME", "행사명", 36)} + outletCols() +
            QList<Column>{amt("SALE_QTY", "수량", 14), amt("SALE_AMT", "매출금액")});
    // Tickets of the association's member cards per card.
    add("관광연합회발권현황", {from(), to()},
        QStringLiteral("SELECT L.MEMBER_NO, %1 AS MEMBER_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT "
                       "FROM (%2) L GROUP BY L.MEMBER_NO ORDER BY L.MEMBER_NO")
            .arg(kAssociationName, associationLines(kPeriod)),
        {txt("MEMBER_NO", "관리번호", 18), txt("MEMBER_NAME", "업체명", 40), amt("SALE_QTY", "발권수량"), amt("SALE_AMT", "발권금액")});
    // The same per day and card, narrowed to one management number.
    add("관광연합회일자별발권현황", {from(), to(), text("MEMBER_NO", "관리번호")},
        QStringLiteral("SELECT L.SALE_DATE, L.MEMBER_NO, %1 AS MEMBER_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) "
                       "AS SALE_AMT FROM (%2) L WHERE (:MEMBER_NO IS NULL OR L.MEMBER_NO = :MEMBER_NO) "
                       "GROUP BY L.SALE_DATE, L.MEMBER_NO ORDER BY L.SALE_DATE, L.MEMBER_NO")
            .arg(kAssociationName, associationLines(kPeriod)),
        {date("SALE_DATE"), txt("MEMBER_NO", "관리번호", 18), txt("MEMBER_NAME", "업체명", 40), amt("SALE_QTY", "발권수량"),
         amt("SALE_AMT", "발권금액")});
    // Per card: the period against the same period one year earlier.
    {
        Definition& d = add(
            "관광연합회전년대비발권현황", {from(), to()},
            QStringLiteral("SELECT L.MEMBER_NO, %1 AS MEMBER_NAME, "
                           "SUM(CASE WHEN L.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE THEN L.SALE_QTY ELSE 0 END) AS CUR_QTY, "
                           "SUM(CASE WHEN L.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE THEN L.SALE_AMT ELSE 0 END) AS CUR_AMT, "
                           "SUM(CASE WHEN L.SALE_DATE BETWEEN :PREV_FROM AND :PREV_TO THEN L.SALE_QTY ELSE 0 END) AS PREV_QTY, "
                           "SUM(CASE WHEN L.SALE_DATE BETWEEN :PREV_FROM AND :PREV_TO THEN L.SALE_AMT ELSE 0 END) AS PREV_AMT "
                           "FROM (%2) L GROUP BY L.MEMBER_NO ORDER BY L.MEMBER_NO")
                .arg(kAssociationName, associationLines(QStringLiteral(
                                           "(A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE OR A.SALE_DATE BETWEEN :PREV_FROM AND :PREV_TO)"))),
            {txt("MEMBER_NO", "관리번호", 18), txt("MEMBER_NAME", "업체명", 36), amt("CUR_QTY", "당해수량", 16),
             amt("CUR_AMT", "당해금액"), amt("PREV_QTY", "전년수량", 16), amt("PREV_AMT", "전년금액")});
        d.extraBinds = [](const QStringList& values, NamedValues& binds) {
            const auto yearBefore = [](const QString& ymd) {
                const QDate day = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
                if (day.isValid()) return day.addYears(-1).toString(QStringLiteral("yyyyMMdd"));
                // A date as typed that is none of the calendar ("20270230"): the same text a year earlier.
                bool isYear = false;
                const int year = ymd.left(4).toInt(&isYear);
                return isYear && year > 0 ? QString::number(year - 1).rightJustified(4, u'0') + ymd.mid(4) : ymd;
            };
            binds.insert(QStringLiteral("PREV_FROM"), yearBefore(values.value(0)));
            binds.insert(QStringLiteral("PREV_TO"), yearBefore(values.value(1)));
        };
    }
    // The approval slip of one bill (embedded view and print).
    add("전자결재승인전표발행2", slipParams(), slipSql(), kSlipCols);
    add("전자결재승인전표발행", slipParams(), slipSql(), kSlipCols);

    // ---- POS menu layout

    // The POS buttons of an outlet per group with their menu and price.
    add("영업장POS메뉴등록리스트_일반",
        {outlet(), {QStringLiteral("MENU_GROUP_NO"), QStringLiteral("메뉴그룹"), PK::Number, {}}, menuPattern()}, kPosMenuSql,
        {cnt("MENU_GROUP_NO", "그룹번호", 12), txt("MENU_GROUP_NAME", "그룹명", 28), cnt("DISPLAY_SEQ", "순서", 10),
         txt("MENU_CODE", "메뉴코드", 16), txt("MENU_NAME", "메뉴명", 40), cnt("UNIT_AMT", "판매단가", 18)});
    // The menus of a hotel F&B outlet by middle type.
    add("영업장POS메뉴등록리스트_노르벤", {outlet(), text("TYPE_CODE", "분류번호"), menuPattern()}, kHotelMenuSql,
        {txt("TYPE_CODE", "분류번호", 14), txt("TYPE_NAME", "분류명", 28), txt("MENU_CODE", "메뉴코드", 16),
         txt("MENU_NAME", "메뉴명", 40), cnt("UNIT_AMT", "판매단가", 18)});

    // ---- discounts, tickets and coupons

    // Discounted ski-area lines (sports outlets, sale below unit price times quantity) per day,
    // outlet and menu.
    add("일일스키할인", {from(), to()},
        QStringLiteral("SELECT L.SALE_DATE, %1 AS UPJANG_NAME, L.MENU_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.GROSS_AMT) AS "
                       "GROSS_AMT, SUM(L.GROSS_AMT) - SUM(L.SALE_AMT) AS DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT "
                       "G.SALE_DATE, G.UPJANG_CODE, %2 AS MENU_NAME, G.SALE_QTY, G.GROSS_AMT, G.SALE_AMT FROM %3) L "
                       "GROUP BY L.SALE_DATE, L.UPJANG_CODE, L.MENU_NAME ORDER BY L.SALE_DATE, L.UPJANG_CODE, L.MENU_NAME")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), kGroupMenuName,
                 menuGroups(QStringLiteral("%1 AND %2 AND A.UNIT_AMT * A.SALE_QTY <> A.SALE_AMT")
                                .arg(kPeriod, outletsOfType(QStringLiteral("5"))),
                            {kSaleDate},
                            {{QStringLiteral("A.SALE_QTY"), QStringLiteral("SALE_QTY")}, {kGross, QStringLiteral("GROSS_AMT")},
                             {QStringLiteral("A.SALE_AMT"), QStringLiteral("SALE_AMT")}})),
        QList<Column>{date("SALE_DATE"), txt("UPJANG_NAME", "영업장명", 26), txt("MENU_NAME", "메뉴명", 40)} + kDiscountAmounts);
    // Sales of preferential classes (the line's guest type, names of Z0006) per class and outlet.
    // The lines are summed per day, class and outlet first, the order of the class index, so that
    // only those few sums are sorted.
    add("우대할인별매출", {from(), to(), text("GUEST_TYPE", "우대구분")},
        QStringLiteral("SELECT L.GUEST_TYPE, %1 AS GUEST_NAME, L.UPJANG_CODE, %2 AS UPJANG_NAME, SUM(L.SALE_QTY) AS SALE_QTY, "
                       "SUM(L.GROSS_AMT) AS GROSS_AMT, SUM(L.GROSS_AMT) - SUM(L.SALE_AMT) AS DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT "
                       "FROM (SELECT A.GUEST_TYPE, A.UPJANG_CODE, SUM(A.SALE_QTY) AS SALE_QTY, SUM(%4) AS GROSS_AMT, "
                       "SUM(A.SALE_AMT) AS SALE_AMT FROM IA010MS A WHERE %3 AND A.GUEST_TYPE IS NOT NULL AND (:GUEST_TYPE IS "
                       "NULL OR A.GUEST_TYPE = :GUEST_TYPE) GROUP BY A.SALE_DATE, A.GUEST_TYPE, A.UPJANG_CODE) L "
                       "GROUP BY L.GUEST_TYPE, L.UPJANG_CODE ORDER BY L.GUEST_TYPE, L.UPJANG_CODE")
            .arg(codeName(QStringLiteral("Z0006"), QStringLiteral("L.GUEST_TYPE")), outletName(QStringLiteral("L.UPJANG_CODE")), kPeriod,
                 kGross),
        QList<Column>{txt("GUEST_TYPE", "우대구분", 12), txt("GUEST_NAME", "우대구분명", 26)} + outletCols() + kDiscountAmounts);
    // The card ledger of season-pass ("SI") or employee ("ST") cards in the period, with the
    // running stock.
    add("시즌권카드재고현황", {from(), to(), choice("M_GUBUN", "카드구분", {u"SI"_s, u"ST"_s}, {u"시즌권"_s, u"사원증"_s})},
        QStringLiteral("SELECT A.M_DATE, A.IPGO_QTY, A.CHULGO_QTY, A.PRINT_QTY, A.PRINT_ETC, A.POOR_QTY, %1 AS STOCK_QTY, "
                       "A.REMARKS FROM JR040MS A WHERE A.M_GUBUN = :M_GUBUN AND A.M_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                       "ORDER BY A.M_DATE")
            .arg(kCardStock),
        QList<Column>{date("M_DATE", "관리일자")} + kCardMoves + QList<Column>{{u"STOCK_QTY"_s, u"재고"_s, 16, CK::Balance}, txt("REMARKS", "비고", 36)})
        .negativeNote = kCardNegative;
    // Both card kinds over the whole ledger.
    add("시즌권카드재고현황(전체)", {{QStringLiteral("ALL"), QStringLiteral("조건"), PK::Ignored, {}}},
        QStringLiteral("SELECT A.M_GUBUN, CASE A.M_GUBUN WHEN 'SI' THEN '시즌권' WHEN 'ST' THEN '사원증' ELSE A.M_GUBUN END AS "
                       "GUBUN_NAME, SUM(A.IPGO_QTY) AS IPGO_QTY, SUM(A.CHULGO_QTY) AS CHULGO_QTY, SUM(A.PRINT_QTY) AS PRINT_QTY, "
                       "SUM(A.PRINT_ETC) AS PRINT_ETC, SUM(A.POOR_QTY) AS POOR_QTY, SUM(COALESCE(A.IPGO_QTY, 0) - "
                       "COALESCE(A.PRINT_QTY, 0) - COALESCE(A.PRINT_ETC, 0) - COALESCE(A.POOR_QTY, 0)) AS STOCK_QTY "
                       "FROM JR040MS A GROUP BY A.M_GUBUN ORDER BY A.M_GUBUN"),
        QList<Column>{txt("M_GUBUN", "카드구분", 12), txt("GUBUN_NAME", "구분명", 20)} + kCardMoves +
            QList<Column>{amt("STOCK_QTY", "재고", 16)})
        .negativeNote = kCardNegative;
    // Refund-ticket stock per location (JM001); the tickets taken in at an inspection of the refund
    // windows have no location.
    add("RF카드재고현황_창고", {},
        QStringLiteral("SELECT A.STORE_CODE, CASE WHEN A.STORE_CODE IS NULL THEN '환급기 검수입고' ELSE %1 END AS STORE_NAME, %2 "
                       "FROM IA070MS A GROUP BY A.STORE_CODE ORDER BY A.STORE_CODE")
            .arg(codeName(QStringLiteral("JM001"), QStringLiteral("A.STORE_CODE")), kRfMoveSums),
        QList<Column>{txt("STORE_CODE", "위치", 10), txt("STORE_NAME", "위치명", 26)} + kRfMoveCols)
        .negativeNote = kRfNegative;
    // Refund-ticket stock moves per month over all locations, with the stock at the month's end.
    add("RF카드재고현황_총괄", {},
        QStringLiteral("SELECT L.M_MONTH, L.IPGO_QTY, L.CHULGO_QTY, L.RETURN_QTY, L.POOR_QTY, L.LOSS_QTY, L.DISUSE_QTY, "
                       "SUM(L.STOCK_QTY) OVER (ORDER BY L.M_MONTH) AS STOCK_QTY FROM (SELECT SUBSTR(A.M_DATE, 1, 4) || '-' || "
                       "SUBSTR(A.M_DATE, 5, 2) AS M_MONTH, %1 FROM IA070MS A GROUP BY SUBSTR(A.M_DATE, 1, 4) || '-' || "
                       "SUBSTR(A.M_DATE, 5, 2)) L ORDER BY L.M_MONTH")
            .arg(kRfMoveSums),
        QList<Column>{txt("M_MONTH", "관리월", 14)} + kRfMoveCols.mid(0, 6) +
            QList<Column>{{u"STOCK_QTY"_s, u"월말재고"_s, 14, CK::Balance}})
        .negativeNote = kRfNegative;
    // The moves of one location (all when empty), by date; the kind named ("1" tickets taken in
    // at an inspection, "2" a release to a location and its returns).
    add("RF카드재고현황_개별", {text("STORE_CODE", "위치")},
        QStringLiteral("SELECT A.M_DATE, CASE A.M_GUBUN WHEN '1' THEN '검수입고' WHEN '2' THEN '출고' ELSE A.M_GUBUN END AS "
                       "M_GUBUN, A.STORE_CODE, %1 AS STORE_NAME, A.DEVICE_ID, COALESCE(A.IPGO_QTY, 0) AS IPGO_QTY, "
                       "COALESCE(A.CHULGO_QTY, 0) AS CHULGO_QTY, COALESCE(A.RETURN_QTY, 0) AS RETURN_QTY, COALESCE(A.POOR_QTY, 0) "
                       "AS POOR_QTY, COALESCE(A.LOSS_QTY, 0) AS LOSS_QTY, COALESCE(A.DISUSE_QTY, 0) AS DISUSE_QTY, A.REMARKS "
                       "FROM IA070MS A WHERE (:STORE_CODE IS NULL OR A.STORE_CODE = :STORE_CODE) ORDER BY A.M_DATE, A.IDX")
            .arg(codeName(QStringLiteral("JM001"), QStringLiteral("A.STORE_CODE"))),
        {date("M_DATE", "관리일자"), txt("M_GUBUN", "관리구분", 12), txt("STORE_NAME", "위치", 20), txt("DEVICE_ID", "환급기", 10),
         amt("IPGO_QTY", "입고", 12), amt("CHULGO_QTY", "출고", 12), amt("RETURN_QTY", "반환", 12), amt("POOR_QTY", "불량", 12),
         amt("LOSS_QTY", "손실", 12), amt("DISUSE_QTY", "폐기", 12), txt("REMARKS", "비고", 30)});
    // Coupon-number sales (accepted numbers "7…") by day and number, narrowed to a guest type. The
    // coupon lines are taken first, through the accepted-number index, and named and sorted after:
    // a sort by date in the same statement would lead SQLite to read every line of the period.
    add("쿠폰번호판매조회", {from(), to(), text("GUEST_TYPE", "우대구분")},
        QStringLiteral("WITH L AS MATERIALIZED (SELECT A.SALE_DATE, A.ACCEPT_MEMBER_NO, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, "
                       "A.BILL_SEQ, A.MENU_CODE, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE %3 AND A.ACCEPT_MEMBER_NO LIKE '7%' "
                       "AND (:GUEST_TYPE IS NULL OR A.GUEST_TYPE = :GUEST_TYPE)) "
                       "SELECT A.SALE_DATE, A.ACCEPT_MEMBER_NO, (SELECT MAX(B.MEMBER_NAME) FROM BA040MS B WHERE B.MEMBER_NO = "
                       "A.ACCEPT_MEMBER_NO) AS COUPON_NAME, %1 AS UPJANG_NAME, %2 AS MENU_NAME, A.SALE_QTY, A.SALE_AMT "
                       "FROM L A ORDER BY A.SALE_DATE, A.ACCEPT_MEMBER_NO, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE")), kLineMenuName, kPeriod),
        {date("SALE_DATE"), txt("ACCEPT_MEMBER_NO", "쿠폰번호", 20), txt("COUPON_NAME", "쿠폰명", 30),
         txt("UPJANG_NAME", "영업장", 24), txt("MENU_NAME", "메뉴명", 34), amt("SALE_QTY", "수량", 12), amt("SALE_AMT", "매출금액")});
    // The closing of every refund device on the day.
    add("환급기일일마감", {day(QStringLiteral("마감일자"))},
        QStringLiteral("SELECT A.DEVICE_ID, %1 AS DEVICE_NAME, A.DEPOSIT_AMOUNT, A.CURRENT_CARDCNT, A.CURRENT_AMOUNT, "
                       "A.CONFIRM_CNT, A.CONFIRM_AMT, A.LOSS_CNT, A.LOSS_AMT, A.IPGO_DATE FROM IA050DT A WHERE A.SALE_DATE = :DAY "
                       "ORDER BY LENGTH(A.DEVICE_ID), A.DEVICE_ID, A.IDX")
            .arg(codeName(QStringLiteral("I0012"), QStringLiteral("A.DEVICE_ID"))),
        {txt("DEVICE_ID", "번호", 8), txt("DEVICE_NAME", "환급기", 24), amt("DEPOSIT_AMOUNT", "시재금액", 18),
         amt("CURRENT_CARDCNT", "환급수량", 14), amt("CURRENT_AMOUNT", "환급잔금", 18), amt("CONFIRM_CNT", "검수수량", 14),
         amt("CONFIRM_AMT", "검수금액", 18), amt("LOSS_CNT", "손실수량", 14), amt("LOSS_AMT", "손실금액", 18),
         date("IPGO_DATE", "입고일자")});
    // Deposits refunded per refund day and device: tickets and amount.
    add("RF보증금일자별환급현황", {from(), to()},
        QStringLiteral("SELECT A.RETURN_DATE, A.DEVICE_ID, %1 AS DEVICE_NAME, COUNT(*) AS RETURN_CNT, SUM(A.RETURN_AMT) AS "
                       "RETURN_AMT FROM IA050MS A WHERE A.RETURN_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                       "GROUP BY A.RETURN_DATE, A.DEVICE_ID ORDER BY A.RETURN_DATE, LENGTH(A.DEVICE_ID), A.DEVICE_ID")
            .arg(codeName(QStringLiteral("I0012"), QStringLiteral("A.DEVICE_ID"))),
        {date("RETURN_DATE", "환급일자"), txt("DEVICE_ID", "번호", 8), txt("DEVICE_NAME", "환급기", 30),
         amt("RETURN_CNT", "환급수량"), amt("RETURN_AMT", "환급금액")});
    // Disposed tickets per day and disposal status.
    add("일자별폐기(RFID Card)현황", {from(), to()},
        QStringLiteral("SELECT A.SALE_DATE, A.STAT_GUBUN, CASE A.STAT_GUBUN WHEN '1' THEN '5회사용' WHEN '2' THEN '불량' "
                       "WHEN '3' THEN '손상' WHEN '4' THEN '환급' ELSE '' END AS STAT_NAME, COUNT(*) AS DISUSE_CNT "
                       "FROM IA060MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE GROUP BY A.SALE_DATE, A.STAT_GUBUN "
                       "ORDER BY A.SALE_DATE, A.STAT_GUBUN"),
        {date("SALE_DATE", "폐기일자"), txt("STAT_GUBUN", "폐기코드", 12), txt("STAT_NAME", "폐기코드명", 24),
         amt("DISUSE_CNT", "폐기수량")});
    // Payments per outlet and payment code (names of Z0016): payment lines and amount.
    add("국립공원Account실적조회", {from(), to(), outlet()},
        QStringLiteral("SELECT A.UPJANG_CODE, %1 AS UPJANG_NAME, A.PAY_CODE, %2 AS PAY_NAME, COUNT(*) AS PAY_CNT, "
                       "SUM(A.SALE_AMT) AS SALE_AMT FROM IA020MS A WHERE %3 AND %4 GROUP BY A.UPJANG_CODE, A.PAY_CODE "
                       "ORDER BY A.UPJANG_CODE, A.PAY_CODE")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE")), codeName(QStringLiteral("Z0016"), QStringLiteral("A.PAY_CODE")),
                 kPeriod, kOutletOpt),
        outletCols() + QList<Column>{txt("PAY_CODE", "결제코드", 12), txt("PAY_NAME", "결제구분", 24), amt("PAY_CNT", "건수", 14),
                                     amt("SALE_AMT", "결제금액")});
    // Residents' preferential numbers ("9…" numbers marked Y) per number and outlet.
    add("다휘입주민할인", {from(), to()},
        QStringLiteral("SELECT A.MEMBER_NO, MAX(B.MEMBER_NAME) AS MEMBER_NAME, MAX(B.BIRTH_DAY) AS ROOM_NO, A.UPJANG_CODE, "
                       "%1 AS UPJANG_NAME, SUM(A.SALE_QTY) AS SALE_QTY, SUM(%3) AS GROSS_AMT, "
                       "SUM(%3) - SUM(A.SALE_AMT) AS DC_AMT, SUM(A.SALE_AMT) AS SALE_AMT FROM IA010MS A "
                       "JOIN BA040MS B ON B.MEMBER_NO = A.MEMBER_NO WHERE %2 AND B.MEMBER_NO LIKE '9%' AND B.CALENDAR_CODE = 'Y' "
                       "GROUP BY A.MEMBER_NO, A.UPJANG_CODE ORDER BY A.MEMBER_NO, A.UPJANG_CODE")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE")), kPeriod, kGross),
        QList<Column>{txt("MEMBER_NO", "우대번호", 18), txt("MEMBER_NAME", "명칭", 26), txt("ROOM_NO", "동호수", 14)} + outletCols() +
            kDiscountAmounts);
    // Coupon uses (accepted numbers "7…") per coupon master, or per the numbers' guest type.
    const QString couponUses = QStringLiteral(
        "FROM (SELECT COALESCE(B.MAIN_MEMBER_NO, A.ACCEPT_MEMBER_NO) AS MASTER_NO, B.GUEST_TYPE, A.SALE_QTY, "
        "%2 AS GROSS_AMT, A.SALE_AMT FROM IA010MS A LEFT JOIN BA040MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO "
        "WHERE %1 AND A.ACCEPT_MEMBER_NO LIKE '7%') L ").arg(kPeriod, kGross);
    const QString couponSums = QStringLiteral(
        "COUNT(*) AS USE_CNT, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.GROSS_AMT) AS GROSS_AMT, SUM(L.SALE_AMT) AS SALE_AMT ");
    const QList<Column> couponCols = {amt("USE_CNT", "이용건수", 14), amt("SALE_QTY", "이용수량", 14), amt("GROSS_AMT", "정상금액"),
                                      amt("SALE_AMT", "매출금액")};
    add("모바일쿠폰집계_모바일구분", {from(), to()},
        QStringLiteral("SELECT L.MASTER_NO, (SELECT MAX(K.MEMBER_NAME) FROM BA040MS K WHERE K.MEMBER_NO = L.MASTER_NO) AS "
                       "MASTER_NAME, ") + couponSums + couponUses + QStringLiteral("GROUP BY L.MASTER_NO ORDER BY L.MASTER_NO"),
        QList<Column>{txt("MASTER_NO", "쿠폰마스타", 20), txt("MASTER_NAME", "쿠폰명", 40)} + couponCols);
    add("모바일쿠폰집계_우대구분", {from(), to()},
        QStringLiteral("SELECT L.GUEST_TYPE, %1 AS GUEST_NAME, ").arg(codeName(QStringLiteral("Z0006"), QStringLiteral("L.GUEST_TYPE"))) +
            couponSums + couponUses + QStringLiteral("GROUP BY L.GUEST_TYPE ORDER BY L.GUEST_TYPE"),
        QList<Column>{txt("GUEST_TYPE", "우대구분", 14), txt("GUEST_NAME", "우대구분명", 36)} + couponCols);
    // The outlet rows of a coupon master: numbers issued, numbers with a sale line, the rest.
    add("쿠폰관리이용집계", {masterKey()},
        QStringLiteral("SELECT A.SEQ_NO, A.MANAGE_NUMBER, A.UPJANG_CODE, %1 AS UPJANG_NAME, A.FROM_DATE, A.TO_DATE, "
                       "A.END_NUMBER - A.START_NUMBER + 1 AS ISSUE_QTY, (SELECT COUNT(*) FROM BA040MS B WHERE B.MAIN_MEMBER_NO = "
                       "A.PKG_MASTER_NO AND B.JOB_CODE = CAST(A.SEQ_NO AS VARCHAR(10)) AND B.MEMBER_NO NOT LIKE '70%' AND EXISTS "
                       "(SELECT 1 FROM IA010MS S WHERE S.ACCEPT_MEMBER_NO = B.MEMBER_NO)) AS USED_QTY FROM JI030MS A "
                       "WHERE A.PKG_MASTER_NO = :PKG_MASTER_NO ORDER BY A.SEQ_NO")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE"))),
        {cnt("SEQ_NO", "순번", 8), txt("MANAGE_NUMBER", "관리번호", 14), txt("UPJANG_CODE", "영업장", 12),
         txt("UPJANG_NAME", "영업장명", 26), date("FROM_DATE", "사용시작"), date("TO_DATE", "사용종료"), amt("ISSUE_QTY", "발행수량", 16),
         amt("USED_QTY", "사용수량", 16)});
    // Coupon-making and use per family: exchange coupons ("50…" by range), room-package coupons
    // (numbers of "52…" masters) and the other coupons (numbers of "70…" masters).
    add("쿠폰교환권제작및사용현황", {},
        couponFamilySql(QStringLiteral("COALESCE(B.CAP_MEMBER_NO, B.MEMBER_NO)"), QStringLiteral("B.MEMBER_NO LIKE '50%'")),
        kCouponFamilyCols);
    add("쿠폰객실PKG제작및사용현황", {},
        couponFamilySql(QStringLiteral("B.MAIN_MEMBER_NO"), QStringLiteral("B.MAIN_MEMBER_NO LIKE '52%' AND B.MEMBER_NO NOT LIKE '52%'")),
        kCouponFamilyCols);
    add("쿠폰일반제작및사용현황", {},
        couponFamilySql(QStringLiteral("B.MAIN_MEMBER_NO"), QStringLiteral("B.MAIN_MEMBER_NO LIKE '70%' AND B.MEMBER_NO NOT LIKE '70%'")),
        kCouponFamilyCols);
    // The coupon numbers of a master and management number, with their first use.
    add("쿠폰관리조회", manageMaster(),
        QStringLiteral("SELECT B.MEMBER_NO, B.PASSWORD_NO, R.MANAGE_NUMBER, B.COMPANY_NAME AS UPJANG_CODE, %1 AS UPJANG_NAME, "
                       "B.USE_DATE_FROM, B.USE_DATE_TO, (SELECT MIN(S.SALE_DATE) FROM IA010MS S WHERE S.ACCEPT_MEMBER_NO = "
                       "B.MEMBER_NO) AS USED_DATE ")
                .arg(outletName(QStringLiteral("B.COMPANY_NAME"))) +
            kMasterCoupons + QStringLiteral(" ORDER BY LENGTH(B.PASSWORD_NO), B.PASSWORD_NO, B.MEMBER_NO"),
        {txt("MEMBER_NO", "쿠폰번호", 20), txt("PASSWORD_NO", "일련번호", 12), txt("MANAGE_NUMBER", "관리번호", 14),
         txt("UPJANG_NAME", "영업장", 26), date("USE_DATE_FROM", "사용시작"), date("USE_DATE_TO", "사용종료"),
         date("USED_DATE", "사용일자")});
    // What the free coupons of a master and management number were used for, per outlet and menu.
    add("무료쿠폰이용집계", manageMaster(),
        QStringLiteral("SELECT L.UPJANG_CODE, %1 AS UPJANG_NAME, L.MENU_NAME, COUNT(*) AS USE_CNT, SUM(L.SALE_QTY) AS SALE_QTY, "
                       "SUM(L.GROSS_AMT) AS GROSS_AMT FROM (SELECT A.UPJANG_CODE, %2 AS MENU_NAME, A.SALE_QTY, "
                       "%4 AS GROSS_AMT %3) L GROUP BY L.UPJANG_CODE, L.MENU_NAME "
                       "ORDER BY L.UPJANG_CODE, L.MENU_NAME")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), kLineMenuName,
                 QString(kMasterCoupons).replace(QStringLiteral("FROM BA040MS B "),
                                                 QStringLiteral("FROM BA040MS B JOIN IA010MS A ON A.ACCEPT_MEMBER_NO = B.MEMBER_NO ")),
                 kGross),
        outletCols() + QList<Column>{txt("MENU_NAME", "메뉴명", 40), amt("USE_CNT", "이용건수", 14), amt("SALE_QTY", "이용수량", 14),
                                     amt("GROSS_AMT", "이용금액")});
    // Golf-package bookings per arrival day and outlet, narrowed to an outlet by name.
    add("골프패키지기간별예약현황집계", {from(), to(), text("PLACE", "이용업장")},
        QStringLiteral("SELECT A.COME_DATE, A.UPJANG_CODE, %1 AS UPJANG_NAME, COUNT(DISTINCT A.PKG_RSV_NO) AS RSV_CNT, "
                       "COUNT(*) AS GUEST_CNT FROM CA022MS A WHERE A.COME_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                       "AND (:PLACE IS NULL OR %1 = :PLACE) GROUP BY A.COME_DATE, A.UPJANG_CODE ORDER BY A.COME_DATE, A.UPJANG_CODE")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE"))),
        QList<Column>{date("COME_DATE", "이용일자")} + outletCols() +
            QList<Column>{amt("RSV_CNT", "예약건수"), amt("GUEST_CNT", "예약인원")});
    // F&B coupon uses of golf packages per day and outlet, narrowed to an outlet by name.
    add("골프패키지식음쿠폰이용현황", {from(), to(), text("PLACE", "이용업장")},
        QStringLiteral("SELECT A.SALE_DATE, A.UPJANG_CODE, %1 AS UPJANG_NAME, COUNT(*) AS USE_CNT, SUM(A.SALE_QTY) AS SALE_QTY, "
                       "SUM(A.SALE_AMT) AS SALE_AMT FROM CA023MT A WHERE %2 AND (:PLACE IS NULL OR %1 = :PLACE) "
                       "GROUP BY A.SALE_DATE, A.UPJANG_CODE ORDER BY A.SALE_DATE, A.UPJANG_CODE")
            .arg(outletName(QStringLiteral("A.UPJANG_CODE")), kPeriod),
        QList<Column>{date("SALE_DATE", "이용일자")} + outletCols() +
            QList<Column>{amt("USE_CNT", "쿠폰수"), amt("SALE_QTY", "이용수량"), amt("SALE_AMT", "이용금액")});

    // ---- spa, sauna and lockers

    // Sales of an outlet of the complex (the whole complex when none) per menu and day.
    add("루안체메뉴별일자별매출집계", {from(), to(), outlet()},
        QStringLiteral("SELECT L.MENU_NAME, L.SALE_DATE, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT "
                       "G.SALE_DATE, %1 AS MENU_NAME, G.SALE_QTY, G.SALE_AMT FROM %2) L "
                       "GROUP BY L.MENU_NAME, L.SALE_DATE ORDER BY L.MENU_NAME, L.SALE_DATE")
            .arg(kGroupMenuName, menuGroups(kPeriod + QStringLiteral(" AND ") + kOutletOrComplex, {kSaleDate}, kQtyAmt)),
        {txt("MENU_NAME", "메뉴명", 44), date("SALE_DATE"), amt("SALE_QTY", "수량", 16), amt("SALE_AMT", "매출금액")});
    // Sales of the complex per outlet and customer class (회원, 연회, 일반).
    add("루안체고객구분별매출집계", {from(), to()},
        QStringLiteral("SELECT L.UPJANG_CODE, %1 AS UPJANG_NAME, L.CLASS_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS "
                       "SALE_AMT FROM (SELECT A.UPJANG_CODE, %2 AS CLASS_NAME, A.SALE_QTY, A.SALE_AMT FROM %4 WHERE %3 "
                       "AND A.UPJANG_CODE = O.UPJANG_CODE) L GROUP BY L.UPJANG_CODE, L.CLASS_NAME ORDER BY L.UPJANG_CODE, L.CLASS_NAME")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), customerClass(QStringLiteral("연회")), kPeriod, kComplexLedger),
        outletCols() + QList<Column>{txt("CLASS_NAME", "고객구분", 16), amt("SALE_QTY", "수량", 16), amt("SALE_AMT", "매출금액")});
    // Sales of an outlet (the complex when none) per hour: member, group, general, their total,
    // and the lines without adult/child ("Z") apart.
    add("업장별시간별매출집계", {from(), to(), outlet()}, hourlySql(),
        QList<Column>{txt("SALE_HOUR", "시간", 10)} + kClassAmounts + kEtcAmounts + kTotalAmounts);
    // Sales of an outlet per hour and menu class (J0001).
    add("업장별시간별메뉴구분집계", {from(), to(), outlet()},
        QStringLiteral("SELECT L.SALE_HOUR, L.GUBUN_CODE, %1 AS GUBUN_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT "
                       "FROM (SELECT G.SALE_HOUR, %2 AS GUBUN_CODE, G.SALE_QTY, G.SALE_AMT FROM %3) L "
                       "GROUP BY L.SALE_HOUR, L.GUBUN_CODE ORDER BY L.SALE_HOUR, L.GUBUN_CODE")
            .arg(codeName(QStringLiteral("J0001"), QStringLiteral("L.GUBUN_CODE")), kGroupMenuClass,
                 menuGroups(kPeriod + QStringLiteral(" AND ") + kOutletOrComplex, {kSaleHour}, kQtyAmt, true)),
        {txt("SALE_HOUR", "시간", 10), txt("GUBUN_CODE", "메뉴구분", 14), txt("GUBUN_NAME", "메뉴구분명", 30),
         amt("SALE_QTY", "수량", 16), amt("SALE_AMT", "매출금액")});
    // Sales of an outlet of the complex per day, menu and adult/child.
    add("루안체일자별메뉴별매출집계", {from(), to(), outlet()},
        QStringLiteral("SELECT L.SALE_DATE, L.MENU_NAME, %1 AS DAESO_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT "
                       "FROM (SELECT G.SALE_DATE, %2 AS MENU_NAME, %3 AS DAESO, G.SALE_QTY, G.SALE_AMT FROM %4) L "
                       "GROUP BY L.SALE_DATE, L.MENU_NAME, L.DAESO ORDER BY L.SALE_DATE, L.MENU_NAME, L.DAESO")
            .arg(daesoName(QStringLiteral("L.DAESO")), kGroupMenuName, kGroupDaeso,
                 menuGroups(kPeriod + QStringLiteral(" AND ") + kOutletOrComplex, {kSaleDate}, kQtyAmt)),
        {date("SALE_DATE"), txt("MENU_NAME", "메뉴명", 44), txt("DAESO_NAME", "대소", 10), amt("SALE_QTY", "수량", 16),
         amt("SALE_AMT", "매출금액")});
    // Sales of the complex per day with the weekday: member, group, general and all.
    add("루안체일자별매출집계", {from(), to()},
        QStringLiteral("SELECT L.SALE_DATE, CASE (SELECT MAX(Z.YOIL_CODE) FROM ZX020MS Z WHERE Z.CALN_DATE = L.SALE_DATE) "
                       "WHEN '1' THEN '일' WHEN '2' THEN '월' WHEN '3' THEN '화' WHEN '4' THEN '수' WHEN '5' THEN '목' "
                       "WHEN '6' THEN '금' WHEN '7' THEN '토' ELSE '' END AS YOIL, %1, %2, %3, %4 FROM (SELECT A.SALE_DATE, "
                       "%5 AS CLASS_NAME, A.SALE_QTY, A.SALE_AMT FROM %7 WHERE %6 AND A.UPJANG_CODE = O.UPJANG_CODE) L "
                       "GROUP BY L.SALE_DATE ORDER BY L.SALE_DATE")
            .arg(sumIf(QStringLiteral("L.CLASS_NAME = '회원'"), QStringLiteral("MEMBER")),
                 sumIf(QStringLiteral("L.CLASS_NAME = '단체'"), QStringLiteral("GROUP")),
                 sumIf(QStringLiteral("L.CLASS_NAME = '일반'"), QStringLiteral("GENERAL")),
                 sumIf(QStringLiteral("1 = 1"), QStringLiteral("TOTAL")), customerClass(QStringLiteral("단체")), kPeriod,
                 kComplexLedger),
        QList<Column>{date("SALE_DATE"), txt("YOIL", "요일", 8)} + kClassAmounts + kTotalAmounts);
    // The locker corrections logged in the period, narrowed to one kind (IN, OUT, DEL).
    add("FREE_IN_FREE_OUT리스트", {from(), to(), choice("INOUT_STATUS", "구분", {{}, u"IN"_s, u"OUT"_s, u"DEL"_s})},
        QStringLiteral("SELECT A.SALE_DATE, A.INOUT_STATUS, CASE A.SEX_CODE WHEN '1' THEN '남자' ELSE '여자' END AS SEX_NAME, "
                       "A.LOCKER_NO, A.WORK_MAN, A.REMARKS, A.U_EMP_NO, SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 1, 16) AS U_TIME "
                       "FROM IC020MS A WHERE %1 AND (:INOUT_STATUS IS NULL OR A.INOUT_STATUS = :INOUT_STATUS) "
                       "ORDER BY A.SALE_DATE, A.U_DATE, A.SEX_CODE, A.LOCKER_NO")
            .arg(kPeriod),
        {date("SALE_DATE", "처리일자"), txt("INOUT_STATUS", "구분", 10), txt("SEX_NAME", "성별", 10), txt("LOCKER_NO", "락카번호", 14),
         txt("WORK_MAN", "처리담당자", 20), txt("REMARKS", "처리내용", 44), txt("U_EMP_NO", "등록ID", 14), txt("U_TIME", "등록일시", 26)});
    // Settled postpaid sales per settlement day: amount and its cash and card shares.
    add("루안체한식당일별집계", {from(), to()},
        QStringLiteral("SELECT A.JS_SALE_DATE, SUM(A.SALE_AMT) AS SALE_AMT, SUM(A.SALE_AMT * A.CASH_AMT) AS CASH_AMT, "
                       "SUM(A.SALE_AMT * A.CARD_AMT) AS CARD_AMT FROM IC010HF A WHERE A.JS_SALE_DATE BETWEEN :FROM_DATE AND "
                       ":TO_DATE GROUP BY A.JS_SALE_DATE ORDER BY A.JS_SALE_DATE"),
        {date("JS_SALE_DATE", "정산일자"), amt("SALE_AMT", "매출금액"), amt("CASH_AMT", "현금"), amt("CARD_AMT", "카드")});
    // The settled postpaid lines of one settlement day.
    add("루안체한식당일매출", {day(QStringLiteral("정산일자"))},
        QStringLiteral("SELECT A.JS_BILL_NO, A.LOCKER_NO, A.SEQ_NO, COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE "
                       "M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), A.MENU_CODE) AS MENU_NAME, "
                       "CASE WHEN A.SALE_QTY <> 0 THEN A.SALE_AMT / A.SALE_QTY END AS UNIT_AMT, A.SALE_QTY, A.SALE_AMT, "
                       "A.SALE_AMT * A.CASH_AMT AS CASH_AMT, A.SALE_AMT * A.CARD_AMT AS CARD_AMT FROM IC010HF A "
                       "WHERE A.JS_SALE_DATE = :DAY ORDER BY A.JS_BILL_NO, A.LOCKER_NO, A.SEQ_NO"),
        {txt("JS_BILL_NO", "빌번호", 14), txt("LOCKER_NO", "락카번호", 12), cnt("SEQ_NO", "순번", 8), txt("MENU_NAME", "메뉴명", 40),
         cnt("UNIT_AMT", "단가", 16), amt("SALE_QTY", "판매수량", 14), amt("SALE_AMT", "판매금액", 18), amt("CASH_AMT", "현금", 18),
         amt("CARD_AMT", "카드", 18)});
    // Makgeolli promotion: lines of menus named with "막걸리" per day, outlet and menu. The menus
    // are found first and only their lines read (CROSS JOIN keeps that order on SQLite).
    add("일자별막걸리프로모션판매현황", {from(), to()},
        QStringLiteral("SELECT L.SALE_DATE, L.UPJANG_CODE, %1 AS UPJANG_NAME, L.MENU_NAME, SUM(L.SALE_QTY) AS SALE_QTY, "
                       "SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.SALE_DATE, A.UPJANG_CODE, K.MENU_NAME, A.SALE_QTY, A.SALE_AMT "
                       "FROM (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS GROUP BY UPJANG_CODE, "
                       "MENU_CODE HAVING MAX(MENU_NAME) LIKE '%막걸리%') K CROSS JOIN IA010MS A WHERE A.UPJANG_CODE = "
                       "K.UPJANG_CODE AND A.MENU_CODE = K.MENU_CODE AND %2) L "
                       "GROUP BY L.SALE_DATE, L.UPJANG_CODE, L.MENU_NAME ORDER BY L.SALE_DATE, L.UPJANG_CODE, L.MENU_NAME")
            .arg(outletName(QStringLiteral("L.UPJANG_CODE")), kPeriod),
        QList<Column>{date("SALE_DATE")} + outletCols() +
            QList<Column>{txt("MENU_NAME", "메뉴명", 40), amt("SALE_QTY", "수량", 14), amt("SALE_AMT", "매출금액")});

    // ---- gondola

    // One day per boarding slot: capacity, reservations (no-shows count as reserved), tickets
    // sold for the slot and tickets checked at the gate.
    add("곤도라예약발권및탑승현황", {day(QStringLiteral("탑승일자"))},
        QStringLiteral("SELECT D.SLOT, C.SET_QTY, R.RSV_CNT, R.RSV_QTY, S.SALE_QTY, S.IN_CNT FROM "
                       "(SELECT A.SERIES_TICKET_NAME AS SLOT FROM IA010MS A WHERE A.SALE_DATE = :DAY AND %1 AND "
                       "LENGTH(A.SERIES_TICKET_NAME) = 4 UNION SELECT FROM_TIME FROM JK010MS WHERE USE_DATE = :DAY AND "
                       "STATUS_CODE IN ('R', 'U', 'N') UNION SELECT FROM_TIME FROM JK030DT WHERE SALE_DATE = :DAY) D "
                       "LEFT JOIN (SELECT FROM_TIME AS SLOT, SUM(RSV_SETINWON) AS SET_QTY FROM JK030DT WHERE SALE_DATE = :DAY "
                       "GROUP BY FROM_TIME) C ON C.SLOT = D.SLOT "
                       "LEFT JOIN (SELECT FROM_TIME AS SLOT, COUNT(*) AS RSV_CNT, SUM(SALE_QTY) AS RSV_QTY FROM JK010MS "
                       "WHERE USE_DATE = :DAY AND STATUS_CODE IN ('R', 'U', 'N') GROUP BY FROM_TIME) R ON R.SLOT = D.SLOT "
                       "LEFT JOIN (SELECT A.SERIES_TICKET_NAME AS SLOT, SUM(A.SALE_QTY) AS SALE_QTY, SUM(CASE WHEN %2 THEN 1 "
                       "ELSE 0 END) AS IN_CNT FROM IA010MS A WHERE A.SALE_DATE = :DAY AND %1 AND LENGTH(A.SERIES_TICKET_NAME) = 4 "
                       "GROUP BY A.SERIES_TICKET_NAME) S ON S.SLOT = D.SLOT WHERE D.SLOT IS NOT NULL ORDER BY D.SLOT")
            .arg(GateRules::gondolaLines(QStringLiteral("A")), GateRules::checkedLine(QStringLiteral("A"))),
        {txt("SLOT", "탑승시간", 16), amt("SET_QTY", "정원"), amt("RSV_CNT", "예약건수"), amt("RSV_QTY", "예약인원"),
         amt("SALE_QTY", "발권수량"), amt("IN_CNT", "탑승인원")});

    for (const Presentation& p : kPresentation)
        for (Definition& d : r)
            if (d.name == QString::fromUtf8(p.name)) {
                d.programId = QString::fromLatin1(p.programId);
                d.title = QString::fromUtf8(p.title);
                d.subtotalField = QString::fromLatin1(p.subtotalField);
            }
    return r;
}

}  // namespace

bool Definition::hasTotals() const {
    for (const Column& c : columns)
        if (c.kind == ColumnKind::Amount || c.kind == ColumnKind::Balance) return true;
    return false;
}

const QList<Definition>& all() {
    static const QList<Definition> catalog = buildCatalog();
    return catalog;
}

const Definition* find(const QString& name) {
    for (const Definition& d : all())
        if (d.name == name) return &d;
    return nullptr;
}

bool checkValues(const Definition& report, const QStringList& values, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (values.size() != report.params.size())
        return fail(QStringLiteral("리포트 조건의 개수가 맞지 않습니다. (%1: %2개 필요, %3개 받음)")
                        .arg(report.name)
                        .arg(report.params.size())
                        .arg(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        const Param& p = report.params[i];
        const QString& v = values[i];
        switch (p.kind) {
        case ParamKind::Date:
            // Compared with the ledger's dates as text, as typed: "20270230" reads up to 28 February.
            if (v.isEmpty()) return fail(QStringLiteral("[%1] 을(를) 입력하십시오.").arg(p.label));
            break;
        case ParamKind::Number: {
            bool ok = true;
            if (!v.isEmpty()) v.toLongLong(&ok);
            if (!ok) return fail(QStringLiteral("[%1] 은(는) 숫자여야 합니다: %2").arg(p.label, v));
            break;
        }
        case ParamKind::Choice:
            if (!p.choices.contains(v)) {
                QStringList shown;
                for (const QString& c : p.choices) shown << (c.isEmpty() ? QStringLiteral("(빈 값)") : c);
                return fail(QStringLiteral("[%1] 은(는) %2 중 하나여야 합니다: %3").arg(p.label, shown.join(QStringLiteral(", ")), v));
            }
            break;
        case ParamKind::Key:
            if (v.trimmed().isEmpty()) return fail(QStringLiteral("[%1] 을(를) 선택하십시오.").arg(p.label));
            break;
        case ParamKind::Text:
        case ParamKind::Pattern:
        case ParamKind::Ignored: break;
        }
    }
    return true;
}

NamedValues binds(const Definition& report, const QStringList& values) {
    NamedValues out;
    for (int i = 0; i < report.params.size() && i < values.size(); ++i) {
        const Param& p = report.params[i];
        if (p.kind == ParamKind::Ignored) continue;
        const QString& v = values[i];
        if (v.isEmpty())  // NULL of the parameter's own type: "(:X IS NULL OR col = :X)" on either engine
            out.insert(p.bind, p.kind == ParamKind::Number ? QVariant(QMetaType::fromType<qlonglong>())
                                                           : QVariant(QMetaType::fromType<QString>()));
        else if (p.kind == ParamKind::Number)
            out.insert(p.bind, v.toLongLong());
        else
            out.insert(p.bind, v);
    }
    if (report.extraBinds) report.extraBinds(values, out);
    return out;
}

namespace {
// A date value as the screen showed it: eight characters "yyyy-mm-dd", a day of the calendar or
// not ("2027-02-30"); any other text as it came.
QString shownDate(const QString& value) {
    return value.size() == 8 ? value.left(4) + u'-' + value.mid(4, 2) + u'-' + value.mid(6) : value;
}
}  // namespace

QString conditionLine(const Definition& report, const QStringList& values) {
    QStringList parts;
    for (int i = 0; i < report.params.size() && i < values.size(); ++i) {
        const Param& p = report.params[i];
        if (p.kind == ParamKind::Ignored) continue;
        if (p.bind == u"FROM_DATE" && i + 1 < report.params.size() && report.params[i + 1].bind == u"TO_DATE") {
            parts << QStringLiteral("조회기간 : %1 ~ %2").arg(shownDate(values[i]), shownDate(values[i + 1]));
            ++i;
            continue;
        }
        QString v = values[i];
        if (p.kind == ParamKind::Date)
            v = shownDate(v);
        else if (p.kind == ParamKind::Pattern)  // what the name is to contain, without the wildcards
            v.remove(u'%');
        else if (p.kind == ParamKind::Choice && p.choices.indexOf(v) < p.captions.size())
            v = p.captions.value(p.choices.indexOf(v));
        parts << QStringLiteral("%1 : %2").arg(p.label, v.isEmpty() ? QStringLiteral("전체") : v);
    }
    return parts.join(QStringLiteral("    "));
}

}  // namespace Reports
