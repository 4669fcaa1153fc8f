#include "framework/ZZI000.h"
#include "app/Session.h"
#include "framework/Guard.h"
#include "framework/ShellEvents.h"
#include "framework/StatusPanels.h"
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// The search button sits at the right end of its panel, after the conditions a screen adds (which
// are created after it): it comes last in the panel's tab order too.
void moveToEndOfTabOrder(QWidget* panel, QWidget* button) {
    QWidget* last = nullptr;
    for (QWidget* w = panel->nextInFocusChain(); w != panel; w = w->nextInFocusChain())
        if (panel->isAncestorOf(w)) last = w;
    if (last && last != button) QWidget::setTabOrder(last, button);
}

}  // namespace

TfrmZZI000::TfrmZZI000(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : Form(parent, formName, flags) {
    QFont screenFont = font();
    screenFont.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("Gulim")});
    screenFont.setPixelSize(12);
    setFont(screenFont);
    resize(1008, 670);

    frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    panMain = new QFrame(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    frameLayout->addWidget(panMain, 1);

    panButtons = new QFrame(this);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    panButtons->setFixedHeight(40);
    auto* barLayout = new QVBoxLayout(panButtons);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    bvlButtons = new QFrame(panButtons);
    bvlButtons->setObjectName(QStringLiteral("bvlButtons"));
    bvlButtons->setFrameShape(QFrame::HLine);
    bvlButtons->setFrameShadow(QFrame::Sunken);
    barLayout->addWidget(bvlButtons);
    m_barRow = new QHBoxLayout;
    m_barRow->setContentsMargins(6, 4, 6, 4);
    m_barRow->setSpacing(4);
    barLayout->addLayout(m_barRow, 1);
    m_barRow->addStretch(1);
    bbtClose = makeButton(QStringLiteral("bbtClose"), QStringLiteral("종료(F12)"), panButtons);
    m_barRow->addWidget(bbtClose);
    frameLayout->addWidget(panButtons);

    stbMessage = StatusPanels::forWorkScreen(this);
    frameLayout->addWidget(stbMessage);

    popHotkey = new QMenu(this);
    popHotkey->setObjectName(QStringLiteral("popHotkey"));

    ownQuery(&qryQuery);
    onClick(bbtClose, [this] { bbtCloseClick(bbtClose); });
}

void TfrmZZI000::FormCreate() {
    Form::FormCreate();
    stbMessage->setText(0, programId());
    stbMessage->setText(2, QStringLiteral("사용자 : ") + userName);
    stbMessage->setText(3, loadStationRole());
    if (m_searchButton) moveToEndOfTabOrder(m_searchPanel, m_searchButton);
    FormResize();
}

void TfrmZZI000::FormResize() {
    Form::FormResize();
    stbMessage->fitWorkScreenPanels(width());
}

void TfrmZZI000::ShowMessageText(const QString& text) {
    if (stbMessage->text(1) == text) return;
    stbMessage->setText(1, text);
    stbMessage->repaint();
}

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

void TfrmZZI000::addBarButton(QPushButton* button) {
    m_barRow->insertWidget(m_barRow->indexOf(bbtClose), button);
}

void TfrmZZI000::addBarButtonLeft(QAbstractButton* button) {
    m_barRow->insertWidget(m_leftButtons++, button);
}

TfrmZZI000::RecordButtons TfrmZZI000::addRecordButtons() {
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
    return {make("sbtFirst", QStringLiteral("|◀"), QStringLiteral("처음 자료")),
            make("sbtPrior", QStringLiteral("◀"), QStringLiteral("앞 자료")),
            make("sbtNext", QStringLiteral("▶"), QStringLiteral("다음 자료")),
            make("sbtLast", QStringLiteral("▶|"), QStringLiteral("마지막 자료"))};
}

QFrame* TfrmZZI000::addSearchPanel(QPushButton*& searchButton) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panSearch"));
    panel->setMinimumHeight(40);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->addStretch(1);
    searchButton = makeButton(QStringLiteral("bbtSearch"), QStringLiteral("조회(F3)"), panel);
    row->addWidget(searchButton);
    frameLayout->insertWidget(0, panel);
    m_searchPanel = panel;
    m_searchButton = searchButton;
    return panel;
}
