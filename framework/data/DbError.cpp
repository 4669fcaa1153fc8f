/*
 * Builds the error, storing its message both for what() and for message().
 */
#include "framework/data/DbError.h"

DbError::DbError(const QString& message, const QString& sqlState, const QString& detail)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState), m_detail(detail) {}
