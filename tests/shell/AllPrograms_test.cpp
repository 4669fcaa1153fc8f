#include "framework/Clock.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ReportViewer.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/session/Session.h"
#include "reports/ReportService.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DemoDb.h"
#include "tests/support/ProgramSearches.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStatusBar>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ProgramSearches;

namespace {

// Records every box; questions are answered No, so nothing is saved or printed.
class RecordingMessages final : public MessageSink {
public:
    RecordingMessages() : m_previous(setMessageSink(this)) {}
    ~RecordingMessages() override { setMessageSink(m_previous); }
    void info(const QString& text) override { infos.append(text); }
    void error(const QString& text) override { errors.append(text); }
    bool askYesNo(const QString& text) override {
        questions.append(text);
        return false;
    }
    void clear() {
        errors.clear();
        infos.clear();
        questions.clear();
    }
    QStringList errors, infos, questions;

private:
    MessageSink* m_previous;
};

QString oneLine(QString text) { return text.remove(u'\r').remove(u'\n'); }

// The box of a screen whose RF reader cannot be opened, which no test machine has: not the
// screen's answer. Only the reader's own boxes count as such (JFI120's text, JJI010's box without
// a text); any other box, an empty one of another screen included, is the screen's.
bool readerBox(const QString& id, const QString& text) {
    return text == u"RF리더를 열 수 없습니다."_s || (id == u"JJI010" && text.isEmpty());
}

// What the screen shows after a search, in words for a failure message.
struct Seen {
    int rows = 0;
    bool report = false;
    QStringList cells;
    QString text;
};

Seen look(QWidget* screen, const char* gridName) {
    Seen seen;
    QStringList grids;
    for (DataGrid* grid : screen->findChildren<DataGrid*>()) {
        if (gridName ? grid->objectName() != QLatin1String(gridName) : !grid->isVisibleTo(screen)) continue;
        seen.rows += grid->rowCount();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) seen.cells.append(grid->shownText(r, c));
        grids.append(grid->objectName() + u':' + QString::number(grid->rowCount()));
    }
    QStringList reports;
    for (ReportViewer* viewer : screen->findChildren<ReportViewer*>()) {
        const QString text = viewer->documentText().simplified();
        if (viewer->content() == ReportViewer::Content::Pdf && !text.contains(u"자료가 없습니다"_s)) seen.report = true;
        reports.append(text.left(120));
    }
    seen.text = u"grids ["_s + grids.join(u", "_s) + u"] reports ["_s + reports.join(u" | "_s) + u']';
    return seen;
}

}  // namespace

// Every program of the dispatcher table opens through the real dispatcher on the demo and its
// search shows what the table above says: rows, a report with figures read back from the report
// service, or the refusal of its opening conditions followed by the rows of the first useful
// choice, on a copy of the tests' demo.
class AllPrograms : public DemoDbTest {
protected:
    void SetUpDemo() override {
        // The demo is laid around another day than its files are written around, so every screen
        // opened on today's date shows what the moved season holds. On SQLite it is a file, which
        // the report service's threads open beside the program's connection.
        m_service = std::make_unique<ReportService>(db().settings());
        const int port = m_service->bind(u"127.0.0.1"_s, 0);
        ASSERT_GT(port, 0);
        m_service->listenInBackground();
        env.writeFile(u"Kavo_J.ini"_s, "[ReportServer]\nHost=127.0.0.1\nPort=" + QByteArray::number(port) +
                                           "\nSecondHost=127.0.0.1:" + QByteArray::number(port) + "\n");
        userId = u"A0001"_s;
        userName = u"김관리"_s;
        Clock::setFixed(QDateTime(kDemoToday, QTime(18, 0)));
        QApplication::setQuitOnLastWindowClosed(false);
        Modal::setFileHook([](const QString&, const QString&) { return QString(); });
    }
    void TearDown() override {
        Clock::setFixed({});
        Modal::setExecHook({});
        Modal::setFileHook({});
        userId.clear();
        userName.clear();
        if (m_service) m_service->stop();
        m_service.reset();
        DemoDbTest::TearDown();
    }

    // Opens the program, makes the choice, searches with the button and closes the program again.
    Seen search(TfrmJ0Main& window, const QString& id, const Expectation& e, bool choose, QString& fault) {
        Modal::setExecHook([&](QDialog* dialog) {
            if (!choose || e.dialog.empty()) return int(QDialog::Rejected);
            dialog->show();  // a dialog fills its lists when it is shown
            QCoreApplication::processEvents();
            for (const Field& field : e.dialog) setField(dialog, field);
            dialog->hide();
            return int(QDialog::Accepted);
        });
        Seen seen;
        if (!window.OpenProgram(id, id)) {
            fault = u"does not open"_s;
            return seen;
        }
        QWidget* screen = window.activeScreen();
        if (choose)
            for (const Field& field : e.choice) setField(screen, field);
        auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(choose ? e.button : "bbtSearch"));
        if (button && button->isVisibleTo(screen) && button->isEnabled()) button->click();
        QCoreApplication::processEvents();
        seen = look(screen, e.grid);
        window.mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Modal::setExecHook([](QDialog*) { return int(QDialog::Rejected); });
        return seen;
    }

    std::unique_ptr<ReportService> m_service;
    ShellEnvironment env;
};

TEST_P(AllPrograms, EverySearchShowsWhatTheDemoHolds) {
    RecordingMessages messages;
    TfrmJ0Main window;
    window.show();
    QStringList faults;
    for (const QString& id : ProgramTable::programIds()) {
        const auto entry = programSearches().constFind(id);
        if (entry == programSearches().constEnd()) {
            faults.append(id + u": not in the table of this test"_s);
            continue;
        }
        const Expectation& e = *entry;
        QString fault;

        // The search with the conditions the screen opens with.
        messages.clear();
        const Seen opening = search(window, id, e, false, fault);
        QStringList boxes;
        for (const QString& text : messages.errors + messages.infos)
            if (!readerBox(id, text)) boxes.append(text);
        QString outcome;
        switch (e.opening) {
        case Rows:
            if (opening.rows == 0) outcome = u"no rows"_s;
            break;
        case Report:
            if (!opening.report) outcome = u"no report with figures"_s;
            break;
        case Refusal:
            if (boxes.size() != 1 ||
                (e.fromService ? !oneLine(boxes.value(0)).contains(oneLine(QString::fromUtf8(e.refusal)))
                               : oneLine(boxes.value(0)) != oneLine(QString::fromUtf8(e.refusal))))
                outcome = u"not the refusal"_s;
            break;
        case Nothing:
            break;
        }
        if (e.opening != Refusal && std::any_of(messages.errors.begin(), messages.errors.end(),
                                                [&id](const QString& text) { return !readerBox(id, text); }))
            outcome += u" error box"_s;
        if (!fault.isEmpty() || !outcome.isEmpty()) {
            faults.append(id + u": "_s + fault + outcome + u"; "_s + opening.text + u"; "_s + boxes.join(u" / "_s));
            continue;
        }

        // The first useful choice.
        if (e.choice.empty() && e.dialog.empty()) continue;
        messages.clear();
        const Seen chosen = search(window, id, e, true, fault);
        bool shown = e.chosen == Report ? chosen.report : chosen.rows > 0;
        if (e.shows)
            shown = shown && std::any_of(chosen.cells.begin(), chosen.cells.end(), [&](const QString& cell) {
                        return cell.contains(QString::fromUtf8(e.shows));
                    });
        const bool errorBox = std::any_of(messages.errors.begin(), messages.errors.end(),
                                          [&id](const QString& text) { return !readerBox(id, text); });
        if (!fault.isEmpty() || !shown || errorBox)
            faults.append(id + u" (chosen): "_s + fault + chosen.text + u"; "_s +
                          (messages.errors + messages.infos).join(u" / "_s));
    }
    EXPECT_EQ(window.tabCount(), 0);
    EXPECT_EQ(programSearches().size(), ProgramTable::programIds().size()) << "the table names programs the dispatcher has not";
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

KAVO_DB_TEST_SUITE(AllPrograms);

namespace {

// What a screen shows beside its rows, for telling what a search left behind: the texts of its
// fields and labels outside the search conditions and the status line, its grids' footers, and
// whether its outputs (print, preview, Excel) can be used.
struct ResultLook {
    QMap<const QObject*, QString> figures;
    QMap<const QObject*, QString> names;
    QMap<const QObject*, bool> outputs;
    int rows = 0;
};

bool isOutput(const QAbstractButton* button) {
    const QString name = button->objectName();
    return name.contains(u"Print"_s, Qt::CaseInsensitive) || name.contains(u"Preview"_s, Qt::CaseInsensitive) ||
           name.contains(u"Excel"_s, Qt::CaseInsensitive);
}

ResultLook resultLook(QWidget* screen) {
    ResultLook look;
    const QWidget* conditions = screen->findChild<QWidget*>(u"panSearch"_s);
    const auto outside = [&](const QWidget* w) {
        if (!w->isVisibleTo(screen) || (conditions && conditions->isAncestorOf(w))) return false;
        for (const QWidget* p = w; p && p != screen; p = p->parentWidget())
            if (qobject_cast<const QStatusBar*>(p) || p->objectName() == u"stbMessage") return false;
        return true;
    };
    const auto name = [](const QObject* o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    };
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (outside(edit)) look.figures[edit] = edit->text(), look.names[edit] = name(edit);
    for (QLabel* label : screen->findChildren<QLabel*>())
        if (outside(label)) look.figures[label] = label->text(), look.names[label] = name(label);
    for (DataGrid* grid : screen->findChildren<DataGrid*>()) {
        if (!grid->isVisibleTo(screen)) continue;
        look.rows += grid->rowCount();
        QStringList footers;
        for (int r = 0; r < grid->footerRowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) footers.append(grid->footerText(r, c));
        look.figures[grid] = footers.join(u'|');
        look.names[grid] = name(grid) + u" footers"_s;
    }
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(screen) && isOutput(button)) look.outputs[button] = button->isEnabled(), look.names[button] = name(button);
    return look;
}

// A figure: a text with a digit other than 0 in it.
bool showsFigure(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() && c != u'0'; });
}

}  // namespace

// A search that fails (the database cannot be reached) after one that found rows leaves nothing
// of the earlier result beside the emptied grid: no total or footer of it, and the outputs that
// wait for a result (print, preview, Excel) are disabled again, as before the first search.
// A screen that words the failure itself says "조회하지 못했습니다." followed directly by the
// error's own text, as the time-of-day and period sales screens do.
TEST_P(AllPrograms, AFailedSearchLeavesNothingOfTheEarlierResult) {
    RecordingMessages messages;
    TfrmJ0Main window;
    window.show();
    ConnectionSettings nowhere;
    nowhere.driver = DbDriver::SQLite;
    nowhere.database = env.path() + u"/no such folder/kavo.db"_s;
    Database unreachable;
    unreachable.setSettings(nowhere);
    const QString searchFailed = u"조회하지 못했습니다."_s;
    QString unreachableText;
    try {
        unreachable.open();
    } catch (const DbError& e) {
        unreachableText = e.message();
    }
    ASSERT_FALSE(unreachableText.isEmpty());
    QStringList faults, worded;
    int checked = 0;
    for (auto entry = programSearches().cbegin(); entry != programSearches().cend(); ++entry) {
        const QString& id = entry.key();
        const Expectation& e = entry.value();
        const bool choose = e.opening != Rows;
        if (choose && (e.choice.empty() || e.chosen != Rows || !e.dialog.empty() || QLatin1String(e.button) != "bbtSearch"))
            continue;
        if (!window.OpenProgram(id, id)) continue;
        QWidget* screen = window.activeScreen();
        if (choose)
            for (const Field& field : e.choice) setField(screen, field);
        auto* search = screen->findChild<QAbstractButton*>(u"bbtSearch"_s);
        const ResultLook before = resultLook(screen);
        if (search && search->isVisibleTo(screen) && search->isEnabled()) search->click();
        QCoreApplication::processEvents();
        const ResultLook found = resultLook(screen);
        if (found.rows > 0 && search->isVisibleTo(screen) && search->isEnabled()) {
            ++checked;
            Database* shared = Database::shared();
            Database::setShared(&unreachable);
            messages.clear();
            search->click();
            QCoreApplication::processEvents();
            Database::setShared(shared);
            const ResultLook failed = resultLook(screen);
            if (messages.errors.isEmpty()) faults.append(id + u": the failure said nothing"_s);
            if (!messages.errors.isEmpty() && messages.errors.first().startsWith(searchFailed)) {
                worded.append(id);
                if (messages.errors.first() != searchFailed + unreachableText)
                    faults.append(id + u": the box reads \""_s + messages.errors.first() + u'"');
            }
            if (failed.rows == 0) {
                for (auto f = failed.figures.cbegin(); f != failed.figures.cend(); ++f)
                    if (showsFigure(f.value()) && f.value() == found.figures.value(f.key()) &&
                        f.value() != before.figures.value(f.key()))
                        faults.append(id + u": "_s + failed.names.value(f.key()) + u" still shows \""_s + f.value() + u'"');
                for (auto o = failed.outputs.cbegin(); o != failed.outputs.cend(); ++o)
                    if (o.value() && found.outputs.value(o.key()) && !before.outputs.value(o.key(), true))
                        faults.append(id + u": "_s + failed.names.value(o.key()) + u" still enabled"_s);
            }
        }
        window.mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(window.tabCount(), 0);
    EXPECT_GE(checked, 25);
    for (const QString& id : {u"JCS040"_s, u"JCS050"_s}) EXPECT_TRUE(worded.contains(id)) << qPrintable(id);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}
