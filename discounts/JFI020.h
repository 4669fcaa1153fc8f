#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
struct LiftFigures;

// RF 리프트권 발권 검증: the lift tickets issued at the two ticket outlets set against those sold,
// for RF tickets and tickets without an RF number, same-day and in advance. The daily grid has a
// row per sale date of the range; the check grid and the per-POS grid show the date chosen in it.
// The daily and check grids leave out the back-office POS terminals (numbers beginning "9").
class TfrmJFI020 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFI020(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    DataGrid* rgrLiftRFuse;  // the daily grid
    DataGrid* rgrSaleCheck;  // the check grid
    QPushButton* bbtExcel;
    QPushButton* bbtExcelDaily;

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrLiftRFuseRowChange();
    virtual void bbtExcelClick(QObject* sender);
    virtual void bbtExcelDailyClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadDay(const QString& day, bool withCheckGrid = true);
    void fillCheckGrid(const QString& day, const LiftFigures& figures);
    bool m_shown = false;
    QString m_shownDay;  // the date of the check and per-POS grids
    QString m_posDay;    // the date bound for the per-POS grid, kept from search to search
};

extern TfrmJFI020* frmJFI020;
