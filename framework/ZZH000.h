#pragma once
#include "framework/FramedForm.h"

// The base of every small modal window: the work area panMain above the button bar panButtons
// with OK "확인(F10)" and close "종료(F12)" at its right end. OK ends the window with the OK
// result, close (also Esc) with the cancel result; each stops silently while its button is
// hidden or disabled. Enter clicks OK where the focused control does not take it (OK is the
// default button). The window opens centred on its owner, or on the main window.
//
// A window is created without a parent (or with its owner) and shown through Modal::exec.
class TfrmZZH000 : public FramedForm {
    Q_OBJECT
public:
    explicit TfrmZZH000(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZH000"));

    QPushButton* bbtOK;

    virtual void bbtOKClick(QObject* sender);
    virtual void bbtCloseClick(QObject* sender);

protected:
    // Whether Enter (not taken by the focused control) clicks OK.
    void setOkIsDefault(bool on) { m_okIsDefault = on; }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_okIsDefault = true;
    bool m_placed = false;
};
