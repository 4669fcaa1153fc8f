#pragma once
#include <QString>
#include <stdexcept>

// The one error type of the data layer: a failed statement, a refused connection, or a stored
// procedure that refuses. message() is the text the screens show after their own wording: a
// procedure's own refusal; for a statement the database refused, the database's message under a
// Korean line on a known cause; for a connection that could not be made or kept, a Korean
// description of it. detail() then keeps the driver's whole text, which the error box offers as
// its details.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& sqlState = {}, const QString& detail = {});
    const QString& message() const { return m_message; }
    // SQLSTATE of the server where it gave one ("53300" too many connections), else empty.
    const QString& sqlState() const { return m_sqlState; }
    // The driver's or server's whole text behind a failure; empty for the program's own refusals.
    const QString& detail() const { return m_detail; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
};
