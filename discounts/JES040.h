#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZS020.h"

class QLabel;
class QLineEdit;

// 우대 구분별 할인율 조회/출력: the discount policy rows (JC010MS) of any outlet, filtered by guest
// type, outlet, season and holiday class (each empty = all), and copied into a new workbook.
class TfrmJES040 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJES040(QWidget* parent = nullptr);

    QLineEdit* edt_guest_type;
    QPushButton* bbt_help_guest_type;
    QLabel* lbl_guest_type_name;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_menu_item1;
    QPushButton* bbt_help_menu_item1;
    QLabel* lbl_menu_item1_name;
    QLineEdit* edt_menu_item2;
    QPushButton* bbt_help_menu_item2;
    QLabel* lbl_menu_item2_name;

    void bbtSearchClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    CodeFields m_codes;
};
