#pragma once
#include "framework/ZZI080.h"

class MaskEdit;

// 연회 계약 대비 실행 현황: per banquet or group event, the quantities contracted (C) and executed
// (E) over a period for each facility: rooms, food and beverage, rental, ski school and the lift
// tickets by time band. The events, contracts, room blocks and executions belong to the banquet
// module; this screen only reads them. Read only (save, new and delete hidden); "Excel" writes
// the list to a worksheet file.
class TfrmJDS050 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJDS050(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    // The facility groups alternate between the window colour and the colour of inactive
    // caption gradients.
    void GridDrawCell(DataGrid* grid, int row, int column, GridCellStyle& style) override;
};

extern TfrmJDS050* frmJDS050;
