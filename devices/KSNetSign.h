#pragma once
#include "devices/SignDialog.h"
#include <QStringList>
#include <memory>

class KsnetSignPad;

// The KSNET signature dialog: takes the customer's signature (mode 0), an identity number (mode
// 1) or a PIN (mode 2) from the KSNET pad, which answers with an event.
class TfrmKSNetSign : public SignDialog {
    Q_OBJECT
public:
    TfrmKSNetSign();
    ~TfrmKSNetSign() override;

    // A pad speed of 0 means 38400; a non-empty title replaces the caption and the title labels.
    void Setup(int mode, int padPort, int padSpeed, const QString& cardNo, qint64 amount, int instalments,
               const QString& title, bool compact, const QString& folder);

    void btnNoSignClick() override;
    void btnReSignClick() override;
    void btnCancelClick() override;
    void btnOKClick() override;

    // The pad's events.
    void OnRecvSignData(const QString& padData);
    void OnRecvPinData(const QString& padData);

protected:
    QString borderText() const override;
    void startInput() override;

private:
    void refuseIfNegative(int result);

    std::unique_ptr<KsnetSignPad> m_pad;
    int m_instalments = 0;
    QStringList m_lines;  // the four display lines of the signature input
};
