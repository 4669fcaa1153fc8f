#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QComboBox;
class QLabel;
class QShowEvent;

// 부서 무료이용 등록: the free use of the gondola and lifts that departments register (facility,
// period, persons, visiting company, contact, reason), and the visitor RF cards lent to a
// registration, one per person.
//
// The registrations of the search date are listed; the edit panel shows the current one and
// saves it ("저  장"), the card panel lends a card by its RF number or the four digits of its card
// number. The two departments that manage every department's free use see every department and
// may delete a lent card; that right is the user's own department, never the code typed into
// the search panel.
class TfrmJXI400 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXI400(QWidget* parent = nullptr);

    // Search panel
    MaskEdit* edt_UseDate;
    QLineEdit* edt_DeptCode;
    QLabel* lbl_DeptName;
    QLineEdit* edt_EmpNo;
    // Edit panel "팀별 이용목적 및 인원 등록"
    QLineEdit* edt_DeptCode2;
    QPushButton* bbt_DeptHelp2;
    QLabel* lbl_DeptName2;
    MaskEdit* edt_UseDate2;
    QLineEdit* edtUseCnt2;
    QLineEdit* edtRemarks2;
    QLineEdit* edt_SeqNo2;
    QComboBox* cmbSisul;
    MaskEdit* edt_DateFrom;
    MaskEdit* edt_DateTo;
    QLineEdit* edtVisitName;
    QLineEdit* edtVisitComp;
    QLineEdit* edtVisitMobile;
    QPushButton* bbtAddUse;
    QPushButton* bbtSaveUse;
    // Card panel
    QLineEdit* edt_BacodeNum;
    QPushButton* sbtTypeEnter;
    QLineEdit* edt_BarcodeRemarks;
    QPushButton* btn_RemarkReg;
    QLineEdit* edtUseName;
    DataGrid* rgrBarCode;
    SqlQuery qryCards;
    StoredProc prcRegistration;
    StoredProc prcCard;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void rgrGridRowChange();
    void ShowRegistration();
    void ClearRegistration();
    void LoadIssuedCards();
    virtual void bbtAddUseClick(QObject* sender);
    virtual void edtRemarks2Change(QWidget* sender);
    virtual void bbt_DeptHelp2Click(QObject* sender);
    virtual void bbtSaveUseClick(QObject* sender);
    virtual void edt_BacodeNumChange();
    virtual void sbtTypeEnterClick(QObject* sender);
    virtual void rgrBarCodeValueChanged(int row, int column);
    virtual void btn_RemarkRegClick(QObject* sender);
    virtual void rgrBarCodeDblClick();

    // The search panel names one of the two departments that see and manage every department's
    // free use ("0025", "0366").
    bool managesEveryDepartment() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSearchPanel();
    QWidget* buildEditPanel(QWidget* parent);
    QWidget* buildCardPanel(QWidget* parent);
    void freshEditPanel();
    void saveCard(const QString& gubun, const QString& qtySeq, const QString& useName);
    void refuseCard(const QString& text);
    QString listedDepartment() const;

    bool m_shown = false;
    bool m_filling = false;  // the panel is being filled by the screen, not typed into
    double m_panelRow = -1;  // RowID of the list row the edit panel shows
};

extern TfrmJXI400* frmJXI400;
