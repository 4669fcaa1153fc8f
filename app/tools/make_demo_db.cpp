// make_demo_db <file.db>: creates an SQLite database with the program's tables and the demo
// data, with the databases of the foreign schemas beside it ("demo_RFGATE.db"). An existing file
// is left alone; a failed run leaves no file behind.
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

void build(const QString& path) {
    Database db;
    ConnectionSettings settings;
    settings.driver = DbDriver::SQLite;
    settings.database = path;
    db.setSettings(settings);
    db.open();
    SchemaRunner::createSchema(db);
    SchemaRunner::loadDemoData(db);
    db.close();
}

// The main file and the files of its attached schemas.
QStringList databaseFiles(const QString& path) {
    QStringList files{path};
    for (const QString& schema : Database::foreignSchemas()) files.append(Database::attachedFile(path, schema));
    return files;
}

void removeAll(const QStringList& files) {
    for (const QString& file : files) QFile::remove(file);
}

int fail(const QString& text) {
    std::fprintf(stderr, "make_demo_db: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_demo_db <file.db>\n");
        return 2;
    }
    const QString target = QFileInfo(args[1]).absoluteFilePath();
    if (QFileInfo::exists(target)) return fail(target + QStringLiteral(" already exists"));

    const QString partial = target + QStringLiteral(".part");
    const QStringList partialFiles = databaseFiles(partial);
    const QStringList targetFiles = databaseFiles(target);
    removeAll(partialFiles);
    try {
        build(partial);
    } catch (const DbError& e) {
        removeAll(partialFiles);
        return fail(e.message());
    }
    // The attached schemas first: the main file appears last, when everything is in place.
    removeAll(targetFiles.mid(1));
    for (qsizetype i = partialFiles.size() - 1; i >= 0; --i) {
        if (!QFile::rename(partialFiles[i], targetFiles[i])) {
            removeAll(partialFiles);
            removeAll(targetFiles.mid(1));
            return fail(QStringLiteral("cannot create ") + targetFiles[i]);
        }
    }
    std::printf("%s\n", qPrintable(target));
    return 0;
}
