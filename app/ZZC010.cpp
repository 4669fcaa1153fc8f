/*
 * Builds a splash of fixed size from two resource images and a few labels, and cuts the window to
 * the dark part of the second image. The constructor prepares everything without showing it:
 * labels over the picture, the mask turned into a region, the window centred. showPainted() comes
 * afterwards and takes an empty region as the sign that there is nothing to show.
 */
#include "app/ZZC010.h"
#include "framework/session/Resources.h"
#include "framework/Messages.h"
#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <vector>

namespace {

constexpr int kWidth = 537;
constexpr int kHeight = 284;

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                  const QColor& color, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

TfrmZZC010::TfrmZZC010() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmZZC010"));
    setFixedSize(kWidth, kHeight);
    // The window belongs to whoever created it, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    ensureProgramResources();
    const QImage picture(QStringLiteral(":/MainImg/SPLASH"));
    const QImage mask(QStringLiteral(":/MainImg/SMASK"));

    imgImage = new QLabel(this);
    imgImage->setObjectName(QStringLiteral("imgImage"));
    imgImage->setGeometry(rect());
    imgImage->setPixmap(QPixmap::fromImage(picture));

    const QString title = applicationTitle();
    const QFont titleFont = pixelFont(QStringLiteral("NanumMyeongjo"), 24);
    const QRect titleRect(24, 176, kWidth - 48, 34);
    // Made before the title, so it lies beneath it, one pixel to the right and down.
    lblProjectNameShadow = makeLabel(this, "lblProjectNameShadow", titleRect.translated(1, 1), titleFont,
                                     QColor(0x80, 0x80, 0x00), Qt::AlignRight);
    lblProjectName = makeLabel(this, "lblProjectName", titleRect, titleFont, Qt::yellow, Qt::AlignRight);
    lblVersion = makeLabel(this, "lblVersion", QRect(24, 212, kWidth - 48, 18),
                           pixelFont(QStringLiteral("NanumGothic"), 12, true), Qt::white, Qt::AlignRight);
    lblFooter = makeLabel(this, "lblFooter", QRect(0, kHeight - 26, kWidth, 18),
                          pixelFont(QStringLiteral("NanumGothic"), 11), QColor(0xD0, 0xD8, 0xE4), Qt::AlignHCenter);
    lblFooter->setText(QStringLiteral("리조트 통합 관리 시스템  ·  프로그램을 시작하는 중입니다..."));

    setMask(MaskToRegion(mask, height()));
    lblProjectName->setText(title);
    lblProjectNameShadow->setText(title);
    lblVersion->setText(FileVersionText());

    // In a free area of 1920 x 1040 at the origin the centres are (959, 519) and (268, 141), which
    // puts the corner at (691, 378).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmZZC010::showPainted() {
    if (mask().isEmpty()) return;
    show();
    // Paints now; a queued paint event would wait for the event loop, which start-up has not
    // entered yet.
    repaint();
}

QRegion MaskToRegion(const QImage& mask, int windowHeight) {
    QRegion region;
    if (mask.isNull()) return region;
    const int width = mask.width();
    const int height = mask.height();
    // Rounds up to a multiple of 16: a width of 537 gives 552 / 16 = 34, so 544 pixels or 68 bytes
    // a row.
    const int paddedWidth = (width + 15) / 16 * 16;
    const int bytesPerRow = paddedWidth / 8;

    // The mask's bits, rows top to bottom, most significant bit first; padding stays 1.
    std::vector<uchar> bits(size_t(bytesPerRow) * height, 0xFF);
    for (int y = 0; y < height; ++y) {
        uchar* row = bits.data() + size_t(y) * bytesPerRow;
        // A dark pixel clears its bit: x = 10 is byte 1, bit 0x80 >> 2 = 0x20.
        for (int x = 0; x < width; ++x)
            if (qGray(mask.pixel(x, y)) < 128) row[x / 8] &= uchar(~(0x80 >> (x % 8)));
    }
    const auto isWindow = [&](int x, int y) {
        if (x >= width || y >= windowHeight) return false;
        return (bits[size_t(y) * bytesPerRow + x / 8] & (0x80 >> (x % 8))) == 0;
    };

    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < paddedWidth) {
            while (x < paddedWidth && !isWindow(x, y)) ++x;
            // Window pixels 3 to 7 give start = 3 and x = 8, a rectangle 5 wide; light pixels at
            // the row's end leave x equal to start and add nothing.
            const int start = x;
            while (x < paddedWidth && isWindow(x, y)) ++x;
            if (x > start) region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

// The build's version numbers as text; a number the build left out reads as empty.
#define KAVO_TEXT_(x) #x
// The extra step expands the argument before # quotes it; KAVO_TEXT_ alone would give the macro's
// name instead of its number.
#define KAVO_TEXT(x) KAVO_TEXT_(x)

QString FileVersionText() {
#ifdef KAVO_VERSION_MAJOR
    const QStringList parts{QStringLiteral(KAVO_TEXT(KAVO_VERSION_MAJOR)), QStringLiteral(KAVO_TEXT(KAVO_VERSION_MINOR)),
                            QStringLiteral(KAVO_TEXT(KAVO_VERSION_PATCH)), QStringLiteral(KAVO_TEXT(KAVO_VERSION_TWEAK))};
    if (parts[0].isEmpty()) return {};
    QStringList numbers;
    for (const QString& part : parts) numbers.append(QString::number(part.toInt()));
    return numbers.join(u'.');
#else
    return {};
#endif
}
