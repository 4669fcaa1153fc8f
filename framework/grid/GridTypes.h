#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <Qt>

// The data type of a grid column. Short, Small, Word, Long and Float are the numeric types:
// their cells hold numbers (the whole-number types rounded, a half away from zero); the others
// hold text.
enum class GridDataType { Text, Byte, Short, Small, Word, Long, Float, Date, Time, DateTime };

bool isNumericType(GridDataType type);
bool isWholeNumberType(GridDataType type);  // Short, Small, Word, Long

// How a cell is edited.
enum class GridEditor {
    Text,      // free text, at most the column's data width in bytes
    Number,    // a number rounded to the column's decimals (0: whole numbers)
    Mask,      // text through an edit mask such as "yyyy-mm-dd" or "!9999/99/99;1; "
    Combo,     // free text with a drop-down list of the items
    PickList,  // one of the items; the cell stores the matching item value (or the item text)
    CheckBox   // a box; the cell stores the checked or the unchecked value
};

// What a footer cell shows.
enum class FooterKind { None, Sum, Count, Average, Max, Min, Text };

// The edit state the grid keeps for every row.
enum class RowState { None = 0, Updated = 1, Inserted = 2, Deleted = 3 };

// One column of a grid, built in one expression:
//   grid->addColumn(GridColumn("SALE_AMT", "판매금액", 70).align(Qt::AlignRight)
//                       .type(GridDataType::Long).format("#,##0"));
struct GridColumn {
    GridColumn() = default;
    GridColumn(const QString& field, const QString& caption, int pixels = 64)
        : fieldName(field), title(caption), width(pixels) {}

    QString fieldName;                       // cells are addressed by it; upper case is usual
    QString title;
    int width = 64;                          // pixels
    Qt::Alignment alignment = Qt::AlignLeft; // left, centre (Qt::AlignHCenter) or right
    GridDataType dataType = GridDataType::Text;
    QString displayFormat;                   // numeric columns: "#,##0", "0,", "0.00", ...
    int dataWidth = 16;                      // text cells keep at most this many bytes (code page 949); 0: no limit
    bool visible = true;
    bool readOnly = false;
    GridEditor editor = GridEditor::Text;
    int decimals = 0;                        // decimals the number editor keeps
    QString editMask;                        // Mask editor
    QStringList items;                       // Combo and PickList
    QStringList itemValues;                  // PickList: stored value of each item (empty: the item text)
    QString checkedValue = QStringLiteral("1");
    QString uncheckedValue = QStringLiteral("0");
    QColor color;                            // cell background; invalid: the grid's
    QColor fontColor;
    QColor titleColor;                       // title background; invalid: the grid's
    int group = -1;                          // column group (DataGrid::addColumnGroup), -1: none
    int line = 0;                            // line of a record several lines high
    int lineSpan = 1;                        // lines the cell covers

    GridColumn& align(Qt::Alignment a) { alignment = a; return *this; }
    GridColumn& type(GridDataType t) { dataType = t; return *this; }
    GridColumn& format(const QString& f) { displayFormat = f; return *this; }
    GridColumn& bytes(int b) { dataWidth = b; return *this; }
    GridColumn& hide() { visible = false; return *this; }
    GridColumn& lock() { readOnly = true; return *this; }
    GridColumn& number(int places = 0) { editor = GridEditor::Number; decimals = places; return *this; }
    GridColumn& mask(const QString& m) { editor = GridEditor::Mask; editMask = m; return *this; }
    GridColumn& combo(const QStringList& list) { editor = GridEditor::Combo; items = list; return *this; }
    GridColumn& pickList(const QStringList& list, const QStringList& values = {}) {
        editor = GridEditor::PickList;
        items = list;
        itemValues = values;
        return *this;
    }
    GridColumn& checkBox(const QString& checked = QStringLiteral("1"), const QString& unchecked = QStringLiteral("0")) {
        editor = GridEditor::CheckBox;
        checkedValue = checked;
        uncheckedValue = unchecked;
        return *this;
    }
    GridColumn& colors(const QColor& background, const QColor& text = {}) { color = background; fontColor = text; return *this; }
    GridColumn& titled(const QColor& background) { titleColor = background; return *this; }
    GridColumn& inGroup(int g) { group = g; return *this; }
    GridColumn& at(int recordLine, int span = 1) { line = recordLine; lineSpan = span; return *this; }
};

// A column of whole numbers, right-aligned with thousands separators ("#,##0"); the field is
// Latin-1, the title UTF-8.
GridColumn thousandsColumn(const char* field, const char* title, int width);

// One cell of a footer row.
struct GridFooterCell {
    FooterKind kind = FooterKind::None;
    QString format;   // display format of the value; empty: the column's
    QString text;     // Text cells
    QColor color;     // background; invalid: the footer row's
    QColor fontColor;
    bool sunken = false;
};

// The look of one data cell, handed to the cell-style hook before it is painted. `selected`
// says the cell will be painted in the grid's selection colours; the hook may set it (a block
// the screen marks) or clear it and choose colours of its own.
struct GridCellStyle {
    QColor background;
    QColor foreground;
    QFont font;
    Qt::Alignment alignment;
    bool selected = false;
};
