/*
 * Runs the RFID reader client against a scripted peer on a pseudo-terminal, and the in-memory
 * reader against a test desk. The serial fixture points programDir at a temporary folder, where
 * mapPorts writes the ini file that names the peer's device as COM2. A peer thread cuts what the
 * program sends into lines, records them and answers through the script, while the test thread
 * calls the reader object and compares results and recorded lines. So mapPorts must run after the
 * peer exists and before a port is searched or opened.
 */
#include "framework/session/Session.h"
#include "devices/RfidMemoryCard.h"
#include "devices/RfidReader.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = u"A5C3E19D7B42"_s;
const QString kBlock2 = u"1125"_s + QString(28, u'0');

// A reader on the master side of a pseudo-terminal: it reads the program's lines and answers
// each through the script (an empty answer sends nothing). The program's side is mapped as COM2.
class PtyReader {
public:
    using Script = std::function<QByteArray(const QByteArray& line)>;

    explicit PtyReader(Script script) : m_script(std::move(script)) {
        if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
        m_thread = std::thread([this] { serve(); });
    }
    ~PtyReader() {
        // Stop and join come before the closes, otherwise serve() could still poll or read a
        // closed descriptor. An idle poll returns after 20 ms, so the flag is soon noticed.
        m_stop = true;
        m_thread.join();
        ::close(m_master);
        ::close(m_slave);
    }
    QByteArray device() const { return QByteArray(ttyname(m_slave)); }
    QList<QByteArray> received() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    void send(const QByteArray& bytes) const { (void)::write(m_master, bytes.constData(), size_t(bytes.size())); }

private:
    // Bytes are collected until a CR LF turns up, because a read may hold part of a command or
    // several of them: from ID, CR LF, RU, CR LF, W it takes ID and RU and keeps W for the next
    // round.
    void serve() {
        QByteArray pending;
        while (!m_stop) {
            pollfd fd{m_master, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0 || !(fd.revents & POLLIN)) continue;
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0) continue;
            pending.append(buffer, n);
            qsizetype end;
            while ((end = pending.indexOf("\r\n")) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 2);
                {
                    // The line is recorded before its answer goes out, so a caller that has the
                    // answer also finds the line in received(). The lock ends before the script
                    // runs, which leaves received() free while a script sleeps.
                    std::lock_guard lock(m_mutex);
                    m_lines.append(line);
                }
                send(m_script(line));
            }
        }
    }

    Script m_script;
    int m_master = -1;
    // Held open for the life of the peer: on Linux the master reports a hang-up once no slave
    // descriptor is left, which would otherwise happen whenever the program closes its port.
    int m_slave = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    QList<QByteArray> m_lines;
};

// A model-201 reader with a band on it, answering every command.
QByteArray readerOf201(const QByteArray& line) {
    if (line == "ID") return "ID 201\r\n";
    if (line == "RU") return "RU E004010012\r\n";
    if (line.startsWith("WB ")) return "OK\r\n";
    if (line.startsWith("BP ")) return "OK\r\n";
    return {};
}

class SerialRfidReader : public testing::Test {
protected:
    void SetUp() override {
        setRfidReaderFactory({});
        m_oldProgramDir = programDir;
        programDir = m_dir.path() + u'/';
    }
    void TearDown() override { programDir = m_oldProgramDir; }

    // COM1 is no device; COM2 is the reader's pseudo-terminal; the other ports lead nowhere.
    void mapPorts(const QByteArray& com2) const {
        QByteArray ini = "[ComPorts]\n";
        for (int n = 1; n <= 16; ++n)
            ini += "COM" + QByteArray::number(n) + "=" + (n == 2 ? com2 : "/dev/kavo-no-such-port") + "\n";
        QFile file(m_dir.filePath(u"Kavo_J.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The buffer is flushed when QFile goes out of scope, so the ini file is complete once
        // mapPorts returns.
        file.write(ini);
    }

    QTemporaryDir m_dir;
    QString m_oldProgramDir;
};

std::atomic<int> announcedBytes{0};
void countAnnouncement(quint32 bytes) { announcedBytes += int(bytes); }

}  // namespace

TEST_F(SerialRfidReader, FindsTheReaderOfItsModelAndLeavesThePortFree) {
    PtyReader reader(readerOf201);
    mapPorts(reader.device());
    auto rf = createRfidReader();
    EXPECT_EQ(rf->InitSearchPort(u"201"_s), 2);
    EXPECT_EQ(rf->InitSearchPort(u"305"_s), 0) << "another model answers no search";
    // The port was closed after the search: it opens again for the work.
    EXPECT_TRUE(rf->InitPort(nullptr, {}, u"201"_s, u"COM2"_s));
    EXPECT_FALSE(createRfidReader()->InitPort(nullptr, {}, u"201"_s, u"COM1"_s)) << "no device behind COM1";
    EXPECT_EQ(reader.received().first(), QByteArray("ID"));
}

TEST_F(SerialRfidReader, ASilentPortIsGivenUpWithinItsTimeLimit) {
    PtyReader reader([](const QByteArray&) { return QByteArray(); });
    mapPorts(reader.device());
    auto rf = createRfidReader();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(rf->InitSearchPort(u"201"_s), 0);
    EXPECT_FALSE(rf->InitPort(nullptr, {}, u"201"_s, u"COM2"_s));
    EXPECT_EQ(rf->RFReadUid(), QString());
    EXPECT_LT(clock.elapsed(), 2000);
}

// What goes over the line for each call, and how the answers are read: split answers are
// joined, announcements of the reader are passed over (and counted for the callback), and an
// answer of another command does not count.
TEST_F(SerialRfidReader, CommandsAndAnswersAreLinesEndingInCrLf) {
    // One entry is taken per RU, in the order of the successful and empty reads below, so a sixth
    // RU would find the list empty. The third entry puts an announcement line before the answer,
    // and the fourth is only a marker for the split answer.
    QList<QByteArray> uidAnswers = {"RU E004010012\r\n", "RU\r\n", "E0040100FF\r\nRU 1234567890\r\n", "R", "OK\r\nRU 1111122222\r\n"};
    // The script sends partial answers through the reader but is built before it. The pointer is
    // set right after construction, before the port is mapped and so before a line can arrive.
    PtyReader* peer = nullptr;
    PtyReader reader([&](const QByteArray& line) -> QByteArray {
        if (line == "ID") return "ID 201\r\n";
        if (line == "RU") {
            QByteArray answer = uidAnswers.takeFirst();
            if (answer == "R") {  // an answer in three parts
                peer->send("R");
                QThread::msleep(30);
                peer->send("U 98765");
                QThread::msleep(30);
                return "43210\r\n";
            }
            return answer;
        }
        if (line.startsWith("WB 0")) return "ER 03\r\n";
        return "OK\r\n";
    });
    peer = &reader;
    mapPorts(reader.device());
    auto rf = createRfidReader();
    announcedBytes = 0;
    ASSERT_TRUE(rf->InitPort(countAnnouncement, {}, u"201"_s, u"COM2"_s));

    EXPECT_EQ(rf->RFReadUid(), u"E004010012"_s);
    EXPECT_EQ(rf->RFReadUid(), QString()) << "no band";
    EXPECT_EQ(rf->RFReadUid(), u"1234567890"_s);
    // Only the announcement E0040100FF is counted, without its CR LF: 10 characters.
    EXPECT_EQ(announcedBytes, 10);
    EXPECT_EQ(rf->RFReadUid(), u"9876543210"_s);
    EXPECT_EQ(rf->RFReadUid(), u"1111122222"_s) << "a stray OK is no answer to RU";

    EXPECT_TRUE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2.toLower(), kKey));
    // This refusal comes from the peer, which answers ER 03; the line was sent and appears as
    // lines[7].
    EXPECT_FALSE(rf->RFWriteData(u"0"_s, 0, 1, u"4E"_s + QString(30, u'0'), kKey)) << "the reader refused";
    // A shorter content fills its block with zeros; a longer one keeps 32 digits when only zeros follow.
    EXPECT_TRUE(rf->RFWriteData(u"2"_s, 1, 0, u"17"_s + QString(28, u'0'), kKey));
    EXPECT_TRUE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2 + u"0"_s, kKey));
    const int sentBefore = int(reader.received().size());
    EXPECT_FALSE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2 + u"1"_s, kKey)) << "33 digits that do not fit";
    EXPECT_FALSE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2, u"A5C3E19D7B4G"_s)) << "no hex key";
    EXPECT_EQ(reader.received().size(), sentBefore) << "malformed writes send nothing";
    rf->RFBeep(1);
    rf->ClosePort();
    EXPECT_EQ(rf->RFReadUid(), QString()) << "closed";

    const QList<QByteArray> lines = reader.received();
    // One ID, five RU, four WB and one BP make 11, so the WB lines start at index 6. The two
    // malformed writes and the read after ClosePort add nothing.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[6], "WB 2 1 0 " + kBlock2.toLatin1() + " A5C3E19D7B42");
    EXPECT_EQ(lines[7], "WB 0 0 1 4E" + QByteArray(30, '0') + " A5C3E19D7B42");
    EXPECT_EQ(lines[8], "WB 2 1 0 17" + QByteArray(30, '0') + " A5C3E19D7B42");
    EXPECT_EQ(lines[9], "WB 2 1 0 " + kBlock2.toLatin1() + " A5C3E19D7B42");
    EXPECT_EQ(lines[10], "BP 1");
}

// The in-memory desk keeps what each band holds, so a test can read back what was written.
TEST(MemoryRfidReader, WritesTheBlocksOfTheBandOnTheReader) {
    RfidMemoryDesk desk;
    desk.cardKey = kKey;
    // Changes made to the desk after this line still take effect, so the reader works on this very
    // object. The factory is therefore removed at the end of the test, while the desk still
    // exists.
    setRfidReaderFactory(memoryRfidFactory(desk));
    auto rf = createRfidReader();
    EXPECT_EQ(rf->InitSearchPort(u"201"_s), 3);
    EXPECT_FALSE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2, kKey)) << "not open";
    ASSERT_TRUE(rf->InitPort(nullptr, {}, u"201"_s, u"COM3"_s));
    EXPECT_FALSE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2, kKey)) << "no band on the reader";
    desk.bandOnReader = u"E004010012"_s;
    EXPECT_EQ(rf->RFReadUid(), u"E004010012"_s);
    EXPECT_FALSE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2, u"000000000000"_s)) << "wrong key";
    EXPECT_TRUE(rf->RFWriteData(u"2"_s, 1, 0, kBlock2, kKey));
    // With 0 the next write already fails, although key and band are right. The block checks below
    // show that it stored nothing and left block 2 as it was.
    desk.failWritesAfter = 0;
    EXPECT_FALSE(rf->RFWriteData(u"0"_s, 0, 1, u"4E"_s + QString(30, u'0'), kKey));
    EXPECT_EQ(desk.block(u"E004010012"_s, u"2"_s), kBlock2);
    EXPECT_EQ(desk.block(u"E004010012"_s, u"0"_s), QString());
    setRfidReaderFactory({});
}
