#pragma once
#include <QString>

// What the BBQ screens share: the forecast of a period, one row per calendar day and slot (a
// day without a slot once, with empty slot columns), and the booking outlet and menu.
namespace Bbq {

inline constexpr char kOutlet[] = "3016";
inline constexpr char kMenu[] = "30160001";

// SALE_DATE, YOIL, HOLIDAY_NAME, PLACE_GUBUN, PLACE_NAME, USE_TIME, TOT_TABLE_CNT, RE_TABLE_CNT,
// USE_YN, REMARKS of the days :DATE_FROM to :DATE_TO, by day, place and time part. A day
// without a slot reads "실외" as its place name.
QString forecastSql();

}  // namespace Bbq
