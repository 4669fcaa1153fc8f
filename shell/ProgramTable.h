#pragma once
#include <QString>
#include <QStringList>

// The programs this module offers and the long-lived windows it creates at start-up.
namespace ProgramTable {
// The screen class a program id opens: "Tfrm" + the id, but JAI010 opens TfrmJAI012 and JGI010
// opens TfrmJGI015. The id must match exactly (case and blanks count); any other id gives empty
// text.
QString screenClass(const QString& programId);

// Every program id of the table, in table order.
const QStringList& programIds();

// The classes of the long-lived windows, in the order they are created.
const QStringList& startupClasses();
}  // namespace ProgramTable
