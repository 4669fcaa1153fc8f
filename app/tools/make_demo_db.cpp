// make_demo_db <file.db>: creates an SQLite database with the program's tables and the demo
// data. An existing file is left alone; a failed run leaves no file behind.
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
    QFile::remove(partial);
    try {
        build(partial);
    } catch (const DbError& e) {
        QFile::remove(partial);
        return fail(e.message());
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return fail(QStringLiteral("cannot create ") + target);
    }
    std::printf("%s\n", qPrintable(target));
    return 0;
}
