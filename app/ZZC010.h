#pragma once
#include <QWidget>

class QImage;
class QLabel;
class QRegion;

// The splash window shown while the program starts: the picture, shaped by its mask, with the
// application title and the program version.
class TfrmZZC010 : public QWidget {
public:
    TfrmZZC010();  // FormCreate
    ~TfrmZZC010() override = default;

    // Shows the window and paints it at once; nothing is shown when the mask left no shape.
    void showPainted();

private:
    QLabel* imgImage;
    QLabel* lblProjectNameShadow;
    QLabel* lblProjectName;
    QLabel* lblVersion;
    QLabel* lblFooter;
};

// The window shape of a 1-bit mask (dark pixels = window, light pixels = see-through): every
// horizontal run of window pixels becomes a one-pixel-high rectangle of the region. The mask is
// read in rows padded to 16 pixels; padding and rows at or below windowHeight are see-through.
QRegion MaskToRegion(const QImage& mask, int windowHeight);

// The program's version as "major.minor.release.build"; empty when the build gave none.
QString FileVersionText();
