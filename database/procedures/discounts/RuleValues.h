#pragma once
#include "framework/data/SqlText.h"
#include <QString>

class ProcContext;

// The checks the discount-rule procedures make of their parameters before they write. Each one
// refuses a bad value with a message that names the field by its caption on the screens.
namespace RuleValues {

// The trimmed text; refused when empty: "[caption] 는 필수 입력 항목입니다.".
QString required(const ProcContext& p, const QString& param, const QString& caption);

// The trimmed text, refused when longer than `bytes` bytes of code page 949.
QString limited(const ProcContext& p, const QString& param, const QString& caption, int bytes);

// A whole number; refused when the value is not one. An empty value is refused when required,
// otherwise it reads as a NULL (an invalid QVariant of type qint64).
QVariant whole(const ProcContext& p, const QString& param, const QString& caption, bool required = true);

// A rate in percent from 0 to 100; empty reads as 0.
double rate(const ProcContext& p, const QString& param, const QString& caption);

// A date "yyyymmdd" (a dashed "yyyy-mm-dd" is taken too); empty stays empty unless required.
QString date(const ProcContext& p, const QString& param, const QString& caption, bool required = false);

// "Y" or "N" (the first character of a chosen item such as "Y : 사용").
QString yesNo(const ProcContext& p, const QString& param, const QString& caption);

// Refuses a detail code that its common-code group does not hold: "[caption] ... 없습니다.".
void requireCode(ProcContext& p, const QString& group, const QString& code, const QString& caption);
// Refuses an outlet code that the outlet master does not hold.
void requireOutlet(ProcContext& p, const QString& outlet);

// U_DATE (the clock's now), U_EMP_NO and U_IP from the call's audit parameters, named as the
// procedure declares them ("PU_EMP_NO" or "AU_EMP_NO", ...).
NamedValues audit(const ProcContext& p, const QString& empParam, const QString& ipParam);

}  // namespace RuleValues
