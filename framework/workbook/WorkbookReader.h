#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// What one cell of a read worksheet holds.
struct CellValue {
    enum class Type : quint8 { Empty, Number, Text, Boolean, Error };
    Type type = Type::Empty;
    bool isDate = false;  // a number shown with a date or time format (its serial day number)
    double number = 0;    // Number; Boolean as 1 or 0
    QString text;         // Text; Error as shown ("#N/A")

    bool isEmpty() const { return type == Type::Empty || (type == Type::Text && text.isEmpty()); }
};

// A block of cells, rows and columns counted from 1. An empty range has lastRow 0.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool isEmpty() const { return lastRow == 0; }
    int rowCount() const { return isEmpty() ? 0 : lastRow - firstRow + 1; }
    int columnCount() const { return isEmpty() ? 0 : lastColumn - firstColumn + 1; }
    bool operator==(const CellRange&) const = default;
};

// How the text of a date cell reads: its serial day number, as the cell's value is stored, or
// the date it stands for ("2024-01-15", with " 14:30:00" when it has a time of day).
enum class DateForm { Serial, Text };

// The values of one worksheet.
class SheetValues {
public:
    const QString& name() const { return m_name; }
    // The block from the first to the last row and column that hold a value.
    const CellRange& usedRange() const { return m_used; }
    CellValue cell(int row, int column) const;
    // A cell's value as text: numbers without needless decimals ("150000", "0.5"), booleans
    // "TRUE"/"FALSE", error values as shown, empty cells "".
    QString text(int row, int column, DateForm dates = DateForm::Serial) const;
    // The texts of a whole block at once, one list per row.
    QList<QStringList> texts(const CellRange& block, DateForm dates = DateForm::Serial) const;

private:
    friend class WorkbookReader;
    struct Entry {
        int row;
        int column;
        CellValue value;
    };
    QString valueText(const CellValue& value, DateForm dates) const;

    QString m_name;
    bool m_date1904 = false;
    CellRange m_used;
    std::vector<Entry> m_cells;  // ordered by row, then column
};

// Reads an Excel workbook: an .xlsx package, or an Excel 97-2003 (.xls) file, told apart by
// the file's content, not its name. Sheets count from 1, as Excel's Worksheets do; those of an
// .xlsx are read when first asked for, those of an .xls all at once. Every failure throws
// WorkbookError with a message for the user that names the file: a missing file, a file that is
// no workbook or is damaged.
class WorkbookReader {
public:
    explicit WorkbookReader(const QString& path);
    ~WorkbookReader();
    WorkbookReader(const WorkbookReader&) = delete;
    WorkbookReader& operator=(const WorkbookReader&) = delete;

    const QString& path() const;
    int sheetCount() const;
    QStringList sheetNames() const;
    int activeSheet() const;  // the sheet shown when the file was saved
    const SheetValues& sheet(int index) const;
    const SheetValues& sheet(const QString& name) const;  // letter case ignored, as in Excel

private:
    struct Private;
    std::unique_ptr<Private> d;
};
