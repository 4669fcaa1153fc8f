/*
 * Builds a band's elements, paints the band, and works out the key by which records are grouped.
 * The add functions create an element with the band as its QObject parent, so it is deleted with
 * the band, and adopt appends it to the list that paint walks. Elements therefore paint in the
 * order they were added, a later one over an earlier one. The caller of paint sets the context's
 * origin and record first.
 */
#include "framework/print/PrintBand.h"
#include "framework/data/RecordSet.h"
#include <QPainter>

PrintBand::PrintBand(const QString& name, BandType type, double heightMm, const QFont& font, QObject* parent)
    : QObject(parent), m_type(type), m_height(heightMm), m_font(font) {
    setObjectName(name);
}

PrintLabel* PrintBand::addLabel(const QString& name, const QString& caption, const QRectF& mm, PrintAlign align) {
    auto* label = adopt(new PrintLabel(name, caption, mm, m_font, this));
    label->setAlignment(align);
    return label;
}

PrintField* PrintBand::addField(const QString& name, const QString& field, const QRectF& mm, PrintAlign align,
                                const QString& displayFormat) {
    auto* element = adopt(new PrintField(name, field, mm, m_font, this));
    element->setAlignment(align);
    element->setDisplayFormat(displayFormat);
    return element;
}

PrintExpr* PrintBand::addExpr(const QString& name, PrintExpression expression, const QRectF& mm, PrintAlign align) {
    auto* element = adopt(new PrintExpr(name, std::move(expression), mm, m_font, this));
    element->setAlignment(align);
    return element;
}

PrintSysData* PrintBand::addSysData(const QString& name, PrintSysData::Kind kind, const QRectF& mm, PrintAlign align) {
    auto* element = adopt(new PrintSysData(name, kind, mm, m_font, this));
    element->setAlignment(align);
    return element;
}

PrintShape* PrintBand::addShape(const QString& name, PrintShape::Kind kind, const QRectF& mm) {
    return adopt(new PrintShape(name, kind, mm, this));
}

PrintImage* PrintBand::addImage(const QString& name, const QImage& image, const QRectF& mm) {
    return adopt(new PrintImage(name, image, mm, this));
}

void PrintBand::paint(PrintPaintContext& ctx, double widthMm) const {
    QPainter* p = ctx.painter;
    const QRectF area = ctx.toDevice(QRectF(0, 0, widthMm, m_height));
    if (m_color.isValid()) p->fillRect(area, m_color);
    if (m_frameTop || m_frameBottom) {
        QPen pen(Qt::black);
        // At least one dot wide: 0.2 mm at 96 dpi is 0.76 dots and becomes 1.
        pen.setWidthF(qMax(1.0, ctx.toDevice(m_frameWidth)));
        p->setPen(pen);
        // The painter now holds the frame pen, so the recorded text colour is dropped and the next
        // text sets its own pen.
        ctx.currentPen = QColor();
        if (m_frameTop) p->drawLine(area.topLeft(), area.topRight());
        if (m_frameBottom) p->drawLine(area.bottomLeft(), area.bottomRight());
    }
    for (const PrintElement* element : m_elements)
        if (element->isEnabled()) element->paint(ctx);
}

PrintGroup::PrintGroup(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

QString PrintGroup::key(const RecordSet& data, int row) const {
    if (m_keyExpression) return m_keyExpression(PrintRecord{&data, row, row, row});
    const int column = data.fieldIndex(m_field);
    // An unknown field gives the same empty key for every row, so that group starts anew only at
    // the first record or when an outer group changes.
    return column < 0 ? QString() : data.cellText(row, column);
}
