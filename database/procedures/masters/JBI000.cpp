// PR_JBI000_ALL: saves or deletes one menu price row of JB010MS (see masters/MenuEntry.h).
//
// "U" creates the row of the key (outlet, code, five dimensions) or replaces every other column
// of it; "I" creates the first row of a new menu after giving it the next free code of the
// requested prefix, and refuses when the outlet already has a menu of that code; "D" deletes the
// row of the key. The validity dates are not part of the key: a menu has one row per dimension
// combination, whatever the dates the screen passes.
// Every save copies the stored row into the history JB010MH in the same transaction; a delete
// leaves the history as it is.
#include "database/procedures/masters/MenuSave.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/data/AdvisoryKey.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include "masters/MenuEntry.h"
#include <QRegularExpression>
#include <cmath>

namespace {

enum class Kind {
    Key,       // part of the row's key: required
    Required,  // required text
    Text,      // optional text
    Date,      // yyyymmdd digits: required
    YesNo,     // "Y" or "N" when given
    Flag,      // "Y" or "N": required
    Amount,    // won, a decimal
};

struct Column {
    const char* name;  // column of JB010MS; the parameter is "P" + name
    Kind kind;
    int bytes;            // width in bytes of code page 949 (text columns)
    const char* caption;  // for messages
};

// In the procedure's parameter order.
const Column kColumns[] = {
    {"UPJANG_CODE", Kind::Key, 4, "영업장코드"},
    {"MENU_CODE", Kind::Key, 13, "메뉴코드"},
    {"MENU_ITEM1", Kind::Key, 5, "메뉴구분1"},
    {"MENU_ITEM2", Kind::Key, 5, "메뉴구분2"},
    {"MENU_ITEM3", Kind::Key, 5, "메뉴구분3"},
    {"MENU_ITEM4", Kind::Key, 5, "메뉴구분4"},
    {"MENU_ITEM5", Kind::Key, 5, "메뉴구분5"},
    {"DATE_FROM", Kind::Date, 8, "적용시작일"},
    {"DATE_TO", Kind::Date, 8, "적용종료일"},
    {"MENU_NAME", Kind::Required, 30, "메뉴 명"},
    {"MENU_SHORT_NAME", Kind::Required, 14, "메뉴단축명"},
    {"MENU_ENG_NAME", Kind::Text, 30, "메뉴영문명"},
    {"MENU_GUBUN_CODE", Kind::Text, 2, "메뉴구분"},
    {"TAX_YN", Kind::YesNo, 1, "과세구분"},
    {"TAX_CALCU_CODE", Kind::Text, 1, "세금계산"},
    {"UNIT_AMT", Kind::Amount, 0, "판매단가"},
    {"NET_AMT", Kind::Amount, 0, "공급가"},
    {"VAT_AMT", Kind::Amount, 0, "부가세"},
    {"EXCISE_AMT", Kind::Amount, 0, "특소세"},
    {"EDU_AMT", Kind::Amount, 0, "교육세"},
    {"VILLAGE_AMT", Kind::Amount, 0, "농특세"},
    {"SPORTS_AMT", Kind::Amount, 0, "체육진흥기금"},
    {"TOUR_AMT", Kind::Amount, 0, "관광진흥기금"},
    {"ASSOC_AMT", Kind::Amount, 0, "협회비"},
    {"TIP_AMT", Kind::Amount, 0, "봉사료"},
    {"ETC1_AMT", Kind::Amount, 0, "기타1"},
    {"ETC2_AMT", Kind::Amount, 0, "기타2"},
    {"TYPE_CODE_1", Kind::Text, 2, "대분류"},
    {"TYPE_CODE_2", Kind::Text, 4, "중분류"},
    {"TYPE_CODE_3", Kind::Text, 6, "소분류"},
    {"TICKET_KIND", Kind::Text, 2, "권종"},
    {"DAESO_CODE", Kind::Text, 1, "대소구분"},
    {"DISP_TIME_FROM", Kind::Text, 4, "화면표시시간"},
    {"DISP_TIME_TO", Kind::Text, 4, "화면표시시간"},
    {"DC_YN", Kind::YesNo, 1, "할인가능"},
    {"DC_CALCU_CODE", Kind::Text, 2, "할인금액처리"},
    {"OPEN_CODE_YN", Kind::YesNo, 1, "오픈코드"},
    {"KITCHEN_PRT_YN", Kind::YesNo, 1, "주방프린터"},
    {"TICKET_TYPE", Kind::Text, 2, "티켓양식"},
    {"COOK_METHOD", Kind::Text, 8, "조리방법"},
    {"SET_MENU1", Kind::Text, 5, "셋트메뉴1"},
    {"SET_MENU2", Kind::Text, 5, "셋트메뉴2"},
    {"SET_MENU3", Kind::Text, 5, "셋트메뉴3"},
    {"SET_MENU4", Kind::Text, 5, "셋트메뉴4"},
    {"SET_MENU5", Kind::Text, 5, "셋트메뉴5"},
    {"JAJAE_CODE", Kind::Text, 8, "자재코드"},
    {"USE_YN", Kind::Flag, 1, "사용여부"},
};

const QString kKeyCondition = QStringLiteral(
    "UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE AND MENU_ITEM1 = :MENU_ITEM1 AND MENU_ITEM2 = :MENU_ITEM2 "
    "AND MENU_ITEM3 = :MENU_ITEM3 AND MENU_ITEM4 = :MENU_ITEM4 AND MENU_ITEM5 = :MENU_ITEM5");

QString param(const Column& c) { return QStringLiteral("P") + QLatin1String(c.name); }
QString caption(const Column& c) { return QString::fromUtf8(c.caption); }

bool isKey(const Column& c) { return c.kind == Kind::Key; }

// A parameter's value as the column stores it; refuses what the column cannot hold.
QVariant columnValue(const ProcContext& p, const Column& c) {
    if (c.kind == Kind::Amount) {
        const double amount = p.number(param(c));
        if (!std::isfinite(amount) || std::fabs(amount) > 1e12)
            p.raise(QStringLiteral("[%1] 는 금액이어야 합니다: %2").arg(caption(c), p.text(param(c))));
        // Prices come in steps of 1/500 won at the finest: three decimals hold them exactly.
        const double stored = std::round(amount * 1000) / 1000;
        if (stored == std::trunc(stored)) return qint64(stored);
        return stored;
    }
    const QString value = p.text(param(c)).trimmed();
    const bool required = c.kind == Kind::Key || c.kind == Kind::Required || c.kind == Kind::Date || c.kind == Kind::Flag;
    if (value.isEmpty()) {
        if (required) p.raise(QStringLiteral("[%1] 는 필수 입력 항목입니다.").arg(caption(c)));
        return QString();
    }
    if ((c.kind == Kind::YesNo || c.kind == Kind::Flag) && value != u"Y" && value != u"N")
        p.raise(QStringLiteral("[%1] 는 Y 또는 N 이어야 합니다: %2").arg(caption(c), value));
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    if (c.kind == Kind::Date && !eightDigits.match(value).hasMatch())
        p.raise(QStringLiteral("[%1] 는 8자리 숫자(yyyymmdd)여야 합니다: %2").arg(caption(c), value));
    if (Cp949::byteLength(value) > c.bytes)
        p.raise(QStringLiteral("[%1] 는 %2 바이트를 넘을 수 없습니다: %3").arg(caption(c)).arg(c.bytes).arg(value));
    return value;
}

NamedValues keyValues(const ProcContext& p) {
    NamedValues values;
    for (const Column& c : kColumns)
        if (isKey(c)) values.insert(QLatin1String(c.name), columnValue(p, c));
    return values;
}

QStringList columnNames() {
    QStringList names;
    for (const Column& c : kColumns) names.append(QLatin1String(c.name));
    return names << QStringLiteral("U_EMP_NO") << QStringLiteral("U_IP") << QStringLiteral("U_DATE");
}

QString insertStatement() {
    const QStringList names = columnNames();
    return QStringLiteral("INSERT INTO JB010MS (%1) VALUES (:%2)")
        .arg(names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
}

QString updateStatement() {
    QStringList sets;
    for (const QString& name : columnNames())
        if (!name.startsWith(u"UPJANG_CODE") && !name.startsWith(u"MENU_CODE") && !name.startsWith(u"MENU_ITEM"))
            sets.append(QStringLiteral("%1 = :%1").arg(name));
    return QStringLiteral("UPDATE JB010MS SET %1 WHERE ").arg(sets.join(QStringLiteral(", "))) + kKeyCondition;
}

QString historyStatement() {
    const QString names = columnNames().join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO JB010MH (%1, BACKUP_DATE, DB_WORK) SELECT %1, :BACKUP_DATE, :DB_WORK "
                          "FROM JB010MS WHERE ")
               .arg(names) +
           kKeyCondition;
}

QDateTime nowToTheSecond() {
    const QDateTime now = Clock::now();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

// ------------------------------------------------------------------ numbering

// The serial part of the codes of a format, as a number; codes of another length or with a
// serial that is no number belong to other formats and are left out.
const QString kHighestSerial = QStringLiteral(
    "SELECT MAX(CASE WHEN LTRIM(SUBSTR(A.MENU_CODE, :SERIAL_FROM), '0123456789') = '' THEN"
    " CASE WHEN CAST(SUBSTR(A.MENU_CODE, :SERIAL_FROM) AS BIGINT) <= :HIGHEST"
    " THEN CAST(SUBSTR(A.MENU_CODE, :SERIAL_FROM) AS BIGINT) END END)"
    " FROM JB010MS A %1"
    " WHERE SUBSTR(A.MENU_CODE, 1, :PREFIX_LENGTH) = :PREFIX AND LENGTH(A.MENU_CODE) = :CODE_LENGTH %2");

constexpr qint32 kMenuCodes = 0x4B4D;  // the class of the menu codes' advisory locks

// Holds the numbering of a code family until the transaction ends: a second workstation asking
// for a code of the family waits here and then sees the rows of the first. The family is the
// first two characters of the prefix, since formats of one family can meet (the ski outlets'
// "50" codes and the ski creation dialog's "501" codes, both of eight characters).
void lockCodes(ProcContext& p, const QString& prefix) {
    lockNumberSeries(p, kMenuCodes, prefix.left(2), QStringLiteral("JB010MS"));
}

// The format a new menu's code is drawn in, its numbering held (before anything is read, so that
// on SQLite a second workstation waits for the first).
MenuCodeFormat holdFormat(ProcContext& p, const QString& request) {
    const std::optional<MenuCodeFormat> format = MenuCode::formatOfRequest(request);
    if (!format) p.raise(QStringLiteral("새 메뉴코드를 만들 수 없는 형식입니다: ") + request);
    lockCodes(p, format->prefix);
    return *format;
}

QString nextCode(ProcContext& p, const QString& outlet, const MenuCodeFormat& format) {
    QString join, scope;
    if (format.scope == MenuCodeFormat::Scope::HotelOutlets)
        join = QStringLiteral("JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.UPJANG_TYPE = '10'");
    else if (format.scope == MenuCodeFormat::Scope::Outlet)
        scope = QStringLiteral("AND A.UPJANG_CODE = :UPJANG_CODE");
    const qint64 highest = p.scalar(kHighestSerial.arg(join, scope),
                                    {{QStringLiteral("SERIAL_FROM"), int(format.prefix.size()) + 1},
                                     {QStringLiteral("HIGHEST"), qint64(format.highestSerial)},
                                     {QStringLiteral("PREFIX_LENGTH"), int(format.prefix.size())},
                                     {QStringLiteral("PREFIX"), format.prefix},
                                     {QStringLiteral("CODE_LENGTH"), format.codeLength()},
                                     {QStringLiteral("UPJANG_CODE"), outlet}})
                               .toLongLong();
    if (highest >= format.highestSerial)
        p.raise(QStringLiteral("%1 로 시작하는 메뉴코드를 모두 사용하여 새 코드를 만들 수 없습니다.").arg(format.prefix));
    return format.code(int(highest) + 1);
}

// A new menu never takes the place of one the outlet already has: a code counted over other
// outlets (the rooms codes, counted over the hotel outlets) can be one the outlet holds.
void refuseTakenCode(ProcContext& p, const QString& outlet, const QString& code) {
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE"),
                 {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_CODE"), code}})
            .toLongLong() > 0)
        p.raise(QStringLiteral("영업장 %1 에 메뉴코드 %2 이(가) 이미 있어 새 메뉴로 등록할 수 없습니다.").arg(outlet, code));
}

// ------------------------------------------------------------------ modes

// "U" replaces the row of the key or creates it; "I" (newMenu) only ever creates one.
void saveRow(ProcContext& p, bool newMenu) {
    const QString outlet = p.text(QStringLiteral("PUPJANG_CODE")).trimmed();
    if (outlet.isEmpty()) p.raise(QStringLiteral("[영업장코드] 는 필수 입력 항목입니다."));
    const QString code = p.text(QStringLiteral("PMENU_CODE")).trimmed();
    const std::optional<MenuCodeFormat> format = newMenu ? std::optional(holdFormat(p, code)) : std::nullopt;
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"),
                 {{QStringLiteral("UPJANG_CODE"), outlet}})
            .toLongLong() == 0)
        p.raise(QStringLiteral("등록되지 않은 영업장입니다: ") + outlet);

    if (format) {
        const QString assigned = nextCode(p, outlet, *format);
        refuseTakenCode(p, outlet, assigned);
        p.setOut(QStringLiteral("PMENU_CODE"), assigned);
    } else if (MenuCode::isRequest(code)) {
        p.raise(QStringLiteral("메뉴코드가 아직 정해지지 않았습니다: ") + code);
    }

    NamedValues values;
    for (const Column& c : kColumns) values.insert(QLatin1String(c.name), columnValue(p, c));
    const QDateTime now = nowToTheSecond();
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP")));
    values.insert(QStringLiteral("U_DATE"), now);

    const bool updated = !newMenu && p.exec(updateStatement(), values) > 0;
    if (!updated) p.exec(insertStatement(), values);

    values.insert(QStringLiteral("BACKUP_DATE"), now);
    values.insert(QStringLiteral("DB_WORK"), updated ? QStringLiteral("U") : QStringLiteral("I"));
    p.exec(historyStatement(), values);
}

void deleteRow(ProcContext& p) {
    const NamedValues key = keyValues(p);
    if (p.exec(QStringLiteral("DELETE FROM JB010MS WHERE ") + kKeyCondition, key) == 0)
        p.raise(QStringLiteral("삭제할 메뉴가 없습니다. (영업장 %1, 메뉴코드 %2)")
                    .arg(key.value(QStringLiteral("UPJANG_CODE")).toString(), key.value(QStringLiteral("MENU_CODE")).toString()));
}

void PR_JBI000_ALL(ProcContext& p) {
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (gubun == u"U" || gubun == u"I")
        saveRow(p, gubun == u"I");
    else if (gubun == u"D")
        deleteRow(p);
    else
        p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
}

QList<ProcParamDef> parameters() {
    QList<ProcParamDef> list;
    for (const Column& c : kColumns) {
        ProcParamDef def{param(c), c.kind == Kind::Amount ? ParamType::Float : ParamType::Text, ParamDir::In};
        if (qstrcmp(c.name, "MENU_CODE") == 0) def.dir = ParamDir::InOut;  // "I" hands the new code back
        list.append(def);
    }
    return list << ProcParamDef{QStringLiteral("PU_EMP_NO")} << ProcParamDef{QStringLiteral("PU_IP")}
                << ProcParamDef{QStringLiteral("PGUBUN")};
}

const ProcedureRegistrar registrar({QStringLiteral("PR_JBI000_ALL"), parameters(), PR_JBI000_ALL});

}  // namespace

QList<ProcParamDef> MenuSaveParameters() { return parameters(); }

void SaveMenuRow(ProcContext& p) { PR_JBI000_ALL(p); }
