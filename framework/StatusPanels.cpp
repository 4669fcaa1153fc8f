/*
 * Lays out a row of fixed-width labels as a status bar and loads the workstation role that such a
 * bar can show. Panel numbers index two parallel lists, labels and widths, which the constructor
 * fills together. For a work screen, the texts are set first and fitWorkScreenPanels then derives
 * the widths from them.
 */
#include "framework/StatusPanels.h"
#include "framework/session/Session.h"
#include "framework/IniFile.h"
#include <QHBoxLayout>
#include <QLabel>

StatusPanels::StatusPanels(int count, QWidget* parent) : QFrame(parent) {
    setFixedHeight(20);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panel->setFixedWidth(50);
        layout->addWidget(panel);
        m_panels.append(panel);
        m_widths.append(50);
    }
    // The stretch takes the spare room, so the panels stay together at the left.
    layout->addStretch(1);
}

QString StatusPanels::text(int panel) const { return m_panels.at(panel)->text(); }

void StatusPanels::setText(int panel, const QString& text) { m_panels.at(panel)->setText(text); }

void StatusPanels::showText(int panel, const QString& text) {
    if (this->text(panel) == text) return;
    setText(panel, text);
    repaint();
}

int StatusPanels::panelWidth(int panel) const { return m_widths.at(panel); }

void StatusPanels::setPanelWidth(int panel, int width) {
    QLabel* label = m_panels.at(panel);
    m_widths[panel] = qMax(0, width);
    label->setFixedWidth(m_widths[panel]);
    // A hidden label takes no room in the layout, so a width of 0 or less removes the panel from
    // view while its text is kept.
    label->setVisible(width > 0);
}

void StatusPanels::setAlignment(int panel, Qt::Alignment alignment) {
    m_panels.at(panel)->setAlignment(alignment | Qt::AlignVCenter);
}

int StatusPanels::textWidth(const QString& text) const { return fontMetrics().horizontalAdvance(text); }

StatusPanels* StatusPanels::forWorkScreen(QWidget* parent) {
    auto* bar = new StatusPanels(4, parent);
    bar->setObjectName(QStringLiteral("stbMessage"));
    bar->setAlignment(0, Qt::AlignHCenter);
    bar->setAlignment(2, Qt::AlignHCenter);
    bar->setAlignment(3, Qt::AlignHCenter);
    return bar;
}

void StatusPanels::fitWorkScreenPanels(int formWidth) {
    const auto fitted = [this](int panel) { return textWidth(text(panel)) + 20; };
    setPanelWidth(0, fitted(0));
    setPanelWidth(2, fitted(2));
    // Without this case an empty role would still take the 20 pixels of padding.
    setPanelWidth(3, text(3).isEmpty() ? 0 : fitted(3));
    // Comes last because it needs the three other widths: 800 with 80, 100 and 0 leaves 620. If
    // nothing is left, setPanelWidth hides the message panel.
    setPanelWidth(1, formWidth - panelWidth(0) - panelWidth(2) - panelWidth(3));
}

QString loadStationRole() {
    const IniFile ini(programIniPath());
    const QString section = QStringLiteral("Role");
    // A missing Type reads as 0 and ends in the default branch, which leaves the session values
    // untouched.
    const int type = ini.readInteger(section, QStringLiteral("Type"), 0);
    const QString code = ini.readString(section, QStringLiteral("Code"));
    const QString name = ini.readString(section, QStringLiteral("Name"));
    QString prefix;
    switch (type) {
    case 1:
        stationSiteCode = code;
        stationSiteName = name;
        prefix = QStringLiteral("사업장 - ");
        break;
    case 2:
        stationTeamCode = code;
        stationTeamName = name;
        prefix = QStringLiteral("팀 - ");
        break;
    case 3:
        stationOutletCode = code;
        stationOutletName = name;
        prefix = QStringLiteral("영업장 - ");
        break;
    default:
        return {};
    }
    // Code and name are already stored in the session here, even when the empty name leaves no
    // caption.
    return name.isEmpty() ? QString() : prefix + name;
}
