#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QShowEvent;

// 게이트 다이용 회원 조회: who uses the gates most? The 100 season passes or lift-ticket members
// with the most days of use in a period, ranked; beside them the holder's details and photo,
// below the day-by-day use, and the registration of the holder on the gate system's blacklist.
class TfrmJXI130 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJXI130(QWidget* parent = nullptr);

    MaskEdit* edt_FromUseDate;
    MaskEdit* edt_ToUseDate;
    QRadioButton* rbtSeason;
    QRadioButton* rbtLift;
    QRadioButton* rbtBlackAdd;
    QRadioButton* rbtBlackSub;
    QCheckBox* chkSeason;
    QCheckBox* chkFree;
    QCheckBox* chkNowUse;

    // The holder panel: for reading, except the remarks, which go with a registration.
    QLineEdit* edt_MemberName;
    QLineEdit* edt_MemberNo;
    QLineEdit* edt_IdNo;
    QLineEdit* edt_Mobile;
    QLineEdit* edt_EMail;
    MaskEdit* med_HomePost;
    QLineEdit* edt_HomeAddress1;
    QLineEdit* edt_HomeAddress2;
    QLineEdit* edt_Remarks;
    QLineEdit* edt_SeasonTicketNo;
    QLineEdit* edt_YearChasu;
    QLineEdit* edt_ClubName;
    QLineEdit* edt_SeasonTicketAmt;
    QLabel* img_Family;
    QLabel* memNoPhoto;

    DataGrid* rgrGridDetail;
    QComboBox* cmbBlack;
    QComboBox* cmbSearch;
    QComboBox* cmbGateUse;
    QPushButton* bbtBlackReg;
    SqlQuery qryDetail;
    StoredProc prcBlack;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void rgrGridRowChange();
    void ShowHolderDetails();
    void LoadUsageDetail();
    virtual void bbtBlackRegClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSearchPanel();
    QWidget* buildHolderPanel(QWidget* parent);
    QWidget* buildBlacklistBar(QWidget* parent);
    void clearHolder();
    void showRegisteredInList(int registered);
    bool seasonRanking() const;

    bool m_shown = false;
};

extern TfrmJXI130* frmJXI130;
