#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include <QDateTime>

// The session a screen test runs in: the user signed in at a workstation, and today's date and
// time fixed (Clock::setFixed({}) gives the real clock back).
inline void signInForTest(const QString& id, const QString& name, const QString& ip, const QDateTime& now) {
    userId = id;
    userName = name;
    localIP = ip;
    Clock::setFixed(now);
}

// The session of signInForTest ended: no user, no workstation, the real clock.
inline void signOutAfterTest() {
    Clock::setFixed({});
    userId.clear();
    userName.clear();
    localIP.clear();
}
