#pragma once
#include "framework/data/SqlText.h"
#include <QList>
#include <QString>
#include <Qt>

// The statements of the ticket-type sales screen and the columns of its panes. Every statement is
// put together from fixed parts only: the pane, its mode or variant and whether POS 83 is left
// out choose them; what the user typed is bound as a parameter (SALE_DATE_FROM, SALE_DATE_TO,
// UPJANG_CODE, POS_NO, TICKET_KIND, GUEST_TYPE, ACCEPT_MEMBER_NO).
namespace TicketSales {

// What a column holds: the cut of its text, or a number.
enum class Cell {
    Text,      // at most 16 bytes
    LongText,  // outlet and menu texts: at most 30 bytes
    Quantity,  // a whole number without separators
    Amount,    // a whole number with thousands separators
    Code       // the hidden ticket-kind code
};

struct PaneColumn {
    const char* field;
    const char* title;
    Qt::Alignment align;
    int width;
    Cell cell;
};

struct Pane {
    QList<PaneColumn> columns;  // in the order of the statement's select list
    QString sql;
};

// Which optional conditions have a value: an empty field applies no condition, so its part is
// left out of the statement (a given value is compared by plain equality, which the indexes
// serve).
struct Given {
    bool outlet = true;
    bool pos = true;
    bool ticketKind = true;
};

// How the detail pane sums the period's lines before it names them; both give the same rows.
enum class DetailSums {
    // Each line looks its menu row up, and the lines are summed per menu row: for a server that
    // sums by hashing, which then holds a few thousand sums whatever the ledger's length.
    PerMenuRow,
    // The lines are summed per key, and each sum looks its menu row up: for an engine that sums
    // by sorting the lines, which sorts them once either way and so looks up only the sums.
    PerLineKey
};

// How the detail pane sums on the engine `driver`.
DetailSums detailSumsOn(DbDriver driver);

// Modes "1" .. "3" and variants "1" .. "8"; an unknown one gives an empty pane.
Pane totalPane(const QString& mode, bool withoutAdjustmentPos, const Given& given = {});
Pane ticketPane(const QString& mode, bool withoutAdjustmentPos, const Given& given = {});
Pane detailPane(const QString& variant, bool withoutAdjustmentPos, const Given& given, DetailSums summing);

// LIFT_QTY, ONCE_QTY and TOTAL_QTY of the day :SALE_DATE.
QString quantityLineSql();
// CNT: the member's lines that carry a card number; `from` and `to` tell which dates are given.
QString cardCountSql(bool from, bool to, const Given& given);

}  // namespace TicketSales
