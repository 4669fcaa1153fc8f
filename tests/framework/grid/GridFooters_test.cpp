/*
 * Checks the footers a grid computes over amounts held as text, how they follow changes of the
 * rows, and how a screen puts its own texts in their place. The tests assign footers to the cells
 * of FooterGrid's two footer lines, then read footerValue() for the exact result and footerText()
 * for the formatted one.
 */
#include "framework/grid/DataGrid.h"
#include "tests/support/QtPrinters.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Amounts as report screens hold them: text with separators, and an empty cell.
struct FooterGrid : testing::Test {
    FooterGrid() {
        grid.addColumn(QStringLiteral("NAME"), QStringLiteral("이름"));
        grid.addColumn(GridColumn(QStringLiteral("AMT"), QStringLiteral("금액")).align(Qt::AlignRight));
        grid.setFooterRowCount(2);
        grid.setFooterTitle(0, QStringLiteral("합 계:"));
        // The sum is 1000.5 + 2500 - 500.25 = 3000.25. The empty amount is a row for Count, which
        // gives 4, but no value for Average, which divides by 3.
        for (const char* amount : {"1,000.5", "2,500", "", "-500.25"})
            grid.appendRow({QStringLiteral("x"), QString::fromUtf8(amount)});
    }
    DataGrid grid;
};

}  // namespace

TEST_F(FooterGrid, AggregatesKeepFractionsAndShowTheirFormat) {
    struct Case {
        FooterKind kind;
        const char* format;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {FooterKind::Sum, "#,##0", 3000.25, "3,000"},
        {FooterKind::Sum, "#,##0.00", 3000.25, "3,000.25"},
        {FooterKind::Count, "", 4, "4"},
        {FooterKind::Average, "#,##0.00", 1000.0833333333334, "1,000.08"},  // of the three values
        {FooterKind::Max, "#,##0", 2500, "2,500"},
        {FooterKind::Min, "#,##0.0", -500.25, "-500.3"},
    };
    // Each case replaces the footer of the same cell. The format touches only the text: the sum
    // stays 3000.25 while 3,000 is shown, and -500.25 with one decimal shows as -500.3.
    for (const Case& c : cases) {
        grid.setFooter(1, 1, c.kind, QString::fromUtf8(c.format));
        EXPECT_DOUBLE_EQ(grid.footerValue(1, 1).toDouble(), c.value) << int(c.kind);
        EXPECT_EQ(grid.footerText(1, 1), QString::fromUtf8(c.shown)) << int(c.kind);
    }
    EXPECT_EQ(grid.footerTitle(0), QStringLiteral("합 계:"));
    EXPECT_TRUE(grid.footerText(0, 1).isEmpty());  // a cell without a footer
}

TEST_F(FooterGrid, FootersFollowEditsRowsAndTheColumnFormat) {
    grid.setColumn(1, GridColumn(grid.column(1)).type(GridDataType::Float).format(QStringLiteral("#,##0")));
    grid.setFooter(0, 1, FooterKind::Sum);
    EXPECT_EQ(grid.footerText(0, 1), QStringLiteral("3,000"));  // the column's format

    // Row 2 had the empty amount, so the sum rises to 3000.25 + 0.75 = 3001. Removing the first
    // row then takes 1000.5 away.
    grid.setCell(2, 1, 0.75);
    EXPECT_DOUBLE_EQ(grid.footerValue(0, 1).toDouble(), 3001.0);
    grid.removeRow(0);
    EXPECT_DOUBLE_EQ(grid.footerValue(0, 1).toDouble(), 2000.5);
    grid.clearRows();
    // A sum over no rows is 0, unlike the maximum below, which has no text at all.
    EXPECT_EQ(grid.footerText(0, 1), QStringLiteral("0"));

    grid.setFooter(0, 0, FooterKind::Max);
    EXPECT_TRUE(grid.footerText(0, 0).isEmpty());  // no value to take the maximum of
}

TEST_F(FooterGrid, ScreenTextsAndTheRecalculationNotice) {
    grid.setFooterText(0, 0, QStringLiteral("월 별 대 비"));
    grid.setFooter(0, 1, FooterKind::Sum, QStringLiteral("#,##0"));
    QSignalSpy calculated(&grid, &DataGrid::footersCalculated);
    // A screen may write over a computed footer when the footers were counted.
    QObject::connect(&grid, &DataGrid::footersCalculated, &grid, [this] {
        if (grid.footerValue(0, 1).toDouble() > 3000) grid.setFooterText(0, 1, QStringLiteral("초과"));
    });
    // The notice comes from the event loop, once for all the settings before it, so a handler
    // connected after them still gets it.
    QTest::qWait(1);
    EXPECT_EQ(calculated.count(), 1);
    EXPECT_EQ(grid.footerText(0, 0), QStringLiteral("월 별 대 비"));
    EXPECT_EQ(grid.footerText(0, 1), QStringLiteral("초과"));

    // The sum is now 2500 - 500.25 = 1999.75, shown as 2,000. That is below the handler's limit,
    // so it does not write its text again. No events run in between: the new count is there as
    // soon as the text is read.
    grid.setCell(0, 1, QStringLiteral("0"));  // counted anew: the computed text is back
    EXPECT_EQ(grid.footerText(0, 1), QStringLiteral("2,000"));
    EXPECT_EQ(calculated.count(), 2);
}
