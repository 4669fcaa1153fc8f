/*
 * Turns the search dialog into a pick list. openDataSet copies the rows of qryQuery into cdsQuery,
 * which the grid displays through a pointer, so the rows stay browsable after the query is closed.
 * A double-click or Enter on the grid ends in chooseIfValue, which goes through the virtual
 * bbtOKClick and so also runs a derived window's override.
 */
#include "framework/ZZH020.h"
#include "framework/ScreenKit.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

namespace {

QToolButton* recordButton(const QString& name, const QString& glyph, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyph);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(26, 26);
    return button;
}

}  // namespace

TfrmZZH020::TfrmZZH020(QWidget* parent, const QString& formName) : TfrmZZH010(parent, formName) {
    // Otherwise an Enter that no control takes would reach the base keyPressEvent and accept the
    // dialog without the check in chooseIfValue.
    setOkIsDefault(false);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->setSelectionColors(palette().color(QPalette::Highlight), palette().color(QPalette::HighlightedText));
    rgrGrid->setRecordSet(&cdsQuery);
    mainLayout->addWidget(rgrGrid);

    sbtFirst = recordButton(QStringLiteral("sbtFirst"), QStringLiteral("|◀"), QStringLiteral("처음 자료"), panButtons);
    sbtPrior = recordButton(QStringLiteral("sbtPrior"), QStringLiteral("◀"), QStringLiteral("앞 자료"), panButtons);
    sbtNext = recordButton(QStringLiteral("sbtNext"), QStringLiteral("▶"), QStringLiteral("다음 자료"), panButtons);
    sbtLast = recordButton(QStringLiteral("sbtLast"), QStringLiteral("▶|"), QStringLiteral("마지막 자료"), panButtons);
    for (QToolButton* b : {sbtFirst, sbtPrior, sbtNext, sbtLast}) addBarButtonLeft(b);

    stbMessage = new StatusPanels(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    stbMessage->setPanelWidth(1, 650);
    frameLayout->addWidget(stbMessage);

    onClick(sbtFirst, [this] { sbtFirstClick(); });
    onClick(sbtPrior, [this] { sbtPriorClick(); });
    onClick(sbtNext, [this] { sbtNextClick(); });
    onClick(sbtLast, [this] { sbtLastClick(); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    connect(rgrGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrGridKeyPress(*key); });
}

void TfrmZZH020::FormCreate() {
    TfrmZZH010::FormCreate();
    stbMessage->setText(0, programId());
}

// When open() throws, the assignment is never reached and cdsQuery keeps its previous rows. The
// copy must come before close(), and the reload last, because the grid reads cdsQuery.
void TfrmZZH020::openDataSet() {
    qryQuery.open();
    cdsQuery = qryQuery;
    qryQuery.close();
    rgrGrid->reloadRecordSet();
}

void TfrmZZH020::ShowMessageText(const QString& text) { stbMessage->showText(1, text); }

void TfrmZZH020::bbtSearchClick(QObject* sender) {
    // Cleared ahead of the base's button check, so an old message goes even when the click is then
    // refused.
    ShowMessageText({});
    TfrmZZH010::bbtSearchClick(sender);
}

void TfrmZZH020::bbtOKClick(QObject* sender) {
    ShowMessageText({});
    TfrmZZH010::bbtOKClick(sender);
}

void TfrmZZH020::bbtCloseClick(QObject* sender) {
    ShowMessageText({});
    TfrmZZH010::bbtCloseClick(sender);
}

void TfrmZZH020::chooseIfValue() {
    // The tests run left to right, so field(0) is read only with an open set, a current record and
    // at least one field. A NULL there makes the double-click or Enter do nothing.
    if (cdsQuery.isActive() && cdsQuery.recNo() >= 0 && cdsQuery.fieldCount() > 0 && !cdsQuery.field(0).isNull())
        bbtOKClick(bbtOK);
}

void TfrmZZH020::rgrGridDblClick() { chooseIfValue(); }

void TfrmZZH020::rgrGridKeyPress(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // The key is passed by reference from the grid's signal, so the zero reaches the sender, even
    // when no row qualifies.
    key = 0;
    chooseIfValue();
}

void TfrmZZH020::sbtFirstClick() {
    if (!cdsQuery.isActive()) return;
    cdsQuery.first();
    // The move is made on the record set, not on the grid, so the grid has to be told to catch up.
    rgrGrid->followRecordSet();
}

void TfrmZZH020::sbtPriorClick() {
    if (!cdsQuery.isActive()) return;
    cdsQuery.prior();
    rgrGrid->followRecordSet();
}

void TfrmZZH020::sbtNextClick() {
    if (!cdsQuery.isActive()) return;
    cdsQuery.next();
    rgrGrid->followRecordSet();
}

void TfrmZZH020::sbtLastClick() {
    if (!cdsQuery.isActive()) return;
    cdsQuery.last();
    rgrGrid->followRecordSet();
}
