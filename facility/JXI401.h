#pragma once
#include "framework/ZZI080.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QShowEvent;

// 방문객 RF카드 반납/폐기: the visitor-card pool with the open loan of each card, and the return
// or disposal of a card by its RF number (or the four digits of its card number).
class TfrmJXI401 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXI401(QWidget* parent = nullptr);

    QLineEdit* edt_DeptCode2;
    QPushButton* bbt_DeptHelp2;
    QLabel* lbl_DeptName2;
    QComboBox* cmbSisul;
    QComboBox* cmb_CardUseYN;
    QLineEdit* edt_CardSeqNo;
    QCheckBox* chk_Return;
    QLineEdit* edt_BacodeNum;
    QPushButton* sbtTypeEnter;
    QRadioButton* RadioButton1;  // 반납
    QRadioButton* RadioButton2;  // 폐기
    StoredProc prcReturn;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbt_DeptHelp2Click(QObject* sender);
    virtual void edt_BacodeNumChange();
    virtual void sbtTypeEnterClick(QObject* sender);
    void SaveCardReturn(const QString& rfNumber);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void focusCardField();

    bool m_shown = false;
};

extern TfrmJXI401* frmJXI401;
