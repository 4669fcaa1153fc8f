#include "tests/discounts/DiscountFixture.h"
#include "tests/support/OtherWorkstation.h"

// New register numbers are drawn inside the saving procedures: the next of the family after the
// highest number of ten digits, never one that another workstation holds.
class NumberRegister : public DiscountTest {
protected:
    // A new free coupon master, as 쿠폰 신규 and 쿠폰 저장 send it; its number as the procedure
    // hands it back, or the refusal.
    QString newMaster(const QString& proposal, Database* on = nullptr) {
        StoredProc proc(on);
        const QString error = call(u"PR_JII050_01"_s,
                                   {{u"AMEMBER_NO"_s, proposal},      {u"AMEMBER_NAME"_s, u"조식 무료권"_s},
                                    {u"AMEMORIAL_DAY"_s, u"71"_s},    {u"AGUEST_TYPE"_s, u"000"_s},
                                    {u"AUSE_DATE_FROM"_s, u"20260301"_s}, {u"AUSE_DATE_TO"_s, u"20270228"_s},
                                    {u"ABIRTH_DAY"_s, u"10"_s},       {u"AMEMORIAL_DAY_CODE"_s, u"01"_s},
                                    {u"AEDITSTATUS"_s, u"2"_s},       {u"AU_EMP_NO"_s, u"E001"_s},
                                    {u"AU_IP"_s, u"10.1.2.3"_s}},
                                   on, &proc);
        return error.isEmpty() ? proc.param(u"AMEMBER_NO"_s).toString() : u"refused: "_s + error;
    }
    QString newNonMemberNumber(const QString& name) {
        return call(u"PR_JEH020_01"_s, {{u"AMEMBER_NAME"_s, name}, {u"AUSE_DATE_TO"_s, u"20271231"_s},
                                         {u"AEDITSTATUS"_s, u"2"_s}, {u"AU_EMP_NO"_s, u"E001"_s}});
    }
};

TEST_P(NumberRegister, NewNumbersFollowTheHighestOfTheirFamily) {
    EXPECT_EQ(newMaster(u"7000000001"_s), u"7000000001"_s) << "an empty series starts at its first number";
    // A number of another form and the numbers of other families do not count; "9" numbers are
    // not compared as text with the longer ones.
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('7000000009', '구 마스타'), ('70000ABC12', '형식 외'), "
         "('7100000050', '쿠폰'), ('9190000082', '마스터 F&B'), ('9', '짧은 번호')"_s);
    EXPECT_EQ(newMaster(u"7000000002"_s), u"7000000010"_s) << "a proposal already passed is not kept";
    EXPECT_TRUE(newNonMemberNumber(u"경로우대"_s).isEmpty());
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO FROM BA040MS "
                   "WHERE MEMBER_NAME = '경로우대'"_s),
              QStringList{u"9190000083|경로우대|20260302|20271231"_s});

    exec(u"INSERT INTO BA040MS (MEMBER_NO) VALUES ('7099999999')"_s);
    EXPECT_EQ(newMaster({}), u"refused: '70' 로 시작하는 번호를 더 이상 발급할 수 없습니다."_s);
}

// Two workstations saving a new master at once: the second waits for the first to commit and
// then draws the number after it.
TEST_P(NumberRegister, TwoWorkstationsNeverDrawTheSameNumber) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "two connections to one server";
    db().startTransaction();
    EXPECT_EQ(newMaster(u"7000000001"_s), u"7000000001"_s);

    QString second;
    OtherWorkstation other(m_testDb->settings(),
                           [&](Database& workstation) { second = newMaster(u"7000000001"_s, &workstation); });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second save did not wait for the first";
    db().commit();
    EXPECT_EQ(other.finish(), QString());

    EXPECT_EQ(second, u"7000000002"_s);
    EXPECT_EQ(rows(u"SELECT MEMBER_NO FROM BA040MS ORDER BY MEMBER_NO"_s),
              (QStringList{u"7000000001"_s, u"7000000002"_s}));
}

KAVO_DB_TEST_SUITE(NumberRegister);
