/*
 * Turns a database parameter into connection settings. databaseTarget() tells a file path, a
 * server address and an alias apart by the form of the text, and only an alias is looked up in
 * Databases.ini. toolDatabase() builds on it and adds the user and password for command-line
 * tools. Bad input ends in a DbError with a message for the user. File names are appended directly
 * to programFolder, so it must end in "/".
 */
#include "framework/session/DatabaseTarget.h"
#include "framework/IniFile.h"
#include "framework/data/DbError.h"
#include "framework/session/Descrambler.h"
#include <QFileInfo>
#include <QDir>

namespace {

// An absolute path is kept and a relative one is joined to the program folder: "data/../kavo.db"
// under "/opt/kavo/" becomes "/opt/kavo/kavo.db". Whether the file exists is left to the callers.
ConnectionSettings sqliteFile(const QString& path, const QString& programFolder) {
    ConnectionSettings settings;
    settings.driver = DbDriver::SQLite;
    settings.database = QDir::cleanPath(QDir(programFolder).filePath(path));
    return settings;
}

ConnectionSettings aliasTarget(const QString& alias, const QString& programFolder) {
    const QString iniPath = programFolder + QStringLiteral("Databases.ini");
    const IniFile ini(iniPath);
    if (!ini.hasSection(alias))
        throw DbError(QStringLiteral("'%1' 데이터베이스가 %2 에 등록되어 있지 않습니다.").arg(alias, iniPath));
    const auto value = [&](const char* key) { return ini.readString(alias, QLatin1String(key)); };

    // Lower case serves the comparisons only; the error message below reads the value again to
    // show it as written.
    const QString driver = value("Driver").toLower();
    const QString database = value("Database");
    if (database.isEmpty())
        throw DbError(QStringLiteral("Databases.ini [%1] 에 Database 값이 없습니다.").arg(alias));
    // Host and Port play no part for a file, and here the name need not end in ".db".
    if (driver == QLatin1String("sqlite") || driver == QLatin1String("qsqlite"))
        return sqliteFile(database, programFolder);
    if (driver != QLatin1String("postgresql") && driver != QLatin1String("postgres") && driver != QLatin1String("qpsql"))
        throw DbError(QStringLiteral("Databases.ini [%1] 의 Driver 값 '%2'을(를) 알 수 없습니다. "
                                     "(SQLite 또는 PostgreSQL)")
                          .arg(alias, value("Driver")));

    ConnectionSettings settings;
    settings.driver = DbDriver::PostgreSQL;
    settings.database = database;
    settings.host = value("Host").isEmpty() ? QStringLiteral("localhost") : value("Host");
    // Stays true when Port is empty, since the default 5432 is used without any conversion.
    bool ok = true;
    settings.port = value("Port").isEmpty() ? 5432 : value("Port").toInt(&ok);
    // "abc" fails the conversion, while 0 and 70000 convert but lie outside 1 to 65535.
    if (!ok || settings.port <= 0 || settings.port > 65535)
        throw DbError(QStringLiteral("Databases.ini [%1] 의 Port 값 '%2'이(가) 올바르지 않습니다.").arg(alias, value("Port")));
    return settings;
}

}  // namespace

ConnectionSettings databaseTarget(const QString& parameter, const QString& programFolder) {
    const QString name = parameter.trimmed();
    if (name.isEmpty()) throw DbError(QStringLiteral("데이터베이스가 지정되지 않았습니다."));
    // The ending is compared without regard to case, so "KAVO.DB" is a file too. The address
    // prefixes below must be in lower case; other text is looked up as an alias.
    if (name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) return sqliteFile(name, programFolder);
    if (name.startsWith(QLatin1String("postgresql://")) || name.startsWith(QLatin1String("postgres://"))) {
        ConnectionSettings settings;
        if (!parsePostgresAddress(name, settings))
            throw DbError(QStringLiteral("데이터베이스 주소 '%1'이(가) 올바르지 않습니다.").arg(addressWithoutPassword(name)));
        return settings;
    }
    return aliasTarget(name, programFolder);
}

ConnectionSettings toolDatabase(const QString& parameter, const QString& user, const QString& programFolder) {
    ConnectionSettings settings = databaseTarget(parameter, programFolder);
    if (settings.driver == DbDriver::SQLite && !QFileInfo(settings.database).isFile())
        throw DbError(QStringLiteral("데이터베이스 파일이 없습니다: ") + settings.database);
    // An empty user keeps whatever the target supplied. This must precede the password step, which
    // falls back on settings.user.
    if (!user.isEmpty()) settings.user = user;
    const QString pass =
        IniFile(programFolder + QStringLiteral("VKUpdate.ini")).readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
    QString reason;
    // Without a PASS the user name doubles as the password, so user "kavo" connects with "kavo".
    if (pass.isEmpty()) settings.password = settings.user;
    else if (!DecodeScrambled(pass, kPasswordStartKey, settings.password, &reason))
        throw DbError(QStringLiteral("VKUpdate.ini 의 PASS를 읽을 수 없습니다: ") + reason);
    return settings;
}
