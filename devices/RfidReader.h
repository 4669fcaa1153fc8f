#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

// The desktop RFID reader that writes locker wristbands: the reader's six calls, as the locker
// key screen makes them.
//
//   auto reader = createRfidReader();
//   const int port = reader->InitSearchPort("201");          // COM number where it answers, 0: none
//   if (reader->InitPort(nullptr, {}, "201", "COM" + QString::number(port))) reader->RFBeep(1);
//   QString uid = reader->RFReadUid();                        // the band on the reader, or empty
//   reader->RFWriteData("2", 1, 0, hex32, key12);             // one 16-byte block
//   reader->ClosePort();
//
// The reader sits on a serial port ("COM" + n, mapped to a device by framework/ComPort.h) at
// 19200 baud, 8 data bits, no parity, one stop bit, no flow control, DTR and RTS held off. It
// speaks in text lines ending in CR LF; the program asks, the reader answers:
//
//   program                                     reader
//   ID                                          ID <model>            (its model, such as 201)
//   RU                                          RU <uid>              (RU alone: no band on it)
//   WB <block> <a> <b> <32 hex digits> <key>    OK  |  ER <reason>
//   BP <count>                                  OK
//
// A reader also announces a band laid on it with a line of its own (the UID); such lines, and
// anything else that is not the answer awaited, are passed over. An answer that does not come
// within its time limit counts as a failure: the calls never wait longer than that.
class RfidReader {
public:
    // Told about the reader's own announcements (the byte count of each); may be null.
    using Callback = void (*)(quint32);

    virtual ~RfidReader() = default;

    // Looks for a reader of the model on COM1 to COM16 and returns the number of the first port
    // where one answers; 0 when none does. No port stays open.
    virtual int InitSearchPort(const QString& model) = 0;
    // Opens the port ("COM" + n) and checks that a reader of the model answers there. The second
    // argument is unused and kept for the call's shape.
    virtual bool InitPort(Callback callback, const QString& reserved, const QString& model, const QString& portName) = 0;
    // The UID of the band lying on the reader, as the reader reports it; empty when there is none
    // or the reader did not answer.
    virtual QString RFReadUid() = 0;
    // Writes one data block (16 bytes, given as hexadecimal digits; see blockData) with the
    // 12-digit card key. The two numbers are the reader's key and access selectors for the block.
    // False when the content or the key is malformed (nothing is sent) or the reader refused or
    // did not answer.
    virtual bool RFWriteData(const QString& block, int keySelector, int accessSelector, const QString& data,
                             const QString& key) = 0;
    virtual void RFBeep(int count) = 0;
    virtual void ClosePort() = 0;
};

// The 32 hexadecimal digits a block holds for the content handed to a write: a shorter content
// is filled with zeros behind it, a longer one keeps its first 32 digits when nothing but zeros
// follows. Empty text for a content that is no hexadecimal text or does not fit in the block.
QString blockData(const QString& data);
// Whether a card key has the form a write takes: 12 hexadecimal digits.
bool isCardKey(const QString& key);

// The reader the screens use: the serial one, unless tests installed a factory of their own.
std::unique_ptr<RfidReader> createRfidReader();
using RfidReaderFactory = std::function<std::unique_ptr<RfidReader>()>;
void setRfidReaderFactory(RfidReaderFactory factory);  // an empty factory restores the serial reader
