#pragma once
#include <QString>
#include <QStringList>

class QObject;
class QWidget;
class RecordSet;
class TfrmZZP010;

// What the sales reports share: the eleven parts of a sale amount and their sums in SQL, the
// amount texts the report rows carry, the totals of their footers and summaries, and the way a
// report screen prints or previews its layout.
namespace SalesReport {

// The parts of a sale amount in the order the report rows return them: net amount, VAT and
// service charge, then the other taxes and levies.
const QStringList& taxParts();

// "SUM(L.NET_AMT) AS NET_AMT, SUM(L.VAT_AMT) AS VAT_AMT, ..." over the parts (alias may be
// empty).
QString partSums(const QString& alias);

// The sum of the ten parts after the net amount, each missing part counting 0.
QString totalTaxSum(const QString& alias);

// An amount as the report rows show it: thousands separators and a minus sign when negative
// ("1,234", "-56,000"). Every digit is shown, however wide the value.
QString amountText(qint64 value);

// The value of an amount text: its separators and surrounding blanks taken out; empty text is
// 0. Text that is not a whole number is refused with an error naming it.
qint64 amountValue(const QString& text);

// A total as the footers and summaries show it ("###,###,###"), "0" for a zero total.
QString totalText(qint64 value);


// Turns the numbers of the given fields into amount texts (a missing value as 0), and of the
// quantity fields into plain whole numbers, for every record.
void formatAmounts(RecordSet& records, const QStringList& amountFields, const QStringList& quantityFields = {});

// Prints the layout when the request came from the print button itself, and shows the preview
// for every other way in (the F11 key, the preview button, Shift+F11). False when printing was
// cancelled or failed.
bool printOrPreview(TfrmZZP010& layout, const QObject* sender, const QWidget* printButton, QWidget* parent);

}  // namespace SalesReport
