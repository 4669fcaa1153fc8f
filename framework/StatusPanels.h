#pragma once
#include <QFrame>
#include <QList>

class QLabel;

// A status bar made of a fixed number of panels, each a text with its own alignment and width.
// It has no size grip; the owner decides the widths.
class StatusPanels : public QFrame {
    Q_OBJECT
public:
    StatusPanels(int count, QWidget* parent);

    int count() const { return int(m_panels.size()); }
    QString text(int panel) const;
    void setText(int panel, const QString& text);
    // Sets the text and repaints at once (a message shown while a handler is still busy), only
    // when the text changes.
    void showText(int panel, const QString& text);
    int panelWidth(int panel) const;
    void setPanelWidth(int panel, int width);
    void setAlignment(int panel, Qt::Alignment alignment);

    // Width in pixels of a text in the bar's font.
    int textWidth(const QString& text) const;

    // The four panels of a work screen: 0 program id (centred), 1 message, 2 user (centred),
    // 3 workstation role (centred).
    static StatusPanels* forWorkScreen(QWidget* parent);
    // Panels 0 and 2 as wide as their text + 20 pixels, panel 3 the same or 0 when it is
    // empty, panel 1 what is left of the form's width.
    void fitWorkScreenPanels(int formWidth);

private:
    QList<QLabel*> m_panels;
    QList<int> m_widths;
};

// Reads the workstation role from section Role of the program's INI file (Type 1 site, 2 team,
// 3 outlet; Code; Name) into the session values and gives its caption for the status bar:
// "사업장 - ", "팀 - " or "영업장 - " + Name; empty without a known type or without a name.
QString loadStationRole();
