#pragma once
#include <QString>

class DataGrid;
class NumberEdit;
class QComboBox;

// The locker master JJ010MS: one row per locker, keyed by sex ("1" men, "2" women) and number
// (decimal text without leading zeros, compared and ordered as a number), with the UID of the
// wristband bound to it (one blank when none is).
namespace LockerKeys {

// Fills the grid with the lockers of the sex whose numbers lie in the range: number, status
// name, UID. The grid is emptied first; a database error leaves it empty and travels on.
void LoadLockers(DataGrid* grid, const QString& sexCode, qint64 fromNo, qint64 toNo);
// Stores the UID on the locker (one blank unbinds it), inside the caller's transaction. A band is
// stored only on a locker that has none: false when another workstation has bound one since.
bool SaveLockerUid(const QString& sexCode, const QString& lockerNo, const QString& uid);
// The number of the locker that carries the UID; empty when none does.
QString FindLockerByUid(const QString& uid);
int CountLockersInRange(const QString& sexCode, qint64 fromNo, qint64 toNo);
// Inserts a locker row for every number of the range, in working order and without a band.
void CreateLockerRange(const QString& sexCode, qint64 fromNo, qint64 toNo);

// The checks of a sex and number range, in this order, each telling the user and focusing the
// field before it ends the handler silently: a sex, a start number, an end number, a start not
// after the end.
void CheckRange(QComboBox* sex, NumberEdit* fromNo, NumberEdit* toNo);
// The sex value of the combo: "1" 남자, "2" 여자; empty when none is chosen.
QString SexCode(const QComboBox* sex);
// A combo of the two sexes (남자 / 여자 with the values "1" / "2"), the first chosen, and a
// number edit of at most five digits.
QComboBox* makeSexCombo(QWidget* parent, const QString& name);
NumberEdit* makeLockerNoEdit(QWidget* parent, const QString& name);

// The conditions 성별 (cboSex) and 락카번호 (wneLockerNoFrom ~ wneLockerNoTo) of a search panel.
struct RangeConditions {
    QComboBox* sex;
    NumberEdit* fromNo;
    NumberEdit* toNo;

    // Hands the three to the screen's members.
    const RangeConditions& assignTo(QComboBox*& sexField, NumberEdit*& fromField, NumberEdit*& toField) const {
        sexField = sex;
        fromField = fromNo;
        toField = toNo;
        return *this;
    }
    // Puts them with their captions into the panel's row, followed by an action of the screen
    // when one is given.
    void addTo(QWidget* searchPanel, QWidget* action = nullptr) const;
};
RangeConditions makeRangeConditions(QWidget* searchPanel);

}  // namespace LockerKeys

// What a locker's wristband holds: block "0" marks the band as a locker key, block "2" names
// the locker. Each block is 16 bytes, handed to the reader as hexadecimal digits with the card key.
namespace LockerWristbandData {

inline constexpr char kCardKey[] = "A5C3E19D7B42";

QString block0();
// The sex digit, the locker number as the list shows it (no leading zeros), then 28 zeros:
// 32 digits for a three-digit locker, fewer or more for others (the reader fills or cuts the
// block's zeros).
QString block2(const QString& sexCode, const QString& lockerNo);

}  // namespace LockerWristbandData
