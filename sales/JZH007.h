#pragma once
#include "framework/ZZH010.h"

class DataGrid;
class QLabel;

// The payment lines behind one amount of the receipts report (TfrmJCS060) for one cashier of
// one POS on one sale date, or, for the handed-in cash, the cashier's POS closes, of which the
// one the report names can be cancelled. Reads paymentDetailArgs (sales/SalesDetailArgs.h);
// the view is built when the window is shown.
class TfrmJZH007 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmJZH007(QWidget* parent = nullptr);

    QLabel* lblTitle;
    DataGrid* rgr_Grid;
    QFrame* panCloseCancel;
    QPushButton* bbtPosCloseCancel;
    QLabel* lbl_11;

    // Builds the view of the kind handed over, afresh from the database.
    virtual void FormActivate();
    virtual void bbtPosCloseCancelClick(QObject* sender);

    // The outlet's and the cashier's names for the cancel's question (empty when not found).
    void LoadCloseInfoNames();
    const QString& closeOutletName() const { return m_outletName; }
    const QString& closeCashierName() const { return m_cashierName; }

    struct ListKind;  // a kind that lists payment lines

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setTitle(const QString& title);
    void buildList(const ListKind& kind);
    void buildCloses();

    QString m_outletName;
    QString m_cashierName;
};
