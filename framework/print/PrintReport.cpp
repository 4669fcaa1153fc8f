/*
 * Lays a report's bands out on A4 pages and sends them to a printer, a preview or a PDF file.
 * Layout turns the records into pages of placements, each a band, its record and its height on the
 * page; renderPages then paints these without deciding positions again. Rendering starts with
 * prepare, so the pages are laid out afresh for each output. Placements point to the bands and the
 * record set, which must both live until painting ends.
 */
#include "framework/print/PrintReport.h"
#include "framework/Clock.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/data/RecordSet.h"
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

struct PrintReport::Placement {
    const PrintBand* band;
    PrintRecord record;
    double y;  // mm from the top of the page
};

struct PrintReport::Page {
    std::vector<Placement> items;
};

// Lays the bands out on pages: one pass over the records, no painting.
class PrintReport::Layout {
public:
    explicit Layout(const PrintReport& report) : r(report) {
        rows = r.m_data ? r.m_data->recordCount() : 0;
        // No current row, but the range of all rows; without records it runs from 0 to -1 and is
        // empty.
        all = PrintRecord{r.m_data, -1, 0, rows - 1};
        const PrintBand* footer = enabled(r.band(BandType::PageFooter));
        // The lowest edge for body bands, and the top of the page footer. On a 297 mm page with a
        // 10 mm bottom margin and a 12 mm footer it is 275. The footer's room is kept on the last
        // page even when its footer is left out.
        limit = r.pageSize().height() - r.m_margins.bottom() - (footer ? footer->height() : 0);
    }

    std::vector<Page> run() {
        // Opened before any record is read, so an empty record set still gives one page.
        startPage(true);
        const qsizetype groupCount = r.m_groups.size();
        std::vector<QString> keys(groupCount);
        std::vector<int> starts(groupCount, 0);
        const PrintBand* detail = enabled(r.band(BandType::Detail));
        const double detailHeight = detail ? detail->height() : 0;

        for (int row = 0; row < rows; ++row) {
            // The outermost group that breaks at this row; groupCount means none does. A break
            // takes the inner groups with it: for the keys (A,1), (A,2), (B,2), row 1 gives 1 and
            // row 2 gives 0, although the inner key stays 2.
            qsizetype changed = groupCount;
            for (qsizetype g = 0; g < groupCount; ++g) {
                QString key = r.m_groups[g]->key(*r.m_data, row);
                if (changed == groupCount && (row == 0 || key != keys[g])) changed = g;
                // Stored for the inner groups too, even after a break is found, because the next
                // row is compared with them.
                keys[g] = std::move(key);
            }
            // The old groups must close before the loop below overwrites starts, which their
            // footers still need.
            if (row > 0) closeGroups(changed, starts, row - 1);
            for (qsizetype g = changed; g < groupCount; ++g) {
                starts[g] = row;
                // Looked up ahead, so that a header already knows its group's full range, as for a
                // total.
                const int last = groupEnd(g, row);
                // A group header stays with the first record under it.
                place(r.m_groups[g]->header(), PrintRecord{r.m_data, row, row, last}, detailHeight);
            }
            if (detail) place(detail, PrintRecord{r.m_data, row, row, row});
        }
        // No later row closes the groups still open after the last record.
        if (rows > 0) closeGroups(0, starts, rows - 1);
        PrintRecord summary = all;
        // Fields on the summary print the last record's values; without records the row is -1 and
        // they stay blank.
        summary.row = rows - 1;
        place(r.band(BandType::Summary), summary);
        finishPage(r.m_lastPageFooter);
        // The pages are moved out, so a Layout can run only once.
        return std::move(pages);
    }

private:
    static const PrintBand* enabled(const PrintBand* band) { return band && band->isEnabled() ? band : nullptr; }

    // The last row of the group that starts at row (its key, and every outer key, unchanged).
    int groupEnd(qsizetype group, int row) const {
        int last = row;
        while (last + 1 < rows) {
            bool same = true;
            // Keys are worked out again here as well as in run, so a key expression must give the
            // same answer whenever it is called for a row.
            for (qsizetype g = 0; g <= group && same; ++g)
                same = r.m_groups[g]->key(*r.m_data, last + 1) == r.m_groups[g]->key(*r.m_data, row);
            if (!same) break;
            ++last;
        }
        return last;
    }

    void closeGroups(qsizetype from, const std::vector<int>& starts, int lastRow) {
        // From the inside out, so that an inner footer prints above the footer of the group around
        // it.
        for (qsizetype g = r.m_groups.size() - 1; g >= from; --g)
            place(r.m_groups[g]->footer(), PrintRecord{r.m_data, lastRow, starts[g], lastRow});
    }

    void startPage(bool first) {
        pages.emplace_back();
        y = r.m_margins.top();
        hasBody = false;
        // Page bands go through put, not place: they must not start a new page themselves, and
        // they do not make the page count as having a body.
        if (!first || r.m_firstPageHeader) put(r.band(BandType::PageHeader), all);
        if (first) put(r.band(BandType::Title), all);
        put(r.band(BandType::ColumnHeader), all);
    }

    void finishPage(bool withFooter) {
        const PrintBand* footer = enabled(r.band(BandType::PageFooter));
        // Set at the fixed limit rather than at y, so it stays at the bottom of a page that is
        // only partly filled.
        if (footer && withFooter) pages.back().items.push_back({footer, all, limit});
    }

    // Places a body band, starting a new page first when it (and what must stay with it) does
    // not fit. A band taller than a whole page is printed anyway, running over the footer.
    void place(const PrintBand* band, const PrintRecord& record, double keepWith = 0) {
        // Tested before the room check, so a band that does not print cannot cause a page break.
        if (!enabled(band) || !band->printsFor(record)) return;
        // With the limit at 275, y at 265, a 6 mm header and 5 mm to keep with it, 276 is too much
        // and a new page starts, though the header alone would fit. Without hasBody, a band too
        // tall for a fresh page would leave a page of headers behind. The small tolerance absorbs
        // rounding in the summed heights, so a band that fits exactly stays.
        if (hasBody && y + band->height() + keepWith > limit + 1e-9) {
            finishPage(true);
            startPage(false);
        }
        put(band, record);
        hasBody = true;
    }

    void put(const PrintBand* band, const PrintRecord& record) {
        if (!enabled(band)) return;
        pages.back().items.push_back({band, record, y});
        y += band->height();
    }

    const PrintReport& r;
    int rows = 0;
    PrintRecord all;
    double limit = 0;
    double y = 0;
    bool hasBody = false;
    std::vector<Page> pages;
};

PrintReport::PrintReport(QObject* parent) : QObject(parent), m_font(gulimFont(9)) {}

PrintReport::~PrintReport() = default;

QSizeF PrintReport::pageSize() const {
    const QSizeF a4 = QPageSize::size(QPageSize::A4, QPageSize::Millimeter);
    return m_orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

double PrintReport::printableWidth() const { return pageSize().width() - m_margins.left() - m_margins.right(); }

QPageLayout PrintReport::pageLayout() const {
    // No margins here: Layout and renderPages add the report's own.
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(), QPageLayout::Millimeter);
}

PrintBand* PrintReport::newBand(BandType type, double heightMm, const QString& name) {
    auto* band = new PrintBand(name, type, heightMm, m_font, this);
    return band;
}

PrintBand* PrintReport::addBand(BandType type, double heightMm, const QString& name) {
    // One band per type: a second call returns the first band and ignores the new height and name.
    if (PrintBand* existing = band(type)) return existing;
    PrintBand* created = newBand(type, heightMm, name);
    m_bands.append(created);
    return created;
}

PrintBand* PrintReport::band(BandType type) const {
    for (PrintBand* b : m_bands)
        if (b->type() == type) return b;
    return nullptr;
}

PrintGroup* PrintReport::addGroup(const QString& name, const QString& keyField, double headerMm, double footerMm) {
    auto* group = new PrintGroup(name, this);
    group->setKeyField(keyField);
    addToGroup(group, headerMm, footerMm);
    return group;
}

PrintGroup* PrintReport::addGroup(const QString& name, PrintExpression key, double headerMm, double footerMm) {
    auto* group = new PrintGroup(name, this);
    group->setKeyExpression(std::move(key));
    addToGroup(group, headerMm, footerMm);
    return group;
}

void PrintReport::addToGroup(PrintGroup* group, double headerMm, double footerMm) {
    // Not added to m_bands, so band() does not find group bands. The header is made even at height
    // 0, the footer only above 0; place skips a missing one.
    group->setHeader(newBand(BandType::GroupHeader, headerMm, group->objectName() + QStringLiteral("Header")));
    if (footerMm > 0)
        group->setFooter(newBand(BandType::GroupFooter, footerMm, group->objectName() + QStringLiteral("Footer")));
    // The order of adding is the nesting: the first group is the outermost.
    m_groups.append(group);
}

int PrintReport::prepare() {
    // Must run before the layout, so that what it changes in bands or data shows in the pages. It
    // runs at each prepare, so twice for an accepted print: once for the dialog's page count and
    // once for rendering.
    if (m_beforePrint) m_beforePrint();
    m_printedAt = Clock::now();
    m_pages = Layout(*this).run();
    return pageCount();
}

int PrintReport::pageCount() const { return int(m_pages.size()); }

void PrintReport::setupPrinter(QPrinter& printer) const {
    // Puts the origin at the corner of the paper, from which the placements are measured.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    printer.setDocName(parent() ? parent()->objectName() : objectName());
}

bool PrintReport::render(QPrinter* printer) {
    return renderPages(printer, printer->resolution(), printer->fromPage(), printer->toPage());
}

bool PrintReport::render(QPdfWriter* writer) {
    writer->setPageLayout(pageLayout());
    return renderPages(writer, writer->resolution(), 0, 0);
}

// Pages from..to (1-based; from 0: every page).
bool PrintReport::renderPages(QPagedPaintDevice* device, double dotsPerInch, int from, int to) {
    prepare();
    // After prepare, whose callback may have changed the fields, and before any painting. The
    // search goes down through the bands to their fields.
    for (const PrintField* field : findChildren<PrintField*>()) field->resetBinding();
    QPainter painter;
    if (!painter.begin(device)) return false;
    painter.setRenderHint(QPainter::Antialiasing, false);

    PrintPaintContext ctx;
    ctx.painter = &painter;
    ctx.dotsPerMm = dotsPerInch / 25.4;
    ctx.pageCount = pageCount();
    ctx.printedAt = m_printedAt;
    const double width = printableWidth();
    bool firstOut = true;
    for (int i = 0; i < pageCount(); ++i) {
        const int number = i + 1;
        // From 2 to 3 prints pages 2 and 3; from 2 with to at 0 prints page 2 and the rest; from 0
        // ignores to.
        if (from > 0 && (number < from || (to > 0 && number > to))) continue;
        // The painter begins on a first page, so a new one is needed only between printed pages.
        // The test is not i > 0, since a range may begin at page 3.
        if (!firstOut) device->newPage();
        firstOut = false;
        ctx.page = number;
        for (const Placement& item : m_pages[size_t(i)].items) {
            ctx.record = item.record;
            // The item's y already includes the top margin; the left margin is added here.
            ctx.bandOrigin = QPointF(m_margins.left() * ctx.dotsPerMm, item.y * ctx.dotsPerMm);
            item.band->paint(ctx, width);
        }
    }
    return painter.end();
}

bool PrintReport::print(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    // The pages are laid out now only to give the dialog its range; render lays them out again.
    dialog.setMinMax(1, qMax(1, prepare()));
    // Cancelling returns false like a failure, but without a message.
    if (Modal::exec(&dialog) != QDialog::Accepted) return false;
    // The report's own paper and orientation, whatever printer was chosen.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    if (!render(&printer)) {
        ShowError(QStringLiteral("인쇄를 시작할 수 없습니다.\r\r프린터: ") + printer.printerName());
        return false;
    }
    return true;
}

void PrintReport::preview(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("미리보기"));
    dialog.setWindowState(Qt::WindowMaximized);
    // The dialog may ask for the pages more than once, and each request lays the report out again.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { render(target); });
    Modal::exec(&dialog);
}

bool PrintReport::exportPdf(const QString& fileName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    setupPrinter(printer);
    // The printer writes to the file named above, so a file that cannot be opened shows up here as
    // a failed start of painting.
    if (!render(&printer)) {
        ShowError(QStringLiteral("PDF 파일을 저장할 수 없습니다.\r\r파일: ") + fileName);
        return false;
    }
    return true;
}
