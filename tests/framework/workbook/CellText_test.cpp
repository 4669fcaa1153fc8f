/*
 * Pins down how displayed text is read back as a number or a date, and how wide a cell's content
 * counts. The two parsing tests walk tables whose rows give a text with the expected verdict,
 * value and number format. The width test calls the measuring functions directly and compares them
 * with counts worked out by hand.
 */
#include "framework/workbook/CellText.h"
#include "tests/support/QtPrinters.h"
#include <gtest/gtest.h>

TEST(CellText, ShownTextIsANumberOnlyWhenItReadsAsAnAmount) {
    struct Case {
        const char16_t* text;
        bool number;
        double value;
        const char16_t* format;
    };
    // The format follows the text as shown: separators give "#,##0", two decimals add ".00", and
    // plain digits give an empty format. A comma must be followed by groups of exactly three
    // digits, so "12,34" and "1,2345" are refused.
    const Case cases[] = {
        {u"1,234,000", true, 1234000, u"#,##0"},
        {u"-1,234", true, -1234, u"#,##0"},
        {u"1,234.50", true, 1234.5, u"#,##0.00"},
        {u"12", true, 12, u""},
        {u"0", true, 0, u""},
        {u"0.5", true, 0.5, u"0.0"},
        {u"999999999999999", true, 999999999999999, u""},
        {u"0012", false, 0, u""},               // a code keeps its zeros
        {u"1234567812345678", false, 0, u""},   // a card number would lose its last digit
        {u"12,34", false, 0, u""},
        {u"1,2345", false, 0, u""},
        {u",123", false, 0, u""},
        {u"1.", false, 0, u""},
        {u"2024-01-15", false, 0, u""},
        {u"12% 초과 달성", false, 0, u""},
        {u" 12", false, 0, u""},
        {u"-", false, 0, u""},
        {u"", false, 0, u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const CellText::ShownNumber shown = CellText::parseShownNumber(text);
        EXPECT_EQ(shown.ok, c.number) << text.toStdString();
        if (!c.number) continue;
        EXPECT_EQ(shown.value, c.value) << text.toStdString();
        EXPECT_EQ(shown.format, QString::fromUtf16(c.format)) << text.toStdString();
    }
}

TEST(CellText, ShownTextIsADateOnlyWhenItReadsAsADayOfTheCalendar) {
    const struct {
        const char16_t* text;
        QDateTime moment;  // invalid: not a date
        const char16_t* format;
    } cases[] = {
        {u"2026-11-20", QDateTime(QDate(2026, 11, 20), QTime(0, 0)), u"yyyy-mm-dd"},
        {u"2026-12-13 09:12", QDateTime(QDate(2026, 12, 13), QTime(9, 12)), u"yyyy-mm-dd hh:mm"},
        {u"2026-12-13 09:12:22", QDateTime(QDate(2026, 12, 13), QTime(9, 12, 22)), u"yyyy-mm-dd hh:mm:ss"},
        {u"2027-02-30", {}, u""},   // no such day
        {u"20261120", {}, u""},     // eight digits may as well be a code
        {u"1899-12-31", {}, u""},   // before the sheet's first day
        {u"2026-11-2", {}, u""},
        {u"", {}, u""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const CellText::ShownDate shown = CellText::parseShownDate(text);
        EXPECT_EQ(shown.ok, c.moment.isValid()) << text.toStdString();
        // Asks the parser's answer, not the table's: a date wrongly refused fails once above,
        // while a text wrongly accepted goes on to the comparisons below.
        if (!shown.ok) continue;
        EXPECT_EQ(shown.moment, c.moment) << text.toStdString();
        EXPECT_EQ(shown.format, QString::fromUtf16(c.format)) << text.toStdString();
    }
}

TEST(CellText, WidthsCountHangulTwiceAndTheLongestLine) {
    EXPECT_EQ(CellText::displayWidth(u"abc"), 3);
    EXPECT_EQ(CellText::displayWidth(u"영업장"), 6);
    EXPECT_EQ(CellText::displayWidth(u"POS 번호"), 8);
    // A carriage return splits the lines and the longest one counts: 4 for the first, 4 + 1 + 4 =
    // 9 for the second.
    EXPECT_EQ(CellText::displayWidth(u"합계\r금액 합계"), 9);
    // Numbers are measured as formatted: "1,234,567" and "-1,234.50" both take 9 characters, so
    // separators, sign and padded decimals count.
    EXPECT_EQ(CellText::numberWidth(1234567, u"#,##0"), 9);
    EXPECT_EQ(CellText::numberWidth(-1234.5, u"#,##0.00"), 9);
    EXPECT_EQ(CellText::numberWidth(0.25, u""), 4);
    EXPECT_EQ(CellText::numberWidth(1.0 / 3, u""), 11);  // General shows at most 11 characters
}
