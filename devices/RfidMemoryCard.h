#pragma once
#include "devices/RfidReader.h"
#include <QHash>
#include <QStringList>

// A reader desk in memory, for tests and for running the locker screens without a reader: the
// bands that exist (UID → their written blocks), the band lying on the reader, and what the
// reader was asked. Readers made by memoryRfidFactory(desk) all work on the one desk.
struct RfidMemoryDesk {
    int port = 3;                  // where InitSearchPort finds the reader; 0: no reader
    bool opens = true;             // InitPort succeeds
    QString bandOnReader;          // UID of the band lying on the reader; empty: none
    QString cardKey;               // the key the bands take; empty: any well-formed key
    int failWritesAfter = -1;      // that many more block writes succeed, then every one fails; -1: never
    QHash<QString, QHash<QString, QString>> blocks;  // UID → block → the 32 hex digits it holds
    QStringList calls;             // "InitSearchPort 201", "InitPort 201 COM3", "RFWriteData 2 1 0 …", "RFBeep 1", …
    int beeps = 0;

    QString block(const QString& uid, const QString& block) const { return blocks.value(uid).value(block); }
};

class RfidMemoryReader final : public RfidReader {
public:
    explicit RfidMemoryReader(RfidMemoryDesk& desk) : m_desk(desk) {}

    int InitSearchPort(const QString& model) override;
    bool InitPort(Callback callback, const QString& reserved, const QString& model, const QString& portName) override;
    QString RFReadUid() override;
    bool RFWriteData(const QString& block, int keySelector, int accessSelector, const QString& data,
                     const QString& key) override;
    void RFBeep(int count) override;
    void ClosePort() override;

private:
    RfidMemoryDesk& m_desk;
    bool m_open = false;
};

RfidReaderFactory memoryRfidFactory(RfidMemoryDesk& desk);
