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

}  // namespace FacilityProcs
