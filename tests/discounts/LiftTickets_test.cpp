/*
 * Checks how lift-ticket sales are counted for a day, first on groups built in memory and then on
 * groups read from the database. A group's date, presale flag and outlet decide its role and the
 * figure it enters. The second test stores single sale lines and checks how readLiftLines gathers
 * them into such groups.
 */
#include "discounts/LiftTickets.h"
#include "tests/discounts/RfTicketFixture.h"
#include <gtest/gtest.h>

// How one group of lift-ticket lines counts for 2026-03-01.
TEST(LiftTickets, EachLineCountsInItsPlaceForTheDay) {
    const QString day = u"20260301"_s;
    struct Case {
        const char* what;
        LiftLineGroup group;
        LiftRole role;
        QList<qint64> figures;  // rfLift, rfOneLift, rfVoid(-), noRfIssue, noRfVoid, rfAdvance, rfAdvanceVoid(-), previousDay, issued, sold
    };
    // Quantity 1 counts as one issue; another quantity goes into voided with its sign. So -1 gives
    // voided -1, and 2 gives issued 0 and voided 2.
    const auto line = [](const char* date, const char* outlet, bool rf, bool presale, qint64 qty) {
        LiftLineGroup g;
        g.saleDate = QLatin1String(date);
        g.outlet = QLatin1String(outlet);
        g.rf = rf;
        g.presale = presale;
        g.issued = qty == 1 ? 1 : 0;
        g.voided = qty == 1 ? 0 : qty;
        g.quantity = qty;
        return g;
    };
    // Void figures marked (-) have their sign turned: voided -1 shows as 1 and voided 2 as -2,
    // while the no-RF void keeps its -1. A presale ticket counts as issued on the day before its
    // date and as sold on the date itself, so the advance case ends in 1, 0 and the previous-day
    // case in 0, 1.
    const Case cases[] = {
        {"same-day RF lift ticket", line("20260301", "5001", true, false, 1), LiftRole::SameDay, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"same-day RF single-use ticket", line("20260301", "5014", true, false, 1), LiftRole::SameDay, {0, 1, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"RF void", line("20260301", "5001", true, false, -1), LiftRole::SameDay, {-1, 0, 1, 0, 0, 0, 0, 0, 0, -1}},
        {"RF line of quantity 2: a void of 2, no issue", line("20260301", "5001", true, false, 2), LiftRole::SameDay,
         {2, 0, -2, 0, 0, 0, 0, 0, 0, 2}},
        {"no-RF void as stored", line("20260301", "5001", false, false, -1), LiftRole::SameDay, {0, 0, 0, 0, -1, 0, 0, 0, 0, -1}},
        {"advance RF sale for the next day", line("20260302", "5001", true, true, 1), LiftRole::Advance,
         {0, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
        {"advance RF void", line("20260302", "5014", true, true, -1), LiftRole::Advance, {0, 0, 0, 0, 0, -1, 1, 0, 0, 0}},
        {"sold the day before", line("20260301", "5001", false, true, 1), LiftRole::PreviousDay, {0, 0, 0, 0, 0, 0, 0, 1, 0, 1}},
        {"same-day line of the next day", line("20260302", "5001", true, false, 1), LiftRole::None, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"advance sale two days ahead", line("20260303", "5001", true, true, 1), LiftRole::None, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(liftRole(c.group, day), c.role) << c.what;
        // Fresh figures for each case, since add() accumulates. For a group without a role it
        // returns false and the figures stay zero.
        LiftFigures f;
        EXPECT_EQ(f.add(c.group, day), c.role != LiftRole::None) << c.what;
        const QList<qint64> figures{f.rfLift.net(),       f.rfOneLift.net(),    -f.rfSameDay().voided, f.noRf.issued,
                                    f.noRf.voided,        f.rfAdvance.net(),    -f.rfAdvance.voided,   f.previousDay.net(),
                                    f.issuedTickets(),    f.sold};
        EXPECT_EQ(figures, c.figures) << c.what;
    }
    EXPECT_EQ(nextDay(u"20260228"_s), u"20260301"_s);
    // An incomplete date gives an empty text, not a guessed day.
    EXPECT_TRUE(nextDay(u"2026-02"_s).isEmpty());
}

// The ledger read grouped: RF numbers of exactly ten characters, presale lines, the POS's
// location and its name; other outlets and days outside the range are not read.
class LiftLines : public RfTicketTest {};

TEST_P(LiftLines, AreReadGroupedByTheirFeatures) {
    // The three ten-character RF lines form one group: two issues and one void, net 1. RF0001
    // falls into a separate group without RF.
    saleLine(u"5001"_s, u"01"_s, u"20260301"_s, 1, u"RF00000001"_s);
    saleLine(u"5001"_s, u"01"_s, u"20260301"_s, 1, u"RF00000002"_s);
    saleLine(u"5001"_s, u"01"_s, u"20260301"_s, -1, u"RF00000002"_s);
    saleLine(u"5001"_s, u"01"_s, u"20260301"_s, 1, u"RF0001"_s);  // too short: no RF line
    saleLine(u"5014"_s, u"01"_s, u"20260302"_s, 1, u"RF00000003"_s, true);
    saleLine(u"5002"_s, u"01"_s, u"20260301"_s, 1, u"RF00000004"_s);
    saleLine(u"5001"_s, u"01"_s, u"20260303"_s, 1, u"RF00000005"_s);
    QStringList read;
    // Asking for 20260301 alone also brings the presale line dated 20260302, which is that day's
    // advance sale; the line of 20260303 stays out.
    for (const LiftLineGroup& g : readLiftLines(u"20260301"_s, u"20260301"_s))
        read.append(u"%1 %2/%3 %4 %5 rf=%6 presale=%7 %8 %9 %10"_s.arg(g.saleDate, g.outlet, g.posNo, g.area, g.areaName)
                        .arg(g.rf)
                        .arg(g.presale)
                        .arg(g.issued)
                        .arg(g.voided)
                        .arg(g.quantity));
    // Sorted because the test does not rely on the order in which the groups are read.
    read.sort();
    EXPECT_EQ(read, (QStringList{u"20260301 5001/01 01 본관매표소 rf=0 presale=0 1 0 1"_s,
                                 u"20260301 5001/01 01 본관매표소 rf=1 presale=0 2 -1 1"_s,
                                 u"20260302 5014/01 02 스키하우스매표소 rf=1 presale=1 1 0 1"_s}));
}

KAVO_DB_TEST_SUITE(LiftLines);
