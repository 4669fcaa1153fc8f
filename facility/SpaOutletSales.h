#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class ReportViewerWindow;

// What the spa complex's outlet reports share: the outlets of the complex with what each sold
// in the period (left), and the menus the selected outlet sold (right) split by member class,
// quantity and amount, with adult or child. The grid-editing base is used read only.
class SpaOutletSales : public TfrmZZI090 {
    Q_OBJECT
public:
    // byDay: the menu grid is split by sale day too.
    SpaOutletSales(QWidget* parent, const QString& formName, bool byDay);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    DataGrid* rgrMenu;
    SqlQuery qryMenu;
    QPushButton* bbtPreview;        // "미리보기"
    QPushButton* bbtCustomerReport; // "루안체고객할인별집계"

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    // The menus of the selected outlet; nothing while the outlet list is empty.
    virtual void rgrGridRowChange();
    virtual void bbtPreviewClick(QObject* sender);
    virtual void bbtCustomerReportClick(QObject* sender);

protected:
    // The report windows of the two buttons.
    virtual ReportViewerWindow* previewWindow() const = 0;
    virtual ReportViewerWindow* customerWindow() const = 0;

private:
    QString dateFrom() const;
    QString dateTo() const;
    QString selectedOutlet() const;
};
