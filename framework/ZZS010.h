#pragma once
#include "framework/ZZI000.h"

// The search and report screen: search conditions in panSearch, print and preview on the bar.
// Hot keys F3 search, F11 print, Shift+F11 preview; the handlers get the hot-key item, not the
// button, as sender, so a screen can tell the print button from the F11 key.
//
// panSearch has a row layout ending in bbtSearch: a screen inserts its conditions in front.
class TfrmZZS010 : public TfrmZZI000 {
    Q_OBJECT
public:
    explicit TfrmZZS010(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZS010"),
                        Qt::WindowFlags flags = {});

    QFrame* panSearch;
    QPushButton* bbtSearch;
    QPushButton* bbtPrint;
    QPushButton* bbtPreview;

    virtual void bbtSearchClick(QObject* sender);
    virtual void bbtPrintClick(QObject* sender);
    virtual void bbtPreviewClick(QObject* sender);
    bool takesDatesAsTyped() const { return datesAsTyped; }

protected:
    // A screen whose search compares its dates as text, as typed, turns the impossible-date
    // refusal off.
    bool datesAsTyped = false;
};
