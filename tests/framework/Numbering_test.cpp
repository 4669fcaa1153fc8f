/*
 * Checks how the next free number is worked out from the numbers already stored, and a few lookups
 * by employee and by day. The tests insert rows and call the functions in turn; rows stay until
 * the test ends, so later expectations build on earlier inserts. Numbers that cannot be drawn must
 * raise a DbError, whose message `refusal` returns.
 */
#include "framework/Numbering.h"
#include "framework/data/DbError.h"
#include "tests/support/TestDb.h"
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Numbering : public DbTest {
protected:
    void menuCodes(const QStringList& codes) {
        // Quotes in a code are doubled for the statement, so 3'000005 is stored with a single one.
        for (const QString& code : codes)
            exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5) "
                 "VALUES ('3101', '"_s + QString(code).replace(u"'"_s, u"''"_s) + u"', '0', '0', '0', '0', '0')"_s);
    }
    void payment(const QString& date, const QString& outlet, const QString& pos, const QString& bill) {
        // The values are joined into the statement as they are, so callers must pass text without
        // quotes.
        exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ) VALUES ('"_s + date +
             u"', '"_s + outlet + u"', '"_s + pos + u"', '"_s + bill + u"', 'Y', '110', 1)"_s);
    }
    // The message of the DbError a call raises; empty when it raises none.
    template <typename Call>
    static QString refusal(Call call) {
        // Other exceptions are not caught here and fail the test.
        try {
            call();
        } catch (const DbError& e) {
            return e.message();
        }
        return {};
    }
};

}  // namespace

TEST_P(Numbering, NextPrefixedNumberCountsOnFromTheHighestCodeOfThePrefix) {
    const auto menuCode = [](const QString& prefix) {
        // The parts are a start, counted from 1, and a length: the prefix is the first two
        // characters, and the number is read from the third, up to eight long. From 31000041 come
        // 31 and 41, and the next number, 42, is padded to six digits.
        return NextPrefixedNumber(6, u" 3, 8"_s, u" 1, 2"_s, prefix, u"JB010MS"_s, u"MENU_CODE"_s);
    };
    // With no code under the prefix, counting starts at 1.
    EXPECT_EQ(menuCode(u"31"_s), u"31000001"_s);

    // Codes of another format under the prefix (wider, or not numbers) cannot clash with an
    // eight-character code and are left out. Parts are compared as numbers: "40" is below
    // "000041", and "1000" above "999".
    menuCodes({u"31000041"_s, u"31000009"_s, u"3100000999"_s, u"31ABCDEF"_s, u"32000500"_s, u"3140"_s});
    EXPECT_EQ(menuCode(u"31"_s), u"31000042"_s);
    EXPECT_EQ(menuCode(u"32"_s), u"32000501"_s);
    menuCodes({u"33000999"_s, u"33001000"_s});
    // Read as text cut to three digits these would clash; as numbers 1000 is the highest, so 1001
    // follows.
    EXPECT_EQ(menuCode(u"33"_s), u"33001001"_s);

    // A typed prefix is a value, never part of the statement.
    EXPECT_EQ(menuCode(u"3'"_s), u"3'000001"_s);
    menuCodes({u"3'000005"_s});
    EXPECT_EQ(menuCode(u"3'"_s), u"3'000006"_s);

    // Rooms codes: three digits behind the prefix.
    menuCodes({u"D1001"_s, u"D1002"_s});
    EXPECT_EQ(NextPrefixedNumber(3, u" 3, 3"_s, u" 1, 2"_s, u"D1"_s, u"JB010MS"_s, u"MENU_CODE"_s), u"D1003"_s);

    // Preferential tickets: "51" and eight digits.
    exec(u"INSERT INTO JD010MS (DCCOUPON_NO, GUEST_TYPE) VALUES ('5100000007', '01')"_s);
    EXPECT_EQ(NextPrefixedNumber(8, u" 3, 8"_s, u" 1, 2"_s, u"51"_s, u"JD010MS"_s, u"DCCOUPON_NO"_s), u"5100000008"_s);
}

TEST_P(Numbering, NextPrefixedNumberGrowsPastTheWidthAndRefusesWhatNoLongerFits) {
    menuCodes({u"34999999"_s});
    // past the width's last number the code grows a digit
    EXPECT_EQ(NextPrefixedNumber(6, u" 3, 8"_s, u" 1, 2"_s, u"34"_s, u"JB010MS"_s, u"MENU_CODE"_s), u"341000000"_s);
    // and counts on from the grown code, never drawing it twice
    menuCodes({u"341000000"_s});
    EXPECT_EQ(NextPrefixedNumber(6, u" 3, 8"_s, u" 1, 2"_s, u"34"_s, u"JB010MS"_s, u"MENU_CODE"_s), u"341000001"_s);
    // The last numbers that fit their part and column are still drawn.
    menuCodes({u"36999999"_s, u"369999999"_s, u"D2998"_s});
    // The number after 9999999 has eight digits, the most that the part " 3, 8" can read back.
    EXPECT_EQ(NextPrefixedNumber(6, u" 3, 8"_s, u" 1, 2"_s, u"36"_s, u"JB010MS"_s, u"MENU_CODE"_s), u"3610000000"_s);
    // The rooms part reads three digits, so these codes cannot grow and 999 is the last number.
    EXPECT_EQ(NextPrefixedNumber(3, u" 3, 3"_s, u" 1, 2"_s, u"D2"_s, u"JB010MS"_s, u"MENU_CODE"_s), u"D2999"_s);
    exec(u"INSERT INTO JD010MS (DCCOUPON_NO, GUEST_TYPE) VALUES ('5299999998', '01'), ('5199999999', '01')"_s);
    EXPECT_EQ(NextPrefixedNumber(8, u" 3, 8"_s, u" 1, 2"_s, u"52"_s, u"JD010MS"_s, u"DCCOUPON_NO"_s), u"5299999999"_s);

    // Past them every number of the prefix is taken: a longer number would be read back cut by
    // its part (and drawn again), a longer code would not fit its column.
    menuCodes({u"35999999"_s, u"359999999"_s, u"3599999999"_s, u"D1999"_s});
    // Returns the call unexecuted, so that `refusal` can run it and catch its error.
    const auto menuCode = [](int width, const char* part, const char* prefix) {
        return [=] { NextPrefixedNumber(width, QLatin1String(part), u" 1, 2"_s, QLatin1String(prefix), u"JB010MS"_s, u"MENU_CODE"_s); };
    };
    // Prefix 34 still has free numbers at this point, so the last three cases are refused for
    // their column, table or part and not for want of a number. SQL cannot bind table and column
    // names as values, so these have to be checked.
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"menu codes up to 3599999999", menuCode(6, " 3, 8", "35")},
        {"rooms codes up to D1999", menuCode(3, " 3, 3", "D1")},
        {"ticket numbers up to 5199999999",
         [] { NextPrefixedNumber(8, u" 3, 8"_s, u" 1, 2"_s, u"51"_s, u"JD010MS"_s, u"DCCOUPON_NO"_s); }},
        {"a prefix the column cannot hold with a number", menuCode(6, " 3, 8", "30123456")},
        {"another column", [] { NextPrefixedNumber(6, u" 3, 8"_s, u" 1, 2"_s, u"34"_s, u"JB010MS"_s, u"MENU_NAME"_s); }},
        {"a table name with SQL",
         [] { NextPrefixedNumber(6, u" 3, 8"_s, u" 1, 2"_s, u"34"_s, u"JB010MS; DROP TABLE JB010MS"_s, u"MENU_CODE"_s); }},
        {"a malformed part", [] { NextPrefixedNumber(6, u"3; 8"_s, u" 1, 2"_s, u"34"_s, u"JB010MS"_s, u"MENU_CODE"_s); }},
    };
    for (const auto& [name, call] : refused) EXPECT_FALSE(refusal(call).isEmpty()) << name;
}

TEST_P(Numbering, NextNumberOfEachKind) {
    EXPECT_EQ(NextNumber(u"MENU_NO"_s, u"3001"_s, u"1"_s, u"6"_s), u"001"_s);
    for (int no : {1, 9}) exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO) VALUES ('3001', 1, %1)"_s.arg(no));
    exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO) VALUES ('3001', 2, 50)"_s);
    // 9 is the highest in group 1, so 10 follows, padded to three digits. The 50 belongs to group
    // 2 and does not count.
    EXPECT_EQ(NextNumber(u"MENU_NO"_s, u"3001"_s, u"1"_s, u"6"_s), u"010"_s);
    // The group is compared as a number, so "001" means group 1; "x" below is no number and starts
    // at 001.
    EXPECT_EQ(NextNumber(u"MENU_NO"_s, u"3001"_s, u"001"_s, u"6"_s), u"010"_s);
    EXPECT_EQ(NextNumber(u"MENU_NO"_s, u"3001"_s, u"x"_s, u"6"_s), u"001"_s);

    EXPECT_EQ(NextNumber(u"MENU_GROUP_NO"_s, u"3001"_s, QString(), u"5"_s), u"001"_s);
    for (int no : {998, 999}) exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO) VALUES ('3001', %1)"_s.arg(no));
    // Three digits are the least width, not a limit.
    EXPECT_EQ(NextNumber(u"MENU_GROUP_NO"_s, u"3001"_s, QString(), u"5"_s), u"1000"_s);
    exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO) VALUES ('3001', 1000)"_s);
    EXPECT_EQ(NextNumber(u"MENU_GROUP_NO"_s, u"3001"_s, QString(), u"5"_s), u"1001"_s);

    // Display orders kept as text: "10" is above "9".
    for (const char* seq : {"9", "10"})
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ) "
             "VALUES ('3001', '01', '31%1', '01', '%1')"_s.arg(QLatin1String(seq)));
    // Display orders are padded to two digits and counted per POS: 02 has none yet and starts at
    // 01.
    EXPECT_EQ(NextNumber(u"DISPLAY_SEQ"_s, u"3001"_s, u"01"_s, u"4"_s), u"11"_s);
    EXPECT_EQ(NextNumber(u"DISPLAY_SEQ"_s, u"3001"_s, u"02"_s, u"4"_s), u"01"_s);

    exec(u"INSERT INTO JA030MS (UPJANG_CODE, PAY_CODE, DISPLAY_SEQ) VALUES ('3002', '110', 4)"_s);
    EXPECT_EQ(NextNumber(u"DISPLAY_SEQ"_s, u"3002"_s, QString(), u"7"_s), u"05"_s);

    // A field is accepted just with its own kinds. Both DISPLAY_SEQ and MENU_NO work above with
    // other kinds than these.
    for (const auto& [field, kind] : {std::pair{u"MENU_NAME"_s, u"6"_s}, {u"DISPLAY_SEQ"_s, u"5"_s}, {u"MENU_NO"_s, u"8"_s}})
        EXPECT_FALSE(refusal([&] { NextNumber(field, u"3001"_s, u"1"_s, kind); }).isEmpty()) << field.toStdString();
}

TEST_P(Numbering, NextBillNoOfEachKind) {
    const QString day = u"20240310"_s;
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN) VALUES "
         "('20240310', '3001', '01', '0999', 1, 'Y'), ('20240310', '3001', '01', '1000', 1, 'Y'), "
         "('20240309', '3001', '01', '5000', 1, 'Y')"_s);
    // Bills count per day, outlet and POS, so the 5000 of the day before is ignored. The result
    // has no leading zeros, though stored numbers may.
    EXPECT_EQ(NextBillNo(day, u"3001"_s, u"01"_s, u"1"_s), u"1001"_s);
    EXPECT_EQ(NextBillNo(day, u"3001"_s, u"02"_s, u"1"_s), u"1"_s);
    // The whole text is compared as an outlet code and matches none, so counting starts at 1; run
    // as SQL it would have found the stored bills.
    EXPECT_EQ(NextBillNo(day, u"3001' OR '1'='1"_s, u"01"_s, u"1"_s), u"1"_s);

    // Two physical POS sell for the multi-outlet POS 3101/01; a third one for 3102/01.
    exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO) VALUES "
         "('3001', '01', '3101', '01'), ('3002', '02', '3101', '01'), ('3003', '01', '3102', '01')"_s);
    payment(day, u"3001"_s, u"01"_s, u"0005"_s);
    payment(day, u"3002"_s, u"02"_s, u"0012"_s);
    payment(day, u"3003"_s, u"01"_s, u"0099"_s);
    payment(u"20240309"_s, u"3002"_s, u"02"_s, u"0500"_s);
    // Kind 3 is asked for the multi-outlet POS and takes the highest bill of both physical ones: 5
    // and 12 give 13. The 99 belongs to 3102, and the 500 to another day.
    EXPECT_EQ(NextBillNo(day, u"3101"_s, u"01"_s, u"3"_s), u"13"_s);
    EXPECT_EQ(NextBillNo(day, u"3002"_s, u"02"_s, u"2"_s), u"13"_s);
    // Kind 2 is asked for one physical POS and does not look at its partner, so 5 gives 6.
    EXPECT_EQ(NextBillNo(day, u"3001"_s, u"01"_s, u"2"_s), u"6"_s);
    EXPECT_EQ(MultiPosOutlet(u"3101"_s, u"01"_s), u"3001"_s);
    EXPECT_EQ(MultiPosOutlet(u"3101"_s, u"02"_s), u""_s);

    payment(day, u"3001"_s, u"01"_s, u"A001"_s);
    // A bill that is not a number stops the count with an error naming it, whereas
    // NextPrefixedNumber leaves such codes out.
    EXPECT_EQ(refusal([&] { NextBillNo(day, u"3101"_s, u"01"_s, u"3"_s); }),
              u"[BILL_NO] 에 숫자가 아닌 번호(A001)가 있어 다음 번호를 정할 수 없습니다."_s);
    EXPECT_FALSE(refusal([&] { NextBillNo(day, u"3001"_s, u"01"_s, u"4"_s); }).isEmpty());
}

TEST_P(Numbering, LevelAndCalendarValues) {
    exec(u"INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('E001', 'KAVO_J', '77'), "
         "('E002', 'KAVO_J', '10'), ('E003', 'KAVO_X', '25'), ('E004', 'KAVO_J', '25'), ('O''NEIL', 'KAVO_J', '77')"_s);
    EXPECT_EQ(ProjectLevel(u"E001"_s), u"77"_s);
    // Level 10 is not handed on, while 77 and 25 are. E003 has a level of 25 as well, but in
    // another project.
    EXPECT_EQ(ProjectLevel(u"E002"_s), u""_s);
    EXPECT_EQ(ProjectLevel(u"E003"_s), u""_s);
    EXPECT_EQ(ProjectLevel(u"E004"_s), u"25"_s);
    EXPECT_EQ(ProjectLevel(u"E001' OR 'x'='x"_s), u""_s);
    EXPECT_EQ(ProjectLevel(u"O'NEIL"_s), u"77"_s);  // a quote is part of the value

    exec(u"INSERT INTO ZX020MS (CALN_DATE, SKI_MENU_ITEM1, SKI_MENU_ITEM2) VALUES ('20240310', 'P', '2')"_s);
    EXPECT_EQ(SkiDayItem(u"20240310"_s), u"2"_s);
    // The code joins both items of the day, 'P' and '2'; SkiDayItem gives the second alone. A day
    // without a row gives empty text for both.
    EXPECT_EQ(SkiDayCode(u"20240310"_s), u"P2"_s);
    EXPECT_EQ(SkiDayItem(u"20240311"_s), u""_s);
    EXPECT_EQ(SkiDayCode(u"20240311"_s), u""_s);
}

KAVO_DB_TEST_SUITE(Numbering);
