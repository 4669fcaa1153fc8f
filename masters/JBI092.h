#pragma once
#include "masters/PosLayoutScreen.h"

// 스키 POS 메뉴 화면 구성: the POS menu screen layout of a ski outlet (see PosLayoutScreen), on
// the price rows of one season and holiday class, the sale price beside each button. The batch
// panel changes the ticket layout or discount method of all the outlet's menus, or registers
// them for another season or holiday class, with one call of PR_JBI092_04 each.
class TfrmJBI092 : public PosLayoutScreen {
    Q_OBJECT
public:
    explicit TfrmJBI092(QWidget* parent = nullptr);

    QLineEdit* edt_search_menu_item1_code;
    QPushButton* bbt_help_search_menu_item1_code;
    QLabel* lbl_search_menu_item1_name;
    QLineEdit* edt_search_menu_item2_code;
    QPushButton* bbt_help_search_menu_item2_code;
    QLabel* lbl_search_menu_item2_name;

    QCheckBox* chkTotalSave;
    QFrame* panTotalSave;
    QLineEdit* edtDcCode;
    QPushButton* bbtDcHelp;
    QLabel* lblDcCode;
    QPushButton* bbtDcCode;
    QComboBox* cmbTicketPrint;
    QPushButton* bbtTicketPrint;
    QPushButton* bbtModifyCancel;
    QLineEdit* edtSeasonCode;
    QPushButton* bbtSeasonHelp;
    QLabel* lblSeasonCode;
    QLineEdit* edtSeasonCodeDc;
    QPushButton* bbtSeasonCode;
    QLineEdit* edtDayCode;
    QPushButton* bbtDayHelp;
    QLabel* lblDayCode;
    QLineEdit* edtDayCodeDc;
    QPushButton* bbtDayCode;
    QPushButton* bbtRegisterCancel;
    StoredProc prcTotalSave;

    void FormCreate() override;
    void bbtCancelClick(QObject* sender) override;
    void bbt_type_code_1Click(QObject* sender) override;
    void bbt_type_code_2Click(QObject* sender) override;
    virtual void edt_search_menu_item1_codeKeyDown(int& key);
    virtual void edt_search_menu_item2_codeKeyDown(int& key);
    virtual void chkTotalSaveClick();
    virtual void bbtDcHelpClick(QObject* sender);
    virtual void bbtSeasonHelpClick(QObject* sender);
    virtual void bbtDayHelpClick(QObject* sender);
    // The four save buttons of the batch panel: the pressed one says what is saved.
    virtual void bbtTotalSaveClick(QObject* sender);
    virtual void bbtTotalCancelClick(QObject* sender);

protected:
    QString menuItem1() const override;
    QString menuItem2() const override;
    void setButtonQuery(const QString& group, const QString& namePattern) override;
    QString searchUseFilter() const override { return radioUseFilter(); }
    QString menuClassColumn() override { return QStringLiteral("ITEM6"); }
    QWidget* afterMenuClassFound() override { return edt_menu_item1_code; }
    bool outletHelpMovesOn() const override { return false; }
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildSearchFields();
    void buildTotalSavePanel();
    void showCodeName(const char* group, const QString& code, QLabel* label);
    // A menu type of the outlet of the given code length through the code window.
    void pickType(const QString& length, QLineEdit* edit, QLabel* label, QWidget* next);
};
