/*
 * Holds the shared session strings, empty until assigned; programIniPath() joins onto programDir,
 * so that must be set first.
 */
#include "framework/session/Session.h"

QString programDir;
QString localIP;
QString userId;
QString userName;
QString databaseUser;
QString siteCaption;
QString stationSiteCode, stationSiteName;
QString stationTeamCode, stationTeamName;
QString stationOutletCode, stationOutletName;
QString rfBuffer;
QStringList openProgramArgs;

QString programIniPath() { return programDir + QStringLiteral("Kavo_J.ini"); }
