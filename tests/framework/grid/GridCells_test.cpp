/*
 * Checks how DataGrid turns what is written to it into stored cells, and how it gives them back. A
 * column's type and data width decide the stored value as it arrives; cellValue and cellText
 * return that value, while shownText applies the format or pick list for display. The later tests
 * fill grids from a RecordSet, by position or by field name, and check that grid and record set
 * stay independent of each other afterwards. Grids are used without being shown.
 */
#include "framework/data/RecordSet.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/QtPrinters.h"
#include <QTest>
#include <gtest/gtest.h>

// Text cells keep at most the column's data width in code-page-949 bytes and are cut when
// written, never inside a Hangul syllable.
TEST(GridCells, TextIsCutAtTheDataWidthInBytes) {
    struct Case {
        int width;
        const char* text;
        const char* kept;
    };
    // In the third case ABC takes 3 bytes and the first syllable 2, which fills 5 exactly; the
    // next would need 7. Plain letters count one byte each, so 16 of the 19 letters are kept.
    const Case cases[] = {
        {16, "가나다라마바사아자차", "가나다라마바사아"},  // 20 bytes: eight syllables fit
        {4, "ABC가", "ABC"},                          // the syllable would need bytes 4 and 5
        {5, "ABC가나", "ABC가"},
        {16, "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},
        {3, "漢字", "漢"},                            // Hanja: two bytes each
        {0, "가나다라마바사아자차카타파하", "가나다라마바사아자차카타파하"},  // 0: no limit
    };
    for (const Case& c : cases) {
        DataGrid grid;
        grid.addColumn(GridColumn(QStringLiteral("NAME"), QStringLiteral("이름")).bytes(c.width));
        grid.appendRow({QString::fromUtf8(c.text)});
        // The same text goes in by both routes, as part of an appended row and as a single cell of
        // a row appended empty. appendRow returns the new row's index, here 1.
        grid.setCell(grid.appendRow(), 0, QString::fromUtf8(c.text));
        EXPECT_EQ(grid.cellText(0, 0), QString::fromUtf8(c.kept)) << c.text << " in " << c.width;
        EXPECT_EQ(grid.cellText(1, 0), QString::fromUtf8(c.kept)) << c.text << " in " << c.width;
    }
    DataGrid grid;
    grid.addColumn(QStringLiteral("NAME"), QStringLiteral("이름"));  // 16 bytes unless set
    // Nine syllables make 18 bytes, so the default width drops the last one.
    grid.appendRow({QStringLiteral("가나다라마바사아자")});
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("가나다라마바사아"));
}

TEST(GridCells, NumericColumnsHoldNumbersRoundedByTheirType) {
    DataGrid grid;
    const int qty = grid.addColumn(GridColumn(QStringLiteral("QTY"), QStringLiteral("수량")).type(GridDataType::Long));
    const int rate = grid.addColumn(
        GridColumn(QStringLiteral("RATE"), QStringLiteral("율")).type(GridDataType::Float).format(QStringLiteral("#,##0.00")));
    const int amt = grid.addColumn(
        GridColumn(QStringLiteral("AMT"), QStringLiteral("금액")).type(GridDataType::Long).format(QStringLiteral("#,##0")));
    // Values arrive as numbers or as text. Blanks around a number and thousands separators are
    // ignored, so " 1,234,567 " is stored as 1234567.
    grid.appendRow({2.5, QStringLiteral("12.5"), QStringLiteral(" 1,234,567 ")});
    grid.appendRow({-2.5, QString(), QStringLiteral("abc")});

    // Halves round away from zero in both directions: 2.5 gives 3 and -2.5 gives -3, where
    // rounding to even would give 2 and -2.
    EXPECT_EQ(grid.cellValue(0, qty), QVariant(qint64(3)));
    EXPECT_EQ(grid.cellValue(1, qty), QVariant(qint64(-3)));
    EXPECT_EQ(grid.cellValue(0, rate), QVariant(12.5));
    EXPECT_EQ(grid.shownText(0, rate), QStringLiteral("12.50"));
    // Empty text in a numeric column stays null and does not turn into 0.
    EXPECT_TRUE(grid.cellValue(1, rate).isNull());
    EXPECT_EQ(grid.cellValue(0, amt), QVariant(qint64(1234567)));
    EXPECT_EQ(grid.cellText(0, amt), QStringLiteral("1234567"));  // what a save binds
    EXPECT_EQ(grid.shownText(0, amt), QStringLiteral("1,234,567"));
    EXPECT_EQ(grid.cellText(1, amt), QStringLiteral("abc"));  // kept as given, shown as it is
    // The answer depends on the column's type, not its contents: row 1 holds "abc" in this column.
    // A column added without a type is not numeric.
    EXPECT_TRUE(grid.isNumericColumn(amt));
    EXPECT_FALSE(grid.isNumericColumn(grid.addColumn(QStringLiteral("CODE"), QStringLiteral("코드"))));
}

TEST(GridCells, PickListShowsItemsAndStoresValuesCheckBoxTogglesItsValues) {
    DataGrid grid;
    const int use = grid.addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용")).checkBox(QStringLiteral("Y"), QStringLiteral("N")));
    // Items and values pair up by position: the stored "2" is second in the values, so the second
    // item is shown.
    const int kind = grid.addColumn(GridColumn(QStringLiteral("KIND"), QStringLiteral("구분"))
                                        .pickList({QStringLiteral("대인"), QStringLiteral("소인")},
                                                  {QStringLiteral("1"), QStringLiteral("2")}));
    grid.appendRow({QStringLiteral("Y"), QStringLiteral("2")});
    EXPECT_EQ(grid.shownText(0, kind), QStringLiteral("소인"));
    EXPECT_EQ(grid.cellText(0, kind), QStringLiteral("2"));

    grid.toggleCheck(0, use);
    EXPECT_EQ(grid.cellText(0, use), QStringLiteral("N"));
    grid.toggleCheck(0, use);
    EXPECT_EQ(grid.cellText(0, use), QStringLiteral("Y"));
    grid.setColumnReadOnly(use, true);
    // On a read-only column the toggle does nothing, so the cell keeps the Y from the toggle
    // before.
    grid.toggleCheck(0, use);
    EXPECT_EQ(grid.cellText(0, use), QStringLiteral("Y"));
}

TEST(GridCells, RecordsAreAppendedByPositionOrByFieldName) {
    RecordSet records;
    records.setFields({QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("AMT")},
                      {QMetaType::fromType<QString>(), QMetaType::fromType<QString>(), QMetaType::fromType<qint64>()});
    records.appendRecord({QStringLiteral("A1"), QStringLiteral("커피"), qint64(4500)});
    records.appendRecord({QStringLiteral("A2"), QStringLiteral("녹차"), qint64(3000)});

    DataGrid byPosition;
    byPosition.addColumn(QStringLiteral("X"), QStringLiteral("코드"));
    byPosition.addColumn(QStringLiteral("Y"), QStringLiteral("이름"));
    // The RowID column takes index 2 and counts as an ordinary target when filling by position.
    // The three fields go to columns 0 to 2, and the fourth column gets none.
    byPosition.addRowIdColumn();
    byPosition.addColumn(QStringLiteral("Z"), QStringLiteral("?"));
    // appendRecords returns the index of the first row it added: 0 for an empty grid, and 1 below,
    // where the grid already has a row.
    EXPECT_EQ(byPosition.appendRecords(records), 0);
    EXPECT_EQ(byPosition.rowCount(), 2);
    EXPECT_EQ(byPosition.cellText(1, 1), QStringLiteral("녹차"));
    EXPECT_EQ(byPosition.cellValue(1, 2), QVariant(3000.0));  // third field into the float RowID column

    DataGrid byName;
    byName.addColumn(GridColumn(QStringLiteral("AMT"), QStringLiteral("금액")).type(GridDataType::Long));
    byName.addColumn(QStringLiteral("CODE"), QStringLiteral("코드"));
    byName.appendRow({qint64(1), QStringLiteral("첫")});
    // Matching by name lets the columns stand in a different order from the fields. NAME has no
    // column here and is left out.
    EXPECT_EQ(byName.appendRecords(records, true), 1);
    EXPECT_EQ(byName.cellText(2, QStringLiteral("CODE")), QStringLiteral("A2"));
    EXPECT_EQ(byName.cellValue(1, 0), QVariant(qint64(4500)));
    // rowValues follows the order of the columns, so AMT comes before CODE although the record has
    // them the other way round.
    EXPECT_EQ(byName.rowValues(2), (QList<QVariant>{qint64(3000), QStringLiteral("A2")}));

    DataGrid automatic;  // no columns: one per field
    automatic.appendRecords(records);
    ASSERT_EQ(automatic.columnCount(), 3);
    EXPECT_EQ(automatic.columnTitle(2), QStringLiteral("AMT"));
    // The new column takes its type from the field, which was declared qint64, and its title from
    // the field name.
    EXPECT_TRUE(automatic.isNumericColumn(2));
}

// A fill into an empty grid takes the values without copying them: the grid's rows must still
// be its own (apart from the record set's later changes, and the record set apart from the
// grid's), and read by the columns' rules as they stood when the rows came.
TEST(GridCells, RowsFilledFromARecordSetAreTheGridsOwn) {
    RecordSet records;
    records.setFields({QStringLiteral("NAME"), QStringLiteral("QTY"), QStringLiteral("NOTE")},
                      {QMetaType::fromType<QString>(), QMetaType::fromType<double>(), QMetaType::fromType<QString>()});
    // This record needs both rules on the way in: the name is 18 bytes for a 16-byte column, and
    // 2.5 goes into a whole-number column.
    records.appendRecord({QStringLiteral("가나다라마바사아자"), 2.5, QString()});
    records.appendRecord({QStringLiteral("B"), 1.0, QStringLiteral("메모")});
    records.appendRecord({QStringLiteral("A"), -2.5, QString()});

    DataGrid grid;
    const int name = grid.addColumn(QStringLiteral("NAME"), QStringLiteral("이름"));  // 16 bytes
    grid.addColumn(GridColumn(QStringLiteral("QTY"), QStringLiteral("수량")).type(GridDataType::Long));
    grid.addColumn(QStringLiteral("NOTE"), QStringLiteral("비고"));
    grid.addColumn(QStringLiteral("EXTRA"), QStringLiteral("추가"));  // no such field
    grid.appendRecords(records, true);
    // Reads every cell afresh on each call, so the same expected rows can be compared again after
    // each change below.
    const auto rows = [&] {
        QList<QList<QVariant>> all;
        for (int r = 0; r < grid.rowCount(); ++r) all.append(grid.rowValues(r));
        return all;
    };
    // Expected after the column rules: the name cut to eight syllables and the quantities rounded
    // to 3, 1 and -3. Null notes and the column without a field both come back as an empty
    // QVariant.
    const QList<QList<QVariant>> filled{
        {QStringLiteral("가나다라마바사아"), qint64(3), QVariant(), QVariant()},
        {QStringLiteral("B"), qint64(1), QStringLiteral("메모"), QVariant()},
        {QStringLiteral("A"), qint64(-3), QVariant(), QVariant()},
    };
    EXPECT_EQ(rows(), filled);

    // The record set changes afterwards; the grid does not.
    records.setCell(1, 0, QStringLiteral("Z"));
    records.appendRecord({QStringLiteral("C"), 9.0, QString()});
    EXPECT_EQ(rows(), filled);
    // Emptying the record set must not take the grid's rows with it, even though the fill did not
    // copy the values.
    records.clear();
    EXPECT_EQ(rows(), filled);

    // A column changed after the fill leaves the values as they were read.
    grid.setColumnTitle(1, QStringLiteral("개수"));
    GridColumn fractions = grid.column(1);
    fractions.dataType = GridDataType::Float;
    // fractions is a copy, so the new type reaches the grid only through setColumn. Reading the
    // record's values again as Float would give 2.5 and -2.5; the cells must stay 3 and -3.
    grid.setColumn(1, fractions);
    EXPECT_EQ(rows(), filled);
    GridColumn wider = grid.column(name);
    // Width 0 means no limit. The ninth syllable cut during the fill must not reappear, as it
    // would if the cell were read again from the original text.
    wider.dataWidth = 0;
    grid.setColumn(name, wider);
    EXPECT_EQ(rows(), filled);

    // The grid's own changes stay in the grid.
    RecordSet source;
    // No field types are given and the quantities are text, so the whole numbers expected below
    // come from the grid's own column type.
    source.setFields({QStringLiteral("NAME"), QStringLiteral("QTY")});
    source.appendRecord({QStringLiteral("B"), QStringLiteral("7")});
    source.appendRecord({QStringLiteral("A"), QStringLiteral("8")});
    DataGrid second;
    second.addColumn(QStringLiteral("NAME"), QStringLiteral("이름"));
    second.addColumn(GridColumn(QStringLiteral("QTY"), QStringLiteral("수량")).type(GridDataType::Long));
    second.appendRecords(source);
    // Changes the row of B before the sort. Afterwards 70 must still stand beside B, since sorting
    // moves whole rows.
    second.setCell(0, 1, 70);
    second.sortByColumn(0, true);
    EXPECT_EQ(second.rowValues(0), (QList<QVariant>{QStringLiteral("A"), qint64(8)}));
    EXPECT_EQ(second.rowValues(1), (QList<QVariant>{QStringLiteral("B"), qint64(70)}));
    // Neither the edit nor the conversion to a number reaches the record set, which still holds
    // the text "7".
    EXPECT_EQ(source.cell(0, 1), QVariant(QStringLiteral("7")));
    // Removes B, now the second row after the sort, and leaves only A with 8.
    second.removeRow(1);
    second.appendRecords(source);  // after rows of its own: added to them
    ASSERT_EQ(second.rowCount(), 3);
    EXPECT_EQ(second.rowValues(0), (QList<QVariant>{QStringLiteral("A"), qint64(8)}));
    // The source still has its own order, B then A, so its A lands last, in row 2. The grid's
    // sort, edit and removal did not touch it.
    EXPECT_EQ(second.rowValues(2), (QList<QVariant>{QStringLiteral("A"), qint64(8)}));
}
