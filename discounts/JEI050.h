#pragma once
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class NumberEdit;
class QLabel;
class QLineEdit;

// 기간우대할인등록: the ranges of exchange coupons ("50" + an eight-digit serial) under their
// representative numbers. One range is made or changed at a time, at most 10,000 numbers; the
// procedure keeps the numbers in the register and says why when it refuses.
class TfrmJEI050 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJEI050(QWidget* parent = nullptr);

    static constexpr int kMaxCount = 10000;

    QLineEdit* edtKind;  // "입력구분": always "50", 교환권
    QLineEdit* edtCouponName;
    NumberEdit* wneBeginNumber;
    NumberEdit* nedCnt;
    NumberEdit* nedEndNumber;
    QLineEdit* edtGuestType;
    QPushButton* bbtGuestType;
    QLabel* wlbGuestType;
    MaskEdit* medUseDateFrom;
    MaskEdit* medUseDateTo;
    QLineEdit* edtCapMemberNo;
    QLineEdit* edtUEmpNo;
    QLineEdit* edtUSysDate;
    QLineEdit* edtUIp;
    StoredProc prcProc;  // PR_JEI050_01

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void edtExit(QWidget* sender) override;
    virtual void rgrGridRowChange(int row);
    virtual void bbtGuestTypeClick(QObject* sender);
    // The first serial, the count or the last serial (`changed`) was typed: the other two follow.
    virtual void NumberChange(QWidget* changed);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void clearPanel();
    void showGuestTypeName();
    [[noreturn]] void refuse(const QString& what, QWidget* field);
};
