/*
 * Ties code edits to their help windows and name labels, and holds small helpers for count and
 * yes/no fields. Key presses, help buttons and direct calls all find their pair by its edit and
 * end in run, which opens the window, applies the result, moves the focus and calls the follow-up.
 */
#include "discounts/EntryFields.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

void CodeFields::addCode(const LookupField& field, const QString& helpType, const QString& group, QWidget* next) {
    add(field,
        [helpType, group](int& key, QLineEdit* edit, QLabel* name) {
            QString result;
            OpenCodeHelp(key, helpType, u"99"_s, result, edit->text(), group, u"ZX010MS"_s, u"DETAIL_NAME"_s, name->text());
            // The result starts empty, so a look-up that fills in nothing also clears the old
            // name.
            name->setText(result);
        },
        next);
}

void CodeFields::addOutlet(const LookupField& field, const QString& variant, QWidget* next) {
    add(field,
        [variant](int& key, QLineEdit* edit, QLabel* name) {
            QString result;
            OpenOutletHelp(key, u"99"_s, variant, result, edit->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                           u"UPJANG_NAME"_s, name->text());
            name->setText(result);
        },
        next);
}

void CodeFields::addPolicyKeys(const LookupField& guest, const LookupField& outlet, const LookupField& season,
                               const LookupField& holiday, QWidget* next) {
    // Each field's edit is the next control of the one before it, so the focus walks guest,
    // outlet, season, holiday and then next.
    addCode(guest, u"21"_s, u"Z0006"_s, outlet.edit);
    addOutlet(outlet, u"7"_s, season.edit);
    addCode(season, u"22"_s, u"Z0014"_s, holiday.edit);
    addCode(holiday, u"23"_s, u"Z0010"_s, next);
}

void CodeFields::add(const LookupField& field, const Opener& open, QWidget* next) {
    m_pairs.append({field.edit, field.help, field.name, open, next, {}});
    if (!field.help) return;
    QLineEdit* edit = field.edit;
    // The click captures the edit and searches for its pair each time, since a later append can
    // move the list's elements. This object must outlive the clicks, as the handler uses it.
    QObject::connect(field.help, &QPushButton::clicked, field.help, [this, edit] {
        guard([&] {
            // A click counts as F1; run gets the shared key by reference, so the look-up can
            // change it.
            helpKey = kHelpKeyF1;
            if (Pair* pair = find(edit)) run(*pair, helpKey);
        });
    });
}

void CodeFields::setAfterLookUp(QLineEdit* edit, const std::function<void()>& after) {
    // The pair must have been added before; for an unknown edit the call does nothing.
    if (Pair* pair = find(edit)) pair->after = after;
}

CodeFields::Pair* CodeFields::find(const QWidget* control) {
    for (Pair& pair : m_pairs)
        if (pair.edit == control) return &pair;
    return nullptr;
}

void CodeFields::run(Pair& pair, int& key) {
    pair.open(key, pair.edit, pair.name);
    ApplyHelpResult(pair.edit, pair.name);
    if (pair.next) FocusEditIfFound(pair.next);
    if (pair.after) pair.after();
}

bool CodeFields::keyPress(QWidget* field, QKeyEvent* event) {
    Pair* pair = find(field);
    if (!pair || !isHelpKeyPress(event)) return false;
    int key = event->key();
    // Decided before run, which takes the key by reference and may change it. Other help keys also
    // run the look-up but return false, so the field still receives them.
    const bool lookUp = key == Qt::Key_F1 || key == Qt::Key_Return || key == Qt::Key_Enter;
    run(*pair, key);
    return lookUp;
}

void CodeFields::lookUp(QLineEdit* edit, int key) {
    if (Pair* pair = find(edit)) run(*pair, key);
}

void allowCount(QLineEdit* edit, int digits) {
    // One character more than the digits leaves room for the minus: with 3 digits "-999" fits,
    // while the validator refuses "1234".
    edit->setMaxLength(digits + 1);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]{0,%1}"_s.arg(digits)), edit));
}

void selectYesNo(QComboBox* combo, const QString& value) {
    int index = -1;
    const QString flag = value.trimmed().left(1);
    // Only Y and N are searched for; an empty flag would otherwise match the first item, as every
    // text starts with an empty one.
    if (flag == u"Y" || flag == u"N")
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i).startsWith(flag)) index = i;
    combo->setCurrentIndex(index);
}

QString chosenFlag(const QComboBox* combo) { return combo->currentIndex() < 0 ? QString() : combo->currentText().left(1); }

QString textOf(const QLineEdit* edit) { return edit->text().trimmed(); }
