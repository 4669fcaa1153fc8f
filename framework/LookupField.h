#pragma once
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The widgets of a code/name look-up pair as the screens lay them out, left to right: a
// caption, the code edit, its help button and the label showing the name. The screen puts
// `row` into its panel and serves the pair by the look-up protocol (framework/Lookup.h).
struct LookupField {
    QHBoxLayout* row;
    QLabel* caption;
    QLineEdit* edit;
    QPushButton* help;
    QLabel* name;
};

// The edit takes at most maxLength characters and is as wide as that many; the widgets get the
// given object names (the caption has none).
LookupField makeLookupField(QWidget* parent, const QString& caption, const QString& editName, int maxLength,
                            const QString& helpName, const QString& nameLabelName);
