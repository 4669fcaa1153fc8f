#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;
class QVariant;
class RecordSet;

// Worksheet files in the old binary format that Excel and its kin open without help: a
// sequence of records, each a 16-bit type, a 16-bit length of the rest and the rest, all
// little-endian. Five records are written: BOF, CODEPAGE (949, so that every reader knows how
// the texts are encoded), LABEL (text in code page 949), NUMBER (an IEEE double) and EOF.
//
// Every sheet has the same layout: the title at row 0, column 0; row 1 empty; the column titles
// on row 2; data row r of the source on sheet row r + 3.

// The records of one sheet, written to an open device. Rows and columns count from 0.
class WorksheetWriter {
public:
    static constexpr int kMaxRow = 0xFFFF;           // rows and columns are 16-bit words
    static constexpr int kMaxLabelBytes = 0xFFFF - 8;  // longer texts are cut to fit the record

    explicit WorksheetWriter(QIODevice& device) : m_device(device) {}
    ~WorksheetWriter() { flush(); }

    void bof();
    void codePage();  // CODEPAGE 949, right after BOF
    void label(int row, int column, const QString& text);
    void number(int row, int column, double value);
    void eof();

    bool flush();  // writes what is buffered; false once any write failed
    bool ok() const { return m_ok; }

private:
    void word(int value);
    void record(int type, int length);

    QIODevice& m_device;
    QByteArray m_buffer;
    bool m_ok = true;
};

// What the grid export reads of a grid. The grid widget implements it.
class WorksheetSource {
public:
    virtual ~WorksheetSource() = default;
    virtual int columnCount() const = 0;
    virtual QString columnTitle(int column) const = 0;
    // True for the grid's whole-number and float data types (short, small, word, long, float);
    // byte, text, date, time and the rest are not numeric.
    virtual bool columnIsNumeric(int column) const = 0;
    virtual QString columnDisplayFormat(int column) const = 0;
    virtual int rowCount() const = 0;
    virtual QVariant cellValue(int row, int column) const = 0;
    virtual QString cellText(int row, int column) const = 0;
};

// The filter of every worksheet save dialog.
QString ExcelFileFilter();  // "Excel 파일(*.xls)|*.xls"

// The file name with its extension changed to ".xls" unless it already is (in any case).
QString ForceXlsExtension(const QString& fileName);

// Writes the grid to a worksheet file. With askFileName a save dialog, preset with defaultName,
// chooses the name (cancelling keeps defaultName). An existing file is replaced without asking.
// Cells of numeric columns whose display format has no "-" are numbers, every other cell is
// text; hidden columns are written like the others. Result: the full file name, or "^" followed
// by the message to show.
QString ExportGridToExcel(const WorksheetSource& grid, const QString& title, bool askFileName,
                          const QString& defaultName);
QString ExportRealGridToExcel(const WorksheetSource& grid, const QString& title, bool askFileName,
                              const QString& defaultName);  // a second entry of ExportGridToExcel

// One column of a result-set sheet: its title, the field it shows and whether it is right-aligned.
struct ResultColumn {
    QString title;
    QString fieldName;
    bool rightAligned = false;
};

// Writes every record of the set to a worksheet file, with the caption at row 0 (even when
// empty). A value of a right-aligned field whose text is a whole number (digits with an optional
// leading "-") is a number; every other value, an empty one included, is text. The current
// record of the set is left where it was. False when the file cannot be written (or a field is
// unknown, or the set has more rows than a sheet holds); an existing file is then left as it was.
bool WriteResultWorksheet(const QString& fileName, const QString& caption, const RecordSet& records,
                          const QList<ResultColumn>& columns);
