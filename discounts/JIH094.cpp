/*
 * Opens the TfrmJIH071 look-up under its own form name with withPackage false.
 */
#include "discounts/JIH094.h"

TfrmJIH094::TfrmJIH094(QWidget* parent) : TfrmJIH071(parent, QStringLiteral("frmJIH094"), false) {}
