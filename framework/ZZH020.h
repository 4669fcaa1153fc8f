#pragma once
#include "framework/ZZH010.h"
#include "framework/data/RecordSet.h"

class DataGrid;
class QToolButton;
class StatusPanels;

// The dialog base with a result grid: rgrGrid shows the record set cdsQuery, which openDataSet()
// fills from qryQuery; the record buttons move it; the status bar stbMessage has the program id
// and a message. A double-click or Enter on the grid clicks OK when the current record's first
// field holds a value. OK is not the default button here.
class TfrmZZH020 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmZZH020(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZH020"));

    DataGrid* rgrGrid;
    RecordSet cdsQuery;
    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    StatusPanels* stbMessage;

    // Runs qryQuery into cdsQuery and shows it (throws DbError).
    void openDataSet();
    // The message panel: replaced, and repainted, only when the text changes; empty clears it.
    void ShowMessageText(const QString& text);

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtOKClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;
    virtual void rgrGridDblClick();
    virtual void rgrGridKeyPress(int& key);
    virtual void sbtFirstClick();
    virtual void sbtPriorClick();
    virtual void sbtNextClick();
    virtual void sbtLastClick();

private:
    void chooseIfValue();
};
