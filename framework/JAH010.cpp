/*
 * Sets a help dialog's form name and title; its global pointer starts null.
 */
#include "framework/JAH010.h"

TfrmJAH010* frmJAH010 = nullptr;

TfrmJAH010::TfrmJAH010(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJAH010")) {
    setWindowTitle(QStringLiteral("기본 Help"));
}
