#pragma once
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include <QStringList>

class DbError;
class QHostAddress;

// The data module: the one database connection of the process (the shared connection every
// query and procedure uses) and the shared components. Created first at start-up, it lives
// until the process ends.
class TfrmZZD000 {
public:
    TfrmZZD000();
    ~TfrmZZD000();  // DataModuleDestroy

    // Sets the session values from the program file and the launcher's four parameters
    // (database, database user, employee number, user name) and connects. Any other number of
    // parameters is refused with a message; the program must then end (terminateRequested()).
    void DataModuleCreate(const QString& programFile, const QStringList& parameters);
    void DataModuleDestroy();

    // PASS of VKUpdate.ini descrambled, or the database user when PASS is empty. Throws DbError
    // when PASS is not in the scrambled form.
    QString GetDbPassword() const;

    bool terminateRequested() const { return m_terminate; }

    Database dbsDB;
    SqlQuery qryQuery{&dbsDB};
    SqlQuery qryQuery2{&dbsDB};
    StoredProc prcProc{&dbsDB};

private:
    QStringList m_parameters;
    bool m_terminate = false;
};

extern TfrmZZD000* frmZZD000;

// The refusal shown when the program is not started by the launcher.
extern const QString kStandaloneRefusal;

// Opens the shared connection when it is closed. True when it is open afterwards; false after
// one of the two connection messages (nothing else travels on).
bool ConnectDatabase();
// Closes the shared connection when it is open.
void CloseDatabase();
// The message shown for a failed connection.
QString connectionFailureMessage(const DbError& error);

// The first IPv4 address of the workstation, leaving out loopback; empty when it has none.
QString GetLocalIPAddress();
QString firstIPv4Address(const QList<QHostAddress>& addresses);

// The folder of the program file, ending in "/".
QString programFolderOf(const QString& programFile);
