#pragma once
// The pieces a DataGrid is made of. Only the grid's own sources include this header.
#include "framework/grid/GridTypes.h"
#include <QHeaderView>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class DataGrid;
class GridModel;
class GridView;
class GridHeader;

// Texts laid out once and then only placed: a repaint, and the many cells that hold the same
// text, cost no new layout. Plain single-line text only; draw() returns false for any other, which
// the caller then draws itself.
class TextLayouts {
public:
    // The text in `box`, vertically centred and aligned as `alignment` says, cut at the box.
    bool draw(QPainter* p, const QRect& box, const QString& text, Qt::Alignment alignment);

private:
    QHash<QString, QStaticText> m_texts;
    QFont m_font;  // the font they were laid out in
};

// Look and options of one grid, shared by its parts.
struct GridLook {
    QColor titleColor;
    QColor titleTextColor;
    QColor lineColor{0xD4, 0xD0, 0xC8};
    QColor titleLineColor{0xA0, 0xA0, 0xA0};
    QColor selectionBackground;
    QColor selectionText;
    QColor footerColor;
    QColor footerTextColor;
    int rowHeight = 20;        // one line of a record
    int titleLineHeight = 22;  // one line of the titles
    int indicatorWidth = 12;   // 0: no row indicator
    int sortColumn = -1;
    bool sortAscending = true;
    bool rowSelect = false;
    bool alwaysShowEditor = false;
    bool enterMovesToNextCell = true;
    bool allowInsert = true;
    bool allowDelete = true;
    bool confirmDelete = true;
};

// Everything the parts of one grid reach: the model, the look, the hooks.
struct GridShared {
    DataGrid* grid = nullptr;
    GridModel* model = nullptr;
    GridView* view = nullptr;
    GridHeader* header = nullptr;
    QWidget* footer = nullptr;
    GridLook look;
    QList<int> groupColumns;
    std::function<void(int row, int column, GridCellStyle& style)> styleHook;
    std::function<bool(QPainter* painter, const QRect& rect, int row, int column)> drawHook;
};

// The table itself: keys, moving between cells, the current cell.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(GridShared& shared, QWidget* parent);
    void navigateKey(QKeyEvent* event);  // the grid's keys, without reporting them again
    void commitCurrentEditor();
    void closeCurrentEditor();
    void openEditorIfWanted();
    bool hasEditor() const;
    void relayout() { updateGeometries(); }
    QModelIndex nextEditable(const QModelIndex& from, bool forward) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    GridShared& s;
};

// Column titles: column groups on top, then one line of titles per record line; sort mark.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(GridShared& shared, QWidget* parent);
    QSize sizeHint() const override;
    int columnAtPress() const { return m_pressColumn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int columnAt(const QPoint& pos) const;
    GridShared& s;
    int m_pressColumn = -1;
    TextLayouts m_titles;
};

// The row indicator on the left: a mark at the current row.
class GridIndicator : public QHeaderView {
    Q_OBJECT
public:
    GridIndicator(GridShared& shared, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    GridShared& s;
};

// The footer rows under the table, following its columns and horizontal scrolling.
class GridFooterBar : public QWidget {
    Q_OBJECT
public:
    GridFooterBar(GridShared& shared, QWidget* parent);
    int wantedHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GridShared& s;
};

// Paints the cells and makes their editors.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(GridShared& shared, QObject* parent);
    QWidget* currentEditor() const { return m_editor; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void drawText(QPainter* p, const QRect& r, const QString& text, Qt::Alignment alignment, const QColor& color) const;

    GridShared& s;
    mutable QPointer<QWidget> m_editor;
    mutable TextLayouts m_texts;  // kept from fill to fill: names, dates and codes come again
};

// The editor a column gets: numeric columns without a chosen editor edit numbers.
GridEditor effectiveEditor(const GridColumn& column);
