/*
 * Goes through the mask edits under a search panel and ends the handler at the first one laid out
 * as a date that IsDateText rejects.
 */
#include "framework/SearchDates.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/grid/MaskEdit.h"
#include <QWidget>

namespace {

// A field whose mask shows "yyyy-mm-dd".
bool showsDate(const QString& masked) {
    return masked.size() == 10 && masked.at(4) == u'-' && masked.at(7) == u'-';
}

}  // namespace

void refuseImpossibleDates(QWidget* conditions) {
    if (!conditions) return;
    for (MaskEdit* field : conditions->findChildren<MaskEdit*>()) {
        // isVisibleTo judges relative to the panel, so fields still count while the panel itself
        // is hidden.
        if (!field->isVisibleTo(conditions) || !field->isEnabled() || field->isReadOnly() || field->isBlank()) continue;
        const QString masked = field->maskedText();
        if (!showsDate(masked) || IsDateText(masked)) continue;
        field->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
}
