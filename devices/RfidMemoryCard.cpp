/*
 * Plays the reader against a desk held in memory, whose settings decide which calls succeed.
 * Reads, writes and beeps take effect only after a successful InitPort and until ClosePort. Calls
 * other than RFReadUid are logged before their checks, so refused ones appear in the log too.
 */
#include "devices/RfidMemoryCard.h"

int RfidMemoryReader::InitSearchPort(const QString& model) {
    m_desk.calls.append(QStringLiteral("InitSearchPort ") + model);
    return m_desk.port;
}

bool RfidMemoryReader::InitPort(Callback, const QString&, const QString& model, const QString& portName) {
    m_desk.calls.append(QStringLiteral("InitPort %1 %2").arg(model, portName));
    // With port 3 only "COM3" opens; a failed attempt also ends an earlier open state.
    m_open = m_desk.opens && m_desk.port > 0 && portName == QStringLiteral("COM%1").arg(m_desk.port);
    return m_open;
}

QString RfidMemoryReader::RFReadUid() { return m_open ? m_desk.bandOnReader : QString(); }

bool RfidMemoryReader::RFWriteData(const QString& block, int keySelector, int accessSelector, const QString& data,
                                   const QString& key) {
    m_desk.calls.append(QStringLiteral("RFWriteData %1 %2 %3 %4 %5").arg(block).arg(keySelector).arg(accessSelector).arg(data, key));
    const QString content = blockData(data);
    if (!m_open || m_desk.bandOnReader.isEmpty() || content.isEmpty() || !isCardKey(key)) return false;
    if (!m_desk.cardKey.isEmpty() && key.compare(m_desk.cardKey, Qt::CaseInsensitive) != 0) return false;
    if (m_desk.failWritesAfter == 0) return false;
    // Starting at 2, two writes succeed and the third is refused at 0. Writes refused by the
    // checks above use up none of the count.
    if (m_desk.failWritesAfter > 0) --m_desk.failWritesAfter;
    m_desk.blocks[m_desk.bandOnReader][block] = content;
    return true;
}

void RfidMemoryReader::RFBeep(int count) {
    m_desk.calls.append(QStringLiteral("RFBeep %1").arg(count));
    if (m_open) ++m_desk.beeps;
}

void RfidMemoryReader::ClosePort() {
    m_desk.calls.append(QStringLiteral("ClosePort"));
    m_open = false;
}

RfidReaderFactory memoryRfidFactory(RfidMemoryDesk& desk) {
    // The factory keeps a reference, so the desk must outlive it and the readers it makes.
    return [&desk] { return std::make_unique<RfidMemoryReader>(desk); };
}
