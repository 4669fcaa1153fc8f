#pragma once
#include "shell/ProgramTable.h"
#include "tests/scenarios/SaveScenario.h"
#include "tests/support/ProgramSearches.h"
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <deque>
#include <memory>

// A sweep runs one check over every program of the dispatcher table, each program on each engine a
// test of its own (so that ctest runs them side by side): "UnchangedSaves.JBI410/SQLite". The
// program is opened through the main window as a clerk opens it, searched as
// tests/support/ProgramSearches.h says, and its grids keep their real row-change delay.

// The audit columns: who saved, from where, when.
inline const QStringList kAuditColumns = {QStringLiteral("U_EMP_NO"), QStringLiteral("U_IP"), QStringLiteral("U_DATE"),
                                          QStringLiteral("U_SYS_DATE"), QStringLiteral("U_TIME"), QStringLiteral("U_DATETIME")};

// A table without a key shows a row written again as one removed and one added: where the two
// differ only in audit columns (or in the columns given), the pair is a change of those columns.
inline DatabaseDiff rewritesAsChanges(const DatabaseDiff& diff, const QStringList& alsoColumns = {}) {
    QList<RowDiff> removed, added;
    DatabaseDiff out;
    for (const RowDiff& row : diff.rows()) {
        if (row.kind == RowDiff::Removed) removed << row;
        else if (row.kind == RowDiff::Added) added << row;
        else out.append(row);
    }
    const auto beyondAudit = [&alsoColumns](const RowDiff& row) {
        QStringList cells;
        for (const ColumnChange& c : row.columns)
            if (!kAuditColumns.contains(c.column) && !alsoColumns.contains(c.column))
                cells << c.column + u'=' + (row.kind == RowDiff::Added ? c.after.text : c.before.text);
        return cells;
    };
    for (const RowDiff& gone : removed) {
        qsizetype match = -1;
        for (qsizetype i = 0; i < added.size() && match < 0; ++i)
            if (added[i].table == gone.table && beyondAudit(added[i]) == beyondAudit(gone)) match = i;
        if (match < 0) {
            out.append(gone);
            continue;
        }
        RowDiff changed{RowDiff::Changed, gone.table, gone.key, {}};
        for (const ColumnChange& c : added[match].columns) {
            const std::optional<DiffValue> before = gone.value(c.column);
            if (!before || *before != c.after) changed.columns << ColumnChange{c.column, before.value_or(DiffValue{}), c.after};
        }
        for (const ColumnChange& c : gone.columns)
            if (!added[match].value(c.column)) changed.columns << ColumnChange{c.column, c.before, DiffValue{}};
        out.append(changed);
        added.removeAt(match);
    }
    for (const RowDiff& row : added) out.append(row);
    const QStringList masked = DatabaseSnapshot::defaultMasked();
    out.setMasked(QSet<QString>(masked.cbegin(), masked.cend()));
    return out;
}

// The entry of a sweep's table for the program, nullptr when it has none.
template <class T>
const T* entryFor(const std::vector<T>& table, const QString& program) {
    for (const T& entry : table)
        if (program == QLatin1String(entry.program)) return &entry;
    return nullptr;
}

// The clerk who means every save: each question is answered Yes, every box is recorded.
class SavingClerk final : public MessageSink {
public:
    SavingClerk() : m_previous(setMessageSink(this)) {}
    ~SavingClerk() override { setMessageSink(m_previous); }
    void info(const QString& text) override { log.append(QStringLiteral("info: ") + text); }
    void error(const QString& text) override { log.append(QStringLiteral("error: ") + text); }
    bool askYesNo(const QString& text) override {
        log.append(QStringLiteral("ask: ") + text);
        return true;
    }
    QStringList log;

private:
    MessageSink* m_previous;
};

class SaveSweep : public SaveScenario {
public:
    // The program the next fixture made sweeps (set by registerSweep's factory).
    static inline QString nextProgram;
    SaveSweep() : m_program(nextProgram) { keepRowChangeDelay = true; }

protected:
    void SetUpDemo() override {
        SaveScenario::SetUpDemo();
        // Report screens ask a report server that is not there (a closed port), and say so at once.
        env.writeFile(QStringLiteral("Kavo_J.ini"), "[ReportServer]\nHost=127.0.0.1\nPort=9\nSecondHost=127.0.0.1:9\n");
        files = [](const QString&, const QString&) { return QString(); };
    }
    void TearDown() override {
        m_screen.clear();
        SaveScenario::TearDown();
    }

    const QString& program() const { return m_program; }
    QWidget* sweptScreen() const { return m_screen.data(); }

    // The program opened and searched as a clerk searches it on the demo, the screen's timers run
    // out. False (and a failure) when it does not open.
    bool openAndSearch() {
        m_screen = open(m_program);
        if (!m_screen) return false;
        const auto entry = ProgramSearches::programSearches().constFind(m_program);
        if (entry == ProgramSearches::programSearches().constEnd()) {
            ADD_FAILURE() << m_program.toStdString() << " has no search in tests/support/ProgramSearches.cpp";
            return false;
        }
        m_search = *entry;
        m_chosen = m_search.opening == ProgramSearches::Nothing || m_search.opening == ProgramSearches::Refusal;
        if (m_chosen)
            for (const ProgramSearches::Field& field : m_search.choice) ProgramSearches::setField(m_screen, field);
        search();
        return true;
    }

    // Presses the search button again (after 취소 when the screen searches only from search mode).
    void search() {
        if (!m_screen) return;
        auto* button = m_screen->findChild<QAbstractButton*>(QString::fromLatin1(m_chosen ? m_search.button : "bbtSearch"));
        if (button && !pressable(button))
            if (auto* cancel = m_screen->findChild<QAbstractButton*>(QStringLiteral("bbtCancel")); cancel && pressable(cancel)) {
                cancel->click();
                settle();
            }
        const std::vector<ProgramSearches::Field> fields = m_chosen ? m_search.dialog : std::vector<ProgramSearches::Field>{};
        dialogs = [fields](QDialog* dialog) { return ProgramSearches::confirmConditions(dialog, fields); };
        if (button && pressable(button)) button->click();
        dialogs = nullptr;
        settle();
    }

    // Lets events and timers run until no grid has a row-change notice pending: the screen has
    // heard of every row the cursor came to rest on.
    static void settle() {
        QCoreApplication::processEvents();
        for (int round = 0; round < 20; ++round) {
            int pending = -1;
            for (QWidget* top : QApplication::topLevelWidgets())
                for (DataGrid* grid : top->findChildren<DataGrid*>())
                    for (QTimer* timer : grid->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                        if (timer->isActive()) pending = qMax(pending, timer->remainingTime());
            if (pending < 0) break;
            QTest::qWait(pending + 5);
        }
        QCoreApplication::processEvents();
    }

    static bool pressable(const QAbstractButton* button) { return button->isVisible() && button->isEnabled(); }
    // A button that saves: named so (bbtSave, bbtCouponSave, …) or reading 저장 ("저 장", "쿠폰 저장"),
    // and the outlet screen's "영업장정보 수정 및 등록", its save of the outlet shown.
    static bool savesByName(const QAbstractButton* button) {
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) return false;
        QString text = button->text();
        text.remove(u' ');
        return button->objectName().contains(QStringLiteral("Save")) || text.contains(QStringLiteral("저장")) ||
               button->objectName() == QStringLiteral("bbtInputReg1");
    }
    // The saves the clerk can press now.
    QList<QAbstractButton*> saves() const {
        QList<QAbstractButton*> out;
        if (m_screen)
            for (QAbstractButton* button : m_screen->findChildren<QAbstractButton*>())
                if (savesByName(button) && pressable(button)) out.append(button);
        return out;
    }
    // The saves of the screen the clerk cannot press now, but those of the button bar that the
    // screen hides: a screen without a save hides the frame's own.
    QList<QAbstractButton*> idleSaves() const {
        QList<QAbstractButton*> out;
        if (m_screen)
            for (QAbstractButton* button : m_screen->findChildren<QAbstractButton*>())
                if (savesByName(button) && !pressable(button) && !(onButtonBar(button) && !button->isVisibleTo(m_screen)))
                    out.append(button);
        return out;
    }
    bool onButtonBar(const QWidget* widget) const {
        for (const QWidget* w = widget; w && w != m_screen; w = w->parentWidget())
            if (w->objectName() == QStringLiteral("panButtons")) return true;
        return false;
    }
    static QString nameOf(const QAbstractButton* button) {
        return button->objectName() + QStringLiteral(" \"") + button->text() + u'"';
    }
    // The master list: the first shown grid of the screen with two rows or more.
    DataGrid* masterList() const {
        if (m_screen)
            for (DataGrid* grid : m_screen->findChildren<DataGrid*>())
                if (grid->isVisible() && grid->rowCount() >= 2) return grid;
        return nullptr;
    }

    // Double-clicks the grid's current row (its first shown cell), as the clerk opens a record's
    // panel; then lets the timers run out.
    static void doubleClick(DataGrid* grid) {
        QTableView* view = grid->view();
        const QModelIndex index = view->currentIndex().isValid() ? view->currentIndex() : view->model()->index(0, 0);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        settle();
    }

    SavingClerk clerk;

private:
    QString m_program;
    QPointer<QWidget> m_screen;
    ProgramSearches::Expectation m_search{ProgramSearches::Nothing};
    bool m_chosen = false;
};

// Registers a test of the fixture for every program of the dispatcher table on every engine. The
// programs are the table's, not a list of the test's, so a new screen is swept as it is added. The
// fixture takes its engine as the demo tests take it, as the parameter of a parameterised test
// (gtest's own factory of such tests sets it), and its program from nextProgram.

template <class Fixture>
bool registerSweep(const char* suite, const char* file, int line) {
    static std::deque<std::unique_ptr<testing::internal::ParameterizedTestFactory<Fixture>>> factories;
    for (const QString& id : ProgramTable::programIds())
        for (const DbDriver engine : testEngines()) {
            const std::string engineText = engineName(testing::TestParamInfo<DbDriver>(engine, 0));
            const std::string name = id.toStdString() + '/' + engineText;
            testing::RegisterTest(suite, name.c_str(), nullptr, engineText.c_str(), file, line,
                                  [id, engine]() -> Fixture* {
                                      // The factory holds the engine the fixture reads as its parameter.
                                      factories.push_back(
                                          std::make_unique<testing::internal::ParameterizedTestFactory<Fixture>>(engine));
                                      SaveSweep::nextProgram = id;
                                      return static_cast<Fixture*>(factories.back()->CreateTest());
                                  });
        }
    return true;
}
