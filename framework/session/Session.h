#pragma once
#include <QString>
#include <QStringList>

// Process-wide session values, set once at start-up and read everywhere.
extern QString programDir;  // folder of the program file, always ending in "/"
extern QString localIP;     // first IPv4 address of the workstation, empty when unknown
extern QString userId;      // employee number: audit value of every save
extern QString userName;    // display name shown in every status bar
extern QString databaseUser; // launcher parameter 2 as given: the database user, key of the site caption
extern QString siteCaption; // site name shown in the main window's caption

// Workstation role from the program's INI file, section Role.
extern QString stationSiteCode, stationSiteName;
extern QString stationTeamCode, stationTeamName;
extern QString stationOutletCode, stationOutletName;

extern QString rfBuffer;             // last card number read by the RF reader
extern QStringList openProgramArgs;  // arguments a screen leaves for a program it opens

// The project id: the module's key in the suite's menu and permission tables.
inline const QString kProjectId = QStringLiteral("KAVO_J");

// The program file is named Kavo_J, so its project id is KAVO_J and its own INI file (RF reader
// port, workstation role) is programDir + "Kavo_J.ini".
QString programIniPath();
