// PR_JAI040_01: saves or deletes one POS menu group of an outlet (JB030MS). A group that still
// holds menu buttons is kept: deleting it would leave its buttons on no page of the POS.
#include "database/procedures/masters/PosRecords.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/data/StoredProc.h"

namespace {

// Largest group number that requireNumber is asked to accept. Messages pad the number to three
// digits, which 999 just fills.
constexpr int kHighestGroup = 999;
// Counted in code page 949 bytes, not characters: a Hangul syllable takes two, so 25 of them fill
// the limit, as do 50 ASCII letters.
constexpr int kNameBytes = 50;

// Serves both JB030MS and JB030DT, since the button table carries the same two columns. Every
// statement using it must be given both values.
const QString kKey = QStringLiteral("UPJANG_CODE = :UPJANG_CODE AND MENU_GROUP_NO = :MENU_GROUP_NO");

// values arrives as a copy of the key and gains the other columns on the way, so the caller's key
// stays as it was. With adding false, a number not yet stored is inserted rather than refused.
void saveGroup(ProcContext& p, NamedValues values, bool adding) {
    // Counted once and used twice: to refuse a duplicate when adding, and further down to choose
    // between UPDATE and INSERT.
    const qint64 taken = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB030MS WHERE ") + kKey, values).toLongLong();
    if (adding && taken > 0)
        p.raise(QStringLiteral("메뉴분류번호 %1 은(는) 이미 등록되어 있습니다. 다른 번호를 입력하십시오.")
                    .arg(values.value(QStringLiteral("MENU_GROUP_NO")).toInt(), 3, 10, QLatin1Char('0')));
    // The name is not trimmed or required here, so any blanks in it count toward the byte limit.
    const QString name = p.text(QStringLiteral("PMENU_GROUP_NAME"));
    if (Cp949::byteLength(name) > kNameBytes)
        p.raise(QStringLiteral("[메뉴분류명] 은 %1 바이트를 넘을 수 없습니다: %2").arg(kNameBytes).arg(name));
    values.insert(QStringLiteral("MENU_GROUP_NAME"), name);
    values.insert(QStringLiteral("DISPLAY_SEQ"), requireNumber(p, QStringLiteral("PDISPLAY_SEQ"), QStringLiteral("표시순서"), 999));
    values.insert(QStringLiteral("U_DATE"), Clock::now());
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP")));
    if (taken > 0)
        p.exec(QStringLiteral("UPDATE JB030MS SET MENU_GROUP_NAME = :MENU_GROUP_NAME, DISPLAY_SEQ = :DISPLAY_SEQ, "
                              "U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE ") + kKey,
               values);
    else
        p.exec(QStringLiteral("INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ, U_DATE, "
                              "U_EMP_NO, U_IP) VALUES (:UPJANG_CODE, :MENU_GROUP_NO, :MENU_GROUP_NAME, :DISPLAY_SEQ, "
                              ":U_DATE, :U_EMP_NO, :U_IP)"),
               values);
}

// The buttons are counted before anything is deleted, so a refused group keeps its row. The
// message gives the count, telling the user how many buttons have to go first.
void deleteGroup(ProcContext& p, const NamedValues& key) {
    const qint64 buttons = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB030DT WHERE ") + kKey, key).toLongLong();
    if (buttons > 0)
        p.raise(QStringLiteral("이 메뉴분류에 등록된 메뉴가 %1 건 있어 삭제할 수 없습니다. 메뉴를 먼저 삭제하십시오.").arg(buttons));
    // exec gives the number of rows removed; zero means the group was not there, and this is
    // reported instead of passing as a successful delete.
    if (p.exec(QStringLiteral("DELETE FROM JB030MS WHERE ") + kKey, key) == 0)
        p.raise(QStringLiteral("삭제할 메뉴분류가 없습니다."));
}

// Mode, outlet and number are checked before either branch runs. "D" deletes; of the remaining
// modes, only "I" makes an existing number an error.
void PR_JAI040_01(ProcContext& p) {
    const QString gubun = requireMode(p);
    const NamedValues key{
        {QStringLiteral("UPJANG_CODE"), requireOutlet(p, QStringLiteral("PUPJANG_CODE"))},
        {QStringLiteral("MENU_GROUP_NO"),
         requireNumber(p, QStringLiteral("PMENU_GROUP_NO"), QStringLiteral("메뉴 분류 번호"), kHighestGroup)}};
    if (gubun == u"D")
        deleteGroup(p, key);
    else
        saveGroup(p, key, gubun == u"I");
}

ProcParamDef textParam(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

// Constructing this namespace-scope object registers the procedure, so no function here has to be
// called for it. Both numbers are declared as text and go through requireNumber.
const ProcedureRegistrar registrar({QStringLiteral("PR_JAI040_01"),
                                    {textParam("PUPJANG_CODE"), textParam("PMENU_GROUP_NO"), textParam("PMENU_GROUP_NAME"),
                                     textParam("PDISPLAY_SEQ"), textParam("PU_EMP_NO"), textParam("PU_IP"),
                                     textParam("PGUBUN")},
                                    PR_JAI040_01});

}  // namespace
