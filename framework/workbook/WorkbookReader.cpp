/*
 * Reads Excel workbooks, both .xlsx packages and .xls files, into sheets of cell values. The
 * constructor picks the format from the file's first bytes. An .xls file is read whole at once
 * through FreeXL, while for an .xlsx file only the sheet list, shared strings and date styles are
 * loaded, and each sheet is parsed when sheet() first asks for it and then kept. Both paths end in
 * finishSheet(), which leaves the cells in row and column order; the lookups in SheetValues are
 * binary searches that depend on it. Content that cannot be read is reported by throwing
 * WorkbookError.
 */
#include "framework/workbook/WorkbookReader.h"
#include "framework/workbook/WorkbookError.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <freexl.h>
#include <zip.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr qint64 kMaxPartSize = 512LL * 1024 * 1024;  // guards against packed-up giants

QStringView attr(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1StringView(name));
}

// Used for .xlsx files; failXls() is its counterpart for the older format. Being noreturn, it lets
// callers go on without a return of their own.
[[noreturn]] void fail(const QString& path, const QString& detail) {
    throw WorkbookError(QStringLiteral("Excel 파일(.xlsx)이 아니거나 손상된 파일입니다.\r%1\r%2").arg(path, detail));
}

// The parts of the zip package, read from the file's bytes held in memory.
class Package {
public:
    Package(const QString& path, QByteArray bytes) : m_path(path), m_bytes(std::move(bytes)) {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 means the library does not free the buffer and reads straight from m_bytes, so
        // m_bytes must stay unchanged as long as m_zip is open. The parameter has already been
        // moved from and must not be used here.
        zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
        if (source) {
            m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
            // zip_open_from_source takes over the source only when it succeeds; after a failure it
            // still has to be freed here.
            if (!m_zip) zip_source_free(source);
        }
        zip_error_fini(&error);
        // The destructor does not run when a constructor throws, but at this point there is no
        // open archive left to discard.
        if (!m_zip) fail(path, QStringLiteral("파일의 구조가 올바르지 않습니다."));
    }
    // Discarding closes the archive without writing anything. It happens before m_bytes is
    // destroyed, as the destructor body runs ahead of the members' own destruction.
    ~Package() { zip_discard(m_zip); }
    // A copy would hold the same zip handle and discard it a second time.
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool contains(const QString& name) const {
        // Case is ignored here and in read() alike, so a part found by one is found by the other.
        return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    QByteArray read(const QString& name) const {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0) fail(m_path, QStringLiteral("%1 이(가) 없습니다.").arg(name));
        zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file) fail(m_path, QStringLiteral("%1 을(를) 읽을 수 없습니다.").arg(name));
        QByteArray data;
        char buffer[65536];
        zip_int64_t n;
        // zip_fread gives 0 at the end and a negative number on failure. The loop stops on both,
        // and n is looked at again after the file is closed.
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
            // The limit is checked on the unpacked bytes as they arrive, before they are appended,
            // so memory use stays bounded whatever size the archive states.
            if (data.size() + n > kMaxPartSize) {
                zip_fclose(file);
                fail(m_path, QStringLiteral("%1 이(가) 너무 큽니다.").arg(name));
            }
            data.append(buffer, qsizetype(n));
        }
        zip_fclose(file);
        if (n < 0) fail(m_path, QStringLiteral("%1 을(를) 읽을 수 없습니다.").arg(name));
        return data;
    }

    const QString& path() const { return m_path; }

private:
    QString m_path;
    QByteArray m_bytes;
    zip_t* m_zip = nullptr;
};

// Text in the package's XML escapes characters XML cannot hold as "_xHHHH_".
QString unescaped(QString text) {
    // Most texts hold no escape and are returned as they are, without a rebuild.
    if (!text.contains(QStringLiteral("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The closing underscore lies 6 places after the first: in "a_x000D_b" the match starts at
        // 1 and ends at 7, and the result is "a", a carriage return and "b". Four characters that
        // are not a hexadecimal number leave the text as it stands.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.append(QChar(char16_t(code)));
                // Together with the loop's own step this passes all 7 characters of the escape.
                i += 6;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

// QXmlStreamReader reports atEnd() after an error too, so a reading loop ends the same way for a
// broken part as for a complete one. Each loop over a part is therefore followed by this check, or
// a cut-off part would pass as a short one.
void checkXml(const QXmlStreamReader& xml, const QString& path, const QString& part) {
    if (xml.hasError())
        fail(path, QStringLiteral("%1 의 %2행을 읽을 수 없습니다.").arg(part, QString::number(xml.lineNumber())));
}

// The text of a string item (<si>, <is>): its <t> runs, leaving out phonetic guides.
QString readStringItem(QXmlStreamReader& xml) {
    QString text;
    // Depth of open <rPh> elements; <t> runs inside them are readings of the text, not the text
    // itself.
    int phonetic = 0;
    // Remembered so that the same loop ends at </si> for shared strings and at </is> for inline
    // ones.
    const QString item = xml.name().toString();
    // An XML error also ends the loop, with the text gathered so far; the caller's checkXml() then
    // reports it.
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh") ++phonetic;
            else if (xml.name() == u"t" && phonetic == 0) text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh") --phonetic;
            else if (xml.name() == item) break;
        }
    }
    return unescaped(text);
}

// One link from a part to another, as readRelationships() returns it.
struct Relationship {
    QString type;
    QString target;
};

// Relationships of a part, by id; targets resolved to package names.
QHash<QString, Relationship> readRelationships(const Package& package, const QString& part) {
    QHash<QString, Relationship> result;
    // For "xl/workbook.xml" the folder is "xl" and the relationships are looked for in
    // "xl/_rels/workbook.xml.rels".
    const QString folder = QFileInfo(part).path();
    const QString relsName = (folder == u"." ? QString() : folder + u'/') + QStringLiteral("_rels/")
                           + QFileInfo(part).fileName() + QStringLiteral(".rels");
    // A part without relationships is normal, so the result is empty rather than an error.
    if (!package.contains(relsName)) return result;
    QXmlStreamReader xml(package.read(relsName));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") continue;
        const auto a = xml.attributes();
        // External targets are addresses outside the package and could not be looked up as part
        // names.
        if (attr(a, "TargetMode") == u"External") continue;
        QString target = attr(a, "Target").toString();
        // A target starting with "/" counts from the package root and loses the slash; others
        // count from the part's folder: "worksheets/sheet1.xml" in "xl" becomes
        // "xl/worksheets/sheet1.xml". cleanPath resolves any "..".
        target = target.startsWith(u'/') ? target.mid(1)
                                         : QDir::cleanPath(folder == u"." ? target : folder + u'/' + target);
        result.insert(attr(a, "Id").toString(), {attr(a, "Type").toString(), target});
    }
    checkXml(xml, package.path(), relsName);
    return result;
}

// Only the end of the type is compared, because the transitional and strict variants of the format
// use different prefixes. With several matches the hash's order decides, so it suits types that
// occur once.
std::optional<QString> targetOfType(const QHash<QString, Relationship>& relations, QStringView typeSuffix) {
    for (const Relationship& r : relations)
        if (r.type.endsWith(typeSuffix)) return r.target;
    return std::nullopt;
}

// Built-in number formats that show dates or times, Korean ones included (27-36, 50-58).
bool isBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code shows a date or time when y, m, d, h or s stand outside quotes, escapes and
// brackets ("[$-412]yyyy-mm-dd" does; "#,##0\"일\"" does not). [h], [mm], [ss] are times too.
bool isDateFormatCode(QStringView code) {
    // Only the first section of the code is judged; the ones for negative numbers, zero and text
    // are not looked at.
    const qsizetype end = code.indexOf(u';');
    const QStringView section = end < 0 ? code : code.left(end);
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            // Jumps to the closing quote, so letters in literal text do not count. A quote left
            // open means no date.
            i = section.indexOf(u'"', i + 1);
            if (i < 0) return false;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // These three signs apply to the character after them, which is therefore skipped even
            // when it is a letter such as d.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = section.indexOf(u']', i);
            if (close < 0) return false;
            const QStringView inside = section.mid(i + 1, close - i - 1);
            if (!inside.isEmpty() && QStringLiteral("hHmMsS").contains(inside[0]) && !inside.contains(u'$')) return true;
            i = close;
        } else if (QStringLiteral("yYmMdDhHsS").contains(c)) {
            return true;
        }
    }
    return false;
}

// For every cell style (xf) of the workbook: whether it shows a date.
std::vector<bool> readDateStyles(const Package& package, const QString& part) {
    // The position in this list is the style number that a cell's "s" attribute refers to, so one
    // entry is needed per <xf>, in file order.
    std::vector<bool> dates;
    // Without a styles part the list stays empty and cells with plain numbers are not taken as
    // dates.
    if (part.isEmpty() || !package.contains(part)) return dates;
    QXmlStreamReader xml(package.read(part));
    // Formats defined by the workbook, by id. They stand before <cellXfs> in the styles part, so
    // one pass is enough.
    QHash<int, bool> custom;
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"numFmt") {
                const auto a = xml.attributes();
                custom.insert(attr(a, "numFmtId").toInt(), isDateFormatCode(attr(a, "formatCode")));
            } else if (xml.name() == u"cellXfs") {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == u"xf") {
                // <xf> also occurs under <cellStyleXfs>; counting those would shift every style
                // number, hence the inCellXfs flag.
                const int id = attr(xml.attributes(), "numFmtId").toInt();
                // A definition in the workbook goes before the built-in meaning of the same id.
                dates.push_back(custom.contains(id) ? custom.value(id) : isBuiltInDateFormat(id));
            }
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    checkXml(xml, package.path(), part);
    return dates;
}

QStringList readSharedStrings(const Package& package, const QString& part) {
    // Cells refer to these strings by position, so empty items must be added as well.
    QStringList strings;
    if (part.isEmpty() || !package.contains(part)) return strings;
    QXmlStreamReader xml(package.read(part));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.append(readStringItem(xml));
    }
    checkXml(xml, package.path(), part);
    return strings;
}

// "BC12" to column 55 and row 12; a reference without a row gives row 0.
bool parseReference(QStringView ref, int& row, int& column) {
    // Letters are digits of base 26 with A = 1: B gives 2, then C gives 2 * 26 + 3 = 55.
    qsizetype i = 0;
    int col = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        col = col * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        // Checked after each letter, so a long run of letters is refused before col can overflow.
        // 16384 is column XFD, the last one in a sheet.
        if (col > 16384) return false;
    }
    bool ok = true;
    row = i < ref.size() ? ref.mid(i).toInt(&ok) : 0;
    column = col;
    // A reference that starts with a digit has no column and is refused.
    return ok && col > 0;
}

// Days since the epoch of the 1900 date system as Excel counts them (serial 1 = 1900-01-01).
double serialFromDateTime(const QDateTime& moment) {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    // A day has 86,400,000 milliseconds, so whole days land before the point and the time of day
    // in the fraction.
    return double(epoch.msecsTo(moment)) / 86400000.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CellValue SheetValues::cell(int row, int column) const {
    // Works only on cells ordered by row and then column, as finishSheet() leaves them.
    const auto it = std::lower_bound(m_cells.begin(), m_cells.end(), std::pair(row, column),
                                     [](const Entry& e, const std::pair<int, int>& key) {
                                         return std::pair(e.row, e.column) < key;
                                     });
    // lower_bound returns the next cell when the wanted one is not stored, so the position is
    // compared again. A missing cell comes back as a default CellValue.
    if (it == m_cells.end() || it->row != row || it->column != column) return {};
    return it->value;
}

QString SheetValues::text(int row, int column, DateForm dates) const { return valueText(cell(row, column), dates); }

QList<QStringList> SheetValues::texts(const CellRange& block, DateForm dates) const {
    QList<QStringList> rows;
    if (block.rowCount() <= 0 || block.columnCount() <= 0) return rows;
    rows.reserve(block.rowCount());
    // The whole block is filled with empty texts first, since empty cells are not stored; each row
    // thus has the full number of columns.
    const QStringList emptyRow(block.columnCount(), QString());
    for (int r = 0; r < block.rowCount(); ++r) rows.append(emptyRow);
    // Finds the first cell of the block's first row. From there one walk to the last row is
    // enough, with cells outside the columns passed over.
    auto it = std::lower_bound(m_cells.begin(), m_cells.end(), block.firstRow,
                               [](const Entry& e, int row) { return e.row < row; });
    for (; it != m_cells.end() && it->row <= block.lastRow; ++it) {
        if (it->column < block.firstColumn || it->column > block.lastColumn) continue;
        // Positions become offsets in the block: with a block starting at row 2, column 3, the
        // cell at row 4, column 5 goes to rows[2][2].
        rows[it->row - block.firstRow][it->column - block.firstColumn] = valueText(it->value, dates);
    }
    return rows;
}

QString SheetValues::valueText(const CellValue& value, DateForm dates) const {
    switch (value.type) {
    case CellValue::Type::Empty:
        return {};
    case CellValue::Type::Text:
    case CellValue::Type::Error:
        return value.text;
    case CellValue::Type::Boolean:
        return value.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellValue::Type::Number:
        break;
    }
    const double v = value.number;
    // Counted from 1899-12-30, day 2958465 is 9999-12-31. Negative and larger values are shown as
    // plain numbers below, even in a cell with a date format.
    if (value.isDate && dates == DateForm::Text && v >= 0 && v < 2958466) {
        // The 1900 system counts a 29 February 1900 that never was: serials below 61 are a day off.
        const QDate epoch = m_date1904 ? QDate(1904, 1, 1) : (v < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
        // Rounding to whole seconds before the split lets a fraction just short of midnight carry
        // into the next day. 45000.5 gives 3888043200 seconds, which is 45000 days and 43200
        // seconds: "2023-03-15 12:00:00".
        const qint64 totalSeconds = qint64(std::llround(v * 86400.0));
        const QDate date = epoch.addDays(totalSeconds / 86400);
        const QTime time = QTime(0, 0).addSecs(int(totalSeconds % 86400));
        // In the 1900 system a value below 1 has no day, so 0.375 shows as "09:00:00". In the 1904
        // system 0 is the day 1904-01-01, so the date is kept.
        if (v < 1 && !m_date1904) return time.toString(QStringLiteral("HH:mm:ss"));
        const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
        return time == QTime(0, 0) ? day : day + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    }
    // Whole numbers print without a point or exponent; the limit also keeps the cast within the
    // range of qint64.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    // 15 significant digits hide binary rounding: the sum of 0.1 and 0.2 shows as "0.3".
    return QString::number(v, 'g', 15);
}

// ---------------------------------------------------------------------------------------------

struct WorkbookReader::Private {
    QString path;
    // Stays null for an .xls workbook, whose sheets are all read in the constructor.
    std::unique_ptr<Package> package;
    struct Sheet {
        QString name;
        // Name of the sheet's part in the package; empty for .xls sheets.
        QString part;
        // Null until the sheet is first asked for; mutable because the const sheet() fills it.
        // Held by pointer, so references handed out stay valid while the reader lives.
        mutable std::unique_ptr<SheetValues> values;
    };
    std::vector<Sheet> sheets;
    // Counted from 1, like the index that sheet() takes.
    int activeSheet = 1;
    bool date1904 = false;
    QStringList sharedStrings;
    std::vector<bool> dateStyles;

    void readWorkbook();
    void readXls();
    std::unique_ptr<SheetValues> readSheet(const Sheet& sheet) const;
    static void finishSheet(SheetValues& values, bool sorted);
    CellValue cellValue(QStringView type, const QString& raw, const QString& inlineText, int style) const;
};

WorkbookReader::WorkbookReader(const QString& path) : d(std::make_unique<Private>()) {
    d->path = path;
    QFile file(path);
    // A folder also counts as a missing file here, which keeps this message apart from the one for
    // a file that exists but cannot be opened.
    if (!QFileInfo(path).isFile()) throw WorkbookError(QStringLiteral("파일이 없습니다.\r%1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw WorkbookError(QStringLiteral("파일을 읽을 수 없습니다.\r%1").arg(path));
    QByteArray bytes = file.readAll();
    // The format is told by the file's first bytes, whatever its name says: a compound document
    // holds an Excel 97-2003 workbook, a zip package an Excel workbook of today.
    if (bytes.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) {
        // FreeXL opens the file again by its path, so the bytes read above serve only to tell the
        // format.
        d->readXls();
        return;
    }
    if (!bytes.startsWith(QByteArrayLiteral("PK\x03\x04")))
        throw WorkbookError(QStringLiteral("Excel 파일(.xls, .xlsx)이 아니거나 손상된 파일입니다.\r%1").arg(path));
    // The package takes over the bytes, so sheets parsed later come from memory and not from the
    // file on disk.
    d->package = std::make_unique<Package>(path, std::move(bytes));
    d->readWorkbook();
}

namespace {

// Translates FreeXL's result codes into a reason for the user; codes without a case of their own
// are reported as a damaged structure.
[[noreturn]] void failXls(const QString& path, int code) {
    QString reason;
    switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY: reason = QStringLiteral("메모리가 부족합니다."); break;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: reason = QStringLiteral("통합 문서가 들어 있지 않습니다."); break;
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET: reason = QStringLiteral("문자를 읽을 수 없습니다."); break;
    default: reason = QStringLiteral("파일의 구조가 올바르지 않습니다."); break;
    }
    throw WorkbookError(QStringLiteral("Excel 97-2003 파일(.xls)이 아니거나 손상된 파일입니다.\r%1\r%2").arg(path, reason));
}

// Closes the library's handle however reading ends.
struct XlsHandle {
    // Null until freexl_open sets it, so nothing is closed before that.
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle) freexl_close(handle);
    }
};

// Days since the epoch of the 1900 date system for the library's "YYYY-MM-DD", "HH:MM:SS" or
// "YYYY-MM-DD HH:MM:SS" text.
std::optional<double> serialFromXlsText(int type, const char* text) {
    const QString t = QString::fromUtf8(text);
    if (type == FREEXL_CELL_TIME) {
        const QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        if (!time.isValid()) return std::nullopt;
        // A time alone becomes a fraction of a day: "06:00:00" gives 0.25.
        return time.msecsSinceStartOfDay() / 86400000.0;
    }
    const QDateTime moment = type == FREEXL_CELL_DATE
                                 ? QDateTime(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")), QTime(0, 0))
                                 : QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text that does not match the expected form gives no value, and readXls() then refuses the
    // file.
    if (!moment.isValid()) return std::nullopt;
    return serialFromDateTime(moment);
}

}  // namespace

// An Excel 97-2003 workbook, read whole through FreeXL: a damaged one is refused before any of
// its cells is handed out.
void WorkbookReader::Private::readXls() {
    XlsHandle xls;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &xls.handle);
    if (opened != FREEXL_OK) failXls(path, opened);
    unsigned int info = 0;
    // A protected file is told apart from a damaged one, so that the user gets the fitting
    // message.
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw WorkbookError(QStringLiteral("암호가 걸린 Excel 파일은 읽을 수 없습니다.\r%1").arg(path));
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        failXls(path, FREEXL_BIFF_WORKBOOK_NOT_FOUND);
    const unsigned int count = info;
    for (unsigned int index = 0; index < count; ++index) {
        const char* name = nullptr;
        int rc = freexl_get_worksheet_name(xls.handle, (unsigned short)index, &name);
        if (rc != FREEXL_OK) failXls(path, rc);
        auto values = std::make_unique<SheetValues>();
        values->m_name = QString::fromUtf8(name);
        // FreeXL gives dimensions and cells of the selected sheet only, so this must come before
        // both.
        rc = freexl_select_active_worksheet(xls.handle, (unsigned short)index);
        if (rc != FREEXL_OK) failXls(path, rc);
        unsigned int rows = 0;
        unsigned short columns = 0;
        rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns);
        if (rc != FREEXL_OK) failXls(path, rc);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                rc = freexl_get_cell_value(xls.handle, r, c, &cell);
                if (rc != FREEXL_OK) failXls(path, rc);
                CellValue value;
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    value.type = CellValue::Type::Number;
                    value.number = cell.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    value.type = CellValue::Type::Number;
                    value.number = cell.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    value.type = CellValue::Type::Text;
                    value.text = QString::fromUtf8(cell.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    // FreeXL hands dates over as text. They are turned into serials of the 1900
                    // system, which is why m_date1904 is not set for these sheets.
                    const std::optional<double> serial = serialFromXlsText(cell.type, cell.value.text_value);
                    if (!serial) failXls(path, FREEXL_ILLEGAL_RK_VALUE);
                    value.type = CellValue::Type::Number;
                    value.isDate = true;
                    value.number = *serial;
                    break;
                }
                default:
                    // Cells of other types, empty ones included, are not stored; this continues
                    // with the next column.
                    continue;
                }
                // FreeXL counts rows and columns from 0, SheetValues from 1.
                values->m_cells.push_back({int(r) + 1, int(c) + 1, std::move(value)});
            }
        }
        // The loops run row by row and column by column, so no sorting is needed.
        finishSheet(*values, true);
        // Values in braces are evaluated from left to right, so the name is copied before the
        // pointer is moved away.
        sheets.push_back(Sheet{values->m_name, QString(), std::move(values)});
    }
    activeSheet = 1;
}

// Defined here, where Private is complete, because the unique_ptr must be able to delete it.
WorkbookReader::~WorkbookReader() = default;

void WorkbookReader::Private::readWorkbook() {
    // The package's own relationships name the workbook part; the customary path is used when they
    // do not.
    const QString workbookPart =
        targetOfType(readRelationships(*package, QString()), u"/officeDocument")
            .value_or(QStringLiteral("xl/workbook.xml"));
    if (!package->contains(workbookPart)) fail(path, QStringLiteral("통합 문서 정보(%1)가 없습니다.").arg(workbookPart));
    const QHash<QString, Relationship> relations = readRelationships(*package, workbookPart);

    QXmlStreamReader xml(package->read(workbookPart));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == u"workbookPr") {
            const auto flag = attr(a, "date1904");
            date1904 = flag == u"1" || flag == u"true";
        } else if (xml.name() == u"workbookView") {
            // activeTab counts from 0, activeSheet from 1.
            if (a.hasAttribute(QLatin1StringView("activeTab"))) activeSheet = attr(a, "activeTab").toInt() + 1;
        } else if (xml.name() == u"sheet") {
            QString id;
            // The relationship id is the "id" attribute that has a namespace. It is matched
            // without regard to prefix or to which namespace it is.
            for (const QXmlStreamAttribute& attribute : a)
                if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty()) id = attribute.value().toString();
            // An unknown id leaves the part name empty. That is reported only when the sheet is
            // asked for, so the other sheets stay readable.
            sheets.push_back(Sheet{attr(a, "name").toString(), relations.value(id).target, nullptr});
        }
    }
    checkXml(xml, path, workbookPart);
    if (sheets.empty()) fail(path, QStringLiteral("시트가 하나도 없습니다."));
    // Brings an activeTab beyond the sheets back into range. The check for an empty list has to
    // come first, since std::clamp needs a lower bound not above the upper.
    activeSheet = std::clamp(activeSheet, 1, int(sheets.size()));
    // Both parts are optional; a missing one gives an empty list.
    sharedStrings = readSharedStrings(*package, targetOfType(relations, u"/sharedStrings").value_or(QString()));
    dateStyles = readDateStyles(*package, targetOfType(relations, u"/styles").value_or(QString()));
}

CellValue WorkbookReader::Private::cellValue(QStringView type, const QString& raw, const QString& inlineText,
                                             int style) const {
    CellValue value;
    if (type == u"inlineStr") {
        value.type = CellValue::Type::Text;
        value.text = inlineText;
        return value;
    }
    if (raw.isNull()) return value;  // a formula never calculated, or a styled empty cell
    if (type == u"s") {
        bool ok = false;
        const int index = raw.toInt(&ok);
        // A number outside the shared strings means a damaged file, and is refused rather than
        // shown as an empty cell.
        if (!ok || index < 0 || index >= sharedStrings.size())
            fail(path, QStringLiteral("공유 문자열 번호 %1 이(가) 없습니다.").arg(raw));
        value.type = CellValue::Type::Text;
        value.text = sharedStrings[index];
    } else if (type == u"str") {
        value.type = CellValue::Type::Text;
        // Formula results are stored in the cell itself and need unescaping here; shared and
        // inline strings had it in readStringItem().
        value.text = unescaped(raw);
    } else if (type == u"b") {
        value.type = CellValue::Type::Boolean;
        value.number = raw.trimmed() == u"1" || raw.trimmed() == u"true" ? 1 : 0;
    } else if (type == u"e") {
        value.type = CellValue::Type::Error;
        value.text = raw;
    } else if (type == u"d") {
        const QDateTime moment = QDateTime::fromString(raw, Qt::ISODateWithMs);
        if (!moment.isValid()) fail(path, QStringLiteral("날짜 값을 읽을 수 없습니다: %1").arg(raw));
        value.type = CellValue::Type::Number;
        value.isDate = true;
        value.number = serialFromDateTime(moment);
    } else {
        bool ok = false;
        // Plain numbers, the case for a cell without a type. Whether one is a date is told only by
        // its style.
        value.number = raw.trimmed().toDouble(&ok);
        if (!ok) fail(path, QStringLiteral("숫자 값을 읽을 수 없습니다: %1").arg(raw));
        value.type = CellValue::Type::Number;
        // A cell without a style has -1; that and a number past the list both mean no date.
        value.isDate = style >= 0 && size_t(style) < dateStyles.size() && dateStyles[size_t(style)];
    }
    return value;
}

std::unique_ptr<SheetValues> WorkbookReader::Private::readSheet(const Sheet& sheet) const {
    auto values = std::make_unique<SheetValues>();
    values->m_name = sheet.name;
    values->m_date1904 = date1904;
    if (sheet.part.isEmpty() || !package->contains(sheet.part))
        fail(path, QStringLiteral("[%1] 시트의 내용(%2)이 없습니다.").arg(sheet.name, sheet.part));

    QXmlStreamReader xml(package->read(sheet.part));
    // Position of the current cell. Rows and cells may leave out their "r" attribute, in which
    // case they follow the one before.
    int row = 0;
    int column = 0;
    bool sorted = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"row") {
            const QXmlStreamAttributes rowAttributes = xml.attributes();
            const QStringView r = attr(rowAttributes, "r");
            row = r.isEmpty() ? row + 1 : r.toInt();
            // The first cell of a row without a reference thus gets column 1.
            column = 0;
            if (row < 1) fail(path, QStringLiteral("[%1] 시트의 행 번호가 잘못되었습니다.").arg(sheet.name));
            continue;
        }
        if (xml.name() != u"c") continue;
        const auto a = xml.attributes();
        const QString type = attr(a, "t").toString();
        const int style = a.hasAttribute(QLatin1StringView("s")) ? attr(a, "s").toInt() : -1;
        int refRow = 0;
        if (a.hasAttribute(QLatin1StringView("r"))) {
            // Sets column as well, so a following cell without a reference continues to the right
            // of this one.
            if (!parseReference(attr(a, "r"), refRow, column))
                fail(path, QStringLiteral("[%1] 시트의 셀 주소가 잘못되었습니다: %2").arg(sheet.name, attr(a, "r").toString()));
            if (refRow > 0) row = refRow;
        } else {
            ++column;
        }
        QString raw;
        QString inlineText;
        // Goes through the children up to </c>, and each must be consumed whole. A formula is
        // skipped and its stored result in <v> is taken; without a <v>, raw stays null.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") raw = xml.readElementText();
            else if (xml.name() == u"is") inlineText = readStringItem(xml);
            else xml.skipCurrentElement();
        }
        CellValue value = cellValue(type, raw, inlineText, style);
        if (value.type == CellValue::Type::Empty) continue;
        if (!values->m_cells.empty()) {
            // One cell that does not come after its predecessor is enough to require sorting;
            // equal positions count too.
            const auto& last = values->m_cells.back();
            if (std::pair(last.row, last.column) >= std::pair(row, column)) sorted = false;
        }
        values->m_cells.push_back({row, column, std::move(value)});
    }
    checkXml(xml, path, sheet.part);

    finishSheet(*values, sorted);
    return values;
}

// Puts the cells in row order and finds the block that holds values.
void WorkbookReader::Private::finishSheet(SheetValues& values, bool sorted) {
    auto& cells = values.m_cells;
    if (!sorted) {
        // Stable, so cells with the same position keep their order from the file.
        std::stable_sort(cells.begin(), cells.end(), [](const SheetValues::Entry& x, const SheetValues::Entry& y) {
            return std::pair(x.row, x.column) < std::pair(y.row, y.column);
        });
    }
    CellRange& used = values.m_used;
    for (const auto& entry : cells) {
        if (entry.value.isEmpty()) continue;
        // The first cell with a value sets all four edges, and in row order its row is also the
        // topmost. Cells at (2,3) and (5,1) give rows 2 to 5 and columns 1 to 3.
        if (used.isEmpty()) {
            used = {entry.row, entry.column, entry.row, entry.column};
            continue;
        }
        used.firstColumn = std::min(used.firstColumn, entry.column);
        used.lastColumn = std::max(used.lastColumn, entry.column);
        used.lastRow = entry.row;  // cells come in row order
    }
}

const QString& WorkbookReader::path() const { return d->path; }
int WorkbookReader::sheetCount() const { return int(d->sheets.size()); }
int WorkbookReader::activeSheet() const { return d->activeSheet; }

QStringList WorkbookReader::sheetNames() const {
    QStringList names;
    for (const auto& sheet : d->sheets) names.append(sheet.name);
    return names;
}

const SheetValues& WorkbookReader::sheet(int index) const {
    if (index < 1 || index > sheetCount())
        throw WorkbookError(QStringLiteral("Excel 파일에 %1번째 시트가 없습니다.\r%2").arg(QString::number(index), d->path));
    const Private::Sheet& sheet = d->sheets[size_t(index - 1)];
    // Parsed once and kept. When readSheet() throws, nothing is stored, and the next call tries
    // again.
    if (!sheet.values) sheet.values = d->readSheet(sheet);
    return *sheet.values;
}

const SheetValues& WorkbookReader::sheet(const QString& name) const {
    // The first sheet whose name matches without regard to case is taken, and goes through the
    // same cache as access by number.
    for (int i = 0; i < sheetCount(); ++i)
        if (d->sheets[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0) return sheet(i + 1);
    throw WorkbookError(QStringLiteral("Excel 파일에 [%1] 시트가 없습니다.\r%2").arg(name, d->path));
}
