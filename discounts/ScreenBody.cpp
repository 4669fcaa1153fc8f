/*
 * Builds a framed section in which the title takes the spare width of its heading row and the
 * content the spare height, so the buttons stay at the right.
 */
#include "discounts/ScreenBody.h"
#include "framework/ScreenKit.h"
#include <QBoxLayout>
#include <QFrame>

QWidget* titledPart(QWidget* parent, const QString& title, QWidget* content, std::initializer_list<QWidget*> buttons) {
    auto* frame = new QFrame(parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(makeTitle(frame, title), 1);
    for (QWidget* button : buttons) head->addWidget(button);
    column->addLayout(head);
    content->setParent(frame);
    column->addWidget(content, 1);
    return frame;
}
