#pragma once
#include "framework/FramedForm.h"
#include "framework/data/SqlQuery.h"

class QToolButton;
class StatusPanels;

// The frame of every work screen: the work area panMain, the button bar panButtons with the close
// button at its right end, the status bar stbMessage (program id, message, user, workstation
// role), the query qryQuery and the hidden hot-key menu popHotkey.
class TfrmZZI000 : public FramedForm {
    Q_OBJECT
public:
    explicit TfrmZZI000(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZI000"),
                        Qt::WindowFlags flags = {});

    StatusPanels* stbMessage;
    SqlQuery qryQuery;

    // Puts the text into the message panel, repainting only when it changed; empty clears it.
    void ShowMessageText(const QString& text);
    // Asks the main window to open (or bring forward) another program's tab.
    void RequestOpenProgram(const QString& caption, const QString& programId);

    void FormCreate() override;
    void FormResize() override;
    virtual void bbtCloseClick(QObject* sender);

protected:
    // The search panel on top, with a row layout ending in its search button "조회(F3)", which
    // comes after the conditions in the tab order.
    QFrame* addSearchPanel(QPushButton*& searchButton);
    // The record buttons sbtFirst, sbtPrior, sbtNext and sbtLast, into the given members, at the
    // left end of the bar; their hints are "처음 자료", "앞 자료", "다음 자료" and "마지막 자료".
    void addRecordButtons(QToolButton*& first, QToolButton*& prior, QToolButton*& next, QToolButton*& last);

private:
    QFrame* m_searchPanel = nullptr;
    QPushButton* m_searchButton = nullptr;
};
