#include "framework/Clock.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/RecordKey.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/MaskEdit.h"
#include "framework/session/Session.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include "tests/scenarios/SaveScenario.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/DemoDb.h"
#include "tests/support/ProgramSearches.h"
#include "tests/support/TestSession.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ProgramSearches;

// A changed key never overwrites or deletes another stored record, on every program that saves.
//
// Each program of the dispatcher table is opened through the main window on the demo and searched
// as a clerk would (tests/support/ProgramSearches.h). A program with a save either declares the
// key of the records it saves (RecordKey) or is named below with the reason it has none. For each
// declared key the test takes two records the screen lists, gives the first the key of the second
// where the clerk can type it (a grid cell, or the entry field the key declares), and saves,
// answering Yes to every question: the save is refused with the key rule's message and the whole
// database stays as it was. A key the clerk cannot type (a locked column, a read-only grid, a
// disabled field) is kept by the screen itself.

// Named, not anonymous: the test files of a folder are compiled together.
namespace key_changes {

// Programs with a save that declare no record key, and why a save there cannot move a stored
// record onto another.
const QMap<QString, QString> kWithoutKey = {
    // The POS groups, buttons and payment methods keep their key fields open on purpose: a changed
    // key saves or deletes the record of that key.
    {u"JAI040"_s, u"a changed key saves or deletes the record of that key, by design"_s},
    {u"JAI050"_s, u"a changed key saves or deletes the record of that key, by design"_s},
    {u"JAI060"_s, u"a changed key saves or deletes the record of that key, by design"_s},
    // Copies of the panel to the outlets chosen.
    {u"JEI020"_s, u"writes the panel to the outlet typed or to every outlet chosen"_s},
    {u"JBI410"_s, u"writes the panel to every ticked outlet"_s},
    // The date field chooses the day: a typed stored day takes the panel's mark (and, for the
    // special level, its season and holiday class).
    {u"JEI060"_s, u"the date field is the day the save writes; other users than level 77 write its mark alone"_s},
    // Saves that make new records only.
    {u"JCI010"_s, u"every save books a new bill (its delete is the sales screens' to guard)"_s},
    {u"JFI050"_s, u"records a new stock movement"_s},
    {u"JII010"_s, u"records a new coupon movement"_s},
    {u"JII091"_s, u"saves the rows of an imported worksheet; a list read from the database is refused"_s},
    // A changed range is another range, and the procedure refuses one that overlaps a stored
    // range, the range's own old one included.
    {u"JII071"_s, u"a changed range is another hand-out; an overlapping one is refused"_s},
    {u"JII072"_s, u"a changed range is another use; an overlapping one is refused"_s},
    // Saves that have nothing to send.
    {u"JCI140"_s, u"a listing: its save writes nothing"_s},
    {u"JEI011"_s, u"a read-only matrix without a save procedure"_s},
    {u"JXS240"_s, u"a read-only list: its save has nothing to send"_s},
    {u"JXS270"_s, u"a read-only list: its save has nothing to send"_s},
    {u"JFI015"_s, u"a screen of layout only: nothing is saved"_s},
    {u"JFI030"_s, u"a screen of layout only: nothing is saved"_s},
};

// Programs whose key the clerk can type, so that the database answers whether another record has
// it: they run on PostgreSQL as well.
const QStringList kDatabaseDecides = {u"JFI040"_s, u"JMI010"_s, u"JXI010"_s};

struct Program {
    DbDriver engine;
    QString id;
};

std::vector<Program> programs() {
    std::vector<Program> list;
    for (const QString& id : ProgramTable::programIds()) {
        list.push_back({DbDriver::SQLite, id});
        if (kDatabaseDecides.contains(id)) list.push_back({DbDriver::PostgreSQL, id});
    }
    return list;
}

void PrintTo(const Program& program, std::ostream* out) {
    *out << (program.engine == DbDriver::SQLite ? "SQLite " : "PostgreSQL ") << program.id.toStdString();
}

std::string programName(const testing::TestParamInfo<Program>& info) {
    return (info.param.engine == DbDriver::SQLite ? "SQLite_" : "PostgreSQL_") + info.param.id.toStdString();
}

// Answers every question Yes; records every box.
class YesToAll final : public MessageSink {
public:
    YesToAll() : m_previous(setMessageSink(this)) {}
    ~YesToAll() override { setMessageSink(m_previous); }
    void info(const QString& text) override { boxes.append(text); }
    void error(const QString& text) override { boxes.append(text); }
    bool askYesNo(const QString& text) override {
        questions.append(text);
        return true;
    }
    QStringList boxes, questions;

private:
    MessageSink* m_previous;
};

bool isSave(const QAbstractButton* button) {
    return button->objectName().contains(u"Save"_s, Qt::CaseInsensitive) || button->text().contains(u"저장"_s);
}

// Where the clerk types a part of the key, if anywhere.
bool typeable(const QWidget* screen, const RecordKey& key, const RecordKey::Part& part) {
    if (part.field) {
        const auto* edit = qobject_cast<const QLineEdit*>(part.field);
        const bool input = (edit && !edit->isReadOnly()) || qobject_cast<const QComboBox*>(part.field) ||
                           qobject_cast<const QAbstractButton*>(part.field);
        return input && part.field->isVisibleTo(screen) && part.field->isEnabled();
    }
    if (key.isEntry()) return false;
    const DataGrid* grid = key.grid();
    const int column = grid->columnIndex(part.gridField);
    return grid->isVisibleTo(screen) && grid->isEnabled() && !grid->isReadOnly() && column >= 0 &&
           !grid->column(column).readOnly && grid->isColumnVisible(column);
}

QStringList keyOfRow(const RecordKey& key, int row) {
    QStringList values;
    for (const RecordKey::Part& part : key.parts())
        values.append(part.gridField.isEmpty() ? QString() : key.grid()->cellText(row, part.gridField));
    return values;
}

// A value a listed record lacks in its key (a part the whole grid shares is not listed).
bool lacksPart(const RecordKey& key, const QStringList& values) {
    for (int p = 0; p < key.parts().size(); ++p)
        if (!key.parts()[p].gridField.isEmpty() && values.value(p).isEmpty()) return true;
    return false;
}

void typeInto(QWidget* field, const QString& value) {
    field->setFocus();
    QCoreApplication::processEvents();
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(value)) combo->setCurrentIndex(i);
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
        QString text = value;
        if (qobject_cast<MaskEdit*>(edit)) text.remove(QRegularExpression(u"[^0-9]"_s));
        for (const QChar c : text) {
            if (c.unicode() < 128) QTest::keyClick(edit, c.toLatin1());
            else edit->insert(QString(c));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(field)) {
        button->click();
    }
    field->clearFocus();
    QCoreApplication::processEvents();
}

// Types the value into the cell's editor (a text field or a pick list), as the clerk does.
void editCell(DataGrid* grid, int row, const QString& field, const QString& value) {
    const int column = grid->columnIndex(field);
    grid->setCurrentCell(row, column);
    QCoreApplication::processEvents();
    grid->view()->edit(grid->view()->currentIndex());
    QCoreApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    if (editor && grid->view()->isAncestorOf(editor)) {
        if (auto* list = qobject_cast<QComboBox*>(editor)) list->setCurrentText(value);
        else if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(value);
    } else {
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
    }
    QCoreApplication::processEvents();
}

}  // namespace key_changes

using namespace key_changes;

class KeyChanges : public testing::TestWithParam<Program> {
protected:
    void SetUp() override {
        if (!engineAvailable(GetParam().engine)) GTEST_SKIP() << "KAVO_TEST_PG is not set";
        m_demo = std::make_unique<DemoDatabase>(GetParam().engine);
        signInForTest(u"A0001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(kDemoToday, QTime(10, 0)));
        QApplication::setQuitOnLastWindowClosed(false);
        Modal::setFileHook([](const QString&, const QString&) { return QString(); });
        window = std::make_unique<TfrmJ0Main>();
        window->show();
    }
    void TearDown() override {
        closeMainWindow(window);
        m_demo.reset();
    }

    // Opens the program and searches as a clerk does on the demo; the screen, or null.
    QWidget* openAndSearch(const QString& id) {
        const Expectation e = programSearches().value(id);
        const bool choose = e.opening != Rows && (!e.choice.empty() || !e.dialog.empty());
        Modal::setExecHook([&e, choose](QDialog* dialog) {
            if (!choose || e.dialog.empty()) return int(QDialog::Rejected);
            dialog->show();
            QCoreApplication::processEvents();
            for (const Field& field : e.dialog) setField(dialog, field);
            dialog->hide();
            return int(QDialog::Accepted);
        });
        if (!window->OpenProgram(id, id)) return nullptr;
        QWidget* screen = window->activeScreen();
        for (DataGrid* grid : screen->findChildren<DataGrid*>()) grid->setRowChangeDelay(0);
        if (choose)
            for (const Field& field : e.choice) setField(screen, field);
        auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(choose ? e.button : "bbtSearch"));
        if (button && button->isVisibleTo(screen) && button->isEnabled()) button->click();
        QCoreApplication::processEvents();
        Modal::setExecHook([](QDialog*) { return int(QDialog::Rejected); });
        return screen;
    }

    // Two listed records whose keys differ only where the clerk can type: the first, the second
    // (-1 when there are none).
    static std::pair<int, int> twoRecords(const QWidget* screen, const RecordKey& key) {
        const DataGrid* grid = key.grid();
        for (int a = 0; a < grid->rowCount(); ++a) {
            const QStringList first = keyOfRow(key, a);
            if (lacksPart(key, first)) continue;
            for (int b = 0; b < grid->rowCount(); ++b) {
                const QStringList second = keyOfRow(key, b);
                if (b == a || second == first || lacksPart(key, second)) continue;
                bool onlyTypeable = true;
                for (int p = 0; p < key.parts().size() && onlyTypeable; ++p)
                    onlyTypeable = first[p] == second[p] || typeable(screen, key, key.parts()[p]);
                if (onlyTypeable) return {a, b};
            }
        }
        return {-1, -1};
    }

    std::unique_ptr<DemoDatabase> m_demo;
    ShellEnvironment env;
    std::unique_ptr<TfrmJ0Main> window;
};

TEST_P(KeyChanges, AStoredRecordNeverTakesAnotherRecordsKey) {
    const QString id = GetParam().id;
    YesToAll messages;
    QWidget* screen = openAndSearch(id);
    ASSERT_TRUE(screen) << "the program does not open";

    QStringList saves;
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(screen) && isSave(button)) saves.append(button->objectName());
    const QList<RecordKey*> keys = RecordKey::of(screen);
    if (kWithoutKey.contains(id)) {
        EXPECT_TRUE(keys.isEmpty()) << "the program declares a record key and is listed as having none";
        return;
    }
    if (keys.isEmpty()) {
        EXPECT_TRUE(saves.isEmpty()) << "the program saves (" << saves.join(u", "_s).toStdString()
                                     << ") and declares no record key: declare it, or name the reason in kWithoutKey";
        return;
    }

    for (RecordKey* key : keys) {
        SCOPED_TRACE(key->table().toStdString() + " " + key->columns().join(u", "_s).toStdString());
        QList<int> typed;
        for (int p = 0; p < key->parts().size(); ++p)
            if (typeable(screen, *key, key->parts()[p])) typed.append(p);
        if (typed.isEmpty()) continue;  // the screen keeps the key
        EXPECT_TRUE(GetParam().engine != DbDriver::SQLite || kDatabaseDecides.contains(id))
            << "the clerk can type this key: add the program to kDatabaseDecides";

        const auto [first, second] = twoRecords(screen, *key);
        ASSERT_GE(first, 0) << "no two listed records whose keys differ only where the clerk types";
        const QStringList target = keyOfRow(*key, second);
        DataGrid* grid = key->grid();
        grid->setCurrentRow(first);
        QCoreApplication::processEvents();
        for (int p : typed) {
            const RecordKey::Part& part = key->parts()[p];
            if (keyOfRow(*key, first).value(p) == target[p] && !key->isEntry()) continue;
            if (part.field)
                typeInto(part.field, target[p]);
            else
                editCell(grid, first, part.gridField, target[p]);
        }
        grid->post();
        QCoreApplication::processEvents();

        DatabaseSnapshot before(m_demo->db());
        messages.boxes.clear();
        auto* save = screen->findChild<QAbstractButton*>(u"bbtSave"_s);
        if (!save || !save->isVisibleTo(screen)) save = screen->findChild<QAbstractButton*>(saves.value(0));
        ASSERT_TRUE(save) << "no save to press";
        save->click();
        QCoreApplication::processEvents();
        const QString refusal = u"이미 등록된 다른 자료의 코드로 변경할 수 없습니다.\r["_s + target.join(u" / "_s) + u']';
        EXPECT_TRUE(messages.boxes.contains(refusal)) << "not refused; boxes: " << messages.boxes.join(u" / "_s).toStdString();
        EXPECT_EQ(before.changes().report(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, KeyChanges, testing::ValuesIn(programs()), programName);
