// PR_JAI030_02: saves the settings row of one POS terminal (JA010DT).
//
// "U" inserts the row of (outlet, POS number) or updates it. The screens pass every switch as
// its whole combo text ("N : 마감시자동") and the area as its whole item ("1 - 본관"); the row
// keeps the code of each. Every combo of the settings is required, so a switch or code that
// came without a choice is refused with the name of its field; an IP never typed (the bare
// mask) is stored empty.
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>

namespace {

// How a parameter's text becomes a column value.
enum class Kind {
    Text,    // as typed; empty is NULL
    Code,    // a code chosen in a combo: required
    Switch,  // "Y : ..." or "N : ...": required, its first letter is stored
    Area,    // "code - name": required, the code is stored
    Ip,      // the masked IP text: blanks dropped, checked, empty when nothing was typed
};

struct Column {
    const char* name;     // column of JA010DT; the parameter is "P" + name
    Kind kind;
    int bytes;            // width in bytes of code page 949
    const char* caption;  // the field's caption on the screen, for messages
};

const Column kColumns[] = {
    {"POS_IP", Kind::Ip, 15, "POS IP"},
    {"FIRST_FORM_CODE", Kind::Code, 2, "시작화면"},
    {"SOD_GUBUN_CODE", Kind::Code, 2, "개점일자"},
    {"CLOSE_YN", Kind::Switch, 1, "마감관리"},
    {"MENU_ITEM1_YN", Kind::Switch, 1, "시즌구분"},
    {"MENU_ITEM2_YN", Kind::Switch, 1, "휴일구분"},
    {"PRESALE_YN", Kind::Switch, 1, "선판매 여부"},
    {"MODIFY_SAVE_YN", Kind::Switch, 1, "정정저장여부"},
    {"CANCEL_YN", Kind::Switch, 1, "전표취소여부"},
    {"CANCEL_SAVE_YN", Kind::Switch, 1, "취소전표관리"},
    {"VOID_YN", Kind::Switch, 1, "VOID가능여부"},
    {"VOID_PRICE_CHANGE_YN", Kind::Switch, 1, "VOID단가조정"},
    {"RETURN_YN", Kind::Switch, 1, "반품가능여부"},
    {"ORDER_RESTORE_YN", Kind::Switch, 1, "환원가능여부"},
    {"WAIT_YN", Kind::Switch, 1, "대기가능여부"},
    {"GUEST_COUNT_YN", Kind::Switch, 1, "객수입력여부"},
    {"KEYIN_YN", Kind::Switch, 1, "우대 Key_In"},
    {"MASTERKEY_YN", Kind::Switch, 1, "Master_Key"},
    {"GROUP_TICKET_YN", Kind::Switch, 1, "Ticket 발권"},
    {"TICKET_PRT_YN", Kind::Switch, 1, "티켓출력여부"},
    {"MEMBER_IMG_YN", Kind::Switch, 1, "우대화상표시"},
    {"OFFLINE_YN", Kind::Switch, 1, "Off_Line 관리"},
    {"CARD_TID", Kind::Text, 10, "Terminal ID"},
    {"RECEIPT_REMARK1", Kind::Text, 42, "영수증메세지"},
    {"RECEIPT_REMARK2", Kind::Text, 42, "영수증메세지"},
    {"DIRECT_SELECT_YN", Kind::Switch, 1, "직접입력"},
    {"AREA_GUBUN", Kind::Area, 2, "지역구분"},
};

QString caption(const Column& c) { return QString::fromUtf8(c.caption); }

// "192.168.1  .10 " -> "192.168.1.10"; the bare mask (an IP never typed) is kept as it stands;
// anything else is refused.
QString ipValue(ProcContext& p, const QString& masked) {
    QString ip = masked;
    ip.remove(QLatin1Char(' '));
    if (ip.count(QLatin1Char('.')) == ip.size()) return masked;
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = form.match(ip);
    bool valid = m.hasMatch();
    for (int part = 1; valid && part <= 4; ++part) valid = m.captured(part).toInt() <= 255;
    if (!valid) p.raise(QStringLiteral("[POS IP] 가 올바르지 않습니다: ") + masked.trimmed());
    return ip;
}

QVariant columnValue(ProcContext& p, const Column& c) {
    const QString given = p.text(QStringLiteral("P") + QLatin1String(c.name));
    QString value;
    switch (c.kind) {
    case Kind::Text: value = given; break;
    case Kind::Ip: value = ipValue(p, given); break;
    case Kind::Code: value = given.trimmed(); break;
    case Kind::Area: value = given.section(QStringLiteral(" - "), 0, 0).trimmed(); break;
    case Kind::Switch:
        value = given.trimmed().left(1);
        if (!value.isEmpty() && value != u"Y" && value != u"N")
            p.raise(QStringLiteral("[%1] 의 값이 올바르지 않습니다: %2").arg(caption(c), given));
        break;
    }
    if (value.isEmpty() && c.kind != Kind::Text && c.kind != Kind::Ip)
        p.raise(QStringLiteral("[%1] 는 필수 선택 항목입니다.").arg(caption(c)));
    if (Cp949::byteLength(value) > c.bytes)
        p.raise(QStringLiteral("[%1] 는 %2 바이트를 넘을 수 없습니다.").arg(caption(c)).arg(c.bytes));
    return value;
}

// Two digits "01" to "99"; a single digit gets its leading zero.
QString posNumber(ProcContext& p) {
    const QString given = p.text(QStringLiteral("PPOS_NO")).trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d{1,2}$"));
    if (given.isEmpty()) p.raise(QStringLiteral("[POS 번호] 는 필수 입력 항목입니다."));
    if (!digits.match(given).hasMatch() || given.toInt() == 0)
        p.raise(QStringLiteral("[POS 번호] 는 01 부터 99 까지입니다: ") + given);
    return given.rightJustified(2, QLatin1Char('0'));
}

QString updateStatement() {
    QStringList sets;
    for (const Column& c : kColumns) sets.append(QStringLiteral("%1 = :%1").arg(QLatin1String(c.name)));
    return QStringLiteral("UPDATE JA010DT SET %1, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
                          "WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :STORED_POS_NO")
        .arg(sets.join(QStringLiteral(", ")));
}

QString insertStatement() {
    QStringList names;
    for (const Column& c : kColumns) names.append(QLatin1String(c.name));
    names << QStringLiteral("UPJANG_CODE") << QStringLiteral("POS_NO") << QStringLiteral("U_DATE")
          << QStringLiteral("U_EMP_NO") << QStringLiteral("U_IP");
    return QStringLiteral("INSERT INTO JA010DT (%1) VALUES (:%2)")
        .arg(names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
}

void saveTerminal(ProcContext& p) {
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (gubun != u"U") p.raise(QStringLiteral("처리구분이 올바르지 않습니다: ") + gubun);

    const QString outlet = p.text(QStringLiteral("PUPJANG_CODE")).trimmed();
    if (outlet.isEmpty()) p.raise(QStringLiteral("[영업장 코드] 는 필수 입력 항목입니다."));
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"),
                 {{QStringLiteral("UPJANG_CODE"), outlet}}).toInt() == 0)
        p.raise(QStringLiteral("등록되지 않은 영업장입니다: ") + outlet);
    const QString posNo = posNumber(p);

    NamedValues values;
    for (const Column& c : kColumns) values.insert(QLatin1String(c.name), columnValue(p, c));
    values.insert(QStringLiteral("UPJANG_CODE"), outlet);
    values.insert(QStringLiteral("POS_NO"), posNo);
    values.insert(QStringLiteral("U_DATE"), Clock::now());
    values.insert(QStringLiteral("U_EMP_NO"), p.value(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.value(QStringLiteral("PU_IP")));

    // The list shows a terminal stored with a one-digit number ("1") as "01": the settings go to
    // that row, under the number it is stored with, rather than into a second terminal "01".
    values.insert(QStringLiteral("STORED_POS_NO"), posNo);
    int updated = p.exec(updateStatement(), values);
    if (updated == 0 && posNo.startsWith(u'0')) {
        values.insert(QStringLiteral("STORED_POS_NO"), posNo.mid(1));
        updated = p.exec(updateStatement(), values);
    }
    if (updated == 0) p.exec(insertStatement(), values);
}

QList<ProcParamDef> parameters() {
    QList<ProcParamDef> list{{QStringLiteral("PUPJANG_CODE")}, {QStringLiteral("PPOS_NO")}};
    for (const Column& c : kColumns) {
        if (qstrcmp(c.name, "DIRECT_SELECT_YN") == 0) break;  // declared after the audit values
        list.append({QStringLiteral("P") + QLatin1String(c.name)});
    }
    list << ProcParamDef{QStringLiteral("PU_EMP_NO")} << ProcParamDef{QStringLiteral("PU_IP")}
         << ProcParamDef{QStringLiteral("PDIRECT_SELECT_YN")} << ProcParamDef{QStringLiteral("PAREA_GUBUN")}
         << ProcParamDef{QStringLiteral("PGUBUN")};
    return list;
}

const ProcedureRegistrar registrar({QStringLiteral("PR_JAI030_02"), parameters(), saveTerminal});

}  // namespace
