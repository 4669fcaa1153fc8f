#pragma once
#include "sales/AuditListing.h"

// POS 입금 감사 현황: every payment line of the POS ledger, two grid lines per payment, with the
// prepaid card a payment names (its number, serial number and company) and the sum of the
// amounts under the amount column.
class TfrmJCS080 : public AuditListing {
    Q_OBJECT
public:
    explicit TfrmJCS080(QWidget* parent = nullptr);

    void bbtSearchClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;

protected:
    void printListing(bool toPrinter) override;

private:
    void buildGrid();
};
