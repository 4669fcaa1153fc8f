#pragma once
#include "framework/data/SqlText.h"
#include <QString>
#include <QStringList>
#include <functional>

class ProcContext;

// Numbers of the register BA040MS: ten characters whose leading digits name their family ("70"
// coupon masters, "9" non-member numbers, "50" exchange coupons, "7101" a coupon kind, ...).
//
// New numbers are drawn only here, inside the saving procedure's transaction, so that two
// workstations saving at once never get the same one:
//
//   NumberRegister::lockFamily(p, u"70"_s);     // held until the transaction ends
//   const QString number = NumberRegister::next(p, u"70"_s, u"7000000001"_s);
//   ... INSERT the row ...
//
// lockFamily makes every other writer of the family wait until this transaction has committed
// or rolled back; next() then sees every number committed before it.
namespace NumberRegister {

constexpr int kNumberLength = 10;

// Serialises the writers of a family for the rest of the transaction. PostgreSQL: an advisory
// transaction lock per family. SQLite: the database's write lock, taken at once.
void lockFamily(ProcContext& p, const QString& family);

// The highest number of ten digits that begins with prefix, plus one; `first` when the family
// has none. Refused when the family has no number left.
QString next(ProcContext& p, const QString& prefix, const QString& first);

// `count` numbers of a random kind: the kind and eight random digits (10000000 to 99999999), each
// in neither the register nor a coupon master's pool of random numbers (JI030TM), in the order
// drawn; every such number is as likely as any other. Candidates are looked up by their key, in
// batches, so the time grows with the numbers drawn, not with the numbers the kind holds. When
// the kind is crowded (candidates are often taken) or the draw is large, the numbers held are
// counted once, and a draw that would bring them above `limit` is refused with `refusal`. The
// caller holds the kind's lock (lockFamily).
QStringList drawRandom(ProcContext& p, const QString& kind, qint64 count, qint64 limit, const QString& refusal);

// Where drawRandom takes its eight digits from: a number from 10000000 to 99999999. Tests set a
// sequence of their own; an empty function gives the system's generator back.
void setRandomDigits(std::function<quint32()> digits);

// Whether the register holds the number.
bool exists(ProcContext& p, const QString& number);

// Inserts one register row per number, in batches: MEMBER_NO from `numbers`, PASSWORD_NO from
// `serials` when given (same length), every other column from `common` (column name -> value,
// the same for every row). U_SYS_DATE, U_EMP_NO and U_IP go in with `common`.
void insertRows(ProcContext& p, const QStringList& numbers, const QStringList& serials, const NamedValues& common);

// Deletes the numbers, in batches.
void deleteRows(ProcContext& p, const QStringList& numbers);

// The first of the numbers that a sale line accepted (IA010MS.ACCEPT_MEMBER_NO); empty when none.
QString firstUsed(ProcContext& p, const QStringList& numbers);

}  // namespace NumberRegister
