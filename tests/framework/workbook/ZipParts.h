#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Reading and writing the parts of a zip package directly, to look inside written workbooks
// and to build workbooks by hand.
QByteArray zipPart(const QString& zipPath, const QString& name);
void writeZip(const QString& zipPath, const QList<QPair<QString, QByteArray>>& parts);
