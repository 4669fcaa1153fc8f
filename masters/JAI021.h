#pragma once
#include "framework/ZZI080.h"

class QLabel;
class QLineEdit;

// The multi-outlet POS map (JA020MS): a POS of one outlet that also sells for other outlets,
// each under one of their POS numbers. The left grid lists the POS terminals of the searched
// outlet; the right one the outlets and POS numbers the current one sells for. Entries are
// added and deleted one at a time with the buttons of the entry panel, each one call of
// PR_JAI021_01; the grid-editing base's save, new and delete are hidden.
class TfrmJAI021 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJAI021(QWidget* parent = nullptr);

    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    DataGrid* rgrDetail;  // the map rows of the current POS, over qryDetail
    QLineEdit* edt_multi_upjang_code;
    QPushButton* bbt_help_multi_upjang_code;
    QLabel* lbl_multi_upjang_name;
    QLineEdit* edt_multi_pos_no;
    QLineEdit* edt_display_seq;
    QPushButton* bbt_Multi_Add;
    QPushButton* bbt_Multi_Delete;
    SqlQuery qryDetail;

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) override;
    void rgrGridRowChange();
    void bbt_help_search_upjang_codeClick(QObject* sender);
    void edt_search_upjang_codeKeyDown(int& key);
    void bbt_help_multi_upjang_codeClick(QObject* sender);
    // Both buttons of the entry panel: bbt_Multi_Add adds the entry, bbt_Multi_Delete deletes
    // the current row of rgrDetail.
    void bbt_Multi_AddClick(QObject* sender);

private:
    void buildLayout();
    QWidget* buildEntryPanel(QWidget* parent);
    void loadMapRows(const QString& outlet, const QString& pos, const QString& currentMulti = {},
                     const QString& currentMultiPos = {}, int fallbackRow = 0);
    void changeEntry(bool add);

    // The POS whose entries rgrDetail shows.
    QString m_mapOutlet;
    QString m_mapPos;
};

extern TfrmJAI021* frmJAI021;
