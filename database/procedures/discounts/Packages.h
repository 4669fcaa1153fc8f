#pragma once
#include "framework/data/SqlText.h"
#include <QString>

class ProcContext;

// Packages (JI010MS) and their lines (JI010DT) as the package procedures write them.
//
// Package numbers are digits only, six of them from 200001 on: the highest number of that form
// plus one, drawn inside the saving transaction while the package writers are held (the sale
// lines of the package outlet carry the number, so it never starts like a family of the number
// register).
namespace Packages {

// Holds every other package writer until this transaction ends; then nextNumber() is safe.
void lock(ProcContext& p);
QString nextNumber(ProcContext& p);

bool exists(ProcContext& p, const QString& package);

// The package master of the register ("52" number); refused when there is none.
QString requireMaster(ProcContext& p, const QString& master);

// A header row: the columns of JI010MS by name (PAKAGE_NO included), with the audit values.
void insertHeader(ProcContext& p, const NamedValues& columns);
// One line of a package; MENU_ITEM1 and MENU_ITEM2 default to "1".
struct Line {
    int seq = 0;
    QString outlet;
    QString menu;
    QString roomType;
    QString nights;
    qint64 quantity = 1;
    qint64 amount = 0;
};
void insertLine(ProcContext& p, const QString& package, const Line& line, const NamedValues& audit);

// Removes the package with its lines; refused when a sale line carries its number.
void remove(ProcContext& p, const QString& package);

// An amount or count of an imported cell: empty reads as 0, a whole number with separators
// ("1,200", "1200.0") as that number; anything else, a fraction included, is refused naming the
// caption.
qint64 amount(const ProcContext& p, const QString& param, const QString& caption);

}  // namespace Packages
