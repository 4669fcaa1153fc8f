#pragma once
#include "masters/TwoModeEntry.h"
#include <QHash>
#include <functional>

class DataGrid;
class NumberEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The menu registration screens that follow the two-mode entry (general and rooms outlets): the
// code/name look-up fields of their panels and the columns of their two lists.
class MenuEntryScreen : public TwoModeEntry {
    Q_OBJECT
public:
    MenuEntryScreen(QWidget* parent, const QString& formName);

    // SQL of the lists: the name of the common code of `group` held in column A.<column>.
    static QString codeNameSql(const char* group, const char* column);
    // SQL: the outlet types of one kind (J0003 ITEM1 = kindItem) among the user's team codes of
    // this module; the query binds the user as :EMP_NO.
    static QString permittedOutletTypesSql(const char* kindItem);

protected:
    // A code field served by the look-up protocol: F1, Enter and the keys that change the code go
    // to keyDown with the key (F1 and Enter go no further). Its help button, when given, calls
    // keyDown with F1.
    void addLookupField(QLineEdit* edit, QPushButton* help, std::function<void(int&)> keyDown);

    // The outlet look-up of an outlet field (help type "99" with the outlet window's variant).
    static void outletLookUp(QLineEdit* edit, QLabel* name, const QString& variant, int& key);
    // The look-up of a common code of `group` through the code window's help type.
    static void codeLookUp(QLineEdit* edit, QLabel* name, const QString& helpType, const QString& group, int& key);
    // The discount-handling methods for a price in their window; a choice fills the field and its
    // name.
    static void pickDiscountMethod(QLineEdit* edit, QLabel* name, double price);

    // A column of the lists (rgr_Grid takes the columns of rgrGrid), hidden without a title.
    // Amounts are whole won shown with thousands separators.
    enum class ColumnKind { Text, Centred, Amount };
    void addListColumn(const char* field, const char* title = nullptr, int width = 0,
                       ColumnKind kind = ColumnKind::Text);

    // A text of the panel (a line edit or a label) and the column of the lists it stands in.
    struct PanelText {
        const char* field;
        QWidget* control;
    };
    // The texts of a list row into their controls, and the controls' texts into a row.
    static void showTexts(const DataGrid* grid, int row, const QList<PanelText>& texts);
    static void putTexts(DataGrid* grid, int row, const QList<PanelText>& texts);

    // The combo item beginning with `start`; none when nothing begins so (or start is empty).
    static void selectStartingWith(QComboBox* combo, const QString& start);
    // A price in whole won: thousands separators, right-aligned.
    static NumberEdit* makeAmountEdit(QWidget* parent, const char* name, int width = 110);

    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    static bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

private:
    QHash<QWidget*, std::function<void(int&)>> m_lookupFields;
};
