#pragma once

class QWidget;

// Refuses a search whose conditions hold a date that is no date of the calendar ("2027-02-30",
// "2026-13-45", "2026-11-  "): the first such date field among the conditions gets the focus,
// IsDateText tells the user, and the handler ends silently. Empty date fields, and fields the
// user cannot type into (hidden, disabled or read-only), are left alone.
void refuseImpossibleDates(QWidget* conditions);
