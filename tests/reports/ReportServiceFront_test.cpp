#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportPdf.h"
#include "tests/reports/ReportServer.h"
#include "tests/reports/TakenPort.h"
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <algorithm>
#include <condition_variable>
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

    // The first of the lines that holds the text; empty when none does.
    static QString lineWith(const QStringList& lines, const QString& text) {
        for (const QString& l : lines)
            if (l.contains(text)) return l;
        return QString();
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

// A raw connection to the service, for what an HTTP client would not send; from another address
// of this computer's loopback network where one is given ("127.0.0.2"), as another client.
class RawClient {
public:
    explicit RawClient(int port, const char* from = nullptr) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (from) {
            sockaddr_in at{};
            at.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &at.sin_addr);
            ::bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
        }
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
    bool send(const QByteArray& bytes) {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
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

    // Sends no more, as a client does that has sent all it will.
    void endSending() { ::shutdown(m_fd, SHUT_WR); }
    // One answer whole, its header and the body its length says; what follows is kept for the
    // next. Empty when the connection ends first.
    QByteArray response() {
        while (!m_got.contains("\r\n\r\n") && receive()) {
        }
        const qsizetype head = m_got.indexOf("\r\n\r\n");
        if (head < 0) return {};
        static const QRegularExpression length(u"\r\nContent-Length: *(\\d+)"_s, QRegularExpression::CaseInsensitiveOption);
        const qsizetype whole =
            head + 4 + length.match(QString::fromLatin1(m_got.left(head))).captured(1).toLongLong();
        while (m_got.size() < whole && receive()) {
        }
        const QByteArray one = m_got.left(whole);
        m_got.remove(0, whole);
        return one;
    }

    bool readable() const {
        pollfd fd{m_fd, POLLIN, 0};
        return ::poll(&fd, 1, 0) == 1;
    }
    // Whatever arrives until the connection ends or 10 s pass.
    QByteArray answer() {
        QByteArray got;
        char buf[4096];
        for (ssize_t n; (n = ::recv(m_fd, buf, sizeof buf, 0)) > 0;) got.append(buf, n);
        return got;
    }

private:
    bool receive() {
        char buf[4096];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n > 0) m_got.append(buf, n);
        return n > 0;
    }

    int m_fd = -1;
    bool m_connected = false;
    QByteArray m_got;  // received, not yet taken as an answer
};

// n addresses of this computer's loopback network from the first one on ("127.0.0.2",
// "127.0.0.3", ...); each is another client to the service.
std::vector<std::string> loopbackAddresses(const char* first, int n) {
    in_addr at{};
    ::inet_pton(AF_INET, first, &at);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        char text[INET_ADDRSTRLEN] = {};
        const in_addr next{htonl(ntohl(at.s_addr) + uint32_t(i))};
        out.push_back(::inet_ntop(AF_INET, &next, text, sizeof text));
    }
    return out;
}

// Clients that each send a request's header one byte every 2 seconds, the first one at once;
// from the addresses given in turn, or from 127.0.0.1 where none is.
class SlowSenders {
public:
    SlowSenders(int port, int count, const char* from) : SlowSenders(port, count, from ? std::vector<std::string>{from} : std::vector<std::string>{}) {}
    SlowSenders(int port, int count, const std::vector<std::string>& from) {
        for (int i = 0; i < count; ++i)
            m_clients.push_back(std::make_unique<RawClient>(port, from.empty() ? nullptr : from[size_t(i) % from.size()].c_str()));
        m_thread = std::thread([this] {
            static const char request[] = "GET /REPORT/%EC%98%81%EC%97%85%EC%9E%A5/x.mrd HTTP/1.1\r\nHost: x\r\n";
            std::unique_lock lock(m_mutex);
            for (size_t at = 0; !m_stop; at = (at + 1) % (sizeof request - 1)) {
                for (const auto& c : m_clients) c->send(QByteArray(request + at, 1));
                m_wake.wait_for(lock, std::chrono::seconds(2), [this] { return m_stop; });
            }
        });
    }
    ~SlowSenders() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool allConnected() const {
        return std::all_of(m_clients.begin(), m_clients.end(), [](const auto& c) { return c->connected(); });
    }
    RawClient& client(size_t i) { return *m_clients[i]; }

private:
    std::vector<std::unique_ptr<RawClient>> m_clients;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

// Peak memory of this process since the last reset (the service runs in it), in kB.
qint64 peakKb() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
bool resetPeak() {
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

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
    const QRegularExpression line(uR"re(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}) 127\.0\.0\.1 GET "([^"]*)" (\d{3}) (\d+) (\d+)(?: "(.*)")?$)re"_s);
    const QString drawnLine = lineWith(lines, u"\" 200 "_s);
    const QRegularExpressionMatch first = line.match(drawnLine);
    ASSERT_TRUE(first.hasMatch()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(first.captured(2), u"환급기일일마감"_s);
    EXPECT_EQ(first.captured(3), u"200"_s);
    EXPECT_EQ(first.captured(4).toLongLong(), drawn.body.size());
    EXPECT_FALSE(first.hasCaptured(6)) << "no text after a report";

    const QString refusedLine = lineWith(lines, u"\" 400 "_s);
    const QRegularExpressionMatch refused = line.match(refusedLine);
    ASSERT_TRUE(refused.hasMatch()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(refused.captured(2), u"환급기일일마감"_s);
    EXPECT_EQ(refused.captured(3), u"400"_s);
    EXPECT_TRUE(refused.captured(6).startsWith(u"리포트의 자료가 너무 많습니다"_s)) << refusedLine.toStdString();
    EXPECT_FALSE(lineWith(lines, u"\"없는리포트\" 404"_s).isEmpty()) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(lines, u"\"/favicon.ico\" 404"_s).isEmpty()) << lines.join(u'\n').toStdString();
}

// A request that carries a body is answered 413 at once, before the body is read.
TEST_P(ServiceFrontHttp, RefusesARequestBodyWithoutReadingIt) {
    for (const QByteArray& framing : {QByteArray("Content-Length: 200000000"), QByteArray("Transfer-Encoding: chunked"),
                                      QByteArray("Content-Length: 10\r\nExpect: 100-continue")}) {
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

// A body is refused on the length it declares, before any of it is read: a client that goes on
// sending what it declared (500 MB) gets its 413 and costs the service no memory.
TEST_P(ServiceFrontHttp, RefusesADeclaredBodyBeforeReadingIt) {
    ASSERT_EQ(get(closing("20240611")).status, 200);  // the worker has its connection and fonts
    ASSERT_TRUE(resetPeak());
    const qint64 before = peakKb();
    RawClient client(m_port);
    ASSERT_TRUE(client.connected());
    std::thread sender([&client] {
        if (!client.send("POST /REPORT/%EC%98%81/x.mrd HTTP/1.1\r\nHost: x\r\nContent-Length: 524288000\r\n\r\n")) return;
        const QByteArray part(64 * 1024, 'a');
        for (int i = 0; i < 400 && client.send(part); ++i) {  // 25 MB of it, or until the service hangs up
        }
    });
    const QByteArray head = client.answerHead();
    sender.join();
    EXPECT_TRUE(head.startsWith("HTTP/1.1 413")) << head.left(200).constData();
    EXPECT_LT(peakKb() - before, 10 * 1024) << "kB more at the peak";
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

// The log holds a refusal as its text and its length as the service made it, whatever the
// compression the client accepted; and the client of a request the HTTP library refuses itself
// (an address too long, a request line it cannot read).
TEST_P(ServiceFrontHttp, LogsRefusalsAsTextWithTheirClient) {
    httplib::Client client("127.0.0.1", m_port);
    client.set_url_encode(false);
    client.set_decompress(false);
    const httplib::Result refused = client.Get(closing("20240610").c_str(), {{"Accept-Encoding", "br, gzip, deflate"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_FALSE(refused->get_header_value("Content-Encoding").empty()) << "the refusal went out compressed";
    {
        RawClient longAddress(m_port);
        longAddress.send("GET /" + QByteArray(100000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_TRUE(longAddress.answerHead().startsWith("HTTP/1.1 414"));
    }
    {
        RawClient garbled(m_port);
        garbled.send("HELLO\r\n\r\n");
        EXPECT_TRUE(garbled.answerHead().startsWith("HTTP/1.1 400"));
    }
    {
        RawClient cutShort(m_port);  // sends part of a request, and no more
        cutShort.send("GET /REPORT/%EC%98%81");
        cutShort.endSending();
        EXPECT_TRUE(cutShort.answerHead().startsWith("HTTP/1.1 400"));
    }
    const QStringList lines = logLines(4);
    const QString text = u"리포트의 자료가 너무 많습니다: 4행을 넘습니다"_s;
    const QString refusedLine = lineWith(lines, text);
    ASSERT_FALSE(refusedLine.isEmpty()) << lines.join(u'\n').toStdString();
    const QRegularExpression counts(uR"re( 127\.0\.0\.1 GET "환급기일일마감" 400 (\d+) \d+ ")re"_s);
    const QRegularExpressionMatch m = counts.match(refusedLine);
    ASSERT_TRUE(m.hasMatch()) << refusedLine.toStdString();
    httplib::Client plain("127.0.0.1", m_port);
    plain.set_url_encode(false);
    const httplib::Result again = plain.Get(closing("20240610").c_str());
    ASSERT_TRUE(again);
    EXPECT_EQ(m.captured(1).toLongLong(), qint64(again->body.size()));
    EXPECT_FALSE(lineWith(lines, u" 127.0.0.1 - \"\" 414 "_s).isEmpty()) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(lines, u" 127.0.0.1 HELLO \"\" 400 "_s).isEmpty()) << lines.join(u'\n').toStdString();
}

// A second service cannot take a port a service listens on, even one that lets its port be shared.
TEST_P(ServiceFrontHttp, NeverSharesItsPort) {
    const TakenPort taken;
    ASSERT_GT(taken.port(), 0);
    ReportService second(m_own->settings());
    EXPECT_EQ(second.bind(u"127.0.0.1"_s, taken.port()), -1);
    EXPECT_EQ(second.bind(u"127.0.0.1"_s, m_port), -1);
}

namespace {

// The time a report takes to arrive from the service on the port, at most 5 s.
qint64 reportTime(int port, const std::string& path) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_read_timeout(5, 0);
    QElapsedTimer timer;
    timer.start();
    const httplib::Result res = client.Get(path.c_str());
    EXPECT_TRUE(res && res->status == 200);
    return timer.elapsed();
}

// Requests that must arrive whole within a quarter of a second, and connections kept as long
// without one, so that a test sees the limits at work at once.
class QuickLimits : public ServiceFront {
protected:
    ReportServiceOptions serviceOptions() override {
        ReportServiceOptions options = ServiceFront::serviceOptions();
        options.connections.request = std::chrono::milliseconds(250);
        options.connections.idle = std::chrono::milliseconds(250);
        return options;
    }
};
INSTANTIATE_TEST_SUITE_P(SQLite, QuickLimits, testing::Values(DbDriver::SQLite), engineName);

}  // namespace

// One client cannot stall the others: of 140 connections from one address that each send a
// header byte every 2 seconds, 16 are served and the others refused at once (503, with why);
// beside them a report is answered within a second.
TEST_P(ServiceFrontHttp, OneClientCannotStallTheOthers) {
    ASSERT_EQ(get(closing("20240611")).status, 200);  // a worker has its connection and fonts
    SlowSenders other(m_port, 140, "127.0.0.2");
    ASSERT_TRUE(other.allConnected());
    EXPECT_LT(reportTime(m_port, closing("20240611")), 1000);
    const QStringList lines = logLines(1 + 1 + 124);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) {
                                return l.contains(u" 127.0.0.2 - \"\" 503 "_s) &&
                                       l.contains(u"연결한 수가 한도(16)에 이르렀습니다"_s);
                            }),
              124)
        << lines.mid(0, 5).join(u'\n').toStdString();
    int answered = 0;  // the refused ones have their answer, and their connection is closed
    for (size_t i = 0; i < 140; ++i)
        if (other.client(i).readable()) {
            const QByteArray answer = other.client(i).answer();
            EXPECT_TRUE(answer.startsWith("HTTP/1.1 503")) << answer.left(200).constData();
            ++answered;
        }
    EXPECT_EQ(answered, 124);
}

// Clients that send their request slowly hold no thread of the service, however many addresses
// they come from: beside 140 of them, each sending a header byte every 2 seconds, spread over 50
// addresses (each under its limit of connections), or all from this computer's own address,
// which has none, a report is answered within a second. (They would each hold a thread until
// their deadline, 5 seconds on.)
TEST_P(ServiceFrontHttp, SlowSendersFromManyAddressesHoldNoThread) {
    ASSERT_EQ(get(closing("20240611")).status, 200);  // a worker has its connection and fonts
    for (const int addresses : {50, 0}) {
        SlowSenders slow(m_port, 140, addresses ? loopbackAddresses("127.0.0.2", addresses) : std::vector<std::string>());
        ASSERT_TRUE(slow.allConnected()) << addresses;
        EXPECT_LT(reportTime(m_port, closing("20240611")), 1000) << addresses << " addresses";
        EXPECT_FALSE(slow.client(0).readable()) << "still being read: " << addresses << " addresses";
    }
    const QStringList lines = logLines(3);
    EXPECT_TRUE(lineWith(lines, u"\" 503 "_s).isEmpty()) << "none over its limit: " << lines.join(u'\n').toStdString();
}

// From this computer's own address, which has no limit of connections, 140 such clients are cut
// off once their request is late (408), each with its line in the log; a report asked for
// meanwhile does not wait for them.
TEST_P(QuickLimits, LateRequestsAreCutOff) {
    ASSERT_EQ(get(closing("20240611")).status, 200);
    SlowSenders local(m_port, 140, nullptr);
    ASSERT_TRUE(local.allConnected());
    EXPECT_LT(reportTime(m_port, closing("20240611")), 1000);
    const QByteArray late = local.client(0).answer();
    EXPECT_TRUE(late.startsWith("HTTP/1.1 408")) << late.left(200).constData();
    const QStringList lines = logLines(2 + 140);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) {
                                return l.contains(u" 127.0.0.1 "_s) && l.contains(u"\" 408 "_s) &&
                                       l.contains(u"요청이 제한 시간(0.25초) 안에 다 오지 않아 연결을 끊습니다."_s);
                            }),
              140)
        << lines.mid(0, 5).join(u'\n').toStdString();
}

// A connection is kept for the requests that follow an answer, those sent after it as those sent
// with it, and closed without a word once it has been silent for its idle time.
TEST_P(QuickLimits, KeepsAConnectionUntilItIsIdle) {
    RawClient client(m_port);
    ASSERT_TRUE(client.connected());
    const QByteArray request = "GET " + QByteArray::fromStdString(closing("20240611")) + " HTTP/1.1\r\nHost: x\r\n\r\n";
    client.send(request);
    EXPECT_TRUE(client.response().startsWith("HTTP/1.1 200"));
    client.send(request + request);
    for (int i = 0; i < 2; ++i) {
        const QByteArray answer = client.response();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << i << ": " << answer.left(200).constData();
        EXPECT_TRUE(answer.contains("%PDF-")) << i;
    }
    QElapsedTimer silent;
    silent.start();
    EXPECT_TRUE(client.answer().isEmpty());
    EXPECT_LT(silent.elapsed(), 2000);
    const QStringList lines = logLines(3);  // a line of the connection's end would be in before it
    EXPECT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u" 127.0.0.1 GET \"환급기일일마감\" 200 "_s).size(), 3) << lines.join(u'\n').toStdString();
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
