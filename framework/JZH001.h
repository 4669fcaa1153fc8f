#pragma once
#include "framework/LookupWindow.h"

struct OutletHelpVariant;

// The outlet look-up window: the outlets of the look-up's variant (helpVariant) that the user
// may see, a search anywhere in their codes and names, and for the variants with POS terminals
// a second list with the POS numbers of the current outlet. A choice leaves code and name (and
// the POS number) in the result slots; the window is opened by OpenOutletHelp.
class TfrmJZH001 : public LookupWindow {
    Q_OBJECT
public:
    explicit TfrmJZH001(QWidget* parent = nullptr);

    QLabel* lblSearch;
    QLineEdit* edt_search_upjang;
    DataGrid* rgrFGrid;  // POS numbers of the current outlet, over cdsQuery (rgrGrid: the outlets)
    SqlQuery qryQuery;
    RecordSet cdsQuery;

    bool rowsFound() const { return m_rowsFound; }

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;
    virtual void edt_search_upjangKeyPress(int& key);
    virtual void rgrGridRowChange();
    void rgrGridKeyDown(int& key) override;
    virtual void rgrFGridKeyDown(int& key);

protected:
    void search() override;
    void choose() override;
    void searchFieldKeyPress(int& key) override { edt_search_upjangKeyPress(key); }

private:
    void runOutlets(const QString& sql, const QString& text);
    void loadPosNumbers();

    const OutletHelpVariant* m_variant = nullptr;
    bool m_rowsFound = false;
    QString m_posOutlet;  // the outlet whose POS numbers cdsQuery holds
};
