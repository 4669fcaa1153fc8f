/*
 * Fetches JPEG photos from the database into image labels, decoding them with libjpeg. The two
 * Load functions give showPhoto a statement and its column names; it reads the row and passes the
 * picture bytes to DecodeJpeg. That sets up the decompressor and the error manager, leaves the
 * work to decode and frees the decompressor whether or not decode succeeded. Decoding errors come
 * back by longjmp, so the QImage is owned by DecodeJpeg, outside the frame that is jumped out of.
 */
#include "framework/Photo.h"
#include "framework/session/ZZD000.h"
#include "framework/data/SqlQuery.h"
#include <QLabel>
#include <QPixmap>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// 8192 x 8192 is exactly this limit and still passes; at four bytes a pixel that is 256 MiB.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

// libjpeg's own error handler ends the process; this one jumps back to the decoder instead, and
// keeps warnings quiet while noting whether the data was damaged.
struct ErrorManager {
    // Must stay the first member: the handlers cast libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool damaged;
};

void onError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    // Level -1 is a warning about corrupt data; stray bytes between markers do no harm.
    if (level < 0 && cinfo->err->msg_code != JWRN_EXTRANEOUS_DATA)
        reinterpret_cast<ErrorManager*>(cinfo->err)->damaged = true;
}

void ignoreOutput(j_common_ptr) {}

// Adobe's CMYK pictures store the inks inverted.
void cmykToRgb32(const JSAMPLE* in, QRgb* out, int width) {
    // With inverted inks 255 means no ink, so each colour is just scaled by black: 128 with k =
    // 128 gives 128 * 128 / 255 = 64.
    for (int x = 0; x < width; ++x, in += 4) {
        const int k = in[3];
        out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
    }
}

// Decodes into *image. Holds no object with a destructor, as the error handler jumps back here.
bool decode(jpeg_decompress_struct* cinfo, ErrorManager* err, const QByteArray* data, QImage* image) {
    if (setjmp(err->jump)) return false;
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data->constData()), static_cast<unsigned long>(data->size()));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
    // Only the header has been read here, so an oversized picture is refused before its pixels are
    // allocated.
    if (qint64(cinfo->image_width) * cinfo->image_height > kMaxPixels) return false;
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, hence the separate step for those. The
    // other pictures are written straight into the QImage rows, so the byte order has to match
    // QRgb in memory.
    cinfo->out_color_space = cmyk ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_start_decompress(cinfo);
    *image = QImage(int(cinfo->output_width), int(cinfo->output_height), QImage::Format_RGB32);
    if (image->isNull()) return false;
    // Memory from libjpeg's image pool is released with the decompressor, so a jump out of the
    // loop does not leak the row.
    JSAMPLE* cmykRow = cmyk ? static_cast<JSAMPLE*>((*cinfo->mem->alloc_small)(
                                  reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, cinfo->output_width * 4))
                            : nullptr;
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = int(cinfo->output_scanline);
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        JSAMPROW row = cmyk ? cmykRow : reinterpret_cast<JSAMPROW>(line);
        jpeg_read_scanlines(cinfo, &row, 1);
        if (cmyk) cmykToRgb32(cmykRow, line, int(cinfo->output_width));
    }
    // Finishing reads on to the end marker and can still raise a warning, so the damage flag is
    // tested only afterwards.
    jpeg_finish_decompress(cinfo);
    return !err->damaged;
}

bool showPhoto(const QString& sql, const QString& key, const QString& keyField, const QString& pictureField,
               QLabel* image) {
    image->clear();
    if (key.size() != 10) return false;
    ConnectDatabase();
    SqlQuery query;
    query.setSql(sql);
    query.setParam(keyField, key);
    query.open();
    // The key column is read back too, which is why both statements select it beside the picture.
    if (query.isEmpty() || query.field(keyField).asString().isEmpty()) return false;
    const QImage picture = DecodeJpeg(query.field(pictureField).value().toByteArray());
    if (picture.isNull()) return false;
    image->setPixmap(QPixmap::fromImage(picture));
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data) {
    if (data.isEmpty()) return {};
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.emit_message = onMessage;
    err.base.output_message = ignoreOutput;
    err.damaged = false;
    jpeg_create_decompress(&cinfo);
    QImage image;
    const bool ok = decode(&cinfo, &err, &data, &image);
    jpeg_destroy_decompress(&cinfo);
    return ok ? image : QImage();
}

bool LoadRfTicketPhoto(const QString& rfNumber, QLabel* image) {
    return showPhoto(QStringLiteral("SELECT RF_NUMBER, PICTURE FROM KG220MS WHERE RF_NUMBER = :RF_NUMBER"), rfNumber,
                     QStringLiteral("RF_NUMBER"), QStringLiteral("PICTURE"), image);
}

bool LoadMemberPhoto(const QString& memberNo, QLabel* image) {
    return showPhoto(QStringLiteral("SELECT MEMBER_NO, MEMBER_PHOTO FROM BX010MS WHERE MEMBER_NO = :MEMBER_NO"),
                     memberNo, QStringLiteral("MEMBER_NO"), QStringLiteral("MEMBER_PHOTO"), image);
}
