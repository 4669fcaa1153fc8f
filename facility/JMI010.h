#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QComboBox;
class QLineEdit;

// The BBQ table forecast: the tables offered and still free per day, place (indoors, outdoors)
// and time part. The list edits them (one PR_JMI010_02 call per changed row); "포케스팅 생성"
// creates the slots of a period for one place and time part.
class TfrmJMI010 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJMI010(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    MaskEdit* med_create_date;
    MaskEdit* med_create_date_to;
    QComboBox* wcbPlaceCode;
    QComboBox* wcbTimeCode;
    QLineEdit* edt_TimeTerm;
    QPushButton* bbtCreate;  // "포케스팅 생성"
    StoredProc prcCreate;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtCreateClick(QObject* sender);
};

extern TfrmJMI010* frmJMI010;
