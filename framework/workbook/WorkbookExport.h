#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Handing a written workbook to the user: it is saved as a file and opened with the desktop's
// program for spreadsheets, where the user looks at it, saves it elsewhere or prints it.
namespace WorkbookExport {

// A new file name under the user's temporary folder: `name` (a program id or caption), the
// moment of the export and ".xlsx", e.g. "JCS030_20240115_093000.xlsx".
QString temporaryPath(const QString& name);

// Opens the file with the desktop's program for its type. When the desktop has none, the user
// is told where the file is, after choosing where to keep it when it was written to the
// temporary folder ("Excel이 설치되어 있지 않습니다." and the path), and the result is false.
bool open(const QString& path);

// The common export: titles in row 1 on yellow, the rows' shown texts from row 2, fitted
// columns, saved as temporaryPath(name) and opened. Returns the file's path, or an empty text
// when it was written but no program could open it. A file that cannot be written throws
// WorkbookError.
QString exportTitledRows(const QString& name, const QStringList& titles, const QList<QStringList>& rows);

// Replaces the opening (tests open nothing): the hook gets the path and tells whether a
// program took it. An empty hook restores the desktop's.
using OpenHook = std::function<bool(const QString& path)>;
void setOpenHook(OpenHook hook);

}  // namespace WorkbookExport
