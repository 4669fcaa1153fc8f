#pragma once
#include "devices/RfTicketReader.h"
#include "framework/ZZI080.h"
#include "framework/data/StoredProc.h"
#include <memory>

class MaskEdit;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class TVKPosButton;

// 환급기별 마감 및 카드폐기 등록: for one closing date, the refund machines' daily closings with
// their inspection (and the closing of the on-site refund window), the disposal of RF tickets
// read from the desk reader or typed, and the refund tickets released to stock locations.
//
// Disposal modes: none at opening (a number is checked, never saved); five-use mode, where the
// reader is open and every ticket read is checked and disposed of at once; defective mode, where
// numbers are typed and saved with "저장".
class TfrmJFI120 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFI120(QWidget* parent = nullptr);
    ~TfrmJFI120() override;

    enum class DisposalMode { None, FiveUse, Defective };

    MaskEdit* mkedt_MagamDate;
    QPushButton* bbt_MagamReport;
    QCheckBox* chkChulgo;
    QLabel* panOffLineReturnCnt;
    TVKPosButton* btnDisCard;
    TVKPosButton* btnFoorCard;
    QLineEdit* edtRfCardReader;
    QLineEdit* edtRemarks;
    QLineEdit* edtBillNo;
    QLineEdit* edtUseCnt;
    TVKPosButton* bbt_FoorSave;
    QComboBox* cmbComPort;
    DataGrid* rgrDisCard;
    DataGrid* rgrIpChulgo;

    QFrame* panConfirmSave;
    QLabel* lbl_DeviceName;
    QLabel* lbl_ConfirmDate;
    NumberEdit* edt_CurrentCnt;
    NumberEdit* edt_CurrentAmt;
    NumberEdit* edt_ConfrimCnt;
    NumberEdit* edt_ConfrimAmt;
    QLineEdit* edt_ConfirmRemarks;
    QPushButton* bbt_Menu_Save;
    QPushButton* bbt_Menu_Cancel;

    QFrame* panChulgo;
    QLineEdit* edt_ChulgoDate;
    QLineEdit* edt_StoreCode;
    QPushButton* bbt_StoreCode;
    QLabel* lbl_StoreName;
    NumberEdit* edt_chulgo_qty;
    NumberEdit* edt_Return_qty;
    QLineEdit* edt_ChulgoRemarks;
    QPushButton* bbtChulgoSave;
    QPushButton* bbtChulgoCancel;

    SqlQuery qryDisCardSearch;
    SqlQuery qryIpChulgo;
    SqlQuery qryBillNo;
    SqlQuery qryOfflineReturnCnt;
    StoredProc prcDisCard;  // PR_JFI120_01
    StoredProc prcConfirm;  // PR_JFI120_02
    StoredProc prcChulgo;   // PR_JFI120_03
    std::unique_ptr<RfTicketPort> posRF15693;
    QTimer* tmrRF15693;

    DisposalMode disposalMode() const { return m_mode; }
    QString pendingStatus() const { return m_pendingStatus; }

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void GridDrawCell(DataGrid* grid, int row, int column, GridCellStyle& style) override;

    void InitRF15693();
    void FinishRF15693();
    void posRF15693RxChar(const QByteArray& received);
    void tmrRF15693Timer();

    virtual void btnDisCardClick();
    virtual void btnFoorCardClick();
    virtual void edtRfCardReaderChange();
    virtual void bbt_FoorSaveClick();
    virtual void rgrGridDblClick();
    virtual void bbt_Menu_SaveClick();
    virtual void bbt_Menu_CancelClick();
    virtual void chkChulgoClick();
    virtual void bbt_StoreCodeClick();
    virtual void bbtChulgoSaveClick();
    virtual void bbtChulgoCancelClick();
    virtual void bbt_MagamReportClick();

    void LoadRefundMachineGrid();
    void LoadDisposalGrid();
    void LoadRefundTicketMoves();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QWidget* buildDisposalPanel(QWidget* parent);
    QWidget* buildConfirmPanel(QWidget* parent);
    QWidget* buildReleasePanel(QWidget* parent);
    void setMode(DisposalMode mode);
    void clearDisposalEdits();
    // The ticket check of the shown number: the status it chose, empty when it stopped.
    QString checkTicket();
    void saveDisposal();
    void refreshOfflineCount();
    QString closingDate() const;

    DisposalMode m_mode = DisposalMode::None;
    RfUidFramer m_reader;
    QString m_pendingStatus;
    QString m_checkedNumber;  // the number whose check chose m_pendingStatus
    bool m_shown = false;
    // The closing the inspection panel shows.
    QString m_confirmIdx;
    QString m_confirmDevice;
    QString m_confirmDate;
    qint64 m_offlineCount = 0;
    qint64 m_offlineAmount = 0;
};

extern TfrmJFI120* frmJFI120;
