/*
 * Turns labels, fields, expressions, run values, shapes and pictures into painter calls, and
 * supplies the fonts and text measuring for them. PrintText::paint does the drawing for the text
 * elements and asks the subclass's textFor for the string; shapes and images draw themselves.
 * Positions are kept in millimetres and become device dots through the context's toDevice. The
 * context also records the font and pen colour the painter holds, so code that changes the pen
 * must clear that record.
 */
#include "framework/print/PrintElements.h"
#include "framework/data/RecordSet.h"
#include "framework/NumberFormat.h"
#include <QFontMetricsF>
#include <QPainter>

// Nanum Barun Gothic rather than Nanum Gothic: the latter draws the blank with the glyph it also
// gives the control characters, so the PDF text would read U+0001 wherever a blank was printed
// (copying and searching the saved file would fail).
QFont gulimFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("NanumBarunGothic"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont batangFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("NanumMyeongjo"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

double textWidthMm(const QFont& font, const QString& text) {
    // Measured at printer resolution on a device of known size, whatever screen there is.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // QImage takes its resolution as whole dots per metre: 1200 / 0.0254 = 47244.09, cut to
        // 47244.
        image.setDotsPerMeterX(int(1200 / 0.0254));
        image.setDotsPerMeterY(int(1200 / 0.0254));
        return image;
    }();
    const QFontMetricsF metrics(font, &device);
    // The advance is in dots at 1200 to the inch, so 600 dots give 12.7 mm.
    return metrics.horizontalAdvance(text) * 25.4 / 1200;
}

// ---- PrintRecord

bool PrintRecord::hasRow() const { return data && row >= 0 && row < data->recordCount(); }

QVariant PrintRecord::value(int r, const QString& field) const {
    // The row is checked here because expressions may ask for any row, and a record without a
    // current row passes -1. An unknown field also gives an invalid QVariant.
    if (!data || r < 0 || r >= data->recordCount()) return {};
    const int column = data->fieldIndex(field);
    return column < 0 ? QVariant() : data->cell(r, column);
}

QString PrintRecord::text(int r, const QString& field) const { return valueText(value(r, field)); }

QString PrintRecord::text(const QString& field) const { return text(row, field); }

QRectF PrintPaintContext::toDevice(const QRectF& mm) const {
    // The origin is already in dots and is not scaled. With 10 dots per mm and the origin at (100,
    // 200), a rectangle at (5, 2) of 30 x 4 mm becomes (150, 220) of 300 x 40 dots.
    return {bandOrigin.x() + mm.x() * dotsPerMm, bandOrigin.y() + mm.y() * dotsPerMm,
            mm.width() * dotsPerMm, mm.height() * dotsPerMm};
}

// ---- elements

PrintElement::PrintElement(const QString& name, const QRectF& rect, QObject* parent) : QObject(parent), m_rect(rect) {
    setObjectName(name);
}

PrintText::PrintText(const QString& name, const QRectF& rect, const QFont& font, QObject* parent)
    : PrintElement(name, rect, parent), m_font(font) {}

void PrintText::paint(PrintPaintContext& ctx) const {
    const QRectF area = ctx.toDevice(rect());
    // Filled before the text is fetched, so an element with an empty text still shows its
    // background.
    if (m_background.isValid()) ctx.painter->fillRect(area, m_background);
    const QString text = textFor(ctx);
    if (text.isEmpty()) return;
    // Neighbouring elements mostly print in equal fonts of their own: each change makes the
    // painter look its font up again, so only a font that differs is set.
    if (ctx.currentFont != &m_font && (!ctx.currentFont || *ctx.currentFont != m_font)) {
        ctx.painter->setFont(m_font);
        // This is the address of the element's own font, not a copy. The test above takes the same
        // address for the same font, so an element's font must not change while one context is in
        // use.
        ctx.currentFont = &m_font;
    }
    if (ctx.currentPen != m_color) {
        ctx.painter->setPen(m_color);
        ctx.currentPen = m_color;
    }
    int flags = Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine;
    switch (m_align) {
    case PrintAlign::Left: flags |= Qt::AlignLeft; break;
    case PrintAlign::Center: flags |= Qt::AlignHCenter; break;
    case PrintAlign::Right: flags |= Qt::AlignRight; break;
    }
    ctx.painter->drawText(area, flags, text);
}

PrintLabel::PrintLabel(const QString& name, const QString& caption, const QRectF& rect, const QFont& font, QObject* parent)
    : PrintText(name, rect, font, parent), m_caption(caption) {}

PrintField::PrintField(const QString& name, const QString& field, const QRectF& rect, const QFont& font, QObject* parent)
    : PrintText(name, rect, font, parent), m_field(field) {}

QString PrintField::textFor(const PrintPaintContext& ctx) const {
    const PrintRecord& rec = ctx.record;
    // Page bands have no current row (-1), so a field on them prints blank.
    if (!rec.hasRow()) return {};
    // The column is looked up once per record set, and a missing field (-1) is remembered too. If
    // the set's fields change while its address stays the same, resetBinding must be called or the
    // old column is read.
    if (m_boundTo != rec.data) {
        m_boundTo = rec.data;
        m_column = rec.data->fieldIndex(m_field);
    }
    if (m_column < 0) return {};
    return NumberFormat::formatValue(rec.data->cell(rec.row, m_column), m_format);
}

PrintExpr::PrintExpr(const QString& name, PrintExpression expression, const QRectF& rect, const QFont& font, QObject* parent)
    : PrintText(name, rect, font, parent), m_expression(std::move(expression)) {}

QString PrintExpr::textFor(const PrintPaintContext& ctx) const {
    // Calling an empty std::function would throw, so a missing expression prints as blank. The
    // record carries the first and last row of the band's range, from which a footer can add up
    // its group.
    return m_expression ? m_expression(ctx.record) : QString();
}

PrintSysData::PrintSysData(const QString& name, Kind kind, const QRectF& rect, const QFont& font, QObject* parent)
    : PrintText(name, rect, font, parent), m_kind(kind) {}

QString PrintSysData::textFor(const PrintPaintContext& ctx) const {
    if (!m_caption.isEmpty()) return m_caption;
    switch (m_kind) {
    case PageNumber: return QString::number(ctx.page);
    // The total of the whole report, also when only a range of pages is printed.
    case PageCount: return QString::number(ctx.pageCount);
    case DateTime: return ctx.printedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return {};
}

PrintShape::PrintShape(const QString& name, Kind kind, const QRectF& rect, QObject* parent)
    : PrintElement(name, rect, parent), m_kind(kind) {}

void PrintShape::paint(PrintPaintContext& ctx) const {
    QPainter* p = ctx.painter;
    const QRectF area = ctx.toDevice(rect());
    QPen pen(m_penColor);
    // Never thinner than one dot, so a line with pen width 0 is still drawn; only the rectangle's
    // frame is left out at 0.
    pen.setWidthF(qMax(1.0, ctx.toDevice(m_penWidth)));
    ctx.currentPen = QColor();  // the pen changes here; text sets its own again
    switch (m_kind) {
    case Rectangle:
        if (m_brush.isValid()) p->fillRect(area, m_brush);
        if (m_penWidth > 0) {
            p->setPen(pen);
            // drawRect would otherwise fill the box with whatever brush the painter holds, over
            // the fill made above.
            p->setBrush(Qt::NoBrush);
            p->drawRect(area);
        }
        break;
    case HorizontalLine: {
        p->setPen(pen);
        const double y = area.center().y();
        p->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        break;
    }
    case VerticalLine: {
        p->setPen(pen);
        const double x = area.center().x();
        p->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        break;
    }
    }
}

PrintImage::PrintImage(const QString& name, const QImage& image, const QRectF& rect, QObject* parent)
    : PrintElement(name, rect, parent), m_image(image) {}

void PrintImage::paint(PrintPaintContext& ctx) const {
    if (m_image.isNull()) return;
    const QRectF area = ctx.toDevice(rect());
    if (m_stretch) {
        ctx.painter->drawImage(area, m_image);
        return;
    }
    // The picture is enlarged or reduced until one side meets the area: 200 x 100 in an area of 40
    // x 40 dots becomes 40 x 20.
    QSizeF size = QSizeF(m_image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    // Half the size is taken off the centre on both axes, so that 40 x 20 picture starts 10 dots
    // below the top of its area.
    const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                        size.width(), size.height());
    ctx.painter->drawImage(target, m_image);
}
