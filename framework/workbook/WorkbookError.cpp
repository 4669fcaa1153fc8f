/*
 * Builds the exception, giving the base class a converted copy of the message.
 */
#include "framework/workbook/WorkbookError.h"

WorkbookError::WorkbookError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}
