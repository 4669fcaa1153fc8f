#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QComboBox;

// The processing history of the locker corrections over a period: who set which locker to
// entered (IN) or waiting (OUT) or deleted a postpaid line (DEL), and why; with whether the
// locker is entered now. Read only.
class TfrmJJS060 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJJS060(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    QComboBox* cmbGubun;
    QPushButton* bbtPreview;  // "미리보기"

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtPreviewClick(QObject* sender);
};

extern TfrmJJS060* frmJJS060;
