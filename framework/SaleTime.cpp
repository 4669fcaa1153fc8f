/*
 * Checks the hour and minute digits at fixed positions of a timestamp and their range, then puts
 * the half-day word before those five characters, copied unchanged.
 */
#include "framework/SaleTime.h"

QString SaleTimeText(const QString& moment) {
    if (moment.size() < 16 || moment[13] != u':') return {};
    int hour = 0, minute = 0;
    for (int i : {11, 12, 14, 15}) {
        const QChar c = moment[i];
        if (c < u'0' || c > u'9') return {};
        int& part = i < 13 ? hour : minute;
        part = part * 10 + (c.unicode() - u'0');
    }
    if (hour > 23 || minute > 59) return {};
    return (hour < 12 ? QStringLiteral("오전 ") : QStringLiteral("오후 ")) + moment.mid(11, 5);
}
