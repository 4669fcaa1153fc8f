#pragma once
#include <initializer_list>

class QString;
class QWidget;

// A part of a screen's body: a title line, with the buttons at its right, above `content`,
// which it adopts.
QWidget* titledPart(QWidget* parent, const QString& title, QWidget* content,
                    std::initializer_list<QWidget*> buttons = {});
