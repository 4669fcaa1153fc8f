#pragma once
#include "framework/CodePicker.h"

class QComboBox;
class QLabel;

// The middle menu types of TargetOutlet under the large type chosen in the combo, which is
// filled with the outlet's large types whenever the window is shown.
class TfrmJIH093 : public CodePickerScreen {
    Q_OBJECT
public:
    explicit TfrmJIH093(QWidget* parent = nullptr);

    QLabel* lblTypeCode1;
    QComboBox* wcbTypeCode1;  // large type names; their codes as item data

    QString TargetOutlet;

    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
};

// The long-lived instance created hidden at start-up.
extern TfrmJIH093* frmJIH093;
