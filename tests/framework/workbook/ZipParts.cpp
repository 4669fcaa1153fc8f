/*
 * Reads one part of a zip package and builds a package from names and bytes, using libzip. Errors
 * become failures of the running test and are not thrown, so a caller goes on after them unless it
 * checks.
 */
#include "ZipParts.h"
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

// An empty result with no failure recorded means that the part itself is empty.
QByteArray zipPart(const QString& zipPath, const QString& name) {
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    if (!zip) {
        ADD_FAILURE() << "cannot open " << zipPath.toStdString();
        return {};
    }
    QByteArray data;
    if (zip_file_t* file = zip_fopen(zip, name.toUtf8().constData(), 0)) {
        char buffer[8192];
        zip_int64_t n;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) data.append(buffer, qsizetype(n));
        zip_fclose(file);
    } else {
        ADD_FAILURE() << "no part " << name.toStdString() << " in " << zipPath.toStdString();
    }
    zip_discard(zip);
    return data;
}

void writeZip(const QString& zipPath, const QList<QPair<QString, QByteArray>>& parts) {
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : parts) {
        // zip_close reads the buffers, so they must stay alive until then: copy them for libzip.
        void* copy = malloc(size_t(bytes.size()));
        memcpy(copy, bytes.constData(), size_t(bytes.size()));
        // The final 1 hands the buffer to libzip, which releases it with free; that is why it
        // comes from malloc.
        zip_source_t* source = zip_source_buffer(zip, copy, zip_uint64_t(bytes.size()), 1);
        // A repeated name replaces the earlier part.
        ASSERT_GE(zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}
