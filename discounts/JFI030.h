#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// RF카드 등록: the layout of the RF card registration. It reads and writes nothing of its own:
// only the grid-editing base's buttons act (its search reports that it has no query).
class TfrmJFI030 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJFI030(QWidget* parent = nullptr);

    QLineEdit* edt_search_rf_gubun;
    QPushButton* bbt_search_rf_gubun;
    QRadioButton* rbt_UseY;
    QRadioButton* rbt_UseN;
    QRadioButton* rbt_UseAll;
    QLineEdit* edt_search_rf_name;

    QLineEdit* edt_rf_name;
    QLineEdit* edt_rf_gubun;
    MaskEdit* med_use_from;
    MaskEdit* med_use_to;
    QLineEdit* edt_rf_serial;
    QLineEdit* edt_rf_number;
    QLabel* imgPhoto;
    QPlainTextEdit* memMessage;
    QPushButton* bbtPhoto;
    QPushButton* bbtIssue;
};

extern TfrmJFI030* frmJFI030;
