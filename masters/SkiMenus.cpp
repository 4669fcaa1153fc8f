/*
 * Supplies the building blocks for working with ski menus: SQL text, grid columns, season prices,
 * menu entries and combo items. For prices, FindOutletRateColumn finds the column that holds an
 * outlet's rates, LoadSeasonRates reads that column for the seasons, ParseRate checks a rate and
 * SkiSeasonPrice applies it. For lists, each of the two statements has a matching column builder,
 * and SkiMenuEntryFromRow turns a row of such a grid into a MenuEntry. These parts are tied
 * together by field names alone, so a renamed column has to change in the statement, the field
 * list and the row reader alike.
 */
#include "masters/SkiMenus.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Helpers.h"
#include "framework/HelpTypes.h"
#include "framework/ScreenKit.h"
#include "framework/ZZH000.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "masters/MenuEntry.h"
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <cmath>

double dialogUnitPrice = 0;

namespace {

// Bounds both the search for an outlet's column and the set of names LoadSeasonRates accepts,
// ITEM1 to ITEM15.
constexpr int kRateColumns = 15;

QString rateColumnName(int n) { return QStringLiteral("ITEM") + QString::number(n); }

// The name of a common code beside its code column.
QString codeName(const char* group, const char* codeColumn, const char* alias) {
    // A subquery instead of a join keeps the menu row when the code has no entry; the name is then
    // null. The arguments are pasted into the text, so they must be constants, and the outer
    // statement must call the menu table A.
    return QStringLiteral("(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = '%1' AND Z.DETAIL = A.%2) AS %3")
        .arg(QLatin1String(group), QLatin1String(codeColumn), QLatin1String(alias));
}

QString typeName(int level) {
    // Both uses of %1 take the level: 2 compares TYPE_CODE_2 and names the result TYPE_NAME_2. The
    // outlet is matched too, as type codes are kept per outlet.
    return QStringLiteral("(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE "
                          "AND T.TYPE_CODE = A.TYPE_CODE_%1) AS TYPE_NAME_%1")
        .arg(level);
}

const QString kChangerName =
    QStringLiteral("(SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME");

// The ski outlets in use that the user may see: types among his team codes for the module that
// the outlet kinds (J0003) mark as ski types.
const QString kSkiOutlets = QStringLiteral(
    " FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J'"
    " INTERSECT SELECT DETAIL FROM ZX010MS WHERE HEAD = 'J0003' AND ITEM1 = '4')"
    " AND A.USE_YN = 'Y' AND B.USE_YN = 'Y'");

}  // namespace

// The Z0014 row whose DETAIL is a blank holds an outlet code in each of its ITEM columns. The name
// of the column with the given outlet is returned: an outlet found in the fourth gives "ITEM4".
// The same column in the other Z0014 rows then holds that outlet's rates.
QString FindOutletRateColumn(const QString& outletCode) {
    QStringList columns;
    for (int n = 1; n <= kRateColumns; ++n) columns.append(rateColumnName(n));
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT %1 FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = ' '")
                 .arg(columns.join(QStringLiteral(", "))));
    q.open();
    QString found;
    const QString outlet = outletCode.trimmed();
    // A blank outlet must stop here, because it would otherwise equal any ITEM column that is
    // empty.
    if (q.isEmpty() || outlet.isEmpty()) return found;
    // The loop does not stop at a match, so an outlet entered twice gets the later column.
    for (int n = 1; n <= kRateColumns; ++n)
        if (q.field(n - 1).asString().trimmed() == outlet) found = rateColumnName(n);
    return found;
}

// Returns code, name and rate text for each season, ordered by code. The rate stays text, so an
// empty or malformed one reaches the caller and can be tested with ParseRate.
QList<SeasonRate> LoadSeasonRates(const QString& rateColumn) {
    QList<SeasonRate> seasons;
    QString column;
    // A column name cannot be bound as a parameter, so it is pasted into the statement. Only a
    // name equal to one of the known columns gets through, and the text built here is used instead
    // of the caller's: "item4" becomes "ITEM4".
    for (int n = 1; n <= kRateColumns; ++n)
        if (rateColumn.compare(rateColumnName(n), Qt::CaseInsensitive) == 0) column = rateColumnName(n);
    // An unknown or empty column, such as FindOutletRateColumn returns for an outlet without
    // rates, gives an empty list without a query.
    if (column.isEmpty()) return seasons;
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME, %1 AS RATE FROM ZX010MS "
                            "WHERE HEAD = 'Z0014' AND DETAIL <> ' ' ORDER BY DETAIL")
                 .arg(column));
    q.open();
    for (q.first(); !q.eof(); q.next())
        seasons.append({q.field(0).asString(), q.field(1).asString(), q.field(2).asString().trimmed()});
    return seasons;
}

std::optional<int> ParseRate(const QString& text) {
    const QString rate = text.trimmed();
    // Three digits at most keep the number between 0 and 999, so toInt cannot overflow. " 70 "
    // gives 70, while "", "7.5" and "1000" give no value, which keeps a missing rate apart from a
    // rate of 0.
    if (rate.isEmpty() || rate.size() > 3 || !IsAllDigits(rate)) return std::nullopt;
    return rate.toInt();
}

const char* const kSkiPriceFormat = "#,##0.##";

// The rate is the share of the normal price that is paid, not the share taken off: 10000 at 70 has
// a discount of 3000 and gives 7000. A rate above 100 makes the discount negative and raises the
// price, so 120 gives 12000.
double SkiSeasonPrice(double normalPrice, int ratePercent) {
    const long double price = normalPrice;
    const long double discount = price * (100 - ratePercent) / 100;
    // nearbyint rounds in the default mode: to the nearest, a half to the even neighbour
    return double(std::nearbyint((price - discount) * 500) / 500);
}

// Each filter is switched off by binding null to its parameter, so every parameter needs a binding
// even when the user left the field empty. orderBy is pasted in as it stands and must be fixed
// text from the program, not user input.
QString SkiMenuListSql(bool ticketKindFilter, const QString& orderBy) {
    QString sql = QStringLiteral("SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.MENU_CODE, A.MENU_NAME, A.MENU_ENG_NAME, "
                                 "A.MENU_SHORT_NAME, A.UNIT_AMT, A.TAX_CALCU_CODE, ") +
                  codeName("Z0020", "TAX_CALCU_CODE", "TAX_CALCU_NAME") + QStringLiteral(", A.MENU_GUBUN_CODE, ") +
                  codeName("J0001", "MENU_GUBUN_CODE", "MENU_GUBUN_NAME") + QStringLiteral(", A.TAX_YN, A.MENU_ITEM1, ") +
                  codeName("Z0014", "MENU_ITEM1", "MENU_ITEM1_NAME") + QStringLiteral(", A.MENU_ITEM2, ") +
                  codeName("Z0010", "MENU_ITEM2", "MENU_ITEM2_NAME") +
                  QStringLiteral(", A.DISP_TIME_FROM, A.DISP_TIME_TO, A.DC_YN, A.DC_CALCU_CODE, ") +
                  codeName("I0006", "DC_CALCU_CODE", "DC_CALCU_NAME") + QStringLiteral(", A.TICKET_TYPE, A.TICKET_KIND, ") +
                  codeName("I0005", "TICKET_KIND", "TICKET_KIND_NAME") + QStringLiteral(", A.DAESO_CODE, ") +
                  codeName("J0006", "DAESO_CODE", "DAESO_NAME") + QStringLiteral(", A.TYPE_CODE_1, ") + typeName(1) +
                  QStringLiteral(", A.TYPE_CODE_2, ") + typeName(2) + QStringLiteral(", A.TYPE_CODE_3, ") + typeName(3) +
                  QStringLiteral(", A.USE_YN, A.U_DATE, A.U_EMP_NO, ") + kChangerName + kSkiOutlets +
                  QStringLiteral(" AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
                                 " AND (:MENU_CODE IS NULL OR A.MENU_CODE = :MENU_CODE)"
                                 " AND (:MENU_ITEM1 IS NULL OR A.MENU_ITEM1 = :MENU_ITEM1)"
                                 " AND (:MENU_ITEM2 IS NULL OR A.MENU_ITEM2 = :MENU_ITEM2)");
    // The parameter TICKET_KIND exists in the statement only with this flag, so a caller may bind
    // it only when it asked for the filter.
    if (ticketKindFilter) sql += QStringLiteral(" AND (:TICKET_KIND IS NULL OR A.TICKET_KIND = :TICKET_KIND)");
    return sql + QStringLiteral(" ORDER BY ") + orderBy;
}

// The caller's columns come first, in the caller's order and with its titles. The remaining fields
// of SkiMenuListSql follow as hidden columns, so that code reading a row by field name, as
// SkiMenuEntryFromRow does, finds them whatever is shown.
void AddSkiMenuListColumns(DataGrid* grid, std::initializer_list<ShownColumn> shown, bool withAudit) {
    static const char* const fields[] = {
        "UPJANG_CODE",    "UPJANG_NAME",    "MENU_CODE",       "MENU_NAME",      "MENU_ENG_NAME",
        "MENU_SHORT_NAME", "UNIT_AMT",      "TAX_CALCU_CODE",  "TAX_CALCU_NAME", "MENU_GUBUN_CODE",
        "MENU_GUBUN_NAME", "TAX_YN",        "MENU_ITEM1",      "MENU_ITEM1_NAME", "MENU_ITEM2",
        "MENU_ITEM2_NAME", "DISP_TIME_FROM", "DISP_TIME_TO",   "DC_YN",          "DC_CALCU_CODE",
        "DC_CALCU_NAME",  "TICKET_TYPE",    "TICKET_KIND",     "TICKET_KIND_NAME", "DAESO_CODE",
        "DAESO_NAME",     "TYPE_CODE_1",    "TYPE_NAME_1",     "TYPE_CODE_2",    "TYPE_NAME_2",
        "TYPE_CODE_3",    "TYPE_NAME_3",    "USE_YN",          "U_DATE",         "U_EMP_NO",
        "U_EMP_NAME",
    };
    auto column = [](const char* field, const QString& title, int width) {
        GridColumn c(QLatin1String(field), title, width);
        c.bytes(0);
        // The names are compared as text, because a field given by the caller is a different
        // pointer from the one in the table.
        if (qstrcmp(field, "UNIT_AMT") == 0)
            c.type(GridDataType::Float).format(QLatin1String(kSkiPriceFormat)).align(Qt::AlignRight);
        return c;
    };
    QStringList added;
    for (const ShownColumn& s : shown) {
        grid->addColumn(column(s.field, QString::fromUtf8(s.title), s.width));
        added.append(QLatin1String(s.field));
    }
    for (const char* field : fields) {
        const bool audit = qstrcmp(field, "U_DATE") == 0 || qstrcmp(field, "U_EMP_NO") == 0 || qstrcmp(field, "U_EMP_NAME") == 0;
        // A field already shown is skipped so that it does not appear twice. withAudit governs
        // just the hidden change columns; one that the caller lists itself is added either way.
        if (added.contains(QLatin1String(field)) || (audit && !withAudit)) continue;
        grid->addColumn(column(field, {}, 64).hide());
    }
}

// The order is that of the select list in SkiMenuGridSql, and AddSkiMenuGridColumns pairs it by
// position with its titles. A field added or moved here must be added or moved in both places.
const QStringList& SkiMenuGridFields() {
    static const QStringList fields{
        QStringLiteral("UPJANG_CODE"),     QStringLiteral("UPJANG_NAME"),     QStringLiteral("MENU_CODE"),
        QStringLiteral("MENU_NAME"),       QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("DAESO_CODE"),
        QStringLiteral("DAESO_NAME"),      QStringLiteral("TICKET_KIND"),     QStringLiteral("TICKET_KIND_NAME"),
        QStringLiteral("MENU_ITEM1"),      QStringLiteral("MENU_ITEM1_NAME"), QStringLiteral("MENU_ITEM2"),
        QStringLiteral("MENU_ITEM2_NAME"), QStringLiteral("UNIT_AMT"),        QStringLiteral("MENU_ENG_NAME"),
        QStringLiteral("TAX_YN"),          QStringLiteral("MENU_GUBUN_CODE"), QStringLiteral("MENU_GUBUN_NAME"),
        QStringLiteral("TAX_CALCU_CODE"),  QStringLiteral("TAX_CALCU_NAME"),  QStringLiteral("DC_CALCU_CODE"),
        QStringLiteral("DC_CALCU_NAME"),   QStringLiteral("DC_YN"),           QStringLiteral("TICKET_TYPE"),
        QStringLiteral("TICKET_TYPE_NAME"), QStringLiteral("DISP_TIME_FROM"), QStringLiteral("DISP_TIME_TO"),
        QStringLiteral("TYPE_CODE_1"),     QStringLiteral("TYPE_NAME_1"),     QStringLiteral("TYPE_CODE_2"),
        QStringLiteral("TYPE_NAME_2"),     QStringLiteral("TYPE_CODE_3"),     QStringLiteral("TYPE_NAME_3"),
        QStringLiteral("USE_YN"),          QStringLiteral("U_DATE"),          QStringLiteral("U_EMP_NAME"),
    };
    return fields;
}

void AddSkiMenuGridColumns(DataGrid* grid) {
    // Titles in field order; a title without width is a hidden column.
    static const struct {
        const char* title;
        int width;
    } columns[] = {
        {"코드(영업장)", 0}, {"영업장", 0},          {"코    드", 80},      {"메    뉴", 160},       {"메뉴단축", 0},
        {"코드(대소)", 0},   {"대/소", 60},          {"코드(권종)", 0},     {"권  종", 80},          {"코드(시즌)", 0},
        {"시  즌", 80},      {"코드(휴일)", 0},      {"휴  일", 80},        {"판매단가", 80},        {"메뉴영문", 0},
        {"코드(과세)", 0},   {"코드(메뉴구분)", 0},  {"메뉴구분", 0},       {"코드(세금계산)", 0},   {"세금계산", 0},
        {"코드(할인금액)", 0}, {"할인금액", 0},      {"할인여부", 0},       {"코드(티켓양식)", 0},   {"티켓양식", 90},
        {"화면표시(시작)", 0}, {"화면표시(끝)", 0},  {"코드(유형분류-대)", 0}, {"유형분류(대)", 90}, {"코드(유형분류-중)", 0},
        {"유형분류(중)", 90}, {"코드(유형분류-소)", 0}, {"유형분류(소)", 90}, {"사용여부", 0},       {"최종수정일", 0},
        {"최종수정자", 0},
    };
    const QStringList& fields = SkiMenuGridFields();
    // Field and title share the index: number 13 is UNIT_AMT and takes the title 판매단가 with width
    // 80. The loop runs over the fields, so a field without a matching entry would read past the
    // end of the title table.
    for (int i = 0; i < fields.size(); ++i) {
        GridColumn c(fields[i], QString::fromUtf8(columns[i].title), columns[i].width);
        c.bytes(0).lock();
        // A hidden column keeps its title and its data, so its cells can still be read by field
        // name.
        if (columns[i].width == 0) c.hide();
        if (fields[i] == u"UNIT_AMT")
            c.type(GridDataType::Float).format(QLatin1String(kSkiPriceFormat)).align(Qt::AlignRight);
        grid->addColumn(c);
    }
}

// Gives the dialog its title and heading and returns the layout, to which the caller adds its own
// widgets below the heading. panMain must not have a layout yet, since Qt does not replace an
// existing one.
QVBoxLayout* BeginSkiDialog(TfrmZZH000* dialog) {
    dialog->setWindowTitle(QStringLiteral("HELP WINDOW"));
    // A disabled QAction ignores its shortcut, so the menu's hotkeys do nothing in these dialogs.
    for (QAction* item : dialog->popHotkey->actions()) item->setEnabled(false);
    auto* layout = new QVBoxLayout(dialog->panMain);
    layout->setContentsMargins(8, 8, 8, 4);
    QLabel* heading = makeTitle(dialog->panMain, QStringLiteral("영업장 관리 - 스키 메뉴"));
    heading->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(heading);
    return layout;
}

// The filters marked with p are switched off by null. MENU_NAME has no such test, and LIKE with
// null matches no row, so a pattern must be bound even when the user gave no name. As in
// SkiMenuListSql, orderBy is pasted in unchanged.
QString SkiMenuGridSql(const QString& orderBy) {
    return QStringLiteral("SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.MENU_CODE, A.MENU_NAME, A.MENU_SHORT_NAME, "
                          "A.DAESO_CODE, ") +
           codeName("J0006", "DAESO_CODE", "DAESO_NAME") + QStringLiteral(", A.TICKET_KIND, ") +
           codeName("I0005", "TICKET_KIND", "TICKET_KIND_NAME") + QStringLiteral(", A.MENU_ITEM1, ") +
           codeName("Z0014", "MENU_ITEM1", "MENU_ITEM1_NAME") + QStringLiteral(", A.MENU_ITEM2, ") +
           codeName("Z0010", "MENU_ITEM2", "MENU_ITEM2_NAME") +
           QStringLiteral(", A.UNIT_AMT, A.MENU_ENG_NAME, A.TAX_YN, A.MENU_GUBUN_CODE, ") +
           codeName("J0001", "MENU_GUBUN_CODE", "MENU_GUBUN_NAME") + QStringLiteral(", A.TAX_CALCU_CODE, ") +
           codeName("Z0020", "TAX_CALCU_CODE", "TAX_CALCU_NAME") + QStringLiteral(", A.DC_CALCU_CODE, ") +
           codeName("I0006", "DC_CALCU_CODE", "DC_CALCU_NAME") + QStringLiteral(", A.DC_YN, A.TICKET_TYPE, ") +
           codeName("I0004", "TICKET_TYPE", "TICKET_TYPE_NAME") +
           QStringLiteral(", A.DISP_TIME_FROM, A.DISP_TIME_TO, A.TYPE_CODE_1, ") + typeName(1) +
           QStringLiteral(", A.TYPE_CODE_2, ") + typeName(2) + QStringLiteral(", A.TYPE_CODE_3, ") + typeName(3) +
           QStringLiteral(", A.USE_YN, A.U_DATE, ") + kChangerName + kSkiOutlets +
           QStringLiteral(" AND (:pUPJANG_CODE IS NULL OR A.UPJANG_CODE = :pUPJANG_CODE)"
                          " AND (:pTICKET_KIND IS NULL OR A.TICKET_KIND = :pTICKET_KIND)"
                          " AND (:pDAESO_CODE IS NULL OR A.DAESO_CODE = :pDAESO_CODE)"
                          " AND (:pMENU_ITEM1 IS NULL OR A.MENU_ITEM1 = :pMENU_ITEM1)"
                          " AND (:pMENU_ITEM2 IS NULL OR A.MENU_ITEM2 = :pMENU_ITEM2)"
                          " AND (:pUSE_YN IS NULL OR A.USE_YN = :pUSE_YN)"
                          " AND A.MENU_NAME LIKE :MENU_NAME ESCAPE '\\'"
                          " ORDER BY ") +
           orderBy;
}

// The pattern must use the backslash as its escape sign, because the ESCAPE clause in
// SkiMenuGridSql names it.
QString MenuNamePattern(const QString& name) { return startsWithPattern(name); }

// Cells are read by field name, not by position, so a row of either grid built above will do,
// hidden columns included. Texts are trimmed, so padded codes compare equal to typed ones.
MenuEntry SkiMenuEntryFromRow(const DataGrid* grid, int row) {
    auto cell = [&](const char* field) { return grid->cellText(row, QLatin1String(field)).trimmed(); };
    MenuEntry e(MenuKind::Ski);
    e.key.outletCode = cell("UPJANG_CODE");
    e.key.menuCode = cell("MENU_CODE");
    e.key.dimensions.item1 = cell("MENU_ITEM1");
    e.key.dimensions.item2 = cell("MENU_ITEM2");
    e.name = cell("MENU_NAME");
    e.shortName = cell("MENU_SHORT_NAME");
    e.engName = cell("MENU_ENG_NAME");
    e.gubunCode = cell("MENU_GUBUN_CODE");
    e.taxYn = comboCode(cell("TAX_YN"));
    e.taxCalcuCode = cell("TAX_CALCU_CODE");
    // The price is taken as a value and not as cell text, since text in the price format, such as
    // "12,000", would not convert to a number.
    e.unitAmt = grid->cellValue(row, QStringLiteral("UNIT_AMT")).toDouble();
    e.typeCode1 = cell("TYPE_CODE_1");
    e.typeCode2 = cell("TYPE_CODE_2");
    e.typeCode3 = cell("TYPE_CODE_3");
    e.ticketKind = comboCode(cell("TICKET_KIND"), 2);
    e.daesoCode = comboCode(cell("DAESO_CODE"));
    e.dispTimeFrom = cell("DISP_TIME_FROM");
    e.dispTimeTo = cell("DISP_TIME_TO");
    e.dcYn = comboCode(cell("DC_YN"));
    e.dcCalcuCode = cell("DC_CALCU_CODE");
    // Neither list selects this field or the kitchen printing one, so both get a fixed "N".
    // SkiMenuUpdate names the two columns among its exceptions, which keeps these placeholders out
    // of an update.
    e.openCodeYn = QStringLiteral("N");
    e.kitchenPrtYn = QStringLiteral("N");
    e.ticketType = comboCode(cell("TICKET_TYPE"), 2);
    e.useYn = comboCode(cell("USE_YN"));
    return e;
}

// The exceptions cover columns for which a ski row supplies no value. The object is built on the
// first call and shared afterwards, so callers get a constant reference.
const MenuUpdate& SkiMenuUpdate() {
    static const MenuUpdate update{
        MenuColumns::allBut(MenuColumns::validity() + MenuColumns::taxParts() + MenuColumns::setMenu() +
                            QStringList{QStringLiteral("OPEN_CODE_YN"), QStringLiteral("KITCHEN_PRT_YN")}),
        {{QStringLiteral("MENU_ENG_NAME"), 14}},
        {},
        {}};
    return update;
}

// The name "Day" with code "01" gives "Day(01)", so one combo text carries both.
QString ParenItem(const QString& name, const QString& code) { return name + u'(' + code + u')'; }

namespace {

// The query must deliver the code as its first field and the name as its second.
QStringList itemsOf(SqlQuery& q, bool withUnused) {
    QStringList items;
    for (q.first(); !q.eof(); q.next()) items.append(ParenItem(q.field(1).asString(), q.field(0).asString()));
    // Without rows the single entry [조건없음] is returned, even when withUnused is set, so a combo
    // filled from this list has at least one item.
    if (items.isEmpty()) return {QStringLiteral("[조건없음]")};
    // Appended last, so that the positions of the real codes are the same with and without it.
    if (withUnused) items.append(QStringLiteral("[사용안함]"));
    return items;
}

}  // namespace

QStringList CodeGroupItems(const QString& group, bool withUnused) {
    SqlQuery q;
    // The row with a blank DETAIL is left out because it is no code of the group; in Z0014, for
    // example, it holds the outlets of the rate columns.
    q.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    q.setParam(QStringLiteral("HEAD"), group);
    q.open();
    return itemsOf(q, withUnused);
}

QStringList SkiOutletItems(bool withUnused) {
    SqlQuery q;
    // Every ski outlet in use, whatever the user's team codes.
    q.setSql(QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_TYPE = '50' AND USE_YN = 'Y' "
                            "ORDER BY UPJANG_CODE"));
    q.open();
    return itemsOf(q, withUnused);
}

void FillAndSelect(QComboBox* combo, const QStringList& items, const QString& text) {
    // Clearing, filling and selecting would each signal an index change. These signals are held
    // back until the function returns, so a caller whose other fields depend on the choice has to
    // update them itself.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    // The index is looked up after the items are added, because the search runs over the combo's
    // own contents.
    combo->setCurrentIndex(ComboIndexOfDefault(text, combo, 0));
}
