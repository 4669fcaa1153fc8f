#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

class QLabel;

// The picture of JPEG data; a null image for data that is not one whole JPEG picture (empty,
// cut short, broken, or of an absurd size).
QImage DecodeJpeg(const QByteArray& data);

// Photos kept by other modules of the suite, shown in an image label. Each clears the label,
// then, for a number of exactly 10 characters, shows the stored JPEG picture of that number.
// True when a picture is shown; a missing or broken picture leaves the label empty. A database
// error travels on.
bool LoadRfTicketPhoto(const QString& rfNumber, QLabel* image);  // season passes (KG220MS)
bool LoadMemberPhoto(const QString& memberNo, QLabel* image);    // members (BX010MS)
