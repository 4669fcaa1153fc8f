/*
 * Checks how a 1-bit mask becomes a window region, and that the splash window built with such a
 * shape shows its labels and version. The mask cases are drawn as rows of digits, turned into an
 * image by maskFrom, passed to MaskToRegion and compared by area with rectangles joined by
 * regionOf. The splash test then builds the real form and probes single points of its mask.
 */
#include "app/ZZC010.h"
#include "tests/support/QtPrinters.h"
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A 1-bit mask from rows of '0' (window) and '1' (see-through).
QImage maskFrom(const QStringList& rows) {
    // The width comes from the first row, so the list must not be empty and its rows must be
    // equally long.
    QImage mask(int(rows.first().size()), int(rows.size()), QImage::Format_Mono);
    // In an indexed format setPixel takes a position in this table, not a colour: 0 is black
    // (window) and 1 is white (see-through).
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) mask.setPixel(x, y, rows[y][x] == u'1' ? 1 : 0);
    return mask;
}

QRegion regionOf(std::initializer_list<QRect> rects) {
    QRegion region;
    for (const QRect& r : rects) region += r;
    return region;
}

// The exclusive-or keeps the points that lie in just one region, so it is empty exactly when both
// cover the same area, two empty regions included.
bool sameShape(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }

}  // namespace

TEST(MaskToRegion, RunsOfWindowPixelsBecomeTheRegion) {
    // Rectangles are x, y, width, height. In the row 0110001 the zeros stand at 0 and at 3 to 5,
    // giving (0, 0, 1, 1) and (3, 0, 3, 1). windowHeight cuts off rows: three rows of 00 with
    // height 1 leave only the first.
    const struct {
        const char* name;
        QStringList rows;
        int windowHeight;
        QRegion expected;
    } cases[] = {
        // 16 wide: a run reaching the right edge belongs to the region, nothing beyond it.
        {"full row of 16", {QStringLiteral("0000000000000000")}, 1, regionOf({QRect(0, 0, 16, 1)})},
        {"run ends at the edge of 16",
         {QStringLiteral("1111111111110000")},
         1,
         regionOf({QRect(12, 0, 4, 1)})},
        // 10 wide, read as 16: the padding is see-through.
        {"run ends at the edge of 10", {QStringLiteral("1100000000")}, 1, regionOf({QRect(2, 0, 8, 1)})},
        {"several runs and rows",
         {QStringLiteral("0110001"), QStringLiteral("1111111"), QStringLiteral("1000000")},
         3,
         regionOf({QRect(0, 0, 1, 1), QRect(3, 0, 3, 1), QRect(1, 2, 6, 1)})},
        // 17 wide spans two 16-pixel words.
        {"run across a word boundary", {QStringLiteral("11111111111111000")}, 1, regionOf({QRect(14, 0, 3, 1)})},
        {"rows at and below the window height", {QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")}, 1,
         regionOf({QRect(0, 0, 2, 1)})},
        {"all see-through", {QStringLiteral("1111"), QStringLiteral("1111")}, 2, QRegion()},
    };
    for (const auto& c : cases) {
        const QRegion region = MaskToRegion(maskFrom(c.rows), c.windowHeight);
        EXPECT_TRUE(sameShape(region, c.expected)) << c.name;
    }
    // A null image has no rows to read, whatever the height says, and must give an empty region.
    EXPECT_TRUE(MaskToRegion(QImage(), 284).isEmpty());
}

TEST(Splash, ShowsTitleAndVersionOnItsShapedPicture) {
    TfrmZZC010 splash;
    EXPECT_EQ(splash.size(), QSize(537, 284));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    // findChild gives null for an unknown name, so the loop below asserts all five labels before
    // any is dereferenced.
    const auto label = [&](const char* name) { return splash.findChild<QLabel*>(QLatin1String(name)); };
    for (const char* name : {"imgImage", "lblProjectName", "lblProjectNameShadow", "lblVersion", "lblFooter"})
        ASSERT_NE(label(name), nullptr) << name;
    EXPECT_FALSE(label("imgImage")->pixmap().isNull());
    EXPECT_EQ(label("lblProjectName")->text(), QStringLiteral("영업장 관리"));
    EXPECT_EQ(label("lblProjectNameShadow")->text(), QStringLiteral("영업장 관리"));
    EXPECT_EQ(label("lblProjectNameShadow")->pos(), label("lblProjectName")->pos() + QPoint(1, 1));
    EXPECT_EQ(label("lblProjectName")->font().pixelSize(), 24);
    EXPECT_TRUE(label("lblProjectName")->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(label("lblVersion")->font().bold());
    EXPECT_EQ(label("lblVersion")->text(), FileVersionText());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(FileVersionText()).hasMatch());

    // The mask rounds the corners off.
    const QRegion shape = splash.mask();
    EXPECT_TRUE(shape.contains(QPoint(268, 142)));
    // The window is 537 wide, so x = 536 is its last column: the mask must reach the right edge at
    // mid-height yet leave out the corner at (536, 283).
    EXPECT_TRUE(shape.contains(QPoint(536, 142)));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(536, 283)));
    EXPECT_TRUE(shape.boundingRect().width() <= 537);
}
