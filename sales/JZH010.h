#pragma once
#include "framework/ZZH010.h"

class DataGrid;
class QLabel;

// The sales lines behind a row of an analysis screen, in one of three views chosen by
// salesDetailMode (sales/SalesDetailArgs.h): the lines of a group or banquet bill summed per
// menu, price and sale time ("01", "02"); a member's lines paid by a card recorded on the line
// ("50"); all lines of one bill ("60"). Read only; the view is built when the window is shown.
class TfrmJZH010 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmJZH010(QWidget* parent = nullptr);

    QLabel* lblTitle;
    DataGrid* rgr_Grid;
    QPushButton* bbtExcel;

    // Empties the grid and builds the view of the current mode.
    virtual void FormActivate();
    virtual void bbtExcelClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct View;
    void build(const View& view);
};
