#pragma once
#include <QString>

// The figures of the monthly targets that need no grid: the months of a fiscal year and the
// comparison of a target with what was actually sold.
//
// Fiscal year N runs from July of N-1 to June of N; its months are counted 0 (July) to 11 (June).
namespace TargetFigures {

constexpr int kMonths = 12;

// The month key of a month of the fiscal year: its first day, "yyyymm01".
QString monthKey(int fiscalYear, int month);

// The month of the fiscal year a key "yyyymm..." falls in; -1 outside the fiscal year.
int monthOf(int fiscalYear, const QString& key);

// How the actual sales stand against the target: "-" when either is 0; otherwise the actual as
// a percentage of the target (division first, in double precision), rounded to the nearest
// whole number with an exact half going to the even one: "12% 초과 달성" above 100,
// "15% 목표 미달" below it, "100% 목표 달성" at 100.
QString salesAchievement(double target, double actual);

// Users or visitors against their target: the difference actual - target as a plain whole
// number ("-3", "0", "12"), or "-" when either count is 0.
QString countDifference(qint64 target, qint64 actual);

}  // namespace TargetFigures
