#pragma once
#include <QMap>
#include <QString>
#include <vector>

class QDialog;
class QWidget;

namespace ProgramSearches {

// How a clerk searches each program of the dispatcher table on the tests' demo: the conditions
// the screen opens with, the first useful choice when they show nothing, the button that
// searches and the condition dialog it opens, and what the search then shows.

// What a search shows: rows in the screen's grids, a report of the report service with figures,
// a refusal (the screen's message box), or nothing (an opening condition that the user must
// fill first; the choice below then shows what the demo holds for it).
enum class Shows { Rows, Report, Refusal, Nothing };

struct Field {
    const char* name;   // a line edit (its text), combo box ("#n": that item, else the first item
    const char* value;  // containing the text), check box or radio button ("1": checked); a value
};                      // "=SELECT …" is the first value the statement finds (:TODAY is today)

struct Expectation {
    Shows opening;                      // the search with the conditions the screen opens with
    const char* refusal = nullptr;      // the refusal's text
    std::vector<Field> choice = {};     // the first useful choice, when the opening shows no data
    Shows chosen = Shows::Rows;         // what the search shows with it
    const char* button = "bbtSearch";   // the button that searches
    std::vector<Field> dialog = {};     // the condition dialog the button opens, confirmed
    const char* grid = nullptr;         // the grid whose rows count (any grid when none)
    const char* shows = nullptr;        // a text one of the chosen search's cells shows
    bool fromService = false;           // the refusal is the report service's, within the viewer's box
};

constexpr Shows Rows = Shows::Rows;
constexpr Shows Report = Shows::Report;
constexpr Shows Refusal = Shows::Refusal;
constexpr Shows Nothing = Shows::Nothing;

// Every program of the dispatcher table, by program id.
const QMap<QString, Expectation>& programSearches();

// The value a field of a choice takes ("=SELECT …" read from the database, :TODAY today).
QString fieldValue(const Field& field);
// Puts the value into the control of that name under screen (a line edit, combo box, check box
// or radio button); a missing control fails the test.
void setField(QWidget* screen, const Field& field);
// A condition dialog a search button opened, filled with the fields and confirmed as its exec()
// would end (shown first, since a dialog fills its lists when it is shown); without fields it is
// closed unanswered. For a test's modal-window hook.
int confirmConditions(QDialog* dialog, const std::vector<Field>& fields);

}  // namespace ProgramSearches
