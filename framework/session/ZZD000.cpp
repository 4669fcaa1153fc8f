/*
 * Connects the program to its database at start-up. DataModuleCreate() takes the launcher's four
 * parameters, fills the session values, works out target and password, and hands the settings to
 * dbsDB, which the constructor has registered as the shared database. ConnectDatabase() works on
 * that shared database: it checks the target before opening it and the server's encoding and sort
 * order afterwards. Helpers report trouble by throwing DbError, and the functions that call them
 * turn it into a message through ShowError().
 */
#include "framework/session/ZZD000.h"
#include "framework/session/DatabaseTarget.h"
#include "framework/session/Descrambler.h"
#include "framework/session/Session.h"
#include "framework/IniFile.h"
#include "framework/Messages.h"
#include "framework/data/DbError.h"
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSqlQuery>
#include <QSqlRecord>

TfrmZZD000* frmZZD000 = nullptr;

const QString kStandaloneRefusal =
    QStringLiteral("이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Kavo.exe)으로 실행하십시오.");

namespace {

const QString kTooManyUsers =
    QStringLiteral("현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오.");

// The tables the main window reads first (its caption, its menus): a database without them is
// not this program's, and the program does not start on it.
const QStringList kRequiredTables{QStringLiteral("ZX010MS"), QStringLiteral("ZA040MS"), QStringLiteral("ZA050MS")};

// A PostgreSQL database the program cannot keep its data in: Korean text needs the UTF8
// encoding, and lists sort as the program expects only under the "C" collation.
void checkServerDatabase(Database& db) {
    if (db.driver() != DbDriver::PostgreSQL) return;
    // All columns are fetched because the set differs between PostgreSQL versions, and naming one
    // that a server lacks would make the query fail. The lambda below gives an empty text for a
    // missing column instead.
    QSqlQuery q = db.run(QStringLiteral("SELECT pg_encoding_to_char(encoding) AS kavo_encoding, * FROM pg_database "
                                        "WHERE datname = current_database()"),
                         {});
    if (!q.next()) return;
    const auto column = [&q](const char* name) {
        const int i = q.record().indexOf(QLatin1String(name));
        return i < 0 ? QString() : q.value(i).toString();
    };
    const QString encoding = column("kavo_encoding");
    // An ICU collation (a provider column since PostgreSQL 15) is named by its own locale.
    QString collation = column("datcollate");
    if (column("datlocprovider") == QLatin1String("i")) {
        collation = column("daticulocale");
        // The ICU locale is in daticulocale or, on newer servers, in datlocale. If neither has a
        // value, the stand-by name "ICU" still differs from "C", so the database is refused.
        if (collation.isEmpty()) collation = column("datlocale");
        if (collation.isEmpty()) collation = QStringLiteral("ICU");
    }
    QString refusal;
    // Encoding comes first, so a database wrong in both respects is refused for its encoding
    // alone.
    if (encoding != QLatin1String("UTF8"))
        refusal = QStringLiteral("데이터베이스 '%1'의 문자 인코딩이 %2 입니다. 한글 자료를 저장하려면 UTF8 인코딩으로 "
                                 "만든 데이터베이스가 필요합니다.")
                      .arg(db.settings().database, encoding);
    else if (collation != QLatin1String("C") && collation != QLatin1String("POSIX"))
        refusal = QStringLiteral("데이터베이스 '%1'의 정렬 규칙(collation)이 %2 입니다. 목록이 올바른 순서로 나오려면 "
                                 "\"C\" 정렬 규칙으로 만든 데이터베이스가 필요합니다.")
                      .arg(db.settings().database, collation);
    if (refusal.isEmpty()) return;
    // Without this the connection would stay open, and the next ConnectDatabase() would return
    // true at its isOpen() test, skipping the refusal.
    db.close();
    throw DbError(refusal);
}

// A connection the driver would open wrongly: SQLite makes a new empty file for a missing one
// and an empty name opens a private scratch database.
void checkTarget(const ConnectionSettings& settings) {
    if (settings.database.isEmpty()) throw DbError(QStringLiteral("데이터베이스가 지정되지 않았습니다."));
    // ":memory:" is exempt because it names no file.
    if (settings.driver == DbDriver::SQLite && settings.database != QLatin1String(":memory:") &&
        !QFileInfo(settings.database).isFile())
        throw DbError(QStringLiteral("데이터베이스 파일이 없습니다: ") + settings.database);
}

}  // namespace

// ConnectDatabase() and CloseDatabase() reach the connection through this registration, so the
// module has to exist before they are of use.
TfrmZZD000::TfrmZZD000() { Database::setShared(&dbsDB); }

TfrmZZD000::~TfrmZZD000() {
    DataModuleDestroy();
    // Both pointers are cleared only if they still refer to this module, so a newer one stays
    // registered.
    if (Database::shared() == &dbsDB) Database::setShared(nullptr);
    if (frmZZD000 == this) frmZZD000 = nullptr;
}

void TfrmZZD000::DataModuleCreate(const QString& programFile, const QStringList& parameters) {
    m_parameters = parameters;
    // Has to be set before databaseTarget() and GetDbPassword(), which look for their INI files in
    // this folder.
    programDir = programFolderOf(programFile);
    localIP = GetLocalIPAddress();
    // value() gives an empty text for a missing entry, so these two lines can run before the count
    // is checked; the plain indexing further down cannot.
    userId = parameters.value(2);
    userName = parameters.value(3);
    // Only a wrong parameter count sets m_terminate here. The later failures show their message
    // and return without connecting.
    if (parameters.size() != 4) {
        ShowError(kStandaloneRefusal);
        m_terminate = true;
        return;
    }
    databaseUser = parameters[1];

    ConnectionSettings settings;
    try {
        settings = databaseTarget(parameters[0], programDir);
    } catch (const DbError& e) {
        ShowError(connectionFailureMessage(e));
        return;
    }
    // Parameter 2 is the user even if the target already carries one.
    settings.user = parameters[1];
    settings.requiredTables = kRequiredTables;
    try {
        settings.password = GetDbPassword();
    } catch (const DbError& e) {
        ShowError(e.message());
        return;
    }
    // ConnectDatabase() returns at once when the connection is open, so an earlier one must be
    // closed for the new settings to take effect.
    dbsDB.close();
    dbsDB.setSettings(settings);
    ConnectDatabase();
}

// The queries are closed before the connection they run on.
void TfrmZZD000::DataModuleDestroy() {
    qryQuery.close();
    qryQuery2.close();
    dbsDB.close();
}

QString TfrmZZD000::GetDbPassword() const {
    const QString file = programDir + QStringLiteral("VKUpdate.ini");
    const QString pass = IniFile(file).readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
    // With PASS empty the user name, parameter 2, serves as the password, the same rule
    // toolDatabase() follows.
    if (pass.isEmpty()) return m_parameters.value(1);
    QString password, reason;
    if (!DecodeScrambled(pass, kPasswordStartKey, password, &reason))
        throw DbError(QStringLiteral("%1 의 데이터베이스 암호(PASS)를 읽을 수 없습니다: %2\r"
                                     "PASS는 비워 두거나 64자리 16진수로 된 암호화 값이어야 합니다.")
                          .arg(file, reason));
    return password;
}

bool ConnectDatabase() {
    try {
        Database& db = Database::require();
        // An open connection is accepted as it is, without repeating the checks, so the function
        // can be called again at little cost.
        if (db.isOpen()) return true;
        checkTarget(db.settings());
        db.open();
        checkServerDatabase(db);
        return true;
    } catch (const DbError& e) {
        ShowError(connectionFailureMessage(e));
    } catch (const std::exception& e) {
        // Wrapped in a DbError so that other exceptions get the same wording as database errors.
        ShowError(connectionFailureMessage(DbError(QString::fromLocal8Bit(e.what()))));
    }
    return false;
}

void CloseDatabase() {
    // Does nothing when no database is registered or it is closed already.
    if (Database* db = Database::shared(); db && db->isOpen()) db->close();
}

QString connectionFailureMessage(const DbError& error) {
    // The server's session limit: SQLSTATE 53300 on PostgreSQL, ORA-00018/ORA-00019 on Oracle.
    if (error.sqlState() == QLatin1String("53300") || error.message().contains(QLatin1String("ORA-00018")) ||
        error.message().contains(QLatin1String("ORA-00019")))
        return kTooManyUsers;
    return QStringLiteral("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r") + error.message();
}

// The order of the list decides: the first IPv4 address that is not loopback wins, and IPv6 ones
// are passed over. Empty when there is none.
QString firstIPv4Address(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) return address.toString();
    return {};
}

QString GetLocalIPAddress() {
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        // Interfaces that are down are left out, so an address configured on an unused card is not
        // reported as the workstation's.
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) addresses.append(entry.ip());
    }
    return firstIPv4Address(addresses);
}

QString programFolderOf(const QString& programFile) {
    QString folder = QFileInfo(programFile).absolutePath();
    // "/opt/kavo/Kavo_J" gives "/opt/kavo/". A program in the root folder already yields "/", and
    // the test avoids doubling it.
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}
