#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZI090.h"

class QComboBox;
class QLabel;
class QLineEdit;

// 영업장별 기본 할인율: the base discount rates (season 1, holiday class 1) of the outlets as a
// matrix, one line per outlet and one column per guest type of the fixed list. The matrix is
// read only: rates are kept on the discount policy screen.
class TfrmJEI011 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJEI011(QWidget* parent = nullptr);

    QComboBox* cmb_upjang_type;  // "업장구분": first digit of the outlet code, empty = all
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;

    // The guest types of the matrix columns, in their order.
    static const QStringList& guestTypes();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    CodeFields m_codes;
};

extern TfrmJEI011* frmJEI011;
