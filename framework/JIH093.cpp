/*
 * Lists an outlet's middle types under a large type picked in a combo. TargetOutlet has to be set
 * before the window is shown, because FormShow fills the combo from it; a search then combines the
 * outlet with the combo's current code. Showing the window does not itself start that search here.
 */
#include "framework/JIH093.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

TfrmJIH093* frmJIH093 = nullptr;

TfrmJIH093::TfrmJIH093(QWidget* parent) : CodePickerScreen(parent, QStringLiteral("frmJIH093")) {
    // The cast relies on the base having given panSearch a horizontal layout. Inserting at 0 and 1
    // puts label and combo ahead of what the row already holds.
    auto* searchRow = static_cast<QHBoxLayout*>(panSearch->layout());
    lblTypeCode1 = new QLabel(QStringLiteral("대 분 류"), panSearch);
    lblTypeCode1->setObjectName(QStringLiteral("lblTypeCode1"));
    wcbTypeCode1 = new QComboBox(panSearch);
    wcbTypeCode1->setObjectName(QStringLiteral("wcbTypeCode1"));
    wcbTypeCode1->setMinimumWidth(160);
    searchRow->insertWidget(0, lblTypeCode1);
    searchRow->insertWidget(1, wcbTypeCode1);
}

// The outlet's large types into the combo, the first one chosen; a list that cannot be read
// leaves the combo empty.
void TfrmJIH093::FormShow() {
    CodePickerScreen::FormShow();
    // Without this, a second showing would append its types to those of the previous outlet.
    wcbTypeCode1->clear();
    try {
        SqlQuery types;
        types.setSql(QStringLiteral("SELECT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                    "AND LENGTH(TYPE_CODE) = 2 ORDER BY TYPE_CODE"));
        types.setParam(QStringLiteral("UPJANG_CODE"), TargetOutlet);
        types.open();
        for (int r = 0; r < types.recordCount(); ++r) wcbTypeCode1->addItem(types.cellText(r, 1), types.cellText(r, 0));
    } catch (const DbError&) {
    }
    if (wcbTypeCode1->count() > 0) wcbTypeCode1->setCurrentIndex(0);
}

void TfrmJIH093::bbtSearchClick(QObject* sender) {
    qryQuery.setSql(QStringLiteral("SELECT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                   "AND LENGTH(TYPE_CODE) = 4 AND SUBSTR(TYPE_CODE, 1, 2) = :TYPE_CODE ORDER BY TYPE_CODE"));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), TargetOutlet);
    // An empty combo has no item data, so an empty text is bound and the query still runs.
    qryQuery.setParam(QStringLiteral("TYPE_CODE"), wcbTypeCode1->currentData().toString());
    CodePickerScreen::bbtSearchClick(sender);
}
