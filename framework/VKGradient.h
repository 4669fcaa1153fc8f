#pragma once
#include <QColor>
#include <QWidget>

// A panel painted as a stepped colour gradient: the length (height when vertical, else width)
// is cut into Step bands; the first SkipStart bands are solid ColorFrom, the last SkipEnd bands
// solid ColorTo, and the bands between run from one colour to the other. An optional two-pixel
// border has a colour per side. It paints on its parent's surface and takes no focus.
class TVKGradient : public QWidget {
    Q_OBJECT
public:
    explicit TVKGradient(QWidget* parent = nullptr);

    bool Vertical() const { return m_vertical; }
    void SetVertical(bool value);
    QColor ColorFrom() const { return m_colorFrom; }
    void SetColorFrom(const QColor& value);
    QColor ColorTo() const { return m_colorTo; }
    void SetColorTo(const QColor& value);
    int Step() const { return m_step; }
    void SetStep(int value);       // below 1 stores 1
    int SkipStart() const { return m_skipStart; }
    void SetSkipStart(int value);  // negative stores 0; fitted to Step when painted
    int SkipEnd() const { return m_skipEnd; }
    void SetSkipEnd(int value);    // negative stores 0; fitted to Step when painted
    bool Border() const { return m_border; }
    void SetBorder(bool value);
    QColor ColorBorderUp() const { return m_borderUp; }
    void SetColorBorderUp(const QColor& value);
    QColor ColorBorderDown() const { return m_borderDown; }
    void SetColorBorderDown(const QColor& value);
    QColor ColorBorderLeft() const { return m_borderLeft; }
    void SetColorBorderLeft(const QColor& value);
    QColor ColorBorderRight() const { return m_borderRight; }
    void SetColorBorderRight(const QColor& value);

    // One filled stretch of the gradient along its length: pixels [start, start + length).
    struct Band {
        int start;
        int length;
        QColor color;
    };
    // The stretches painted for a length L, in painting order (solid ends first). Fits
    // SkipStart and SkipEnd to Step and keeps the fitted values.
    QList<Band> bands(int length);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitSkips();

    bool m_vertical = true;
    QColor m_colorFrom{0, 0, 255};
    QColor m_colorTo{0, 0, 0};
    int m_step = 50;
    int m_skipStart = 0;
    int m_skipEnd = 0;
    bool m_border = false;
    QColor m_borderUp{0, 0, 0};
    QColor m_borderDown{0, 0, 0};
    QColor m_borderLeft{0, 0, 0};
    QColor m_borderRight{0, 0, 0};
};
