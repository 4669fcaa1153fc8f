/*
 * Stands in for the two kinds of signature pad, so that dialogs can be tested without a device. A
 * ScriptedPads object holds one script per kind and installs factories whose pads refer to these
 * scripts. A test changes a script before the dialog makes its pad and reads the calls afterwards.
 * One kind is polled through ArrvData and then read with input(), while the other reports input by
 * signals from the event loop.
 */
#pragma once
// Scripted signature pads: each call is written into the script's call list as a short text, and
// the answers come from the script. The dialogs own their pads, so the scripts live in the test.
#include "devices/SignPad.h"
#include <QFile>
#include <QTimer>

struct NicePadScript {
    int openResult = 1;
    int requestResult = 1;
    QList<int> statuses{2, 1};  // ArrvData answers in turn; the last one repeats
    QString signature = QStringLiteral("0006SIGNED");
    QString keyed = QStringLiteral("8001011234567");
    bool writesBitmap = true;   // a completed signature leaves SignDataBmp1.bmp in the folder
    QStringList calls;
};

class ScriptedNicePad : public NiceSignPad {
public:
    ScriptedNicePad(NicePadScript& script, const QString& folder) : m_script(script), m_folder(folder) {}

    int ArrvData() override {
        // The index stops at the last entry: with {2, 1} the polls give 2, 1, 1 and so on. An
        // empty list gives index -1, for which value() returns 0.
        const int status = m_script.statuses.value(qMin(m_polls++, int(m_script.statuses.size()) - 1));
        if (status == 1 && m_script.writesBitmap) {
            QFile bitmap(m_folder + QStringLiteral("SignDataBmp1.bmp"));
            if (bitmap.open(QIODevice::WriteOnly)) bitmap.write("BM");
        }
        return status;
    }
    int open(int port, int speed) override {
        m_script.calls.append(QStringLiteral("open %1 %2").arg(port).arg(speed));
        return m_script.openResult;
    }
    int close() override {
        m_script.calls.append(QStringLiteral("close"));
        return 1;
    }
    int request(int letter, const QString& text) override {
        m_script.calls.append(QStringLiteral("request %1 %2").arg(QChar(letter), text));
        return m_script.requestResult;
    }
    void confirm() override { m_script.calls.append(QStringLiteral("confirm")); }
    void stopSign() override { m_script.calls.append(QStringLiteral("stop")); }
    void reSign() override { m_script.calls.append(QStringLiteral("resign")); }
    void cancelKeyed() override { m_script.calls.append(QStringLiteral("cancelKeyed")); }
    // Index 1 gives the signature and every other index the keyed number.
    QString input(int index) override { return index == 1 ? m_script.signature : m_script.keyed; }

private:
    // A reference, so the script must outlive the pad. Assigning a fresh NicePadScript to it
    // resets the values in place and keeps the reference valid.
    NicePadScript& m_script;
    QString m_folder;
    // Counted per pad, so a new dialog's pad starts again at the first status.
    int m_polls = 0;
};

struct KsnetPadScript {
    int connected = 1;
    int inputResult = 0;
    bool answersAtOnce = true;  // the customer's input arrives right after the request
    QString signature = QStringLiteral("KSSIGNED");
    QString keyed = QStringLiteral("1234");
    bool savesBitmap = true;
    QStringList calls;
};

class ScriptedKsnetPad : public KsnetSignPad {
public:
    explicit ScriptedKsnetPad(KsnetPadScript& script) : m_script(script) {}

    void open(int port, int speed) override { m_script.calls.append(QStringLiteral("open %1 %2").arg(port).arg(speed)); }
    int connected() override { return m_script.connected; }
    void inputKind(int kind) override { m_script.calls.append(QStringLiteral("kind %1").arg(kind)); }
    void prepareSignature(int value) override { m_script.calls.append(QStringLiteral("prepare %1").arg(value)); }
    int signInput(const QStringList& lines) override {
        m_script.calls.append(QStringLiteral("sign ") + lines.join(QLatin1Char('|')));
        return answer([this] { emit OnRecvSignData(m_script.signature); });
    }
    int numberInput(const QStringList& lines, int a, int b, int c) override {
        m_script.calls.append(QStringLiteral("number %1|%2,%3,%4").arg(lines.join(QLatin1Char('|'))).arg(a).arg(b).arg(c));
        return answer([this] { emit OnRecvPinData(m_script.keyed); });
    }
    int pinInput(const QStringList& lines, int a, int b, int c) override {
        m_script.calls.append(QStringLiteral("pin %1|%2,%3,%4").arg(lines.join(QLatin1Char('|'))).arg(a).arg(b).arg(c));
        // A PIN comes back through the same signal as a number; only the recorded call tells the
        // two requests apart.
        return answer([this] { emit OnRecvPinData(m_script.keyed); });
    }
    int confirm() override {
        m_script.calls.append(QStringLiteral("confirm"));
        return 0;
    }
    int reset() override {
        m_script.calls.append(QStringLiteral("reset"));
        return 0;
    }
    int cancelInput() override {
        m_script.calls.append(QStringLiteral("cancel"));
        return 0;
    }
    // Returns 0 only when both bytes were written, and -1 otherwise. The call is recorded before
    // the scripted failure, so a failed save shows in the list too.
    int saveBitmap(const QString& data, const QString& fileName) override {
        m_script.calls.append(QStringLiteral("save ") + data);
        if (!m_script.savesBitmap) return -1;
        QFile bitmap(fileName);
        return bitmap.open(QIODevice::WriteOnly) && bitmap.write("BM") == 2 ? 0 : -1;
    }
    void close() override { m_script.calls.append(QStringLiteral("close")); }

private:
    // The input is emitted from the event loop, after the request has returned its result, as a
    // caller may not be ready for it earlier. A negative inputResult means refusal and emits
    // nothing. With the pad as context object, the pending emission is dropped if the pad is
    // destroyed first.
    int answer(const std::function<void()>& emitInput) {
        if (m_script.inputResult >= 0 && m_script.answersAtOnce) QTimer::singleShot(0, this, emitInput);
        return m_script.inputResult;
    }
    KsnetPadScript& m_script;
};

// Installs the scripted pads for the life of the object.
class ScriptedPads {
public:
    // Both factories capture this object, so it must stay in place while they are installed; the
    // destructor removes them before the scripts go away.
    ScriptedPads() {
        setNiceSignPadFactory([this](const QString& folder) { return std::make_unique<ScriptedNicePad>(nice, folder); });
        setKsnetSignPadFactory([this](const QString&) { return std::make_unique<ScriptedKsnetPad>(ksnet); });
    }
    ~ScriptedPads() {
        setNiceSignPadFactory({});
        setKsnetSignPadFactory({});
    }
    NicePadScript nice;
    KsnetPadScript ksnet;
};
