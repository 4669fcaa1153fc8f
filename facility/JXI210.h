#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QCheckBox;
class QComboBox;
class QShowEvent;

// 곤도라 예약 포케스팅 등록: the reservation capacity of the weekend and holiday days of a range.
// Each day shows its stored setting (time code, slot interval, persons per slot) or the search
// panel's defaults; the days are saved as settings ("기초코드등록"), turned into reservation
// slots ("포케스팅 생성") and put into use ("포케스팅 적용"). The slots of the current day show on
// the right.
class TfrmJXI210 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXI210(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QComboBox* wcbTimeCode;  // names shown, codes as item data
    QLineEdit* edt_TimeTerm;
    QLineEdit* edt_TermInwon;
    QPushButton* bbtTimeSave;
    QPushButton* bbtFocastSave;
    QPushButton* bbtFocastApply;
    QCheckBox* ckbAllYn;
    DataGrid* rgrFocast;
    SqlQuery qryFocast;
    StoredProc prcFocast;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void rgrGridValueChanged(int row, int column) override;
    void LoadSlots();
    void rgrGridRowChange();
    virtual void ckbAllYnClick(QObject* sender);
    virtual void bbtTimeSaveClick(QObject* sender);
    virtual void bbtFocastSaveClick(QObject* sender);
    virtual void bbtFocastApplyClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void runForecast(QPushButton* button, const QString& procName);

    bool m_shown = false;
};

extern TfrmJXI210* frmJXI210;
