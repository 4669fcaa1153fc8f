/*
 * Builds the search dialog under the fixed form name frmZZH091.
 */
#include "framework/ZZH091.h"

TfrmZZH091* frmZZH091 = nullptr;

TfrmZZH091::TfrmZZH091(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmZZH091")) {}
