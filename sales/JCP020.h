#pragma once
#include "framework/print/ZZP010.h"

// The print of one POS's sales lines of a day (A4 landscape): date, POS, bill, line, menu,
// class, ticket kind, quantity, amount, status and the sale flag, with the quantity and amount
// totals under them.
class TfrmJCP020 : public TfrmZZP020 {
    Q_OBJECT
public:
    explicit TfrmJCP020(QObject* parent = nullptr);

    PrintLabel* qrlSearchDuration;  // the period line under the title
    PrintLabel* qrlSumQty;
    PrintLabel* qrlSumAmt;

    // Reads the lines of the date, outlet and POS into qryQuery and writes their totals into the
    // summary.
    void LoadLines(const QString& saleDate, const QString& outlet, const QString& pos);

    // The statement of the lines: one row per line with MENU_INFO (menu name with its code),
    // DAESO_NAME, TICKET_NAME and the status GUBUN.
    static QString linesSql(const QString& conditions);
};
