#pragma once
#include <QString>
#include <array>

// What a report hands to the drill-down window it opens. These windows take no constructor
// arguments: the caller empties the block it uses, fills it, creates the window and shows it
// modally; the window only reads the block. The values stay until the next caller overwrites
// them.

// The payment detail window (TfrmJZH007), opened from the receipts report.
struct PaymentDetailArgs {
    QString saleDate;    // "yyyymmdd"
    QString outletCode;  // four characters
    QString posNo;       // as the report shows it ("01")
    QString cashier;     // employee number of the cashier
    QString closeCount;  // the shift's close count; read for kind "12" only
    QString kind;        // "1" .. "12", see PaymentDetailKind
};
extern PaymentDetailArgs paymentDetailArgs;

// The payment kinds of the receipts report, as their numbers travel in paymentDetailArgs.kind.
enum class PaymentDetailKind {
    Cash = 1,
    Card = 2,
    EasyCheck = 3,
    RoomCharge = 4,
    LockerCharge = 5,
    GroupCharge = 6,
    OnAccount = 7,
    ReservationSale = 8,
    ReservationDeposit = 9,
    AdvanceTransfer = 10,
    GiftCertificate = 11,
    CashierClose = 12,
};

// The sales detail window (TfrmJZH010): the view to show and the keys of each view.
//   "01", "02"  the lines of one group or banquet bill (salesDetailGroupArgs)
//   "50"        a member's lines paid by card (salesDetailCardArgs)
//   "60"        all lines of one bill (salesDetailPayArgs)
extern QString salesDetailMode;

// Modes "01" and "02": 0 sale date, 1 outlet (the bill's physical outlet), 2 POS number,
// 3 bill number, 4 accepting member number (group or event number), 5 the row's SALE_YN,
// 6 seller's employee number, 7 the row's payment code.
extern std::array<QString, 8> salesDetailGroupArgs;

// Mode "50": 0 date from, 1 date to (empty: open end), 2 outlet (empty: all), 3 POS number
// (empty: all), 4 ticket kind, 5 accepting member number.
extern std::array<QString, 6> salesDetailCardArgs;

// Mode "60": 0 sale date, 1 outlet, 2 POS number, 3 bill number; 4 and 5 unused.
extern std::array<QString, 6> salesDetailPayArgs;
