/*
 * Checks JPEG decoding and the two functions that show a stored picture in a label, using pictures
 * made in memory. makeJpeg supplies sound data in RGB or CMYK, and cut or overwritten copies of it
 * serve as broken input. The decoder tests hand the bytes straight to DecodeJpeg; the loader test
 * first stores them in two database tables and reads them back through LoadMemberPhoto and
 * LoadRfTicketPhoto. One label takes every load, so its pixmap carries over from one step to the
 * next.
 */
#include "framework/Photo.h"
#include "tests/support/TestDb.h"
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace {

// A real JPEG picture made with libjpeg: the left half red, the right half blue. A CMYK one
// stores the inks inverted, as Adobe's programs write them.
QByteArray makeJpeg(int width, int height, bool cmyk = false) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be set before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 libjpeg allocates the memory itself and enlarges it as needed.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = cmyk ? 4 : 3;
    cinfo.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // Derives its settings from in_color_space, so the colour space must be set before it and the
    // quality after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(width) * cinfo.input_components);
    for (int x = 0; x < width; ++x) {
        const bool red = x < width / 2;
        unsigned char* px = &row[size_t(x) * cinfo.input_components];
        if (cmyk) {  // inverted C, M, Y, K of pure red or blue
            px[0] = red ? 255 : 0;
            px[1] = red ? 0 : 0;
            px[2] = red ? 0 : 255;
            px[3] = 255;
        } else {
            px[0] = red ? 255 : 0;
            px[1] = 0;
            px[2] = red ? 0 : 255;
        }
    }
    // Every scanline is the same row; jpeg_write_scanlines advances next_scanline, which ends the
    // loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // QByteArray copies the bytes, so the buffer from libjpeg can be freed right after.
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    free(buffer);
    return out;
}

// JPEG is lossy, so colours are compared with a tolerance: a channel may be off by up to 23. A red
// of 240 still passes for 255, one of 231 does not.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

}  // namespace

TEST(Photo, DecodesJpegPictures) {
    for (bool cmyk : {false, true}) {
        const QImage image = DecodeJpeg(makeJpeg(32, 16, cmyk));
        ASSERT_EQ(image.size(), QSize(32, 16)) << cmyk;
        // The colours meet at x = 16; columns 4 and 28 lie well inside their halves, away from the
        // blur at the edge.
        EXPECT_TRUE(near(image.pixelColor(4, 8), Qt::red)) << cmyk;
        EXPECT_TRUE(near(image.pixelColor(28, 8), Qt::blue)) << cmyk;
    }
}

// The decoder must neither end the program nor show half a picture.
TEST(Photo, BrokenDataGivesNoPicture) {
    const QByteArray jpeg = makeJpeg(64, 64);
    QByteArray scrambled = jpeg;
    // Overwrites every seventh byte after the first third with 0xFF, the byte that introduces a
    // JPEG marker. The last two bytes, the end marker, stay, so the data is damaged without being
    // cut short.
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7) scrambled[i] = char(0xFF);
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"not a picture", QByteArray("GIF89a this is no jpeg at all")},
        {"header only", jpeg.left(20)},
        {"cut in the middle", jpeg.left(jpeg.size() / 2)},
        {"scrambled scan data", scrambled},
    };
    for (const auto& [name, data] : cases) EXPECT_TRUE(DecodeJpeg(data).isNull()) << name;
}

namespace {

class PhotoLoaders : public DbTest {
protected:
    void store(const char* table, const QString& number, const QByteArray& picture) {
        // Any table name other than BX010MS ends up in KG220MS.
        const bool member = QByteArray(table) == "BX010MS";
        db().run(member ? QStringLiteral("INSERT INTO BX010MS (MEMBER_NO, MEMBER_PHOTO) VALUES (:NO, :PICTURE)")
                        : QStringLiteral("INSERT INTO KG220MS (RF_NUMBER, PICTURE) VALUES (:NO, :PICTURE)"),
                 {{QStringLiteral("NO"), number}, {QStringLiteral("PICTURE"), picture}});
    }
};

}  // namespace

TEST_P(PhotoLoaders, ShowTheStoredPictureOfATenCharacterNumber) {
    const QByteArray jpeg = makeJpeg(24, 12);
    store("BX010MS", QStringLiteral("0012345678"), jpeg);
    store("BX010MS", QStringLiteral("001234567"), jpeg);  // nine characters: never read
    store("BX010MS", QStringLiteral("0099999999"), jpeg.left(jpeg.size() / 2));
    store("KG220MS", QStringLiteral("E004A1B2C3"), jpeg);
    store("KG220MS", QStringLiteral("E004A1B2C4"), QByteArray());

    QLabel image;
    const auto shown = [&image] { return image.pixmap().size(); };
    EXPECT_TRUE(LoadMemberPhoto(QStringLiteral("0012345678"), &image));
    EXPECT_EQ(shown(), QSize(24, 12));
    EXPECT_TRUE(LoadRfTicketPhoto(QStringLiteral("E004A1B2C3"), &image));
    EXPECT_EQ(shown(), QSize(24, 12));

    // Each failing load clears what the label showed before.
    const std::vector<std::pair<const char*, std::function<bool()>>> empty = {
        {"nine characters", [&] { return LoadMemberPhoto(QStringLiteral("001234567"), &image); }},
        {"no such member", [&] { return LoadMemberPhoto(QStringLiteral("0000000000"), &image); }},
        {"cut-off picture", [&] { return LoadMemberPhoto(QStringLiteral("0099999999"), &image); }},
        {"no picture", [&] { return LoadRfTicketPhoto(QStringLiteral("E004A1B2C4"), &image); }},
        {"empty number", [&] { return LoadRfTicketPhoto(QString(), &image); }},
    };
    for (const auto& [name, load] : empty) {
        // Puts a good picture back first; otherwise the null pixmap could be left over from the
        // case before and would not prove that this load cleared the label.
        LoadMemberPhoto(QStringLiteral("0012345678"), &image);
        EXPECT_FALSE(load()) << name;
        EXPECT_TRUE(image.pixmap().isNull()) << name;
    }
}

KAVO_DB_TEST_SUITE(PhotoLoaders);
