/*
 * Checks how the sales report turns whole amounts into text and back, using fixed tables of values
 * and no database. The first table is run in both directions, the second only from text to value,
 * and the last list must throw.
 */
#include "sales/SalesReport.h"
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Amounts are shown with thousands separators and read back from what is shown, blanks and
// misplaced separators included; anything else is refused.
TEST(SalesReportAmounts, TextsAndValuesRoundTrip) {
    // The two limits of qint64 are included because the smallest value has no positive
    // counterpart, so formatting it by negating first would overflow.
    const struct {
        qint64 value;
        QString text;
    } shown[] = {
        {0, u"0"_s},
        {999, u"999"_s},
        {1000, u"1,000"_s},
        {-56000, u"-56,000"_s},
        {123456789012, u"123,456,789,012"_s},
        {std::numeric_limits<qint64>::max(), u"9,223,372,036,854,775,807"_s},
        {std::numeric_limits<qint64>::min(), u"-9,223,372,036,854,775,808"_s},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SalesReport::amountText(c.value), c.text);
        EXPECT_EQ(SalesReport::totalText(c.value), c.text);
        EXPECT_EQ(SalesReport::amountValue(c.text), c.value);
    }
    // These spellings are read but not produced: 12,34,5 gives 12345, and a lone comma counts as
    // empty, thus 0.
    const struct {
        QString text;
        qint64 value;
    } read[] = {
        {u""_s, 0}, {u"  "_s, 0}, {u","_s, 0}, {u" 1,234 "_s, 1234}, {u"12,34,5"_s, 12345}, {u"-0"_s, 0},
        {u"+7"_s, 7}, {u"999999999999999999"_s, 999999999999999999}, {u"1000000000000000000"_s, 1000000000000000000},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SalesReport::amountValue(c.text), c.value);
    }
    // A sign without digits is refused although an empty text reads as 0. The last text is one
    // above the largest qint64 and must throw instead of wrapping round.
    for (const QString& bad : {u"-"_s, u"1.5"_s, u"12원"_s, u"--3"_s, u"9,223,372,036,854,775,808"_s}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(SalesReport::amountValue(bad), std::runtime_error);
    }
}
