#pragma once
#include <QByteArray>
#include <QString>

// Code page 949 (Korean), the code page of worksheet files and of byte-counted text widths.
namespace Cp949 {
QByteArray encode(const QString& text);       // characters outside the code page become '?'
QString decode(const QByteArray& bytes);
int byteLength(const QString& text);          // a Hangul syllable counts 2
QString leftBytes(const QString& text, int bytes);  // never splits a character
}
