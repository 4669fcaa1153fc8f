#pragma once
#include "framework/ZZI080.h"

class QLineEdit;

// 연간 티켓 재고 관리: the ticket stock of a year, one row per day up to today, newest first, with
// the running stock. The carried-over, received, released and defective counts and the remark
// are typed into the grid; today's printed and voided counts come live from the day's sales.
class TfrmJFI150 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFI150(QWidget* parent = nullptr);

    QLineEdit* edt_jaego_year;  // "재고 관리 년도"
    QPushButton* bbtYearDown;   // "-"
    QPushButton* bbtYearUp;     // "+"
    QPushButton* bbtBulkUpdate; // "재고관리 일괄 업데이트"
    QPushButton* bbtExcel;

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void ExecSaveProc(StoredProc& proc) override;
    virtual void bbtYearClick(int step);
    virtual void bbtBulkUpdateClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);

private:
    QString m_today;  // the day the last search took as today
};

extern TfrmJFI150* frmJFI150;
