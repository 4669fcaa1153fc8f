/*
 * Paints a widget as a row of coloured bands with an optional border. The setters store a value
 * and ask for a repaint; paintEvent then has bands() work out the stretches for the current length
 * and fills them in list order, so later bands cover earlier ones where they overlap.
 */
#include "framework/VKGradient.h"
#include <QPainter>
#include <cmath>

namespace {

// Nearest whole number, halves to the even one.
int roundEven(double value) { return int(std::nearbyint(value)); }

}  // namespace

TVKGradient::TVKGradient(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(150, 50);
}

void TVKGradient::SetVertical(bool value) { m_vertical = value; update(); }
void TVKGradient::SetColorFrom(const QColor& value) { m_colorFrom = value; update(); }
void TVKGradient::SetColorTo(const QColor& value) { m_colorTo = value; update(); }
void TVKGradient::SetStep(int value) { m_step = qMax(1, value); update(); }
void TVKGradient::SetSkipStart(int value) { m_skipStart = qMax(0, value); update(); }
void TVKGradient::SetSkipEnd(int value) { m_skipEnd = qMax(0, value); update(); }
void TVKGradient::SetBorder(bool value) { m_border = value; update(); }
void TVKGradient::SetColorBorderUp(const QColor& value) { m_borderUp = value; update(); }
void TVKGradient::SetColorBorderDown(const QColor& value) { m_borderDown = value; update(); }
void TVKGradient::SetColorBorderLeft(const QColor& value) { m_borderLeft = value; update(); }
void TVKGradient::SetColorBorderRight(const QColor& value) { m_borderRight = value; update(); }

void TVKGradient::fitSkips() {
    m_skipStart = qBound(0, m_skipStart, m_step - 1);
    m_skipEnd = qBound(0, m_skipEnd, m_step - 1);
    // The start keeps its share and the end gives way, leaving one graded band: Step 10 with skips
    // 7 and 6 becomes 7 and 2. A sum equal to Step stays, with no graded band.
    if (m_skipStart + m_skipEnd > m_step) m_skipEnd = m_step - m_skipStart - 1;
}

QList<TVKGradient::Band> TVKGradient::bands(int length) {
    fitSkips();
    QList<Band> out;
    const double band = double(length) / m_step;
    const int startSolid = roundEven(band * m_skipStart);
    const int endSolid = roundEven(band * m_skipEnd);
    if (m_skipStart >= 1) out.append({0, startSolid, m_colorFrom});
    if (m_skipEnd >= 1) out.append({length - endSolid, endSolid, m_colorTo});

    const int graded = m_step - m_skipStart - m_skipEnd;
    if (graded < 1) return out;
    if (graded == 1) {
        // A single graded band has no run of colour: it fills the stretch between the solid
        // ends in the start colour.
        out.append({startSolid, qMax(0, length - startSolid - endSolid), m_colorFrom});
        return out;
    }
    // At least two bands remain here, so this is no division by zero. Dividing by one less than
    // the count makes the last band exactly ColorTo.
    const double steps = graded - 1;
    const double dr = (m_colorTo.red() - m_colorFrom.red()) / steps;
    const double dg = (m_colorTo.green() - m_colorFrom.green()) / steps;
    const double db = (m_colorTo.blue() - m_colorFrom.blue()) / steps;
    const double thickness = (length - band * (m_skipStart + m_skipEnd)) / steps;
    for (int k = 0; k < graded; ++k) {
        const QColor color(m_colorFrom.red() + roundEven(k * dr), m_colorFrom.green() + roundEven(k * dg),
                           m_colorFrom.blue() + roundEven(k * db));
        // The extra pixel closes gaps left by rounding. With a thickness of 10.4 the starts are 0,
        // 10, 21 and 31; the step from 10 to 21 is 11 pixels, while the rounded thickness alone is
        // 10.
        out.append({roundEven(k * thickness) + startSolid, roundEven(thickness) + 1, color});
    }
    return out;
}

void TVKGradient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    for (const Band& b : bands(m_vertical ? h : w)) {
        const QRect area = m_vertical ? QRect(0, b.start, w, b.length) : QRect(b.start, 0, b.length, h);
        painter.fillRect(area, b.color);
    }
    if (!m_border) return;
    // The order decides the corners: left and right cover the ends of the top line, and the bottom
    // line covers theirs.
    painter.fillRect(QRect(0, 0, w, 2), m_borderUp);
    painter.fillRect(QRect(0, 0, 2, h), m_borderLeft);
    painter.fillRect(QRect(w - 2, 0, 2, h), m_borderRight);
    painter.fillRect(QRect(0, h - 2, w, 2), m_borderDown);
}
