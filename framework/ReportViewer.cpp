/*
 * Fetches a report over HTTP and shows it in one of two views: a text browser for HTML and plain
 * text, or a stack of drawn pages for PDF and pictures. OpenReport builds the address, fetch waits
 * for the answer in a local event loop, and showDocument picks the view from what arrived.
 * Failures along this path go through fail, which empties the viewer and reports. Private holds
 * the state they share; its content value tells zooming, printing and text extraction which view
 * and document are valid. The window at the end opens its report just after it is shown.
 */
#include "framework/ReportViewer.h"
#include "framework/session/Session.h"
#include "framework/Cp949.h"
#include "framework/Guard.h"
#include "framework/IniFile.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/print/PrintElements.h"
#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <poppler-qt6.h>

// ---- configuration

ReportServerSettings reportServerSettings() {
    const IniFile ini(programIniPath());
    const QString section = QStringLiteral("ReportServer");
    ReportServerSettings s;
    s.host = ini.readString(section, QStringLiteral("Host"), QStringLiteral("localhost"));
    s.port = ini.readInteger(section, QStringLiteral("Port"), 8080);
    // A missing SecondHost falls back to Host. It may carry its own port, as in name:8081.
    s.secondHost = ini.readString(section, QStringLiteral("SecondHost"), s.host);
    // At least one second, so a Timeout of 0 or less in the file becomes 1.
    s.timeoutSeconds = qMax(1, ini.readInteger(section, QStringLiteral("Timeout"), 30));
    s.token = ini.readString(section, QStringLiteral("Token")).trimmed();
    return s;
}

// Decides whether the token may go with a request. Host names are compared without regard to case,
// and a port left out counts as 80 on either side. The second host is parsed as a URL to split off
// a port written with it.
bool ReportServerSettings::isServer(const QUrl& url) const {
    const QString host = url.host().toLower();
    if (host.isEmpty()) return false;
    if (host == this->host.trimmed().toLower() && url.port(80) == port) return true;
    const QUrl second(QStringLiteral("http://") + secondHost.trimmed());
    return host == second.host().toLower() && url.port(80) == second.port(80);
}

QString ReportServerUrl() {
    const ReportServerSettings s = reportServerSettings();
    return QStringLiteral("http://%1:%2/REPORT/영업장관리/").arg(s.host).arg(s.port);
}

QString SecondReportServerUrl() {
    // The backslashes are turned into slashes by requestUrl before the address is used.
    return QStringLiteral("http://") + reportServerSettings().secondHost + QStringLiteral("\\report\\영업장관리\\");
}

namespace {

constexpr int kPageGap = 10;  // pixels around and between pages

// Pages (of a PDF document, or one picture) stacked on a grey desk, drawn as they come into
// sight: only the pages on screen are rendered, and a few are kept.
class PageView final : public QWidget {
public:
    using Renderer = std::function<QImage(int page, double scale)>;

    explicit PageView(QWidget* parent) : QWidget(parent) {}

    // Sizes and renderer must describe the same document, as the page index passed to the renderer
    // is an index into the sizes. The cache is keyed by page number alone, so pages of the
    // previous document have to go.
    void setPages(QList<QSizeF> sizes, Renderer renderer) {
        m_sizes = std::move(sizes);
        m_renderer = std::move(renderer);
        m_cache.clear();
        relayout();
    }
    void setScale(double scale) {
        if (qFuzzyCompare(scale, m_scale)) return;
        m_scale = scale;
        // Cached images were rendered for the old scale.
        m_cache.clear();
        relayout();
    }
    double widestPage() const {
        double w = 0;
        for (const QSizeF& s : m_sizes) w = qMax(w, s.width());
        return w;
    }
    QSizeF firstPage() const { return m_sizes.value(0); }
    int pageCount() const { return int(m_sizes.size()); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Dark));
        for (int i = 0; i < m_sizes.size(); ++i) {
            const QRect area = pageRect(i);
            // Skipping pages outside the exposed area is what keeps a long document from being
            // rendered as a whole.
            if (!area.intersects(event->rect())) continue;
            painter.fillRect(area, Qt::white);
            painter.drawImage(area.topLeft(), page(i));
            painter.setPen(Qt::black);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
    }

private:
    // Adds up the heights of the pages before this one, with the same rounding and gaps as
    // relayout, so that the last page ends inside the widget. With pages 842 high at scale 0.5,
    // the second starts at 10 + 421 + 10 = 441. A page is centred, but never closer to the left
    // edge than the gap.
    QRect pageRect(int index) const {
        int y = kPageGap;
        for (int i = 0; i < index; ++i) y += qRound(m_sizes[i].height() * m_scale) + kPageGap;
        const QSize size = (m_sizes[index] * m_scale).toSize();
        return {qMax(kPageGap, (width() - size.width()) / 2), y, size.width(), size.height()};
    }

    QImage page(int index) {
        auto cached = m_cache.constFind(index);
        if (cached != m_cache.constEnd()) return *cached;
        // The seventh different page empties the cache instead of pushing out the oldest, which
        // bounds the memory held; pages still in sight are rendered again at the next paint. A
        // null image is cached too, so a page that failed is not tried at every paint.
        if (m_cache.size() >= 6) m_cache.clear();
        const QImage image = m_renderer ? m_renderer(index, m_scale) : QImage();
        m_cache.insert(index, image);
        return image;
    }

    void relayout() {
        int height = kPageGap;
        for (const QSizeF& s : m_sizes) height += qRound(s.height() * m_scale) + kPageGap;
        // The scroll area takes its scroll range from this fixed size.
        setFixedSize(qRound(widestPage() * m_scale) + 2 * kPageGap, height);
        update();
    }

    QList<QSizeF> m_sizes;  // at 100 %, in screen pixels
    Renderer m_renderer;
    QHash<int, QImage> m_cache;
    double m_scale = 1;
};

// The charset an HTML or text answer names, in its header or in a meta tag.
QString charsetOf(const QByteArray& body, const QString& contentType) {
    static const QRegularExpression inHeader(QStringLiteral("charset\\s*=\\s*\"?([\\w.:-]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = inHeader.match(contentType);
    // The header has precedence. The body is searched in its first 2048 bytes only, read as
    // Latin-1 because that accepts any byte and leaves the ASCII of a meta tag intact.
    if (!m.hasMatch()) m = inHeader.match(QString::fromLatin1(body.left(2048)));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString decodeText(const QByteArray& body, const QString& contentType) {
    static const QStringList korean = {QStringLiteral("euc-kr"), QStringLiteral("cp949"), QStringLiteral("ks_c_5601-1987"),
                                       QStringLiteral("x-windows-949"), QStringLiteral("windows-949")};
    // A charset outside this list, or none at all, is read as UTF-8.
    return korean.contains(charsetOf(body, contentType)) ? Cp949::decode(body) : QString::fromUtf8(body);
}

// The order decides. The PDF signature counts even against the declared type, so a PDF sent as
// text/html is still shown as pages; then the declared type is believed; only a type not handled
// here leads to a look at the content itself. None means that nothing here can show it.
ReportViewer::Content sniff(const QByteArray& body, const QString& contentType) {
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    if (type == u"application/pdf" || body.startsWith("%PDF-")) return ReportViewer::Content::Pdf;
    if (type.startsWith(u"image/")) return ReportViewer::Content::Image;
    if (type == u"text/html" || type == u"application/xhtml+xml") return ReportViewer::Content::Html;
    if (type == u"text/plain") return ReportViewer::Content::Text;
    const QByteArray start = body.left(512).trimmed().toLower();
    if (start.startsWith("<!doctype html") || start.startsWith("<html")) return ReportViewer::Content::Html;
    if (!QImage::fromData(body).isNull()) return ReportViewer::Content::Image;
    return ReportViewer::Content::None;
}

QString addressLine(const QString& address) { return QStringLiteral("\r\r주소: ") + address; }

// What an error answer without a text of its own means to the clerk.
QString refusalText(int status) {
    switch (status) {
    case 401:
    case 403: return QStringLiteral("리포트 서버가 이 컴퓨터의 요청을 받지 않습니다. 전산 담당자에게 문의하십시오.");
    case 404: return QStringLiteral("리포트 서버에 이 리포트가 없습니다.");
    case 408: return QStringLiteral("리포트 서버가 요청을 기다리다 연결을 끊었습니다. 다시 조회하십시오.");
    default:
        // A status of 500 and above is put down to the server, while the remaining ones ask the
        // user to check the search conditions.
        return status >= 500 ? QStringLiteral("리포트 서버에 문제가 있어 리포트를 만들지 못했습니다. 잠시 후 다시 조회하십시오.")
                             : QStringLiteral("리포트 서버가 이 요청을 받지 않습니다. 조회 조건을 확인하십시오.");
    }
}

}  // namespace

struct ReportViewer::Private {
    // 0: the zoom ratio holds; 1: the widest page fills the width; 2: the first page must fit in
    // height as well.
    int autoAdjust = 0;
    // In percent. Text follows it in every mode, pages only while autoAdjust is 0.
    int zoomRatio = 100;
    // 0 means the timeout from the settings.
    int timeoutMs = 0;
    // True while OpenReport waits for its answer; a second OpenReport and Clear do nothing then.
    bool busy = false;
    // With failureOnce, only the first failure is reported until failureShown is reset.
    bool failureOnce = false;
    bool failureShown = false;
    // Pdf implies that pdf is set, and Image that image is not null; other methods use them
    // without a check.
    Content content = Content::None;

    QNetworkAccessManager* network = nullptr;
    QToolButton* printButton = nullptr;
    QToolButton* zoomOutButton = nullptr;
    QToolButton* zoomInButton = nullptr;
    QLabel* zoomLabel = nullptr;
    QStackedWidget* stack = nullptr;
    QTextBrowser* browser = nullptr;
    QScrollArea* scroll = nullptr;
    PageView* pages = nullptr;
    double browserFontPt = 10;

    // The page renderers read pdf and image through this struct at each call rather than holding
    // copies.
    std::unique_ptr<Poppler::Document> pdf;
    QImage image;
    // The factor last applied to the pages, 1 being 100 %; it differs from zoomRatio when the
    // pages are fitted.
    double scale = 1;
};

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("panViewerTools"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 1, 2, 1);
    barLayout->setSpacing(2);
    const auto button = [&](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        barLayout->addWidget(b);
        return b;
    };
    d->printButton = button("tbnPrint", QStringLiteral("인쇄"), QStringLiteral("리포트 인쇄"));
    d->zoomOutButton = button("tbnZoomOut", QStringLiteral("－"), QStringLiteral("축소"));
    d->zoomInButton = button("tbnZoomIn", QStringLiteral("＋"), QStringLiteral("확대"));
    d->zoomLabel = new QLabel(bar);
    d->zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    barLayout->addWidget(d->zoomLabel);
    barLayout->addStretch(1);
    layout->addWidget(bar);

    d->stack = new QStackedWidget(this);
    d->browser = new QTextBrowser(d->stack);
    d->browser->setObjectName(QStringLiteral("txtReport"));
    // A click on a link must not replace the report in the browser.
    d->browser->setOpenLinks(false);
    // The print font, so that a printed or saved copy keeps its blanks as text (see gulimFont).
    d->browser->document()->setDefaultFont(gulimFont(d->browserFontPt));
    d->scroll = new QScrollArea(d->stack);
    d->scroll->setObjectName(QStringLiteral("scrReport"));
    d->scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->scroll->setBackgroundRole(QPalette::Dark);
    d->pages = new PageView(d->scroll);
    d->scroll->setWidget(d->pages);
    d->stack->addWidget(d->browser);
    d->stack->addWidget(d->scroll);
    layout->addWidget(d->stack, 1);

    // The clicks run inside guard, as printing and zooming are started here straight from the
    // event loop.
    connect(d->printButton, &QToolButton::clicked, this, [this] { guard([this] { printReport(); }); });
    connect(d->zoomOutButton, &QToolButton::clicked, this, [this] { guard([this] { zoomBy(-10); }); });
    connect(d->zoomInButton, &QToolButton::clicked, this, [this] { guard([this] { zoomBy(10); }); });
    // Sets the empty state and the zoom label; it touches the browser, the pages, the stack and
    // the print button, so all of them must exist by now.
    clearDocument();
}

// Defined here because the unique_ptr needs the complete Private to delete it.
ReportViewer::~ReportViewer() = default;

int ReportViewer::AutoAdjust() const { return d->autoAdjust; }

void ReportViewer::setAutoAdjust(int mode) {
    // Other modes are pulled to the nearest valid one, so 5 becomes 2.
    d->autoAdjust = qBound(0, mode, 2);
    applyZoom();
}

int ReportViewer::ZoomRatio() const { return d->zoomRatio; }

void ReportViewer::setZoomRatio(int percent) {
    d->zoomRatio = qBound(10, percent, 800);
    applyZoom();
}

void ReportViewer::setTimeout(int milliseconds) { d->timeoutMs = qMax(0, milliseconds); }

ReportViewer::Content ReportViewer::content() const { return d->content; }

// HTML, text and a picture count as one page; printReport uses this as the upper end of the page
// range.
int ReportViewer::pageCount() const {
    switch (d->content) {
    case Content::None: return 0;
    case Content::Pdf: return d->pdf->numPages();
    default: return 1;
    }
}

// PDF pages are joined with form feeds. A page that cannot be loaded is left out, so the parts
// need not match page numbers. A picture has no text.
QString ReportViewer::documentText() const {
    switch (d->content) {
    case Content::Html:
    case Content::Text: return d->browser->toPlainText();
    case Content::Pdf: {
        QStringList pages;
        for (int i = 0; i < d->pdf->numPages(); ++i)
            if (std::unique_ptr<Poppler::Page> page = d->pdf->page(i)) pages << page->text(QRectF());
        return pages.join(u'\f');
    }
    default: return {};
    }
}

double ReportViewer::scale() const { return d->scale; }

// The whole params string becomes the single query value rp. Percent-encoding it first keeps
// characters such as & and = from splitting it: "a=1&b" gives rp=a%3D1%26b. StrictMode takes the
// encoded text as it is. A query already in the address is replaced when params are given.
QUrl ReportViewer::requestUrl(const QString& url, const QString& params) {
    QString address = url.trimmed();
    address.replace(u'\\', u'/');
    QUrl request(address, QUrl::TolerantMode);
    if (!params.isEmpty())
        request.setQuery(QStringLiteral("rp=") + QString::fromLatin1(QUrl::toPercentEncoding(params)), QUrl::StrictMode);
    return request;
}

bool ReportViewer::OpenReport(const QString& url, const QString& params) {
    if (d->busy) return false;  // a report is on its way already
    const QUrl request = requestUrl(url, params);
    const QString scheme = request.scheme().toLower();
    // Without a scheme and a host there is nothing to connect to, and other schemes such as file
    // are refused.
    if (!request.isValid() || request.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        return fail(QStringLiteral("리포트 주소가 올바르지 않습니다.") + addressLine(url));
    }
    // The viewer can be destroyed while fetch runs the event loop, so busy is reset only if it
    // still exists.
    QPointer<ReportViewer> alive(this);
    d->busy = true;
    const bool shown = fetch(request, url);
    if (alive) d->busy = false;
    return shown;
}

void ReportViewer::Clear() {
    if (!d->busy) clearDocument();
}

// Turning the setting on or off also rearms the notice, so the next failure is shown in either
// case.
void ReportViewer::setFailureNoticeOnce(bool on) {
    d->failureOnce = on;
    d->failureShown = false;
}

void ReportViewer::rearmFailureNotice() { d->failureShown = false; }

// The old document is cleared even when the message is held back, so a stale report never stays on
// screen after a failure. The result is false throughout, which lets callers return it directly.
bool ReportViewer::fail(const QString& message, const QString& detail) {
    clearDocument();
    if (d->failureOnce && d->failureShown) return false;
    d->failureShown = true;
    if (detail.isEmpty()) ShowError(message);
    else messageSink().errorWithDetail(message, detail);
    return false;
}

bool ReportViewer::fetch(const QUrl& request, const QString& address) {
    // Created at the first request and owned by the viewer, so that replies still open go with it.
    if (!d->network) d->network = new QNetworkAccessManager(this);
    QNetworkRequest get(request);
    get.setRawHeader("Accept", "text/html, application/pdf, image/*;q=0.9, text/plain;q=0.8, */*;q=0.5");
    // Redirects are followed, but not from https to http.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const ReportServerSettings server = reportServerSettings();
    // The token is attached only when the target is one of the configured servers; a report from
    // elsewhere is requested without it.
    if (!server.token.isEmpty() && server.isServer(request)) {
        get.setRawHeader("Authorization", "Bearer " + server.token.toUtf8());
        // The token goes to the report server only, never on to where it might redirect.
        get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkReply* reply = d->network->get(get);

    // Wait here until the answer is in, as the screens expect; what the user types meanwhile is
    // not delivered, so nothing can start a second request.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // abort makes the reply emit finished, which ends the loop. The flag is set first because an
    // aborted reply otherwise looks like any other network error.
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // setTimeout has precedence over the settings; without it, a configured 30 waits 30000 ms.
    timer.start(d->timeoutMs > 0 ? d->timeoutMs : server.timeoutSeconds * 1000);
    QPointer<ReportViewer> alive(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // If the reply is finished already, its signal will not come again and the loop would have
    // nothing to end it but the timer.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    if (!alive) return false;  // the screen went away meanwhile, and the reply with it
    timer.stop();

    // Releases the reply on every return below. deleteLater is used because Qt does not allow a
    // reply to be deleted directly in a slot of its finished signal.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply, [](QNetworkReply* r) { r->deleteLater(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before error(), which is also set after an abort and would be reported as a failed
    // connection.
    if (timedOut) return fail(QStringLiteral("리포트 서버가 응답하지 않습니다.") + addressLine(address));
    // An HTTP error status sets error() as well, so it is handled first to give the clerk the more
    // exact text.
    if (status >= 400) {
        // The server's own explanation when it sent one as plain text, else what the status means;
        // the status and the address only in the details, for whoever keeps the server.
        QString said;
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        if (type.section(u';', 0, 0).trimmed().toLower() == u"text/plain")
            said = decodeText(reply->readAll().left(4000), type).trimmed();
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return fail(QStringLiteral("리포트를 열지 못했습니다.\r\r") + (said.isEmpty() ? refusalText(status) : said),
                    QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed() + addressLine(address));
    }
    if (reply->error() != QNetworkReply::NoError)
        return fail(QStringLiteral("리포트 서버에 연결할 수 없습니다.") + addressLine(address) +
                    QStringLiteral("\r에러내용: ") + reply->errorString());
    if (!showDocument(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString()))
        return fail(QStringLiteral("리포트 문서를 표시할 수 없습니다.") + addressLine(address));
    return true;
}

// Returns false when the body is empty or cannot be shown; fetch then calls fail, which clears
// what was left half set. The content value is assigned only near the end, once a view has been
// filled.
bool ReportViewer::showDocument(const QByteArray& body, const QString& contentType) {
    if (body.isEmpty()) return false;
    // The old document is dropped before the new one is read, so only one is held in memory.
    d->pdf.reset();
    d->image = QImage();
    const Content kind = sniff(body, contentType);
    switch (kind) {
    case Content::None: return false;
    case Content::Html:
        d->browser->setHtml(decodeText(body, contentType));
        d->stack->setCurrentWidget(d->browser);
        break;
    case Content::Text:
        d->browser->setPlainText(decodeText(body, contentType));
        d->stack->setCurrentWidget(d->browser);
        break;
    case Content::Image: {
        d->image = QImage::fromData(body);
        // The declared type may say image while the data cannot be decoded.
        if (d->image.isNull()) return false;
        // The picture is a single page, one image pixel to a screen pixel at 100 %. Each scaling
        // starts from the original, so zooming in and out does not add up losses.
        d->pages->setPages({QSizeF(d->image.size())}, [this](int, double scale) {
            return d->image.scaled((QSizeF(d->image.size()) * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        });
        d->stack->setCurrentWidget(d->scroll);
        break;
    }
    case Content::Pdf: {
        d->pdf = Poppler::Document::loadFromData(body);
        // A document that needs a password counts as not showable, like a damaged or empty one.
        if (!d->pdf || d->pdf->isLocked() || d->pdf->numPages() == 0) {
            d->pdf.reset();
            return false;
        }
        d->pdf->setRenderHint(Poppler::Document::Antialiasing);
        d->pdf->setRenderHint(Poppler::Document::TextAntialiasing);
        const double dpi = logicalDpiX();
        QList<QSizeF> sizes;
        for (int i = 0; i < d->pdf->numPages(); ++i) {
            std::unique_ptr<Poppler::Page> page = d->pdf->page(i);
            // PDF sizes are in points, 72 to the inch: a width of 595 at 96 dpi becomes about 793
            // pixels. A page that cannot be loaded still gets a place, which keeps the indexes of
            // the later pages right.
            sizes << (page ? page->pageSizeF() * dpi / 72.0 : QSizeF(595, 842));
        }
        d->pages->setPages(sizes, [this, dpi](int index, double scale) {
            std::unique_ptr<Poppler::Page> page = d->pdf ? d->pdf->page(index) : nullptr;
            // Rendering at dpi * scale gives an image of about the size that pageRect reserves for
            // it.
            return page ? page->renderToImage(dpi * scale, dpi * scale) : QImage();
        });
        d->stack->setCurrentWidget(d->scroll);
        break;
    }
    }
    // Must come before applyZoom, which reads it to choose between fitting pages and scaling text.
    d->content = kind;
    d->printButton->setEnabled(true);
    applyZoom();
    d->scroll->verticalScrollBar()->setValue(0);
    return true;
}

void ReportViewer::clearDocument() {
    // Set before applyZoom below, so that the zoom is worked out for an empty viewer and no page
    // is fitted.
    d->content = Content::None;
    d->pdf.reset();
    d->image = QImage();
    d->browser->clear();
    d->pages->setPages({}, {});
    d->stack->setCurrentWidget(d->browser);
    d->printButton->setEnabled(false);
    applyZoom();
}

// Works out the factor for pages and text and shows it in the label. In mode 2, a viewport of 420
// by 520 leaves 400 by 500 after the gaps; a page of 800 by 1200 then gives 0.5 by width and about
// 0.417 by height, and the smaller one is taken and shown as 42%. Without pages to fit, the zoom
// ratio holds.
void ReportViewer::applyZoom() {
    double scale = d->zoomRatio / 100.0;
    const bool paged = d->content == Content::Pdf || d->content == Content::Image;
    if (paged && d->autoAdjust != 0 && d->pages->widestPage() > 0) {
        const QSize room = d->scroll->viewport()->size() - QSize(2 * kPageGap, 2 * kPageGap);
        scale = room.width() / d->pages->widestPage();
        if (d->autoAdjust == 2 && d->pages->firstPage().height() > 0)
            scale = qMin(scale, room.height() / d->pages->firstPage().height());
        // A very small or not yet laid out viewport would otherwise give a factor near zero or
        // below.
        scale = qMax(0.1, scale);
    }
    d->scale = scale;
    d->pages->setScale(scale);
    QFont font = d->browser->document()->defaultFont();
    // Text is zoomed through its font size, always from the base size so that repeated calls do
    // not add up. For paged content the browser is hidden and keeps the base size.
    font.setPointSizeF(d->browserFontPt * (paged ? 1.0 : d->zoomRatio / 100.0));
    d->browser->document()->setDefaultFont(font);
    d->zoomLabel->setText(QStringLiteral("%1%").arg(qRound(scale * 100)));
}

// Starts from the size on screen and rounds down to tens before stepping: from a fitted 47 %,
// zooming in gives 50 and zooming out 30. Fitting is switched off first, as setZoomRatio applies
// the zoom at once and the fit would override it.
void ReportViewer::zoomBy(int step) {
    const int current = d->autoAdjust == 0 ? d->zoomRatio : qRound(d->scale * 100);
    d->autoAdjust = 0;
    setZoomRatio((current / 10) * 10 + step);
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only fitted pages depend on the window's size.
    if (d->autoAdjust != 0) applyZoom();
}

bool ReportViewer::printReport() {
    if (d->content == Content::None) return false;
    QPrinter printer(QPrinter::HighResolution);
    if (d->content == Content::Pdf || d->content == Content::Image) {
        const QSizeF first = d->pages->firstPage();
        // The first page sets the orientation offered in the dialog, and it holds for the whole
        // job.
        printer.setPageOrientation(first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    dialog.setMinMax(1, pageCount());
    if (Modal::exec(&dialog) != QDialog::Accepted) return false;

    if (d->content == Content::Html || d->content == Content::Text) {
        // The browser's document does its own page breaks and drawing, so the page loop below is
        // for PDF and pictures only.
        d->browser->document()->print(&printer);
        return true;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError(QStringLiteral("인쇄를 시작할 수 없습니다.\r\r프린터: ") + printer.printerName());
        return false;
    }
    const QRectF pageArea = printer.pageRect(QPrinter::DevicePixel);
    // Pages are rendered at 300 dpi at most and enlarged by drawImage when the printer is finer; a
    // full page image at 1200 dpi would need 16 times the memory.
    const double dpi = qMin(300, printer.resolution());
    // Qt reports 0 when no range was chosen, which means every page.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? printer.toPage() : pageCount();
    for (int number = from; number <= to; ++number) {
        QImage image = d->image;
        if (d->content == Content::Pdf) {
            std::unique_ptr<Poppler::Page> page = d->pdf->page(number - 1);
            image = page ? page->renderToImage(dpi, dpi) : QImage();
        }
        // The printer starts on a fresh sheet, so a new one is asked for only from the second page
        // on. It comes before the null test: a page that fails to render leaves a blank sheet and
        // the others keep their places.
        if (number > from) printer.newPage();
        if (image.isNull()) continue;
        // Fills the printable area without distortion: a 1000 by 2000 image on an area of 3000 by
        // 4000 is drawn 2000 by 4000.
        const QSizeF size = QSizeF(image.size()).scaled(pageArea.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF(0, 0), size), image);
    }
    // Ending the painter finishes the document and hands it to the printer.
    painter.end();
    return true;
}

// ---- ReportViewerWindow

ReportViewerWindow::ReportViewerWindow(const QString& formName, const QString& reportUrl, QWidget* parent)
    : QWidget(parent, Qt::Window), m_reportUrl(reportUrl) {
    setObjectName(formName);
    setWindowTitle(formName);
    // Closing the window destroys it with its viewer, so a caller should not keep a plain pointer
    // to it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(696, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Rdviewer401 = new ReportViewer(this);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    layout->addWidget(Rdviewer401);
}

// Only kept here; the values reach the viewer when the window is shown.
void ReportViewerWindow::setViewerSettings(int autoAdjust, int zoomRatio) {
    m_autoAdjust = autoAdjust;
    m_zoomRatio = zoomRatio;
}

void ReportViewerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // shown again by the window system (restored), not by the program
    // Opened once the window is on screen, so that the caller's show() returns at once.
    QTimer::singleShot(0, this, [this] {
        guard([this] {
            // The fit and zoom are set before the report is opened, so its pages are laid out once
            // at the right size. The address and ReportParams are read only now, so a caller may
            // still set the parameters right after show().
            Rdviewer401->setAutoAdjust(m_autoAdjust);
            Rdviewer401->setZoomRatio(m_zoomRatio);
            Rdviewer401->OpenReport(reportUrl(), ReportParams);
        });
    });
}
