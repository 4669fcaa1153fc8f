#pragma once
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/ZZH000.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QDialog>
#include <QLineEdit>
#include <functional>

// Everything the look-ups share, back to its start.
inline void resetLookupState() {
    for (QString* s : {&helpSearchText, &helpPrevName, &helpResultCode, &helpResultName, &helpResultExtra,
                       &helpResultPart5, &helpResultPart6, &helpOutletCode, &helpLargeClassCode, &helpItemColumn,
                       &helpFilter1, &helpFilter2, &helpSql})
        s->clear();
    helpPrevParts.clear();
    helpPartLengths.clear();
    helpKey = helpType = helpVariant = 0;
    helpFound = helpNextSeq = helpNoTypesAccepted = helpTreeChosen = false;
}

// The first column of every row of a window's list grid.
inline QStringList listedCodes(const QWidget* window, const char* grid = "rgrGrid", int column = 0) {
    QStringList codes;
    if (auto* g = window->findChild<DataGrid*>(QLatin1String(grid)))
        for (int r = 0; r < g->rowCount(); ++r) codes.append(g->cellText(r, column));
    return codes;
}

// Stands in for the user of every look-up window opened while it lives: records what the window
// showed when it came up, then does what `act` says (by default it closes the window with F12,
// choosing nothing).
class WindowSpy {
public:
    WindowSpy() {
        Modal::setExecHook([this](QDialog* dialog) {
            ++opened;
            windowName = dialog->objectName();
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edt_search_upjang")))
                searchText = edit->text();
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edt_search_help_gubun")))
                searchText = edit->text();
            listed = listedCodes(dialog);
            if (act)
                act(dialog);
            else if (auto* window = qobject_cast<TfrmZZH000*>(dialog))
                guard([&] { window->bbtCloseClick(window->bbtClose); });
            return dialog->result();
        });
    }
    ~WindowSpy() { Modal::setExecHook({}); }

    int opened = 0;
    QString windowName;
    QString searchText;
    QStringList listed;
    std::function<void(QDialog*)> act;
};

// A fresh database with the look-up state cleared and user E001 logged in.
class LookupTest : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = QStringLiteral("E001");
        SetUpRows();
    }
    virtual void SetUpRows() {}
    void TearDown() override {
        resetLookupState();
        DbTest::TearDown();
    }

    ScriptedMessages messages;
};
