/*
 * Turns a report's rows into a PDF in two steps. printedRows() formats the cells as text and works
 * out totals, subtotals and the remark; renderPdf() then places those finished texts in the bands
 * of a print layout, counts the pages and draws them into a byte array. Subtotals pass between the
 * two under the row number that starts their group, so both must split the rows into groups alike.
 * The layout refers to the local data, the printed rows and the caller's rows, which must stay
 * alive and unchanged until it is drawn.
 */
#include "reports/ReportPdf.h"
#include "framework/CardNumber.h"
#include "framework/DateText.h"
#include "framework/NumberFormat.h"
#include "framework/data/RecordSet.h"
#include "framework/print/ZZP010.h"
#include <QBuffer>
#include <QPdfWriter>
#include <cmath>
#include <stdexcept>

namespace Reports {

namespace {

// Portrait pages take the columns up to this total of relative widths, landscape ones beyond.
constexpr double kPortraitWidth = 190;

// Millimetres between a column's text and its edges, so that the figures of the last column
// stand clear of the table's right end and the texts of the first of its left end.
constexpr double kCellPad = 1.5;

// A null counts as 0, and so does text that is no number, so such a cell leaves the sums as they
// are and does not call for the remark.
double numberOf(const QVariant& value) {
    if (value.isNull()) return 0;
    if (NumberFormat::isNumber(value)) return value.toDouble();  // no need to go through its text
    bool ok = false;
    const double d = value.toString().toDouble(&ok);
    return ok ? d : value.toDouble();
}

// Only the printed text is rounded, halves away from zero; the sums add the unrounded figures.
// Three cells of 0.4 each print 0, yet their total of 1.2 prints 1.
QString amountText(double value) {
    return NumberFormat::format(std::round(value), QStringLiteral("#,##0"));
}

}  // namespace

PrintedRows printedRows(const Definition& report, const RecordSet& rows) {
    PrintedRows out;
    const qsizetype columns = report.columns.size();
    // A negative index marks a column whose field the rows lack; its cells are then treated as
    // null.
    QList<int> index;
    for (const Column& c : report.columns) index << rows.fieldIndex(c.field);
    const int groupIndex = report.subtotalField.isEmpty() ? -1 : rows.fieldIndex(report.subtotalField);
    const int noteIndex = report.negativeNote.field.isEmpty() ? -1 : rows.fieldIndex(report.negativeNote.field);
    QList<double> sums(columns, 0.0), groupSums(columns, 0.0);
    QStringList last(columns);
    int groupStart = 0;
    // With rows 0 to 2 in one group and row 3 in the next, closeGroup(3) stores a subtotal under
    // key 0, and closeGroup(4) stores none, as that group has a single row.
    const auto closeGroup = [&](int end) {  // rows groupStart .. end - 1
        if (end - groupStart >= 2) {
            QStringList line;
            for (qsizetype c = 0; c < columns; ++c)
                line << (report.columns[c].kind == ColumnKind::Amount ? amountText(groupSums[c]) : QString());
            line[0] = QStringLiteral("소 계");
            out.subtotals.insert(groupStart, line);
        }
        // Cleared even when no line was stored, or a lone row's amounts would run into the next
        // group's subtotal.
        groupSums.fill(0.0);
        groupStart = end;
    };
    for (int r = 0; r < rows.recordCount(); ++r) {
        // Groups are runs of equal neighbours, so the rows must come ordered by this field: A A B
        // A makes three groups, not two. The check stands before row r is added, which keeps its
        // amounts out of the group being closed.
        if (groupIndex >= 0 && r > 0 && valueText(rows.cell(r, groupIndex)) != valueText(rows.cell(r - 1, groupIndex)))
            closeGroup(r);
        if (noteIndex >= 0 && out.note.isEmpty() && numberOf(rows.cell(r, noteIndex)) < 0) out.note = report.negativeNote.text;
        QStringList line;
        for (qsizetype c = 0; c < columns; ++c) {
            const QVariant value = index[c] < 0 ? QVariant() : rows.cell(r, index[c]);
            switch (report.columns[c].kind) {
            case ColumnKind::Text: line << valueText(value).trimmed(); break;
            case ColumnKind::Masked: line << MaskIdentityNumber(valueText(value).trimmed()); break;
            case ColumnKind::Date: line << DashDate(valueText(value).trimmed()); break;
            case ColumnKind::Amount: {
                const double number = numberOf(value);
                sums[c] += number;
                groupSums[c] += number;
                // A null amount prints as an empty cell, not as 0, though it was added as 0.
                line << (value.isNull() ? QString() : amountText(number));
                break;
            }
            case ColumnKind::Count:
            case ColumnKind::Balance: line << (value.isNull() ? QString() : amountText(numberOf(value))); break;
            }
        }
        last = line;
        out.cells << line;
    }
    // The loop closes a group only when the next one begins, so the last is closed here. Without
    // rows this spans nothing and stores no line.
    if (groupIndex >= 0) closeGroup(rows.recordCount());
    if (report.hasTotals()) {
        for (qsizetype c = 0; c < columns; ++c)
            out.totals << (report.columns[c].kind == ColumnKind::Amount    ? amountText(sums[c])
                           : report.columns[c].kind == ColumnKind::Balance ? last[c]  // where the stock stands at the end
                                                                            : QString());
        // The label goes only into an empty first cell; a total that stands there is kept.
        if (!out.totals.isEmpty() && out.totals[0].isEmpty()) out.totals[0] = QStringLiteral("합 계");
    }
    return out;
}

QByteArray renderPdf(const Definition& report, const QStringList& values, const RecordSet& rows) {
    const PrintedRows printed = printedRows(report, rows);

    // The rows as a record set of texts, one field per column.
    RecordSet data;
    QStringList fields;
    // Fields are named by position, so two columns may show the same source field without
    // clashing.
    for (int c = 0; c < report.columns.size(); ++c) fields << QStringLiteral("C%1").arg(c);
    data.setFields(fields);
    for (const QStringList& line : printed.cells) {
        QList<QVariant> cells;
        for (const QString& text : line) cells << text;
        data.appendRecord(cells);
    }

    double relative = 0;
    for (const Column& c : report.columns) relative += c.width;
    const bool landscape = relative > kPortraitWidth;

    // Everything below is this call's own, so that reports are drawn on several threads at once.
    std::unique_ptr<TfrmZZP010> layout = landscape ? std::make_unique<TfrmZZP020>(QStringLiteral("frmREPORT"))
                                                   : std::make_unique<TfrmZZP010>(QStringLiteral("frmREPORT"));
    PrintReport* pr = layout->qrpReport;
    pr->setDataSet(&data);
    const double width = layout->bandWidth();
    // Column widths are relative and stretched or shrunk to fill the band: with a total of 240 on
    // a band of 180 mm the scale is 0.75, and a column of 40 gets 30 mm. A total of 0 must not be
    // divided by.
    const double scale = relative > 0 ? width / relative : 1;

    // Title in its box, widened for long titles.
    const QString title = report.printedTitle();
    layout->qrlTitle->setCaption(title);
    // At least 110 mm, at most the band: a text of 130 mm gets a box of 142 mm, which on a band of
    // 190 mm starts 24 mm from the left.
    const double titleWidth = qMin(width, qMax(110.0, textWidthMm(layout->qrlTitle->font(), title) + 12));
    const QRectF box((width - titleWidth) / 2, 2, titleWidth, 10);
    layout->qrsTitle->setRect(box);
    layout->qrsTitleShadow->setRect(box.translated(1.2, 1.2));
    layout->qrlTitle->setRect(box);
    layout->qrlCondition->setCaption(conditionLine(report, values));
    layout->qrlProgramID->setCaption(report.programId);

    PrintBand* header = pr->addBand(BandType::ColumnHeader, 7, QStringLiteral("qrbColumnHeader"));
    header->setFont(gulimFont(8.5, true));
    header->setColor(QColor(225, 225, 225));
    header->setFrame(true, true, 0.3);
    PrintBand* detail = pr->addBand(BandType::Detail, 5, QStringLiteral("qrbDetail"));
    detail->setFont(gulimFont(8));
    detail->setFrame(false, true, 0.1);
    PrintBand* summary = pr->addBand(BandType::Summary, 7, QStringLiteral("qrbSummary"));
    summary->setFont(gulimFont(8.5, true));
    // A subtotal after each group of two or more rows.
    PrintBand* subtotal = nullptr;
    if (!printed.subtotals.isEmpty()) {
        const int groupField = rows.fieldIndex(report.subtotalField);
        // The key is read from the source rows, not from the formatted copy; r.row fits both
        // because data holds one record per source row in the same order. It is the same text
        // printedRows() compares, so each group begins at the row its subtotal is stored under.
        PrintGroup* group = pr->addGroup(QStringLiteral("qrgSubtotal"), [&rows, groupField](const PrintRecord& r) {
            return valueText(rows.cell(r.row, groupField));
        }, 0, 6);
        subtotal = group->footer();
        // Groups of a single row have no entry, and their footer is left out.
        subtotal->setPrintWhen([&printed](const PrintRecord& r) { return printed.subtotals.contains(r.first); });
        subtotal->setFont(gulimFont(8, true));
        subtotal->setColor(QColor(242, 242, 242));
        subtotal->setFrame(false, true, 0.2);
    }

    double left = 0;
    for (int c = 0; c < report.columns.size(); ++c) {
        const Column& column = report.columns[c];
        const double w = column.width * scale;
        const bool number = column.kind == ColumnKind::Amount || column.kind == ColumnKind::Count;
        const PrintAlign align = number ? PrintAlign::Right : column.kind == ColumnKind::Date ? PrintAlign::Center
                                                                                               : PrintAlign::Left;
        header->addLabel(QStringLiteral("qrlHead%1").arg(c), column.title, QRectF(left + kCellPad, 1.2, w - 2 * kCellPad, 4.5),
                         PrintAlign::Center);
        detail->addField(QStringLiteral("qrdCell%1").arg(c), fields[c], QRectF(left + kCellPad, 0.6, w - 2 * kCellPad, 4), align);
        // Column 0 takes part whatever its kind, because its cell carries the subtotal label.
        if (subtotal && (c == 0 || report.columns[c].kind == ColumnKind::Amount))
            subtotal->addExpr(QStringLiteral("qreSubtotal%1").arg(c), [&printed, c](const PrintRecord& r) {
                return printed.subtotals.value(r.first).value(c);
            }, QRectF(left + kCellPad, 0.8, w - 2 * kCellPad, 4), c == 0 ? PrintAlign::Center : align);
        if (!printed.totals.isEmpty() && !printed.totals[c].isEmpty())
            summary->addLabel(QStringLiteral("qrlTotal%1").arg(c), printed.totals[c], QRectF(left + kCellPad, 1.2, w - 2 * kCellPad, 4.5),
                              c == 0 ? PrintAlign::Center : align);
        left += w;
    }
    if (!printed.totals.isEmpty()) summary->setFrame(true, true, 0.3);
    // Without rows the message stands at the top of the band, or at 8 mm, below the totals, where
    // the band must grow to 14 mm to hold it. With rows but no totals the band has nothing to show
    // and is switched off.
    if (printed.cells.isEmpty())
        summary->addLabel(QStringLiteral("qrlNoData"), QStringLiteral("조회 조건에 맞는 자료가 없습니다."),
                          QRectF(0, printed.totals.isEmpty() ? 1.2 : 8, width, 4.5), PrintAlign::Center);
    if (printed.cells.isEmpty() && !printed.totals.isEmpty()) summary->setHeight(14);
    if (printed.totals.isEmpty() && !printed.cells.isEmpty()) summary->setEnabled(false);
    if (!printed.note.isEmpty()) {  // under the totals, outside their frame
        // A remark comes from a negative figure, so there is at least one row and the band is
        // either 7 mm high with totals or switched off. The remark's label thus starts at 8.5 mm
        // or at 1.5 mm.
        const double top = summary->isEnabled() ? summary->height() : 0;
        if (!printed.totals.isEmpty()) {
            // The band's own bottom edge would now run below the remark, so it is dropped and a
            // line is drawn where the totals end.
            summary->setFrame(true, false, 0.3);
            summary->addShape(QStringLiteral("qrsTotalsLine"), PrintShape::HorizontalLine, QRectF(0, top, width, 0))
                ->setPen(Qt::black, 0.3);
        }
        summary->setEnabled(true);
        summary->setHeight(top + 7);
        summary->addLabel(QStringLiteral("qrlNote"), printed.note, QRectF(0.8, top + 1.5, width - 0.8, 4.5))
            ->setFont(gulimFont(8));
    }

    // The number of pages is known only once prepare() has laid them out, so this caption is set
    // between it and render(). Anything that changes the layout belongs above this line.
    layout->qrlPageTotal->setCaption(QString::number(pr->prepare()));

    QByteArray pdf;
    {
        // The writer writes through the buffer into pdf, so the order of declaration matters: the
        // writer goes first, then the buffer, both before pdf is returned.
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setTitle(report.name);
        writer.setCreator(QStringLiteral("kavo_report_server"));
        writer.setResolution(1200);
        // ReportService catches this and answers with status 500 and the text.
        if (!pr->render(&writer)) throw std::runtime_error("리포트를 그리지 못했습니다.");
    }
    return pdf;
}

}  // namespace Reports
