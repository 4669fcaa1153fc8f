#pragma once
#include "framework/data/SqlText.h"
#include <QString>
#include <QStringList>

class SqlQuery;

// The look-up kinds as data: what the code window lists for each help type, what the outlet
// window lists for each variant, and the statement that checks a typed code directly.
//
// Statements carry the caller's identifiers as placeholders, filled only from the fixed lists
// below: {T} table, {C} code column (outlets), {G} code column (code types that name one),
// {N} name column, {ITEM} the attribute column of helpItemColumn. Everything else is a bound
// parameter:
//   :EMP_NO       the user (outlet visibility)      :TEXT    the search text as a LIKE pattern
//   :CODE         the typed code                    :CODE_NUMBER  the typed code as a number
//   :GROUP        the caller's code-group argument  :HEAD    the code group of the help type
//   :OUTLET       helpOutletCode                    :LARGE   helpLargeClassCode
//   :FILTER1, :FILTER2  helpFilter1/2 as text       :LEN     helpFilter1 as a number

// One help type of the code window.
struct CodeHelpType {
    int type = 0;
    QString group;        // the code group (ZX010MS HEAD) the window lists
    QString frameLabel;   // over the search edit
    QStringList titles;   // of grid columns 0, 1 and 2
    QString listSql;      // without a search text; empty: nothing until a text is entered
    QString searchSql;    // with a search text; empty: the list, whatever was typed
    QString directSql;    // the check of a typed code; empty: the window alone
    int codeColumn = 0;   // a choice returns this column as code and the next as name
    bool nameHidden = false;  // the name column is not shown (it still is the name returned)
    bool typeView = false;    // three columns shown, no search bar
};

// One outlet list of the outlet window.
struct OutletHelpVariant {
    int variant = 0;
    QString listSql;      // at creation
    QString searchSql;    // with a search text (:TEXT)
    QString directSql;    // the check of a typed code
    bool withPosList = false;  // the POS numbers of the current outlet are offered too
};

// nullptr for a type or variant the windows do not know.
const CodeHelpType* findCodeHelpType(int type);
const OutletHelpVariant* findOutletHelpVariant(int variant);

// The same, refusing an unknown one with an error.
const CodeHelpType& requireCodeHelpType(int type);
const OutletHelpVariant& requireOutletHelpVariant(int variant);

// Identifiers handed in by callers: a table the look-ups read and one of its look-up columns,
// or one of the attribute columns ITEM1 .. ITEM15 of the common codes. Anything else is
// refused with an error; the result is the upper-case name.
QString lookupTable(const QString& name);
QString lookupColumn(const QString& table, const QString& name);
QString attributeColumn(const QString& name);

// The identifiers a statement names, checked and put in its placeholders.
struct LookupIdentifiers {
    QString table, codeColumn, nameColumn, itemColumn;
};
QString withIdentifiers(const QString& sql, const LookupIdentifiers& ids);

// The same, with the parameters the statement names. The last statements made are kept, since a
// field is checked again and again with the same identifiers.
struct LookupStatement {
    QString sql;
    QStringList params;
};
LookupStatement lookupStatement(const QString& sql, const LookupIdentifiers& ids);

// A LIKE pattern that finds the text anywhere; its own % _ and \ are taken literally (the
// statements say ESCAPE '\').
QString containsPattern(const QString& text);
// The same for the texts that begin with the text.
QString startsWithPattern(const QString& text);

// What one call looks up: the window's search text, the typed code, the caller's code-group
// argument and the code group of the help type. The other values come from the look-up state
// and the user.
struct LookupArgs {
    QString searchText, code, group, head;
};
// The values of the named parameters (see above).
NamedValues lookupValues(const QStringList& names, const LookupArgs& args);
// Sets the parameters the query's statement names.
void bindLookup(SqlQuery& query, const LookupArgs& args);
