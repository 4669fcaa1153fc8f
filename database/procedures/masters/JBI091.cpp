// The POS menu layout procedures: PR_JBI091_01 puts a menu on a button of a menu group,
// PR_JBI091_02 moves, reorders or deletes a button (JB030DT), PR_JBI091_03 saves a menu row
// (JB010MS) as PR_JBI000_ALL does.
#include "database/procedures/masters/MenuSave.h"
#include "database/procedures/masters/PosRecords.h"
#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "masters/MenuEntry.h"

namespace {

constexpr int kHighest = 999;

const QString kGroupKey = QStringLiteral("UPJANG_CODE = :UPJANG_CODE AND MENU_GROUP_NO = :MENU_GROUP_NO");
const QString kButtonKey = kGroupKey + QStringLiteral(" AND MENU_NO = :MENU_NO");

QString threeDigits(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

int groupNumber(const ProcContext& p) {
    return requireNumber(p, QStringLiteral("AMENU_GROUP_NO"), QStringLiteral("메뉴분류번호"), kHighest);
}

QString requireMenu(ProcContext& p, const QString& outlet) {
    const QString menu = p.text(QStringLiteral("AMENU_CODE")).trimmed();
    if (menu.isEmpty()) p.raise(QStringLiteral("[메뉴코드] 는 필수 입력 항목입니다."));
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE"),
                 {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_CODE"), menu}})
            .toLongLong() == 0)
        p.raise(QStringLiteral("영업장 %1 에 메뉴 %2 이(가) 없습니다.").arg(outlet, menu));
    return menu;
}

// Checks that the group exists and holds it until the transaction ends, so that two workstations
// numbering buttons of one group take turns.
void lockGroup(ProcContext& p, const QString& outlet, int group) {
    const NamedValues key{{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_GROUP_NO"), group}};
    if (p.exec(QStringLiteral("UPDATE JB030MS SET MENU_GROUP_NAME = MENU_GROUP_NAME WHERE ") + kGroupKey, key) == 0)
        p.raise(QStringLiteral("메뉴분류 %1 이(가) 등록되어 있지 않습니다.").arg(threeDigits(group)));
}

// The number after the highest one of the group's buttons for the column (MENU_NO, DISPLAY_SEQ).
int nextInGroup(ProcContext& p, const char* column, const QString& outlet, int group) {
    const int next = int(p.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM JB030DT WHERE ").arg(QLatin1String(column)) +
                                      kGroupKey,
                                  {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_GROUP_NO"), group}})
                             .toLongLong());
    if (next > kHighest)
        p.raise(QStringLiteral("메뉴분류 %1 에는 더 이상 메뉴를 추가할 수 없습니다.").arg(threeDigits(group)));
    return next;
}

NamedValues audit(const ProcContext& p) {
    return {{QStringLiteral("U_DATE"), Clock::now()},
            {QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("AU_EMP_NO"))},
            {QStringLiteral("U_IP"), p.text(QStringLiteral("AU_IP"))}};
}

// ------------------------------------------------------------------ PR_JBI091_01

// A new button at the end of the group: the next menu number and the next display order. A menu
// the group shows already is refused rather than shown twice on one page.
void PR_JBI091_01(ProcContext& p) {
    const QString outlet = requireOutlet(p, QStringLiteral("AUPJANG_CODE"));
    const QString menu = requireMenu(p, outlet);
    const int group = groupNumber(p);
    lockGroup(p, outlet, group);

    NamedValues values = audit(p);
    values.insert(QStringLiteral("UPJANG_CODE"), outlet);
    values.insert(QStringLiteral("MENU_GROUP_NO"), group);
    values.insert(QStringLiteral("MENU_CODE"), menu);
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB030DT WHERE ") + kGroupKey + QStringLiteral(" AND MENU_CODE = :MENU_CODE"),
                 values)
            .toLongLong() > 0)
        p.raise(QStringLiteral("메뉴 %1 은(는) 이미 메뉴분류 %2 에 등록되어 있습니다.").arg(menu, threeDigits(group)));
    values.insert(QStringLiteral("MENU_NO"), nextInGroup(p, "MENU_NO", outlet, group));
    values.insert(QStringLiteral("DISPLAY_SEQ"), nextInGroup(p, "DISPLAY_SEQ", outlet, group));
    p.exec(QStringLiteral("INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ, U_DATE, U_EMP_NO, "
                          "U_IP) VALUES (:UPJANG_CODE, :MENU_GROUP_NO, :MENU_NO, :MENU_CODE, :DISPLAY_SEQ, :U_DATE, "
                          ":U_EMP_NO, :U_IP)"),
           values);
}

// ------------------------------------------------------------------ PR_JBI091_02

struct Button {
    int group = 0;
    int number = 0;
};

// The stored button a grid row stands for. The row carries the group as edited, so a button
// moved to another group is found by its menu number and menu code; failing that, by its menu
// code alone when the outlet shows the menu once.
Button findButton(ProcContext& p, const QString& outlet, int group, int number, const QString& menu) {
    RecordSet buttons;
    p.select(buttons, QStringLiteral("SELECT MENU_GROUP_NO, MENU_NO FROM JB030DT WHERE UPJANG_CODE = :UPJANG_CODE "
                                     "AND MENU_CODE = :MENU_CODE ORDER BY MENU_GROUP_NO, MENU_NO"),
             {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_CODE"), menu}});
    QList<Button> sameNumber;
    for (int r = 0; r < buttons.recordCount(); ++r) {
        const Button b{int(buttons.cell(r, 0).toLongLong()), int(buttons.cell(r, 1).toLongLong())};
        if (b.number == number && b.group == group) return b;
        if (b.number == number) sameNumber.append(b);
    }
    if (sameNumber.size() == 1) return sameNumber.first();
    if (sameNumber.isEmpty() && buttons.recordCount() == 1)
        return {int(buttons.cell(0, 0).toLongLong()), int(buttons.cell(0, 1).toLongLong())};
    p.raise(QStringLiteral("메뉴 %1 의 버튼을 찾을 수 없습니다. 다시 조회하십시오.").arg(menu));
}

// "1": the button takes the row's display order and, when its group number was changed, moves to
// that group, keeping its menu number unless the group uses it already. "3" deletes the button.
void PR_JBI091_02(ProcContext& p) {
    const QString status = p.text(QStringLiteral("AEDITSTATUS"));
    if (status != u"1" && status != u"3") p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(status));
    const QString outlet = requireOutlet(p, QStringLiteral("AUPJANG_CODE"));
    const QString menu = p.text(QStringLiteral("AMENU_CODE")).trimmed();
    if (menu.isEmpty()) p.raise(QStringLiteral("[메뉴코드] 는 필수 입력 항목입니다."));
    const int group = groupNumber(p);
    const int number = requireNumber(p, QStringLiteral("AMENU_NO"), QStringLiteral("메뉴No"), kHighest);
    const Button stored = findButton(p, outlet, group, number, menu);
    NamedValues key{{QStringLiteral("UPJANG_CODE"), outlet},
                    {QStringLiteral("MENU_GROUP_NO"), stored.group},
                    {QStringLiteral("MENU_NO"), stored.number}};
    if (status == u"3") {
        p.exec(QStringLiteral("DELETE FROM JB030DT WHERE ") + kButtonKey, key);
        return;
    }

    NamedValues values = audit(p);
    values.insert(QStringLiteral("DISPLAY_SEQ"),
                  requireNumber(p, QStringLiteral("ADISPLAY_SEQ"), QStringLiteral("Display순서"), kHighest));
    values.insert(QStringLiteral("NEW_GROUP_NO"), group);
    int newNumber = stored.number;
    if (group != stored.group) {
        lockGroup(p, outlet, group);
        const NamedValues taken{{QStringLiteral("UPJANG_CODE"), outlet},
                                {QStringLiteral("MENU_GROUP_NO"), group},
                                {QStringLiteral("MENU_NO"), stored.number}};
        if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB030DT WHERE ") + kButtonKey, taken).toLongLong() > 0)
            newNumber = nextInGroup(p, "MENU_NO", outlet, group);
    }
    values.insert(QStringLiteral("NEW_MENU_NO"), newNumber);
    for (auto it = key.constBegin(); it != key.constEnd(); ++it) values.insert(it.key(), it.value());
    p.exec(QStringLiteral("UPDATE JB030DT SET MENU_GROUP_NO = :NEW_GROUP_NO, MENU_NO = :NEW_MENU_NO, "
                          "DISPLAY_SEQ = :DISPLAY_SEQ, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE ") +
               kButtonKey,
           values);
}

// ------------------------------------------------------------------ PR_JBI091_03

// The menu row as PR_JBI000_ALL saves it. "I" creates a new menu: whatever code came with it, the
// menu gets the next free code of its outlet's format (the first two characters of the outlet
// code and a six-digit serial), which comes back in PMENU_CODE.
void PR_JBI091_03(ProcContext& p) {
    if (p.text(QStringLiteral("PGUBUN")) == u"I") {
        const QString outlet = p.text(QStringLiteral("PUPJANG_CODE")).trimmed();
        p.setOut(QStringLiteral("PMENU_CODE"), MenuCode::request(MenuCode::general(outlet)));
    }
    SaveMenuRow(p);
}

ProcParamDef text(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

const ProcedureRegistrar addButton({QStringLiteral("PR_JBI091_01"),
                                    {text("AUPJANG_CODE"), text("AMENU_CODE"), text("AMENU_GROUP_NO"), text("AU_EMP_NO"),
                                     text("AU_IP"), text("AEDITSTATUS")},
                                    PR_JBI091_01});

const ProcedureRegistrar saveButton({QStringLiteral("PR_JBI091_02"),
                                     {text("AUPJANG_CODE"), text("AMENU_GROUP_NO"), text("AMENU_NO"), text("AMENU_CODE"),
                                      text("ADISPLAY_SEQ"), text("AU_EMP_NO"), text("AU_DATE"), text("AU_IP"),
                                      text("AEDITSTATUS")},
                                     PR_JBI091_02});

const ProcedureRegistrar saveMenu({QStringLiteral("PR_JBI091_03"), MenuSaveParameters(), PR_JBI091_03});

}  // namespace
