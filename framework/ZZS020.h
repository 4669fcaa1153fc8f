#pragma once
#include "framework/ClientDataSet.h"
#include "framework/ZZS010.h"

class DataGrid;
class QSplitter;
class QToolButton;

// The search screen with a result list: the grid rgrGrid fills panMain and shows cdsQuery, which
// open() fills from qryQuery. Columns can be moved and sized, Enter moves to the next cell and
// whole rows are selected. The grid's pop-up menu popGrid chooses the columns shown; it is built
// anew by every search (after the base's template; the screen's own search fills the grid after
// that) and does not open while the grid is in group mode. panInfo is a panel on the right,
// hidden until a screen shows it; splSplitter holds the grid and panInfo and shows its handle
// while panInfo is shown.
//
// bbtExcel "Excel" (Ctrl+F11) writes the result to a worksheet file and offers to open it.
class TfrmZZS020 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmZZS020(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZS020"),
                        Qt::WindowFlags flags = {});

    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    QPushButton* bbtExcel;
    DataGrid* rgrGrid;
    QSplitter* splSplitter;
    QFrame* panInfo;
    QMenu* popGrid;
    ClientDataSet cdsQuery{&qryQuery};

    void bbtSearchClick(QObject* sender) override;
    // Opens the column chooser at the point; refused silently in group mode.
    virtual void popGridPopup(const QPoint& globalPos);
    // An item of the chooser was clicked (the menu has toggled its check mark): the column at the
    // item's position is shown or hidden to match.
    virtual void popGridClick(QObject* sender);
    virtual void sbtFirstClick(QObject* sender);
    virtual void sbtPriorClick(QObject* sender);
    virtual void sbtNextClick(QObject* sender);
    virtual void sbtLastClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);

    // Writes the records of cdsQuery, as the grid's columns show them, to a worksheet file the
    // user names: the screen's caption as title, the column titles, then the records (a whole
    // number of a right-aligned column as a number, anything else as text). Returns the file's
    // full name, or empty text when nothing was written (the status line or a message says why).
    QString SaveResultToExcel();
};
