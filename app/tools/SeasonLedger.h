#pragma once
#include <QDate>
#include <QtGlobal>

class Database;

// Replaces the demo's sales ledger by one of about `lines` sales lines over the demo's outlets,
// POS terminals and menus, ending on the last day of the demo calendar (2027-03-31 for a demo laid
// around its base day, as many days later as the demo was laid around `today`) and reaching back
// as many days as the size needs. The same size gives the same rows on either engine, a given day
// holds the same bills at every size, and moving the demo moves the ledger's dates only.
//
// Each POS rings up 12 to 26 bills a day of one to three lines; about 2 % of the lines are voided
// (the line stays beside its "N" twin, so that every bill's lines come to its payments),
// some are COMP (amount 0), one in nine takes a 10 % discount, one bill in 41 is a return. POS of
// the multi-outlet map sell every third bill for a mapped outlet (the payment stands under the
// physical outlet with the "000" transfer pair). Card payments carry their approval. Two cashier
// shifts a day per POS, closed; every day but the last four is closed for every outlet. Outlets
// without POS have a few manual sales a day. From 300,000 lines on, every outlet gets ten times
// its menus (copies under new codes), as a large resort has.
//
// Every line carries its amount split as the POS splits it (SplitLineAmount, by its menu's price).
//
// Written day by day from the first day on, through the engine's bulk path, the ledger's indexes
// built once at the end: on SQLite prepared inserts of many rows straight through the library,
// in one transaction, the lines on a thread of their own while the next day is made, the rest in
// a scratch file beside the database, on a connection and thread of its own, copied in with its
// indexes at the end (the file goes when the transaction ends); on PostgreSQL COPY over up to four
// connections at once, each in a transaction of its own, after the emptied tables are committed
// (a failure there leaves the ledger tables partly filled, with their indexes). Returns the
// number of lines written.
qint64 GenerateSeasonLedger(Database& db, qint64 lines, const QDate& today = QDate());

// The parts of an amount: supply value, VAT and service charge.
struct TaxSplit {
    qint64 net = 0, vat = 0, tip = 0;
};

// A sales line's amount split as the POS splits it, by its menu's price and the parts the menu
// keeps of it (whole won; the menus keep no part but these three): supply value and service
// charge in the proportions of the price, each rounded to the nearest won, and VAT what is left,
// so that the parts always come to the amount and a line of the full price carries the menu's
// own parts. A menu kept without its parts is split by its tax flag: a taxable price holds 10 %
// VAT on its supply value. A negative amount (a return, a voided twin) splits as its positive
// counterpart, negated.
TaxSplit SplitLineAmount(qint64 amount, qint64 price, const TaxSplit& priceParts, bool taxable);
