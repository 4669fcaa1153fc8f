// PR_JBI090_01: changes ("1") or creates ("2") a menu of an outlet from the menus-by-class
// screen: its names, menu types, use and open-code flags, class and price.
//
// A menu is the family of its price rows in JB010MS. "1" changes every row of the outlet and
// code; "2" creates the menu's one row (every dimension "1") under the next free code of the
// outlet's prefix. Both write through PR_JBI000_ALL, so that every row saved leaves its copy in
// the history as any other menu save does.
//
// Decisions of this procedure:
// - Empty type codes keep the menu's stored types: a save of grid rows carries no types, and a
//   grid save must never move a menu to other types.
// - The price is one value for the whole call. A menu of one price row takes it; a menu of
//   several rows (a price per season, say) keeps its prices, and a price that is none of them is
//   refused, since the call cannot say which row it belongs to.
// - A new menu gets what a plain menu of a general outlet has: taxed in the ordinary way,
//   discounts allowed, no ticket, no kitchen print, on show all day.
#include "framework/data/DbError.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include "masters/MenuEntry.h"
#include <cmath>

namespace {

QString param(const char* name) { return QString::fromLatin1(name); }

QString required(const ProcContext& p, const char* name, const QString& caption) {
    const QString value = p.text(param(name)).trimmed();
    if (value.isEmpty()) p.raise(QStringLiteral("[%1] 는 필수 입력 항목입니다.").arg(caption));
    return value;
}

// The price as whole won; empty counts as 0.
// The price in won; a menu's price may carry decimals (season prices in steps of 1/500 won).
double priceOf(const ProcContext& p) {
    const QString text = p.text(param("AUNIT_AMT")).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double amount = text.toDouble(&ok);
    if (!ok || !std::isfinite(amount) || std::fabs(amount) > 1e12)
        p.raise(QStringLiteral("[판매단가] 는 금액이어야 합니다: ") + text);
    return std::round(amount * 1000) / 1000;
}

void requireType(ProcContext& p, const QString& outlet, const QString& code, int length, const QString& caption) {
    if (code.size() != length)
        p.raise(QStringLiteral("[%1] 는 %2자리여야 합니다: %3").arg(caption).arg(length).arg(code));
    const qint64 found = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                                 "AND TYPE_CODE = :TYPE_CODE"),
                                  {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("TYPE_CODE"), code}})
                             .toLongLong();
    if (found == 0) p.raise(QStringLiteral("영업장 %1 에 등록되지 않은 %2입니다: %3").arg(outlet, caption, code));
}

// The two type codes of the call: both empty (keep), or a large type and a middle type under it.
void checkTypes(ProcContext& p, const QString& outlet, const QString& large, const QString& middle) {
    if (large.isEmpty() && middle.isEmpty()) return;
    requireType(p, outlet, large, 2, QStringLiteral("대분류코드"));
    requireType(p, outlet, middle, 4, QStringLiteral("중분류코드"));
    if (!middle.startsWith(large))
        p.raise(QStringLiteral("중분류 %1 은(는) 대분류 %2 에 속하지 않습니다.").arg(middle, large));
}

// What the call changes of a menu, as PR_JBI000_ALL parameters.
NamedValues changedValues(const ProcContext& p) {
    NamedValues values{
        {QStringLiteral("PMENU_NAME"), p.text(param("AMENU_NAME")).trimmed()},
        {QStringLiteral("PMENU_SHORT_NAME"), p.text(param("AMENU_SHORT_NAME")).trimmed()},
        {QStringLiteral("PUSE_YN"), p.text(param("AUSE_YN")).trimmed()},
        {QStringLiteral("POPEN_CODE_YN"), p.text(param("AOPEN_CODE_YN")).trimmed()},
        {QStringLiteral("PMENU_GUBUN_CODE"), p.text(param("AMENU_GUBUN_CODE")).trimmed()},
    };
    const QString large = p.text(param("ATYPE_CODE_1")).trimmed();
    if (!large.isEmpty()) {
        values.insert(QStringLiteral("PTYPE_CODE_1"), large);
        values.insert(QStringLiteral("PTYPE_CODE_2"), p.text(param("ATYPE_CODE_2")).trimmed());
    }
    return values;
}

void callMenuSave(ProcContext& p, StoredProc& save, const NamedValues& values, const QString& gubun) {
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) save.setParam(it.key(), it.value());
    save.setParam(QStringLiteral("PU_EMP_NO"), p.text(param("AU_EMP_NO")));
    save.setParam(QStringLiteral("PU_IP"), p.text(param("AU_IP")));
    save.setParam(QStringLiteral("PGUBUN"), gubun);
    save.execProc();
}

void changeMenu(ProcContext& p, const QString& outlet) {
    const QString code = required(p, "AMENU_CODE", QStringLiteral("메뉴코드"));
    RecordSet rows;
    p.select(rows, QStringLiteral("SELECT * FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE"),
             {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_CODE"), code}});
    if (rows.isEmpty()) p.raise(QStringLiteral("변경할 메뉴가 없습니다. (영업장 %1, 메뉴코드 %2)").arg(outlet, code));

    const double price = priceOf(p);
    const int priceColumn = rows.fieldIndex(QStringLiteral("UNIT_AMT"));
    bool knownPrice = false;
    for (int r = 0; r < rows.recordCount(); ++r)
        knownPrice = knownPrice || std::fabs(FieldValue(rows.cell(r, priceColumn)).asFloat() - price) < 0.0005;
    if (rows.recordCount() > 1 && !knownPrice)
        p.raise(QStringLiteral("가격이 여러 개인 메뉴(%1)의 판매금액은 메뉴 등록 화면에서 변경하십시오.").arg(code));

    NamedValues changes = changedValues(p);
    if (rows.recordCount() == 1) changes.insert(QStringLiteral("PUNIT_AMT"), price);

    // Each row is saved whole: its stored values, with what the call changes.
    StoredProc save(&p.db());
    save.setProcName(QStringLiteral("PR_JBI000_ALL"));
    for (int r = 0; r < rows.recordCount(); ++r) {
        NamedValues values;
        for (const ProcParamDef& def : save.params()) {
            const int column = rows.fieldIndex(def.name.mid(1).toUpper());
            if (column >= 0) values.insert(def.name.toUpper(), rows.cell(r, column));
        }
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) values.insert(it.key(), it.value());
        callMenuSave(p, save, values, QStringLiteral("U"));
    }
}

void createMenu(ProcContext& p, const QString& outlet) {
    if (p.text(param("ATYPE_CODE_1")).trimmed().isEmpty())
        p.raise(QStringLiteral("대분류코드가 선택되지 않았습니다."));
    MenuEntry entry(MenuKind::General);
    entry.key.outletCode = outlet;
    entry.key.menuCode = MenuCode::request(MenuCode::general(outlet));
    entry.unitAmt = priceOf(p);
    entry.taxYn = QStringLiteral("Y");
    entry.taxCalcuCode = QStringLiteral("1");
    entry.ticketKind = QStringLiteral("00");
    entry.daesoCode = QStringLiteral("Z");
    entry.dispTimeFrom = QStringLiteral("0000");
    entry.dispTimeTo = QStringLiteral("2359");
    entry.dcYn = QStringLiteral("Y");
    entry.dcCalcuCode = QStringLiteral("00");
    entry.kitchenPrtYn = QStringLiteral("N");
    entry.ticketType = QStringLiteral("00");

    NamedValues values = entry.callValues();
    const NamedValues changes = changedValues(p);
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) values.insert(it.key(), it.value());
    StoredProc save(&p.db());
    save.setProcName(QStringLiteral("PR_JBI000_ALL"));
    callMenuSave(p, save, values, QStringLiteral("I"));
}

void PR_JBI090_01(ProcContext& p) {
    const QString outlet = required(p, "AUPJANG_CODE", QStringLiteral("영업장코드"));
    checkTypes(p, outlet, p.text(param("ATYPE_CODE_1")).trimmed(), p.text(param("ATYPE_CODE_2")).trimmed());
    const QString status = p.text(param("AEDITSTATUS"));
    if (status == u"1")
        changeMenu(p, outlet);
    else if (status == u"2")
        createMenu(p, outlet);
    else
        p.raise(QStringLiteral("메뉴의 삭제는 메뉴 등록 화면에서 하십시오. (처리 구분 '%1')").arg(status));
}

ProcParamDef textParam(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

// AU_DATE is part of the declared list, but the change time is always the server's.
const ProcedureRegistrar registrar(
    {QStringLiteral("PR_JBI090_01"),
     {textParam("AUPJANG_CODE"), textParam("AMENU_CODE"), textParam("AMENU_NAME"), textParam("AMENU_SHORT_NAME"),
      textParam("AUNIT_AMT"), textParam("ATYPE_CODE_1"), textParam("ATYPE_CODE_2"), textParam("AUSE_YN"),
      textParam("AOPEN_CODE_YN"), textParam("AMENU_GUBUN_CODE"), textParam("AU_EMP_NO"), textParam("AU_DATE"),
      textParam("AU_IP"), textParam("AEDITSTATUS")},
     PR_JBI090_01});

}  // namespace
