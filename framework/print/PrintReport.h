#pragma once
// The banded print engine of the layouts.
//
// A report prints a record set through bands laid out in millimetres on an A4 page:
//
//     PrintReport report;                       // A4 portrait; margins 15/10/15/10 mm
//     report.setDataSet(&records);
//     PrintBand* detail = report.addBand(BandType::Detail, px(20));
//     detail->addField("qrdName", "MENU_NAME", pxRect(3, 2, 150, 16));
//     detail->addField("qrdAmount", "SALE_AMT", pxRect(160, 2, 80, 16), PrintAlign::Right, "#,##0");
//     PrintGroup* byOutlet = report.addGroup("qrgOutlet", "UPJANG_CODE", px(20));
//     report.prepare();                         // lays out the pages: pageCount()
//     report.print(parentWidget);               // print dialog, then the printer
//     report.preview(parentWidget);             // the preview window
//     report.exportPdf("/tmp/report.pdf");
//
// Bands print in this order on each page: page header, the title (first page only), the column
// header, then group headers, details and group footers as the records run, the summary after
// the last record, and the page footer at the bottom of every page (the last one too). A report
// without records still prints its one page. Every output lays the pages out afresh, so captions
// set after prepare() (the page total) and changed data are printed as they stand then.
#include "framework/print/PrintBand.h"
#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

class PrintReport : public QObject {
    Q_OBJECT
public:
    explicit PrintReport(QObject* parent = nullptr);
    ~PrintReport() override;

    // Page: A4 in the given orientation; margins in millimetres (left, top, right, bottom).
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    const QMarginsF& margins() const { return m_margins; }
    void setMargins(const QMarginsF& mm) { m_margins = mm; }
    QSizeF pageSize() const;        // mm, in the report's orientation
    double printableWidth() const;  // mm between the left and right margins
    QPageLayout pageLayout() const;

    // Whether the page header also prints on the first page and the page footer on the last one.
    void setFirstPageHeader(bool on) { m_firstPageHeader = on; }
    void setLastPageFooter(bool on) { m_lastPageFooter = on; }

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }  // the font of bands added afterwards

    const RecordSet* dataSet() const { return m_data; }
    void setDataSet(const RecordSet* data) { m_data = data; }  // not owned; may be null (no records)

    // One band per type (group bands come with their group); adding a type again gives the band
    // already there.
    PrintBand* addBand(BandType type, double heightMm, const QString& name = {});
    PrintBand* band(BandType type) const;

    // Groups nest in the order they are added (the first is the outermost). A footer height of 0
    // leaves the group without a footer band.
    PrintGroup* addGroup(const QString& name, const QString& keyField, double headerMm, double footerMm = 0);
    PrintGroup* addGroup(const QString& name, PrintExpression key, double headerMm, double footerMm = 0);
    const QList<PrintGroup*>& groups() const { return m_groups; }

    // Called at the start of every print run, before the pages are laid out.
    void setBeforePrint(std::function<void()> hook) { m_beforePrint = std::move(hook); }

    int prepare();  // lays the pages out; returns the page count
    int pageCount() const;  // of the last layout

    // Prints onto a printer that is set up already (page range included); false when the
    // printer cannot be started.
    bool render(QPrinter* printer);
    // Prints every page onto a PDF writer, set up here (A4 in the report's orientation, full
    // page). Reports drawn this way may be drawn on several threads at once, one thread per
    // report: unlike a printer, a writer needs nothing of the system's print set-up.
    bool render(QPdfWriter* writer);
    // The system's print dialog, then the printer. False when cancelled or failed (with a message).
    bool print(QWidget* parent = nullptr);
    void preview(QWidget* parent = nullptr);
    // Writes the report as a PDF file; false (with a message) when the file cannot be written.
    bool exportPdf(const QString& fileName);

    void setupPrinter(QPrinter& printer) const;  // A4, orientation, full page

private:
    struct Placement;
    struct Page;
    class Layout;

    PrintBand* newBand(BandType type, double heightMm, const QString& name);
    bool renderPages(QPagedPaintDevice* device, double dotsPerInch, int from, int to);
    void addToGroup(PrintGroup* group, double headerMm, double footerMm);

    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{15, 15, 10, 10};
    bool m_firstPageHeader = true;
    bool m_lastPageFooter = true;
    QFont m_font;
    const RecordSet* m_data = nullptr;
    QList<PrintBand*> m_bands;
    QList<PrintGroup*> m_groups;
    std::function<void()> m_beforePrint;
    std::vector<Page> m_pages;
    QDateTime m_printedAt;
};
