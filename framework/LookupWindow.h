#pragma once
#include "framework/ZZH000.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"

class DataGrid;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;

// The frame of the look-up windows: caption "HELP WINDOW", the search bar panSearch on top (a
// frame label, the search field and bbtSearch "조회(F3)") and the list rgrGrid in panMain, where
// further lists go beside it. qryGrid fills cdsGrid, the list's records.
//
// F3 and the search button search, stopping silently while the button is unusable; Enter in the
// search field goes to the window's handler of that field and makes no character. A double-click
// on the list, or Enter on it, chooses: as OK does, unless the window chooses otherwise.
class LookupWindow : public TfrmZZH000 {
    Q_OBJECT
public:
    QFrame* panSearch;
    QPushButton* bbtSearch;
    DataGrid* rgrGrid;
    SqlQuery qryGrid;
    RecordSet cdsGrid;
    QAction* popHotkeySearch;

    virtual void bbtSearchClick(QObject* sender);
    virtual void rgrGridKeyDown(int& key);
    virtual void rgrGridDblClick();

protected:
    LookupWindow(QWidget* parent, const QString& formName, const QString& frameText, const QString& fieldName);

    QLabel* searchLabel() const { return m_label; }
    QLineEdit* searchField() const { return m_field; }
    QHBoxLayout* listsLayout() const { return m_lists; }

    virtual void search() = 0;
    virtual void choose();
    // A key pressed in the search field (Enter only): the window's handler of its field.
    virtual void searchFieldKeyPress(int& key) = 0;

    // Runs qryGrid into cdsGrid and shows it; true when it found rows. A database error is shown
    // and travels on.
    bool listRows();
    // The first two cells of the current row into code and name, once OK is usable; without a
    // current row the handler ends silently.
    void takeCurrentRow(QString& code, QString& name);
    // Whether the key is Enter; if so it becomes 0, so that it makes no character.
    static bool takeEnter(int& key);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    QLineEdit* m_field;
    QHBoxLayout* m_lists;
};
