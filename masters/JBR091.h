#pragma once
#include "framework/ReportViewer.h"
#include <QPointer>

// The POS menu list of an outlet from the report server, in a window of its own. The caller
// fills ReportParams ("/rp [outlet] [group] [%name%]") and ReportKind before showing it: "1"
// opens the hotel F&B outlets' list, anything else the general one.
class TfrmJBR091 : public ReportViewerWindow {
    Q_OBJECT
public:
    explicit TfrmJBR091(QWidget* parent = nullptr);

    QString ReportKind;

    QString reportUrl() const override;
};

// The window created last (the long-lived one until a preview opens another); empty once it
// is closed.
extern QPointer<TfrmJBR091> frmJBR091;
