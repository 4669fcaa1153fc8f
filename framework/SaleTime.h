#pragma once
#include <QString>

// The moment of a sale ("yyyy-mm-dd hh:mm:ss", fractions allowed) as every list and print shows
// its time: the Korean meridian, the hour of the 24-hour clock and the minutes ("오후 14:07" at
// 14:07:33, "오전 09:05" at 09:05:00); empty for a text without a time.
QString SaleTimeText(const QString& moment);
