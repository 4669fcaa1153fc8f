#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The parameter string a report request carries in its query parameter rp, as the screens
// build it: "/rp", one or two blanks, then each value in square brackets, the brackets
// separated by one blank or none, blanks allowed after the last one:
//
//     /rp [20240601] [20240630] [3001]     /rp  [20240601] [20240630]
//     /rp [20240601] [20240630][N] (and a trailing blank)    /rp [a][b][SI]
//     /rp []   (one empty value)           /rp    (no values; also a missing rp)
//
// A value is the text between its brackets as it stands; it cannot hold a bracket. Returns the
// values, or nothing with the reason in error (Korean, for the viewer to show).
std::optional<QStringList> parseReportParams(const QString& text, QString* error = nullptr);
