/*
 * Passes a form name to the grid-editing base; its global pointer starts null.
 */
#include "framework/JIH010.h"

TfrmJIH010* frmJIH010 = nullptr;

TfrmJIH010::TfrmJIH010(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJIH010")) {}
