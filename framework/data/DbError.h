#pragma once
#include <QString>
#include <stdexcept>

// The one error type of the data layer: a failed statement, a refused connection, or a stored
// procedure that refuses. message() is the text the screens show after their own wording.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& sqlState = {});
    const QString& message() const { return m_message; }
    // SQLSTATE of the server where it gave one ("53300" too many connections), else empty.
    const QString& sqlState() const { return m_sqlState; }

private:
    QString m_message;
    QString m_sqlState;
};
