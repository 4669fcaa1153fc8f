#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// What the two screens correcting the member fields of sales lines share: the period and outlet
// conditions, the seventeen line columns in the grid and the save through PR_JCS071_01 by the
// grid-editing base's row protocol. Only the member additional number (회원부가번호) is edited.
class MemberNoScreen : public TfrmZZI080 {
    Q_OBJECT
public:
    MemberNoScreen(QWidget* parent, const QString& formName);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    void FormCreate() override;
    void edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) override;
    void bbt_search_upjang_codeClick(QObject* sender);
    void edt_search_upjang_codeKeyDown(int& key);

protected:
    // The grid's columns; the member input number is shown with the title given (empty: hidden).
    void addLineColumns(const QString& acceptMemberTitle, bool showMemberColumns);
    // Binds the period and the outlet of the search fields and the user.
    void bindConditions();

    // The select list and source of both listings, the outlet one the user may see.
    static QString linesSql();
};
