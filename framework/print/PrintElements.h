#pragma once
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>

class QPainter;
class RecordSet;

// Millimetres from a layout measured in pixels at 96 dpi (the positions the layouts quote).
constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }
inline QRectF pxRect(double x, double y, double w, double h) { return {px(x), px(y), px(w), px(h)}; }

// The fonts of the layouts: 굴림 and 바탕 are printed with the Nanum fonts installed with the program.
QFont gulimFont(double pointSize, bool bold = false);
QFont batangFont(double pointSize, bool bold = false);

// How wide a text prints in a font, in millimetres.
double textWidthMm(const QFont& font, const QString& text);

// What a band is printed for: the record set, the current row (-1 when there is none) and the
// rows the band stands for (a detail band: its own row; a group band: the group's rows; the
// summary and the page bands: every row).
struct PrintRecord {
    const RecordSet* data = nullptr;
    int row = -1;
    int first = 0;
    int last = -1;

    bool hasRow() const;
    QString text(const QString& field) const;        // the current row's value as text; "" without one
    QString text(int row, const QString& field) const;
    QVariant value(int row, const QString& field) const;
};

// Text computed by the screen for each band it prints on.
using PrintExpression = std::function<QString(const PrintRecord&)>;

// Everything an element needs to paint itself.
struct PrintPaintContext {
    QPainter* painter = nullptr;
    double dotsPerMm = 1;
    QPointF bandOrigin;  // top-left corner of the band on the page, in device dots
    PrintRecord record;
    int page = 0;        // 1-based
    int pageCount = 0;
    QDateTime printedAt;
    const QFont* currentFont = nullptr;  // what the painter holds, to skip needless changes
    QColor currentPen;

    QRectF toDevice(const QRectF& mm) const;
    double toDevice(double mm) const { return mm * dotsPerMm; }
};

enum class PrintAlign { Left, Center, Right };

// A thing printed on a band, placed in millimetres from the band's top-left corner of the
// printable area. Its objectName is its name in the layout.
class PrintElement : public QObject {
    Q_OBJECT
public:
    PrintElement(const QString& name, const QRectF& rect, QObject* parent);
    const QRectF& rect() const { return m_rect; }
    void setRect(const QRectF& mm) { m_rect = mm; }
    void setLeft(double mm) { m_rect.moveLeft(mm); }
    void setTop(double mm) { m_rect.moveTop(mm); }
    void setWidth(double mm) { m_rect.setWidth(mm); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }  // a disabled element is not printed
    virtual void paint(PrintPaintContext& ctx) const = 0;

private:
    QRectF m_rect;
    bool m_enabled = true;
};

// The common part of everything that prints text: font, colours and alignment. Text is never
// cut at the element's width: a long value runs on past it, as on the printed forms.
class PrintText : public PrintElement {
    Q_OBJECT
public:
    PrintText(const QString& name, const QRectF& rect, const QFont& font, QObject* parent);
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    void setFontSize(double points) { m_font.setPointSizeF(points); }
    void setBold(bool on) { m_font.setBold(on); }
    PrintAlign alignment() const { return m_align; }
    void setAlignment(PrintAlign align) { m_align = align; }
    void setColor(const QColor& color) { m_color = color; }
    void setBackground(const QColor& color) { m_background = color; }  // invalid: transparent

    // The text this element prints in the given context.
    virtual QString textFor(const PrintPaintContext& ctx) const = 0;
    void paint(PrintPaintContext& ctx) const override;

private:
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_background;
    PrintAlign m_align = PrintAlign::Left;
};

class PrintLabel : public PrintText {
    Q_OBJECT
public:
    PrintLabel(const QString& name, const QString& caption, const QRectF& rect, const QFont& font, QObject* parent);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString textFor(const PrintPaintContext&) const override { return m_caption; }

private:
    QString m_caption;
};

// A field of the report's record set by name, printed through its display format. A name the
// record set does not have prints blank.
class PrintField : public PrintText {
    Q_OBJECT
public:
    PrintField(const QString& name, const QString& field, const QRectF& rect, const QFont& font, QObject* parent);
    const QString& fieldName() const { return m_field; }
    void setFieldName(const QString& field) { m_field = field; m_boundTo = nullptr; }
    const QString& displayFormat() const { return m_format; }
    void setDisplayFormat(const QString& format) { m_format = format; }
    void resetBinding() const { m_boundTo = nullptr; }  // the record set's fields may have changed
    QString textFor(const PrintPaintContext& ctx) const override;

private:
    QString m_field;
    QString m_format;
    mutable const RecordSet* m_boundTo = nullptr;  // field index cached per record set
    mutable int m_column = -1;
};

// Text computed by the screen's expression each time the band prints.
class PrintExpr : public PrintText {
    Q_OBJECT
public:
    PrintExpr(const QString& name, PrintExpression expression, const QRectF& rect, const QFont& font, QObject* parent);
    void setExpression(PrintExpression expression) { m_expression = std::move(expression); }
    QString textFor(const PrintPaintContext& ctx) const override;

private:
    PrintExpression m_expression;
};

// Values of the print run: the page number, the page total, the date and time of printing
// ("yyyy-MM-dd hh:mm:ss"). A caption, once set, is printed in place of the value.
class PrintSysData : public PrintText {
    Q_OBJECT
public:
    enum Kind { PageNumber, PageCount, DateTime };
    PrintSysData(const QString& name, Kind kind, const QRectF& rect, const QFont& font, QObject* parent);
    Kind kind() const { return m_kind; }
    void setCaption(const QString& caption) { m_caption = caption; }
    const QString& caption() const { return m_caption; }
    QString textFor(const PrintPaintContext& ctx) const override;

private:
    Kind m_kind;
    QString m_caption;
};

// Lines and boxes. A box is filled with its brush colour (none when invalid) and framed with its
// pen (none at width 0); a shadow is a second box added before it, offset and filled grey. A
// line runs through the middle of its rectangle.
class PrintShape : public PrintElement {
    Q_OBJECT
public:
    enum Kind { Rectangle, HorizontalLine, VerticalLine };
    PrintShape(const QString& name, Kind kind, const QRectF& rect, QObject* parent);
    void setPen(const QColor& color, double widthMm = 0.2) { m_penColor = color; m_penWidth = widthMm; }
    void setBrush(const QColor& color) { m_brush = color; }
    void paint(PrintPaintContext& ctx) const override;

private:
    Kind m_kind;
    QColor m_penColor = Qt::black;
    double m_penWidth = 0.2;
    QColor m_brush;
};

// A picture, stretched to its rectangle or centred in it at its aspect ratio.
class PrintImage : public PrintElement {
    Q_OBJECT
public:
    PrintImage(const QString& name, const QImage& image, const QRectF& rect, QObject* parent);
    void setImage(const QImage& image) { m_image = image; }
    const QImage& image() const { return m_image; }
    void setStretch(bool on) { m_stretch = on; }
    void paint(PrintPaintContext& ctx) const override;

private:
    QImage m_image;
    bool m_stretch = false;
};
