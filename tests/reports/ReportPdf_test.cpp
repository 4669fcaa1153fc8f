#include "framework/NumberFormat.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportPdf.h"
#include <gtest/gtest.h>
#include <cmath>
#include <poppler-qt6.h>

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

// The figures and texts of a report stand inside its table, clear of its ends: F&B sales per day
// (식음업장일자별매출), whose last column is the service charge, with wide figures in every column.
TEST(ReportPdfLayout, ColumnsStayInsideTheTable) {
    const Reports::Definition* report = Reports::find(QStringLiteral("식음업장일자별매출"));
    ASSERT_NE(report, nullptr);
    RecordSet rows;
    rows.setFields({QStringLiteral("SALE_DATE"), QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_NAME"),
                    QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT"), QStringLiteral("NET_AMT"),
                    QStringLiteral("VAT_AMT"), QStringLiteral("TIP_AMT")});
    for (const char* outlet : {"3001", "3002"})
        rows.appendRecord({QStringLiteral("20261214"), QString::fromLatin1(outlet), QStringLiteral("스키하우스 푸드코트"), 88888,
                           988888888, 888888888, 88888888, 8888888});
    const QByteArray pdf = Reports::renderPdf(*report, {QStringLiteral("20261214"), QStringLiteral("20261214"), QString()}, rows);
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::loadFromData(pdf);
    ASSERT_TRUE(doc);
    std::unique_ptr<Poppler::Page> page = doc->page(0);
    ASSERT_TRUE(page);

    // The table's ends: where the grey of its header row begins and ends.
    constexpr double dpi = 300, perPoint = dpi / 72, perMm = dpi / 25.4;
    const QImage image = page->renderToImage(dpi, dpi);
    const std::vector<std::unique_ptr<Poppler::TextBox>> words = page->textList();
    double headerY = -1, totalsY = -1;
    for (const auto& w : words) {
        if (w->text() == QStringLiteral("봉사료")) headerY = w->boundingBox().center().y() * perPoint;
        if (w->text() == QStringLiteral("합")) totalsY = w->boundingBox().center().y() * perPoint;
    }
    ASSERT_GT(headerY, 0);
    ASSERT_GT(totalsY, headerY);
    int tableLeft = -1, tableRight = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, int(headerY))) < 250) {
            if (tableLeft < 0) tableLeft = x;
            tableRight = x;
        }
    ASSERT_GT(tableRight - tableLeft, 150 * perMm);

    // Every word of the rows, the subtotal and the totals keeps a millimetre from either end.
    int checked = 0;
    for (const auto& w : words) {
        const QRectF box(w->boundingBox().topLeft() * perPoint, w->boundingBox().size() * perPoint);
        if (box.center().y() <= headerY || box.center().y() > totalsY + 2 * perMm) continue;
        ++checked;
        EXPECT_GE(box.left() - tableLeft, perMm) << w->text().toStdString();
        EXPECT_GE(tableRight - box.right(), perMm) << w->text().toStdString();
    }
    EXPECT_GT(checked, 20);
}
