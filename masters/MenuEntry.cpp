#include "masters/MenuEntry.h"
#include "framework/session/Session.h"
#include "framework/data/StoredProc.h"

namespace {

const QString kRequestSuffix = QStringLiteral("자동생성");

bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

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
    default: return {QStringLiteral("20000101"), to};
    }
}

MenuEntry::MenuEntry(MenuKind kind) {
    const MenuValidity validity = validityOf(kind);
    dateFrom = validity.from;
    dateTo = validity.to;
}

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

QString comboCode(const QString& itemText, int width) { return itemText.trimmed().left(width); }

QString SaveMenuEntry(StoredProc& proc, const MenuEntry& entry, const QString& gubun) {
    const NamedValues values = entry.callValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    proc.setParam(QStringLiteral("PU_EMP_NO"), userId);
    proc.setParam(QStringLiteral("PU_IP"), localIP);
    proc.setParam(QStringLiteral("PGUBUN"), gubun);
    proc.execProc();
    return proc.param(QStringLiteral("PMENU_CODE")).toString();
}

QString MenuCodeFormat::code(int serial) const {
    return prefix + QString::number(serial).rightJustified(serialWidth, QLatin1Char('0'));
}

namespace MenuCode {

MenuCodeFormat general(const QString& outletCode) {
    return format(outletCode.left(2), 6, MenuCodeFormat::Scope::AllOutlets);
}

MenuCodeFormat hotelFnb() { return format(QStringLiteral("30"), 6, MenuCodeFormat::Scope::AllOutlets); }

MenuCodeFormat skiCreation(int digit) {
    return format(QStringLiteral("50") + QString::number(digit % 10), 5, MenuCodeFormat::Scope::Outlet);
}

MenuCodeFormat rooms(const QString& prefix) { return format(prefix, 3, MenuCodeFormat::Scope::HotelOutlets, 98); }

MenuCodeFormat golf(const QString& outletCode, const QString& classCode) {
    return format(outletCode + classCode, 4, MenuCodeFormat::Scope::AllOutlets);
}

QString request(const MenuCodeFormat& format) { return format.prefix + kRequestSuffix; }

std::optional<MenuCodeFormat> formatOfRequest(const QString& code) {
    QString prefix = code.trimmed();
    if (prefix.endsWith(kRequestSuffix)) prefix.chop(kRequestSuffix.size());
    if (prefix.size() == 2 && prefix.at(0) == u'D' && allDigits(prefix.mid(1))) return rooms(prefix);
    if (!allDigits(prefix)) return std::nullopt;
    switch (prefix.size()) {
    case 2: return general(prefix);
    case 3: return format(prefix, 5, MenuCodeFormat::Scope::Outlet);
    case 6: return golf(prefix.left(4), prefix.mid(4));
    default: return std::nullopt;
    }
}

bool isRequest(const QString& code) { return code.trimmed().endsWith(kRequestSuffix); }

}  // namespace MenuCode
