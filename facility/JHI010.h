#pragma once
#include "framework/ZZI080.h"
#include <QSet>

class MaskEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// Season-pass cash receipts: the season-pass applications of a season and a confirmation period
// with their cash part and whether a cash receipt was issued; the missing receipts are issued
// in one batch through the card client (KSNET CAT path), and a single receipt is cancelled from
// the cancel panel (KSNET path). Each approval or cancel is stored through PR_JHI010_01 as a
// row of IA035MS under outlet "5057", POS "02", with the acceptance number as bill number.
// The grid-editing base's save, new and delete are hidden.
class TfrmJHI010 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJHI010(QWidget* parent = nullptr);

    MaskEdit* medYear;
    QPushButton* btnMinus;
    QPushButton* btnPlus;
    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_AcceptNo;
    QLineEdit* edt_GuestName;
    QComboBox* cmbIssueYn;
    QComboBox* cmdIssueGubun;
    QComboBox* cmbCompanyGubun;
    QCheckBox* chk_BuyCancel;
    QPushButton* btnPayCashReapproval;
    QPushButton* bbtExcel;
    QFrame* panGauge;
    QProgressBar* prbGauge;
    QFrame* panCash;  // the cancel panel, floating over the list
    DataGrid* rgrGridCash;
    QPushButton* bbt_AgreeCancel;
    QPushButton* bbt_CashClose;
    SqlQuery qryCash;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void btnMinusClick(QObject* sender);
    void btnPlusClick(QObject* sender);
    void btnPayCashReapprovalClick(QObject* sender);
    void rgrGridDblClick();
    void bbt_AgreeCancelClick(QObject* sender);
    void bbt_CashCloseClick(QObject* sender);
    void bbtExcelClick(QObject* sender);

    // Stores one approval (amount above 0) or cancel (negative amount) in a transaction of its
    // own. On a failure it rolls back, says so (and that the VAN did process the receipt) and
    // lets the error travel on.
    void SaveCashReceiptResult(bool individual, qint64 amount, const QString& billNo, const QString& identityNo,
                               const QString& approvalNo, const QString& approvalDate);
    void ShowCashReceiptError(const QString& replyCode, const QString& message);

    // The usage a receipt of the application is issued with: a private person's when the
    // applicant is one ("1"), or when the receipt kind is "3".
    static bool isIndividual(const QString& taxCom, const QString& taxGubun);
    // The usage a cancel is sent with: a private person's when the applicant is one ("1") or
    // no person kind is given.
    static bool isIndividualCancel(const QString& taxCom);

private:
    void buildLayout();
    void buildCashPanel();
    void disableUnusedConditions();
    void stepYear(int delta);
    QString seasonYear() const;
    void loadCashRows();
    QSet<QString> issuedBills() const;
    bool isOpenApproval(int row) const;
    QString claimBill(const QString& gubun, const QString& billNo, const QString& replyCode = {},
                      const QString& message = {}, const QString& seenClaim = {});
    void offerClaimRelease(const QString& billNo);

    QString m_normalSql;
    QString m_cancelledSql;
    QString m_periodFrom;     // the period start of the last search
    QString m_cashBill;       // the acceptance number the cancel panel shows
    bool m_cashIndividual = true;  // the usage of its cancel, by the person kind of that application
};

extern TfrmJHI010* frmJHI010;
