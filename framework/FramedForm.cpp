/*
 * Builds the frame as one vertical layout: the work area takes all spare height, and below it
 * stands a bar of fixed height with a bevel line over a row of buttons. A stretch in that row
 * separates a left group from a right group that ends in the close button. The insert methods find
 * their places by two counters, m_leftButtons from the left end and m_endButtons from the right
 * end, so a button put into the row by other means can shift them.
 */
#include "framework/FramedForm.h"
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

FramedForm::FramedForm(QWidget* parent, const QString& formName, Qt::WindowFlags flags, const QSize& size)
    : Form(parent, formName, flags) {
    QFont formFont = font();
    formFont.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("Gulim")});
    formFont.setPixelSize(12);
    setFont(formFont);
    resize(size);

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
    // The close button is the first of the end group, which addBarButton stays in front of.
    m_endButtons = 1;
    frameLayout->addWidget(panButtons);

    popHotkey = new QMenu(this);
    popHotkey->setObjectName(QStringLiteral("popHotkey"));
}

void FramedForm::addEndButton(QWidget* button) {
    m_barRow->insertWidget(m_barRow->indexOf(bbtClose), button);
    ++m_endButtons;
}

// In a new bar the row holds the stretch and the close button, so the index is 2 - 1 = 1, between
// them. After one addEndButton it is 3 - 2 = 1, still left of the end group.
void FramedForm::addBarButton(QWidget* button) { m_barRow->insertWidget(m_barRow->count() - m_endButtons, button); }

void FramedForm::insertBarButton(QWidget* button, QWidget* before) {
    m_barRow->insertWidget(m_barRow->indexOf(before), button);
}

// The first call inserts at 0 and the next at 1, which keeps call order and stays left of the
// stretch.
void FramedForm::addBarButtonLeft(QWidget* button) { m_barRow->insertWidget(m_leftButtons++, button); }

QFrame* FramedForm::addSearchPanel(QPushButton*& searchButton) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panSearch"));
    panel->setMinimumHeight(40);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->addStretch(1);
    searchButton = makeButton(QStringLiteral("bbtSearch"), QStringLiteral("조회(F3)"), panel);
    row->addWidget(searchButton);
    frameLayout->insertWidget(0, panel);
    return panel;
}
