#pragma once
#include "framework/CodePicker.h"

// A code list chosen by Mode, searched as soon as the window is shown:
//   "0"     outlets in use that the user may see, by name
//   "8"     number kinds (A0027) in use that begin with CouponKind
//   "10"    members whose number begins with 1, still valid today, whose name matches the
//           LIKE pattern MemberName
//   "11"    large menu types of TargetOutlet; "12" its middle types under LargeTypeCode
//   "509"   outlets in use that sum other sales (packages) and that the user may see
//   "5097"  codes of Z0015 marked in ITEM6; "5099" the same of Z0014
class TfrmJIH092 : public CodePickerScreen {
    Q_OBJECT
public:
    explicit TfrmJIH092(QWidget* parent = nullptr);

    QString Mode;
    QString TargetOutlet;
    QString LargeTypeCode;
    QString MemberName;
    QString CouponKind;

    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
};
