#pragma once
#include "framework/grid/GridModel.h"
#include <QTableView>
#include "tests/scenarios/SaveScenario.h"

// Grid steps of a clerk's workflow: finding a row by what it shows, typing into a cell and
// leaving the row, starting a new row and deleting one, on a grid of the open screen or of a
// dialog the screen opened.
class GridScenario : public SaveScenario {
protected:
    DataGrid* grid(const QString& name = QStringLiteral("rgrGrid"), QWidget* in = nullptr) const {
        QWidget* parent = in ? in : screen();
        DataGrid* g = parent ? parent->findChild<DataGrid*>(name) : nullptr;
        if (!g) ADD_FAILURE() << "no grid " << name.toStdString();
        return g;
    }
    // The first row whose field shows the text, -1 (and a failure) when none does.
    static int rowOf(DataGrid* g, const QString& field, const QString& text) {
        for (int row = 0; g && row < g->rowCount(); ++row)
            if (g->cellText(row, field) == text) return row;
        ADD_FAILURE() << "no row with " << field.toStdString() << " = " << text.toStdString();
        return -1;
    }
    // Types a value into a cell of the row as the clerk does (the cell's editor opened, the text
    // typed into it); the row stays in editing until post().
    static void edit(DataGrid* g, int row, const QString& field, const QVariant& value) {
        if (!g || row < 0) return;
        const int column = g->columnIndex(field);
        if (column < 0) {
            ADD_FAILURE() << "no column " << field.toStdString();
            return;
        }
        g->setCurrentCell(row, column);
        QCoreApplication::processEvents();
        QTableView* view = g->view();
        view->edit(view->currentIndex());
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor && view->isAncestorOf(editor)) {
            editor->setText(value.toString());
        } else {
            g->model()->setData(g->model()->indexOf(row, column), value, Qt::EditRole);
        }
        QCoreApplication::processEvents();
    }
    // Edits one cell and leaves the row.
    static void change(DataGrid* g, int row, const QString& field, const QVariant& value) {
        edit(g, row, field, value);
        if (g) g->post();
        QCoreApplication::processEvents();
    }
    // Presses a button of a dialog (or any widget tree).
    static void pressIn(QWidget* parent, const QString& name) {
        auto* button = parent ? parent->findChild<QAbstractButton*>(name) : nullptr;
        if (!button) {
            ADD_FAILURE() << "no button " << name.toStdString();
            return;
        }
        button->click();
        QCoreApplication::processEvents();
    }
    // Shows a dialog the modal hook received, as its exec() would, so that its grid's cell
    // editors open and take the focus when a test types into them.
    static void showDialog(QDialog* dialog) {
        dialog->show();
        dialog->activateWindow();
        QCoreApplication::processEvents();
    }
    // The work a test does in the dialog of that object name when the screen opens it, shown as
    // its exec() would; the dialog then ends rejected, and any other dialog closes unanswered.
    void onDialog(const QString& name, std::function<void(QDialog*)> work) {
        dialogs = [name, work](QDialog* dialog) {
            if (dialog->objectName() != name) return int(QDialog::Rejected);
            showDialog(dialog);
            work(dialog);
            return int(QDialog::Rejected);
        };
    }
    static void typeIn(QWidget* parent, const QString& name, const QString& text) {
        auto* edit = parent ? parent->findChild<QLineEdit*>(name) : nullptr;
        if (!edit) {
            ADD_FAILURE() << "no field " << name.toStdString();
            return;
        }
        edit->setText(text);
        QCoreApplication::processEvents();
    }
};
