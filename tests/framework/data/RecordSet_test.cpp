#include "framework/data/DbError.h"
#include "framework/data/RecordSet.h"
#include "tests/support/QtPrinters.h"
#include <gtest/gtest.h>

// Field look-up by name remembers where it last found one; any order of names must still find
// the right column.
TEST(RecordSet, FieldsAreFoundByNameInAnyOrderAndCase) {
    RecordSet set;
    set.setFields({QStringLiteral("CODE"), QStringLiteral("name"), QStringLiteral("QTY")});
    set.appendRecord({QStringLiteral("A1"), QStringLiteral("가나다"), 3});
    const struct {
        const char* name;
        int column;
    } lookups[] = {{"CODE", 0}, {"NAME", 1}, {"QTY", 2}, {"CODE", 0}, {"QTY", 2}, {"qty", 2},
                   {"Name", 1}, {"MISSING", -1}, {"NAME", 1}, {"NAME", 1}, {"", -1}};
    for (const auto& l : lookups) EXPECT_EQ(set.fieldIndex(QString::fromLatin1(l.name)), l.column) << l.name;
    EXPECT_EQ(set.field(QStringLiteral("QTY")).asInteger(), 3);
    EXPECT_EQ(set.field(QStringLiteral("name")).asString(), QStringLiteral("가나다"));
    EXPECT_THROW(set.field(QStringLiteral("MISSING")), DbError);

    set.setFields({QStringLiteral("OTHER")});
    EXPECT_EQ(set.fieldIndex(QStringLiteral("NAME")), -1);
    EXPECT_EQ(set.fieldIndex(QStringLiteral("OTHER")), 0);
    EXPECT_EQ(RecordSet().fieldIndex(QStringLiteral("CODE")), -1);
}
