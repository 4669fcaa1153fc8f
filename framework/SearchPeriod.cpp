/*
 * Builds date fields, places a from-to pair in a search panel's row and decides whether a field
 * may be left.
 */
#include "framework/SearchPeriod.h"
#include "framework/Helpers.h"
#include "framework/ScreenKit.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QLabel>

MaskEdit* makeDateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(QStringLiteral("yyyy-mm-dd"), parent);
    edit->setObjectName(name);
    edit->setFixedWidth(90);
    return edit;
}

SearchPeriod addSearchPeriod(QWidget* searchPanel, const QString& caption, const QString& fromName,
                             const QString& toName) {
    SearchPeriod period{makeCaption(searchPanel, caption), makeDateEdit(searchPanel, fromName),
                        makeDateEdit(searchPanel, toName)};
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(period.caption);
    line->addWidget(period.from);
    line->addWidget(makeCaption(searchPanel, QStringLiteral("~")));
    line->addWidget(period.to);
    line->addSpacing(8);
    // The panel must already have a box layout, since the cast is not checked.
    auto* row = static_cast<QBoxLayout*>(searchPanel->layout());
    // Nested layouts are no spacers, so a second period lands after the first; in a row of period,
    // stretch, button, at stops at 1. Without a stretch the line goes last.
    int at = 0;
    while (at < row->count() && !row->itemAt(at)->spacerItem()) ++at;
    row->insertLayout(at, line);
    return period;
}

bool dateFieldAccepted(const MaskEdit* field) { return field->isBlank() || IsDateText(field->maskedText()); }
