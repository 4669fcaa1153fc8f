#pragma once
#include <QList>
#include <QString>
#include <Qt>

// The statements of the ticket-type sales screen and the columns of its panes. Every statement is
// put together from fixed parts only: the pane, its mode or variant and whether POS 83 is left
// out choose them; what the user typed is bound as a parameter (SALE_DATE_FROM, SALE_DATE_TO,
// UPJANG_CODE, POS_NO, TICKET_KIND, GUEST_TYPE, ACCEPT_MEMBER_NO and the user as EMP_NO).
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

// Modes "1" .. "3" and variants "1" .. "8"; an unknown one gives an empty pane.
Pane totalPane(const QString& mode, bool withoutAdjustmentPos);
Pane ticketPane(const QString& mode, bool withoutAdjustmentPos);
Pane detailPane(const QString& variant, bool withoutAdjustmentPos);

// LIFT_QTY, ONCE_QTY and TOTAL_QTY of the day :SALE_DATE.
QString quantityLineSql();
// CNT: the member's lines that carry a card number.
QString cardCountSql();

}  // namespace TicketSales
