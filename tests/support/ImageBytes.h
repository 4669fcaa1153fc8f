#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A picture of one colour, encoded as a file of the format ("BMP", "JPG", "PNG") would hold it.
inline QByteArray imageBytes(int width, int height, Qt::GlobalColor color, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
