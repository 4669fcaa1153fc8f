// PR_JBI096_01: the season-pass price table KM010MS, one price per row (season year, outlet,
// member type, pass kind, sale phase, adult or child, pass year, club flag). The screen shows a
// row per member type, phase, pass year and club flag with the adult and child price of every
// pass kind side by side; this procedure takes such a row apart again.
//
// Modes (AGUBUN):
//   "I" starts the price table of a season year that has none: the rows of the latest earlier
//       season year are copied with their prices. The sale phases (K0042) must have their sale
//       periods; without them, or without an earlier year to start from, nothing is created.
//   "U" writes the 22 prices of one screen row: a price creates or changes its row, an empty
//       price removes it (the screen then shows it empty, as a price that never existed).
//   "Y" prices the ordinary rows of one pass year (2 and up) from those of the first pass year,
//       less the discount amount of each pass kind; missing rows are created. Pass year 1 is
//       refused: it is the base the other years are priced from, and priced from itself it would
//       lose the discount again at every press.
//   "D" prices the club rows from the ordinary rows of the same pass year, less the club
//       discount of each pass kind; missing rows are created.
// "Y" and "D" derive prices from base rows, so applying them twice gives the same prices; a
// discount larger than a base price gives 0, and a discount of 0 gives the base price. Only a
// pass kind whose parameters are empty is left alone; the screen passes every amount it shows,
// 0 included, so each press prices all of the pass kinds of the panel.
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>
#include <cmath>

namespace {

// The pass kinds in the order of the declared parameters.
const char* const kKinds[] = {"10", "20", "30", "50", "40", "60", "70", "80", "90", "11", "51"};

struct PriceParam {
    QString name;   // AAMT_10_ADULT
    QString kind;   // MENU_ITEM2
    QString adult;  // MENU_ITEM4: "1" adult, "2" child
};

QList<PriceParam> priceParams() {
    QList<PriceParam> list;
    for (const char* kind : kKinds) {
        const QString k = QLatin1String(kind);
        list.append({QStringLiteral("AAMT_%1_ADULT").arg(k), k, QStringLiteral("1")});
        list.append({QStringLiteral("AAMT_%1_CHILD").arg(k), k, QStringLiteral("2")});
    }
    return list;
}

const QString kPeriodsMissing = QStringLiteral(
    " 공통모듈 K0042 차수별 기간이 설정되지 않았습니다.\r전산실에 문의하여 꼭 기간설정을 하시기 바랍니다.");

const QString kRowKey = QStringLiteral(
    "SEASON_YEAR = :SEASON_YEAR AND UPJANG_CODE = :UPJANG_CODE AND MENU_ITEM1 = :MENU_ITEM1 AND MENU_ITEM2 = :MENU_ITEM2 "
    "AND MENU_ITEM3 = :MENU_ITEM3 AND MENU_ITEM4 = :MENU_ITEM4 AND MENU_ITEM5 = :MENU_ITEM5 AND MENU_ITEM6 = :MENU_ITEM6");

QString required(const ProcContext& p, const QString& name, const QString& caption) {
    const QString value = p.text(name).trimmed();
    if (value.isEmpty()) p.raise(QStringLiteral("[%1] 는 필수 입력 항목입니다.").arg(caption));
    return value;
}

QString seasonYearOf(const ProcContext& p) {
    const QString year = required(p, QStringLiteral("ASEASON_YEAR"), QStringLiteral("시즌년도"));
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    if (!fourDigits.match(year).hasMatch()) p.raise(QStringLiteral("[시즌년도] 는 4자리 연도여야 합니다: ") + year);
    return year;
}

// A whole, non-negative number of won; null when the parameter is empty.
QVariant amountOf(const ProcContext& p, const QString& name, const QString& caption) {
    const QString text = p.text(name).trimmed();
    if (text.isEmpty()) return {};
    bool ok = false;
    const double amount = text.toDouble(&ok);
    if (!ok || !std::isfinite(amount) || amount != std::floor(amount) || amount < 0 || amount > 1e15)
        p.raise(QStringLiteral("[%1] 은 0 이상의 원 단위 정수여야 합니다: %2").arg(caption, text));
    return qint64(amount);
}

NamedValues auditValues(const ProcContext& p) {
    QDateTime now = Clock::now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return {{QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("AU_EMP_NO"))},
            {QStringLiteral("U_IP"), p.text(QStringLiteral("AU_IP"))},
            {QStringLiteral("U_DATE"), now}};
}

void startSeasonYear(ProcContext& p) {
    NamedValues values = auditValues(p);
    values.insert(QStringLiteral("SEASON_YEAR"), seasonYearOf(p));
    // A year that has prices already keeps them: the screen starts a year after every search
    // that finds nothing, a narrower one too.
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM KM010MS WHERE SEASON_YEAR = :SEASON_YEAR"), values).toLongLong() > 0)
        return;

    // Every sale phase needs its period ("yyyymmdd" from and to).
    const qint64 phases = p.scalar(QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'K0042' AND DETAIL > ' '")).toLongLong();
    const qint64 withPeriods =
        p.scalar(QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'K0042' AND DETAIL > ' ' "
                                "AND LENGTH(ITEM1) = 8 AND LENGTH(ITEM2) = 8 AND ITEM1 <= ITEM2"))
            .toLongLong();
    if (phases == 0 || withPeriods < phases) p.raise(kPeriodsMissing);

    const QString previous =
        p.scalar(QStringLiteral("SELECT MAX(SEASON_YEAR) FROM KM010MS WHERE SEASON_YEAR < :SEASON_YEAR"), values).toString();
    if (previous.isEmpty())
        p.raise(QStringLiteral("이전 시즌년도의 요금이 없어 시즌년도 %1 의 요금을 만들 수 없습니다.")
                    .arg(values.value(QStringLiteral("SEASON_YEAR")).toString()));
    values.insert(QStringLiteral("PREVIOUS"), previous);
    p.exec(QStringLiteral("INSERT INTO KM010MS (SEASON_YEAR, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                          "MENU_ITEM5, MENU_ITEM6, SALE_AMT, U_DATE, U_EMP_NO, U_IP) "
                          "SELECT :SEASON_YEAR, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
                          "MENU_ITEM6, SALE_AMT, :U_DATE, :U_EMP_NO, :U_IP FROM KM010MS WHERE SEASON_YEAR = :PREVIOUS"),
           values);
}

void writeRow(ProcContext& p) {
    const QString status = p.text(QStringLiteral("AEDITSTATUS"));
    if (status != u"1" && status != u"2")
        p.raise(QStringLiteral("시즌권 요금은 행 단위로 추가하거나 삭제할 수 없습니다. (처리 구분 '%1')").arg(status));
    NamedValues values = auditValues(p);
    values.insert(QStringLiteral("SEASON_YEAR"), seasonYearOf(p));
    values.insert(QStringLiteral("UPJANG_CODE"), required(p, QStringLiteral("AUPJANG_CODE"), QStringLiteral("업장코드")));
    values.insert(QStringLiteral("MENU_ITEM1"), required(p, QStringLiteral("AMENU_ITEM1"), QStringLiteral("회원구분")));
    values.insert(QStringLiteral("MENU_ITEM3"), required(p, QStringLiteral("AMENU_ITEM3"), QStringLiteral("차수")));
    values.insert(QStringLiteral("MENU_ITEM5"), required(p, QStringLiteral("AYEARNUM"), QStringLiteral("시즌권년차")));
    values.insert(QStringLiteral("MENU_ITEM6"), required(p, QStringLiteral("AMENU_ITEM6"), QStringLiteral("동호회")));

    for (const PriceParam& price : priceParams()) {
        values.insert(QStringLiteral("MENU_ITEM2"), price.kind);
        values.insert(QStringLiteral("MENU_ITEM4"), price.adult);
        const QVariant amount = amountOf(p, price.name, QStringLiteral("요금"));
        if (amount.isNull()) {
            p.exec(QStringLiteral("DELETE FROM KM010MS WHERE ") + kRowKey, values);
            continue;
        }
        values.insert(QStringLiteral("SALE_AMT"), amount);
        if (p.exec(QStringLiteral("UPDATE KM010MS SET SALE_AMT = :SALE_AMT, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
                                  "U_IP = :U_IP WHERE ") + kRowKey,
                   values) == 0)
            p.exec(QStringLiteral("INSERT INTO KM010MS (SEASON_YEAR, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
                                  "MENU_ITEM4, MENU_ITEM5, MENU_ITEM6, SALE_AMT, U_DATE, U_EMP_NO, U_IP) VALUES "
                                  "(:SEASON_YEAR, :UPJANG_CODE, :MENU_ITEM1, :MENU_ITEM2, :MENU_ITEM3, :MENU_ITEM4, "
                                  ":MENU_ITEM5, :MENU_ITEM6, :SALE_AMT, :U_DATE, :U_EMP_NO, :U_IP)"),
                   values);
    }
}

// How derived rows find their base rows: `target` chooses the rows to price (on the table's own
// columns), `match` their base row B (matched on every other part of the key), `baseRows` the
// base rows by B's own columns. Derived rows take the base price less the discount; a base
// row whose derived row does not exist yet gives one, in pass year targetItem5 (empty: the
// base row's) and club flag targetItem6.
struct Derivation {
    QString target;
    QString match;
    QString baseRows;
    QString targetItem5;
    QString targetItem6;
};

// The rows of one pass kind and age (in values) priced from their base rows.
void deriveFromBase(ProcContext& p, NamedValues values, const Derivation& d) {
    const QString price = QStringLiteral("CASE WHEN B.SALE_AMT > :DISCOUNT THEN B.SALE_AMT - :DISCOUNT ELSE 0 END");
    const QString sameRow = QStringLiteral(
        "B.SEASON_YEAR = KM010MS.SEASON_YEAR AND B.UPJANG_CODE = KM010MS.UPJANG_CODE AND B.MENU_ITEM1 = KM010MS.MENU_ITEM1 "
        "AND B.MENU_ITEM2 = KM010MS.MENU_ITEM2 AND B.MENU_ITEM3 = KM010MS.MENU_ITEM3 AND B.MENU_ITEM4 = KM010MS.MENU_ITEM4");
    const QString ofKind = QStringLiteral("SEASON_YEAR = :SEASON_YEAR AND MENU_ITEM2 = :MENU_ITEM2 AND MENU_ITEM4 = :MENU_ITEM4");
    p.exec(QStringLiteral("UPDATE KM010MS SET SALE_AMT = (SELECT %1 FROM KM010MS B WHERE %2 AND %3), U_DATE = :U_DATE, "
                          "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE %4 AND %5 AND EXISTS (SELECT 1 FROM KM010MS B "
                          "WHERE %2 AND %3)")
               .arg(price, sameRow, d.match, ofKind, d.target),
           values);
    values.insert(QStringLiteral("TARGET_ITEM5"), d.targetItem5);
    values.insert(QStringLiteral("TARGET_ITEM6"), d.targetItem6);
    p.exec(QStringLiteral("INSERT INTO KM010MS (SEASON_YEAR, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                          "MENU_ITEM5, MENU_ITEM6, SALE_AMT, U_DATE, U_EMP_NO, U_IP) "
                          "SELECT B.SEASON_YEAR, B.UPJANG_CODE, B.MENU_ITEM1, B.MENU_ITEM2, B.MENU_ITEM3, B.MENU_ITEM4, "
                          "COALESCE(:TARGET_ITEM5, B.MENU_ITEM5), :TARGET_ITEM6, %1, :U_DATE, :U_EMP_NO, :U_IP "
                          "FROM KM010MS B WHERE B.SEASON_YEAR = :SEASON_YEAR AND B.MENU_ITEM2 = :MENU_ITEM2 "
                          "AND B.MENU_ITEM4 = :MENU_ITEM4 AND %2 AND NOT EXISTS (SELECT 1 FROM KM010MS T "
                          "WHERE T.SEASON_YEAR = B.SEASON_YEAR AND T.UPJANG_CODE = B.UPJANG_CODE "
                          "AND T.MENU_ITEM1 = B.MENU_ITEM1 AND T.MENU_ITEM2 = B.MENU_ITEM2 AND T.MENU_ITEM3 = B.MENU_ITEM3 "
                          "AND T.MENU_ITEM4 = B.MENU_ITEM4 AND T.MENU_ITEM5 = COALESCE(:TARGET_ITEM5, B.MENU_ITEM5) "
                          "AND T.MENU_ITEM6 = :TARGET_ITEM6)")
               .arg(price, d.baseRows),
           values);
}

void applyDiscounts(ProcContext& p, bool club) {
    NamedValues values = auditValues(p);
    values.insert(QStringLiteral("SEASON_YEAR"), seasonYearOf(p));
    Derivation d;
    if (club) {
        // The club rows of every pass year, from the ordinary row of the same pass year.
        d = {QStringLiteral("MENU_ITEM6 = '1'"), QStringLiteral("B.MENU_ITEM5 = KM010MS.MENU_ITEM5 AND B.MENU_ITEM6 = '0'"),
             QStringLiteral("B.MENU_ITEM6 = '0'"), QString(), QStringLiteral("1")};
    } else {
        // The ordinary rows of one pass year, from the ordinary rows of the first.
        const QString yearText = required(p, QStringLiteral("AYEARNUM"), QStringLiteral("시즌권년차"));
        static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
        if (!digits.match(yearText).hasMatch() || yearText.toInt() < 2)
            p.raise(QStringLiteral("일괄 할인은 2년차 이상의 시즌권에 적용합니다. (시즌권년차 %1)").arg(yearText));
        values.insert(QStringLiteral("YEARNUM"), QString::number(yearText.toInt()));
        d = {QStringLiteral("MENU_ITEM5 = :YEARNUM AND MENU_ITEM6 = '0'"),
             QStringLiteral("B.MENU_ITEM5 = '1' AND B.MENU_ITEM6 = '0'"), QStringLiteral("B.MENU_ITEM5 = '1' AND B.MENU_ITEM6 = '0'"),
             QString::number(yearText.toInt()), QStringLiteral("0")};
    }
    for (const PriceParam& price : priceParams()) {
        const QVariant discount = amountOf(p, price.name, QStringLiteral("할인금액"));
        if (discount.isNull()) continue;
        NamedValues call = values;
        call.insert(QStringLiteral("MENU_ITEM2"), price.kind);
        call.insert(QStringLiteral("MENU_ITEM4"), price.adult);
        call.insert(QStringLiteral("DISCOUNT"), discount);
        deriveFromBase(p, call, d);
    }
}

void PR_JBI096_01(ProcContext& p) {
    const QString gubun = p.text(QStringLiteral("AGUBUN"));
    if (gubun == u"I")
        startSeasonYear(p);
    else if (gubun == u"U")
        writeRow(p);
    else if (gubun == u"Y")
        applyDiscounts(p, false);
    else if (gubun == u"D")
        applyDiscounts(p, true);
    else
        p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
}

QList<ProcParamDef> parameters() {
    QList<ProcParamDef> list;
    for (const char* name : {"ASEASON_YEAR", "AUPJANG_CODE", "AMENU_ITEM1", "AMEM_GUBUN", "AMENU_ITEM3", "ACHASU",
                             "AYEARNUM", "AMENU_ITEM6", "ADONGHO"})
        list.append({QLatin1String(name), ParamType::Text, ParamDir::In});
    for (const PriceParam& price : priceParams()) list.append({price.name, ParamType::Text, ParamDir::In});
    for (const char* name : {"AU_EMP_NO", "AU_DATE", "AU_IP", "AGUBUN", "AEDITSTATUS"})
        list.append({QLatin1String(name), ParamType::Text, ParamDir::In});
    return list;
}

// AU_DATE is part of the declared list, but the change time is always the server's. Mode "I"
// is called with the list short of the prices of 통합권II and 패밀리II; it reads none of them.
const ProcedureRegistrar registrar({QStringLiteral("PR_JBI096_01"), parameters(), PR_JBI096_01});

}  // namespace
