#pragma once
#include <QDialog>
#include <QList>
#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QPushButton;
class SqlQuery;

// Base of every form of the program: work screens, dialogs and print layouts.
//
// A form is built in two steps. Each class's constructor builds its part of the layout; then
// FormCreate runs once over the finished form, the base's part first (an override calls the
// base first). ensureCreated() runs it: createForm<T>() does so at once, otherwise it happens
// before the form is first shown, resized by its tab or closed, or else on the next pass of
// the event loop.
//
// With a parent and no window flags a form is embedded (no border: a screen in a tab); without
// a parent, or with window flags, it is a window of its own with a border. Closing an embedded
// form asks the main window to remove its tab; a window closes and frees itself.
//
// Handlers are virtual members named as the screens name them; every entry from Qt (clicks,
// hot keys, events, timers) runs through guard(), so a silent abort ends a handler quietly and
// any other error is shown.
class Form : public QDialog {
    Q_OBJECT
public:
    Form(QWidget* parent, const QString& formName, Qt::WindowFlags flags = {});
    ~Form() override;

    // The form's name without its first three characters: "frmJAI030" gives "JAI030".
    QString programId() const;
    // Embedded in a tab (no border) rather than shown as a window of its own. A window without a
    // frame is still a window of its own: closing it closes it, not whichever tab is active.
    bool isEmbedded() const;
    // Runs FormCreate unless it ran already.
    void ensureCreated();
    bool isCreated() const { return m_created; }

    virtual void FormCreate();
    virtual void FormResize() {}
    virtual void FormClose();                     // the closed form frees itself
    virtual void FormCloseQuery(bool& canClose);  // open queries closed; embedded: ask for the tab to close
    virtual void edtEnter(QWidget* sender);
    virtual void edtExit(QWidget* sender);

    // Edits, memos, masked and number edits take the colour, or clGray while read-only; combo
    // boxes always take it; other controls are left alone.
    void SetEditColor(QWidget* control, const QColor& colour);

    // Gives the edit fields inside root (not yet handled) the enter and exit handlers. The
    // fields that exist when the form is created get them without asking.
    void attachEditHandlers(QWidget* root);

protected:
    // A push button of the button bars: its name, caption and the usual size.
    static QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent);
    // Runs the handler through guard() whenever the button is clicked.
    void onClick(QAbstractButton* button, const std::function<void()>& handler);
    // A hot key: an item of the hidden hot-key menu whose trigger runs the handler (through
    // guard()) with the item as sender. The key works while the focus is inside the form.
    QAction* addHotkey(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key,
                       const std::function<void(QObject*)>& handler);
    // A button and its hot key running one handler: a click hands it the button, the key the
    // hot-key item.
    QAction* onClickOrHotkey(QAbstractButton* button, QMenu* menu, const QString& name, const QString& caption,
                             const QKeySequence& key, const std::function<void(QObject*)>& handler);
    // A query of the form: closed when the form is asked to close.
    void ownQuery(SqlQuery* query);
    // A key pressed in one of the form's single-line edit fields (not memos), before the field
    // sees it (through guard()); true swallows the key, as does a handler that ends silently.
    // Bases whose fields share key handlers (Enter moves to the next field) override it; the
    // form itself leaves keys alone.
    virtual bool editFieldKeyPress(QWidget* field, QKeyEvent* event);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<SqlQuery*> m_queries;
    bool m_created = false;
};

// Ends the handler silently unless the control is visible (its own flag: a screen in a hidden
// tab still counts) and enabled.
void requireUsable(const QWidget* control);

// The controls inside root as a screen counts them, depth first: every input control and every
// panel, not the labels and bevel lines, and not the inner parts of a compound control (the
// editor of a combo box, the scroll bars of a grid). Windows (menus, dialogs) are left out.
QList<QWidget*> controlsInside(const QWidget* root);

// Creates a form and runs its FormCreate at once.
template <class T>
T* createForm(QWidget* parent = nullptr) {
    T* form = new T(parent);
    form->ensureCreated();
    return form;
}
