/*
 * Turns a menu price row into the parameters of the save procedure, decides which stored values an
 * update must leave alone, and describes how menu codes are numbered. callValues is the centre:
 * its parameter names, less the leading "P", also give the column list that allBut returns and
 * UpdateCallValues selects. A new row goes from MenuEntry through callValues to SaveMenuEntry. A
 * change to a stored row goes through UpdateCallValues first, which reads the row and merges it
 * with the screen's values. The MenuCode functions build the formats and translate between a
 * format and the request text that stands in for a code not yet assigned.
 */
#include "masters/MenuEntry.h"
#include "framework/session/Session.h"
#include "framework/Cp949.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include <algorithm>
#include <cmath>

namespace {

// request, isRequest and formatOfRequest share this one text, so what the first writes the other
// two recognise.
const QString kRequestSuffix = QStringLiteral("자동생성");

// Accepts only the ASCII digits 0 to 9. Empty text is refused, so a request made of the suffix
// alone has no format.
bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// With no highest serial given, the whole width is usable: width 5 multiplies up to 100000 and
// gives 99999. An int holds the power of ten only up to width 9.
MenuCodeFormat format(const QString& prefix, int width, MenuCodeFormat::Scope scope, int highest = 0) {
    int all = 1;
    for (int i = 0; i < width; ++i) all *= 10;
    return {prefix, width, scope, highest > 0 ? highest : all - 1};
}

}  // namespace

MenuValidity validityOf(MenuKind kind) {
    const QString to = QStringLiteral("99991231");
    switch (kind) {
    case MenuKind::Golf: return {QStringLiteral("20030101"), to};
    case MenuKind::Rooms: return {QStringLiteral("11111111"), to};
    case MenuKind::PosLayout: return {QStringLiteral("20070101"), to};
    // General, HotelFnb and Ski share this start date, and a kind added to the enum without its
    // own case gets it as well.
    default: return {QStringLiteral("20000101"), to};
    }
}

MenuEntry::MenuEntry(MenuKind kind) {
    const MenuValidity validity = validityOf(kind);
    dateFrom = validity.from;
    dateTo = validity.to;
}

// Each name must be "P" plus the JB010MS column, because allBut cuts the first letter to get the
// column and UpdateCallValues puts it back. The value's type matters too: a double is treated as
// an amount, all else as text. An entry added here therefore also joins the SELECT of
// UpdateCallValues.
NamedValues MenuEntry::callValues() const {
    const MenuDimensions& d = key.dimensions;
    return {
        {QStringLiteral("PUPJANG_CODE"), key.outletCode},  {QStringLiteral("PMENU_CODE"), key.menuCode},
        {QStringLiteral("PMENU_ITEM1"), d.item1},           {QStringLiteral("PMENU_ITEM2"), d.item2},
        {QStringLiteral("PMENU_ITEM3"), d.item3},           {QStringLiteral("PMENU_ITEM4"), d.item4},
        {QStringLiteral("PMENU_ITEM5"), d.item5},           {QStringLiteral("PDATE_FROM"), dateFrom},
        {QStringLiteral("PDATE_TO"), dateTo},               {QStringLiteral("PMENU_NAME"), name},
        {QStringLiteral("PMENU_SHORT_NAME"), shortName},    {QStringLiteral("PMENU_ENG_NAME"), engName},
        {QStringLiteral("PMENU_GUBUN_CODE"), gubunCode},    {QStringLiteral("PTAX_YN"), taxYn},
        {QStringLiteral("PTAX_CALCU_CODE"), taxCalcuCode},  {QStringLiteral("PUNIT_AMT"), unitAmt},
        {QStringLiteral("PNET_AMT"), tax.net},              {QStringLiteral("PVAT_AMT"), tax.vat},
        {QStringLiteral("PEXCISE_AMT"), tax.excise},        {QStringLiteral("PEDU_AMT"), tax.edu},
        {QStringLiteral("PVILLAGE_AMT"), tax.village},      {QStringLiteral("PSPORTS_AMT"), tax.sports},
        {QStringLiteral("PTOUR_AMT"), tax.tour},            {QStringLiteral("PASSOC_AMT"), tax.assoc},
        {QStringLiteral("PTIP_AMT"), tax.tip},              {QStringLiteral("PETC1_AMT"), tax.etc1},
        {QStringLiteral("PETC2_AMT"), tax.etc2},            {QStringLiteral("PTYPE_CODE_1"), typeCode1},
        {QStringLiteral("PTYPE_CODE_2"), typeCode2},        {QStringLiteral("PTYPE_CODE_3"), typeCode3},
        {QStringLiteral("PTICKET_KIND"), ticketKind},       {QStringLiteral("PDAESO_CODE"), daesoCode},
        {QStringLiteral("PDISP_TIME_FROM"), dispTimeFrom},  {QStringLiteral("PDISP_TIME_TO"), dispTimeTo},
        {QStringLiteral("PDC_YN"), dcYn},                   {QStringLiteral("PDC_CALCU_CODE"), dcCalcuCode},
        {QStringLiteral("POPEN_CODE_YN"), openCodeYn},      {QStringLiteral("PKITCHEN_PRT_YN"), kitchenPrtYn},
        {QStringLiteral("PTICKET_TYPE"), ticketType},       {QStringLiteral("PCOOK_METHOD"), cookMethod},
        {QStringLiteral("PSET_MENU1"), setMenu1},           {QStringLiteral("PSET_MENU2"), setMenu2},
        {QStringLiteral("PSET_MENU3"), setMenu3},           {QStringLiteral("PSET_MENU4"), setMenu4},
        {QStringLiteral("PSET_MENU5"), setMenu5},           {QStringLiteral("PJAJAE_CODE"), jajaeCode},
        {QStringLiteral("PUSE_YN"), useYn},
    };
}

// Blanks are trimmed before the cut, so a leading space cannot take the place of the code; a text
// shorter than the width comes back whole.
QString comboCode(const QString& itemText, int width) { return itemText.trimmed().left(width); }

QString SaveMenuEntry(StoredProc& proc, const MenuEntry& entry, const QString& gubun) {
    return SaveMenuEntry(proc, entry.callValues(), gubun);
}

QString SaveMenuEntry(StoredProc& proc, const NamedValues& values, const QString& gubun) {
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    // The audit values and the mode are bound after the caller's values, so they win over entries
    // of the same name.
    proc.setParam(QStringLiteral("PU_EMP_NO"), userId);
    proc.setParam(QStringLiteral("PU_IP"), localIP);
    proc.setParam(QStringLiteral("PGUBUN"), gubun);
    proc.execProc();
    // PMENU_CODE goes in as the code or request and is read back after the call, which is how a
    // caller learns the code a new menu received.
    return proc.param(QStringLiteral("PMENU_CODE")).toString();
}

namespace MenuColumns {

const QStringList& taxParts() {
    static const QStringList parts{
        QStringLiteral("NET_AMT"),    QStringLiteral("VAT_AMT"),   QStringLiteral("EXCISE_AMT"), QStringLiteral("EDU_AMT"),
        QStringLiteral("VILLAGE_AMT"), QStringLiteral("SPORTS_AMT"), QStringLiteral("TOUR_AMT"),  QStringLiteral("ASSOC_AMT"),
        QStringLiteral("TIP_AMT"),    QStringLiteral("ETC1_AMT"),  QStringLiteral("ETC2_AMT")};
    return parts;
}

// Made by removing three names from taxParts, so a part added there appears here too unless it is
// also removed.
const QStringList& levies() {
    static const QStringList levies = [] {
        QStringList parts = taxParts();
        for (const char* split : {"NET_AMT", "VAT_AMT", "TIP_AMT"}) parts.removeOne(QLatin1String(split));
        return parts;
    }();
    return levies;
}

const QStringList& validity() {
    static const QStringList dates{QStringLiteral("DATE_FROM"), QStringLiteral("DATE_TO")};
    return dates;
}

const QStringList& setMenu() {
    static const QStringList columns{QStringLiteral("COOK_METHOD"), QStringLiteral("SET_MENU1"), QStringLiteral("SET_MENU2"),
                                     QStringLiteral("SET_MENU3"),   QStringLiteral("SET_MENU4"), QStringLiteral("SET_MENU5"),
                                     QStringLiteral("JAJAE_CODE")};
    return columns;
}

// Derives the columns from the parameter names, "PUNIT_AMT" giving "UNIT_AMT", so no second list
// has to be kept in step. The seven key columns are left out because they identify the row.
QStringList allBut(const QStringList& notShown) {
    static const QStringList key{QStringLiteral("UPJANG_CODE"), QStringLiteral("MENU_CODE"), QStringLiteral("MENU_ITEM1"),
                                 QStringLiteral("MENU_ITEM2"),  QStringLiteral("MENU_ITEM3"), QStringLiteral("MENU_ITEM4"),
                                 QStringLiteral("MENU_ITEM5")};
    QStringList columns;
    for (const QString& param : MenuEntry().callValues().keys()) {
        const QString column = param.mid(1);
        if (!key.contains(column) && !notShown.contains(column)) columns.append(column);
    }
    // Sorting fixes the order whatever order the container yields its keys in.
    columns.sort();
    return columns;
}

}  // namespace MenuColumns

namespace {

// The type held in callValues decides this, not the column name; an amount put there as an integer
// would be compared and bound as text.
bool isAmount(const QVariant& value) { return value.typeId() == QMetaType::Double; }

// A stored value as the call binds it: amounts as numbers, the rest as text.
QVariant asCallValue(const FieldValue& stored, const QVariant& sent) {
    if (isAmount(sent)) return stored.asFloat();
    return stored.isNull() ? QString() : stored.asString();
}

// Amounts count as equal within 0.0005, so 1000.0004 matches 1000 but 1000.001 does not. Texts are
// compared without outer blanks, so padding alone is no change.
bool sameValue(const QVariant& sent, const QVariant& stored) {
    if (isAmount(sent)) return std::fabs(sent.toDouble() - stored.toDouble()) < 0.0005;
    return sent.toString().trimmed() == stored.toString().trimmed();
}

}  // namespace

// Starts from the screen's values and puts stored ones back where the screen has nothing new to
// say. Columns that are not worked out are settled first, then the worked-out ones, whose fate
// depends on the final values of their sources. The key parameters stay as the entry gave them.
NamedValues UpdateCallValues(const MenuEntry& entry, const MenuUpdate& update) {
    NamedValues values = entry.callValues();
    const QStringList columns = MenuColumns::allBut({});
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE"
                                " AND MENU_ITEM1 = :MENU_ITEM1 AND MENU_ITEM2 = :MENU_ITEM2 AND MENU_ITEM3 = :MENU_ITEM3"
                                " AND MENU_ITEM4 = :MENU_ITEM4 AND MENU_ITEM5 = :MENU_ITEM5"));
    const MenuDimensions& d = entry.key.dimensions;
    query.setParam(QStringLiteral("UPJANG_CODE"), entry.key.outletCode.trimmed());
    query.setParam(QStringLiteral("MENU_CODE"), entry.key.menuCode.trimmed());
    query.setParam(QStringLiteral("MENU_ITEM1"), d.item1.trimmed());
    query.setParam(QStringLiteral("MENU_ITEM2"), d.item2.trimmed());
    query.setParam(QStringLiteral("MENU_ITEM3"), d.item3.trimmed());
    query.setParam(QStringLiteral("MENU_ITEM4"), d.item4.trimmed());
    query.setParam(QStringLiteral("MENU_ITEM5"), d.item5.trimmed());
    query.open();
    if (query.isEmpty()) return values;  // a new row: the screen's values whole

    NamedValues stored;
    for (const QString& column : columns) {
        // values is keyed by parameter name with the "P", stored by the bare column name; mixing
        // them up would find nothing and raise no error.
        const QString param = QStringLiteral("P") + column;
        stored.insert(column, asCallValue(query.field(column), values.value(param)));
    }
    // keep overwrites values as the loop runs, so the tests below compare against this copy of
    // what the screen sent.
    const NamedValues sent = values;
    // A row stored without a value it cannot be without (its validity, say) takes the screen's.
    static const QStringList required{QStringLiteral("DATE_FROM"), QStringLiteral("DATE_TO"),
                                      QStringLiteral("MENU_NAME"), QStringLiteral("MENU_SHORT_NAME"),
                                      QStringLiteral("USE_YN")};
    const auto keep = [&](const QString& column) {
        if (required.contains(column) && stored.value(column).toString().trimmed().isEmpty()) return;
        values.insert(QStringLiteral("P") + column, stored.value(column));
    };
    for (const QString& column : columns) {
        // Worked-out columns wait for the second loop, when their sources are settled; one that is
        // also listed as written is still treated as worked out.
        if (update.derivedFrom.contains(column)) continue;
        const QString param = QStringLiteral("P") + column;
        if (!update.written.contains(column)) {
            keep(column);
            continue;
        }
        // A stored text longer than its field comes back cut, and a stored fraction of a won
        // rounded: neither is a new value.
        const QString storedText = stored.value(column).toString();
        // With a 14-byte field, a stored name of ten Hangul takes 20 bytes and shows its first
        // seven. If those seven come back, the full name is kept; any other text replaces it. A
        // stored text that fits the field was shown whole and needs no such test.
        const auto bytes = update.fieldBytes.constFind(column);
        if (bytes != update.fieldBytes.constEnd() && Cp949::byteLength(storedText.trimmed()) > *bytes &&
            sent.value(param).toString().trimmed() == Cp949::leftBytes(storedText, *bytes).trimmed())
            keep(column);
        // A stored 12500.4 is shown as 12500: if 12500 comes back, 12500.4 is kept, while 12600 is
        // written as a new price.
        if (update.wholeWon.contains(column) &&
            std::fabs(sent.value(param).toDouble() - std::round(stored.value(column).toDouble())) < 0.0005)
            keep(column);
    }
    // A worked-out column follows its sources as they are now written.
    for (auto it = update.derivedFrom.constBegin(); it != update.derivedFrom.constEnd(); ++it) {
        // Compares the sources as they will be written, not as sent: a price of 12500 that was put
        // back to 12500.4 counts as unchanged, so its stored parts stay too. A source must be a
        // non-key column, since stored holds no key, and should not itself be worked out, because
        // a QHash is walked in no fixed order.
        const bool sourceChanged = std::any_of(it->begin(), it->end(), [&](const QString& source) {
            return !sameValue(values.value(QStringLiteral("P") + source), stored.value(source));
        });
        // The column check keeps a name that is no JB010MS column from adding an unknown parameter
        // to the call.
        if (!sourceChanged && columns.contains(it.key())) keep(it.key());
    }
    return values;
}

// Prefix "30", width 6 and serial 7 give "30000007". A serial wider than the field is not cut but
// lengthens the code, so callers must stay within highestSerial.
QString MenuCodeFormat::code(int serial) const {
    return prefix + QString::number(serial).rightJustified(serialWidth, QLatin1Char('0'));
}

namespace MenuCode {

MenuCodeFormat general(const QString& outletCode) {
    // Outlet "3001" gives prefix "30", so all outlets starting with 30 draw on one series of
    // serials.
    return format(outletCode.left(2), 6, MenuCodeFormat::Scope::AllOutlets);
}

MenuCodeFormat hotelFnb() { return format(QStringLiteral("30"), 6, MenuCodeFormat::Scope::AllOutlets); }

MenuCodeFormat skiCreation(int digit) {
    // The remainder keeps the prefix at three characters, 13 giving "503"; formatOfRequest
    // recognises this kind by that length.
    return format(QStringLiteral("50") + QString::number(digit % 10), 5, MenuCodeFormat::Scope::Outlet);
}

// The cap of 98 replaces the 999 that three digits would allow, so prefix "D1" ends at "D1098".
MenuCodeFormat rooms(const QString& prefix) { return format(prefix, 3, MenuCodeFormat::Scope::HotelOutlets, 98); }

MenuCodeFormat golf(const QString& outletCode, const QString& classCode) {
    // formatOfRequest splits this prefix after four characters, so the outlet code must be four
    // long and the class two.
    return format(outletCode + classCode, 4, MenuCodeFormat::Scope::AllOutlets);
}

QString request(const MenuCodeFormat& format) { return format.prefix + kRequestSuffix; }

std::optional<MenuCodeFormat> formatOfRequest(const QString& code) {
    QString prefix = code.trimmed();
    if (prefix.endsWith(kRequestSuffix)) prefix.chop(kRequestSuffix.size());
    // Tested before the all-digits check, which would reject the letter.
    if (prefix.size() == 2 && prefix.at(0) == u'D' && allDigits(prefix.mid(1))) return rooms(prefix);
    if (!allDigits(prefix)) return std::nullopt;
    switch (prefix.size()) {
    // "30" may also come from hotelFnb; general gives the same prefix, width and scope, so the two
    // need not be told apart.
    case 2: return general(prefix);
    // Built directly because skiCreation would force the "50" in front, while any three digits are
    // accepted here.
    case 3: return format(prefix, 5, MenuCodeFormat::Scope::Outlet);
    case 6: return golf(prefix.left(4), prefix.mid(4));
    default: return std::nullopt;
    }
}

// Stricter than formatOfRequest: a bare "30" has a format there but is no request here.
bool isRequest(const QString& code) { return code.trimmed().endsWith(kRequestSuffix); }

}  // namespace MenuCode
