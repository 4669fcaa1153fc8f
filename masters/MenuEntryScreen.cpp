/*
 * Gives menu registration screens their shared look-up fields, list columns and SQL fragments. A
 * screen registers each code field with addLookupField; editFieldKeyPress then finds the field in
 * m_lookupFields and runs its handler, and the help button runs the same handler with F1. Fields
 * without a handler fall through to TwoModeEntry. The remaining methods are helpers that build
 * list columns, copy texts between a grid row and the panel, or compose SQL.
 */
#include "masters/MenuEntryScreen.h"
#include "framework/Guard.h"
#include "framework/JZH020.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MenuEntryScreen::MenuEntryScreen(QWidget* parent, const QString& formName) : TwoModeEntry(parent, formName) {}

void MenuEntryScreen::addLookupField(QLineEdit* edit, QPushButton* help, std::function<void(int&)> keyDown) {
    m_lookupFields.insert(edit, keyDown);
    // The handler takes its key by reference, so the button needs a variable to pass: the shared
    // helpKey, set to F1 again on each click because the last handler may have changed it.
    if (help) onClick(help, [keyDown] {
        helpKey = kHelpKeyF1;
        keyDown(helpKey);
    });
}

bool MenuEntryScreen::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    const auto lookup = m_lookupFields.constFind(field);
    if (lookup == m_lookupFields.constEnd()) return TwoModeEntry::editFieldKeyPress(field, event);
    if (!isHelpKeyPress(event)) return false;
    int key = event->key();
    lookup.value()(key);
    // Tests the event and not the local copy, which the handler may have changed through its
    // reference.
    return event->key() == Qt::Key_F1 || isEnter(event->key());
}

void MenuEntryScreen::outletLookUp(QLineEdit* edit, QLabel* name, const QString& variant, int& key) {
    LookUpOutlet(key, variant, edit, name);
}

void MenuEntryScreen::codeLookUp(QLineEdit* edit, QLabel* name, const QString& helpType, const QString& group,
                                 int& key) {
    LookUpCode(key, helpType, group, QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"), edit, name);
}

void MenuEntryScreen::pickDiscountMethod(QLineEdit* edit, QLabel* name, double price) {
    QString code, methodName;
    if (!ShowDiscountMethodHelp(code, methodName, price)) return;
    edit->setText(code);
    name->setText(methodName);
}

void MenuEntryScreen::addListColumn(const char* field, const char* title, int width, ColumnKind kind) {
    GridColumn column(QLatin1String(field), title ? QString::fromUtf8(title) : QString(), width);
    column.bytes(0);
    if (kind == ColumnKind::Centred) column.align(Qt::AlignHCenter);
    if (kind == ColumnKind::Amount) column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
    if (!title) column.hide();
    rgrGrid->addColumn(column);
}

void MenuEntryScreen::showTexts(const DataGrid* grid, int row, const QList<PanelText>& texts) {
    for (const PanelText& text : texts) setControlText(text.control, grid->cellText(row, QLatin1String(text.field)));
}

void MenuEntryScreen::putTexts(DataGrid* grid, int row, const QList<PanelText>& texts) {
    for (const PanelText& text : texts) grid->setCell(row, QLatin1String(text.field), controlText(text.control));
}

void MenuEntryScreen::selectStartingWith(QComboBox* combo, const QString& start) {
    int index = -1;
    // An empty start is refused here because startsWith is true for it and would pick the first
    // item. The loop ends at the first match; -1 clears the selection.
    for (int i = 0; i < combo->count() && index < 0 && !start.isEmpty(); ++i)
        if (combo->itemText(i).startsWith(start)) index = i;
    combo->setCurrentIndex(index);
}

NumberEdit* MenuEntryScreen::makeAmountEdit(QWidget* parent, const char* name, int width) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("#,##0"));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(width);
    return edit;
}

QString MenuEntryScreen::codeNameSql(const char* group, const char* column) {
    // The list's query must name its table A. For J0001 and MENU_GUBUN_CODE the last condition
    // reads Z.DETAIL = A.MENU_GUBUN_CODE; a code missing from ZX010MS gives a null name and keeps
    // the row.
    return QStringLiteral("(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = '%1' AND Z.DETAIL = A.%2)")
        .arg(QLatin1String(group), QLatin1String(column));
}

QString MenuEntryScreen::permittedOutletTypesSql(const char* kindItem) {
    return QStringLiteral("SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J'"
                          " INTERSECT SELECT DETAIL FROM ZX010MS WHERE HEAD = 'J0003' AND ITEM1 = '%1'")
        .arg(QLatin1String(kindItem));
}
