#pragma once
#include "framework/ZZH000.h"

class DataGrid;
class QLabel;
class QLineEdit;

// The ski menus of one outlet found by the beginning of their name, for the creation dialog to
// copy one. In: dialogParams 0 the outlet code, 1 its list item. Out, after 확 인: dialogParams
// 0 to 14 describe the chosen menu row (code, names, "name(code)" items of its ticket kind,
// adult/child, season, holiday class, price, ticket layout, types, and its POS menu group and
// button); the rows of the grid stay readable until the dialog is freed.
class TfrmJZH021 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH021(QWidget* parent = nullptr);

    QLabel* lblUpjang;
    QLineEdit* edtSearchName;
    DataGrid* rgrGrid;
    QPushButton* bbtSearch;

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    virtual void bbtSearchClick(QObject* sender);
    virtual void SearchSkiMenus();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    bool m_found = false;  // a search of this opening found rows
};
