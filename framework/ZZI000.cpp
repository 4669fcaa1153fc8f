#include "framework/ZZI000.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/ShellEvents.h"
#include "framework/StatusPanels.h"
#include <QBoxLayout>
#include <QGridLayout>
#include <algorithm>
#include <QToolButton>

namespace {

// The widgets inside a layout in the order it places them, row by row and left to right: a
// widget with a layout of its own is followed by the widgets that layout places.
void inLayoutOrder(const QLayout* layout, QList<QWidget*>& out) {
    QList<QLayoutItem*> items;
    for (int i = 0; i < layout->count(); ++i) items.append(layout->itemAt(i));
    if (auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        const auto cell = [grid](QLayoutItem* item) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(item), &row, &column, &rows, &columns);
            return std::pair(row, column);
        };
        std::stable_sort(items.begin(), items.end(), [&](QLayoutItem* a, QLayoutItem* b) { return cell(a) < cell(b); });
    }
    for (QLayoutItem* item : std::as_const(items)) {
        if (QWidget* w = item->widget()) {
            out.append(w);
            if (w->layout()) inLayoutOrder(w->layout(), out);
        } else if (const QLayout* inner = item->layout()) {
            inLayoutOrder(inner, out);
        }
    }
}

// The search conditions in the order the panel shows them, whatever order the screen made them
// in; those it places by hand keep their order after them; the search button comes last.
QList<QWidget*> inPanelOrder(const QList<QWidget*>& stops, const QWidget* panel, const QWidget* searchButton) {
    QList<QWidget*> placed;
    if (panel->layout()) inLayoutOrder(panel->layout(), placed);
    const auto place = [&](const QWidget* w) {
        if (w == searchButton) return qsizetype(placed.size()) + 1;
        for (; w && w != panel; w = w->parentWidget())
            if (const qsizetype at = placed.indexOf(w); at >= 0) return at;
        return qsizetype(placed.size());
    };
    QList<QWidget*> ordered = stops;
    std::stable_sort(ordered.begin(), ordered.end(), [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    return ordered;
}

// The widgets of the form that Tab moves between, in their order: a compound control (one whose
// focus goes to a part of its own) counts once, with its parts; a part that hands its focus to
// another widget does not count.
QList<QWidget*> tabStops(QWidget* form) {
    QList<QWidget*> stops;
    QList<QWidget*> compounds;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        if (!form->isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus) continue;
        if (std::any_of(compounds.cbegin(), compounds.cend(), [w](QWidget* c) { return c->isAncestorOf(w); })) continue;
        if (QWidget* proxy = w->focusProxy()) {
            if (!w->isAncestorOf(proxy)) continue;
            compounds.append(w);
        }
        stops.append(w);
    }
    return stops;
}

// Tab goes through the search conditions first, as the panel shows them, then the work area, then
// the button bar, so that a screen opens in its first condition (the embedding's Tab press) and
// not on the search button or the close button, which the frame made first.
void orderTabs(QWidget* form, const QWidget* searchPanel, const QWidget* searchButton, const QWidget* bar) {
    QList<QWidget*> search, work, buttons;
    for (QWidget* w : tabStops(form)) {
        if (searchPanel && searchPanel->isAncestorOf(w)) search.append(w);
        else if (bar->isAncestorOf(w)) buttons.append(w);
        else work.append(w);
    }
    if (searchPanel) search = inPanelOrder(search, searchPanel, searchButton);
    const QList<QWidget*> order = search + work + buttons;
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

TfrmZZI000::TfrmZZI000(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : FramedForm(parent, formName, flags, QSize(1008, 670)) {
    stbMessage = StatusPanels::forWorkScreen(this);
    frameLayout->addWidget(stbMessage);

    ownQuery(&qryQuery);
    onClick(bbtClose, [this] { bbtCloseClick(bbtClose); });
}

void TfrmZZI000::FormCreate() {
    FramedForm::FormCreate();
    stbMessage->setText(0, programId());
    stbMessage->setText(2, QStringLiteral("사용자 : ") + userName);
    stbMessage->setText(3, loadStationRole());
    orderTabs(this, m_searchPanel, m_searchButton, panButtons);
    FormResize();
}

void TfrmZZI000::FormResize() {
    FramedForm::FormResize();
    stbMessage->fitWorkScreenPanels(width());
}

void TfrmZZI000::ShowMessageText(const QString& text) { stbMessage->showText(1, text); }

void TfrmZZI000::RequestOpenProgram(const QString& caption, const QString& programId) {
    sendOpenProgram(caption, programId);
}

void TfrmZZI000::bbtCloseClick(QObject*) {
    requireUsable(bbtClose);
    ShowMessageText({});
    if (isEmbedded())
        sendCloseActiveTab();  // the main window's close entry, as the F12 key would
    else
        close();
}

void TfrmZZI000::addRecordButtons(QToolButton*& first, QToolButton*& prior, QToolButton*& next, QToolButton*& last) {
    auto make = [this](const char* name, const QString& glyph, const QString& hint) {
        auto* button = new QToolButton(panButtons);
        button->setObjectName(QLatin1String(name));
        button->setText(glyph);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        button->setFixedSize(28, 28);
        addBarButtonLeft(button);
        return button;
    };
    first = make("sbtFirst", QStringLiteral("|◀"), QStringLiteral("처음 자료"));
    prior = make("sbtPrior", QStringLiteral("◀"), QStringLiteral("앞 자료"));
    next = make("sbtNext", QStringLiteral("▶"), QStringLiteral("다음 자료"));
    last = make("sbtLast", QStringLiteral("▶|"), QStringLiteral("마지막 자료"));
}

QFrame* TfrmZZI000::addSearchPanel(QPushButton*& searchButton) {
    m_searchPanel = FramedForm::addSearchPanel(searchButton);
    m_searchButton = searchButton;
    return m_searchPanel;
}
