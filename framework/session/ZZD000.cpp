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

TfrmZZD000* frmZZD000 = nullptr;

const QString kStandaloneRefusal =
    QStringLiteral("이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Kavo.exe)으로 실행하십시오.");

namespace {

const QString kTooManyUsers =
    QStringLiteral("현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오.");

// A connection the driver would open wrongly: SQLite makes a new empty file for a missing one
// and an empty name opens a private scratch database.
void checkTarget(const ConnectionSettings& settings) {
    if (settings.database.isEmpty()) throw DbError(QStringLiteral("데이터베이스가 지정되지 않았습니다."));
    if (settings.driver == DbDriver::SQLite && settings.database != QLatin1String(":memory:") &&
        !QFileInfo(settings.database).isFile())
        throw DbError(QStringLiteral("데이터베이스 파일이 없습니다: ") + settings.database);
}

}  // namespace

TfrmZZD000::TfrmZZD000() { Database::setShared(&dbsDB); }

TfrmZZD000::~TfrmZZD000() {
    DataModuleDestroy();
    if (Database::shared() == &dbsDB) Database::setShared(nullptr);
    if (frmZZD000 == this) frmZZD000 = nullptr;
}

void TfrmZZD000::DataModuleCreate(const QString& programFile, const QStringList& parameters) {
    m_parameters = parameters;
    programDir = programFolderOf(programFile);
    localIP = GetLocalIPAddress();
    userId = parameters.value(2);
    userName = parameters.value(3);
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
    settings.user = parameters[1];
    try {
        settings.password = GetDbPassword();
    } catch (const DbError& e) {
        ShowError(e.message());
        return;
    }
    dbsDB.close();
    dbsDB.setSettings(settings);
    ConnectDatabase();
}

void TfrmZZD000::DataModuleDestroy() {
    qryQuery.close();
    qryQuery2.close();
    dbsDB.close();
}

QString TfrmZZD000::GetDbPassword() const {
    const QString file = programDir + QStringLiteral("VKUpdate.ini");
    const QString pass = IniFile(file).readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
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
        if (db.isOpen()) return true;
        checkTarget(db.settings());
        db.open();
        return true;
    } catch (const DbError& e) {
        ShowError(connectionFailureMessage(e));
    } catch (const std::exception& e) {
        ShowError(connectionFailureMessage(DbError(QString::fromLocal8Bit(e.what()))));
    }
    return false;
}

void CloseDatabase() {
    if (Database* db = Database::shared(); db && db->isOpen()) db->close();
}

QString connectionFailureMessage(const DbError& error) {
    // The server's session limit: SQLSTATE 53300 on PostgreSQL, ORA-00018/ORA-00019 on Oracle.
    if (error.sqlState() == QLatin1String("53300") || error.message().contains(QLatin1String("ORA-00018")) ||
        error.message().contains(QLatin1String("ORA-00019")))
        return kTooManyUsers;
    return QStringLiteral("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r") + error.message();
}

QString firstIPv4Address(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) return address.toString();
    return {};
}

QString GetLocalIPAddress() {
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) addresses.append(entry.ip());
    }
    return firstIPv4Address(addresses);
}

QString programFolderOf(const QString& programFile) {
    QString folder = QFileInfo(programFile).absolutePath();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}
