/*
 * Builds four pairs of quantity and amount columns from a small table of conditions and gives them
 * to the daily summary base class, limited to outlet 4053.
 */
#include "facility/JJS081.h"
#include "framework/ScreenRegistry.h"
#include <tuple>

TfrmJJS081* frmJJS081 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS081, frmJJS081)

namespace {

// A line whose menu has no row is neither adult, child nor other: it counts in the total only.
QList<DailySumColumn> summaryColumns() {
    QList<DailySumColumn> columns;
    // In SQL a NULL code satisfies neither the equalities nor NOT IN, so such a line reaches only
    // the "1 = 1" pair, and the total can exceed the sum of the other three.
    for (const auto& [field, title, condition] :
         {std::tuple{"ADULT", "대인", "M.DAESO_CODE = '1'"}, std::tuple{"CHILD", "소인", "M.DAESO_CODE = '2'"},
          std::tuple{"ETC", "기타", "M.DAESO_CODE NOT IN ('1', '2')"}, std::tuple{"TOTAL", "합계", "1 = 1"}}) {
        const QString f = QLatin1String(field), t = QString::fromUtf8(title), c = QLatin1String(condition);
        columns.append({f + QStringLiteral("_QTY"), t + QStringLiteral("수량"), c, false});
        columns.append({f + QStringLiteral("_AMT"), t + QStringLiteral("매출"), c, true});
    }
    return columns;
}

}  // namespace

TfrmJJS081::TfrmJJS081(QWidget* parent)
    : SpaDailySummary(parent, QStringLiteral("frmJJS081"), QStringLiteral("일자별 가윤동사우나 매출집계"),
                      QStringLiteral("A.UPJANG_CODE = '4053'"), summaryColumns()) {}
