#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// Sales of one outlet by hour of the day over a period: for members, groups (41) and general
// guests the adult and child quantities and amounts, then the total of the adult and child
// lines and the lines of menus that are neither ("기타"). The grid-editing base, read only.
class TfrmJJS051 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJJS051(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QPushButton* bbtPreview;      // "미리보기"
    QPushButton* bbtDetailPrint;  // "세부출력"

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) override;
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void bbtPreviewClick(QObject* sender);
    virtual void bbtDetailPrintClick(QObject* sender);

private:
    QStringList reportValues() const;
};

extern TfrmJJS051* frmJJS051;
