#pragma once
#include "framework/LookupWindow.h"

struct CodeHelpType;

// The code look-up window: the codes of the look-up's help type (helpType), with the frame
// label, column titles and code group of that type, and a search anywhere in code and name.
// A choice leaves code and name in the result slots; the window is opened by OpenCodeHelp.
class TfrmJZH002 : public LookupWindow {
    Q_OBJECT
public:
    explicit TfrmJZH002(QWidget* parent = nullptr);

    QLabel* lbl_00;
    QLineEdit* edt_search_help_gubun;

    bool rowsFound() const { return m_rowsFound; }
    const QString& codeGroup() const { return m_group; }

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    virtual void edt_search_help_gubunKeyPress(int& key);

protected:
    void search() override;
    void choose() override;
    void searchFieldKeyPress(int& key) override { edt_search_help_gubunKeyPress(key); }

private:
    void showColumns();

    const CodeHelpType* m_type = nullptr;
    QString m_group;
    QStringList m_titles;
    bool m_rowsFound = false;
};
