#pragma once
#include <QString>
#include <QStringList>

class ReportViewer;

// Reports of the report server as the sales screens open them: the address of a report file
// and the parameter string that travels with it.

// The report server, or the second server two of the launchers use.
enum class ReportServer { Main, Second };

// The report's file on its server: the server's report folder (from the program INI), the report
// name as it stands, ".mrd".
QString ReportAddress(const QString& reportName, ReportServer server = ReportServer::Main);

// How the values stand in a parameter string:
//   Standard     "/rp [a] [b] [c]"
//   WideStart    "/rp  [a] [b] [c]"   two blanks after "/rp"
//   JoinedThird  "/rp [a] [b][c] "    no blank before the third bracket, one after the last
enum class ParamLayout { Standard, WideStart, JoinedThird };

// The parameter string of the values in the report's order, each inserted as it stands (an empty
// value gives "[]").
QString ReportParams(const QStringList& values, ParamLayout layout = ParamLayout::Standard);

// The server reads a value up to its "]": a value holding a bracket would shift every value after
// it. Such a value is refused with a message and the handler ends.
void RequireBracketFree(const QStringList& values);

// Sets the viewer's AutoAdjust and ZoomRatio (a negative autoAdjust leaves both as they are) and
// opens the report. The viewer shows its own errors; the result is not needed.
void OpenServerReport(ReportViewer* viewer, const QString& address, const QString& params, int autoAdjust = 0,
                      int zoomRatio = 90);
