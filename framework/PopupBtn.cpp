/*
 * A button that opens a modal code-lookup window and keeps the chosen row's values for its owner.
 * Click builds a new window each time, hands it the statement, titles, widths and connection,
 * opens it with the parameters, and after the modal loop stores ModalResult and ReturnValue before
 * emitting OnClick. Inside the window, the first opening and each search go through runQuery,
 * which fills cdsPopup; the grid, the column choice and the returned values all read from that
 * record set. Column numbers are shared between the grid, the combo box and the statement's
 * fields, so their order has to agree.
 */
#include "framework/PopupBtn.h"
#include "framework/session/Resources.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <stdexcept>

// ============================================================== the button

TPopupBtn::TPopupBtn(QWidget* parent) : QToolButton(parent) {
    // The icon path below points into the program's resources, so they have to be registered
    // first.
    ensureProgramResources();
    setFixedSize(23, 22);
    setIcon(QIcon(QStringLiteral(":/MainImg/POPUPBTN")));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { guard([this] { Click(); }); });
}

// The query and the stored procedure exclude each other: setting one drops the other, while
// setting null clears only its own pointer.
void TPopupBtn::setReferQuery(SqlQuery* query) {
    m_referQuery = query;
    if (query) m_referStored = nullptr;
}

void TPopupBtn::setReferStored(StoredProc* proc) {
    m_referStored = proc;
    if (proc) m_referQuery = nullptr;
}

namespace {

// Where the window opens: centred on the screen, or against the top corners of the client area
// of the button's parent.
void placeWindow(QWidget* window, const QWidget* button, TDialogAlign align) {
    const QWidget* area = button->parentWidget();
    // A button without a parent has no area to align to, so its window is centred as well.
    if (align == daCenter || !area) {
        if (const QScreen* screen = QApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
        return;
    }
    const QPoint topLeft = area->mapToGlobal(QPoint(0, 0));
    // The right-hand case lines up the right edges: an area at x = 100 that is 800 wide and a
    // window frame of 245 give x = 655.
    if (align == daTopLeft)
        window->move(topLeft);
    else
        window->move(topLeft.x() + area->width() - window->frameGeometry().width(), topLeft.y());
}

}  // namespace

void TPopupBtn::Click() {
    // The QPointer turns null if the window is destroyed during the modal loop. Freed deletes the
    // window when an exception leaves this method; after the normal delete below it finds null and
    // does nothing.
    QPointer<TfrmPopupWnd> window = new TfrmPopupWnd;
    struct Freed {
        QPointer<TfrmPopupWnd>& window;
        ~Freed() { delete window.data(); }
    } freed{window};
    window->SQLLines = SQL;
    window->ColumnTitles = ColumnTitles;
    window->ColumnWidths = ColumnWidths;
    window->qryPopup = SqlQuery(SQLConnection);
    window->ensureCreated();
    window->open(Params);
    // Placed only after opening, because the query may widen the window and both centring and
    // right alignment depend on its width.
    placeWindow(window, this, ReferDialogAlign);

    const int result = Modal::exec(window);
    // Whatever ends the window other than mrOk counts as a cancel, and ReturnValue is then left
    // empty rather than holding the previous choice.
    ModalResult = result == mrOk ? mrOk : mrCancel;
    ReturnValue.clear();
    if (ModalResult == mrOk && window) ReturnValue = window->currentValues();
    // The window is gone before the signal, so handlers work from ModalResult and ReturnValue. The
    // signal is sent after a cancel too, so they have to check ModalResult.
    delete window.data();
    emit OnClick();
}

// ============================================================== the window

namespace {

// Name of the bind parameter for the search text. runQuery tests for it before the caller's
// parameters, so a caller's parameter of this name would not be used.
const QString kFindText = QStringLiteral("POPUP_FIND_TEXT");

// The buttons take no focus, so a click leaves it in the grid, the edit or the combo box, where
// handleKey gives the keys their meaning.
QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A column of the statement's result, as it may stand in the outer statement of a search.
QString searchColumn(const QString& name) {
    // The name is spliced into the SQL text and cannot be bound, so only a plain identifier
    // passes: MENU_NAME does, COUNT(*) is refused.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
    if (!plain.match(name).hasMatch())
        throw std::runtime_error(QStringLiteral("[%1] 컬럼으로는 검색할 수 없습니다.").arg(name).toStdString());
    return name;
}

}  // namespace

TfrmPopupWnd::TfrmPopupWnd(QWidget* parent)
    : Form(parent, QStringLiteral("frmPopupWnd"), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                        Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("코드검색"));
    resize(239, 413);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);

    PanelToolbar = new QFrame(this);
    PanelToolbar->setObjectName(QStringLiteral("PanelToolbar"));
    auto* toolbar = new QHBoxLayout(PanelToolbar);
    toolbar->setContentsMargins(2, 2, 2, 2);
    toolbar->setSpacing(1);
    DBNavigator = new QWidget(PanelToolbar);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    auto* navigator = new QHBoxLayout(DBNavigator);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->setSpacing(1);
    QToolButton* first = toolButton(DBNavigator, QStringLiteral("nbFirst"), QStringLiteral("|◀"), QStringLiteral("처음 자료"));
    QToolButton* prior = toolButton(DBNavigator, QStringLiteral("nbPrior"), QStringLiteral("◀"), QStringLiteral("앞 자료"));
    QToolButton* next = toolButton(DBNavigator, QStringLiteral("nbNext"), QStringLiteral("▶"), QStringLiteral("다음 자료"));
    QToolButton* last = toolButton(DBNavigator, QStringLiteral("nbLast"), QStringLiteral("▶|"), QStringLiteral("마지막 자료"));
    for (QToolButton* b : {first, prior, next, last}) navigator->addWidget(b);
    SpeedButtonOk = toolButton(PanelToolbar, QStringLiteral("SpeedButtonOk"), QStringLiteral("확인"), QStringLiteral("확인 Enter"));
    SpeedButtonCancel =
        toolButton(PanelToolbar, QStringLiteral("SpeedButtonCancel"), QStringLiteral("취소"), QStringLiteral("취소 Esc"));
    SpeedButtonRetrieve =
        toolButton(PanelToolbar, QStringLiteral("SpeedButtonRetrieve"), QStringLiteral("조회"), QStringLiteral("조회 Ctrl+A"));
    toolbar->addWidget(DBNavigator);
    toolbar->addWidget(SpeedButtonOk);
    toolbar->addWidget(SpeedButtonCancel);
    toolbar->addStretch(1);
    toolbar->addWidget(SpeedButtonRetrieve);
    frame->addWidget(PanelToolbar);

    PanelFind = new QFrame(this);
    PanelFind->setObjectName(QStringLiteral("PanelFind"));
    auto* find = new QHBoxLayout(PanelFind);
    find->setContentsMargins(2, 2, 2, 2);
    find->setSpacing(2);
    ComboBox = makeCombo(PanelFind, QStringLiteral("ComboBox"), {});
    Edit = makeEdit(PanelFind, QStringLiteral("Edit"));
    find->addWidget(ComboBox);
    find->addWidget(Edit, 1);
    frame->addWidget(PanelFind);

    PanelForm = new QFrame(this);
    PanelForm->setObjectName(QStringLiteral("PanelForm"));
    auto* form = new QVBoxLayout(PanelForm);
    form->setContentsMargins(0, 0, 0, 0);
    DBGrid = makeListGrid(PanelForm, QStringLiteral("DBGrid"));
    // The grid keeps pointing at this member, so runQuery replaces its contents and then has the
    // grid reload.
    DBGrid->setRecordSet(&cdsPopup);
    form->addWidget(DBGrid);
    frame->addWidget(PanelForm, 1);

    PanelStatus = new StatusPanels(1, this);
    PanelStatus->setObjectName(QStringLiteral("PanelStatus"));
    frame->addWidget(PanelStatus);

    ownQuery(&qryPopup);
    onClick(first, [this] { DBGrid->first(); });
    onClick(prior, [this] { DBGrid->prior(); });
    onClick(next, [this] { DBGrid->next(); });
    onClick(last, [this] { DBGrid->last(); });
    onClick(SpeedButtonOk, [this] { SpeedButtonOkClick(); });
    onClick(SpeedButtonCancel, [this] { SpeedButtonCancelClick(); });
    onClick(SpeedButtonRetrieve, [this] { SpeedButtonRetrieveClick(); });
    connect(DBGrid, &DataGrid::cellDoubleClicked, this, [this] { SpeedButtonOkClick(); });
    // Keys pressed in the grid reach handleKey through this signal; eventFilter looks only at the
    // edit and the combo box.
    connect(DBGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers modifiers) {
        if (handleKey(DBGrid, *key, modifiers)) *key = 0;
    });
}

void TfrmPopupWnd::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; skipping them keeps the column the user has chosen.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

void TfrmPopupWnd::FormShow() {
    if (ComboBox->count() > 0) ComboBox->setCurrentIndex(0);
}

void TfrmPopupWnd::open(const NamedValues& params) {
    m_params.clear();
    for (auto it = params.cbegin(); it != params.cend(); ++it) m_params.insert(it.key().toUpper(), it.value());
    // The first run uses the statement as given, without a search condition.
    runQuery(SQLLines.join(QLatin1Char('\n')));
    // Filled after the query, since the grid has its columns and titles only then. Items go in by
    // column order, which lets search use the item's index as the field index.
    ComboBox->clear();
    for (int c = 0; c < DBGrid->columnCount(); ++c) ComboBox->addItem(DBGrid->columnTitle(c));
    FormShow();
}

// The statement rebuilt with a condition on the chosen column, placed by the statement's lines:
// a WHERE line before the last GROUP BY (else ORDER BY) line or at the end when the statement
// has no WHERE line; otherwise an AND line after its last AND line (when that comes after the
// last FROM and WHERE lines) or right after the last WHERE line. Keywords on the first line do
// not count. The typed text is bound, the column name checked.
static QStringList searchStatement(QStringList lines, const QString& column, const QString& param) {
    int from = -1, where = -1, andLine = -1, groupBy = -1, orderBy = -1;
    // Each index ends at the last line holding its keyword, and -1 means none. The trailing blank
    // in "from ", "where " and "and " is part of the match.
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].toLower();
        if (line.contains(QLatin1String("from "))) from = i;
        if (line.contains(QLatin1String("where "))) where = i;
        if (line.contains(QLatin1String("and "))) andLine = i;
        if (line.contains(QLatin1String("group by"))) groupBy = i;
        if (line.contains(QLatin1String("order by"))) orderBy = i;
    }
    // The cast lets LIKE work on numbers and dates as well as on text. The doubled backslash is
    // C++ escaping; the database receives ESCAPE '\'.
    const QString condition =
        QStringLiteral("CAST(%1 AS VARCHAR(4000)) LIKE :%2 ESCAPE '\\'").arg(searchColumn(column), param);
    if (where < 0) {
        const QString line = QStringLiteral("WHERE ") + condition;
        if (groupBy >= 0)
            lines.insert(groupBy, line);
        else if (orderBy >= 0)
            lines.insert(orderBy, line);
        else
            lines.append(line);
    } else if (andLine > from && andLine > where) {
        lines.insert(andLine + 1, QStringLiteral("AND ") + condition);
    } else {
        // Also reached when the last AND belongs to a join above the WHERE; adding after that one
        // would change the join instead of the filter.
        lines.insert(where + 1, QStringLiteral("AND ") + condition);
    }
    return lines;
}

void TfrmPopupWnd::search() {
    const int column = ComboBox->currentIndex();
    // Without a usable column the original statement runs again and shows the unfiltered list.
    if (column < 0 || column >= cdsPopup.fieldCount()) {
        runQuery(SQLLines.join(QLatin1Char('\n')));
        return;
    }
    // Each search starts from the untouched SQLLines, as searchStatement edits its own copy, so
    // conditions do not pile up from one search to the next.
    runQuery(searchStatement(SQLLines, cdsPopup.fieldName(column), kFindText).join(QLatin1Char('\n')));
}

// Opens the statement into the grid; on an error the grid keeps what it showed.
void TfrmPopupWnd::runQuery(const QString& sql) {
    qryPopup.setSql(sql);
    for (const QString& name : qryPopup.paramNames()) {
        if (name == kFindText)
            qryPopup.setParam(name, containsPattern(Edit->text()));
        else if (m_params.contains(name))
            qryPopup.setParam(name, m_params.value(name));
    }
    // An error thrown here leaves before cdsPopup is replaced, which is what keeps the old rows on
    // show.
    qryPopup.open();
    cdsPopup = qryPopup;  // the grid's columns come from the statement's fields at the first open
    qryPopup.close();
    // The reload has to come before the titles and widths, which are applied to the grid's
    // existing columns after every query.
    DBGrid->reloadRecordSet();
    cdsPopupAfterOpen();
}

// Titles and widths of the columns; the window is widened to show them.
void TfrmPopupWnd::cdsPopupAfterOpen() {
    const int charWidth = DBGrid->fontMetrics().averageCharWidth();
    int total = 0;
    for (int c = 0; c < DBGrid->columnCount(); ++c) {
        GridColumn column = DBGrid->column(c);
        if (c < ColumnTitles.size()) column.title = ColumnTitles[c];
        if (!ColumnWidths.isEmpty()) {
            // Widths are given in characters: "10" at 7 pixels a character gives 10 * 7 + 8 = 78.
            // A "0", or a column past the end of the list, is hidden; text that is no number
            // counts as one character. An empty list leaves widths and visibility alone.
            const QString width = c < ColumnWidths.size() ? ColumnWidths[c].trimmed() : QStringLiteral("0");
            column.visible = width != QLatin1String("0");
            if (column.visible) column.width = qMax(1, width.toInt()) * charWidth + 8;
        }
        column.dataWidth = 0;
        // The column was edited as a copy, so it takes effect only when written back.
        DBGrid->setColumn(c, column);
        if (column.visible) total += column.width;
    }
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A total of 300 with a 17-pixel scroll bar asks for 300 + 34 + 15 = 349. The window only
    // grows, so a width the user has enlarged survives the next search.
    const int wanted = total + 2 * scrollBar + 15;
    if (width() < wanted) resize(wanted, height());
}

// The values of the current row, a null one as " "; without a current row (an empty list) every
// column's value is null.
QStringList TfrmPopupWnd::currentValues() const {
    const int row = DBGrid->currentRow();
    const bool hasRow = row >= 0 && row < cdsPopup.recordCount();
    QStringList values;
    // Runs over all fields, hidden columns included, so a value's position matches its place in
    // the statement. An empty text also becomes a blank: "A1", NULL, "X" gives "A1", " ", "X".
    for (int c = 0; c < cdsPopup.fieldCount(); ++c) {
        const QString text = hasRow ? cdsPopup.cellText(row, c) : QString();
        values.append(text.isEmpty() ? QStringLiteral(" ") : text);
    }
    return values;
}

// No current row is required: on an empty list the result is still mrOk, with a blank for each
// field.
void TfrmPopupWnd::SpeedButtonOkClick() { done(mrOk); }

void TfrmPopupWnd::SpeedButtonCancelClick() { done(mrCancel); }

void TfrmPopupWnd::SpeedButtonRetrieveClick() { search(); }

// Shared by the grid's signal, the event filter and the window's own key handler; watched tells
// where the key was pressed. True means the key is used up and must not be processed further.
bool TfrmPopupWnd::handleKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Escape) {
        SpeedButtonCancelClick();
        return true;
    }
    // Tested before the edit's own keys, so Ctrl+A runs the search there instead of selecting the
    // text.
    if (key == Qt::Key_A && modifiers == Qt::ControlModifier) {
        SpeedButtonRetrieveClick();
        return true;
    }
    // In the edit Enter searches, whereas in the grid and the combo box it accepts the current
    // row.
    if (watched == Edit) {
        if (isEnter(key)) SpeedButtonRetrieveClick();
        else if (key == Qt::Key_Left) ComboBox->setFocus(Qt::OtherFocusReason);
        else if (key == Qt::Key_Down) DBGrid->setFocus(Qt::OtherFocusReason);
        else return false;
        return true;
    }
    if ((watched == DBGrid || watched == ComboBox) && isEnter(key)) {
        SpeedButtonOkClick();
        return true;
    }
    return false;
}

bool TfrmPopupWnd::eventFilter(QObject* watched, QEvent* event) {
    // Caught ahead of the widgets, which would otherwise use keys such as Left, Down or Ctrl+A
    // themselves.
    if ((watched == Edit || watched == ComboBox) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        bool handled = false;
        guard([&] { handled = handleKey(watched, key->key(), key->modifiers()); });
        if (handled) return true;
    }
    return Form::eventFilter(watched, event);
}

void TfrmPopupWnd::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    // With the window itself as watched only Escape and Ctrl+A match; other keys, Enter among
    // them, go on to Form.
    guard([&] { handled = handleKey(this, event->key(), event->modifiers()); });
    if (!handled) Form::keyPressEvent(event);
}
