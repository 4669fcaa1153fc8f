#pragma once
#include <QDateTime>
#include <QString>
#include <QStringView>

// How cell contents look in a sheet: widths for fitting columns, and the shown text of a grid
// cell taken as a spreadsheet takes typed input.
namespace CellText {

// Width in character units of the longest line; a Hangul syllable (and any other wide East
// Asian character) counts two.
int displayWidth(QStringView text);

// Width in character units of a number shown with a number format ("" is General).
int numberWidth(double value, QStringView format);

// A grid cell's text read as a number the way a spreadsheet reads typed input: "1,234,000",
// "-1,234", "12", "0.5". Codes with leading zeros ("0012"), numbers of more than 15 digits
// (card numbers) and anything else stay text, since turning them into numbers would change
// what they say.
struct ShownNumber {
    bool ok = false;
    double value = 0;
    QString format;  // "#,##0", "#,##0.00", "0.0" or empty for General
};
ShownNumber parseShownNumber(QStringView text);

// A grid cell's text read as a date the way a spreadsheet reads typed input: "2026-11-20", or
// with its time "2026-11-20 09:12" and "2026-11-20 09:12:22". Eight digits ("20261120") stay
// what they are, since a code can look the same; so do days before 1900, which a sheet has not.
struct ShownDate {
    bool ok = false;
    QDateTime moment;
    QString format;  // "yyyy-mm-dd", "yyyy-mm-dd hh:mm" or "yyyy-mm-dd hh:mm:ss"
};
ShownDate parseShownDate(QStringView text);

}  // namespace CellText
