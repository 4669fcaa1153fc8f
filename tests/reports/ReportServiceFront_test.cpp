#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportPdf.h"
#include "tests/reports/ReportServer.h"
#include "tests/reports/TakenPort.h"
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <algorithm>
#include <arpa/inet.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char kToken[] = "3f9c1e0b7a52d4e8a1c6";

// Five refund-machine closings on 10 June and two on 11 June.
class ServiceFront : public ReportServerTest {
protected:
    void SetUpRows() override {
        for (int i = 1; i <= 7; ++i)
            exec(u"INSERT INTO IA050DT (IDX, DEVICE_ID, SALE_DATE, DEPOSIT_AMOUNT, CURRENT_CARDCNT, CURRENT_AMOUNT) "
                 "VALUES (%1, '%1', '%2', 500000, 120, 380000)"_s.arg(i).arg(i <= 5 ? u"20240610"_s : u"20240611"_s));
    }
    ReportServiceOptions serviceOptions() override {
        ReportServiceOptions options;
        options.workers = 2;
        options.maxRows = 4;
        options.accessLog = [this](const QByteArray& line) {
            std::lock_guard lock(m_logMutex);
            m_log << QString::fromUtf8(line);
        };
        return options;
    }
    std::string closing(const char* day) const { return requestPath(u"환급기일일마감"_s, u"/rp [%1]"_s.arg(QLatin1String(day))); }

    // The access log once it holds n lines (a line is written right after its answer is sent).
    QStringList logLines(qsizetype n) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            {
                std::lock_guard lock(m_logMutex);
                if (m_log.size() >= n || waited.elapsed() > 5000) return m_log;
            }
            std::this_thread::yield();
        }
    }

    std::mutex m_logMutex;
    QStringList m_log;
};

// The same with a token and an allow-list that holds no address of this computer, on every
// address of it.
class GuardedService : public ServiceFront {
protected:
    ReportServiceOptions serviceOptions() override {
        ReportServiceOptions options = ServiceFront::serviceOptions();
        EXPECT_TRUE(options.access.allow(u"198.51.100.0/24"_s));
        EXPECT_TRUE(options.access.setToken(kToken));
        return options;
    }
    QString bindAddress() const override { return u"0.0.0.0"_s; }
};

// A raw connection to the service, for what an HTTP client would not send.
class RawClient {
public:
    explicit RawClient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(quint16(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
        timeval wait{10, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~RawClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }
    void send(const QByteArray& bytes) { (void)::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }
    // What arrives until the answer's header is complete, the connection ends or 10 s pass.
    QByteArray answerHead() {
        QByteArray got;
        char buf[4096];
        while (!got.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, n);
        }
        return got;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

}  // namespace

// More rows than the service draws at once: 400 with what to do, the report's conditions, and
// nothing drawn; at the limit the report is drawn.
TEST_P(ServiceFront, RefusesAReportOfMoreRowsThanTheLimit) {
    Reply reply = get(closing("20240610"));
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.type, u"text/plain; charset=utf-8"_s);
    EXPECT_TRUE(reply.text.startsWith(u"리포트의 자료가 너무 많습니다: 4행을 넘습니다"_s)) << reply.text.toStdString();
    EXPECT_TRUE(reply.text.contains(u"조회기간을 줄여"_s));
    EXPECT_TRUE(reply.text.contains(u"2024-06-10"_s)) << reply.text.toStdString();

    reply = get(closing("20240611"));
    EXPECT_EQ(reply.status, 200) << reply.text.toStdString();
    EXPECT_TRUE(reply.text.contains(u"380,000"_s));
}

KAVO_DB_TEST_SUITE(ServiceFront);

// Everything below is the HTTP front, the same whatever the database: SQLite only.
class ServiceFrontHttp : public ServiceFront {};
INSTANTIATE_TEST_SUITE_P(SQLite, ServiceFrontHttp, testing::Values(DbDriver::SQLite), engineName);
class GuardedServiceHttp : public GuardedService {};
INSTANTIATE_TEST_SUITE_P(SQLite, GuardedServiceHttp, testing::Values(DbDriver::SQLite), engineName);

// One line per request: time, client, method, report, status, bytes sent, milliseconds, and the
// service's text where it refused.
TEST_P(ServiceFrontHttp, LogsEveryRequest) {
    const Reply drawn = get(closing("20240611"));
    ASSERT_EQ(drawn.status, 200);
    get(closing("20240610"));
    get(requestPath(u"없는리포트"_s, u"/rp [1]"_s));
    get("/favicon.ico");

    const QStringList lines = logLines(4);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    // A line is written once its answer has gone out, so the client may have its answer, and ask
    // again, before the line is written: lines of requests that follow one another may come in
    // either order.
    const auto lineWith = [&lines](const QString& text) {
        for (const QString& l : lines)
            if (l.contains(text)) return l;
        return QString();
    };
    const QRegularExpression line(uR"re(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}) 127\.0\.0\.1 GET "([^"]*)" (\d{3}) (\d+) (\d+)(?: "(.*)")?$)re"_s);
    const QString drawnLine = lineWith(u"\" 200 "_s);
    const QRegularExpressionMatch first = line.match(drawnLine);
    ASSERT_TRUE(first.hasMatch()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(first.captured(2), u"환급기일일마감"_s);
    EXPECT_EQ(first.captured(3), u"200"_s);
    EXPECT_EQ(first.captured(4).toLongLong(), drawn.body.size());
    EXPECT_FALSE(first.hasCaptured(6)) << "no text after a report";

    const QString refusedLine = lineWith(u"\" 400 "_s);
    const QRegularExpressionMatch refused = line.match(refusedLine);
    ASSERT_TRUE(refused.hasMatch()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(refused.captured(2), u"환급기일일마감"_s);
    EXPECT_EQ(refused.captured(3), u"400"_s);
    EXPECT_TRUE(refused.captured(6).startsWith(u"리포트의 자료가 너무 많습니다"_s)) << refusedLine.toStdString();
    EXPECT_FALSE(lineWith(u"\"없는리포트\" 404"_s).isEmpty()) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(u"\"/favicon.ico\" 404"_s).isEmpty()) << lines.join(u'\n').toStdString();
}

// A request that carries a body is answered 413 at once, before the body is read.
TEST_P(ServiceFrontHttp, RefusesARequestBodyWithoutReadingIt) {
    for (const QByteArray& framing : {QByteArray("Content-Length: 200000000"), QByteArray("Transfer-Encoding: chunked")}) {
        RawClient client(m_port);
        ASSERT_TRUE(client.connected());
        QElapsedTimer timer;
        timer.start();
        client.send("POST /REPORT/%EC%98%81/x.mrd HTTP/1.1\r\nHost: x\r\n" + framing + "\r\n\r\n" + QByteArray(4000, 'a'));
        const QByteArray head = client.answerHead();
        EXPECT_TRUE(head.startsWith("HTTP/1.1 413")) << framing.constData() << ": " << head.left(200).constData();
        EXPECT_LT(timer.elapsed(), 3000) << framing.constData();
    }
    EXPECT_EQ(get(closing("20240611")).status, 200);
}

// Clients that send their request slowly, or not at all, hold a connection each but no worker:
// a report asked for meanwhile is drawn at once. (Two workers, twelve such clients, each of whom
// would hold the service for the 5 seconds it waits for the rest of a request.)
TEST_P(ServiceFrontHttp, SlowSendersDoNotHoldTheWorkers) {
    EXPECT_EQ(m_service->workerCount(), 2);
    std::vector<std::thread> warmUp;  // both workers have their connection and fonts
    for (int i = 0; i < 4; ++i) warmUp.emplace_back([this] { get(closing("20240611")); });
    for (std::thread& t : warmUp) t.join();

    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawClient>(m_port));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->send(i % 2 ? QByteArray("GET /REPORT/") : QByteArray("GET /REPORT/%EC%98%81%EC%97%85/x.mrd HTTP/1.1\r\nHo"));
    }
    QElapsedTimer timer;
    timer.start();
    const Reply reply = get(closing("20240611"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_LT(timer.elapsed(), 3000);
}

// A second service cannot take a port a service listens on, even one that lets its port be shared.
TEST_P(ServiceFrontHttp, NeverSharesItsPort) {
    const TakenPort taken;
    ASSERT_GT(taken.port(), 0);
    ReportService second(m_own->settings());
    EXPECT_EQ(second.bind(u"127.0.0.1"_s, taken.port()), -1);
    EXPECT_EQ(second.bind(u"127.0.0.1"_s, m_port), -1);
}

// Viewers that connect at the same moment while the service takes none of them yet (it is busy)
// are all let in by this computer, none left to try again a second or more later.
TEST(ReportServiceConnections, ManyConnectingAtOnceAreAllLetIn) {
    ReportService service(ConnectionSettings{});
    const int port = service.bind(u"127.0.0.1"_s, 0);
    ASSERT_GT(port, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(quint16(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> clients;
    for (int i = 0; i < 40; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        clients.push_back({fd, POLLOUT, 0});
    }
    // Each connection is made by the system at once; one left out would wait for its next try.
    QElapsedTimer waited;
    waited.start();
    int connected = 0;
    for (pollfd& c : clients) {
        const int left = int(qMax<qint64>(0, 500 - waited.elapsed()));
        int error = -1;
        socklen_t size = sizeof error;
        if (::poll(&c, 1, left) == 1 && ::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            ++connected;
        ::close(c.fd);
    }
    EXPECT_EQ(connected, 40);
}

// Without the token 403, whatever the client; this computer with the token is served; another
// address of it, not on the list, is refused even with the token.
TEST_P(GuardedServiceHttp, AsksForTheTokenAndTheAllowedAddress) {
    Reply reply = get(closing("20240611"));
    EXPECT_EQ(reply.status, 403);
    EXPECT_TRUE(reply.text.contains(u"접근 토큰을 요구합니다"_s)) << reply.text.toStdString();
    reply = get(closing("20240611"), {{"Authorization", "Bearer 3f9c1e0b7a52d4e8a1c7"}});
    EXPECT_EQ(reply.status, 403);
    EXPECT_TRUE(reply.text.contains(u"토큰이 맞지 않습니다"_s)) << reply.text.toStdString();
    const httplib::Headers withToken = {{"Authorization", std::string("Bearer ") + kToken}};
    reply = get(closing("20240611"), withToken);
    EXPECT_EQ(reply.status, 200) << reply.text.toStdString();

    QString other;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) other = address.toString();
    if (other.isEmpty()) GTEST_SKIP() << "this computer has no address besides loopback";
    reply = get(closing("20240611"), withToken, other.toStdString());
    EXPECT_EQ(reply.status, 403);
    EXPECT_TRUE(reply.text.contains(other)) << reply.text.toStdString();
    const QStringList lines = logLines(4);  // in the order the answers went out, not always that of the requests
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& l) { return l.contains(other + u" GET \"환급기일일마감\" 403"_s); }))
        << lines.join(u'\n').toStdString();
}

// Reports drawn on several threads at once come out as each one alone does.
TEST(ReportDrawing, SeveralReportsAtOnceAsEachAlone) {
    Clock::setFixed(QDateTime(QDate(2024, 6, 30), QTime(18, 0)));
    const Reports::Definition* report = Reports::find(u"환급기일일마감"_s);
    ASSERT_NE(report, nullptr);
    RecordSet rows;
    rows.setFields({u"DEVICE_ID"_s, u"DEVICE_NAME"_s, u"DEPOSIT_AMOUNT"_s, u"CURRENT_CARDCNT"_s, u"CURRENT_AMOUNT"_s});
    for (int i = 0; i < 400; ++i) rows.appendRecord({QString::number(i), u"환급기 %1호"_s.arg(i), 500000 + i, i, 380000 + i});
    const QStringList values = {u"20240610"_s};
    const QString alone = ReportServerTest::pdfText(Reports::renderPdf(*report, values, rows));
    ASSERT_TRUE(alone.contains(u"환급기399호"_s));

    std::vector<QString> texts(6);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < texts.size(); ++t)
        threads.emplace_back([&, t] { texts[t] = ReportServerTest::pdfText(Reports::renderPdf(*report, values, rows)); });
    for (std::thread& t : threads) t.join();
    for (const QString& text : texts) EXPECT_EQ(text, alone);
    Clock::setFixed({});
}
