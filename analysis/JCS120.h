#pragma once
#include "framework/ZZS010.h"

namespace TicketSales {
struct Given;
}

class DataGrid;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

// 권종별 매출 조회: the sales lines that carry a ticket kind, for a period, one outlet or all and
// one POS or all. Three panes: the ticket-typed total (as one sum, per outlet, or per outlet and
// POS, by what the outlet and POS fields hold), the sales per ticket kind in the same grouping,
// and for the ticket kind chosen there the menus sold, split further by guest type and accepting
// member when those are given. While "분개조정 전" is ticked the journal-adjustment POS 83 is
// left out. The screen writes nothing.
class TfrmJCS120 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS120(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QCheckBox* chkDivOld;
    QLabel* lbl_qty;

    DataGrid* rgr_SGrid;  // the ticket-typed total
    DataGrid* rgr_MGrid;  // per ticket kind
    DataGrid* rgr_DGrid;  // menus of the chosen ticket kind

    QComboBox* cmb_guest_type;
    QCheckBox* chk_MenuAll;
    QLineEdit* edt_search_emp_no;
    QPushButton* bbt_search_emp_no;
    QLabel* lbl_search_emp_name;
    QPushButton* bbtCardSearch;
    QPushButton* bbtDetailSearch;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtDetailSearchClick(QObject* sender);
    virtual void bbtCardSearchClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);
    // The current row of the ticket pane changed: its ticket kind drives the detail pane.
    virtual void rgr_MGridRowChange(int row);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);
    virtual void edt_search_emp_noKeyDown(int& key);
    virtual void bbt_search_emp_noClick(QObject* sender);

    // "1" neither outlet nor POS given, "2" the outlet alone, "3" a POS (with or without outlet).
    static QString GetTicketSearchMode(const QString& outlet, const QString& pos);
    // The detail variant "1" .. "8" for a given POS, a chosen guest type and a given member.
    static QString ChooseTicketDetailVariant(bool pos, bool guestType, bool member);

    // What the panes were last loaded with.
    const QString& ticketMode() const { return m_ticketMode; }
    const QString& selectedTicketKind() const { return m_ticketKind; }
    const QString& detailVariant() const { return m_variant; }

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSearchPanel();
    void buildPanes();
    QWidget* buildDetailConditions(QWidget* parent);
    void loadGuestTypes();
    void clearPanes();
    bool loadTotal(const QString& mode);
    bool loadTicketKinds(const QString& mode);
    bool loadDetail();
    void refreshQuantityLine();
    void bindPeriod(SqlQuery& query) const;
    TicketSales::Given given() const;  // which of the outlet and POS fields are filled

    bool m_totalFound = false;
    bool m_ticketFound = false;
    bool m_detailFound = false;
    QString m_ticketMode;
    QString m_ticketKind;
    QString m_variant;
};
