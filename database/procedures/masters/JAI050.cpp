// PR_JAI050_01: saves or deletes one menu button of an outlet's POS menu group (JB030DT). A
// button needs its group and a menu of the outlet; numbers are whole numbers.
#include "database/procedures/masters/PosRecords.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

namespace {

// One limit for three values: the group number, the menu number and the display order.
constexpr int kHighest = 999;

// Fits JB030DT only, because the group table JB030MS has no MENU_NO. The group check in saveButton
// therefore spells out its own two-column condition.
const QString kKey =
    QStringLiteral("UPJANG_CODE = :UPJANG_CODE AND MENU_GROUP_NO = :MENU_GROUP_NO AND MENU_NO = :MENU_NO");

// The checks run from the outside in: group, menu, then button number. The first one that fails
// decides the message, and nothing is written until all have passed.
void saveButton(ProcContext& p, NamedValues values, bool adding) {
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB030MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                "AND MENU_GROUP_NO = :MENU_GROUP_NO"),
                 values)
            .toLongLong() == 0)
        p.raise(QStringLiteral("메뉴분류 %1 이(가) 등록되어 있지 않습니다.")
                    .arg(values.value(QStringLiteral("MENU_GROUP_NO")).toInt(), 3, 10, QLatin1Char('0')));
    // Trimmed before both the lookup and the save, so " A01 " is checked and stored as "A01".
    const QString menu = p.text(QStringLiteral("PMENU_CODE")).trimmed();
    if (menu.isEmpty()) p.raise(QStringLiteral("[메뉴코드] 는 필수 입력 항목입니다."));
    // Must come before the next query, which binds :MENU_CODE from values.
    values.insert(QStringLiteral("MENU_CODE"), menu);
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE"),
                 values)
            .toLongLong() == 0)
        p.raise(QStringLiteral("영업장 %1 에 메뉴 %2 이(가) 없습니다.").arg(values.value(QStringLiteral("UPJANG_CODE")).toString(), menu));

    // Looks for the button number, not the menu: the same menu under numbers 1 and 2 of one group
    // is not refused here.
    const qint64 taken = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB030DT WHERE ") + kKey, values).toLongLong();
    // An added number must be free. Number 5, if taken, is shown as 005 in the message.
    if (adding && taken > 0)
        p.raise(QStringLiteral("메뉴번호 %1 은(는) 이 메뉴분류에 이미 등록되어 있습니다. 다른 번호를 입력하십시오.")
                    .arg(values.value(QStringLiteral("MENU_NO")).toInt(), 3, 10, QLatin1Char('0')));
    values.insert(QStringLiteral("DISPLAY_SEQ"), requireNumber(p, QStringLiteral("PDISPLAY_SEQ"), QStringLiteral("표시순서"), kHighest));
    values.insert(QStringLiteral("U_DATE"), Clock::now());
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP")));
    // An existing button keeps its number and group while its menu may change: saving number 5
    // with another menu code puts that menu on the same button.
    if (taken > 0)
        p.exec(QStringLiteral("UPDATE JB030DT SET MENU_CODE = :MENU_CODE, DISPLAY_SEQ = :DISPLAY_SEQ, U_DATE = :U_DATE, "
                              "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE ") + kKey,
               values);
    else
        p.exec(QStringLiteral("INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ, U_DATE, "
                              "U_EMP_NO, U_IP) VALUES (:UPJANG_CODE, :MENU_GROUP_NO, :MENU_NO, :MENU_CODE, :DISPLAY_SEQ, "
                              ":U_DATE, :U_EMP_NO, :U_IP)"),
               values);
}

// All three key numbers are checked for a delete as well, but the group and menu lookups belong to
// saveButton. A button can thus still be deleted after its menu has left JB010MS.
void PR_JAI050_01(ProcContext& p) {
    const QString gubun = requireMode(p);
    const NamedValues key{
        {QStringLiteral("UPJANG_CODE"), requireOutlet(p, QStringLiteral("PUPJANG_CODE"))},
        {QStringLiteral("MENU_GROUP_NO"), requireNumber(p, QStringLiteral("PMENU_GROUP_NO"), QStringLiteral("메뉴 분류 번호"), kHighest)},
        {QStringLiteral("MENU_NO"), requireNumber(p, QStringLiteral("PMENU_NO"), QStringLiteral("메뉴번호"), kHighest)}};
    // Only "I" asks for a new number; any other mode than "D" updates the button or inserts it
    // when absent.
    if (gubun != u"D") {
        saveButton(p, key, gubun == u"I");
        return;
    }
    // No row removed means no such button in that group, which is raised as an error.
    if (p.exec(QStringLiteral("DELETE FROM JB030DT WHERE ") + kKey, key) == 0) p.raise(QStringLiteral("삭제할 메뉴가 없습니다."));
}

// Parameters are input only and text unless a type is given; the numeric ones in the list below
// name Integer.
ProcParamDef param(const char* name, ParamType type = ParamType::Text) { return {QString::fromLatin1(name), type, ParamDir::In}; }

const ProcedureRegistrar registrar({QStringLiteral("PR_JAI050_01"),
                                    {param("PUPJANG_CODE"), param("PMENU_GROUP_NO", ParamType::Integer),
                                     param("PMENU_NO", ParamType::Integer), param("PMENU_CODE"),
                                     param("PDISPLAY_SEQ", ParamType::Integer), param("PU_EMP_NO"), param("PU_IP"),
                                     param("PGUBUN")},
                                    PR_JAI050_01});

}  // namespace
