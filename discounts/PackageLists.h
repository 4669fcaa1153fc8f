#pragma once
#include <QString>

class QComboBox;

// The choice lists of the package screens. Each begins with "전체" (an empty value); a list
// that cannot be read is reported with the database's message after `errorPrefix`, and the
// screen stays usable.
namespace PackageLists {

// Room seasons (C0012 offered with ITEM1 'Y'): "code : name".
void fillSeasons(QComboBox* combo, const QString& errorPrefix);
// Room types (DA009 offered with ITEM12 'Y', in ITEM7 order): the code alone.
void fillRoomTypes(QComboBox* combo, const QString& errorPrefix);
// The code of the chosen item; empty for "전체".
QString chosenCode(const QComboBox* combo);

}  // namespace PackageLists
