#pragma once
#include "framework/ReportViewer.h"
#include <QPointer>

// The approval slip of one card or cash-receipt sale in a window of its own, to print it. The
// caller fills ReportParams ("/rp [date] [outlet] [POS] [bill] [sale flag]") and shows it.
class TfrmJCR300 : public ReportViewerWindow {
    Q_OBJECT
public:
    explicit TfrmJCR300(QWidget* parent = nullptr);

    QString reportUrl() const override;
};

// The window created last (the long-lived one until a slip is printed); empty once it is closed.
extern QPointer<TfrmJCR300> frmJCR300;
