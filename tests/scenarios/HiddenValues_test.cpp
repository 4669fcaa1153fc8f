// An update keeps what the clerk cannot see: over every program of the dispatcher table whose save
// updates a stored record, the clerk changes one value and saves. A first save finds the record the
// save writes (the whole-database difference gives its table and key); then the columns of that
// record that the screen does not show are given other values the table holds, the program is
// opened again, the same value changed and saved. Only the typed value, what the program computes
// from it and the audit columns may change (and the history lines the program keeps).
#include "framework/data/SqlQuery.h"
#include "masters/JBI211.h"
#include "tests/scenarios/SaveSweep.h"
#include <QAbstractSpinBox>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace hidden_values {

// What a program computes from the value the clerk types (or from the day), and the tables its
// save adds a line to.
struct Computed {
    const char* program;
    std::vector<const char*> columns;
    std::vector<const char*> adds = {};
};

const std::vector<Computed> kComputed = {
    // Leaving the outlet's Korean name copies it into the short name.
    {"JAI010", {"UPJANG_SHORT_NAME"}},
    // A menu's save keeps a history line of the menu as saved.
    {"JBI010", {}, {"JB010MH"}},
    {"JBI090", {}, {"JB010MH"}},
    {"JBI091", {}, {"JB010MH"}},
    {"JBI092", {}, {"JB010MH"}},
    {"JBI110", {}, {"JB010MH"}},
    {"JBI210", {}, {"JB010MH"}},
    {"JBI310", {}, {"JB010MH"}},
    {"JBI312", {}, {"JB010MH"}},
    {"JBI410", {}, {"JB010MH"}},
    // The rooms batch writes each generated rate with the price split and the tax and discount
    // methods its fields show.
    {"JBI211", {"NET_AMT", "VAT_AMT", "TIP_AMT", "TAX_CALCU_CODE", "DC_CALCU_CODE"}, {"JB010MH"}},
    // A corrected sales line is marked as corrected.
    {"JCS071", {"MODIFY_YN"}},
    {"JCS072", {"MODIFY_YN"}},
    // The inspection panel proposes the refunded count and balance; the confirmation dates the
    // receipt, keeps the loss against the refunded figures and books the stock move.
    {"JFI120", {"CONFIRM_CNT", "CONFIRM_AMT", "IPGO_DATE", "LOSS_CNT", "LOSS_AMT"}, {"IA070MS"}},
    // Today's printed and void counts come from the day's sales.
    {"JFI150", {"PRINT_QTY", "VOID_QTY"}},
    // A tick is kept as the time the block or slot was called.
    {"JXI200", {"IN_TIME"}},
    {"JXI220", {"IN_TIME"}},
    // The day's name, holiday and weekday or weekend class come from the calendar.
    {"JXI210", {"YOIL", "HOLIDAY_NAME", "DAY_GUBUN"}},
    // A booking saved while it stands reserved is marked changed.
    {"JMI030", {"STATUS_CODE"}},
    // The change panel's status starts at its first entry: a reserved booking saved is changed.
    {"JXS230", {"STATUS_CODE"}},
};

// Saving programs whose update the sweep cannot drive, and why.
struct NotDriven {
    const char* program;
    const char* why;
};

const std::vector<NotDriven> kNotDriven = {
    {"JCI030", "its save voids the bill shown (판매 Void): nothing is typed"},
    {"JCI140", "a list of payment lines that cannot be changed: no cell takes typing"},
    {"JCI141", "the payment's new method is chosen from a list, not typed: no cell takes typing"},
    {"JCS400", "its corrections go through its own buttons; the grid takes no typing"},
    {"JDS020", "the new event number is typed into an empty field: the save moves the listed lines to it"},
    {"JEI011", "a matrix of base rates shown read-only"},
    {"JFI015", "a screen of layout only: its search shows nothing"},
    {"JFI030", "the screen has no query of its own: its search shows nothing"},
    {"JFI040", "a day's counts are typed into the empty panel: the save registers them for the day"},
    {"JFI050", "the release panel registers a new release (an insert), refused without a location"},
    {"JII010", "stock moves are entered one at a time as new lines: no stored line is edited"},
    {"JII020", "registers the uses marked in the list as new ledger lines: nothing is typed"},
    {"JII030", "its fields are the print remarks of the tickets, which no save stores; the coupons only take the sale tick"},
    {"JII050", "a registered coupon cannot be changed here (the screen refuses and says so)"},
    {"JII091", "the import's save writes the rows read from a worksheet"},
    {"JIS130", "the use panel opens from the list of coupon uses, shown only with the search's other choice"},
    {"JJI010", "F2 removes the band binding of the locker shown: nothing is typed"},
    {"JJI040", "its corrections (입장, 대기, delete) go through their own buttons: nothing is typed"},
    {"JXS240", "figures per day shown read-only beside a report"},
    {"JXS270", "online sales shown read-only"},
};

// Programs whose panel saves only once the clerk has picked a row of a list, by the list: the sweep
// moves the list to its second row before it types.
const QMap<QString, QString> kPicksARow = {
    {u"JBI410"_s, u"rgr_RGrid"_s},  // no outlet is ticked until a row of the result grid is selected again
};

// Columns a screen shows in a field that does not bear the column's name: the sweep leaves them as
// they are (another row's value may not be one the field can show).
struct ShownAs {
    const char* program;
    const char* column;
    const char* field;
};

const std::vector<ShownAs> kShownAs = {
    {"JII070", "NATION_CODE", "등록일자 (med_reg_date)"},
};

bool isNumberText(const QString& text) {
    bool number = false;
    QString(text).remove(u',').toDouble(&number);
    return number;
}

// A name or remark rather than a code: it holds a blank, a lower-case or a non-Latin letter.
bool isName(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' ' || c.isLower() || c.unicode() > 127; });
}

// The same kind of text, changed: a number one more (as wide as it was), a word with its last
// letter changed, within the field's width; an empty text becomes "A".
QString changedText(const QString& text, int maxLength) {
    if (text.isEmpty()) return u"A"_s;
    bool whole = false;
    const qlonglong n = QString(text).remove(u',').toLongLong(&whole);
    if (whole) {
        QString next = QString::number(n + 1);
        if (!text.contains(u',') && text.size() > next.size()) next = next.rightJustified(text.size(), u'0');
        return next;
    }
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
    if (stored.null) return false;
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

QString valueText(const DiffValue& v) { return v.null ? u"NULL"_s : u'\'' + v.text + u'\''; }

// The changes of the difference beyond the typed column, the audit columns and what the program
// computes, and the lines it adds beyond its history.
QStringList beyond(const DatabaseDiff& raw, const QString& typedColumn, const QString& program) {
    const Computed* computed = entryFor(kComputed, program);
    QStringList allowed{typedColumn};
    if (computed)
        for (const char* c : computed->columns) allowed << QString::fromLatin1(c);
    const DatabaseDiff diff = rewritesAsChanges(raw, allowed);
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
        for (const ColumnChange& change : row.columns)
            if (!allowed.contains(change.column) && !kAuditColumns.contains(change.column))
                out << row.table + u" ["_s + row.key + u"] "_s + change.column + u": "_s + valueText(change.before) +
                           u" -> "_s + valueText(change.after);
    }
    return out;
}

class HiddenValues : public SaveSweep {
protected:
    // A value the clerk can change: a text or number cell of an editable grid's current row, or an
    // enabled entry field.
    struct Candidate {
        QString grid;  // empty for an entry field
        int row = -1;
        int column = -1;
        QString field;  // the entry field's name
        QString before;
        bool tick = false;  // a check box cell, ticked or unticked
    };
    struct Typed {
        QString where;
        QString value;
    };

    // The values the clerk can change on the screen: names and remarks first, then codes and
    // numbers (more often part of a record's key), then empty number cells, then check boxes.
    QList<Candidate> candidates() const {
        QList<Candidate> words, codes, numbers, empties, ticks;
        QWidget* s = sweptScreen();
        if (!s) return {};
        const QList<DataGrid*> grids = s->findChildren<DataGrid*>();
        for (DataGrid* grid : grids) {
            if (!grid->isVisible() || !grid->isEnabled() || grid->isReadOnly() || grid->rowCount() == 0) continue;
            const int row = qMax(0, grid->currentRow());
            for (int c = 0; c < grid->columnCount(); ++c) {
                const GridColumn& column = grid->column(c);
                if (!column.visible || column.fieldName.isEmpty() || !grid->model()->isEditableColumn(c)) continue;
                if (column.editor == GridEditor::CheckBox) {
                    ticks << Candidate{grid->objectName(), row, c, {}, grid->cellText(row, c), true};
                    continue;
                }
                if (column.editor != GridEditor::Text && column.editor != GridEditor::Number) continue;
                const QString before = grid->cellText(row, c);
                if (before.trimmed().isEmpty()) {
                    const bool number = column.editor == GridEditor::Number || grid->isNumericColumn(c);
                    empties << Candidate{grid->objectName(), row, c, {}, number ? u"0"_s : QString()};
                    continue;
                }
                (isNumberText(before) ? numbers : isName(before) ? words : codes)
                    << Candidate{grid->objectName(), row, c, {}, before};
            }
        }
        for (QLineEdit* edit : s->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || !edit->inputMask().isEmpty() ||
                edit->objectName().isEmpty() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) ||
                (edit->parentWidget() && edit->parentWidget()->inherits("QComboBox")))
                continue;
            if (std::any_of(grids.cbegin(), grids.cend(), [edit](DataGrid* g) { return g->isAncestorOf(edit); })) continue;
            const QString before = edit->text().trimmed();
            if (before.isEmpty()) continue;
            (isNumberText(before) ? numbers : isName(before) ? words : codes) << Candidate{{}, -1, -1, edit->objectName(), before};
        }
        return words + codes + numbers + empties + ticks;
    }

    // Types the candidate changed, as the clerk does, and leaves the cell or field.
    Typed type(const Candidate& c) {
        QWidget* s = sweptScreen();
        if (c.tick) {
            DataGrid* grid = s->findChild<DataGrid*>(c.grid);
            grid->setCurrentCell(c.row, c.column);
            QCoreApplication::processEvents();
            grid->toggleCheck(c.row, c.column);
            QCoreApplication::processEvents();
            grid->post();
            settle();
            const QString value = grid->cellText(c.row, c.column);
            return {c.grid + u" row "_s + QString::number(c.row) + u' ' + grid->column(c.column).fieldName + u": '"_s + c.before +
                        u"' -> '"_s + value + u'\'',
                    value};
        }
        if (!c.grid.isEmpty()) {
            DataGrid* grid = s->findChild<DataGrid*>(c.grid);
            const GridColumn& column = grid->column(c.column);
            const QString value = changedText(c.before, column.editor == GridEditor::Text ? column.dataWidth : 0);
            grid->setCurrentCell(c.row, c.column);
            QCoreApplication::processEvents();
            QTableView* view = grid->view();
            view->edit(view->currentIndex());
            QCoreApplication::processEvents();
            // The cell's editor, focused or not (the window need not be the active one).
            QLineEdit* editor = nullptr;
            for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) editor = e;
            if (editor) {
                editor->setText(value);
                QTest::keyClick(editor, Qt::Key_Return);  // the clerk ends the cell with Enter
            } else
                grid->model()->setData(grid->model()->indexOf(c.row, c.column), value, Qt::EditRole);
            QCoreApplication::processEvents();
            grid->post();
            settle();
            return {c.grid + u" row "_s + QString::number(c.row) + u' ' + column.fieldName + u": '"_s + c.before + u"' -> '"_s +
                        value + u'\'',
                    value};
        }
        const QString value = changedText(c.before, s->findChild<QLineEdit*>(c.field)->maxLength());
        SaveScenario::type(c.field, value);
        settle();
        return {c.field + u": '"_s + c.before + u"' -> '"_s + value + u'\'', value};
    }

    // The columns the screen shows: its grids' shown columns and its entry fields, by name
    // ("edt_menu_name" shows MENU_NAME).
    QSet<QString> shownFieldNames() const {
        QSet<QString> fields;
        QWidget* s = sweptScreen();
        if (!s) return fields;
        for (DataGrid* grid : s->findChildren<DataGrid*>())
            if (grid->isVisible())
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (grid->column(c).visible) fields << grid->column(c).fieldName.toUpper();
        static const QRegularExpression prefix(u"^(edt|cmb|chk|med|rbt|rdb|cbx|ckb|wne|msk|cb|rb)_?"_s);
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w) &&
                !qobject_cast<QRadioButton*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
                continue;
            QString name = w->objectName();
            if (name.contains(prefix)) fields << name.remove(prefix).toUpper();
        }
        return fields;
    }
    // A field may name its column with a word before it: edt_detail_upjang_code shows UPJANG_CODE.
    static QSet<QString> shownColumns(const QSet<QString>& fields, const QStringList& columns) {
        QSet<QString> shown;
        for (const QString& column : columns)
            for (const QString& field : fields)
                if (field == column || field.endsWith(u'_' + column)) shown << column;
        return shown;
    }

    // Presses the first save the clerk can press, answering Yes; the difference it made.
    std::optional<DatabaseDiff> saveOnce() {
        const QList<QAbstractButton*> buttons = saves();
        if (buttons.isEmpty()) return std::nullopt;
        clerk.log.clear();
        mark();
        m_lastSave = nameOf(buttons.first());
        buttons.first()->click();
        settle();
        return saved();
    }

    void closeProgram() {
        while (window->tabCount() > 0) window->mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program opened and searched afresh, with the record's panel opened as the first time.
    bool reopen() {
        closeProgram();
        if (!openAndSearch()) return false;
        if (!m_panelGrid.isEmpty())
            if (DataGrid* grid = sweptScreen()->findChild<DataGrid*>(m_panelGrid)) doubleClick(grid);
        if (!m_picked.isEmpty())
            if (DataGrid* list = sweptScreen()->findChild<DataGrid*>(m_picked)) {
                list->setCurrentRow(1);
                settle();
            }
        if (m_movedMaster)
            if (DataGrid* master = masterList()) {
                master->setCurrentRow(1);
                settle();
            }
        return sweptScreen();
    }

    // The values to change, opening a record's panel with a double click on a list, or moving the
    // master list, when the screen shows none with a save to press after the search; a screen whose
    // the clerk's save then waits for a change, the values with it.
    QList<Candidate> reachValues() {
        if (kPicksARow.contains(program()))
            if (DataGrid* list = sweptScreen()->findChild<DataGrid*>(kPicksARow.value(program())); list && list->rowCount() > 1) {
                list->setCurrentRow(1);
                settle();
                m_picked = list->objectName();
            }
        const QList<Candidate> list = candidates();
        if (!list.isEmpty() && !saves().isEmpty()) return list;
        if (QWidget* s = sweptScreen())
            for (DataGrid* grid : s->findChildren<DataGrid*>()) {
                if (!grid->isVisible() || grid->rowCount() == 0) continue;
                doubleClick(grid);
                if (!sweptScreen()) return {};
                const QList<Candidate> opened = candidates();
                if (!opened.isEmpty() && !saves().isEmpty()) {
                    m_panelGrid = grid->objectName();
                    return opened;
                }
            }
        if (!reopen()) return {};
        if (!list.isEmpty()) return candidates();
        // The rows of a detail list follow the master list's current row.
        if (DataGrid* master = masterList()) {
            master->setCurrentRow(1);
            settle();
            m_movedMaster = true;
            const QList<Candidate> moved = candidates();
            if (!moved.isEmpty() && !(saves() + idleSaves()).isEmpty()) return moved;
            m_movedMaster = false;
        }
        return {};
    }

    struct Row {
        DatabaseSnapshot::Table table;
        QMap<QString, QString> key;
        QString where;  // the row's key as a condition
    };
    Row rowOf(const RowDiff& diff) const {
        Row row{DatabaseSnapshot::catalogOf(const_cast<HiddenValues*>(this)->db()).table(diff.table), {}, {}};
        QStringList where;
        for (const QString& part : diff.key.split(u", "_s)) {
            const QString column = part.section(u'=', 0, 0);
            const QString value = part.section(u'=', 1);
            row.key.insert(column, value);
            const qsizetype i = row.table.columns.indexOf(column);
            where << (value == u"NULL" ? column + u" IS NULL"_s
                                       : column + u" = "_s + sqlLiteral(value, i >= 0 && row.table.numeric[i]));
        }
        row.where = where.join(u" AND "_s);
        return row;
    }

    // The row's values now, by column.
    QMap<QString, QVariant> valuesOf(const Row& row) {
        QMap<QString, QVariant> out;
        SqlQuery q;
        q.setSql(u"SELECT * FROM "_s + row.table.sql + u" WHERE "_s + row.where);
        q.open();
        if (q.recordCount() != 1) return out;
        for (int c = 0; c < q.fieldCount(); ++c) out.insert(q.fieldName(c).toUpper(), q.cell(0, c));
        return out;
    }

    // Another value a row of the same kind holds in the column (rows of the same first key value,
    // or whose single key starts alike), else one another row holds; a number one more when no row
    // holds another. Invalid when there is none.
    QVariant otherValue(const Row& row, const QString& column, const QVariant& now) {
        const qsizetype index = row.table.columns.indexOf(column);
        const bool numeric = index >= 0 && row.table.numeric[index];
        QString family;
        if (!row.table.keyColumns.isEmpty()) {
            const QString first = row.table.columns[row.table.keyColumns.first()];
            const QString value = row.key.value(first);
            if (row.table.keyColumns.size() > 1)
                family = first + u" = "_s + sqlLiteral(value, row.table.numeric[row.table.keyColumns.first()]);
            else if (value.size() > 2 && !row.table.numeric[row.table.keyColumns.first()])
                family = first + u" LIKE '"_s + value.left(2) + u"%'"_s;
        }
        for (const QString& filter : {family, QString()}) {
            if (filter.isNull() && family.isNull()) continue;
            SqlQuery values;
            values.setSql(u"SELECT %1, COUNT(*) FROM %2 WHERE %1 IS NOT NULL%3 GROUP BY %1 ORDER BY 2 DESC, 1"_s.arg(
                column, row.table.sql, filter.isEmpty() ? QString() : u" AND "_s + filter));
            values.open();
            for (int r = 0; r < values.recordCount(); ++r) {
                const QVariant v = values.cell(r, 0);
                if (now.isNull() || v.toString() != now.toString()) return v;
            }
            if (filter.isEmpty()) break;
        }
        if (numeric) return now.isNull() ? QVariant(1) : QVariant(now.toDouble() + 1);
        return {};
    }

    void setValues(const Row& row, const QMap<QString, QVariant>& values) {
        QStringList sets;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const qsizetype i = row.table.columns.indexOf(it.key());
            sets << it.key() + u" = "_s + sqlLiteral(it.value(), i >= 0 && row.table.numeric[i]);
        }
        if (!sets.isEmpty()) exec(u"UPDATE "_s + row.table.sql + u" SET "_s + sets.join(u", "_s) + u" WHERE "_s + row.where);
    }

    static bool writes(const DatabaseDiff& diff, const RowDiff& row) {
        for (const RowDiff& r : rewritesAsChanges(diff, {}).rows())
            if (r.kind == RowDiff::Changed && r.table == row.table && r.key == row.key) return true;
        return false;
    }

    void TestBody() override {
        if (!openAndSearch()) return;
        const QString id = program();
        if (saves().isEmpty() && idleSaves().isEmpty()) return;  // the program saves nothing
        const NotDriven* notDriven = entryFor(kNotDriven, id);

        // The first save: which record it writes. A value that is part of the record's key, or that
        // the save does not store, is passed over for the next one.
        QStringList attempts;
        QSet<QString> shownFields;  // the screen's fields as the value was typed
        int chosen = -1;
        Typed typed;
        QString typedColumn;
        RowDiff written;
        std::optional<DatabaseDiff> first;
        bool onlyAdds = false;
        QList<Candidate> list = reachValues();
        for (int k = 0; k < 4 && chosen < 0; ++k) {
            if (k > 0) {
                if (!reopen()) break;
                list = candidates();
            }
            if (k >= list.size()) break;
            typed = type(list[k]);
            shownFields = shownFieldNames();
            first = saveOnce();
            if (!first) break;
            const DatabaseDiff diff = rewritesAsChanges(*first, {});
            bool changes = false;
            for (const RowDiff& row : diff.rows()) {
                if (row.kind != RowDiff::Changed) continue;
                changes = true;
                for (const ColumnChange& change : row.columns)
                    if (typedColumn.isEmpty() && sameValue(change.after, typed.value)) {
                        typedColumn = change.column;
                        written = row;
                    }
            }
            // A value kept as what the program computes from it (a tick kept as the time it was
            // ticked): the row that changed a computed column is the record written.
            if (typedColumn.isEmpty())
                if (const Computed* computed = entryFor(kComputed, id))
                    for (const RowDiff& row : diff.rows())
                        for (const ColumnChange& change : row.columns)
                            for (const char* c : computed->columns)
                                if (typedColumn.isEmpty() && row.kind == RowDiff::Changed && change.column == QLatin1String(c)) {
                                    typedColumn = change.column;
                                    written = row;
                                }
            onlyAdds = onlyAdds || (!diff.isEmpty() && !changes);
            const Row row = typedColumn.isEmpty() ? Row{} : rowOf(written);
            const bool key = !typedColumn.isEmpty() && row.key.contains(typedColumn);
            if (!typedColumn.isEmpty() && !key) {
                chosen = k;
                break;
            }
            attempts << typed.where + u", "_s + m_lastSave + (key ? u": part of the key"_s : u": not stored; saved "_s + first->report().left(400)) +
                            (clerk.log.isEmpty() ? QString() : u" ("_s + clerk.log.join(u" | "_s) + u')');
            typedColumn.clear();
        }
        if (chosen < 0) {
            if (onlyAdds) return;  // a save that adds lines and updates none
            QStringList buttons;
            for (QAbstractButton* b : saves() + idleSaves()) buttons << nameOf(b) + (pressable(b) ? QString() : u" (idle)"_s);
            EXPECT_TRUE(notDriven) << id.toStdString() << ": not driven: "
                                   << (attempts.isEmpty() ? std::string("no value to change") : attempts.join(u"; "_s).toStdString())
                                   << "; saves " << buttons.join(u", "_s).toStdString();
            return;
        }
        EXPECT_FALSE(notDriven) << id.toStdString() << " is driven now (" << typed.where.toStdString()
                                << "): remove it from kNotDriven";

        QStringList faults = beyond(*first, typedColumn, id);

        // The columns the screen does not show, given other values, in smaller and smaller parts
        // until the screen still shows and saves the record.
        const Row row = rowOf(written);
        QSet<QString> shown = shownColumns(shownFields, row.table.columns);
        for (const ShownAs& s : kShownAs)
            if (id == QLatin1String(s.program)) shown << QString::fromLatin1(s.column);
        const Computed* computed = entryFor(kComputed, id);
        QMap<QString, QVariant> original = valuesOf(row), staged;
        QStringList hidden, notStaged;
        for (const QString& column : row.table.columns) {
            bool derived = false;
            if (computed)
                for (const char* c : computed->columns) derived = derived || column == QLatin1String(c);
            if (!row.key.contains(column) && !kAuditColumns.contains(column) && column != typedColumn &&
                !shown.contains(column) && !derived)
                hidden << column;
        }
        int runs = 0;
        std::function<void(const QStringList&)> stageRun = [&](const QStringList& columns) {
            if (columns.isEmpty() || ++runs > 12) return;
            QMap<QString, QVariant> values;
            for (const QString& column : columns) {
                const QVariant other = otherValue(row, column, original.value(column));
                if (other.isValid()) values.insert(column, other);
            }
            if (values.isEmpty()) return;
            setValues(row, values);
            std::optional<DatabaseDiff> diff;
            if (reopen()) {
                const QList<Candidate> again = candidates();
                if (chosen < again.size()) {
                    type(again[chosen]);
                    diff = saveOnce();
                }
            }
            if (diff && writes(*diff, written)) {
                faults << beyond(*diff, typedColumn, id);
                for (auto it = values.cbegin(); it != values.cend(); ++it) staged.insert(it.key(), it.value());
                return;
            }
            QMap<QString, QVariant> back;
            for (auto it = values.cbegin(); it != values.cend(); ++it) back.insert(it.key(), original.value(it.key()));
            setValues(row, back);
            if (columns.size() == 1) {
                notStaged << columns.first();
                return;
            }
            stageRun(columns.mid(0, columns.size() / 2));
            stageRun(columns.mid(columns.size() / 2));
        };
        stageRun(hidden);

        QStringList stagedText;
        for (auto it = staged.cbegin(); it != staged.cend(); ++it)
            stagedText << it.key() + u": "_s + original.value(it.key()).toString() + u" -> "_s + it.value().toString();
        faults.removeDuplicates();
        const std::string context = id.toStdString() + ", " + typed.where.toStdString() + " (" + typedColumn.toStdString() +
                                    "); staged " + stagedText.join(u", "_s).toStdString() +
                                    (notStaged.isEmpty() ? std::string() : "; not staged " + notStaged.join(u", "_s).toStdString());
        EXPECT_TRUE(faults.isEmpty()) << context << "\nalso changed:\n  " << faults.join(u"\n  "_s).toStdString();
    }

    QString m_panelGrid;  // the list whose double click opens the record's panel
    QString m_lastSave;   // the save pressed last
    QString m_picked;  // the list moved to its second row before the value is typed
    bool m_movedMaster = false;  // the master list is moved to its second row before the value is typed
};

const bool registered = registerSweep<HiddenValues>("HiddenValues", __FILE__, __LINE__);

// The saves of dialogs a screen opens, which the sweep over the programs does not reach: the same
// judgement, with the record's hidden columns given values other rows hold.
class HiddenValuesInDialogs : public SaveScenario {
protected:
    void judge(const QString& program, const DatabaseDiff& diff, const QString& typedColumn) {
        const QStringList faults = beyond(diff, typedColumn, program);
        EXPECT_TRUE(faults.isEmpty()) << program.toStdString() << " also changed:\n  " << faults.join(u"\n  "_s).toStdString();
    }
};

// JBI211 (the rooms screen's 일괄처리): one existing room rate generated again at another price.
TEST_P(HiddenValuesInDialogs, JBI211KeepsWhatTheBatchDoesNotSet) {
    stage(u"UPDATE JB010MS SET DC_YN = 'Y', TICKET_TYPE = '00', COOK_METHOD = '01', KITCHEN_PRT_YN = 'Y', "
          "OPEN_CODE_YN = 'Y', DISP_TIME_FROM = '0830', TICKET_KIND = '08' WHERE UPJANG_CODE = '1001' AND "
          "MENU_CODE = 'D1001' AND MENU_ITEM1 = '01' AND MENU_ITEM2 = '100' AND MENU_ITEM3 = 'D'"_s);
    dialogs = [this](QDialog* dialog) {
        auto* batch = dynamic_cast<TfrmJBI211*>(dialog);
        if (!batch) return int(QDialog::Rejected);
        for (DataGrid* g : {batch->rgrMenuItem1, batch->rgrMenuItem2, batch->rgrMenuItem3, batch->rgrMenuItem4})
            for (int r = 0; r < g->rowCount(); ++r) g->setCell(r, u"CHK"_s, r == 0 ? u"1"_s : u"0"_s);
        batch->edt_unit_amt->setValue(250000);
        batch->bbtCreate->click();
        QCoreApplication::processEvents();
        mark();
        messages.answer({true});
        batch->bbtSave->click();
        QCoreApplication::processEvents();
        return int(QDialog::Rejected);
    };
    open(u"JBI210"_s);
    type(u"edt_search_upjang_code"_s, u"1001"_s);
    press(u"bbtSearch"_s);
    press(u"bbtCopy"_s);
    const DatabaseDiff diff = saved();
    ASSERT_EQ(diff.without({u"JB010MH"_s}).rows().size(), 1) << diff.report().toStdString();
    judge(u"JBI211"_s, diff, u"UNIT_AMT"_s);
}

KAVO_DB_TEST_SUITE(HiddenValuesInDialogs);

}  // namespace hidden_values
