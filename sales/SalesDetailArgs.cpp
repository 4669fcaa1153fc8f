/*
 * Holds the single shared instance of each drill-down argument block.
 */
#include "sales/SalesDetailArgs.h"

PaymentDetailArgs paymentDetailArgs;
QString salesDetailMode;
std::array<QString, 8> salesDetailGroupArgs;
std::array<QString, 6> salesDetailCardArgs;
std::array<QString, 6> salesDetailPayArgs;
