#pragma once
#include "framework/ZZS020.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// 방문객 연락처 조회: the visitors' contact numbers that the POS recorded between "[" and "]" in a
// sale line's remark, per day, outlet and contact, with the time of the latest visit and the
// number of persons.
class TfrmJFS160 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJFS160(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    void bbtSearchClick(QObject* sender) override;
    void edt_search_upjang_codeKeyDown(int& key);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// The contact a remark carries, or empty text when it carries none: a remark longer than ten
// characters with "[" and "]" gives its text without any "[", cut to the position of the first
// "]" less two characters (for "[01012345678] x2" the number between the brackets).
QString VisitorContact(const QString& remark);

extern TfrmJFS160* frmJFS160;
