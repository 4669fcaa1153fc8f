#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

// The customer-facing signature pads behind the signature dialogs. Each member stands for one
// member of the pad's control (its dispatch id in the comment); the dialogs rely on exactly these
// calls, arguments and results. The program's own pads draw the signature on a surface inside
// the dialog; tests put scripted pads in their place.

// The NICE pad: the dialog starts an input and then polls its status.
class NiceSignPad {
public:
    virtual ~NiceSignPad() = default;
    // (1) Input status: above 1 still waiting, 1 input complete, 0 cancelled by the customer,
    // below 0 an error.
    virtual int ArrvData() = 0;
    virtual int open(int port, int speed) = 0;                 // (3) 0 = failure
    virtual int close() = 0;                                   // (4)
    virtual int request(int letter, const QString& text) = 0;  // (5) 'B' sign, 'E' identity, 'D' PIN; 1 = accepted
    virtual void confirm() = 0;                                // (6) the operator's OK
    virtual void stopSign() = 0;                               // (7) no signature, or cancel of a signature
    virtual void reSign() = 0;                                 // (8) clear and sign again
    virtual void cancelKeyed() = 0;                            // (9) cancel a keyed input
    // (10) index 1 the signature data, its own length in four digits in front; index 2 the
    // keyed number. A completed signature also leaves "SignDataBmp1.bmp" in the program folder.
    virtual QString input(int index) = 0;
    // The surface the customer signs on, shown in the dialog's pad area; none for a pad of its own.
    virtual QWidget* surface() { return nullptr; }
};

// The KSNET pad: the dialog starts an input and the pad answers with an event.
class KsnetSignPad : public QObject {
    Q_OBJECT
public:
    virtual void open(int port, int speed) = 0;                                           // (1)
    virtual int connected() = 0;                                                          // (19) 0 = not connected
    virtual void inputKind(int kind) = 0;                                                 // (4) 0 keyed, 3 signature
    virtual void prepareSignature(int value) = 0;                                         // (10)
    virtual int signInput(const QStringList& lines) = 0;                                  // (3) four lines; < 0 refused
    virtual int numberInput(const QStringList& lines, int a, int b, int c) = 0;           // (7) four lines
    virtual int pinInput(const QStringList& lines, int a, int b, int c) = 0;              // (8) five lines
    virtual int confirm() = 0;                                                            // (5)
    virtual int reset() = 0;                                                              // (6)
    virtual int cancelInput() = 0;                                                        // (2)
    virtual int saveBitmap(const QString& data, const QString& fileName) = 0;             // (9)
    virtual void close() = 0;                                                             // (14)
    virtual QWidget* surface() { return nullptr; }

signals:
    void OnRecvSignData(const QString& data);
    void OnRecvPinData(const QString& data);
};

// Where the dialogs get their pads: the program's on-screen pads unless replaced (tests). The
// folder is the program folder, ending in "/". An empty factory restores the on-screen pad.
using NiceSignPadFactory = std::function<std::unique_ptr<NiceSignPad>(const QString& folder)>;
using KsnetSignPadFactory = std::function<std::unique_ptr<KsnetSignPad>(const QString& folder)>;
void setNiceSignPadFactory(NiceSignPadFactory factory);
void setKsnetSignPadFactory(KsnetSignPadFactory factory);
std::unique_ptr<NiceSignPad> createNiceSignPad(const QString& folder);
std::unique_ptr<KsnetSignPad> createKsnetSignPad(const QString& folder);
