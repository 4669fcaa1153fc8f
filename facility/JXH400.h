#pragma once
#include "framework/ZZI090.h"

// The department window of the free-use screens: the current departments of the personnel
// module; a double click chooses one. Created, shown modally and freed by its caller.
class TfrmJXH400 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJXH400(QWidget* parent = nullptr);

    QString ResultCode;
    QString ResultName;

    virtual void FormShow();
    void bbtCloseClick(QObject* sender) override;
    virtual void rgrGridDblClick();
};

// Shows the department window. True with the chosen code and name; false, with both empty, when
// it was closed without a choice (the callers then empty their fields).
bool PickDepartment(QString& code, QString& name);
