/*
 * Builds the five parts of a code/name look-up pair and lines them up in one horizontal layout for
 * the caller to place. The layout has no parent until the caller adds it to one, while the widgets
 * belong to the given parent from the start.
 */
#include "framework/LookupField.h"
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kNameWidth = 160;
constexpr int kHelpButtonSize = 22;
}  // namespace

LookupField makeLookupField(QWidget* parent, const QString& caption, const QString& editName, int maxLength,
                            const QString& helpName, const QString& nameLabelName) {
    LookupField field;
    field.row = new QHBoxLayout;
    field.row->setSpacing(2);

    field.caption = new QLabel(caption, parent);
    field.edit = new QLineEdit(parent);
    field.edit->setObjectName(editName);
    field.edit->setMaxLength(maxLength);
    // The width is that of a row of zeros in the edit's own font plus 14 pixels: with zeros 7
    // pixels wide, a maxLength of 5 gives 35 + 14 = 49. A maxLength below 2 is measured as 2.
    const QFontMetrics metrics(field.edit->font());
    field.edit->setFixedWidth(metrics.horizontalAdvance(QString(qMax(maxLength, 2), u'0')) + 14);

    field.help = new QPushButton(QStringLiteral("…"), parent);
    field.help->setObjectName(helpName);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    field.help->setAutoDefault(false);
    field.help->setFocusPolicy(Qt::NoFocus);  // Enter in the edit moves on to the next field
    field.help->setFixedSize(kHelpButtonSize, kHelpButtonSize);

    field.name = new QLabel(parent);
    field.name->setObjectName(nameLabelName);
    field.name->setFrameShape(QFrame::Panel);
    field.name->setFrameShadow(QFrame::Sunken);
    field.name->setFixedWidth(kNameWidth);

    field.row->addWidget(field.caption);
    field.row->addSpacing(4);
    field.row->addWidget(field.edit);
    field.row->addWidget(field.help);
    field.row->addWidget(field.name);
    return field;
}
