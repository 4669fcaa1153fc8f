#pragma once
#include "framework/data/SqlText.h"
#include <QString>

class ProcContext;

// What the procedures of the gate, gondola and visitor-card screens share.
namespace FacilityProcs {

// The values every change records: U_EMP_NO and U_IP from AU_EMP_NO and AU_IP, U_DATE now.
NamedValues audit(const ProcContext& ctx);

// Refuses text that is no "yyyymmdd" date of the calendar: "<label> [text] 은(는) 올바른
// 날짜가 아닙니다."
void requireDate(const ProcContext& ctx, const QString& ymd, const QString& label);

// Refuses text that is no whole number of at least `minimum`; returns the number.
qint64 requireCount(const ProcContext& ctx, const QString& text, const QString& label, qint64 minimum = 0);

// Refuses text other than "Y" and "N".
void requireYesNo(const ProcContext& ctx, const QString& text, const QString& label);

// Serialises, for the rest of the transaction, every saving procedure that numbers or creates
// rows of one counter (a booking number series, a day's blocks): a second workstation waits here
// until this transaction has ended and then sees what it wrote. `counter` names the series
// ("JM020MS.RSV_NO", "JK040MS 20261205"); `table` is the table written, whose write lock SQLite
// takes at once (PostgreSQL takes an advisory transaction lock per counter).
void lockCounter(ProcContext& ctx, const QString& counter, const QString& table);

// Marks the gondola wait row of the table that keyCondition picks (over the named values)
// called or not by the ATIME_CHK mark: "Y" sets its boarding time IN_TIME to now unless it was
// called before, "N" clears it; the audit values of v are written with it. The number of rows
// changed.
int markBoarding(ProcContext& ctx, const QString& table, const QString& keyCondition, const QString& called,
                 NamedValues v);

}  // namespace FacilityProcs
