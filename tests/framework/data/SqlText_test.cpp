/*
 * Checks what becomes of SQL text with :NAME placeholders before a driver runs it. Parsing gathers
 * the names and the places that use them, and rendering writes each driver's own placeholders from
 * that result. A separate step takes the values and settles optional conditions in the text. The
 * last part covers the values themselves: which ones count as null and which PostgreSQL type goes
 * with them.
 */
#include "framework/data/SqlText.h"
#include <gtest/gtest.h>

TEST(ParseNamedSql, RepeatedNamesShareOnePlaceholder) {
    const ParsedSql p =
        parseNamedSql(QStringLiteral("SELECT * FROM T WHERE (:code IS NULL OR CODE = :CODE) AND NAME = :Name"));
    EXPECT_EQ(p.names, (QStringList{QStringLiteral("CODE"), QStringLiteral("NAME")}));
    // names holds each name once, upper-cased, in order of first use; refs has one entry per
    // placeholder, an index into names. Here :code and :CODE both give 0 and :Name gives 1.
    EXPECT_EQ(p.refs, (QList<int>{0, 0, 1}));
    EXPECT_EQ(p.render(DbDriver::SQLite), QStringLiteral("SELECT * FROM T WHERE (? IS NULL OR CODE = ?) AND NAME = ?"));
    // The type list runs parallel to names, not to refs: "text" belongs to CODE and is written at
    // both of its places, since $1 can be repeated where SQLite gets a separate ? each time.
    EXPECT_EQ(p.render(DbDriver::PostgreSQL, {QStringLiteral("text"), QStringLiteral("integer")}),
              QStringLiteral("SELECT * FROM T WHERE (CAST($1 AS text) IS NULL OR CODE = CAST($1 AS text)) "
                             "AND NAME = CAST($2 AS integer)"));
}

TEST(ParseNamedSql, IgnoresQuotesCommentsAndCasts) {
    const QString sql =
        QStringLiteral("SELECT ':NOT', \"A:B\", X::TEXT -- :C\nFROM T /* :D */ WHERE T = 'it''s :E' AND U = :F");
    const ParsedSql p = parseNamedSql(sql);
    EXPECT_EQ(p.names, QStringList{QStringLiteral("F")});
    // Without a type list the placeholder is a bare $1 with no CAST. The doubled quote in 'it''s
    // :E' does not end the literal, so :E stays text and :F is the first real name.
    EXPECT_EQ(p.render(DbDriver::PostgreSQL), QString(sql).replace(QStringLiteral(":F"), QStringLiteral("$1")));
}

TEST(BoundValue, EmptyTextIsNull) {
    EXPECT_TRUE(boundValue(QString()).isNull());
    EXPECT_TRUE(boundValue(QStringLiteral("")).isNull());
    EXPECT_TRUE(boundValue(QVariant()).isNull());
    EXPECT_EQ(boundValue(QStringLiteral(" ")).toString(), QStringLiteral(" "));
    EXPECT_EQ(boundValue(0).toInt(), 0);
    EXPECT_FALSE(boundValue(0).isNull());
    // Null still carries a type: a null text is "text" and a null int is "integer".
    EXPECT_EQ(pgTypeOf(boundValue(QString())), QStringLiteral("text"));
    EXPECT_EQ(pgTypeOf(QVariant(QMetaType::fromType<int>())), QStringLiteral("integer"));
    EXPECT_EQ(pgTypeOf(qint64(5)), QStringLiteral("bigint"));
}

// An optional condition is settled by its value: dropped when the value is empty, the condition
// alone when one is given (the other way round for "IS NOT NULL OR"), nested ones too; quoted
// text, comments and other forms stay as written.
TEST(SettleOptionalConditions, LeavesWhatTheValuesAsk) {
    // EMPTY is given but null, while the cases also use MISSING, which is not in the map; both
    // count as empty.
    const NamedValues given{{QStringLiteral("CODE"), QStringLiteral("A1")}, {QStringLiteral("POS"), 2},
                            {QStringLiteral("EMPTY"), QString()}};
    // A dropped condition becomes 1 = 1 inside its own parentheses, so the AND or OR around it
    // still parses. The ')' passed to F is quoted and does not close the condition. In the last
    // case the only closing parenthesis lies inside the literal, so the condition has no end and
    // stays as written.
    const struct {
        const char* sql;
        const char* settled;
    } cases[] = {
        {"WHERE (:code IS NULL OR A.CODE = :CODE) AND X = 1", "WHERE (A.CODE = :CODE) AND X = 1"},
        {"WHERE ( :Empty is null or A.CODE = :EMPTY)", "WHERE (1 = 1)"},
        {"WHERE (:MISSING IS NULL OR A.CODE = :MISSING) AND (:POS IS NULL OR F(A.P, ')') = :POS)",
         "WHERE (1 = 1) AND (F(A.P, ')') = :POS)"},
        {"WHERE (:CODE IS NULL OR (A.C = :CODE AND (:EMPTY IS NULL OR A.D = :EMPTY)))",
         "WHERE ((A.C = :CODE AND (1 = 1)))"},
        {"WHERE (:CODE IS NOT NULL OR A.C = 2) AND (:EMPTY IS NOT NULL OR (A.D = 3))", "WHERE (1 = 1) AND ((A.D = 3))"},
        {"WHERE (:CODE IS NULL AND A.C = 1) OR (:CODE IS NULLX OR A.C = 3) OR (:CODE NOT NULL OR A.C = 4)",
         "WHERE (:CODE IS NULL AND A.C = 1) OR (:CODE IS NULLX OR A.C = 3) OR (:CODE NOT NULL OR A.C = 4)"},
        {"SELECT '(:EMPTY IS NULL OR x)' -- (:EMPTY IS NULL OR y)\n FROM T /* (:EMPTY IS NULL OR z) */",
         "SELECT '(:EMPTY IS NULL OR x)' -- (:EMPTY IS NULL OR y)\n FROM T /* (:EMPTY IS NULL OR z) */"},
        {"WHERE (:EMPTY IS NULL OR A.C = 'it''s)'", "WHERE (:EMPTY IS NULL OR A.C = 'it''s)'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(settleOptionalConditions(QString::fromUtf8(c.sql), given), QString::fromUtf8(c.settled));
    }
}
