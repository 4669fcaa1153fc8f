/*
 * Turns a grid or a record set into a single-sheet binary worksheet file. Both exports check that
 * the data fits the sheet, then pass writeSheet a callback that emits the cells between the
 * opening and closing records. WorksheetWriter collects the little-endian records in a buffer,
 * hands it to the device in blocks and remembers the first failed write, so cells are emitted
 * without checking each one. The outcome is read once, at the final flush, and decides whether the
 * new file replaces the old one.
 */
#include "framework/Worksheet.h"
#include "framework/Cp949.h"
#include "framework/DateText.h"
#include "framework/Modal.h"
#include "framework/data/RecordSet.h"
#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

enum RecordType { Bof = 0x0809, Label = 0x0204, Number = 0x0203, Eof = 0x000A };

constexpr qsizetype kFlushBytes = 64 * 1024;

QString cannotWrite() { return QStringLiteral("^Excel 파일로 저장할 수 없습니다."); }

// Rows and columns are 16-bit words: a source that does not fit would wrap around and overwrite
// its own first rows, so it is refused before any file is touched.
bool fitsSheet(int rows, int columns) {
    // Data starts on sheet row 3, so the most rows that fit is 65533: the last, r = 65532, lands
    // on row 65535, the highest a 16-bit word can hold.
    return rows + 3 <= WorksheetWriter::kMaxRow + 1 && columns <= WorksheetWriter::kMaxRow + 1;
}

// Writes one sheet to the file through a temporary file, so that a failed write leaves an
// existing file as it was.
bool writeSheet(const QString& fileName, const std::function<void(WorksheetWriter&)>& body) {
    QSaveFile file(fileName);
    // Lets the save go ahead in a folder where no temporary file can be created, by writing to the
    // target itself.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The inner block ends the writer's life before commit or cancel, because its destructor
    // flushes into the file.
    bool written;
    {
        WorksheetWriter writer(file);
        writer.bof();
        body(writer);
        writer.eof();
        // Flushed explicitly because the destructor has no way to report a failure of the last
        // block.
        written = writer.flush();
    }
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The numeric value of a grid cell: 0 for an empty cell; false for one that holds no number.
bool cellNumber(const QVariant& value, double* number) {
    *number = 0;
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) return true;
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok && std::isfinite(*number);
}

// A whole number as a result set's text shows it: digits with an optional leading "-", or
// nothing at all (written as 0). A lone "-" holds no number and stays text.
bool isWholeNumberText(const QString& text) {
    return text != QStringLiteral("-") && text == DigitsOnly(text);
}

QString exportGrid(const WorksheetSource& grid, const QString& title, bool askFileName,
                   const QString& defaultName) {
    QString fileName = defaultName;
    if (askFileName) {
        const QString chosen =
            Modal::saveFileName(QApplication::activeWindow(), QString(), defaultName, ExcelFileFilter());
        if (!chosen.isEmpty()) fileName = chosen;
    }
    if (fileName.isEmpty()) return QStringLiteral("^저장할 파일 이름을 지정하지 않았습니다.");
    fileName = QFileInfo(ForceXlsExtension(fileName)).absoluteFilePath();

    const int columns = grid.columnCount();
    const int rows = grid.rowCount();
    if (!fitsSheet(rows, columns)) return cannotWrite();
    QList<bool> numeric(columns);
    // Settled once per column, before the rows are walked. A "-" in the display format makes the
    // whole column text, so its cells keep the form the grid shows.
    for (int j = 0; j < columns; ++j)
        numeric[j] = grid.columnIsNumeric(j) && !grid.columnDisplayFormat(j).contains(u'-');

    const bool written = writeSheet(fileName, [&](WorksheetWriter& sheet) {
        if (!title.isEmpty()) sheet.label(0, 0, title);
        for (int j = 0; j < columns; ++j) sheet.label(2, j, grid.columnTitle(j));
        for (int r = 0; r < rows; ++r) {
            for (int j = 0; j < columns; ++j) {
                // Needs no initial value: cellNumber sets it before anything else, and it is read
                // only when that call returns true.
                double value;
                if (numeric[j] && cellNumber(grid.cellValue(r, j), &value))
                    sheet.number(r + 3, j, value);
                else
                    sheet.label(r + 3, j, grid.cellText(r, j));
            }
        }
    });
    return written ? fileName : cannotWrite();
}

}  // namespace

// Keeps just the low 16 bits, so 65536 would be written as 0; callers must keep rows, columns and
// lengths in range.
void WorksheetWriter::word(int value) {
    const quint16 le = qToLittleEndian(quint16(value));
    m_buffer.append(reinterpret_cast<const char*>(&le), 2);
}

// Starts a record; the caller must then append exactly length bytes, or a reader loses its place
// in all that follows. A flush here may send the header ahead of its body, which is harmless as
// the bytes keep their order.
void WorksheetWriter::record(int type, int length) {
    word(type);
    word(length);
    if (m_buffer.size() >= kFlushBytes) flush();
}

void WorksheetWriter::bof() {
    record(Bof, 8);
    word(0);
    word(0x0010);  // a worksheet
    word(0);
    word(0);
}

void WorksheetWriter::label(int row, int column, const QString& text) {
    QByteArray bytes = Cp949::encode(text);
    // Shortens the text and encodes it again, so that 8 + n stays within the 16-bit length: 8 +
    // 65527 = 65535.
    if (bytes.size() > kMaxLabelBytes) bytes = Cp949::encode(Cp949::leftBytes(text, kMaxLabelBytes));
    const int n = int(bytes.size());
    record(Label, 8 + n);
    word(row);
    word(column);
    word(0);
    word(n);
    m_buffer.append(bytes);
}

void WorksheetWriter::number(int row, int column, double value) {
    // 14 bytes follow: three words (6) and the double (8).
    record(Number, 14);
    word(row);
    word(column);
    word(0);
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = qToLittleEndian(bits);
    m_buffer.append(reinterpret_cast<const char*>(&bits), sizeof bits);
}

void WorksheetWriter::eof() { record(Eof, 0); }

bool WorksheetWriter::flush() {
    // A short write counts as a failure, and once m_ok is false nothing more reaches the device.
    // The buffer is still emptied, so a failed export doesn't pile up memory.
    if (m_ok && !m_buffer.isEmpty()) m_ok = m_device.write(m_buffer) == m_buffer.size();
    m_buffer.clear();
    return m_ok;
}

QString ExcelFileFilter() { return QStringLiteral("Excel 파일(*.xls)|*.xls"); }

QString ForceXlsExtension(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: "a.b/list" becomes "a.b/list.xls". With
    // neither dot nor slash both are -1, and the extension is appended too.
    if (dot <= slash) return fileName + QStringLiteral(".xls");
    if (fileName.mid(dot).toLower() == QStringLiteral(".xls")) return fileName;
    // Only the last extension is replaced: "list.old.txt" becomes "list.old.xls".
    return fileName.left(dot) + QStringLiteral(".xls");
}

QString ExportGridToExcel(const WorksheetSource& grid, const QString& title, bool askFileName,
                          const QString& defaultName) {
    return exportGrid(grid, title, askFileName, defaultName);
}

QString ExportRealGridToExcel(const WorksheetSource& grid, const QString& title, bool askFileName,
                              const QString& defaultName) {
    return exportGrid(grid, title, askFileName, defaultName);
}

bool WriteResultWorksheet(const QString& fileName, const QString& caption, const RecordSet& records,
                          const QList<ResultColumn>& columns) {
    // Field names are resolved before the file is opened, so an unknown one ends the export with
    // nothing written, and the row loop works with plain indexes.
    QList<int> fields;
    for (const ResultColumn& column : columns) {
        const int field = records.fieldIndex(column.fieldName);
        if (field < 0) return false;
        fields.append(field);
    }
    const int rows = records.recordCount();
    if (!fitsSheet(rows, int(columns.size()))) return false;

    return writeSheet(fileName, [&](WorksheetWriter& sheet) {
        sheet.label(0, 0, caption);
        for (int i = 0; i < columns.size(); ++i) sheet.label(2, i, columns[i].title);
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < columns.size(); ++i) {
                const QVariant& value = records.cell(r, fields[i]);
                const QString text = valueText(value);
                // Alignment alone doesn't make a number: "12.50" in a right-aligned column has a
                // point, so it is written as text.
                if (columns[i].rightAligned && isWholeNumberText(text))
                    sheet.number(r + 3, i, FieldValue(value).asFloat());
                else
                    sheet.label(r + 3, i, text);
            }
        }
    });
}
