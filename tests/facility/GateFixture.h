#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "tests/framework/LookupFixture.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <memory>

// A fresh database with user A0001 at 10.1.2.3 on Saturday 2027-01-09, 11:00.
class GateTest : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = QStringLiteral("A0001");
        localIP = QStringLiteral("10.1.2.3");
        Clock::setFixed(QDateTime(QDate(2027, 1, 9), QTime(11, 0)));
        SetUpRows();
    }
    virtual void SetUpRows() {}
    void TearDown() override {
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    // The screen as the shell makes it.
    template <class T>
    std::unique_ptr<T> make(const char* className) {
        std::unique_ptr<T> screen(static_cast<T*>(ScreenRegistry::create(QLatin1String(className))));
        screen->ensureCreated();
        return screen;
    }
    // The same, shown once (its defaults set).
    template <class T>
    std::unique_ptr<T> open(const char* className) {
        std::unique_ptr<T> screen = make<T>(className);
        guard([&] { screen->FormShow(); });
        return screen;
    }

    ScriptedMessages messages;
};

// The rows of a grid, the given columns of each joined by "|".
inline QStringList gridRows(const DataGrid* grid, const QStringList& fields) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (const QString& field : fields) cells.append(grid->cellText(r, field));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

