#include "database/procedures/discounts/NumberRegister.h"
#include "tests/discounts/CouponFixture.h"
#include "tests/support/OtherWorkstation.h"

// The random numbers of a package coupon master's pool and the coupon numbers made from them.
class CouponPool : public CouponTest {
protected:
    // Two outlet rows of 7000000011 without numbers, serials 1 to 3 each.
    void SetUpDb() override {
        CouponTest::SetUpDb();
        for (const char* row : {"1, '3001', '518'", "2, '3016', '000'"})
            exec(u"INSERT INTO JI030MS (PKG_MASTER_NO, SEQ_NO, UPJANG_CODE, GUEST_TYPE, START_NUMBER, END_NUMBER, "
                 "FROM_DATE, TO_DATE, CREATE_YN, USE_QTY) VALUES ('7000000011', "_s +
                 QLatin1String(row) + u", 1, 3, '20260301', '20260831', 'N', 1)"_s);
    }
    // Other connections see the SQLite database too.
    bool onFile() const override { return true; }
    void TearDown() override {
        NumberRegister::setRandomDigits({});
        CouponTest::TearDown();
    }
    // "난수번호 생성" ("C") or a double-click on the outlet row ("T") for a row of 7000000011.
    static QString poolCall(const QString& mode, int seq, Database* on = nullptr) {
        return call(u"PR_JII070_03"_s,
                    {{u"AGUBUN"_s, mode}, {u"APKGMASTERNUMBER"_s, u"7000000011"_s}, {u"ASEQNO"_s, seq},
                     {u"AFROMDATE"_s, u"20260301"_s}, {u"ATODATE"_s, u"20260831"_s}, {u"AU_EMP_NO"_s, u"E001"_s}},
                    on);
    }
};

// The pool passes over every number already issued (of any master, or none), held in any pool or
// drawn before in the same fill, and otherwise keeps the numbers in the order drawn.
TEST_P(CouponPool, FillPassesOverNumbersIssuedPooledOrDrawnBefore) {
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('7911111111', '쿠폰', '7000000010'), "
         "('7922222222', '다른 번호', NULL)"_s);
    exec(u"INSERT INTO JI030TM (PKG_MASTER_NO, RANDOM_NO) VALUES ('7000000012', '7933333333')"_s);
    QList<quint32> script{11111111, 44444444, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888};
    quint32 next = 90000000;  // after the script: numbers nobody holds
    NumberRegister::setRandomDigits([&] { return script.isEmpty() ? next++ : script.takeFirst(); });

    EXPECT_EQ(poolCall(u"C"_s, 1), QString());
    EXPECT_EQ(rows(u"SELECT RANDOM_NO FROM JI030TM WHERE PKG_MASTER_NO = '7000000011' ORDER BY RANDOM_NO"_s),
              (QStringList{u"7944444444"_s, u"7955555555"_s, u"7966666666"_s, u"7977777777"_s, u"7988888888"_s,
                           u"7990000000"_s}))
        << "six numbers for the two rows of three";
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI030TM"_s), QStringList{u"7"_s}) << "the other master's pool stays";
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO LIKE '79%'"_s), QStringList{u"2"_s});
}

// A kind whose candidates are mostly taken draws on past them: its numbers are counted and the
// fill stays within what may be issued.
TEST_P(CouponPool, CrowdedCandidatesStillGiveFreeNumbers) {
    QStringList issued;
    for (int i = 0; i < 40; ++i) issued.append(u"('79%1', '쿠폰')"_s.arg(10000000 + i));
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES "_s + issued.join(u", "_s));
    quint32 next = 10000000;  // the issued numbers first, then free ones
    NumberRegister::setRandomDigits([&] { return next++; });
    EXPECT_EQ(poolCall(u"C"_s, 1), QString());
    EXPECT_EQ(rows(u"SELECT MIN(RANDOM_NO), MAX(RANDOM_NO), COUNT(*) FROM JI030TM"_s),
              QStringList{u"7910000040|7910000045|6"_s});
}

// Drawing from a crowded kind whose numbers, with those asked for, pass the limit is refused;
// below the limit the same kind gives its numbers.
TEST_P(CouponPool, DrawBeyondTheLimitOfACrowdedKindIsRefused) {
    QStringList issued;
    for (int i = 0; i < 15; ++i) issued.append(u"('79%1', '쿠폰')"_s.arg(10000000 + i));
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES "_s + issued.join(u", "_s));
    exec(u"INSERT INTO JI030TM (PKG_MASTER_NO, RANDOM_NO) VALUES ('7000000012', '7910000015')"_s);
    quint32 next = 0;  // a quarter of the first round's candidates are held
    NumberRegister::setRandomDigits([&] { return next++; });
    const auto draw = [&](qint64 count, qint64 limit) {
        next = 10000000;
        QList<ProcParamDef> none;
        NamedValues values;
        ProcContext context(db(), none, values);
        try {
            return NumberRegister::drawRandom(context, u"79"_s, count, limit, u"부족합니다."_s).join(u',');
        } catch (const DbError& e) {
            return e.message();
        }
    };
    EXPECT_EQ(draw(2, 17), u"부족합니다."_s) << "16 held + 2 > 17";
    EXPECT_EQ(draw(2, 18), u"7910000016,7910000017"_s);
}

// Two workstations making one outlet row's coupon numbers at once: the second waits for the
// first, then finds them made; the numbers exist once.
TEST_P(CouponPool, TwoWorkstationsMakeARowsNumbersOnce) {
    ASSERT_EQ(poolCall(u"C"_s, 1), QString());
    db().startTransaction();
    ASSERT_EQ(poolCall(u"T"_s, 1), QString());
    OtherWorkstation other(m_testDb->settings(), [&](Database& workstation) {
        const QString refusal = poolCall(u"T"_s, 1, &workstation);
        if (!refusal.isEmpty()) throw DbError(refusal);
    });
    EXPECT_TRUE(other.stillRunningAfter(300)) << "the second call did not wait for the first";
    db().commit();
    EXPECT_EQ(other.finish(), u"쿠폰번호가 이미 생성되어 있습니다. 확인 바랍니다."_s);
    EXPECT_EQ(rows(u"SELECT JOB_CODE, COUNT(*), COUNT(DISTINCT PASSWORD_NO) FROM BA040MS "
                   "WHERE MAIN_MEMBER_NO = '7000000011' GROUP BY JOB_CODE"_s),
              QStringList{u"1|3|3"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI030TM WHERE PKG_MASTER_NO = '7000000011'"_s), QStringList{u"3"_s})
        << "the second row's share of the pool stays";
}

KAVO_DB_TEST_SUITE(CouponPool);
