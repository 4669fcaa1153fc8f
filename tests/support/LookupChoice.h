#pragma once
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include <QDialog>
#include <QTest>
#include <QWidget>

// F1 in a look-up field whose window the clerk closes having chosen a code and its name, and no
// further part (an outlet without a POS, say).
inline void chooseInLookUpWindow(QWidget* field, const QString& code, const QString& name) {
    Modal::setExecHook([code, name](QDialog*) {
        helpResultCode = code;
        helpResultName = name;
        return 1;
    });
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    Modal::setExecHook({});
}
