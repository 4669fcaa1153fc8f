/*
 * Feeds bytes to the shell as the RF reader would and checks which numbers reach the active
 * screen, what happens when the port cannot be opened, and how COM names become device paths. The
 * INI file names the terminal's slave side as COM3 and has to be written before the shell is
 * built, because the shell opens its port while it is constructed. From there the characters go
 * into rfBuffer, and the test screen copies that buffer when the shell sends it the number event.
 */
#include "framework/session/Session.h"
#include "framework/ComPort.h"
#include "shell/J0Main.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/ScriptedMessages.h"
#include <QApplication>
#include <QSerialPort>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

// The RF reader is a pseudo-terminal: the test writes what a reader would send to its master
// side, the shell reads the slave side as its serial port.
class RfReader : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_EQ(openpty(&m_master, &m_slave, nullptr, nullptr, nullptr), 0);
        env.writeFile(QStringLiteral("Kavo_J.ini"),
                      "[RF15693]\nPORT=3\n[ComPorts]\nCOM3=" + QByteArray(ttyname(m_slave)) + "\n");
    }
    // The shell goes first, so its serial port lets go of the slave side before the terminal's own
    // descriptors are closed.
    void TearDown() override {
        window.reset();
        ::close(m_master);
        ::close(m_slave);
    }
    void startShell() {
        window = std::make_unique<TfrmJ0Main>();
        port = window->findChild<QSerialPort*>(QStringLiteral("comRF15693"));
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->baudRate(), 19200);
    }
    TestScreen* openScreen() {
        EXPECT_TRUE(window->OpenProgram(QStringLiteral("POS 등록"), QStringLiteral("JAI030")));
        return static_cast<TestScreen*>(window->activeScreen());
    }
    // Sends one part as the reader would and waits until the shell has read it.
    void send(const QByteArray& part) {
        ASSERT_EQ(::write(m_master, part.constData(), size_t(part.size())), part.size());
        // readyRead is emitted from the event loop, which runs only inside wait(), so a spy made
        // after the write still sees it. Waiting here also keeps the parts apart: E004 and 010012
        // arrive as two events, not as one of ten characters.
        QSignalSpy received(port, &QSerialPort::readyRead);
        ASSERT_TRUE(received.wait(3000));
    }

    ShellEnvironment env;
    TestScreens screens{{QStringLiteral("TfrmJAI030")}};
    ScriptedMessages messages;
    std::unique_ptr<TfrmJ0Main> window;
    QSerialPort* port = nullptr;
    int m_master = -1;
    int m_slave = -1;
};

TEST_F(RfReader, PassesTenCharacterNumbersToTheActiveScreen) {
    const struct {
        const char* what;
        QList<QByteArray> parts;
        QStringList numbers;
    } cases[] = {
        {"twelve characters send the first ten", {"E004010012AB"}, {"E004010012"}},
        {"nine characters send nothing", {"E00401001"}, {}},
        {"each event stands alone: 4 + 6 send nothing", {"E004", "010012"}, {}},
        {"a number with its line end", {"E004010012\r\n"}, {"E004010012"}},
        {"one event holding two numbers sends its first ten", {"E004010012\r\nE004010099\r\n"}, {"E004010012"}},
        {"a short event, then a whole number", {"E0040\r\n", "1234567890\r\n"}, {"1234567890"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startShell();
        TestScreen* screen = openScreen();
        for (const QByteArray& part : c.parts) send(part);
        EXPECT_EQ(screen->receivedUids, c.numbers);
        // Assigning a new shell would build it while the old one still held the port, so the old
        // one is destroyed first.
        window.reset();
    }
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_F(RfReader, CharactersArrivingWithoutAnOpenTabAreDiscarded) {
    startShell();
    send("E004");
    EXPECT_TRUE(rfBuffer.isEmpty());
    TestScreen* screen = openScreen();
    // Had E004 been kept, these six characters would complete a ten-character number and the
    // screen would receive it.
    send("010012");
    EXPECT_TRUE(screen->receivedUids.isEmpty());
    EXPECT_EQ(rfBuffer, QStringLiteral("010012"));
}

TEST_F(RfReader, PortThatCannotBeOpenedIsReportedAndTheShellGoesOn) {
    env.writeFile(QStringLiteral("Kavo_J.ini"), "[RF15693]\nPORT=5\n[ComPorts]\nCOM5=/dev/kavo-no-such-port\n");
    TfrmJ0Main shell;
    EXPECT_EQ(messages.errors(), QStringList{QStringLiteral("RFID리더 포트(COM5)를 열 수 없습니다.\r"
                                                            "해당 포트를 다른 장치나 프로그램에서 사용중일 수 있습니다.")});
    EXPECT_EQ(shell.findChild<QSerialPort*>(), nullptr);
    EXPECT_TRUE(shell.OpenProgram(QStringLiteral("POS 등록"), QStringLiteral("JAI030")));
}

// An entry in the INI file wins, whatever the case of its section, its key or the port name.
// Without one, COMn becomes ttyS(n-1), so COM12 gives /dev/ttyS11, and a name that is already a
// path passes unchanged.
TEST(ComPortNames, MapToDevicePaths) {
    ShellEnvironment env;
    env.writeFile(QStringLiteral("Kavo_J.ini"), "[comports]\ncom3=/dev/ttyUSB0\n");
    const struct {
        QString port;
        QString device;
    } cases[] = {
        {QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0")},
        {QStringLiteral("com3"), QStringLiteral("/dev/ttyUSB0")},
        {QStringLiteral("COM1"), QStringLiteral("/dev/ttyS0")},
        {QStringLiteral("COM12"), QStringLiteral("/dev/ttyS11")},
        {QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyACM0")},
    };
    for (const auto& c : cases) EXPECT_EQ(ComPort::devicePath(c.port), c.device) << c.port.toStdString();
    EXPECT_EQ(ComPort::devicePath(0), QString());
}
