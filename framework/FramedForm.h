#pragma once
#include "framework/Form.h"

class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;

// The frame that the work screens and the dialog windows share: the program's font, and top to
// bottom the work area panMain and the button bar panButtons, whose bevel line bvlButtons tops a
// row of buttons ending at the right in the close button bbtClose "종료(F12)"; and the hidden
// hot-key menu popHotkey.
//
// panMain has no layout of its own: a form gives it one and fills it.
class FramedForm : public Form {
    Q_OBJECT
public:
    QFrame* panMain;
    QFrame* panButtons;
    QFrame* bvlButtons;
    QPushButton* bbtClose;
    QMenu* popHotkey;

protected:
    FramedForm(QWidget* parent, const QString& formName, Qt::WindowFlags flags, const QSize& size);

    // A button of the frame's own at the right end of the bar, just left of the close button.
    void addEndButton(QWidget* button);
    // A button on the bar, right of those already there and left of the frame's own buttons.
    void addBarButton(QWidget* button);
    // A button on the bar just left of another one already there.
    void insertBarButton(QWidget* button, QWidget* before);
    // A button at the left end of the bar, right of those already there (record navigation).
    void addBarButtonLeft(QWidget* button);
    // The search panel panSearch on top, at least 40 pixels high, with a row layout ending in
    // its search button bbtSearch "조회(F3)": a form inserts its conditions in front.
    QFrame* addSearchPanel(QPushButton*& searchButton);

    QVBoxLayout* frameLayout;  // top to bottom: [panSearch], panMain, panButtons, [stbMessage]

private:
    QHBoxLayout* m_barRow;
    int m_leftButtons = 0;
    int m_endButtons = 0;
};
