// kavo_report_server <database> [--port N] [--listen-all] [--user NAME]
//
// Serves the reports of the report server from the database the program's first launcher
// parameter names (an SQLite ".db" file relative to this program's folder, a postgresql://
// address, or an alias of Databases.ini), with the password of VKUpdate.ini in this folder as
// the program reads it. Listens on 127.0.0.1 (every address with --listen-all), port 8080 unless
// --port says otherwise.
#include "framework/session/DatabaseTarget.h"
#include "framework/session/Descrambler.h"
#include "framework/IniFile.h"
#include "framework/Memory.h"
#include "framework/data/DbError.h"
#include "reports/ReportService.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: kavo_report_server <database> [--port N] [--listen-all] [--user NAME]\n");
    return 2;
}

int fail(const QString& text) {
    std::fprintf(stderr, "kavo_report_server: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and the PDF engine need a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    keepFreedMemoryForReuse();
    const QStringList args = QCoreApplication::arguments().mid(1);

    QString database, user;
    int port = 8080;
    bool listenAll = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--port" && i + 1 < args.size()) {
            bool ok = false;
            port = args[++i].toInt(&ok);
            if (!ok || port <= 0 || port > 65535) return usage();
        } else if (a == u"--listen-all") {
            listenAll = true;
        } else if (a == u"--user" && i + 1 < args.size()) {
            user = args[++i];
        } else if (!a.startsWith(u"--") && database.isEmpty()) {
            database = a;
        } else {
            return usage();
        }
    }
    if (database.isEmpty()) return usage();

    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    ConnectionSettings settings;
    try {
        settings = databaseTarget(database, folder);
    } catch (const DbError& e) {
        return fail(e.message());
    }
    if (settings.driver == DbDriver::SQLite && !QFileInfo(settings.database).isFile())
        return fail(QStringLiteral("데이터베이스 파일이 없습니다: ") + settings.database);
    if (!user.isEmpty()) settings.user = user;
    // The password as the program takes it: PASS of VKUpdate.ini, or the user when it is empty.
    const QString pass = IniFile(folder + QStringLiteral("VKUpdate.ini")).readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
    if (pass.isEmpty()) {
        settings.password = settings.user;
    } else {
        QString reason;
        if (!DecodeScrambled(pass, kPasswordStartKey, settings.password, &reason))
            return fail(QStringLiteral("VKUpdate.ini 의 PASS를 읽을 수 없습니다: ") + reason);
    }
    try {
        Database probe;
        probe.setSettings(settings);
        probe.open();
        probe.close();
    } catch (const DbError& e) {
        return fail(QStringLiteral("데이터베이스와 연결할 수 없습니다: ") + e.message());
    }

    ReportService service(settings);
    const QString host = listenAll ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
    if (service.bind(host, port) < 0) return fail(QStringLiteral("%1:%2 에서 기다릴 수 없습니다 (포트 사용 중?).").arg(host).arg(port));
    std::printf("kavo_report_server: http://%s:%d/REPORT/영업장관리/\n", qPrintable(host), port);
    std::fflush(stdout);
    return service.listen() ? 0 : 1;
}
