#pragma once
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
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
// Every screen of the program that writes to the database, by subsystem, with the file that
// holds its scenarios (each scenario runs on SQLite and on PostgreSQL):
//
//   framework (the grid-editing and input-save bases, the button popups): through the screens
//     below that are built on them.
//   masters, MastersSaves_test.cpp: JAI010 (the outlet master's "POS번호 일괄등록"), JAI021,
//     JAI030, JAI040, JAI050, JAI060, JBI010, JBI030, JBI090, JBI091, JBI092, JBI094, JBI095,
//     JBI096, JBI110, JBI210, JBI310, JBI312, JBI410, JEI060, JXI010, and the dialogs JBI211
//     (from JBI210), JZH004 (from JAI030), JZH005 (from JBI310), JZH018 (from JBI312).
//   sales, SalesSaves_test.cpp: JCI010, the POS sales view's return (JCS020; its search and
//     JCS110's write nothing), the cashier-close cancel JZH007 (from JCS060).
//   analysis, AnalysisSaves_test.cpp: JCI030, JCI141, JCS071, JCS400, JDS020, JHI020.
//   discounts, DiscountsSaves_test.cpp: JEI010, JEI020, JEI030, JEI050, JES090, JFI010, JFI040,
//     JFI050, JFI060, JFI120, JFI150, JGI015 (opened as JGI010), JII010, JII020, JII030, JII050,
//     JII070, JII071, JII072, JII075, JII090, JII091, JII092, JIS130, and the dialogs JEH020 and
//     JEH021 (from JEI020), JGH090 (from JGS090), JIH090 and JIH091 (from JII090).
//   facility, FacilitySaves_test.cpp: JHI010, JJH010, JJI010, JJI040, JMI010, JMI030, JXI130,
//     JXI140, JXI200, JXI210, JXI220, JXI250, JXI260, JXI400, JXI401, JXS230, the locker keys.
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
    // The day the demo is laid around, on a working morning.
    static QDateTime demoNow() { return QDateTime(kDemoToday, QTime(10, 0)); }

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

    // A grid of the screen, and the clerk's work in it.
    DataGrid* grid(const QString& name) const { return find<DataGrid>(name); }
    // The first row whose cell of the column reads text (-1 and a failure when none does).
    int rowOf(const QString& gridName, const QString& field, const QString& text) const {
        if (DataGrid* g = grid(gridName))
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->cellText(r, field) == text) return r;
        ADD_FAILURE() << "no row " << field.toStdString() << "=" << text.toStdString() << " in " << gridName.toStdString();
        return -1;
    }
    // The first row whose cells read all the texts given by column.
    int rowWhere(const QString& gridName, const QList<std::pair<QString, QString>>& cells) const {
        if (DataGrid* g = grid(gridName))
            for (int r = 0; r < g->rowCount(); ++r) {
                bool all = true;
                for (const auto& [field, text] : cells) all = all && g->cellText(r, field) == text;
                if (all) return r;
            }
        ADD_FAILURE() << "no such row in " << gridName.toStdString();
        return -1;
    }
    void pick(const QString& gridName, int row) {
        if (DataGrid* g = grid(gridName)) g->setCurrentRow(row);
        QCoreApplication::processEvents();
    }
    // Types a value into a cell and leaves the row, as the clerk does.
    void editCell(const QString& gridName, int row, const QString& field, const QVariant& value) {
        DataGrid* g = grid(gridName);
        if (!g || row < 0) return;
        const int column = g->columnIndex(field);
        g->setCurrentCell(row, column);
        QCoreApplication::processEvents();  // the screen follows the new current row first
        // A shown grid opens its cell editor on the current cell: the clerk types into it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor && g->isAncestorOf(editor))
            editor->setText(value.toString());
        else
            g->model()->setData(g->model()->indexOf(row, column), value, Qt::EditRole);
        g->post();
        QCoreApplication::processEvents();
    }
    // Chooses the item of a combo box that starts with text.
    void chooseText(const QString& name, const QString& text) {
        auto* combo = find<QComboBox>(name);
        if (!combo) return;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(text)) {
                combo->setCurrentIndex(i);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no item " << text.toStdString() << " in " << name.toStdString();
    }
    // The screen as its own class, for what a clerk reaches by mouse but no control names.
    template <class T>
    T* as() const { return dynamic_cast<T*>(screen()); }
    // A row the test stages before the clerk's work (not part of what the save is judged by).
    void stage(const QString& sql) { exec(sql); }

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
