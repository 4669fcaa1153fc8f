/*
 * Pins how numbers are rounded, formatted and parsed, first in the NumberFormat functions and then
 * in the NumberEdit field. Both round half away from zero, so a change to that rule shows in
 * formatted text and in field values alike.
 */
#include "framework/grid/NumberEdit.h"
#include "framework/NumberFormat.h"
#include "tests/support/QtPrinters.h"
#include <QTest>
#include <gtest/gtest.h>

TEST(NumberFormat, RoundsHalfAwayFromZeroAsTheValueReadsInDecimal) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // 1.005 is stored slightly below what it reads, so rounding the binary value would give 1.00.
    // The expected 1.01 needs the decimal digits to be rounded.
    const Case cases[] = {
        {2.5, 0, 3},       {-2.5, 0, -3},      {0.5, 0, 1},     {-0.5, 0, -1},  {2.4999, 0, 2},
        {1.005, 2, 1.01},  {-1.005, 2, -1.01}, {2.675, 2, 2.68}, {9.995, 2, 10}, {1234567.6, 0, 1234568},
        {0.0, 0, 0},       {123.456, 1, 123.5}, {99.5, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NumberFormat::roundHalfAway(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(NumberFormat, FormatsLikeTheDisplayFormatsOfTheScreens) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Semicolons part the formats for positive, negative and zero values, so "0;(0)" shows -5 as
    // (5). "#" shows no digit for zero, while "0" forces one. -0.4 rounds to zero and loses its
    // sign. The 18-digit value keeps 15 significant digits and is filled up with zeros.
    const Case cases[] = {
        {1234.5, "#,##0", "1,235"},
        {-1234.5, "#,##0", "-1,235"},
        {0, "#,##0", "0"},
        {-0.0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {-1000, "#,##0", "-1,000"},
        {-1234567, "0,", "-1,234,567"},
        {999999999999999.0, "#,##0", "999,999,999,999,999"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
        {-123456789012345678.0, "#,##0", "-123,456,789,012,346,000"},
        {1234567, "0,", "1,234,567"},
        {12345, "#,0", "12,345"},
        {0, "#,", ""},
        {0, "###,###,###", ""},
        {1234567.6, "###,###,###", "1,234,568"},
        {-200000, "###,###,###", "-200,000"},
        {5, "#,000", "005"},
        {2.5, "#,##0.00", "2.50"},
        {1234.5678, "#,##0.00", "1,234.57"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {202401, "0000-00", "2024-01"},
        {7, "00", "07"},
        {-0.4, "0", "0"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"zero\"", "zero"},
        {12.5, "", "12.5"},
        {3, "\"#\"0", "#3"},
    };
    // Forward and back again: a pattern read once is kept, and each change of pattern is seen.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
            EXPECT_EQ(NumberFormat::format(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
                << c.value << " with " << c.format;
        }
}

TEST(NumberFormat, ParsesNumbersWithSeparatorsAndRefusesOtherText) {
    double v = -1;
    EXPECT_TRUE(NumberFormat::parse(QStringLiteral(" 1,234,567 "), &v));
    EXPECT_EQ(v, 1234567);
    EXPECT_TRUE(NumberFormat::parse(QStringLiteral("-12.5"), &v));
    EXPECT_EQ(v, -12.5);
    EXPECT_FALSE(NumberFormat::parse(QString(), &v));
    EXPECT_FALSE(NumberFormat::parse(QStringLiteral("12a"), &v));
    EXPECT_FALSE(NumberFormat::parse(QStringLiteral("inf"), &v));
    // A refused text sets the output to 0; it does not keep the -12.5 read before.
    EXPECT_EQ(v, 0);
}

TEST(NumberEdit, HoldsWholeNumbersUnlessDecimalsAreSet) {
    NumberEdit edit;
    edit.setValue(2.5);
    EXPECT_EQ(edit.value(), 3);
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
    edit.setValue(-2.5);
    EXPECT_EQ(edit.value(), -3);

    edit.setDecimals(1);
    // 1.25 is exact in binary, so this is a true half; rounding to even would give 1.2.
    edit.setValue(1.25);
    EXPECT_DOUBLE_EQ(edit.value(), 1.3);

    edit.setDecimals(0);
    edit.setDisplayFormat(QStringLiteral("#,##0"));
    // The value itself is rounded, not just its display, so wholeValue agrees with the text.
    edit.setValue(1234567.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1,234,568"));
    EXPECT_EQ(edit.wholeValue(), 1234568);
}

TEST(NumberEdit, TypedValueIsRoundedWhenTakenAndEmptyMeansNoValue) {
    NumberEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("-2.5"));
    EXPECT_EQ(edit.value(), -3);  // read before the field is left
    // Return ends the entry and rewrites the typed -2.5 as the rounded value.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("-3"));

    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("abc"));  // refused by the field
    // isNull tells an empty field from a typed 0, since value() gives 0 for both.
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(edit.value(), 0);
}
