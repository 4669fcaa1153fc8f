#pragma once
#include "devices/SignDialog.h"
#include <memory>

class NiceSignPad;

// The NICE signature dialog: takes the customer's signature (mode 0), an identity number (mode 1)
// or a PIN (mode 2) from the NICE pad, polling the pad's status while it waits.
//
//   auto* dialog = new TfrmNiceSign;
//   dialog->Setup(0, padPort, padSpeed, cardNo, amount, {}, {}, compact, folder);
//   Modal::exec(dialog);  // then read data, signFileName, resultCode, resultMessage
class TfrmNiceSign : public SignDialog {
    Q_OBJECT
public:
    TfrmNiceSign();
    ~TfrmNiceSign() override;

    // A pad speed of 0 means 115200; a non-empty title replaces the caption and the title labels.
    void Setup(int mode, int padPort, int padSpeed, const QString& cardNo, qint64 amount, const QString& padText,
               const QString& title, bool compact, const QString& folder);

    void btnNoSignClick() override;
    void btnReSignClick() override;
    void btnCancelClick() override;
    void btnOKClick() override;

protected:
    QString borderText() const override;
    void startInput() override;
    void poll() override;

private:
    QByteArray requestText() const;
    void takeSignatureBitmap();

    std::unique_ptr<NiceSignPad> m_pad;
    QString m_padText;
};
