#pragma once
#include "framework/data/SqlQuery.h"
#include "framework/print/PrintReport.h"

// The print layout base: A4 portrait (TfrmZZP020: landscape), margins top 15, bottom 10,
// left 15, right 10 mm. A layout of a screen derives from one of the two, names itself in the
// constructor ("frmJCP030") and adds its column header, detail and summary bands to qrpReport
// there. The title band and the page footer come from here.
//
// Use, once per print or preview (the caller owns the layout and frees it afterwards):
//
//     TfrmJCP030 layout;
//     layout.qrlTitle->setCaption("[메뉴별 매출 현황]");
//     layout.qryQuery.setSql(...); layout.qryQuery.setParam(...); layout.qryQuery.open();
//     layout.printOrPreview(fromPrintButton, this);  // prepare, page total, then print or preview
//
// qryQuery holds the layout's records (the query and its client data set in one); the report
// prints them unless another record set is given to qrpReport->setDataSet().
class TfrmZZP010 : public QObject {
    Q_OBJECT
public:
    explicit TfrmZZP010(const QString& formName = QStringLiteral("frmZZP010"), QObject* parent = nullptr);
    ~TfrmZZP010() override;

    PrintReport* qrpReport;
    SqlQuery qryQuery;

    // Title band: the title in its box over a grey shadow, the condition line below.
    PrintBand* qrbHeader;
    PrintShape* qrsTitleShadow;
    PrintShape* qrsTitle;
    PrintLabel* qrlTitle;
    PrintLabel* qrlCondition;

    // Page footer, first line: " [ Date :" and "]" around the print date and time, "current /
    // total", and the program id between " [ " and "]  " at the right end; second line: logo
    // and company.
    PrintBand* qrbFooter;
    PrintLabel* qrlDateLabel;
    PrintSysData* qrlDate;
    PrintSysData* qrlPageCurrent;
    PrintLabel* qrlPageSlash;
    PrintSysData* qrlPageTotal;  // the caller writes the prepared page count; it shows that count until then
    PrintLabel* qrlProgramOpen;
    PrintLabel* qrlProgramID;    // a caller may set another id: the brackets close up around it when printing
    PrintLabel* qrlProgramClose;
    PrintImage* qriLogo;
    PrintLabel* qrlCompany;
    PrintLabel* qrlCompanyEng;

    // Prepares the report, writes the page count into qrlPageTotal, then prints it (the print
    // dialog first) or shows the preview. False when printing was cancelled or failed.
    bool printOrPreview(bool toPrinter, QWidget* parent = nullptr);

    // The width the bands have between the margins, in millimetres.
    double bandWidth() const { return qrpReport->printableWidth(); }

protected:
    TfrmZZP010(const QString& formName, QPageLayout::Orientation orientation, QObject* parent);

    // Runs in the constructor: the program id is the form's name without its first three characters.
    virtual void FormCreate();
    // Called at the start of every print run, before the pages are laid out. Nothing here.
    virtual void qrpReportBeforePrint() {}

private:
    void buildHeader();
    void buildFooter();
    // Sets the program id right before "]  " and " [ " right before the id, as long as it is.
    void placeProgramId();
};

// The same layout on A4 landscape (297 mm wide).
class TfrmZZP020 : public TfrmZZP010 {
    Q_OBJECT
public:
    explicit TfrmZZP020(const QString& formName = QStringLiteral("frmZZP020"), QObject* parent = nullptr);
};
