#pragma once
#include "framework/ZZH000.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"

class DataGrid;
class QAction;
class QLabel;
class QLineEdit;
struct OutletHelpVariant;

// The outlet look-up window: the outlets of the look-up's variant (helpVariant) that the user
// may see, a search anywhere in their codes and names, and for the variants with POS terminals
// a second list with the POS numbers of the current outlet. A choice leaves code and name (and
// the POS number) in the result slots; the window is opened by OpenOutletHelp.
class TfrmJZH001 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH001(QWidget* parent = nullptr);

    QFrame* panSearch;
    QLabel* lblSearch;
    QLineEdit* edt_search_upjang;
    QPushButton* bbtSearch;
    DataGrid* rgrGrid;   // outlets, over cdsGrid
    DataGrid* rgrFGrid;  // POS numbers of the current outlet, over cdsQuery
    SqlQuery qryGrid;
    RecordSet cdsGrid;
    SqlQuery qryQuery;
    RecordSet cdsQuery;
    QAction* popHotkeySearch;

    bool rowsFound() const { return m_rowsFound; }

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;
    virtual void bbtSearchClick(QObject* sender);
    virtual void edt_search_upjangKeyPress(int& key);
    virtual void rgrGridRowChange();
    virtual void rgrGridKeyDown(int& key);
    virtual void rgrFGridKeyDown(int& key);
    virtual void rgrGridDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runOutlets(const QString& sql, const QString& text);
    void loadPosNumbers();
    void choose();

    const OutletHelpVariant* m_variant = nullptr;
    bool m_rowsFound = false;
    QString m_posOutlet;  // the outlet whose POS numbers cdsQuery holds
};
