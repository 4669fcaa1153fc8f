/*
 * Free maker functions create the named widgets, and two kinds of layout code place them: the
 * search helpers insert groups into a panel's existing box row, while FormRows fills a grid line
 * by line. Both build on the same makers, so a code field, its help button and its name label come
 * out alike in either place. FormRows keeps a row counter that moves on once per finished line, so
 * lines appear in the order of the calls. Widgets and layouts end up owned by the parent panel
 * through Qt, and the returned pointers are plain references to them.
 */
#include "framework/ScreenKit.h"
#include "framework/EditWidth.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kLineHeight = 22;        // an edit's height: help buttons and name labels match it
constexpr int kButtonHeight = 28;
constexpr int kNameMinWidth = 30;

// Column of FormRows.
enum { kCaptionColumn, kCodeColumn, kHelpColumn, kNameColumn, kColumns };

// A code field as wide as its code, and never narrower than four digits.
QLineEdit* makeCodeEdit(QWidget* parent, const QString& name, int bytes, bool digitsOnly) {
    // The width follows the font the edit has at this moment; a later font change does not resize
    // it. With bytes = 2 the sample text is "0000", with bytes = 6 it is "000000", plus 14 pixels
    // each time.
    QLineEdit* edit = makeEdit(parent, name, bytes, digitsOnly);
    const QFontMetrics metrics(edit->font());
    edit->setFixedWidth(metrics.horizontalAdvance(QString(qMax(bytes, 4), u'0')) + 14);
    return edit;
}

// A button is never a default button (Enter in an edit field or a grid keeps its own meaning
// there), yet Enter on the focused button clicks it: the look-up protocol and the last entry
// field move the focus to the button that comes next for that reason. A held key clicks once.
class ActionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter on the numeric keypad carries KeypadModifier, which is masked out here so that it
        // counts as plain; Shift+Enter or Ctrl+Enter goes to the base class, as Space does.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter || !plain) {
            QPushButton::keyPressEvent(event);
            return;
        }
        // An auto-repeated Enter ends here without a click and without reaching the base class, so
        // holding the key cannot trigger the action again.
        if (!event->isAutoRepeat()) click();
    }
};

// Where a new condition goes in a search panel's row: before its first stretch.
int searchInsertIndex(const QBoxLayout* row) {
    // Looks at the row's direct items only, so fixed spacing inside a nested line is not mistaken
    // for the stretch. For a row of one condition, a stretch and a button the result is 1, and the
    // next condition lands at 2, which keeps conditions in call order.
    for (int i = 0; i < row->count(); ++i)
        if (row->itemAt(i)->spacerItem()) return i;
    // Without a spacer the new group goes to the end.
    return row->count();
}

}  // namespace

QLineEdit* makeEdit(QWidget* parent, const QString& name, int bytes, bool digitsOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // A digits-only edit without a byte limit passes the line edit's own maximum length, so the
    // digit rule applies without a tighter limit. With neither asked for, the edit stays
    // unrestricted.
    if (bytes > 0 || digitsOnly) setEditWidth(edit, bytes > 0 ? bytes : edit->maxLength(), digitsOnly);
    return edit;
}

QLabel* makeNameLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(kNameMinWidth);
    label->setFixedHeight(kLineHeight);
    return label;
}

QPushButton* makeHelpButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(QStringLiteral("…"), parent);
    button->setObjectName(name);
    // Inside a dialog Qt makes push buttons auto-default, and Enter in a field could then press
    // this one.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kLineHeight, kLineHeight);
    return button;
}

QLabel* makeCaption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QLabel* makeTitle(QWidget* parent, const QString& text) {
    auto* title = new QLabel(text, parent);
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Raised);
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(24);
    return title;
}

QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items, ComboStart start) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    // This has to follow addItems: Qt selects the first item when items are added to an empty
    // combo box.
    if (start == ComboStart::NoChoice) combo->setCurrentIndex(-1);
    return combo;
}

QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& caption, int width) {
    auto* button = new ActionButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (width > 0)
        button->setFixedSize(width, kButtonHeight);
    else
        button->setMinimumHeight(kButtonHeight);
    return button;
}

DataGrid* makeListGrid(QWidget* parent, const QString& name) {
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    return grid;
}

DataGrid* addTitledListGrid(QWidget* parent, QBoxLayout* into, const QString& title, const QString& name) {
    // Title and grid share a box of their own, so the target layout sees one item; within it the
    // grid alone stretches and the title keeps its height.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeTitle(box, title));
    DataGrid* grid = makeListGrid(box, name);
    column->addWidget(grid, 1);
    into->addWidget(box, 1);
    return grid;
}

LookupField addSearchLookup(QWidget* searchPanel, const QString& caption, const QString& editName, int bytes,
                            const QString& helpName, const QString& nameLabelName, bool digitsOnly) {
    // Braced initialisers run left to right, so the edit is created before the widgets after it,
    // and creation order is the tab order.
    LookupField field{makeCaption(searchPanel, caption), makeCodeEdit(searchPanel, editName, bytes, digitsOnly),
                      makeHelpButton(searchPanel, helpName), makeNameLabel(searchPanel, nameLabelName)};
    // Replaces the 30-pixel minimum set by makeNameLabel with a fixed width.
    field.name->setFixedWidth(kNameLabelWidth);
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(field.caption);
    line->addSpacing(4);
    line->addWidget(field.edit);
    line->addWidget(field.help);
    line->addWidget(field.name);
    // The cast is unchecked: the panel must already have a box layout when a condition is added.
    auto* row = static_cast<QBoxLayout*>(searchPanel->layout());
    row->insertLayout(searchInsertIndex(row), line);
    return field;
}

void addSearchControls(QWidget* searchPanel, std::initializer_list<QWidget*> controls) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    for (QWidget* control : controls) line->addWidget(control);
    auto* row = static_cast<QBoxLayout*>(searchPanel->layout());
    // Inserting the line gives it to the row's layout, which also makes the controls children of
    // the widget that layout belongs to.
    row->insertLayout(searchInsertIndex(row), line);
}

// ------------------------------------------------------------------ FormRows

FormRows::FormRows(QWidget* panel, int captionWidth) : m_panel(panel), m_grid(new QGridLayout(panel)) {
    m_grid->setContentsMargins(6, 4, 6, 4);
    m_grid->setHorizontalSpacing(3);
    m_grid->setVerticalSpacing(3);
    m_grid->setColumnStretch(kNameColumn, 1);
    if (captionWidth > 0) m_grid->setColumnMinimumWidth(kCaptionColumn, captionWidth);
}

// Leaves m_row alone: the caller places its control in the same row afterwards and advances the
// counter there.
void FormRows::addCaption(const QString& caption) {
    m_grid->addWidget(makeCaption(m_panel, caption), m_row, kCaptionColumn);
}

QLineEdit* FormRows::edit(const QString& caption, const QString& name, int bytes, bool digitsOnly) {
    QLineEdit* edit = makeEdit(m_panel, name, bytes, digitsOnly);
    addCaption(caption);
    // Spans 4 - 1 = 3 columns: those of code, help button and name.
    m_grid->addWidget(edit, m_row++, kCodeColumn, 1, kColumns - kCodeColumn);
    return edit;
}

LookupField FormRows::code(const QString& caption, const QString& editName, int bytes, const QString& helpName,
                           const QString& nameLabelName, bool digitsOnly, int nameWidth) {
    LookupField field{makeCaption(m_panel, caption), makeCodeEdit(m_panel, editName, bytes, digitsOnly),
                      makeHelpButton(m_panel, helpName), makeNameLabel(m_panel, nameLabelName)};
    // The four parts share one row, so the counter moves on only with the name label, the last one
    // placed.
    m_grid->addWidget(field.caption, m_row, kCaptionColumn);
    m_grid->addWidget(field.edit, m_row, kCodeColumn);
    m_grid->addWidget(field.help, m_row, kHelpColumn);
    if (nameWidth > 0) {
        // Aligned, the label leaves the rest of its column empty instead of narrowing it.
        field.name->setFixedWidth(nameWidth);
        m_grid->addWidget(field.name, m_row++, kNameColumn, Qt::AlignLeft);
    } else {
        m_grid->addWidget(field.name, m_row++, kNameColumn);
    }
    return field;
}

QComboBox* FormRows::combo(const QString& caption, const QString& name, const QStringList& items, ComboStart start) {
    QComboBox* combo = makeCombo(m_panel, name, items, start);
    addCaption(caption);
    m_grid->addWidget(combo, m_row++, kCodeColumn, 1, kColumns - kCodeColumn);
    return combo;
}

void FormRows::line(const QString& caption, std::initializer_list<QWidget*> controls) {
    addCaption(caption);
    addControls(controls, kCodeColumn);
}

void FormRows::line(std::initializer_list<QWidget*> controls) { addControls(controls, kCaptionColumn); }

void FormRows::addControls(std::initializer_list<QWidget*> controls, int firstColumn) {
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    for (QWidget* control : controls) line->addWidget(control);
    // The trailing stretch absorbs the spare width, which would otherwise be spread over the
    // controls.
    line->addStretch(1);
    // With a caption the line starts at column 1 and spans 3 columns; without one it starts at 0
    // and spans 4.
    m_grid->addLayout(line, m_row++, firstColumn, 1, kColumns - firstColumn);
}

void FormRows::wide(QWidget* control) { m_grid->addWidget(control, m_row++, 0, 1, kColumns); }

// Gives the stretch to the next unused row, so call it after the last line; a line added later
// would land in that stretching row.
void FormRows::stretch() { m_grid->setRowStretch(m_row, 1); }

QFrame* makeScreenBody(QWidget* panMain, QWidget* Panel1) {
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // Removing Panel1 from the layout neither deletes nor reparents it: it stays a child of
    // panMain, without a managed position, until the screen puts it into a layout of the body.
    mainLayout->removeWidget(Panel1);
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    // The body is appended at the end of the main layout and has no layout of its own yet; the
    // caller installs one.
    mainLayout->addWidget(body, 1);
    return body;
}
