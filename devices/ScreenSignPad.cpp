/*
 * Lets a customer sign on a widget inside the dialog and serves the result through the two pad
 * interfaces. Both pads hold one SignSurface: start() clears it and admits strokes, mouse moves
 * paint into its image, and a confirm goes through only once a stroke exists, then freezes the
 * surface and turns the image into hexadecimal text. ScreenNiceSignPad keeps a status for the
 * dialog to poll and gives the text out through input(1), while ScreenKsnetSignPad emits it as a
 * signal from confirm(). The create functions at the end return these pads unless a replacement
 * factory is installed.
 */
#include "devices/SignPad.h"
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

constexpr int kStatusWaiting = 2;
constexpr int kStatusDone = 1;
constexpr int kStatusCancelled = 0;
const QSize kDataSize(128, 64);  // the signature data is this bitmap, one bit per pixel

// The on-screen pad surface: the customer signs with the mouse or a pen; the prompt lines the
// pad was given stand faintly at the top.
class SignSurface : public QWidget {
public:
    SignSurface() {
        setObjectName(QStringLiteral("signSurface"));
        setCursor(Qt::CrossCursor);
        // paintEvent() covers the whole widget with m_image, so Qt need not erase the background
        // first. This holds because each resize makes the image anew at the widget's size.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void start(const QStringList& prompt) {
        m_prompt = prompt;
        m_accepting = true;
        clear();
    }
    void stop() { m_accepting = false; }
    void clear() {
        // At least 1x1, because an image of zero size is null and could not be filled, painted on
        // or scaled.
        m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_signed = false;
        update();
    }
    bool hasSignature() const { return m_signed; }
    bool saveBitmap(const QString& path) const { return m_image.save(path, "BMP"); }

    // The signature scaled to the data size, one bit per pixel (1 = ink), rows top down, as
    // upper-case hexadecimal text.
    QString data() const {
        const QImage small = m_image.scaled(kDataSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // 128 / 8 = 16 bytes per row times 64 rows gives 1024 bytes, hence 2048 hexadecimal
        // digits.
        QByteArray bits((kDataSize.width() / 8) * kDataSize.height(), '\0');
        // Smooth scaling turns thin strokes grey, so every pixel darker than 200 counts as ink.
        // The leftmost pixel is the highest bit: pixel (10, 2) goes to byte 2 * 16 + 1 = 33 with
        // mask 0x80 >> 2 = 0x20.
        for (int y = 0; y < kDataSize.height(); ++y)
            for (int x = 0; x < kDataSize.width(); ++x)
                if (qGray(small.pixel(x, y)) < 200) bits[y * (kDataSize.width() / 8) + x / 8] |= char(0x80 >> (x % 8));
        return QString::fromLatin1(bits.toHex().toUpper());
    }

protected:
    // A resize drops the strokes drawn so far, but leaves m_accepting alone, so the customer can
    // sign again at once.
    void resizeEvent(QResizeEvent*) override { clear(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
        // The prompt is painted on the widget, not into m_image, so it stays out of the saved
        // bitmap and the signature data.
        painter.setPen(QColor(170, 170, 170));
        QStringList shown;
        for (const QString& line : m_prompt)
            if (!line.trimmed().isEmpty()) shown.append(line.simplified());
        painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignTop | Qt::AlignLeft, shown.join(QLatin1Char('\n')));
    }
    // A press only fixes where the stroke begins. A click without movement leaves no ink and does
    // not count as a signature.
    void mousePressEvent(QMouseEvent* event) override { m_last = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!m_accepting || !(event->buttons() & Qt::LeftButton)) return;
        const QPoint point = event->position().toPoint();
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(m_last, point);
        m_last = point;
        m_signed = true;
        update();
    }

private:
    QImage m_image;
    QStringList m_prompt;
    QPoint m_last;
    bool m_accepting = false;
    bool m_signed = false;
};

// Numbers are keyed on a pad of its own; the screen takes signatures only.
class ScreenNiceSignPad : public NiceSignPad {
public:
    explicit ScreenNiceSignPad(const QString& folder) : m_folder(folder) {}
    // Once the surface sits in the dialog's layout, the dialog's pad frame may delete it first.
    // The QPointer is then null and this delete does nothing.
    ~ScreenNiceSignPad() override { delete m_surface.data(); }

    int ArrvData() override { return m_status; }
    int open(int, int) override { return 1; }
    int close() override {
        m_surface->stop();
        return 1;
    }
    int request(int letter, const QString& text) override {
        // Anything but a signature request is refused with 0, and the status stays as it was.
        if (letter != 'B') return 0;
        m_surface->start({text});
        m_status = kStatusWaiting;
        return 1;
    }
    void confirm() override {
        if (!m_surface->hasSignature()) return;  // nothing signed yet: keep waiting
        m_surface->stop();
        m_surface->saveBitmap(m_folder + QStringLiteral("SignDataBmp1.bmp"));
        const QString data = m_surface->data();
        // The length is padded to four digits, so 2048 digits of data are stored as "2048"
        // followed by the data.
        m_data = QString::number(data.size()).rightJustified(4, QLatin1Char('0')) + data;
        m_status = kStatusDone;
    }
    void stopSign() override {
        m_surface->stop();
        m_status = kStatusCancelled;
    }
    void reSign() override { m_surface->clear(); }
    void cancelKeyed() override { m_status = kStatusCancelled; }
    QString input(int index) override { return index == 1 ? m_data : QString(); }
    QWidget* surface() override { return m_surface; }

private:
    QString m_folder;
    QPointer<SignSurface> m_surface = new SignSurface;
    int m_status = kStatusWaiting;
    QString m_data;
};

class ScreenKsnetSignPad : public KsnetSignPad {
public:
    ~ScreenKsnetSignPad() override { delete m_surface.data(); }

    void open(int, int) override {}
    int connected() override { return 1; }
    void inputKind(int) override {}
    void prepareSignature(int) override {}
    int signInput(const QStringList& lines) override {
        m_surface->start(lines);
        return 0;
    }
    int numberInput(const QStringList&, int, int, int) override { return -1; }
    int pinInput(const QStringList&, int, int, int) override { return -1; }
    int confirm() override {
        if (!m_surface->hasSignature()) return -1;  // nothing signed yet
        m_surface->stop();
        // A directly connected receiver runs inside this call, before confirm() returns 0.
        emit OnRecvSignData(m_surface->data());
        return 0;
    }
    int reset() override {
        m_surface->clear();
        return 0;
    }
    int cancelInput() override {
        m_surface->stop();
        return 0;
    }
    // The data argument is not used: the picture comes from the surface, which keeps its strokes
    // after stop() and so can still be saved after a confirm.
    int saveBitmap(const QString&, const QString& fileName) override { return m_surface->saveBitmap(fileName) ? 0 : -1; }
    void close() override { m_surface->stop(); }
    QWidget* surface() override { return m_surface; }

private:
    QPointer<SignSurface> m_surface = new SignSurface;
};

NiceSignPadFactory g_niceFactory;
KsnetSignPadFactory g_ksnetFactory;

}  // namespace

void setNiceSignPadFactory(NiceSignPadFactory factory) { g_niceFactory = std::move(factory); }
void setKsnetSignPadFactory(KsnetSignPadFactory factory) { g_ksnetFactory = std::move(factory); }

std::unique_ptr<NiceSignPad> createNiceSignPad(const QString& folder) {
    if (g_niceFactory) return g_niceFactory(folder);
    return std::make_unique<ScreenNiceSignPad>(folder);
}

std::unique_ptr<KsnetSignPad> createKsnetSignPad(const QString& folder) {
    // An installed factory is given the folder. The on-screen pad does without it, because
    // saveBitmap() receives the file name from its caller.
    if (g_ksnetFactory) return g_ksnetFactory(folder);
    return std::make_unique<ScreenKsnetSignPad>();
}
