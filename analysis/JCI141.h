#pragma once
#include "analysis/PaymentAccount.h"
#include "framework/ZZI000.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class QComboBox;
class QLabel;
class QProgressBar;

// 입금 수단별 계정 변경: payment lines chosen through the payment search condition window are
// booked under another payment method. A press on a line's method opens a list of the methods
// marked for account changes over the cell; a chosen method marks the line. The save hands each
// marked line to PR_JCI010_04 in one transaction, then lists the lines again under their new
// methods. The screen has the work screens' frame and status line but no hot keys of its own.
class TfrmJCI141 : public TfrmZZI000 {
    Q_OBJECT
public:
    explicit TfrmJCI141(QWidget* parent = nullptr);

    PaymentConditionBar conditions;  // with the button sbtCondition
    DataGrid* rgrGrid;
    QLabel* lblCount;
    QPushButton* bbtSave;
    QPushButton* bbtCancel;  // hidden and disabled: nothing to cancel
    QComboBox* cbxTemp;      // method names, over the clicked cell
    QComboBox* cbxCode;      // the codes of cbxTemp's items, never shown
    QProgressBar* gauge;     // over the status line's message during a save
    StoredProc prcProc;

    void sbtConditionClick(QObject* sender);
    void LoadPaymentRows(const PaymentFilter& filter);
    void LoadTargetPayCodes(const QString& currentName);
    bool HasChangedRows() const;
    // A mouse press on a grid cell (row and grid column).
    virtual void rgrGridMouseDown(int row, int column);
    virtual void cbxTempSelect(int index);
    virtual void bbtSaveClick(QObject* sender);
    void bbtCloseClick(QObject* sender) override;

    bool rowsLoaded() const { return m_rowsLoaded; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void placeEditor(int row, int column);

    bool m_rowsLoaded = false;
    int m_clickedRow = -1;
};
