/*
 * Pins the shared form helpers: finding combo items by code, the weekday tick boxes, date and
 * comma clean-up, day names, business and season dates, and splitting list items. Several helpers
 * answer through an output argument, which the tests fill with a marker first to tell an emptied
 * result from an untouched one. The weekday helper also reads the global weekdayPanelOpen and sets
 * helpFound, and the business and season dates are tested against a fixed clock.
 */
#include "framework/Clock.h"
#include "framework/Helpers.h"
#include "framework/LookupState.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Holds the clock at one moment for the length of a scope and then puts a null date-time back,
// also when a test leaves early.
struct ClockAt {
    explicit ClockAt(const QDateTime& moment) { Clock::setFixed(moment); }
    ~ClockAt() { Clock::setFixed(QDateTime()); }
};

}  // namespace

TEST(Helpers, ComboIndexOfFindsExactItemsAndCodesCutByBytes) {
    QComboBox combo;
    combo.addItems({u"10 : 호텔"_s, u"20 : 골프"_s, u"3001 : 레스토랑"_s, u"가나 : 한글 코드"_s, u"Abc"_s});

    EXPECT_EQ(ComboIndexOf(u"20 : 골프"_s, &combo), 1);
    EXPECT_EQ(ComboIndexOf(u"abc"_s, &combo), -1);  // case counts
    EXPECT_EQ(ComboIndexOf(u"20"_s, &combo), -1);
    EXPECT_EQ(ComboIndexOfDefault(u"Abc"_s, &combo, 0), 4);
    EXPECT_EQ(ComboIndexOfDefault(u"없는 항목"_s, &combo, 2), 2);

    // The numbered variants cut each item to that many bytes and compare what remains exactly: 30
    // matches 3001 cut to 30, but 1 does not match 10.
    EXPECT_EQ(ComboIndexOfCode2(u"10"_s, &combo), 0);
    EXPECT_EQ(ComboIndexOfCode2(u"1"_s, &combo), -1);
    EXPECT_EQ(ComboIndexOfCode2(u"30"_s, &combo), 2);
    EXPECT_EQ(ComboIndexOfCode4(u"3001"_s, &combo), 2);
    EXPECT_EQ(ComboIndexOfCode4(u"20 :"_s, &combo), 1);
    EXPECT_EQ(ComboIndexOfCode2(u"가"_s, &combo), 3);  // a Hangul syllable takes two bytes
    EXPECT_EQ(ComboIndexOfCode4(u"가나"_s, &combo), 3);
    EXPECT_EQ(ComboIndexOfCode6(u"3001 :"_s, &combo), 2);
    // The code, colon and blanks take seven bytes and the syllable two; the next syllable would
    // need bytes 10 and 11, so the cut leaves it out.
    EXPECT_EQ(ComboIndexOfCode10(u"3001 : 레"_s, &combo), 2);
    EXPECT_EQ(ComboIndexOfCode10(u"3001"_s, &combo), -1);
}

TEST(Helpers, WeekdayFlagsOpensAndStoresThePanel) {
    QWidget panel;
    // Declared after the panel, so it is destroyed first and leaves its parent's child list; in
    // the other order the panel would delete an object on the stack.
    QCheckBox all(&panel);
    WeekdayBoxes days{};
    for (QCheckBox*& box : days) box = new QCheckBox(&panel);
    const auto ticks = [&] {
        QString out;
        for (QCheckBox* box : days) out.append(box->isChecked() ? u'1' : u'0');
        return out;
    };
    QString flags = u"unchanged"_s;

    // With 1 the flags are read into the boxes and the output text is left alone; with 0 the boxes
    // are written to it.
    weekdayPanelOpen = 1;
    all.setChecked(true);
    WeekdayFlags(u"1010101"_s, &all, days, &panel, flags);
    EXPECT_FALSE(all.isChecked());
    EXPECT_EQ(ticks(), u"1010101"_s);
    EXPECT_EQ(panel.height(), 150);
    EXPECT_EQ(flags, u"unchanged"_s);

    // Only the characters given are applied: 1010101 becomes 0110101, with the third box kept and
    // the last four untouched.
    WeekdayFlags(u"01x"_s, &all, days, &panel, flags);  // another character leaves its box
    EXPECT_EQ(ticks(), u"0110101"_s);
    WeekdayFlags(u"1111111"_s, &all, days, &panel, flags);
    EXPECT_TRUE(all.isChecked());
    EXPECT_EQ(ticks(), u"1111111"_s);
    // Empty text clears every box, unlike a short one.
    WeekdayFlags(QString(), &all, days, &panel, flags);
    EXPECT_FALSE(all.isChecked());
    EXPECT_EQ(ticks(), u"0000000"_s);

    weekdayPanelOpen = 0;
    helpFound = false;
    days[1]->setChecked(true);
    days[6]->setChecked(true);
    WeekdayFlags(QString(), &all, days, &panel, flags);
    EXPECT_EQ(flags, u"0100001"_s);
    EXPECT_EQ(panel.height(), 30);
    EXPECT_TRUE(helpFound);

    // The box for all days wins: just two days are ticked, yet seven are stored and ticked.
    all.setChecked(true);
    WeekdayFlags(QString(), &all, days, &panel, flags);
    EXPECT_EQ(flags, u"1111111"_s);
    EXPECT_EQ(ticks(), u"1111111"_s);
}

TEST(Helpers, UnmaskDateAndRemoveCommas) {
    // Only the mask is removed; the date is not checked, so month 13 passes.
    const std::vector<std::pair<QString, QString>> masks = {
        {u"2024-03-09"_s, u"20240309"_s}, {u"    -  -  "_s, u""_s}, {u""_s, u""_s}, {u"2024-13-99"_s, u"20241399"_s}};
    for (const auto& [in, out] : masks) EXPECT_EQ(UnmaskDate(in), out) << in.toStdString();

    EXPECT_EQ(RemoveCommas(u" 1,234,567 "_s), u"1234567"_s);
    EXPECT_EQ(RemoveCommas(u"-1,000"_s), u"-1000"_s);
    EXPECT_EQ(RemoveCommas(u","_s), u""_s);
}

TEST(Helpers, IsDateTextAcceptsOnlyValidDashedDates) {
    ScriptedMessages messages;
    for (const QString& good : {u"2024-02-29"_s, u"2023-12-31"_s}) EXPECT_TRUE(IsDateText(good)) << good.toStdString();
    EXPECT_TRUE(messages.log().isEmpty());

    for (const QString& bad : {u"2024-02-30"_s, u"20240229"_s, u"2023-02-29"_s, u"2024/02/29"_s, u"    -  -  "_s, u""_s}) {
        messages.clear();
        EXPECT_FALSE(IsDateText(bad)) << bad.toStdString();
        EXPECT_EQ(messages.log(), QStringList{u"info: ["_s + bad + u"] 은유효하지 않은 날짜타입입니다."_s});
    }
}

TEST(Helpers, DayNamesAreComputedFromTheDate) {
    EXPECT_EQ(OracleDayName(u"20240310"_s), u"일요일"_s);
    EXPECT_EQ(OracleDayName(u"2024-03-16"_s), u"토요일"_s);
    EXPECT_EQ(OracleDayName(u"20240230"_s), u""_s);
    EXPECT_EQ(OracleDayName(u"abc"_s), u""_s);

    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {u"20240310"_s, u"1"_s, u"일요일"_s}, {u"20240311"_s, u"2"_s, u"월요일"_s},
        {u"2024-03-16"_s, u"7"_s, u"토요일"_s}, {u"20241332"_s, u""_s, u""_s}};
    for (const auto& [date, number, name] : cases) {
        // The start values show that an invalid date empties both outputs instead of leaving them.
        QString gotNumber = u"x"_s;
        QString gotName = u"x"_s;
        WeekdayNumber(gotNumber, gotName, date);
        EXPECT_EQ(gotNumber, number) << date.toStdString();
        EXPECT_EQ(gotName, name) << date.toStdString();
    }
}

TEST(Helpers, BusinessDateCountsTheNightToTheDayBefore) {
    struct Case {
        QTime time;
        QString saleDate;
        QString expected;
    };
    // The clock's date is 10 March 2024. Only a sale date equal to it, before 02:00, moves back a
    // day.
    const std::vector<Case> cases = {
        {QTime(1, 30), u"20240310"_s, u"20240309"_s},
        {QTime(0, 0), u"20240310"_s, u"20240309"_s},
        {QTime(1, 59, 59), u"20240310"_s, u"20240309"_s},
        {QTime(2, 0), u"20240310"_s, u"20240310"_s},  // 02:00 starts the new business day
        {QTime(2, 30), u"20240310"_s, u"20240310"_s},
        {QTime(1, 30), u"20240301"_s, u"20240301"_s},  // another date comes back unchanged
        {QTime(1, 30), u""_s, u""_s},
    };
    for (const Case& c : cases) {
        ClockAt clock(QDateTime(QDate(2024, 3, 10), c.time));
        QString result = u"old"_s;
        BusinessDate(c.saleDate, result);
        EXPECT_EQ(result, c.expected) << c.time.toString().toStdString() << " " << c.saleDate.toStdString();
    }
    ClockAt newYear(QDateTime(QDate(2024, 1, 1), QTime(0, 10)));
    QString result;
    BusinessDate(u"20240101"_s, result);
    EXPECT_EQ(result, u"20231231"_s);
}

TEST(Helpers, SeasonYearMovesTheSecondHalfToTheNextYear) {
    ClockAt clock(QDateTime(QDate(2024, 8, 1), QTime(12, 0)));
    // With the clock in 2024, months 7 to 12 give the next year for 2020 and 2024, while 2025 and
    // an unreadable year leave the output untouched.
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {u"2024"_s, u"7"_s, u"2025"_s},  {u"2024"_s, u"12"_s, u"2025"_s}, {u"2024"_s, u"6"_s, u"2024"_s},
        {u"2024"_s, u"01"_s, u"2024"_s}, {u"2020"_s, u"09"_s, u"2021"_s}, {u"2025"_s, u"9"_s, u"kept"_s},
        {u"abcd"_s, u"9"_s, u"kept"_s},
    };
    for (const auto& [year, month, expected] : cases) {
        QString result = u"kept"_s;
        SeasonYear(year, month, result);
        EXPECT_EQ(result, expected) << year.toStdString() << "-" << month.toStdString();
    }
}

TEST(Helpers, TextInParensAndTextBeforeParenSplitAListItem) {
    // The text is split at the first parenthesis and the inner part loses its closing one, so
    // nested pairs survive. Without a parenthesis both parts are empty; the whole text is not
    // handed back.
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {u"성인(01)"_s, u"01"_s, u"성인"_s},
        {u"대인 주간(A1(2))"_s, u"A1(2)"_s, u"대인 주간"_s},
        {u"(10)"_s, u"10"_s, u""_s},
        {u"이름("_s, u""_s, u"이름"_s},
        {u"괄호 없음"_s, u""_s, u""_s},
        {u"[조건없음]"_s, u""_s, u""_s},
        {u"[사용안함]"_s, u""_s, u""_s},
        {u""_s, u""_s, u""_s},
    };
    for (const auto& [text, inParens, beforeParen] : cases) {
        EXPECT_EQ(TextInParens(text), inParens) << text.toStdString();
        EXPECT_EQ(TextBeforeParen(text), beforeParen) << text.toStdString();
    }
}
