#pragma once
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include "framework/session/Session.h"
#include "shell/J0Main.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/DemoDb.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestSession.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

// A clerk's workflow on a fresh copy of the demo: the main window opens a program through the
// dispatcher, the test types, clicks and answers as the clerk would, and then judges the whole
// difference the save made to the database (every table, every schema).
//
//   TEST_P(MastersSaves, JAI030ChangesTheOutletNameOnly) {
//       open(u"JAI030"_s);
//       ...
//       mark();                        // the database as it stands before the save
//       messages.answer({true});
//       press(u"bbtSave"_s);
//       EXPECT_EQ(saved().report(), u"~ JA010MS [UPJANG_CODE=3001] UPJANG_NAME: ..."_s);
//   }
class SaveScenario : public DemoDbTest {
protected:
    // The demo's season, on a working morning.
    static QDateTime demoNow() { return QDateTime(QDate(2027, 1, 15), QTime(10, 0)); }

    void SetUpDemo() override {
        signInForTest(QStringLiteral("A0001"), QStringLiteral("김관리"), QStringLiteral("10.1.2.3"), demoNow());
        QApplication::setQuitOnLastWindowClosed(false);
        Modal::setExecHook([this](QDialog* dialog) { return dialogs ? dialogs(dialog) : int(QDialog::Rejected); });
        Modal::setFileHook([this](const QString& caption, const QString& name) {
            return files ? files(caption, name) : QString();
        });
        window = std::make_unique<TfrmJ0Main>();
        window->show();
    }
    void TearDown() override {
        if (window) {
            while (window->tabCount() > 0) window->mmuMenuWindowCloseClick();
            window.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Modal::setExecHook({});
        Modal::setFileHook({});
        Clock::setFixed({});
        userId.clear();
        userName.clear();
        localIP.clear();
        DemoDbTest::TearDown();
    }

    // Opens a program as the menu does; its screen becomes screen().
    QWidget* open(const QString& programId) {
        EXPECT_TRUE(window->OpenProgram(programId, programId)) << programId.toStdString();
        QCoreApplication::processEvents();
        // A grid tells its screen of a new current row at once, not 200 ms later.
        if (QWidget* s = window->activeScreen())
            for (DataGrid* grid : s->findChildren<DataGrid*>()) grid->setRowChangeDelay(0);
        return window->activeScreen();
    }
    QWidget* screen() const { return window->activeScreen(); }

    template <class T = QWidget>
    T* find(const QString& name) const {
        T* w = screen() ? screen()->findChild<T*>(name) : nullptr;
        if (!w) ADD_FAILURE() << "no control " << name.toStdString();
        return w;
    }
    // Types into an entry field as the clerk does: focus, the text, then leaving it.
    void type(const QString& name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        if (!edit) return;
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(edit, c.toLatin1());
            } else {  // Hangul arrives from the input method, a finished syllable at a time
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(edit, &commit);
            }
        }
        edit->clearFocus();
        QCoreApplication::processEvents();
    }
    void choose(const QString& name, int index) {
        if (auto* combo = find<QComboBox>(name)) combo->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    void press(const QString& name) {
        if (auto* button = find<QAbstractButton>(name)) button->click();
        QCoreApplication::processEvents();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    // The database as it stands now: saved() reports what changed since.
    void mark() { m_before = std::make_unique<DatabaseSnapshot>(db()); }
    DatabaseDiff saved() const {
        if (!m_before) {
            ADD_FAILURE() << "mark() was not called";
            return {};
        }
        return m_before->changes();
    }

    ScriptedMessages messages;
    std::function<int(QDialog*)> dialogs;                                // answers a modal window
    std::function<QString(const QString&, const QString&)> files;     // answers a file dialog
    ShellEnvironment env;
    std::unique_ptr<TfrmJ0Main> window;

private:
    std::unique_ptr<DatabaseSnapshot> m_before;
};
