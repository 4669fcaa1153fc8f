/*
 * Checks the gradient twice over: as the list of colour bands that bands() computes for a length,
 * and as pixels painted into an image. The setters take the step count and the solid ends, and
 * bands() then fits those ends to the steps.
 */
#include "framework/VKGradient.h"
#include "tests/support/QtPrinters.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

QImage render(TVKGradient& gradient) {
    QImage image(gradient.size(), QImage::Format_RGB32);
    // White differs from every colour in these tests, so a pixel left unpainted shows up.
    image.fill(Qt::white);
    gradient.render(&image);
    return image;
}

}  // namespace

TEST(VKGradient, StepsRunFromTheStartToTheEndColour) {
    TVKGradient gradient;
    EXPECT_EQ(gradient.size(), QSize(150, 50));
    gradient.SetStep(5);
    const QList<TVKGradient::Band> bands = gradient.bands(100);
    ASSERT_EQ(bands.size(), 5);
    EXPECT_EQ(bands.first().color, kBlue);
    EXPECT_EQ(bands.last().color, kBlack);
    EXPECT_EQ(bands[2].color, QColor(0, 0, 127));  // 255 - 127.5, the half rounded to the even 128
    // Five steps over 100 pixels start 100 / 4 = 25 apart and are one pixel longer, so neighbours
    // overlap by one.
    EXPECT_EQ(bands[1].start, 25);
    EXPECT_EQ(bands[1].length, 26);

    gradient.resize(20, 100);
    const QImage image = render(gradient);
    EXPECT_EQ(image.pixelColor(10, 0), kBlue);
    // Band 3 covers 75 to 100 and band 4 would start at 100, outside the image. Its blue is 255 -
    // 191 = 64.
    EXPECT_EQ(image.pixelColor(10, 99), QColor(0, 0, 64));  // band 3 of 0..4 reaches the end
}

TEST(VKGradient, SolidEndBandsAreFittedToTheStepCount) {
    TVKGradient gradient;
    gradient.SetStep(50);
    gradient.SetSkipStart(60);
    gradient.bands(100);
    // Of 50 steps one must stay graded, so 60 becomes 49.
    EXPECT_EQ(gradient.SkipStart(), 49);

    gradient.SetSkipStart(30);
    gradient.SetSkipEnd(30);
    gradient.bands(100);
    // 50 - 30 - 1 leaves 19 for the end.
    EXPECT_EQ(gradient.SkipEnd(), 19);

    gradient.SetSkipStart(-3);
    EXPECT_EQ(gradient.SkipStart(), 0);
    for (int step : {0, -5}) {
        gradient.SetStep(step);
        EXPECT_EQ(gradient.Step(), 1);
    }
}

// One graded band left (Step 1, or every band but one solid) has no run of colour; it must
// still paint, and cover the stretch between the solid ends.
TEST(VKGradient, OneGradedBandFillsTheRestInTheStartColour) {
    TVKGradient gradient;
    gradient.resize(10, 40);
    gradient.SetStep(1);
    gradient.SetBorder(true);
    gradient.SetColorBorderUp(Qt::red);
    gradient.SetColorBorderDown(Qt::green);
    const QImage image = render(gradient);
    EXPECT_EQ(image.pixelColor(5, 20), kBlue);
    EXPECT_EQ(image.pixelColor(5, 37), kBlue);
    EXPECT_EQ(image.pixelColor(5, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 39), QColor(Qt::green));

    gradient.SetStep(4);
    gradient.SetSkipStart(1);
    gradient.SetSkipEnd(2);
    const QList<TVKGradient::Band> bands = gradient.bands(40);
    // The solid ends come first in the list, the graded band last: with 10 pixels a step they take
    // 0 to 9 and 20 to 39, leaving 10 to 19.
    ASSERT_EQ(bands.size(), 3);
    EXPECT_EQ(bands[0].start, 0);
    EXPECT_EQ(bands[0].length, 10);
    EXPECT_EQ(bands[1].start, 20);
    EXPECT_EQ(bands[1].color, kBlack);
    EXPECT_EQ(bands[2].start, 10);
    EXPECT_EQ(bands[2].length, 10);
    EXPECT_EQ(bands[2].color, kBlue);
}
