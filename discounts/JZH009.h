#pragma once
#include "framework/ZZH000.h"

class QCheckBox;
class QLabel;

// 영업장 목록: a check box for every outlet in use, in one band per outlet type, from which the
// non-member discount screen takes the outlets a row is saved for. 적용(F10) hands the ticked
// outlets back; 종료(F12) hands none.
class TfrmJZH009 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH009(QWidget* parent = nullptr);

    // The check boxes in band order, each captioned "code(name)".
    QList<QCheckBox*> CheckBoxes;
    QLabel* lblTitle = nullptr;  // "비회원 할인 등록 영업장 선택"
    // The ticked outlets, from the last box to the first; empty unless 적용 found some.
    QStringList Outlets;

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;

private:
    void LoadOutletCheckList();
};
