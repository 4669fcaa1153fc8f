// An update keeps what the clerk cannot see: over every program of the dispatcher table whose save
// updates a stored record, the clerk changes one value and saves. A first save finds the record the
// save writes (the whole-database difference gives its table and key); then every other column of
// that record is given another value that the table holds (or one that fits the column), the
// program is opened again, the same value changed and saved. Only the typed value, what the program
// computes from it and the audit columns may change (and the history lines the program keeps).
#include "framework/data/SqlQuery.h"
#include "tests/scenarios/SaveSweep.h"
#include <QAbstractSpinBox>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace hidden_values {

// What a program computes from the value the clerk types, and the tables its save adds a line to.
struct Computed {
    const char* program;
    std::vector<const char*> columns;
    std::vector<const char*> adds = {};
};

const std::vector<Computed> kComputed = {
};

// Saving programs whose update the sweep cannot drive, and why.
struct NotDriven {
    const char* program;
    const char* why;
};

const std::vector<NotDriven> kNotDriven = {
};

// TEMPORARY: programs whose update overwrites what the clerk cannot see for a fault being mended on
// another branch. The lead empties this table when the mendings are merged; an entry whose program
// keeps the hidden values fails, so that the table cannot outlive its fault.
struct BeingMended {
    const char* program;
    const char* fault;
    const char* helper;
};

const std::vector<BeingMended> kBeingMended = {
};

const QStringList kAuditColumns = {u"U_EMP_NO"_s, u"U_IP"_s, u"U_DATE"_s, u"U_SYS_DATE"_s, u"U_TIME"_s, u"U_DATETIME"_s};

template <class T>
const T* entryFor(const std::vector<T>& table, const QString& program) {
    for (const T& entry : table)
        if (program == QLatin1String(entry.program)) return &entry;
    return nullptr;
}

// The same kind of text, changed: a number one more (as wide as it was), a word with its last
// letter changed, within the field's width.
QString changedText(const QString& text, int maxLength) {
    bool number = false;
    const qlonglong n = QString(text).remove(u',').toLongLong(&number);
    if (number && !text.isEmpty()) {
        QString next = QString::number(n + 1);
        if (!text.contains(u',') && text.size() > next.size()) next = next.rightJustified(text.size(), u'0');
        return next;
    }
    if (text.isEmpty()) return u"A"_s;
    const QChar last = text.back();
    QChar other;
    if (last.unicode() >= 0xAC00 && last.unicode() <= 0xD7A3)
        other = last == u'가' ? u'나' : u'가';
    else if (last.isLetter())
        other = last == u'A' || last == u'a' ? QChar(last.unicode() + 1) : QChar(last.isUpper() ? u'A' : u'a');
    else
        other = last == u'1' ? u'2' : u'1';
    QString out = text;
    out.back() = other;
    return maxLength > 0 ? out.left(maxLength) : out;
}

// Whether a stored value is the value typed (numbers compared as numbers).
bool sameValue(const DiffValue& stored, const QString& typed) {
    if (stored.null) return typed.isEmpty();
    if (stored.text == typed) return true;
    bool a = false, b = false;
    const double x = stored.text.toDouble(&a);
    const double y = QString(typed).remove(u',').toDouble(&b);
    return a && b && x == y;
}

QString sqlLiteral(const QVariant& value, bool numeric) {
    if (value.isNull()) return u"NULL"_s;
    if (numeric) return value.toString();
    QString text = value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s) : value.toString();
    return u'\'' + text.replace(u'\'', u"''"_s) + u'\'';
}

class HiddenValues : public SaveSweep {
protected:
    struct Typed {
        QString where;   // for the failure text
        QString value;
    };

    // The first value the clerk can change on the screen: a text or number cell of an editable
    // grid's current row, else an enabled entry field of the edit area; it is typed changed, and
    // the row left. Nothing when the screen has none.
    std::optional<Typed> typeOneValue(int wantedRow = -1) {
        QWidget* s = sweptScreen();
        if (!s) return std::nullopt;
        for (DataGrid* grid : s->findChildren<DataGrid*>()) {
            if (!grid->isVisible() || !grid->isEnabled() || grid->isReadOnly() || grid->rowCount() == 0) continue;
            const int row = wantedRow >= 0 && wantedRow < grid->rowCount() ? wantedRow : qMax(0, grid->currentRow());
            for (int c = 0; c < grid->columnCount(); ++c) {
                const GridColumn& column = grid->column(c);
                if (!column.visible || column.readOnly || column.fieldName.isEmpty() ||
                    (column.editor != GridEditor::Text && column.editor != GridEditor::Number))
                    continue;
                if (!grid->model()->isEditableColumn(c)) continue;
                const QString before = grid->cellText(row, c);
                if (before.isEmpty()) continue;
                const QString value = changedText(before, column.editor == GridEditor::Text ? column.dataWidth : 0);
                grid->setCurrentCell(row, c);
                QCoreApplication::processEvents();
                QTableView* view = grid->view();
                view->edit(view->currentIndex());
                QCoreApplication::processEvents();
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (editor && view->isAncestorOf(editor))
                    editor->setText(value);
                else
                    grid->model()->setData(grid->model()->indexOf(row, c), value, Qt::EditRole);
                QCoreApplication::processEvents();
                grid->post();
                settle();
                return Typed{grid->objectName() + u" row "_s + QString::number(row) + u' ' + column.fieldName + u": '"_s +
                                 before + u"' -> '"_s + value + u'\'',
                             value};
            }
        }
        for (QLineEdit* edit : s->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || !edit->inputMask().isEmpty()) continue;
            if (edit->parent() && qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
            if (edit->parentWidget() && edit->parentWidget()->inherits("QComboBox")) continue;
            if (s->findChildren<DataGrid*>().size() && [&] {
                    for (DataGrid* g : s->findChildren<DataGrid*>())
                        if (g->isAncestorOf(edit)) return true;
                    return false;
                }())
                continue;
            const QString before = edit->text();
            if (before.trimmed().isEmpty()) continue;
            const QString value = changedText(before.trimmed(), edit->maxLength());
            edit->setFocus();
            edit->selectAll();
            for (const QChar c : value) {
                if (c.unicode() < 128) {
                    QTest::keyClick(edit, c.toLatin1());
                } else {
                    QInputMethodEvent commit;
                    commit.setCommitString(QString(c));
                    QApplication::sendEvent(edit, &commit);
                }
            }
            edit->clearFocus();
            settle();
            return Typed{edit->objectName() + u": '"_s + before + u"' -> '"_s + value + u'\'', value};
        }
        return std::nullopt;
    }

    // Presses the first save the clerk can press, answering Yes; the difference it made.
    std::optional<DatabaseDiff> saveOnce() {
        const QList<QAbstractButton*> buttons = saves();
        if (buttons.isEmpty()) return std::nullopt;
        clerk.log.clear();
        mark();
        buttons.first()->click();
        settle();
        return saved();
    }

    void closeProgram() {
        while (window->tabCount() > 0) window->mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives every column of the row but its key, the audit columns and those kept another value:
    // one another row of the table holds (a row of the same first key value first), else one that
    // fits the column. What was staged, as "COLUMN: before -> after".
    QStringList stage(const RowDiff& row, const QStringList& keep) {
        const DatabaseSnapshot::Table t = DatabaseSnapshot::catalogOf(db()).table(row.table);
        QMap<QString, QString> key;
        for (const QString& part : row.key.split(u", "_s)) key.insert(part.section(u'=', 0, 0), part.section(u'=', 1));
        QStringList where;
        for (auto it = key.cbegin(); it != key.cend(); ++it) {
            const int i = int(t.columns.indexOf(it.key()));
            where << (it.value() == u"NULL" ? it.key() + u" IS NULL"_s
                                            : it.key() + u" = "_s + sqlLiteral(it.value(), i >= 0 && t.numeric[i]));
        }
        SqlQuery current;
        current.setSql(u"SELECT * FROM "_s + t.sql + u" WHERE "_s + where.join(u" AND "_s));
        current.open();
        if (current.recordCount() != 1) return {u"the row is not there"_s};
        const QString firstKey = key.isEmpty() ? QString() : t.columns.value(t.keyColumns.value(0));
        QStringList sets, staged;
        for (int c = 0; c < t.columns.size(); ++c) {
            const QString column = t.columns[c];
            if (key.contains(column) || kAuditColumns.contains(column) || keep.contains(column)) continue;
            const QVariant now = current.cell(0, current.fieldIndex(column));
            QVariant other;
            for (const bool sameGroup : {true, false}) {
                if (sameGroup && firstKey.isEmpty()) continue;
                SqlQuery values;
                values.setSql(u"SELECT %1, COUNT(*) FROM %2 WHERE %1 IS NOT NULL%3 GROUP BY %1 ORDER BY 2 DESC"_s.arg(
                    column, t.sql,
                    sameGroup ? u" AND "_s + firstKey + u" = "_s + sqlLiteral(key.value(firstKey), t.numeric[t.columns.indexOf(firstKey)])
                              : QString()));
                values.open();
                for (int r = 0; r < values.recordCount() && !other.isValid(); ++r) {
                    const QVariant v = values.cell(r, 0);
                    if (now.isNull() || v.toString() != now.toString()) other = v;
                }
                if (other.isValid()) break;
            }
            if (!other.isValid()) {
                if (t.numeric[c])
                    other = now.isNull() ? QVariant(1) : QVariant(now.toDouble() + 1);
                else if (now.typeId() == QMetaType::QDateTime || now.typeId() == QMetaType::QDate)
                    continue;
                else
                    other = now.isNull() || now.toString() != u"X" ? QVariant(u"X"_s) : QVariant(u"Y"_s);
            }
            sets << column + u" = "_s + sqlLiteral(other, t.numeric[c]);
            staged << column + u": "_s + (now.isNull() ? u"NULL"_s : now.toString()) + u" -> "_s + other.toString();
        }
        if (!sets.isEmpty())
            exec(u"UPDATE "_s + t.sql + u" SET "_s + sets.join(u", "_s) + u" WHERE "_s + where.join(u" AND "_s));
        return staged;
    }

    // The changes of the difference beyond the typed column, the audit columns and what the program
    // computes, and the lines it adds beyond its history.
    QStringList beyond(const DatabaseDiff& diff, const QString& typedColumn) const {
        const Computed* computed = entryFor(kComputed, program());
        QStringList out;
        for (const RowDiff& row : diff.rows()) {
            if (row.kind == RowDiff::Removed) {
                out << u"- "_s + row.table + u" ["_s + row.key + u']';
                continue;
            }
            if (row.kind == RowDiff::Added) {
                bool history = false;
                if (computed)
                    for (const char* t : computed->adds) history = history || row.table == QLatin1String(t);
                if (!history) out << u"+ "_s + row.table + u" ["_s + row.key + u']';
                continue;
            }
            for (const ColumnChange& change : row.columns) {
                bool ok = change.column == typedColumn || kAuditColumns.contains(change.column);
                if (computed)
                    for (const char* c : computed->columns) ok = ok || change.column == QLatin1String(c);
                if (!ok)
                    out << row.table + u" ["_s + row.key + u"] "_s + change.column + u": "_s +
                               (change.before.null ? u"NULL"_s : u'\'' + change.before.text + u'\'') + u" -> "_s +
                               (change.after.null ? u"NULL"_s : u'\'' + change.after.text + u'\'');
            }
        }
        return out;
    }

    void TestBody() override {
        if (!openAndSearch()) return;
        const QString id = program();
        if (saves().isEmpty()) return;  // nothing the clerk can save after the search
        const NotDriven* notDriven = entryFor(kNotDriven, id);
        const BeingMended* mending = entryFor(kBeingMended, id);

        // The first save: which record it writes.
        const std::optional<Typed> typed = typeOneValue();
        std::optional<DatabaseDiff> first = typed ? saveOnce() : std::nullopt;
        QString typedColumn;
        QList<RowDiff> written;
        if (first)
            for (const RowDiff& row : first->rows())
                if (row.kind == RowDiff::Changed) {
                    for (const ColumnChange& change : row.columns)
                        if (typedColumn.isEmpty() && sameValue(change.after, typed->value)) typedColumn = change.column;
                    written << row;
                }
        if (first && !first->isEmpty() && written.isEmpty()) return;  // a save that only adds: no update
        if (typedColumn.isEmpty()) {
            if (!notDriven)
                ADD_FAILURE() << id.toStdString() << ": not driven ("
                              << (typed ? typed->where.toStdString() : std::string("no value to change")) << "); saved: "
                              << (first ? first->report().toStdString() : std::string("nothing"))
                              << "\nboxes: " << clerk.log.join(u" | "_s).toStdString();
            return;
        }
        EXPECT_FALSE(notDriven) << id.toStdString() << " is driven now: remove it from kNotDriven";

        QStringList faults = beyond(*first, typedColumn);
        // The same record with every other column staged, the same value changed again.
        closeProgram();
        QStringList staged;
        for (const RowDiff& row : written.mid(0, 1)) staged << stage(row, {typedColumn});
        if (openAndSearch()) {
            const std::optional<Typed> again = typeOneValue();
            const std::optional<DatabaseDiff> second = again ? saveOnce() : std::nullopt;
            bool same = false;
            if (second)
                for (const RowDiff& row : second->rows())
                    same = same || (row.kind == RowDiff::Changed && row.table == written.first().table && row.key == written.first().key);
            if (!same) {
                ADD_FAILURE() << id.toStdString() << ": after staging, the save no longer writes "
                              << written.first().table.toStdString() << " [" << written.first().key.toStdString()
                              << "]; staged " << staged.join(u"; "_s).toStdString() << "\nsaved: "
                              << (second ? second->report().toStdString() : std::string("nothing"))
                              << "\nboxes: " << clerk.log.join(u" | "_s).toStdString();
            } else {
                faults << beyond(*second, typedColumn);
            }
        }
        faults.removeDuplicates();
        if (mending) {
            EXPECT_FALSE(faults.isEmpty()) << id.toStdString() << " keeps what the clerk cannot see now (" << mending->fault
                                           << "): remove it from kBeingMended";
            return;
        }
        EXPECT_TRUE(faults.isEmpty()) << id.toStdString() << ", " << typed->where.toStdString() << " (" << typedColumn.toStdString()
                                      << "), also changed:\n  " << faults.join(u"\n  "_s).toStdString() << "\nstaged: "
                                      << staged.join(u"; "_s).toStdString();
    }
};

const bool registered = registerSweep<HiddenValues>("HiddenValues", __FILE__, __LINE__);

}  // namespace hidden_values
