#pragma once
#include "framework/ZZH000.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"

class DataGrid;
class QAction;
class QLabel;
class QLineEdit;
struct CodeHelpType;

// The code look-up window: the codes of the look-up's help type (helpType), with the frame
// label, column titles and code group of that type, and a search anywhere in code and name.
// A choice leaves code and name in the result slots; the window is opened by OpenCodeHelp.
class TfrmJZH002 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH002(QWidget* parent = nullptr);

    QFrame* panSearch;
    QLabel* lbl_00;
    QLineEdit* edt_search_help_gubun;
    QPushButton* bbtSearch;
    DataGrid* rgrGrid;
    SqlQuery qryGrid;
    RecordSet cdsGrid;
    QAction* popHotkeySearch;

    bool rowsFound() const { return m_rowsFound; }
    const QString& codeGroup() const { return m_group; }

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    virtual void bbtSearchClick(QObject* sender);
    virtual void edt_search_help_gubunKeyPress(int& key);
    virtual void rgrGridKeyDown(int& key);
    virtual void rgrGridDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void showColumns();
    void choose();

    const CodeHelpType* m_type = nullptr;
    QString m_group;
    QStringList m_titles;
    bool m_rowsFound = false;
};
