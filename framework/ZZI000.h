#pragma once
#include "framework/Form.h"
#include "framework/data/SqlQuery.h"

class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class StatusPanels;

// The frame of every work screen: the work area panMain, the button bar panButtons with the close
// button at its right end, the status bar stbMessage (program id, message, user, workstation
// role), the query qryQuery and the hidden hot-key menu popHotkey.
//
// panMain has no layout of its own: a screen gives it one and fills it.
class TfrmZZI000 : public Form {
    Q_OBJECT
public:
    explicit TfrmZZI000(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZI000"),
                        Qt::WindowFlags flags = {});

    QFrame* panMain;
    QFrame* panButtons;
    QFrame* bvlButtons;
    QPushButton* bbtClose;
    StatusPanels* stbMessage;
    QMenu* popHotkey;
    SqlQuery qryQuery;

    // Puts the text into the message panel, repainting only when it changed; empty clears it.
    void ShowMessageText(const QString& text);
    // Asks the main window to open (or bring forward) another program's tab.
    void RequestOpenProgram(const QString& caption, const QString& programId);

    void FormCreate() override;
    void FormResize() override;
    virtual void bbtCloseClick(QObject* sender);

protected:
    // A button on the bar, right of those already there and left of the close button.
    void addBarButton(QPushButton* button);
    // The search panel on top, with a row layout ending in its search button "조회(F3)".
    QFrame* addSearchPanel(QPushButton*& searchButton);
    // A button at the left end of the bar (record navigation).
    void addBarButtonLeft(QAbstractButton* button);
    // The record buttons sbtFirst, sbtPrior, sbtNext and sbtLast at the left end of the bar; their
    // hints are "처음 자료", "앞 자료", "다음 자료" and "마지막 자료".
    struct RecordButtons {
        QToolButton* first;
        QToolButton* prior;
        QToolButton* next;
        QToolButton* last;
    };
    RecordButtons addRecordButtons();

    QVBoxLayout* frameLayout;  // top to bottom: [panSearch], panMain, panButtons, stbMessage

private:
    QHBoxLayout* m_barRow;
    QFrame* m_searchPanel = nullptr;
    QPushButton* m_searchButton = nullptr;
    int m_leftButtons = 0;
};
