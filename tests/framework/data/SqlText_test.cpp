#include "framework/data/SqlText.h"
#include <gtest/gtest.h>

TEST(ParseNamedSql, RepeatedNamesShareOnePlaceholder) {
    const ParsedSql p =
        parseNamedSql(QStringLiteral("SELECT * FROM T WHERE (:code IS NULL OR CODE = :CODE) AND NAME = :Name"));
    EXPECT_EQ(p.names, (QStringList{QStringLiteral("CODE"), QStringLiteral("NAME")}));
    EXPECT_EQ(p.refs, (QList<int>{0, 0, 1}));
    EXPECT_EQ(p.render(DbDriver::SQLite), QStringLiteral("SELECT * FROM T WHERE (? IS NULL OR CODE = ?) AND NAME = ?"));
    EXPECT_EQ(p.render(DbDriver::PostgreSQL, {QStringLiteral("text"), QStringLiteral("integer")}),
              QStringLiteral("SELECT * FROM T WHERE (CAST($1 AS text) IS NULL OR CODE = CAST($1 AS text)) "
                             "AND NAME = CAST($2 AS integer)"));
}

TEST(ParseNamedSql, IgnoresQuotesCommentsAndCasts) {
    const QString sql =
        QStringLiteral("SELECT ':NOT', \"A:B\", X::TEXT -- :C\nFROM T /* :D */ WHERE T = 'it''s :E' AND U = :F");
    const ParsedSql p = parseNamedSql(sql);
    EXPECT_EQ(p.names, QStringList{QStringLiteral("F")});
    EXPECT_EQ(p.render(DbDriver::PostgreSQL), QString(sql).replace(QStringLiteral(":F"), QStringLiteral("$1")));
}

TEST(BoundValue, EmptyTextIsNull) {
    EXPECT_TRUE(boundValue(QString()).isNull());
    EXPECT_TRUE(boundValue(QStringLiteral("")).isNull());
    EXPECT_TRUE(boundValue(QVariant()).isNull());
    EXPECT_EQ(boundValue(QStringLiteral(" ")).toString(), QStringLiteral(" "));
    EXPECT_EQ(boundValue(0).toInt(), 0);
    EXPECT_FALSE(boundValue(0).isNull());
    EXPECT_EQ(pgTypeOf(boundValue(QString())), QStringLiteral("text"));
    EXPECT_EQ(pgTypeOf(QVariant(QMetaType::fromType<int>())), QStringLiteral("integer"));
    EXPECT_EQ(pgTypeOf(qint64(5)), QStringLiteral("bigint"));
}
