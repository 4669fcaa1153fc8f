#include "framework/NumberFormat.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportPdf.h"
#include <gtest/gtest.h>
#include <cmath>

// Amounts print as the '#,##0' picture writes them, rounded to whole won, whatever type the
// engine hands them in (SQLite: integers and doubles; PostgreSQL: numeric as text).
TEST(ReportPdfRows, AmountsPrintAsThePictureWritesThem) {
    const QList<QVariant> values = {
        0, 7, -7, 999, 1000, -1000, 1234567, qlonglong(-9876543210LL), 0.4, -0.4, 0.5, -0.5, 1.5, 2.5, -2.5,
        1234.49999, 99999999999999.0, -99999999999999.0, 99999999999999.4, 123456789012345678.0,
        qlonglong(9007199254740993LL), QStringLiteral("45555.75"), QStringLiteral("-38721.5"), QStringLiteral("0.49"),
        QStringLiteral("-0.2"), QStringLiteral("100000000000000"), QVariant()};
    Reports::Definition report;
    report.name = QStringLiteral("amounts");
    report.columns = {{QStringLiteral("NO"), QStringLiteral("no")}, {QStringLiteral("AMT"), QStringLiteral("amount"), 20, Reports::ColumnKind::Amount}};
    RecordSet rows;
    rows.setFields({QStringLiteral("NO"), QStringLiteral("AMT")});
    for (const QVariant& v : values) rows.appendRecord({QStringLiteral("x"), v});

    const Reports::PrintedRows printed = Reports::printedRows(report, rows);
    ASSERT_EQ(printed.cells.size(), values.size());
    double sum = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        const double number = v.isNull() ? 0 : v.toString().toDouble();
        sum += number;
        const QString expected = v.isNull() ? QString() : NumberFormat::format(std::round(number), QStringLiteral("#,##0"));
        EXPECT_EQ(printed.cells[i].value(1), expected) << v.toString().toStdString();
    }
    ASSERT_EQ(printed.totals.size(), 2);
    EXPECT_EQ(printed.totals[1], NumberFormat::format(std::round(sum), QStringLiteral("#,##0")));
}
