#pragma once
#include "facility/SpaOutletSales.h"

// The outlet sales of the spa complex, and the selected outlet's menus day by day.
class TfrmJJS052 : public SpaOutletSales {
    Q_OBJECT
public:
    explicit TfrmJJS052(QWidget* parent = nullptr);

protected:
    ReportViewerWindow* previewWindow() const override;
    ReportViewerWindow* customerWindow() const override;
};

extern TfrmJJS052* frmJJS052;
