#pragma once
#include "framework/ZZI090.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// PKG번호 일괄등록: copies the packages of a master from a base season into another season,
// each with its own (possibly edited) sale amount. A row is copied because it was changed: its
// sale amount edited or its Y/N box touched (a box ticked and unticked again still counts); the
// Y/N value itself is not sent. The caller gives the master before showing the dialog and reads
// it back from edt_pkg_master_no and lbl_pkg_master_no when it closes.
class TfrmJIH091 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJIH091(QWidget* parent = nullptr);

    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_no;
    QLineEdit* edt_DcRate;
    QComboBox* cmbSeason;      // 시즌구분: the target season
    QComboBox* cmbBaseSeason;  // 기준시즌
    QCheckBox* chkAllCheck;    // "Y/N All Check"

    // The master the dialog starts with.
    void setMaster(const QString& number, const QString& name);

    void FormCreate() override;
    void FormClose() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    virtual void bbt_pkg_master_noClick(QObject* sender);
    virtual void chkAllCheckClick();
};
