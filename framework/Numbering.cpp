#include "framework/Numbering.h"
#include "framework/session/ZZD000.h"
#include "framework/DateText.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// Runs a statement on the shared connection, connecting first when it is closed (a failed
// connection has been reported then, and the statement's own error travels on).
QSqlQuery runShared(const QString& sql, const NamedValues& values) {
    ConnectDatabase();
    return Database::require().run(sql, values);
}

// The first column of the first row of a statement; empty when there is no row.
QString firstText(const QString& sql, const NamedValues& values) {
    QSqlQuery query = runShared(sql, values);
    return query.next() ? query.value(0).toString() : QString();
}

// The highest number among the values V of a statement, compared as numbers, and the highest
// value that is no number (empty when there is none). Empty values count as nothing.
struct Highest {
    qint64 number = 0;
    QString notANumber;
};

const QString kDigitTest = QStringLiteral("LTRIM(V, '0123456789')");

Highest highestOf(const QString& valuesSql, const NamedValues& values) {
    const QString sql = QStringLiteral("SELECT MAX(CASE WHEN V <> '' AND %1 = '' THEN CAST(V AS BIGINT) END) AS MAXNO, "
                                       "MAX(CASE WHEN V <> '' AND %1 <> '' THEN V END) AS BADNO FROM (%2) Q")
                            .arg(kDigitTest, valuesSql);
    QSqlQuery query = runShared(sql, values);
    Highest out;
    if (query.next()) {
        out.number = query.value(0).toLongLong();
        out.notANumber = query.value(1).toString();
    }
    return out;
}

qint64 highestNumber(const QString& field, const QString& valuesSql, const NamedValues& values) {
    const Highest highest = highestOf(valuesSql, values);
    if (!highest.notANumber.isEmpty())
        throw DbError(QStringLiteral("[%1] 에 숫자가 아닌 번호(%2)가 있어 다음 번호를 정할 수 없습니다.")
                          .arg(field, highest.notANumber));
    return highest.number;
}

struct SubstrPart {
    int from = 0;
    int length = 0;
};

SubstrPart parsePart(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,3})\s*,\s*(\d{1,3})\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    const SubstrPart part{m.captured(1).toInt(), m.captured(2).toInt()};
    if (!m.hasMatch() || part.from < 1 || part.length < 1)
        throw DbError(QStringLiteral("번호 위치 '%1' 를 읽을 수 없습니다.").arg(text));
    return part;
}

// The codes drawn with NextPrefixedNumber, with the length their column holds.
struct PrefixedCodeColumn {
    const char* table;
    const char* field;
    int length;
};

const PrefixedCodeColumn kPrefixedCodeColumns[] = {
    {"JB010MS", "MENU_CODE", 13},
    {"JD010MS", "DCCOUPON_NO", 10},
};

const PrefixedCodeColumn* prefixedCodeColumn(const QString& table, const QString& field) {
    for (const PrefixedCodeColumn& c : kPrefixedCodeColumns)
        if (table == QLatin1String(c.table) && field == QLatin1String(c.field)) return &c;
    return nullptr;
}

struct NumberKind {
    const char* kind;
    const char* field;
    const char* valuesSql;  // yields the values as V; :X is the POS or group argument
    bool groupIsNumber;     // :X is bound as a number
    int width;
};

const NumberKind kNumberKinds[] = {
    {"4", "DISPLAY_SEQ",
     "SELECT CAST(DISPLAY_SEQ AS VARCHAR(20)) AS V FROM JA020MS WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :X",
     false, 2},
    {"5", "MENU_GROUP_NO", "SELECT CAST(MENU_GROUP_NO AS VARCHAR(20)) AS V FROM JB030MS WHERE UPJANG_CODE = :UPJANG_CODE",
     false, 3},
    {"6", "MENU_NO",
     "SELECT CAST(MENU_NO AS VARCHAR(20)) AS V FROM JB030DT WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_GROUP_NO = :X",
     true, 3},
    {"7", "DISPLAY_SEQ", "SELECT CAST(DISPLAY_SEQ AS VARCHAR(20)) AS V FROM JA030MS WHERE UPJANG_CODE = :UPJANG_CODE",
     false, 2},
};

const char* const kBillSql[] = {
    "SELECT BILL_NO AS V FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO",
    "SELECT BILL_NO AS V FROM IA020MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO",
    "SELECT A.BILL_NO AS V FROM IA020MS A JOIN JA020MS B ON A.UPJANG_CODE = B.UPJANG_CODE AND A.POS_NO = B.POS_NO "
    "WHERE A.SALE_DATE = :SALE_DATE AND B.MULTI_UPJANG_CODE = :UPJANG_CODE AND B.MULTI_POS_NO = :POS_NO",
};

}  // namespace

QString NextPrefixedNumber(int width, const QString& numberPart, const QString& prefixPart, const QString& prefix,
                           const QString& table, const QString& field) {
    const PrefixedCodeColumn* column = prefixedCodeColumn(table, field);
    if (!column) throw DbError(QStringLiteral("%1.%2 에는 번호를 만들 수 없습니다.").arg(table, field));
    const SubstrPart number = parsePart(numberPart);
    const SubstrPart head = parsePart(prefixPart);
    // Identifiers come from the fixed list above, positions are bound: nothing typed is spliced.
    const QString valuesSql = QStringLiteral("SELECT SUBSTR(%1, :NUM_FROM, :NUM_LEN) AS V FROM %2 "
                                             "WHERE SUBSTR(%1, :PREFIX_FROM, :PREFIX_LEN) = :PREFIX")
                                  .arg(field, table);
    const QString widthTest = QStringLiteral("SELECT V FROM (%1) W WHERE LENGTH(V) <= :WIDTH").arg(valuesSql);
    NamedValues values{{QStringLiteral("NUM_FROM"), number.from},     {QStringLiteral("NUM_LEN"), number.length},
                       {QStringLiteral("PREFIX_FROM"), head.from},    {QStringLiteral("PREFIX_LEN"), head.length},
                       {QStringLiteral("PREFIX"), prefix},            {QStringLiteral("WIDTH"), width}};
    // The highest number padded to the width; past the width's last number it grows a digit
    // (999999 at width 6 gives 1000000), and the grown numbers count from then on, so that the
    // next is 1000001 rather than 1000000 again.
    qint64 highest = highestOf(widthTest, values).number;
    qint64 lastOfWidth = 1;
    for (int w = 0; w < width && w < 18; ++w) lastOfWidth *= 10;
    for (int w = width; highest == lastOfWidth - 1 && w < number.length && w < 18; ++w) {
        values.insert(QStringLiteral("WIDTH"), w + 1);
        highest = highestOf(widthTest, values).number;
        lastOfWidth *= 10;
    }
    // A number longer than its part would be read back cut, and drawn again; a code longer than
    // its column would not be stored whole. Every number of the prefix is taken then.
    const QString next = QString::number(highest + 1).rightJustified(width, u'0');
    if (next.size() > number.length)
        throw DbError(QStringLiteral("%1.%2: 접두어 '%3' 의 다음 번호 %4 이(가) 번호 자리(%5자리)를 넘어 "
                                     "코드를 만들 수 없습니다.")
                          .arg(table, field, prefix, next)
                          .arg(number.length));
    const QString code = prefix + next;
    if (code.size() > column->length)
        throw DbError(QStringLiteral("%1.%2: 다음 코드 %3 이(가) %4자를 넘어 저장할 수 없습니다.")
                          .arg(table, field, code)
                          .arg(column->length));
    return code;
}

QString NextNumber(const QString& field, const QString& outlet, const QString& posOrGroup, const QString& kind) {
    for (const NumberKind& k : kNumberKinds) {
        if (kind != QLatin1String(k.kind)) continue;
        if (field.compare(QLatin1String(k.field), Qt::CaseInsensitive) != 0) break;
        QVariant x = posOrGroup;
        if (k.groupIsNumber)
            x = IsAllDigits(posOrGroup) ? QVariant(posOrGroup.toLongLong()) : QVariant(QMetaType::fromType<qint64>());
        const qint64 highest = highestNumber(QLatin1String(k.field), QLatin1String(k.valuesSql),
                                             {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("X"), x}});
        return QString::number(highest + 1).rightJustified(k.width, u'0');
    }
    throw DbError(QStringLiteral("번호 종류 '%1' 에는 %2 번호를 만들 수 없습니다.").arg(kind, field));
}

QString NextBillNo(const QString& saleDate, const QString& outlet, const QString& pos, const QString& kind) {
    const int index = kind == u"1" ? 0 : kind == u"2" ? 1 : kind == u"3" ? 2 : -1;
    if (index < 0) throw DbError(QStringLiteral("영수증 번호 종류 '%1' 를 알 수 없습니다.").arg(kind));
    const qint64 highest =
        highestNumber(QStringLiteral("BILL_NO"), QLatin1String(kBillSql[index]),
                      {{QStringLiteral("SALE_DATE"), saleDate}, {QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("POS_NO"), pos}});
    return QString::number(highest + 1);
}

QString ProjectLevel(const QString& empNo) {
    return firstText(QStringLiteral("SELECT PROJECT_LEVEL FROM ZA130MS WHERE PROJECT_ID = 'KAVO_J' AND EMP_NO = :EMP_NO "
                                    "AND PROJECT_LEVEL IN ('25', '77')"),
                     {{QStringLiteral("EMP_NO"), empNo}});
}

QString MultiPosOutlet(const QString& multiOutlet, const QString& multiPos) {
    return firstText(QStringLiteral("SELECT UPJANG_CODE FROM JA020MS WHERE MULTI_UPJANG_CODE = :MULTI_UPJANG_CODE "
                                    "AND MULTI_POS_NO = :MULTI_POS_NO ORDER BY UPJANG_CODE, POS_NO LIMIT 1"),
                     {{QStringLiteral("MULTI_UPJANG_CODE"), multiOutlet}, {QStringLiteral("MULTI_POS_NO"), multiPos}});
}

QString SkiDayItem(const QString& date) {
    return firstText(QStringLiteral("SELECT SKI_MENU_ITEM2 FROM ZX020MS WHERE CALN_DATE = :CALN_DATE"),
                     {{QStringLiteral("CALN_DATE"), date}});
}

QString SkiDayCode(const QString& date) {
    QSqlQuery query = runShared(
        QStringLiteral("SELECT SKI_MENU_ITEM1, SKI_MENU_ITEM2 FROM ZX020MS WHERE CALN_DATE = :CALN_DATE"),
        {{QStringLiteral("CALN_DATE"), date}});
    return query.next() ? query.value(0).toString() + query.value(1).toString() : QString();
}
