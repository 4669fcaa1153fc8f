#include "masters/MenuEntryScreen.h"
#include "framework/Guard.h"
#include "framework/JZH020.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/grid/DataGrid.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MenuEntryScreen::MenuEntryScreen(QWidget* parent, const QString& formName) : TwoModeEntry(parent, formName) {}

void MenuEntryScreen::addLookupField(QLineEdit* edit, QPushButton* help, std::function<void(int&)> keyDown) {
    m_lookupFields.insert(edit, keyDown);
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
    return event->key() == Qt::Key_F1 || isEnter(event->key());
}

void MenuEntryScreen::outletLookUp(QLineEdit* edit, QLabel* name, const QString& variant, int& key) {
    QString result;
    OpenOutletHelp(key, QStringLiteral("99"), variant, result, edit->text(), QStringLiteral("UPJANG_CODE"),
                   QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"), name->text());
    name->setText(result);
    ApplyHelpResult(edit, name);
}

void MenuEntryScreen::codeLookUp(QLineEdit* edit, QLabel* name, const QString& helpType, const QString& group,
                                 int& key) {
    QString result;
    OpenCodeHelp(key, helpType, QStringLiteral("99"), result, edit->text(), group, QStringLiteral("ZX010MS"),
                 QStringLiteral("DETAIL_NAME"), name->text());
    name->setText(result);
    ApplyHelpResult(edit, name);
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
