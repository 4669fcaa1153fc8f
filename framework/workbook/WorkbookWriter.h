#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class WorkbookWriter;

// How a cell looks. Colours are Excel colour values as automation takes them (0xBBGGRR):
// 65535 is yellow.
struct CellStyle {
    enum class Align { General, Left, Center, Right };

    bool bold = false;
    bool border = false;          // a thin line on all four sides
    int interiorColor = -1;       // fill; -1 leaves the cell unfilled
    QString numberFormat{};       // "#,##0" and the like; empty is General
    Align align = Align::General;

    // The column-title cell of an exported grid: yellow (interior colour 65535).
    static CellStyle title();
    bool operator==(const CellStyle&) const = default;
};

// One worksheet being written. Rows and columns count from 1, as Excel's Cells do. Columns are
// fitted to what was written when the workbook is saved.
class SheetWriter {
public:
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    void setText(int row, int column, const QString& text, const CellStyle& style = {});
    void setNumber(int row, int column, double value, const CellStyle& style = {});
    // A day (and time), shown in the style's number format, "yyyy-mm-dd" when it has none.
    void setDate(int row, int column, const QDateTime& moment, const CellStyle& style = {});
    // A grid cell's shown text: amounts such as "1,234,000" become numbers (keeping their
    // separators as the number format) and dates such as "2026-11-20" dates; everything else
    // is written as text.
    void setShownText(int row, int column, const QString& text, const CellStyle& style = {});
    // Numbers as numbers, texts as text; a null or empty value leaves the cell empty.
    void setValue(int row, int column, const QVariant& value, const CellStyle& style = {});
    // An empty cell that carries a style (a coloured cell without text).
    void setBlank(int row, int column, const CellStyle& style);
    // One cell across a block, holding text; merged cells take no part in fitting the columns.
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text,
               const CellStyle& style = {});

    // Row `row` gets the titles from column 1, each in the title style.
    void setTitleRow(int row, const QStringList& titles, const CellStyle& style = CellStyle::title());
    // Row `row` gets the shown texts from column 1; empty texts leave their cells empty.
    void setShownRow(int row, const QStringList& texts, const CellStyle& style = {});

    // The usual export of a grid: the titles in row 1 on yellow, its rows from row 2.
    void setTitledRows(const QStringList& titles, const QList<QStringList>& rows);

    const QString& name() const { return m_name; }

private:
    friend class WorkbookWriter;
    SheetWriter(WorkbookWriter& book, lxw_worksheet* sheet, const QString& name);
    lxw_worksheet* target() const;  // refuses once the workbook is saved
    void check(int error, int row, int column) const;
    void fit(int column, double width);
    void applyWidths();

    WorkbookWriter& m_book;
    lxw_worksheet* m_sheet;
    QString m_name;
    std::vector<double> m_widths;  // widest content per column, index 0 = column 1
};

// A workbook written with libxlsxwriter: sheets are filled in memory and written to `path`
// by save(). A writer dropped without saving writes nothing.
class WorkbookWriter {
public:
    explicit WorkbookWriter(const QString& path);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    // Worksheet `index` (from 1), as Excel's Worksheets(index); the sheets up to it are added
    // when missing, named "Sheet1", "Sheet2", ...
    SheetWriter& sheet(int index);
    // A new sheet at the end with a name of its own (at most 31 characters, none of []:*?/\).
    SheetWriter& addSheet(const QString& name);
    int sheetCount() const { return int(m_sheets.size()); }

    // Fits the columns and writes the file; afterwards the writer takes no more cells.
    // Throws WorkbookError ("Excel 파일로 저장할 수 없습니다." and the reason).
    void save();
    const QString& path() const { return m_path; }

private:
    friend class SheetWriter;
    lxw_format* format(const CellStyle& style);
    void ensureOpen() const;

    QString m_path;
    QString m_partialPath;
    lxw_workbook* m_book;
    std::vector<std::unique_ptr<SheetWriter>> m_sheets;
    std::vector<std::pair<CellStyle, lxw_format*>> m_formats;
};
