#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QFrame;
class QTimer;
class TPOSCard;
class TVKGradient;
class TVKPosButton;

// What the two signature dialogs share: the layout, the four buttons with their keys, the
// compact style, the result fields and the closing. A dialog ends with OK (the input arrived),
// Cancel (cancelled or failed; resultCode and resultMessage say why) or No (the operator goes on
// without a signature).
class SignDialog : public QDialog {
    Q_OBJECT
public:
    enum Result { Cancel = QDialog::Rejected, Ok = QDialog::Accepted, No = 7 };

    // What the caller reads after the dialog closed.
    QString data;  // the signature data or the keyed number
    QString signFileName;
    QString resultCode;
    QString resultMessage;

    // The buttons' actions; each acts only while its button is visible and enabled.
    virtual void btnNoSignClick() = 0;
    virtual void btnReSignClick() = 0;
    virtual void btnCancelClick() = 0;
    virtual void btnOKClick() = 0;
    void tmrTimerTimer();

protected:
    // vanName: the label top right; padSize: the pad area over lblBorder; timerMs: the tick.
    SignDialog(const QString& vanName, const QSize& padSize, int timerMs);

    // Stores what Setup is given; a speed of 0 becomes defaultSpeed.
    void setupCommon(int mode, int padPort, int padSpeed, const QString& cardNo, qint64 amount,
                     const QString& title, bool compact, const QString& folder, int defaultSpeed);
    // Puts the pad's own surface (if any) into the pad area.
    void placePadSurface(QWidget* surface);

    // The waiting text of lblBorder, "%1" standing for the mode's hint.
    virtual QString borderText() const = 0;
    // Runs once when the dialog is first shown, after the common preparation.
    virtual void startInput() = 0;
    // A tick while the dialog is not closing.
    virtual void poll() {}

    // Closes the dialog with the result on the next tick of the timer.
    void closeThroughTimer(int result);
    // The failure's code and message, then Cancel on the next tick.
    void failAndClose(const QString& code, const QString& message);
    // "%4d" of a pad's result.
    static QString padCode(int result);
    // A name for the signature bitmap: the current time "yyyymmddhhnnsszzz" + ".bmp".
    static QString timeStampedName();
    QString modeHint() const;  // "식별", "비밀" or empty

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

    int m_mode = 0;
    int m_padPort = 0;
    int m_padSpeed = 0;
    QString m_cardNo;
    qint64 m_amount = 0;
    QString m_folder;

    TVKGradient* panTitle;
    TVKGradient* panBody;
    QLabel* imgLogo;
    QLabel* lblTitle;
    QLabel* lblTitleShadow;
    QLabel* lblVan;
    QLabel* lblBorder;
    QFrame* ocxSignPad;
    TVKPosButton* btnNoSign;
    TVKPosButton* btnReSign;
    TVKPosButton* btnCancel;
    TVKPosButton* btnOK;
    QTimer* tmrTimer;

private:
    void buildLayout(const QString& vanName, const QSize& padSize);
    TVKPosButton* addButton(const char* name, const QString& caption, const QString& key, int x,
                            void (SignDialog::*action)());
    void applyCompact();
    void runIfActive(TVKPosButton* button, void (SignDialog::*action)());

    int m_closing = -1;  // the result to close with on the next tick; -1 while not closing
    bool m_started = false;
};

// Shows a prepared signature dialog for the card's payment and frees it. OK and No hand its data
// and signature file name to the card; Cancel hands over its code and message and gives false;
// any other end goes on without a signature.
bool RunCardSignature(TPOSCard& card, SignDialog* dialog);
