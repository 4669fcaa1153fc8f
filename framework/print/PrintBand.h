#pragma once
#include "framework/print/PrintElements.h"
#include <QList>

enum class BandType {
    PageHeader,    // top of every page
    Title,         // once, at the top of the first page
    ColumnHeader,  // on every page, under the page header and the title
    GroupHeader,   // before the first record of each group
    Detail,        // once per record
    GroupFooter,   // after the last record of each group
    Summary,       // once, after the last record
    PageFooter,    // bottom of every page
};

// A horizontal strip of a layout, as wide as the printable area and of a fixed height in
// millimetres. Elements are added with the add… functions and belong to the band.
class PrintBand : public QObject {
    Q_OBJECT
public:
    PrintBand(const QString& name, BandType type, double heightMm, const QFont& font, QObject* parent);

    BandType type() const { return m_type; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }  // a disabled band is not printed and takes no room
    // Whether a body band prints for a record (a group footer only under groups of several rows);
    // a band that does not print takes no room. Unset: always.
    void setPrintWhen(std::function<bool(const PrintRecord&)> when) { m_printWhen = std::move(when); }
    bool printsFor(const PrintRecord& record) const { return !m_printWhen || m_printWhen(record); }
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }  // the font of elements added afterwards
    void setColor(const QColor& color) { m_color = color; }  // background; invalid: none
    void setFrame(bool top, bool bottom, double widthMm = 0.2) { m_frameTop = top; m_frameBottom = bottom; m_frameWidth = widthMm; }

    PrintLabel* addLabel(const QString& name, const QString& caption, const QRectF& mm, PrintAlign align = PrintAlign::Left);
    PrintField* addField(const QString& name, const QString& field, const QRectF& mm, PrintAlign align = PrintAlign::Left,
                         const QString& displayFormat = {});
    PrintExpr* addExpr(const QString& name, PrintExpression expression, const QRectF& mm, PrintAlign align = PrintAlign::Left);
    PrintSysData* addSysData(const QString& name, PrintSysData::Kind kind, const QRectF& mm, PrintAlign align = PrintAlign::Left);
    PrintShape* addShape(const QString& name, PrintShape::Kind kind, const QRectF& mm);
    PrintImage* addImage(const QString& name, const QImage& image, const QRectF& mm);

    const QList<PrintElement*>& elements() const { return m_elements; }
    void paint(PrintPaintContext& ctx, double widthMm) const;

private:
    template <class T> T* adopt(T* element) { m_elements.append(element); return element; }

    BandType m_type;
    double m_height;
    bool m_enabled = true;
    std::function<bool(const PrintRecord&)> m_printWhen;
    QFont m_font;
    QColor m_color;
    bool m_frameTop = false;
    bool m_frameBottom = false;
    double m_frameWidth = 0.2;
    QList<PrintElement*> m_elements;
};

// Records that follow each other with the same key form a group; its header band prints before
// the first of them and its footer band after the last. The key is a field's text or what the
// screen's expression gives for the record.
class PrintGroup : public QObject {
    Q_OBJECT
public:
    PrintGroup(const QString& name, QObject* parent);
    void setKeyField(const QString& field) { m_field = field; m_keyExpression = nullptr; }
    void setKeyExpression(PrintExpression key) { m_keyExpression = std::move(key); m_field.clear(); }
    QString key(const RecordSet& data, int row) const;

    PrintBand* header() const { return m_header; }
    PrintBand* footer() const { return m_footer; }
    void setHeader(PrintBand* band) { m_header = band; }
    void setFooter(PrintBand* band) { m_footer = band; }

private:
    QString m_field;
    PrintExpression m_keyExpression;
    PrintBand* m_header = nullptr;
    PrintBand* m_footer = nullptr;
};
