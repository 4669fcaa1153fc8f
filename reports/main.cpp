// kavo_report_server: the report service (usage() below says how it is run).
#include "framework/Clock.h"
#include "framework/session/DatabaseTarget.h"
#include "framework/session/Descrambler.h"
#include "framework/IniFile.h"
#include "framework/Memory.h"
#include "framework/data/DbError.h"
#include "reports/ReportService.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exit statuses, as the usage text lists them.
enum Exit { Stopped = 0, Failed = 1, Usage = 2, CannotListen = 3, NoTables = 4 };

// Some of this text repeats values kept elsewhere: the port 8080 set in main, the 100000 rows of
// ReportServiceOptions and the numbers of the Exit enum. A change to one of them needs the same
// change here.
const char kUsage[] =
    "usage: kavo_report_server <database> [options]\n"
    "\n"
    "Serves the reports of the report server as PDF (GET /REPORT/영업장관리/<name>.mrd?rp=...),\n"
    "computed from the database at the time of each request.\n"
    "\n"
    "<database>  an SQLite file ending in .db (relative to this program's folder), a\n"
    "            postgresql://host:port/dbname address, or an alias of Databases.ini in this\n"
    "            program's folder; the password is PASS of VKUpdate.ini there, as the program\n"
    "            reads it (empty: the database user).\n"
    "\n"
    "options:\n"
    "  --port N            port to listen on (default 8080)\n"
    "  --listen-all        listen on every address of this computer (default: 127.0.0.1 only)\n"
    "  --user NAME         database user\n"
    "  --allow LIST        clients allowed besides this computer: addresses and networks\n"
    "                      separated by commas, e.g. 192.168.0.0/24,10.1.2.3 (may be repeated);\n"
    "                      without it any client that reaches the port is served; others get 403\n"
    "  --token-file FILE   ask every request for the token kept in FILE (16 to 256 visible ASCII\n"
    "                      characters; the file must be readable by its owner only); the program\n"
    "                      sends Token of the [ReportServer] section of Kavo_J.ini; others get 403\n"
    "  --log FILE          append the access log to FILE (default: standard error); one line per\n"
    "                      request: time, client, method, report, status, bytes, milliseconds,\n"
    "                      and the text of a refusal or failure\n"
    "  --workers N         reports computed and drawn at once (default: one per processor, at\n"
    "                      least 4); each worker keeps one database connection; a quarter of\n"
    "                      them (at least one) is kept for reports of up to 31 days, the others\n"
    "                      may all draw longer ones\n"
    "  --max-rows N        rows one report may print (default 100000, about 2000 pages; 0: no\n"
    "                      limit); a larger request gets 400 asking for a shorter period\n"
    "  -h, --help          print this text and exit\n"
    "\n"
    "Limits: a request's line and header must arrive whole within 5 seconds of its first byte\n"
    "(else 408), and it may carry no body (413, refused on its declared length); a connection\n"
    "that sends nothing for 5 seconds is closed; one thread reads every request until it is\n"
    "whole, and up to 128 requests are answered at once; one client address holds at most 16\n"
    "connections (127.0.0.1, this computer's, without limit); one more gets 503 at once.\n"
    "\n"
    "exit status: 0 stopped, 1 the database or a file cannot be used, 2 wrong usage,\n"
    "3 the address or port cannot be listened on (taken by another program?),\n"
    "4 the database has no tables of the program.\n";

// Returns the status instead of ending the process, so that main can write "return
// usageError(...)" and its local objects are still destroyed in order.
int usageError(const QString& why) {
    std::fprintf(stderr, "kavo_report_server: %s\n(kavo_report_server --help prints the usage)\n", qPrintable(why));
    return Usage;
}

// The messages of the database layer break their lines as the program's message boxes do ("\r").
int fail(QString text, int status = Failed) {
    // The text is a parameter by value because replace() changes it in place. A bare "\r" would
    // send a terminal's cursor back to the start of the line, and the next part would overwrite
    // the one before.
    std::fprintf(stderr, "kavo_report_server: %s\n", qPrintable(text.replace(u'\r', u'\n')));
    return status;
}

// Qt wants a private runtime folder and warns at every start without one, as under a system
// service that has no login session. The service then takes systemd's RuntimeDirectory, or a
// folder of its own in the temporary folder, made private to its user.
void useOwnRuntimeFolder() {
    // A folder the session already provides is kept as it is.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // systemd separates several folders with colons, and the first is taken: "/run/a:/run/b" gives
    // "/run/a". An unset variable gives an empty array and leads to the temporary folder below.
    QByteArray dir = qgetenv("RUNTIME_DIRECTORY").split(':').value(0);
    if (dir.isEmpty()) {
        QByteArray temp = qgetenv("TMPDIR");
        if (temp.isEmpty()) temp = "/tmp";
        // The user id keeps the folders of different users apart: user 1000 gets
        // /tmp/kavo_report_server-1000. The result of mkdir is not looked at, since the folder may
        // be there from an earlier run; the checks that follow decide whether it can be used.
        dir = temp + "/kavo_report_server-" + QByteArray::number(uint(::getuid()));
        ::mkdir(dir.constData(), 0700);
    }
    struct stat info {};
    // lstat looks at the name itself, so a symbolic link fails the folder test even when it points
    // to a folder. On a failed check the variable stays unset and the program starts all the same,
    // with Qt's warning.
    if (::lstat(dir.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return;
    // A folder that was there already may have wider rights, for example 0755; these are narrowed
    // to exactly 0700, and where that is refused the folder is not used.
    if ((info.st_mode & 0777) != 0700 && ::chmod(dir.constData(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", dir);
}

// Access-log lines to standard error or appended to a file, whole lines from any thread. A file
// that cannot be written (a full disk) is said on standard error once, until it can be again.
class AccessLog {
public:
    // Appending keeps the lines of earlier runs. No lock is taken here, so this has to be called
    // before other threads write; main does so before it creates the service.
    bool open(const QString& path) {
        m_path = path;
        m_file = std::fopen(QFile::encodeName(path).constData(), "a");
        return m_file != nullptr;
    }
    ~AccessLog() {
        if (m_file) std::fclose(m_file);
    }
    // Without an open file the lines go to standard error.
    void write(const QByteArray& line) {
        // Held to the end, so that a line, its newline and the flush are not mixed with another
        // thread's, and m_failing changes under the same lock.
        std::lock_guard lock(m_mutex);
        FILE* out = m_file ? m_file : stderr;
        // Cleared first, so that the message below does not name an error left over from some
        // earlier call.
        errno = 0;
        // The flush belongs to the test: stdio buffers what it is given, so a full disk often
        // shows only when the buffer is written out. It also puts each line in the file at once.
        const bool written = std::fwrite(line.constData(), 1, size_t(line.size()), out) == size_t(line.size()) &&
                             std::fputc('\n', out) != EOF && std::fflush(out) == 0;
        // A success arms the message again for the next failure. A failure on standard error ends
        // here too, as there is no other place to report it.
        if (written || !m_file) {
            m_failing = false;
            return;
        }
        // Kept before the calls below, which may change errno.
        const int error = errno;
        std::clearerr(out);
        // Ten lines failing in a row give one message; after a line that succeeds, the next
        // failure is reported again.
        if (m_failing) return;
        m_failing = true;
        std::fprintf(stderr, "kavo_report_server: 접근 기록 파일 %s 에 쓸 수 없습니다%s. 쓸 수 있게 될 때까지의 요청은 "
                             "기록되지 않습니다.\n",
                     qPrintable(m_path), error ? qPrintable(QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error)))) : "");
        std::fflush(stderr);
    }

private:
    std::mutex m_mutex;
    QString m_path;
    FILE* m_file = nullptr;
    // True from a failed write to the file until the next one that succeeds.
    bool m_failing = false;
};

// Both bounds are included, so zero passes where low is 0. Text that is no number or does not fit
// an int, such as 99999999999, is refused, and out then keeps the default it came with.
bool positiveNumber(const QString& text, int low, int high, int& out) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high) return false;
    out = n;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Clock::readLocalZoneOnce();
    // Has to come before the QGuiApplication, as does the platform setting below: Qt reads the
    // environment while it starts. Changing the environment is also only sound while no other
    // thread may be reading it.
    useOwnRuntimeFolder();
    // Fonts and the PDF engine need a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    keepFreedMemoryForReuse();
    // Taken from Qt rather than from argv, after the application object has removed the options Qt
    // handles itself; mid(1) drops the program's name.
    const QStringList args = QCoreApplication::arguments().mid(1);

    QString database, user, tokenFile, logFile;
    int port = 8080;
    bool listenAll = false;
    ReportServiceOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        QString why;
        if (a == u"-h" || a == u"--help") {
            std::fputs(kUsage, stdout);
            return Stopped;
        } else if (a == u"--listen-all") {
            listenAll = true;
        } else if (a == u"--port" || a == u"--user" || a == u"--allow" || a == u"--token-file" || a == u"--log" ||
                   a == u"--workers" || a == u"--max-rows") {
            if (!hasValue) return usageError(QStringLiteral("%1 다음에 값이 있어야 합니다.").arg(a));
            // Moves the loop past the value as well: in "--port 9000 shop.db" the next argument
            // looked at is shop.db.
            const QString value = args[++i];
            if (a == u"--port") {
                if (!positiveNumber(value, 1, 65535, port))
                    return usageError(QStringLiteral("포트는 1부터 65535 사이의 수여야 합니다: %1").arg(value));
            } else if (a == u"--user") {
                user = value;
            } else if (a == u"--allow") {
                if (!options.access.allow(value, &why)) return usageError(why);
            } else if (a == u"--token-file") {
                tokenFile = value;
            } else if (a == u"--log") {
                logFile = value;
            } else if (a == u"--workers") {
                // Without this option workers stays 0, which lets the service choose by the number
                // of processors; a 0 given by hand is refused.
                if (!positiveNumber(value, 1, 256, options.workers))
                    return usageError(QStringLiteral("--workers 는 1부터 256 사이의 수여야 합니다: %1").arg(value));
            } else if (!positiveNumber(value, 0, 100000000, options.maxRows)) {
                // Only --max-rows is left of the options the outer condition lets in, so its name
                // is not tested again.
                return usageError(QStringLiteral("--max-rows 는 0 이상의 수여야 합니다: %1").arg(value));
            }
        } else if (!a.startsWith(u'-') && database.isEmpty()) {
            // The first argument without a dash is the database; a second one falls through to the
            // error below, where the leading dash decides between the two messages.
            database = a;
        } else {
            return usageError(a.startsWith(u'-') ? QStringLiteral("알 수 없는 옵션입니다: %1").arg(a)
                                                 : QStringLiteral("데이터베이스는 하나만 줄 수 있습니다: %1").arg(a));
        }
    }
    if (database.isEmpty()) return usageError(QStringLiteral("데이터베이스를 주어야 합니다."));

    if (!tokenFile.isEmpty()) {
        QString why;
        const std::optional<QByteArray> token = ReportAccess::readTokenFile(tokenFile, &why);
        if (!token) return fail(why);
        options.access.setToken(*token);
    }
    // Declared before the service, and so destroyed after it: the function below holds a reference
    // to this object, which must outlive every thread that logs.
    AccessLog accessLog;
    if (!logFile.isEmpty() && !accessLog.open(logFile))
        return fail(QStringLiteral("접근 기록 파일 %1 을(를) 열 수 없습니다.").arg(logFile));
    options.accessLog = [&accessLog](const QByteArray& line) { accessLog.write(line); };

    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    ConnectionSettings settings;
    try {
        settings = databaseTarget(database, folder);
    } catch (const DbError& e) {
        return fail(e.message());
    }
    // SQLite by default creates a file that is missing, so a mistyped name would otherwise end as
    // a new, empty database.
    if (settings.driver == DbDriver::SQLite && !QFileInfo(settings.database).isFile())
        return fail(QStringLiteral("데이터베이스 파일이 없습니다: ") + settings.database);
    // Has to come before the password is settled, because an empty PASS takes the user's name as
    // it stands then.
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
    // The files an SQLite connection attaches beside the database, made empty where they are
    // missing; a database refused leaves none of them behind.
    QStringList sideFiles;
    if (settings.driver == DbDriver::SQLite)
        for (const QString& schema : Database::foreignSchemas()) {
            const QString file = Database::attachedFile(settings.database, schema);
            // Noted before the probe opens the database, since opening creates these files and
            // afterwards the new ones could not be told from those that were there.
            if (!QFileInfo::exists(file)) sideFiles << file;
        }
    const auto removeSideFiles = [&sideFiles] {
        // Only files that were missing before the probe are in the list, and of these only the
        // ones still empty are deleted; one that has received data stays.
        for (const QString& file : sideFiles)
            if (QFileInfo(file).size() == 0) QFile::remove(file);
    };
    try {
        // A trial connection, so that a wrong address, password or database ends the program with
        // a message at the start instead of failing each request later.
        Database probe;
        probe.setSettings(settings);
        probe.open();
        const QStringList missing = ReportService::missingTables(probe);
        // Closed before the side files may be removed, so that they are not deleted under an open
        // connection.
        probe.close();
        if (!missing.isEmpty()) {
            removeSideFiles();
            return fail(QStringLiteral("데이터베이스 %1 에 프로그램의 테이블이 없습니다 (%2). 프로그램의 데이터베이스를 "
                                       "지정하십시오 (새 데이터베이스는 make_demo_db 로 만듭니다).")
                            .arg(database, missing.join(QStringLiteral(", "))),
                        NoTables);
        }
    } catch (const DbError& e) {
        // The probe was destroyed when the exception left the try block, before this runs.
        removeSideFiles();
        return fail(QStringLiteral("데이터베이스와 연결할 수 없습니다: ") + e.message());
    }

    const QString host = listenAll ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
    // Either an allow list or a token is enough to leave the warning out; the service starts in
    // both cases.
    if (listenAll && !options.access.restricted() && !options.access.tokenRequired())
        std::fprintf(stderr, "kavo_report_server: 경고: 허용 목록(--allow)도 토큰(--token-file)도 없어, 이 포트에 닿는 "
                             "누구나 리포트를 받을 수 있습니다.\n");
    // Settings and options are passed by value, so both must be complete here; a later change to
    // these variables would not reach the service.
    ReportService service(settings, options);
    // Binding comes before the address is printed, so the line below appears only once the port is
    // held.
    if (service.bind(host, port) < 0)
        return fail(QStringLiteral("%1:%2 에서 기다릴 수 없습니다: 다른 프로그램이 이 포트를 쓰고 있거나 이 주소가 "
                                   "이 컴퓨터의 것이 아닙니다.")
                        .arg(host)
                        .arg(port),
                    CannotListen);
    std::printf("kavo_report_server: http://%s:%d/REPORT/영업장관리/\n", qPrintable(host), port);
    // Output to a pipe or file is buffered, and listen() does not return until the service stops;
    // without the flush the address would not be seen until then.
    std::fflush(stdout);
    return service.listen() ? Stopped : Failed;
}
