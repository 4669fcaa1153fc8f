/*
 * Builds the column list of a daily sales summary over four outlets and passes it, with the outlet
 * filter, to the base class. Each condition is turned into a quantity and an amount column that
 * share one SQL condition, so the two figures of a pair cover the same lines. The list is put
 * together once per screen, during construction, because the base constructor takes it as an
 * argument.
 */
#include "facility/JJS080.h"
#include "facility/SpaSales.h"
#include "framework/ScreenRegistry.h"
#include <tuple>

TfrmJJS080* frmJJS080 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS080, frmJJS080)

namespace {

// The quantity and amount column of one condition, titled prefix + "수량" / "매출".
void addPair(QList<DailySumColumn>& columns, const QString& field, const QString& title, const QString& condition) {
    // The field prefix becomes the column name, so it has to differ for each pair; the last value
    // is false for the quantity and true for the amount.
    columns.append({field + QStringLiteral("_QTY"), title + QStringLiteral("수량"), condition, false});
    columns.append({field + QStringLiteral("_AMT"), title + QStringLiteral("매출"), condition, true});
}

QList<DailySumColumn> summaryColumns() {
    const QString cls = SpaSales::memberClass();
    const QString main = QStringLiteral("A.UPJANG_CODE = '5073'");
    QList<DailySumColumn> columns;
    // Each pass adds eight columns. The first starts with SAUNA_MEMBER_QTY and SAUNA_MEMBER_AMT,
    // limited to outlet 5073, menu name 'S' and class 'M'. The _ALL pair has no class condition,
    // so it also takes lines outside the three classes.
    for (const auto& [kind, field, title] : {std::tuple{"S", "SAUNA", "사우나"}, std::tuple{"G", "JJIM", "찜질방"}}) {
        const QString lines = main + QStringLiteral(" AND M.MENU_ENG_NAME = '%1'").arg(QLatin1String(kind));
        const QString f = QLatin1String(field), t = QString::fromUtf8(title);
        addPair(columns, f + QStringLiteral("_MEMBER"), t + QStringLiteral("회원"), lines + QStringLiteral(" AND ") + cls + QStringLiteral(" = 'M'"));
        addPair(columns, f + QStringLiteral("_GROUP"), t + QStringLiteral("단체"), lines + QStringLiteral(" AND ") + cls + QStringLiteral(" = 'G'"));
        addPair(columns, f + QStringLiteral("_NORMAL"), t + QStringLiteral("일반"), lines + QStringLiteral(" AND ") + cls + QStringLiteral(" = 'N'"));
        addPair(columns, f + QStringLiteral("_ALL"), t + QStringLiteral("전체"), lines);
    }
    // These totals carry no menu condition: lines of outlet 5073 with a menu name other than 'S'
    // or 'G' count here too.
    addPair(columns, QStringLiteral("SUM_MEMBER"), QStringLiteral("합계회원"), main + QStringLiteral(" AND ") + cls + QStringLiteral(" = 'M'"));
    addPair(columns, QStringLiteral("SUM_GROUP"), QStringLiteral("합계단체"), main + QStringLiteral(" AND ") + cls + QStringLiteral(" = 'G'"));
    addPair(columns, QStringLiteral("SUM_NORMAL"), QStringLiteral("합계일반"), main + QStringLiteral(" AND ") + cls + QStringLiteral(" = 'N'"));
    for (const auto& [outlet, title] : {std::pair{"5073", "루안체"}, std::pair{"5074", "용품점"}, std::pair{"5076", "안마방"},
                                        std::pair{"5078", "PC방"}})
        addPair(columns, QStringLiteral("OUTLET_") + QLatin1String(outlet), QString::fromUtf8(title),
                QStringLiteral("A.UPJANG_CODE = '%1'").arg(QLatin1String(outlet)));
    addPair(columns, QStringLiteral("COMPLEX"), QStringLiteral("루안체전체"), QStringLiteral("1 = 1"));
    return columns;
}

}  // namespace

TfrmJJS080::TfrmJJS080(QWidget* parent)
    : SpaDailySummary(parent, QStringLiteral("frmJJS080"), QStringLiteral("일자별 루안체 매출집계"),
                      QStringLiteral("A.UPJANG_CODE IN ('5073', '5074', '5076', '5078')"), summaryColumns()) {}
