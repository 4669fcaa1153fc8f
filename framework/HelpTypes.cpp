/*
 * Builds the SQL behind the code and outlet look-ups and supplies the values it needs. Two tables
 * of numbered kinds are made on first use, each entry carrying up to three statements: list,
 * search and direct check. Names in braces stand for identifiers, which cannot be bound;
 * lookupStatement checks them against fixed lists and writes them into the text. Names after a
 * colon are bound through lookupValues or bindLookup. Some of these values come from the caller's
 * LookupArgs, others from shared variables such as userId and helpOutletCode, so those must be set
 * before binding.
 */
#include "framework/HelpTypes.h"
#include "framework/session/Session.h"
#include "framework/LookupState.h"
#include "framework/data/SqlQuery.h"
#include <QHash>
#include <stdexcept>

namespace {

// ---------------------------------------------------------------- statement pieces

// The outlet types the user may see: his team codes for this module.
const QString kVisible = QStringLiteral("SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J'");

// The direct checks of the first outlet lists take the user's team codes of every module.
const QString kTeamsOfAnyModule = QStringLiteral("(SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO)");

// The visible types that belong to one menu-screen group of the outlet-type codes.
QString visibleOfScreenGroup(const char* group) {
    // Returns a bare INTERSECT of two selects, so the caller has to put parentheses around it
    // after IN. The group is written into the text and not bound; the callers here pass fixed
    // literals such as "3".
    return kVisible + QStringLiteral(" INTERSECT SELECT DETAIL FROM ZX010MS WHERE HEAD = 'J0003' AND ITEM1 = '%1'")
                          .arg(QLatin1String(group));
}

// The C++ literal yields a single backslash in the SQL, the same character likeEscaped puts before
// wildcards. Changing one without the other would make escaped search texts match wrongly.
QString like(const QString& column) { return column + QStringLiteral(" LIKE :TEXT ESCAPE '\\'"); }

// The search text anywhere in the code or the name.
QString anywhere(const QString& code, const QString& name) {
    // The outer parentheses hold the OR together: the result is joined to other conditions with
    // AND, and without them a name match would bypass those conditions. Both halves use the same
    // :TEXT parameter, so one bound pattern serves code and name.
    return QStringLiteral("((%1) OR (%2))").arg(like(code), like(name));
}

// ---------------------------------------------------------------- outlet variants

OutletHelpVariant outletVariant(int variant, const QString& head, const QString& searchCondition, const QString& tail,
                                const QString& direct, bool withPosList = false) {
    // The head must end inside a WHERE condition, because the search is attached with AND; GROUP
    // BY and ORDER BY belong in the tail, which has to come last. For variant 0 the list is "...
    // IN (...) ORDER BY A.UPJANG_CODE" and the search puts " AND ((code) OR (name))" before that
    // ORDER BY. The direct statement is taken as it stands.
    OutletHelpVariant v;
    v.variant = variant;
    v.listSql = head + tail;
    v.searchSql = head + QStringLiteral(" AND ") + searchCondition + tail;
    v.directSql = direct;
    v.withPosList = withPosList;
    return v;
}

QList<OutletHelpVariant> buildOutletVariants() {
    const QString byA = anywhere(QStringLiteral("A.UPJANG_CODE"), QStringLiteral("A.UPJANG_NAME"));
    const QString orderA = QStringLiteral(" ORDER BY A.UPJANG_CODE");
    // The join with JA010DT returns an outlet once for each matching row there; grouping by the
    // three selected columns brings it back to one line per outlet. A column added to the select
    // must be added here as well.
    const QString groupA3 = QStringLiteral(" GROUP BY A.UPJANG_CODE, A.UPJANG_NAME, A.UPJANG_TYPE") + orderA;
    const QString vis = QStringLiteral("(") + kVisible + QStringLiteral(")");

    // Every outlet of the user's types.
    const QString all = QStringLiteral("SELECT A.UPJANG_CODE, A.UPJANG_NAME, A.UPJANG_TYPE FROM JA010MS A "
                                       "WHERE A.UPJANG_TYPE IN ") + vis;
    // The braces are filled by withIdentifiers with the table and columns the caller names, while
    // :CODE is bound. Here {N} is the only selected column; groupsDirect and others select the
    // outlet code first and {N} second, so the result's layout depends on the variant.
    const QString allDirect = QStringLiteral("SELECT {N} FROM {T} WHERE {C} = :CODE AND UPJANG_TYPE IN ") + kTeamsOfAnyModule;

    // Outlets with POS menu groups.
    const QString groups = QStringLiteral("SELECT A.UPJANG_CODE, B.UPJANG_NAME, B.UPJANG_TYPE FROM JB030MS A, JA010MS B "
                                          "WHERE A.UPJANG_CODE = B.UPJANG_CODE AND B.UPJANG_TYPE IN ") + vis;
    const QString groupsDirect = QStringLiteral("SELECT A.UPJANG_CODE, B.{N} FROM JB030MS A, {T} B "
                                                "WHERE A.UPJANG_CODE = B.UPJANG_CODE AND A.{C} = :CODE "
                                                "AND B.UPJANG_TYPE IN ") + kTeamsOfAnyModule;

    // Outlets of the rooms (3) and ski (4) menu screens.
    const auto screenGroup = [&](const char* group) {
        // Supplies the parentheses that visibleOfScreenGroup leaves out. The text ends in a
        // condition, which lets generalNo30 below add another AND to it.
        return QStringLiteral("SELECT A.UPJANG_CODE, A.UPJANG_NAME, A.UPJANG_TYPE FROM JA010MS A WHERE A.UPJANG_TYPE IN (") +
               visibleOfScreenGroup(group) + QStringLiteral(")");
    };
    // Unlike the list head, this text already contains its ORDER BY and is complete; nothing may
    // be appended to it.
    const auto screenGroupDirect = [&](const char* group) {
        return QStringLiteral("SELECT A.UPJANG_CODE, A.{N}, A.UPJANG_TYPE FROM {T} A WHERE A.{C} = :CODE AND A.UPJANG_TYPE IN (") +
               visibleOfScreenGroup(group) + QStringLiteral(")") + orderA;
    };

    const QString twoColumns = QStringLiteral("SELECT A.UPJANG_CODE, A.UPJANG_NAME FROM JA010MS A WHERE A.UPJANG_TYPE IN ") + vis;
    const QString twoColumnsDirect = QStringLiteral("SELECT A.UPJANG_CODE, A.{N} FROM {T} A WHERE A.{C} = :CODE "
                                                    "AND A.UPJANG_TYPE IN ") + vis +
                                     QStringLiteral(" GROUP BY A.UPJANG_CODE, A.{N}");

    // Outlets with at least one POS.
    const QString withPos = QStringLiteral("SELECT A.UPJANG_CODE, A.UPJANG_NAME, A.UPJANG_TYPE FROM JA010MS A, JA010DT B "
                                           "WHERE A.UPJANG_TYPE IN ") + vis + QStringLiteral(" AND A.UPJANG_CODE = B.UPJANG_CODE");
    // The join with JA010DT means that an outlet without a POS is refused on direct entry, just as
    // it is missing from the list. The grouping keeps an outlet with several POS rows to a single
    // result row.
    const QString withPosDirect = QStringLiteral("SELECT A.UPJANG_CODE, A.{N}, A.UPJANG_TYPE FROM {T} A, JA010DT B "
                                                 "WHERE A.UPJANG_TYPE IN ") + vis +
                                  QStringLiteral(" AND A.UPJANG_CODE = B.UPJANG_CODE AND A.{C} = :CODE "
                                                 "GROUP BY A.UPJANG_CODE, A.{N}, A.UPJANG_TYPE");

    // Starts with AND so that it can be added to withPos, and through it applies to the list and
    // the search of variant 10; its direct check spells out the same departments itself.
    const QString hotelDepartments = QStringLiteral(" AND A.DEPT_CODE4 IN ('0034', '0035')");
    const QString generalNo30 = screenGroup("1") + QStringLiteral(" AND A.UPJANG_TYPE NOT IN ('30')");

    QList<OutletHelpVariant> out;
    // Variants 0 and 1 share all three statements and differ only in withPosList, which is true
    // for 1.
    for (int v : {0, 1}) out.append(outletVariant(v, all, byA, orderA, allDirect, v == 1));
    // The name comes from JA010MS under the alias B here, so the shared byA condition and orderA's
    // usual grouping do not fit. JB030MS can hold several groups for one outlet, which the GROUP
    // BY folds into one line.
    out.append(outletVariant(2, groups, anywhere(QStringLiteral("A.UPJANG_CODE"), QStringLiteral("B.UPJANG_NAME")),
                             QStringLiteral(" GROUP BY A.UPJANG_CODE, B.UPJANG_NAME, B.UPJANG_TYPE") + orderA, groupsDirect));
    out.append(outletVariant(5, screenGroup("3"), byA, orderA, screenGroupDirect("3")));
    out.append(outletVariant(6, screenGroup("4"), byA, orderA, screenGroupDirect("4")));
    out.append(outletVariant(7, twoColumns, byA, QStringLiteral(" GROUP BY A.UPJANG_CODE, A.UPJANG_NAME") + orderA,
                             twoColumnsDirect));
    // The same statements serve three numbers; withPosList is set for 8 and 51 and left off for 9.
    for (int v : {8, 9, 51}) out.append(outletVariant(v, withPos, byA, groupA3, withPosDirect, v != 9));
    out.append(outletVariant(10, withPos + hotelDepartments, byA, groupA3,
                             QStringLiteral("SELECT UPJANG_CODE, {N} FROM {T} WHERE {C} = :CODE "
                                            "AND DEPT_CODE4 IN ('0034', '0035')")));

    // Variant 11 lists the general outlets but type 30; its search looks among the general
    // outlets that have a POS and belong to neither hotel department.
    OutletHelpVariant general = outletVariant(11, generalNo30, byA, orderA,
                                              QStringLiteral("SELECT UPJANG_CODE, {N} FROM {T} WHERE {C} = :CODE "
                                                             "AND UPJANG_TYPE NOT IN ('30')"));
    // Replaces the search that outletVariant has just assembled, because list and search read
    // different tables: only the search joins JA010DT. That join is also why the search ends in
    // groupA3, while the list needs just orderA.
    general.searchSql = QStringLiteral("SELECT A.UPJANG_CODE, A.UPJANG_NAME, A.UPJANG_TYPE FROM JA010MS A, JA010DT B "
                                       "WHERE A.UPJANG_TYPE IN (") + visibleOfScreenGroup("1") +
                        QStringLiteral(") AND A.UPJANG_CODE = B.UPJANG_CODE AND A.DEPT_CODE4 NOT IN ('0034', '0035') AND ") +
                        byA + groupA3;
    out.append(general);
    return out;
}

// ---------------------------------------------------------------- code help types

const QString kCodeColumns = QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD");
// Begins with AND, as do the filters put into CommonKind, so each can follow an existing condition
// directly. fixedCodeType takes its filters without the leading AND and adds it itself.
const QString kNotHead = QStringLiteral(" AND DETAIL <> ' '");
const QString kByDetail = QStringLiteral(" ORDER BY DETAIL");

// A common-code kind. listFilter replaces the condition that leaves out the group's head row;
// searchBefore and searchAfter stand around the search condition; directFilter follows the
// typed code in the direct check.
struct CommonKind {
    // The rows in buildCodeTypes fill these fields by position, so a field inserted or moved here
    // shifts their values. Trailing fields a row leaves out take the defaults below; a {} in a row
    // means an empty string, not the default.
    int type;
    const char* group;
    const char* frameLabel;
    const char* codeTitle;
    const char* nameTitle;
    QString listFilter = kNotHead;
    QString searchBefore = {};
    QString searchAfter = {};
    QString directFilter = {};
};

// The list filter is not carried over to the search or the direct check: a kind that restricts
// those too must repeat its condition in the matching fields. Type 6, for example, lists with
// ITEM2 = 'Y' in place of the head-row condition and passes the same text again for search and
// direct check. The group code is bound as HEAD in the first two statements and as GROUP in the
// last.
CodeHelpType commonCodeType(const CommonKind& k) {
    CodeHelpType t;
    t.type = k.type;
    t.group = QLatin1String(k.group);
    t.frameLabel = QString::fromUtf8(k.frameLabel);
    t.titles = {QString::fromUtf8(k.codeTitle), QString::fromUtf8(k.nameTitle), {}};
    t.listSql = kCodeColumns + k.listFilter + kByDetail;
    t.searchSql = kCodeColumns + k.searchBefore + QStringLiteral(" AND ") +
                  anywhere(QStringLiteral("DETAIL"), QStringLiteral("DETAIL_NAME")) + k.searchAfter + kByDetail;
    t.directSql = QStringLiteral("SELECT {N} FROM {T} WHERE HEAD = :GROUP AND DETAIL = :CODE") + k.directFilter;
    return t;
}

// A fixed list of one code group: the search text changes nothing. Without a direct check,
// the kind opens only through its help button.
CodeHelpType fixedCodeType(int type, const char* group, const QString& filter, const QString& directFilter = {}) {
    CodeHelpType t;
    t.type = type;
    t.group = QLatin1String(group);
    // No :TEXT appears here and searchSql stays empty, so the list is the only statement that
    // shows rows for such a kind.
    t.listSql = kCodeColumns + kNotHead + QStringLiteral(" AND ") + filter + kByDetail;
    // Tests for null, not for empty: the default argument is a null string and leaves directSql
    // empty. An empty but non-null filter would pass and leave a statement that ends in AND.
    if (!directFilter.isNull())
        t.directSql = QStringLiteral("SELECT {N} FROM {T} WHERE HEAD = :GROUP AND DETAIL = :CODE AND ") + directFilter;
    return t;
}

// For kinds whose statements share no pattern. An empty text for list, search or direct means that
// the kind has no such statement; the third title stays empty unless the caller sets it, as
// typeViewType does.
CodeHelpType otherType(int type, const char* frameLabel, const char* codeTitle, const char* nameTitle,
                       const QString& list, const QString& search, const QString& direct) {
    CodeHelpType t;
    t.type = type;
    t.frameLabel = QString::fromUtf8(frameLabel);
    t.titles = {QString::fromUtf8(codeTitle), QString::fromUtf8(nameTitle), {}};
    t.listSql = list;
    t.searchSql = search;
    t.directSql = direct;
    return t;
}

// Menu types of the hotel F&B outlets of the chosen departments: large (code length 2) or
// middle (4, under helpLargeClassCode when one is set).
CodeHelpType fnbType(int type, int length, const char* codeTitle, const char* nameTitle) {
    // The conditions on :OUTLET and :LARGE drop out when the parameter is NULL, so one text serves
    // both the narrowed and the full list. With length 4 and LARGE '01', a code '0103' stays
    // because its first two characters match, while '0203' is left out. The large-type clause is
    // added only for length 4, so type 41 never names :LARGE.
    const QString head =
        QStringLiteral("SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A, JA010MS B WHERE A.UPJANG_CODE = B.UPJANG_CODE "
                       "AND LENGTH(A.TYPE_CODE) = %1 AND B.DEPT_CODE4 IN (:FILTER1, :FILTER2) "
                       "AND (:OUTLET IS NULL OR A.UPJANG_CODE = :OUTLET)")
            .arg(length) +
        (length == 4 ? QStringLiteral(" AND (:LARGE IS NULL OR SUBSTR(A.TYPE_CODE, 1, 2) = :LARGE)") : QString());
    const QString tail = QStringLiteral(" GROUP BY A.TYPE_CODE, A.TYPE_NAME ORDER BY A.TYPE_CODE");
    // The direct check does not use the two department parameters of the list: it accepts a code
    // of the right length that exists in one of the five outlets written into it. A change to the
    // departments therefore does not reach this statement.
    return otherType(type, "[ 유형분류 ]", codeTitle, nameTitle, head + tail,
                     head + QStringLiteral(" AND ") + anywhere(QStringLiteral("A.TYPE_CODE"), QStringLiteral("A.TYPE_NAME")) + tail,
                     QStringLiteral("SELECT {N} FROM {T} WHERE {G} = :CODE AND LENGTH(TYPE_CODE) = %1 "
                                    "AND UPJANG_CODE IN ('3001', '3002', '3003', '3004', '3005')")
                         .arg(length));
}

// The menu types of every outlet at one level, through the views that name the outlet.
CodeHelpType typeViewType(int type, int level, const char* frameLabel, const char* levelTitle) {
    // Each level adds two characters to a type code, so level 2 reads the view JB020MS_TYPE_2 and
    // its direct check asks for a code of length 4. The search is empty, and the direct check
    // groups its rows because several outlets can share one code and name.
    CodeHelpType t = otherType(type, frameLabel, "영 업 장", "코    드",
                               QStringLiteral("SELECT UPJANG_INFO, TYPE_CODE, TYPE_NAME FROM JB020MS_TYPE_%1 "
                                              "ORDER BY UPJANG_INFO, TYPE_CODE")
                                   .arg(level),
                               {},
                               QStringLiteral("SELECT TYPE_CODE, {N} FROM {T} WHERE {G} = :CODE AND LENGTH(TYPE_CODE) = %1 "
                                              "GROUP BY TYPE_CODE, {N}")
                                   .arg(level * 2));
    // The view has three columns, outlet, code and name; otherType fills only the first two
    // titles, so the name's title is added here.
    t.titles[2] = QString::fromUtf8(levelTitle);
    // The outlet stands in column 0, which moves the code to column 1, counted from zero.
    t.codeColumn = 1;
    t.typeView = true;
    return t;
}

// Numbers must be unique in this list, since findCodeHelpType returns the first match and a later
// duplicate would never be reached. The order of the entries matters in one place only, the
// adjustment of type 61 after the loop.
QList<CodeHelpType> buildCodeTypes() {
    const QString item2 = QStringLiteral(" AND ITEM2 = 'Y'");
    const QString item4 = QStringLiteral(" AND ITEM4 = 'Y'");
    const QString item1 = QStringLiteral(" AND ITEM1 = 'Y'");

    QList<CodeHelpType> out;
    // Type 3 puts {ITEM} into its list filter, so its list can be expanded only when the caller
    // supplies an item column. Type 61 has to remain the last row: the statement after the loop
    // changes out.last().
    for (const CommonKind& k : std::initializer_list<CommonKind>{
             {3, "J0001", "[ 메뉴구분 ]", "메뉴구분코드", "메뉴구분명", QStringLiteral(" AND {ITEM} = 'Y'") + kNotHead},
             {4, "Z0020", "[ 세금구분 ]", "세금코드", "세금코드명"},
             {5, "I0006", "[ 할인구분 ]", "할인코드", "할인코드명"},
             {6, "Z0016", "[ 결재구분 ]", "결재코드", "결재코드명", item2, {}, item2, item2},
             {10, "I0005", "[ 권종구분 ]", "권종코드", "권종  명"},
             {11, "I0007", "[ 조리방법구분 ]", "조리방법코드", "조리방법명"},
             {15, "C0012", "[ 시즌구분코드 ]", "시즌코드", "시즌  명"},
             {16, "Z0006", "[ 고객구분코드 ]", "고객코드", "고객  명"},
             {17, "DA009", "[ 객실구분코드 ]", "객실코드", "고객  명"},
             {18, "Z0014", "[ 시즌구분코드 ]", "시즌코드", "시즌  명"},
             {19, "Z0010", "[ 휴일구분코드 ]", "휴일코드", "휴일  명"},
             {21, "Z0006", "[ 우대구분코드 ]", "우대코드", "우대구분 명"},
             {22, "Z0014", "[ 시즌구분코드 ]", "시즌코드", "시즌구분 명"},
             {23, "Z0010", "[ 휴일구분코드 ]", "휴일코드", "휴일구분 명"},
             {24, "Z0021", "[ 카드회사구분 ]", "카드회사코드", "카드회사 명"},
             {25, "Z0006", "[ 시설구분코드 ]", "시설코드", "시설구분 명", item2, {}, {}, item2},
             {27, "B0001", "[ 회원구분코드 ]", "회원코드", "회원구분 명", item4, {}, {}, item4},
             {29, "Z0011", "[ 요일구분코드 ]", "요일코드", "요일구분 명"},
             {31, "J1001", "[ 사유구분코드 ]", "사유코드", "사유  명"},
             {36, "C0019", "[ 본인여부구분 ]", "본인여부", "구분  명"},
             {61, "Z0015", "[ 공통코드 ]", "공통코드", "코 드 명", kNotHead + item1, item1, {}, item1},
         })
        out.append(commonCodeType(k));
    // Type 61 lists in the order of its ITEM2.
    out.last().listSql = kCodeColumns + kNotHead + item1 + QStringLiteral(" ORDER BY ITEM2, DETAIL");

    // Of the kinds made by fixedCodeType, only 62 passes a direct filter; the others end up with
    // an empty directSql.
    out.append(fixedCodeType(62, "A0001", QStringLiteral("ITEM4 = 'Y'"), QStringLiteral("ITEM4 = 'Y'")));
    out.append(fixedCodeType(63, "I0005", QStringLiteral("ITEM5 = 'Y'")));
    out.append(fixedCodeType(64, "Z0006", QStringLiteral("ITEM6 = 'Y'")));
    out.append(fixedCodeType(66, "A0001", QStringLiteral("ITEM6 = '10'")));
    out.append(fixedCodeType(67, "Z0006", QStringLiteral("ITEM5 = 'T'")));
    CodeHelpType places = fixedCodeType(69, "JM001", QStringLiteral("ITEM1 = 'Y'"));
    places.frameLabel = QStringLiteral("[ 위치조회 ]");
    places.titles = {QStringLiteral("위치코드"), QStringLiteral("위치  명"), {}};
    out.append(places);
    out.append(fixedCodeType(70, "J0020", QStringLiteral("ITEM1 = 'Y'")));

    // Menu groups and menus of helpOutletCode; a typed group number is checked on its own.
    const QString groups = QStringLiteral("SELECT MENU_GROUP_NO, MENU_GROUP_NAME FROM JB030MS WHERE UPJANG_CODE = :OUTLET");
    // The group number is cast to text because LIKE compares strings. The direct check goes the
    // other way and binds the typed text as a number through CODE_NUMBER, so an entry that is not
    // a number finds no row.
    out.append(otherType(7, "[ 메뉴분류구분 ]", "메뉴분류코드", "메뉴분류명", groups + QStringLiteral(" ORDER BY MENU_GROUP_NO"),
                         groups + QStringLiteral(" AND ") +
                             anywhere(QStringLiteral("CAST(MENU_GROUP_NO AS VARCHAR(10))"), QStringLiteral("MENU_GROUP_NAME")) +
                             QStringLiteral(" ORDER BY MENU_GROUP_NO"),
                         QStringLiteral("SELECT {N} FROM {T} WHERE {G} = :CODE_NUMBER")));
    // The direct check reads the menu code from :GROUP, not from :CODE. What GROUP carries depends
    // on the kind: a code group for the common codes, a menu code here, an outlet code for type
    // 20. The caller has to fill LookupArgs to suit.
    out.append(otherType(8, "[ 메    뉴 ]", "메뉴코드", "메뉴  명",
                         QStringLiteral("SELECT MENU_CODE, MENU_NAME FROM JB010MS WHERE UPJANG_CODE = :OUTLET "
                                        "GROUP BY MENU_CODE, MENU_NAME ORDER BY MENU_CODE"),
                         QStringLiteral("SELECT A.MENU_CODE, A.MENU_NAME FROM JB010MS A, JA010MS B WHERE A.UPJANG_CODE = :OUTLET "
                                        "AND A.UPJANG_CODE = B.UPJANG_CODE AND B.UPJANG_TYPE IN (") +
                             kVisible + QStringLiteral(") AND ") +
                             anywhere(QStringLiteral("A.MENU_CODE"), QStringLiteral("A.MENU_NAME")) +
                             QStringLiteral(" GROUP BY A.MENU_CODE, A.MENU_NAME ORDER BY A.MENU_CODE"),
                         QStringLiteral("SELECT {N} FROM {T} WHERE MENU_CODE = :GROUP")));
    // DISTINCT is needed because JB020MS keeps its types per outlet and no outlet is asked for
    // here. BETWEEN compares strings: 'D1', 'D102' and 'D3' fall inside, while 'D301' sorts after
    // 'D3' and stays out.
    out.append(otherType(20, "[ 객실메뉴코드 ]", "객실메뉴코드", "객실메뉴  명",
                         QStringLiteral("SELECT DISTINCT TYPE_CODE, TYPE_NAME FROM JB020MS "
                                        "WHERE TYPE_CODE BETWEEN 'D1' AND 'D3' ORDER BY TYPE_CODE"),
                         QStringLiteral("SELECT DISTINCT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE ") +
                             anywhere(QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NAME")) +
                             QStringLiteral(" ORDER BY TYPE_CODE"),
                         QStringLiteral("SELECT {N} FROM {T} WHERE UPJANG_CODE = :GROUP AND TYPE_CODE = :CODE")));

    // Members: nothing is listed until a text is entered.
    const QString preferential =
        QStringLiteral("MEMBER_GROUP_CODE IN (SELECT DETAIL FROM ZX010MS WHERE HEAD = 'B0001' AND ITEM1 <> '00')");
    const QString members = QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BB010MS WHERE ");
    const QString byMember = anywhere(QStringLiteral("MEMBER_NO"), QStringLiteral("MEMBER_NAME"));
    const QString memberDirect = QStringLiteral("SELECT {N} FROM {T} WHERE MEMBER_NO = :CODE");
    // The group's condition comes before the parenthesised search, so both must hold. The empty
    // list statement is what keeps the grid blank until a text is entered.
    out.append(otherType(26, "[ 우대번호 ]", "우대번호", "우 대 명", {},
                         QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE FROM BB010MS WHERE ") +
                             preferential + QStringLiteral(" AND ") + byMember + QStringLiteral(" ORDER BY MEMBER_NO"),
                         QStringLiteral("SELECT {N} FROM {T} WHERE ") + preferential + QStringLiteral(" AND MEMBER_NO = :CODE")));
    // A main member is the row whose own number equals its main number; the condition stands in
    // the search and the direct check alike, so other members of the same main number are not
    // offered.
    out.append(otherType(28, "[ 회원구분코드 ]", "회원코드", "회원  명", {},
                         QStringLiteral("SELECT MAIN_MEMBER_NO, MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = MAIN_MEMBER_NO AND ") +
                             anywhere(QStringLiteral("MAIN_MEMBER_NO"), QStringLiteral("MEMBER_NAME")) +
                             QStringLiteral(" ORDER BY MAIN_MEMBER_NO"),
                         QStringLiteral("SELECT {N} FROM {T} WHERE MAIN_MEMBER_NO = MEMBER_NO AND MAIN_MEMBER_NO = :CODE")));
    out.append(otherType(48, "[ 우대번호 ]", "우대번호", "우 대 명", {},
                         members + QStringLiteral("MEMBER_NO LIKE '9%' AND ") + byMember + QStringLiteral(" ORDER BY MEMBER_NO"),
                         memberDirect));
    out.append(otherType(49, "[ 고객번호 ]", "고객번호", "고 객 명", {},
                         members + byMember + QStringLiteral(" ORDER BY MEMBER_NO"), memberDirect));

    // Employees: the users, and the employees still in service.
    out.append(otherType(30, "[ 직원구분코드 ]", "직원코드", "직원  명",
                         QStringLiteral("SELECT EMP_NO, EMP_NAME FROM ZA010MS ORDER BY EMP_NO"),
                         QStringLiteral("SELECT EMP_NO, EMP_NAME FROM ZA010MS WHERE ") +
                             anywhere(QStringLiteral("EMP_NO"), QStringLiteral("EMP_NAME")) + QStringLiteral(" ORDER BY EMP_NO"),
                         QStringLiteral("SELECT {N} FROM {T} WHERE EMP_NO = :CODE AND USE_YN = 'Y'")));
    // Here the list statement itself names :TEXT, and no search or direct statement exists. With
    // an empty search text the bound pattern is "%%", which lets through each row whose number or
    // name is not NULL.
    out.append(otherType(68, "[ 직원조회 ]", "사번", "성  명",
                         QStringLiteral("SELECT EMP_NO, EMP_K_NAME FROM QA010MS "
                                        "WHERE (EMP_RET_DATE IS NULL OR EMP_RET_DATE = '') AND ") +
                             anywhere(QStringLiteral("EMP_NO"), QStringLiteral("EMP_K_NAME")) + QStringLiteral(" ORDER BY EMP_NO"),
                         {}, {}));

    // Preferential tickets: the name returned is the guest type, which is not shown.
    CodeHelpType tickets = otherType(32, "[ 우대권구분코드 ]", "우대권번호", "우대권  명",
                                     QStringLiteral("SELECT DCCOUPON_NO, GUEST_TYPE FROM JD010MS ORDER BY DCCOUPON_NO"),
                                     QStringLiteral("SELECT DCCOUPON_NO, GUEST_TYPE FROM JD010MS WHERE ") +
                                         like(QStringLiteral("DCCOUPON_NO")) + QStringLiteral(" ORDER BY DCCOUPON_NO"),
                                     QStringLiteral("SELECT {N} FROM {T} WHERE DCCOUPON_NO = :CODE"));
    tickets.nameHidden = true;
    out.append(tickets);

    out.append(fnbType(41, 2, "대분류 코드", "대분류 명"));
    out.append(fnbType(42, 4, "중분류 코드", "중분류 명"));
    out.append(typeViewType(45, 1, "[ 대 분 류 ]", "대 분 류"));
    out.append(typeViewType(46, 2, "[ 중 분 류 ]", "중 분 류"));
    out.append(typeViewType(47, 3, "[ 소 분 류 ]", "소 분 류"));

    // The menu types of helpOutletCode whose codes are helpFilter1 characters long.
    CodeHelpType typesOfLength;
    // Built without otherType, so its label and titles are still empty and are filled by the loop
    // below. Both statements take the code length from :LEN, which lookupValue reads from
    // helpFilter1.
    typesOfLength.type = 51;
    typesOfLength.listSql = QStringLiteral("SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A WHERE LENGTH(A.TYPE_CODE) = :LEN "
                                           "AND A.UPJANG_CODE = :OUTLET ORDER BY A.TYPE_CODE");
    typesOfLength.directSql = QStringLiteral("SELECT TYPE_CODE, {N} FROM {T} WHERE {G} = :CODE AND LENGTH(TYPE_CODE) = :LEN "
                                             "AND UPJANG_CODE = :OUTLET");
    out.append(typesOfLength);

    // Kinds without a frame label or titles of their own show plain ones.
    for (CodeHelpType& t : out) {
        // Runs after the last append, since a kind added later would keep an empty label and no
        // titles. Values set by a kind are left alone.
        if (t.frameLabel.isEmpty()) t.frameLabel = QStringLiteral("[ 코    드 ]");
        if (t.titles.isEmpty()) t.titles = {QStringLiteral("코드"), QStringLiteral("코드 명"), {}};
    }
    return out;
}

const QList<CodeHelpType>& codeTypes() {
    // Built on the first call and never changed afterwards, which is why the find functions can
    // hand out pointers into the list that stay valid until the program ends.
    static const QList<CodeHelpType> types = buildCodeTypes();
    return types;
}

const QList<OutletHelpVariant>& outletVariants() {
    static const QList<OutletHelpVariant> variants = buildOutletVariants();
    return variants;
}

// ---------------------------------------------------------------- identifiers

// The tables the look-ups read, with the columns a caller may name.
const QHash<QString, QStringList>& lookupTables() {
    // Table and column names are stored in upper case because lookupTable and lookupColumn convert
    // the caller's name before comparing; a lower-case entry could never match. A statement that
    // lets the caller name a new table or column needs an entry here first. The ITEM columns are
    // checked by attributeColumn instead.
    static const QHash<QString, QStringList> tables = {
        {QStringLiteral("JA010MS"), {QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_NAME")}},
        {QStringLiteral("ZX010MS"), {QStringLiteral("DETAIL"), QStringLiteral("DETAIL_NAME")}},
        {QStringLiteral("JB030MS"), {QStringLiteral("MENU_GROUP_NO"), QStringLiteral("MENU_GROUP_NAME")}},
        {QStringLiteral("JB010MS"), {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_NAME")}},
        {QStringLiteral("JB020MS"), {QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NAME")}},
        {QStringLiteral("BB010MS"), {QStringLiteral("MEMBER_NO"), QStringLiteral("MAIN_MEMBER_NO"), QStringLiteral("MEMBER_NAME")}},
        {QStringLiteral("ZA010MS"), {QStringLiteral("EMP_NO"), QStringLiteral("EMP_NAME")}},
        {QStringLiteral("QA010MS"), {QStringLiteral("EMP_NO"), QStringLiteral("EMP_K_NAME")}},
        {QStringLiteral("JD010MS"), {QStringLiteral("DCCOUPON_NO"), QStringLiteral("GUEST_TYPE"), QStringLiteral("GUEST_NAME")}},
    };
    return tables;
}

// The message goes out as UTF-8, which errorText turns back into a QString when guard shows it.
// Because this never returns, the functions below may end with it without a return value.
[[noreturn]] void refuse(const QString& what, const QString& name) {
    throw std::invalid_argument(QStringLiteral("조회에 쓸 수 없는 %1입니다: \"%2\"").arg(what, name).toStdString());
}

}  // namespace

// Returns nullptr for an unknown number, for callers that can go on without the kind;
// requireCodeHelpType throws instead.
const CodeHelpType* findCodeHelpType(int type) {
    for (const CodeHelpType& t : codeTypes())
        if (t.type == type) return &t;
    return nullptr;
}

const OutletHelpVariant* findOutletHelpVariant(int variant) {
    for (const OutletHelpVariant& v : outletVariants())
        if (v.variant == variant) return &v;
    return nullptr;
}

const CodeHelpType& requireCodeHelpType(int type) {
    if (const CodeHelpType* t = findCodeHelpType(type)) return *t;
    refuse(QStringLiteral("도움말 종류"), QString::number(type));
}

const OutletHelpVariant& requireOutletHelpVariant(int variant) {
    if (const OutletHelpVariant* v = findOutletHelpVariant(variant)) return *v;
    refuse(QStringLiteral("영업장 도움말 구분"), QString::number(variant));
}

// Returns the trimmed upper-case form, not the caller's spelling: " ja010ms " gives "JA010MS". The
// error quotes the name as it was passed.
QString lookupTable(const QString& name) {
    const QString upper = name.trimmed().toUpper();
    if (!lookupTables().contains(upper)) refuse(QStringLiteral("테이블"), name);
    return upper;
}

// The table is checked first, so an unknown one is reported as a table and not as a column. A
// column counts only for its own table: EMP_K_NAME passes with QA010MS and is refused with
// ZA010MS.
QString lookupColumn(const QString& table, const QString& name) {
    const QString upper = name.trimmed().toUpper();
    if (!lookupTables().value(lookupTable(table)).contains(upper)) refuse(QStringLiteral("컬럼"), name);
    return upper;
}

// Accepts exactly ITEM1 to ITEM15, in any case and with blanks around it. The whole name is
// compared, so "ITEM16" and "ITEM01" are refused.
QString attributeColumn(const QString& name) {
    const QString upper = name.trimmed().toUpper();
    for (int i = 1; i <= 15; ++i)
        if (upper == QStringLiteral("ITEM%1").arg(i)) return upper;
    refuse(QStringLiteral("컬럼"), name);
}

// Each identifier is checked only if its placeholder occurs, so a caller may leave the unused ones
// empty; itemColumn matters only for a text with {ITEM}. {C} and {G} are both filled from
// codeColumn. With table JB010MS and name column MENU_NAME, "SELECT {N} FROM {T}" becomes "SELECT
// MENU_NAME FROM JB010MS".
QString withIdentifiers(const QString& sql, const LookupIdentifiers& ids) {
    QString out = sql;
    if (out.contains(QLatin1String("{T}"))) out.replace(QStringLiteral("{T}"), lookupTable(ids.table));
    if (out.contains(QLatin1String("{C}"))) out.replace(QStringLiteral("{C}"), lookupColumn(ids.table, ids.codeColumn));
    if (out.contains(QLatin1String("{G}"))) out.replace(QStringLiteral("{G}"), lookupColumn(ids.table, ids.codeColumn));
    if (out.contains(QLatin1String("{N}"))) out.replace(QStringLiteral("{N}"), lookupColumn(ids.table, ids.nameColumn));
    if (out.contains(QLatin1String("{ITEM}"))) out.replace(QStringLiteral("{ITEM}"), attributeColumn(ids.itemColumn));
    return out;
}

LookupStatement lookupStatement(const QString& sql, const LookupIdentifiers& ids) {
    struct Made {
        QString sql;
        LookupIdentifiers ids;
        LookupStatement statement;
    };
    // Remembers expanded statements with their parameter names, so that repeated look-ups skip the
    // checking and parsing. The key is the raw SQL together with all four identifiers as passed; a
    // new field in LookupIdentifiers that affects the text must join the comparison, or a wrong
    // statement would be returned. The list is shared by all calls without a lock, so they must
    // stay on one thread.
    static QList<Made> made;
    for (const Made& m : std::as_const(made))
        if (m.sql == sql && m.ids.table == ids.table && m.ids.codeColumn == ids.codeColumn &&
            m.ids.nameColumn == ids.nameColumn && m.ids.itemColumn == ids.itemColumn)
            return m.statement;
    // Expanded before the list is touched: if a name is refused, the exception leaves the
    // remembered statements as they were.
    const QString expanded = withIdentifiers(sql, ids);
    // Keeps at most 32 entries by dropping the one added first, however recently it was used.
    if (made.size() >= 32) made.removeFirst();
    made.append({sql, ids, {expanded, parseNamedSql(expanded).names}});
    return made.last().statement;
}

namespace {
QString likeEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        // The backslash is escaped too, because it is the escape character itself. The text 5%_a
        // becomes 5\%\_a and so matches only those literal characters.
        if (c == u'\\' || c == u'%' || c == u'_') escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}
}  // namespace

// Only the outer percent signs act as wildcards: "10%" becomes "%10\%%". The pattern needs a LIKE
// with ESCAPE '\', as like() writes it.
QString containsPattern(const QString& text) {
    return QLatin1Char('%') + likeEscaped(text) + QLatin1Char('%');
}

// The same escaping with a wildcard at the end only, so "10%" becomes "10\%%" and matches texts
// that begin with 10%.
QString startsWithPattern(const QString& text) {
    return likeEscaped(text) + QLatin1Char('%');
}

namespace {

// "NULL" is how callers leave one department of the pair out.
QString departmentFilter(const QString& value) {
    // The word is recognised in any case and with blanks around it, and gives a null string; other
    // values are returned trimmed. In the IN list of fnbType a NULL equals no department, so the
    // other filter alone decides.
    return value.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ? QString() : value.trimmed();
}

// Gives a null of the requested type when the text is not a whole number, so "12" binds 12 while
// "12a" or an empty text binds NULL. A comparison with NULL is never true, so the look-up finds no
// row and the database is not handed text to convert.
template <typename T>
QVariant numberOrNull(const QString& text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? QVariant::fromValue(T(n)) : QVariant(QMetaType::fromType<T>());
}

// The value of one parameter the look-up statements name.
QVariant lookupValue(const QString& name, const LookupArgs& args) {
    // The values that do not come from args are read when binding takes place, so a change to the
    // shared variables after that has no effect on a query already bound.
    if (name == QLatin1String("EMP_NO")) return userId;
    if (name == QLatin1String("TEXT")) return containsPattern(args.searchText);
    if (name == QLatin1String("CODE")) return args.code;
    if (name == QLatin1String("CODE_NUMBER")) return numberOrNull<qint64>(args.code);
    if (name == QLatin1String("GROUP")) return args.group;
    if (name == QLatin1String("HEAD")) return args.head;
    if (name == QLatin1String("OUTLET")) return helpOutletCode;
    if (name == QLatin1String("LARGE")) return helpLargeClassCode;
    if (name == QLatin1String("FILTER1")) return departmentFilter(helpFilter1);
    if (name == QLatin1String("FILTER2")) return departmentFilter(helpFilter2);
    // helpFilter1 has two uses: a department code for FILTER1 and a code length for LEN. It has to
    // be set to suit the kind before each look-up.
    if (name == QLatin1String("LEN")) return numberOrNull<int>(helpFilter1);
    // A name not listed above gets an invalid QVariant and raises no error, so a new parameter in
    // a statement also needs a line here.
    return {};
}

}  // namespace

// Serves callers that hold the names from lookupStatement and want the values as a set; bindLookup
// does the same for a query that knows its own names.
NamedValues lookupValues(const QStringList& names, const LookupArgs& args) {
    NamedValues values;
    for (const QString& name : names) values.insert(name, lookupValue(name, args));
    return values;
}

void bindLookup(SqlQuery& query, const LookupArgs& args) {
    // Sets each parameter the query reports, including names lookupValue does not know. A caller
    // with parameters of its own must therefore set them after this call, or they are overwritten
    // with an invalid value.
    for (const QString& name : query.paramNames()) query.setParam(name, lookupValue(name, args));
}
