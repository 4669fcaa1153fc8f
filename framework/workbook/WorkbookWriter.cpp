/*
 * Turns cell writes with 1-based rows and columns into libxlsxwriter calls and puts the finished
 * workbook in place under its target name. The typed setters check the position, get a shared
 * format from the workbook, write with 0-based indexes and record how wide the content is; the row
 * and shown-text helpers all end in those setters. The recorded widths are applied only in save(),
 * just before the library writes the file and frees its workbook. From then on the null book
 * pointer marks the writer as closed, and writes that need the library throw WorkbookError, as do
 * errors the library reports.
 */
#include "framework/workbook/WorkbookWriter.h"
#include "framework/NumberFormat.h"
#include "framework/workbook/CellText.h"
#include "framework/workbook/WorkbookError.h"
#include <QFile>
#include <QFileInfo>
#include <xlsxwriter.h>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr qsizetype kMaxTextLength = 32767;  // a cell holds no more characters
constexpr double kMaxColumnWidth = 255;

// 0xBBGGRR (automation's colour value) to 0xRRGGBB.
lxw_color_t rgbFromExcelColor(int value) {
    // Red and blue swap places while green stays: 65535 is 0x00FFFF, so red 0xFF moves to the top
    // byte and the result is 0xFFFF00, yellow.
    return lxw_color_t(((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF));
}

// UTF-8 text for the library, cut to the cell limit, which is counted in UTF-16 units as QString
// counts them.
QByteArray cellText(const QString& text) {
    if (text.size() <= kMaxTextLength) return text.toUtf8();
    qsizetype length = kMaxTextLength;
    // When the cut falls inside a surrogate pair, the first half is dropped too, leaving 32766
    // units; a lone half would not convert to valid UTF-8.
    if (text[length - 1].isHighSurrogate()) --length;
    return text.left(length).toUtf8();
}

// Cells outside the sheet are refused here: the library's column index is 16 bits wide and
// would silently wrap.
void checkBounds(const QString& sheet, int row, int column) {
    if (row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns) return;
    throw WorkbookError(QStringLiteral("Excel 시트 [%1]에 쓸 수 있는 범위를 넘었습니다. (%2행 %3열)\r"
                                       "한 시트에는 1,048,576행, 16,384열까지 쓸 수 있습니다.")
                            .arg(sheet, QString::number(row), QString::number(column)));
}

}  // namespace

CellStyle CellStyle::title() {
    CellStyle style;
    style.interiorColor = 65535;
    return style;
}

// ---------------------------------------------------------------------------------------------

SheetWriter::SheetWriter(WorkbookWriter& book, lxw_worksheet* sheet, const QString& name)
    : m_book(book), m_sheet(sheet), m_name(name) {}

// Turns a library error code into an exception naming the sheet and the cell, with row and column
// as the caller counts them, from 1.
void SheetWriter::check(int error, int row, int column) const {
    if (error == LXW_NO_ERROR) return;
    throw WorkbookError(QStringLiteral("Excel 시트 [%1]의 %2행 %3열에 쓰지 못했습니다.\r%4")
                            .arg(m_name, QString::number(row), QString::number(column),
                                 QString::fromUtf8(lxw_strerror(lxw_error(error)))));
}

// The sheet belongs to the library's workbook and is freed with it in save(), so cell writes take
// the pointer from here and not from m_sheet directly.
lxw_worksheet* SheetWriter::target() const {
    m_book.ensureOpen();
    return m_sheet;
}

// Keeps the largest width seen per column. A first write to column 5 grows the list to five
// entries, the four before it at 0, which applyWidths() takes as nothing to fit.
void SheetWriter::fit(int column, double width) {
    if (size_t(column) > m_widths.size()) m_widths.resize(size_t(column), 0);
    double& widest = m_widths[size_t(column - 1)];
    if (width > widest) widest = width;
}

void SheetWriter::setText(int row, int column, const QString& text, const CellStyle& style) {
    if (text.isEmpty()) {
        // Without a style an empty text does nothing at all, so whatever was written to the cell
        // earlier stays.
        if (!(style == CellStyle{})) setBlank(row, column, style);
        return;
    }
    checkBounds(m_name, row, column);
    lxw_format* format = m_book.format(style);
    check(worksheet_write_string(target(), lxw_row_t(row - 1), lxw_col_t(column - 1),
                                 cellText(text).constData(), format),
          row, column);
    // Bold text is counted a tenth wider. The width is taken from the whole text, even when the
    // cell received a cut one.
    fit(column, CellText::displayWidth(text) * (style.bold ? 1.1 : 1.0));
}

void SheetWriter::setNumber(int row, int column, double value, const CellStyle& style) {
    checkBounds(m_name, row, column);
    if (!std::isfinite(value)) {  // a sheet has no such number: the cell says so in words
        // NaN gives "#NUM!" and either infinity "#DIV/0!", stored as plain text and not as Excel
        // error values.
        setText(row, column, std::isnan(value) ? QStringLiteral("#NUM!") : QStringLiteral("#DIV/0!"), style);
        return;
    }
    lxw_format* format = m_book.format(style);
    check(worksheet_write_number(target(), lxw_row_t(row - 1), lxw_col_t(column - 1),
                                 value, format),
          row, column);
    fit(column, CellText::numberWidth(value, style.numberFormat) * (style.bold ? 1.1 : 1.0));
}

// The date and clock fields are taken as the moment holds them, with no time zone conversion;
// fractions of a second are dropped.
void SheetWriter::setDate(int row, int column, const QDateTime& moment, const CellStyle& style) {
    checkBounds(m_name, row, column);
    CellStyle withFormat = style;
    if (withFormat.numberFormat.isEmpty()) withFormat.numberFormat = QStringLiteral("yyyy-mm-dd");
    const QDate day = moment.date();
    const QTime time = moment.time();
    lxw_datetime value{day.year(), day.month(), day.day(), time.hour(), time.minute(), double(time.second())};
    check(worksheet_write_datetime(target(), lxw_row_t(row - 1), lxw_col_t(column - 1), &value,
                                   m_book.format(withFormat)),
          row, column);
    // The length of the number format stands in for the width of the shown date: "yyyy-mm-dd"
    // counts 10, or 11 when bold.
    fit(column, withFormat.numberFormat.size() * (style.bold ? 1.1 : 1.0));
}

// Dates are tried before numbers, so a text both parsers accept becomes a date. A number format in
// the caller's style wins over the one read from the text; the value is converted either way.
void SheetWriter::setShownText(int row, int column, const QString& text, const CellStyle& style) {
    if (const CellText::ShownDate date = CellText::parseShownDate(text); date.ok) {
        CellStyle withFormat = style;
        if (withFormat.numberFormat.isEmpty()) withFormat.numberFormat = date.format;
        setDate(row, column, date.moment, withFormat);
        return;
    }
    const CellText::ShownNumber number = CellText::parseShownNumber(text);
    if (!number.ok) {
        setText(row, column, text, style);
    } else if (number.format.isEmpty() || !style.numberFormat.isEmpty()) {
        setNumber(row, column, number.value, style);
    } else {
        CellStyle withFormat = style;
        withFormat.numberFormat = number.format;
        setNumber(row, column, number.value, withFormat);
    }
}

void SheetWriter::setValue(int row, int column, const QVariant& value, const CellStyle& style) {
    if (NumberFormat::isNumber(value)) setNumber(row, column, value.toDouble(), style);
    else setText(row, column, value.isNull() ? QString() : value.toString(), style);
}

// Records no width, so a column with only blank cells keeps its default width. The library ignores
// a blank without a format, which is what a default style gives.
void SheetWriter::setBlank(int row, int column, const CellStyle& style) {
    checkBounds(m_name, row, column);
    check(worksheet_write_blank(target(), lxw_row_t(row - 1), lxw_col_t(column - 1),
                                m_book.format(style)),
          row, column);
}

// Both corners must lie inside the sheet. The library refuses to merge a single cell, which ends
// in an exception naming the top left cell.
void SheetWriter::merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text,
                        const CellStyle& style) {
    checkBounds(m_name, firstRow, firstColumn);
    checkBounds(m_name, lastRow, lastColumn);
    check(worksheet_merge_range(target(), lxw_row_t(firstRow - 1),
                                lxw_col_t(firstColumn - 1), lxw_row_t(lastRow - 1), lxw_col_t(lastColumn - 1),
                                cellText(text).constData(), m_book.format(style)),
          firstRow, firstColumn);
}

void SheetWriter::setTitleRow(int row, const QStringList& titles, const CellStyle& style) {
    for (int i = 0; i < titles.size(); ++i) setText(row, i + 1, titles[i], style);
}

void SheetWriter::setTitledRows(const QStringList& titles, const QList<QStringList>& rows) {
    setTitleRow(1, titles);
    // Row 1 holds the titles, so rows[0] goes to sheet row 2.
    for (int r = 0; r < rows.size(); ++r) setShownRow(r + 2, rows[r]);
}

void SheetWriter::setShownRow(int row, const QStringList& texts, const CellStyle& style) {
    for (int i = 0; i < texts.size(); ++i) setShownText(row, i + 1, texts[i], style);
}

void SheetWriter::applyWidths() {
    for (size_t i = 0; i < m_widths.size(); ++i) {
        if (m_widths[i] <= 0) continue;  // an empty column keeps the default width
        // Rounded up with one character to spare, at most 255: a widest content of 8.3 gives 10.
        // The limit is the widest column Excel allows.
        const double width = std::min(kMaxColumnWidth, std::ceil(m_widths[i]) + 1.0);
        worksheet_set_column(m_sheet, lxw_col_t(i), lxw_col_t(i), width, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------

// The library writes to a file beside the target, renamed over it only once complete, so a
// failed save leaves neither half a file nor a damaged earlier one.
static QString partialPath(const QString& path) {
    QString partial = path + QStringLiteral(".part");
    // Takes the first free name, so a file already there is not overwritten: "a.xlsx.part", then
    // "a.xlsx.2.part", "a.xlsx.3.part".
    for (int n = 2; QFileInfo::exists(partial); ++n) partial = path + QStringLiteral(".%1.part").arg(n);
    return partial;
}

WorkbookWriter::WorkbookWriter(const QString& path) : m_path(path), m_partialPath(partialPath(path)) {
    // Zeroed options keep the library's defaults: cells stay in memory until the close, so they
    // may be written in any order.
    lxw_workbook_options options{};
    m_book = workbook_new_opt(QFile::encodeName(m_partialPath).constData(), &options);
    if (!m_book) throw WorkbookError(QStringLiteral("Excel 파일을 만들 수 없습니다.\r%1").arg(path));
}

WorkbookWriter::~WorkbookWriter() {
    // Reached with a book only when save() did not get as far as closing it; this frees the memory
    // without writing a file.
    if (m_book) lxw_workbook_free(m_book);
}

void WorkbookWriter::ensureOpen() const {
    if (!m_book) throw WorkbookError(QStringLiteral("이미 저장한 Excel 파일에는 더 쓸 수 없습니다.\r%1").arg(m_path));
}

// Added sheets are named by position: with one sheet present, sheet(3) adds "Sheet2" and "Sheet3".
// The returned reference stays valid as more sheets are added, since the list holds pointers.
SheetWriter& WorkbookWriter::sheet(int index) {
    if (index < 1) throw WorkbookError(QStringLiteral("Excel 시트 번호는 1부터입니다: %1").arg(index));
    while (int(m_sheets.size()) < index) addSheet(QStringLiteral("Sheet%1").arg(m_sheets.size() + 1));
    return *m_sheets[size_t(index - 1)];
}

SheetWriter& WorkbookWriter::addSheet(const QString& name) {
    ensureOpen();
    const QByteArray utf8 = name.toUtf8();
    // The library also refuses a name that another sheet of this workbook already has.
    const lxw_error invalid = workbook_validate_sheet_name(m_book, utf8.constData());
    if (invalid != LXW_NO_ERROR)
        throw WorkbookError(QStringLiteral("Excel 시트 이름으로 쓸 수 없습니다: %1\r%2")
                                .arg(name, QString::fromUtf8(lxw_strerror(invalid))));
    lxw_worksheet* sheet = workbook_add_worksheet(m_book, utf8.constData());
    if (!sheet) throw WorkbookError(QStringLiteral("Excel 시트를 더하지 못했습니다: %1").arg(name));
    // The constructor is private and open to this class as a friend; std::make_unique could not
    // call it, hence the plain new.
    m_sheets.push_back(std::unique_ptr<SheetWriter>(new SheetWriter(*this, sheet, name)));
    return *m_sheets.back();
}

// Returns one library format per distinct style, found by comparing with those made before, so
// many cells alike share one. The workbook owns the formats; the default style needs none and
// gives null.
lxw_format* WorkbookWriter::format(const CellStyle& style) {
    ensureOpen();
    if (style == CellStyle{}) return nullptr;
    for (const auto& [known, format] : m_formats)
        if (known == style) return format;
    lxw_format* format = workbook_add_format(m_book);
    if (style.bold) format_set_bold(format);
    if (style.border) format_set_border(format, LXW_BORDER_THIN);
    if (style.interiorColor >= 0) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, rgbFromExcelColor(style.interiorColor));
    }
    if (!style.numberFormat.isEmpty()) format_set_num_format(format, style.numberFormat.toUtf8().constData());
    switch (style.align) {
    case CellStyle::Align::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
    case CellStyle::Align::Center: format_set_align(format, LXW_ALIGN_CENTER); break;
    case CellStyle::Align::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
    case CellStyle::Align::General: break;
    }
    m_formats.emplace_back(style, format);
    return format;
}

void WorkbookWriter::save() {
    ensureOpen();
    if (m_sheets.empty()) sheet(1);  // a workbook needs one sheet
    // Widths must be set before the close, which writes the sheets out and frees them.
    for (const auto& sheet : m_sheets) sheet->applyWidths();
    const lxw_error error = workbook_close(m_book);  // frees the workbook in any case
    // Cleared even when the close failed, so the destructor does not free the book again. A failed
    // save therefore cannot be retried with this writer.
    m_book = nullptr;
    QString reason;
    if (error != LXW_NO_ERROR) {
        // A failed close skips the rename, so the target is touched only by a completely written
        // file.
        reason = QString::fromUtf8(lxw_strerror(error));
    } else if (std::rename(QFile::encodeName(m_partialPath).constData(), QFile::encodeName(m_path).constData()) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!reason.isEmpty()) {
        QFile::remove(m_partialPath);
        throw WorkbookError(QStringLiteral("Excel 파일로 저장할 수 없습니다.\r%1\r%2").arg(m_path, reason));
    }
}
