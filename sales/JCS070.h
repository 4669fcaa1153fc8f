#pragma once
#include "sales/AuditListing.h"

// POS 판매 감사 현황: every sales line of the POS ledger with all its columns, two grid lines per
// sales line, many columns hidden until chosen from the grid's pop-up menu. Besides the period,
// outlet, POS and bill it searches by the number class of the member numbers and, for the
// gondola outlet 5002, by the reservation number at the end of the series-ticket code.
class TfrmJCS070 : public AuditListing {
    Q_OBJECT
public:
    explicit TfrmJCS070(QWidget* parent = nullptr);

    QLineEdit* edt_MemGubun;
    QPushButton* bbt_MemGubun;
    QLabel* lbl_MemGubun;
    QLabel* lblGonRsv;
    QLineEdit* edtGonRsv;

    void bbtSearchClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;
    virtual void edt_MemGubunKeyDown(int& key);
    virtual void bbt_MemGubunClick(QObject* sender);
    virtual void edt_search_upjang_codeChange();

    // The reservation condition of the search: "%" and the typed number (matched literally), or
    // empty while the field is hidden or empty.
    QString reservationPattern() const;

protected:
    void printListing(bool toPrinter) override;
    bool conditionKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildGrid();
};
