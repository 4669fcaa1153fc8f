#pragma once
#include "discounts/EntryFields.h"
#include "framework/Helpers.h"
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

// 비회원 할인 등록: the discounts the POS grants to non-members with a preferential number of the
// "9" family (JC020MS), one row per outlet and number. A row is saved for the outlet of the
// panel, or for every outlet of a list chosen in the outlet picker (선택), all in one
// transaction. The number comes from the non-member number window (신규/조회).
class TfrmJEI020 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJEI020(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_member_no;
    QPushButton* bbt_help_search_member_no;
    QLabel* lbl_search_member_name;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    // [ 기본 정보 ]
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QPushButton* bbtCopy;    // "선택": the outlet picker
    QPushButton* bbtCreate;  // "신규/조회": the non-member number window
    QLineEdit* edt_member_no;
    QLabel* lbl_member_name;
    QLineEdit* edt_member_add_no_title;
    QLineEdit* edt_member_add_no_length;
    QComboBox* cmb_member_add_no_id_no_yn;
    // [ 할인 정보 ]
    QComboBox* cmb_gender_code;
    QLabel* lbl_gender_name;
    QComboBox* cmb_qty_accept_yn;
    MaskEdit* med_apply_mmdd;
    QLineEdit* edt_apply_weekday;
    QFrame* pnlWeekday;
    QCheckBox* chkWeekAll;
    WeekdayBoxes chkWeekdays{};
    QPushButton* bbtWeekdayOK;
    QLineEdit* edt_dc_rate;
    QLineEdit* edt_so_dc_rate;
    QLineEdit* edt_limit_age;
    // [ 기타 정보 ]
    QLineEdit* edt_member_group_code;
    QPushButton* bbt_help_member_group_code;
    QLabel* lbl_member_group_name;
    QLineEdit* edt_guest_type;
    QPushButton* bbt_help_guest_type;
    QLabel* lbl_guest_type_name;
    QLineEdit* edt_once_use_qty;
    QLineEdit* edt_daily_use_qty;
    QLineEdit* edt_card_company_code;
    QPushButton* bbt_help_card_company_code;
    QLabel* lbl_card_company_name;
    QComboBox* cmb_use_yn;

    QPushButton* bbtDCOrder;  // "POS 할인버튼 순서"
    StoredProc dbxstdProc;    // PR_JEI020_01

    // The outlets chosen in the picker; empty when the panel's outlet is saved.
    const QStringList& outletList() const { return m_outletList; }

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    virtual void bbtCreateClick(QObject* sender);
    virtual void bbtCopyClick(QObject* sender);
    virtual void bbtDCOrderClick(QObject* sender);
    virtual void bbtWeekdayOKClick(QObject* sender);
    virtual void rgrGridRowChange(int row);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QFrame* buildEntryPanel();
    QGroupBox* buildBasicGroup(QWidget* parent);
    QGroupBox* buildDiscountGroup(QWidget* parent);
    QGroupBox* buildOtherGroup(QWidget* parent);
    QFrame* buildWeekdayPanel(QWidget* parent);
    void buildGrid();
    void loadGenders();
    void showGenderName();
    QString codeName(const QString& group, const QString& code);
    void clearEditPanel();
    void setNonMemberDefaults();
    void applyQuantityChoice();
    void openWeekdayPanel();
    void setOutletList(const QStringList& outlets);
    void validateEntry();
    NamedValues entryValues(const QString& outlet) const;
    bool enterPressed(QWidget* field);

    CodeFields m_codes;
    QStringList m_genderCodes;
    QStringList m_outletList;
};
