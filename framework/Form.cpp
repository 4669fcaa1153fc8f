/*
 * Gives the program's forms their common life cycle, focus colours and guarded handlers. Creation
 * goes through ensureCreated, which the zero timer, showing, a tab resize and closing all call,
 * the first one doing the work. On closing, FormCloseQuery decides: an embedded form refuses and
 * asks for its tab to be removed, while a window goes on to FormClose. attachEditHandlers makes
 * the form an event filter of its edit fields, and eventFilter turns their keys and focus moves
 * into editFieldKeyPress, edtEnter and edtExit.
 */
#include "framework/Form.h"
#include "framework/FocusColours.h"
#include "framework/Guard.h"
#include "framework/ScreenKit.h"
#include "framework/ShellEvents.h"
#include "framework/data/SqlQuery.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// The edit fields that take the focus colours, not counting the inner editors of combo boxes,
// spin boxes and grids.
bool isEditField(const QWidget* w) {
    if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w) &&
        !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QComboBox*>(w) &&
        !qobject_cast<const QAbstractSpinBox*>(w))
        return false;
    // The search stops at the window. The line edit inside an editable combo box is left out this
    // way, since the combo box itself is the field.
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return false;
    return true;
}

bool isReadOnly(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(w)) return e->isReadOnly();
    return false;
}

void setBackground(QWidget* w, const QColor& colour, bool withButton) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, colour);
    // A combo box that cannot be edited may be drawn in the Button colour, where a change of Base
    // alone would not show.
    if (withButton) palette.setColor(QPalette::Button, colour);
    w->setPalette(palette);
}

// A panel whose children are controls of the screen in their own right.
bool isContainer(const QWidget* w) {
    // Plain widgets and frames are matched by exact class name: a cast to QFrame would also accept
    // grids and memos, which derive from it, and list their inner parts as controls.
    const char* cls = w->metaObject()->className();
    return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0 || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QStackedWidget*>(w) || qobject_cast<const QSplitter*>(w) ||
           qobject_cast<const QTabWidget*>(w);
}

// Labels and bevel lines only draw; they are not controls that take input.
bool isDrawingOnly(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w)) return true;
    auto* frame = qobject_cast<const QFrame*>(w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

void collectControls(const QWidget* parent, QList<QWidget*>& out) {
    QList<QWidget*> children;
    // A scroll area's own children are its viewport and scroll bars; the controls are in the
    // widget placed inside it, which may be null and is then skipped below.
    if (auto* scroll = qobject_cast<const QScrollArea*>(parent))
        children.append(scroll->widget());
    else
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o)) children.append(w);
    for (QWidget* w : children) {
        if (!w || w->isWindow() || isDrawingOnly(w)) continue;
        out.append(w);
        if (isContainer(w) || qobject_cast<QScrollArea*>(w)) collectControls(w, out);
    }
}

}  // namespace

QList<QWidget*> controlsInside(const QWidget* root) {
    QList<QWidget*> out;
    collectControls(root, out);
    return out;
}

Form::Form(QWidget* parent, const QString& formName, Qt::WindowFlags flags) : QDialog(nullptr, flags) {
    // A parent without window flags embeds the form; QDialog alone would make it a window.
    if (parent) setParent(parent, flags);
    setObjectName(formName);
    // By the time the timer fires the derived constructors have finished, so the virtual
    // FormCreate reaches the most derived override; called from here it would not.
    QTimer::singleShot(0, this, [this] { ensureCreated(); });
}

Form::~Form() = default;

QString Form::programId() const { return objectName().mid(3); }

bool Form::isEmbedded() const { return !isWindow(); }

void Form::ensureCreated() {
    if (m_created) return;
    // Set before FormCreate runs, so that a show or tab resize arising inside it does not start it
    // a second time.
    m_created = true;
    // Done before FormCreate so that focus moves it makes are already noticed. The second pass
    // meets the same fields again, which is harmless: Qt keeps a given filter once per object.
    attachEditHandlers(this);
    guard([this] { FormCreate(); });
    attachEditHandlers(this);  // and the fields FormCreate made
}

void Form::FormCreate() {}

void Form::FormClose() { deleteLater(); }

void Form::FormCloseQuery(bool& canClose) {
    // Comes before the embedded case, so the queries are closed even though an embedded form then
    // refuses this close event.
    for (SqlQuery* query : std::as_const(m_queries))
        if (query->isActive()) query->close();
    if (!isEmbedded()) return;
    canClose = false;
    sendTabClose();
}

void Form::edtEnter(QWidget* sender) { SetEditColor(sender, clInfoBk); }

void Form::edtExit(QWidget* sender) { SetEditColor(sender, clWhite); }

void Form::SetEditColor(QWidget* control, const QColor& colour) {
    if (!control) return;
    if (qobject_cast<QComboBox*>(control)) {
        setBackground(control, colour, true);
        return;
    }
    // The read-only state is asked at each call, so a field that became read-only turns clGray at
    // its next enter or exit.
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
        qobject_cast<QTextEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control))
        setBackground(control, isReadOnly(control) ? clGray : colour, false);
}

void Form::attachEditHandlers(QWidget* root) {
    // findChildren does not return root itself.
    if (isEditField(root)) root->installEventFilter(this);
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (isEditField(w)) w->installEventFilter(this);
}

QPushButton* Form::makeButton(const QString& name, const QString& caption, QWidget* parent) {
    return makeActionButton(parent, name, caption, 85);
}

void Form::onClick(QAbstractButton* button, const std::function<void()>& handler) {
    connect(button, &QAbstractButton::clicked, this, [handler] { guard(handler); });
}

QAction* Form::addHotkey(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key,
                         const std::function<void(QObject*)>& handler) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setShortcut(key);
    // Limited to this form's widgets, so two screens embedded in one window can use the same key
    // without making it ambiguous.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [action, handler] { guard([&] { handler(action); }); });
    menu->addAction(action);
    addAction(action);  // the menu never pops up: the form carries the shortcut
    return action;
}

QAction* Form::onClickOrHotkey(QAbstractButton* button, QMenu* menu, const QString& name, const QString& caption,
                               const QKeySequence& key, const std::function<void(QObject*)>& handler) {
    onClick(button, [button, handler] { handler(button); });
    return addHotkey(menu, name, caption, key, handler);
}

// Keeps the pointer without taking ownership: the query must stay alive as long as the form can be
// asked to close.
void Form::ownQuery(SqlQuery* query) { m_queries.append(query); }

bool Form::editFieldKeyPress(QWidget*, QKeyEvent*) { return false; }

bool Form::event(QEvent* event) {
    if (event->type() == ShellEvent::TabResize) {
        // A tab may resize the form before it is shown; creating it first lets the FormResize that
        // follows work on finished fields.
        ensureCreated();
        auto* resizeTo = static_cast<TabResizeEvent*>(event);
        guard([&] { resize(resizeTo->width, resizeTo->height); });
        return true;
    }
    if (event->type() == QEvent::Show) ensureCreated();
    return QDialog::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    ensureCreated();
    bool canClose = true;
    // A handler that was aborted or failed counts as a refusal, so the form stays open.
    if (!guard([&] { FormCloseQuery(canClose); }) || !canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // By default this only schedules the deletion, so the form is still valid while Qt finishes
    // the close event.
    guard([this] { FormClose(); });
}

void Form::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    guard([this] { FormResize(); });
}

// A form is not a dialog box: Esc does not reject it and Enter does not press a default button.
void Form::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* field = qobject_cast<QWidget*>(watched);
        // Memos need Enter and the arrow keys for themselves, so their keys skip the shared
        // handler.
        const bool multiLine = qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QTextEdit*>(field);
        if (field && isEditField(field) && !multiLine) {
            bool swallow = false;
            // When guard() reports that the handler did not run to its end, the key is swallowed
            // too, and the field does not act on it.
            if (!guard([&] { swallow = editFieldKeyPress(field, static_cast<QKeyEvent*>(event)); }) || swallow)
                return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* field = qobject_cast<QWidget*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only moves of the focus inside the window count: another window being activated, or a
        // dialog being shown (which sends a focus-in to a field without the focus), do not.
        const bool move = field && isEditField(field) && reason != Qt::ActiveWindowFocusReason &&
                          reason != Qt::PopupFocusReason;
        if (move && event->type() == QEvent::FocusIn && field->hasFocus())
            guard([&] { edtEnter(field); });
        else if (move && event->type() == QEvent::FocusOut && !field->hasFocus())
            guard([&] { edtExit(field); });
    }
    return QDialog::eventFilter(watched, event);
}

void requireUsable(const QWidget* control) {
    // isHidden reads the control's own flag, but isEnabled is also false when a panel around the
    // control is disabled. A null control ends the handler as well.
    if (!control || control->isHidden() || !control->isEnabled()) silentAbort();
}
