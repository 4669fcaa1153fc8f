#pragma once
#include <QString>

class ProcContext;

// What the procedures of the POS menu groups, menu buttons and payment methods share.
//
// Their modes: "U" saves the record of the key (created or replaced), "I" adds a new one and
// refuses a key that is already taken (a number proposed as "highest + 1" that another
// workstation saved first), "D" deletes the record of the key.

// The outlet parameter, which must name a registered outlet.
QString requireOutlet(ProcContext& p, const QString& paramName);
// A whole number from 1 to highest; required. caption names the field in messages.
int requireNumber(const ProcContext& p, const QString& paramName, const QString& caption, int highest);
// The mode, one of "U", "I" and "D".
QString requireMode(const ProcContext& p);
