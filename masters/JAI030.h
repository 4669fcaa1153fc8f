#pragma once
#include "masters/TwoModeEntry.h"

class FormRows;
class MaskEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
struct PosTemplate;

// POS 번호 등록: the settings row each POS terminal reads at start (IP, start screen, opening of
// the business day, the switches of the till, card terminal id, receipt messages). The list
// shows the terminals of the outlets the user may see; the panel changes one terminal at a
// time. New terminals come only from the bulk dialog (복사(F5)), which registers a range of POS
// numbers with the settings shown; terminals are not deleted here, so 신규 and 삭제 are hidden.
class TfrmJAI030 : public TwoModeEntry {
    Q_OBJECT
public:
    explicit TfrmJAI030(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    // [ POS 기본 설정 ]
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_pos_no;
    MaskEdit* med_pos_ip;
    QComboBox* cmb_first_form_code;
    QLabel* lbl_first_form_name;
    QComboBox* cmb_sod_gubun_code;
    QLabel* lbl_sod_gubun_name;
    QComboBox* cmb_close_yn;
    QComboBox* cmb_menu_item1_yn;
    QComboBox* cmb_menu_item2_yn;
    QComboBox* cmb_presale_yn;
    // [ POS 운영 설정 ]
    QComboBox* cmb_modify_save_yn;
    QComboBox* cmb_cancel_yn;
    QComboBox* cmb_cancel_save_yn;
    QComboBox* cmb_void_yn;
    QComboBox* cmb_void_price_change_yn;
    QComboBox* cmb_return_yn;
    QComboBox* cmb_order_restore_yn;
    QComboBox* cmb_wait_yn;
    QComboBox* cmb_guest_count_yn;
    // [ POS 기타 설정 ]
    QComboBox* cmb_keyin_yn;
    QComboBox* cmb_masterkey_yn;
    QComboBox* cmb_group_ticket_yn;
    QComboBox* cmb_ticket_prt_yn;
    QComboBox* cmb_member_img_yn;
    QComboBox* cmb_offline_yn;
    QComboBox* cmb_direct_select_yn;
    QComboBox* cmb_area_code;
    QLineEdit* edt_card_tid;
    QLineEdit* edt_receipt_remark1;
    QLineEdit* edt_receipt_remark2;

    QPushButton* bbtCopy;  // "복사(F5)": the bulk registration dialog

    void FormCreate() override;
    virtual void bbtCopyClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void cmb_first_form_codeChange();
    virtual void cmb_sod_gubun_codeChange();
    virtual void cmb_close_ynChange();

    // The panel as the bulk dialog takes it: the save values as shown, unsaved changes included.
    PosTemplate panelTemplate() const;

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    QWidget* firstKeyField() const override;
    QWidget* lastEntryField() const override;
    QList<QWidget*> keyFields() const override;
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    void EntryKeyDown(QWidget* field, int& key) override;

private:
    struct Switch {
        QComboBox* combo;
        const char* column;
    };

    QGroupBox* buildBasicGroup();
    QGroupBox* buildOperationGroup();
    QGroupBox* buildOtherGroup();
    void buildGrid();
    QComboBox* addSwitch(FormRows& rows, const char* name, const char* column, const QString& caption,
                         const QStringList& items);
    void fillCodeCombos();
    void showCodeName(QComboBox* combo, const QString& group, QLabel* label);

    QList<Switch> m_switches;  // in the procedure's order
};
