#pragma once
#include "framework/ZZI000.h"

class ReportViewer;

// The search screen whose result is a report of the report server: the frame of the work screens
// (status bar, close button, close protocol), the search panel panSearch with bbtSearch
// "조회(F3)" and the report viewer Rdviewer401 filling panMain. It has no hot keys of its own:
// its buttons act on click, and F3 works only where a screen adds the key.
//
// The search template sets the viewer to AutoAdjust 0 and ZoomRatio 90; the screen then opens
// its report. Enter in an edit field moves to the next field.
class TfrmZZS040 : public TfrmZZI000 {
    Q_OBJECT
public:
    explicit TfrmZZS040(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZS040"),
                        Qt::WindowFlags flags = {});

    QFrame* panSearch;
    QPushButton* bbtSearch;
    ReportViewer* Rdviewer401;

    virtual void bbtSearchClick(QObject* sender);
    // A key typed into an edit field; setting key to 0 swallows it. Enter moves the focus on.
    virtual void edt_KeyPress(QWidget* sender, QChar& key);
    bool takesDatesAsTyped() const { return datesAsTyped; }

protected:
    // A screen whose report takes its dates as typed turns the impossible-date refusal off.
    bool datesAsTyped = false;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// The long-lived instance created hidden at start-up.
extern TfrmZZS040* frmZZS040;
