#pragma once
#include <QString>
#include <stdexcept>

// A workbook that cannot be written or read: a missing or broken file, a sheet past the
// spreadsheet's limits. message() is the text shown to the user (what() holds it in UTF-8).
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
