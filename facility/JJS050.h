#pragma once
#include "facility/SpaOutletSales.h"

// The outlet and menu sales of the spa complex over a period.
class TfrmJJS050 : public SpaOutletSales {
    Q_OBJECT
public:
    explicit TfrmJJS050(QWidget* parent = nullptr);

protected:
    ReportViewerWindow* previewWindow() const override;
    ReportViewerWindow* customerWindow() const override;
};

extern TfrmJJS050* frmJJS050;
