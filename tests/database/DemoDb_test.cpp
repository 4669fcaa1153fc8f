#include "tests/support/DatabaseDiff.h"
#include "tests/support/DemoDb.h"
#include "framework/data/SqlQuery.h"

using namespace Qt::StringLiterals;

namespace {
int count(const QString& sql) {
    SqlQuery q;
    q.setSql(sql);
    q.open();
    return q.field(u"N"_s).asInteger();
}
}  // namespace

// Each test on the demo gets a copy of its own: what one test changes, the next one never sees.
class DemoCopy : public DemoDbTest {};

TEST_P(DemoCopy, IsTheWholeDemoAndIsAlwaysFresh) {
    const int outlets = count(u"SELECT COUNT(*) AS N FROM JA010MS"_s);
    ASSERT_GT(outlets, 10);
    EXPECT_GT(count(u"SELECT COUNT(*) AS N FROM RFGATE.GATELOG"_s), 0);
    ASSERT_TRUE(DatabaseCapture::installed(db()));
    DatabaseSnapshot before(db());
    exec(u"DELETE FROM JA010MS"_s);
    EXPECT_EQ(before.changes().summary(), u"JA010MS -%1"_s.arg(outlets));
    m_demo.reset();
    m_demo = std::make_unique<DemoDatabase>(GetParam());
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM JA010MS"_s), outlets);
}

KAVO_DB_TEST_SUITE(DemoCopy);
