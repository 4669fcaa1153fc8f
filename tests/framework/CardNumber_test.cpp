/*
 * Pins the masking of numbers: a card number keeps its first six and last four digits, a longer
 * identity number four and four, with dashes left in place.
 */
#include "framework/CardNumber.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CardNumber, MasksTheDigitsBetweenTheKeptOnes) {
    EXPECT_EQ(MaskCardNumber(u"9410123412341234"_s), u"941012******1234"_s);
    EXPECT_EQ(MaskIdentityNumber(u"01012345678"_s), u"0101***5678"_s);
    EXPECT_EQ(MaskIdentityNumber(u"010-1234-5678"_s), u"010-1***-5678"_s);
    EXPECT_EQ(MaskIdentityNumber(u"9410-12**-****-1234"_s), u"9410-****-****-1234"_s);
    EXPECT_EQ(MaskIdentityNumber(u"12345678"_s), u"********"_s);
    EXPECT_EQ(MaskIdentityNumber(QString()), QString());
}
