/*
 * Builds the grid-editing screen with two policy switches on: askBeforeCancel and
 * footersOnEveryColumn.
 */
#include "framework/ZZI090.h"

TfrmZZI090* frmZZI090 = nullptr;

TfrmZZI090::TfrmZZI090(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : GridEditScreen(parent, formName, flags, GridEditPolicy{.askBeforeCancel = true, .footersOnEveryColumn = true}) {}
