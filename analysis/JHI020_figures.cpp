/*
 * Plain calculations without state; the month lookup tests the generated keys, so both directions
 * follow one rule.
 */
#include "analysis/JHI020_figures.h"
#include <cmath>

namespace TargetFigures {

QString monthKey(int fiscalYear, int month) {
    // Month 0 gives 6 % 12 + 1 = 7 (July); month 6 gives 12 % 12 + 1 = 1 (January), where the year
    // steps up to fiscalYear.
    const int calendarMonth = (month + 6) % 12 + 1;
    const int year = month < 6 ? fiscalYear - 1 : fiscalYear;
    return QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char(u'0')).arg(calendarMonth, 2, 10, QLatin1Char(u'0')) + QStringLiteral("01");
}

int monthOf(int fiscalYear, const QString& key) {
    for (int month = 0; month < kMonths; ++month)
        if (key.left(6) == monthKey(fiscalYear, month).left(6)) return month;
    return -1;
}

QString salesAchievement(double target, double actual) {
    if (target == 0 || actual == 0) return QStringLiteral("-");
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const qint64 percent = qint64(std::nearbyint(actual / target * 100.0));
    // The texts show the distance from 100: 112 gives 12%, 85 gives 15%, while 100.4 has already
    // been rounded to 100.
    if (percent > 100) return QString::number(percent - 100) + QStringLiteral("% 초과 달성");
    if (percent < 100) return QString::number(100 - percent) + QStringLiteral("% 목표 미달");
    return QStringLiteral("100% 목표 달성");
}

QString countDifference(qint64 target, qint64 actual) {
    if (target == 0 || actual == 0) return QStringLiteral("-");
    return QString::number(actual - target);
}

}  // namespace TargetFigures
