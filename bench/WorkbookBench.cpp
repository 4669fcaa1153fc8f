// Writes a 100,000-row workbook through WorkbookWriter and the same cells through bare
// libxlsxwriter calls, and compares the times. The writer's own work (styles, bounds, fitting
// the columns) should cost at most half again the library's.
#include "framework/Clock.h"
#include "framework/Memory.h"
#include "framework/workbook/WorkbookWriter.h"
#include "bench/Pairs.h"
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <xlsxwriter.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Shared by the row builder and the printed heading, so the count reported is the count written.
constexpr int kRows = 100000;

struct SaleRow {
    QString outlet;
    QString pos;
    QString menu;
    QString date;
    double quantity;
    double amount;
    double vat;
    QString remark;
};

// Derives every field from the row number alone, so each run and both writers get the same cells.
// Row 0 becomes outlet "본관 한식당0", POS "01", date 2024-01-01, quantity 1, amount 1000 and VAT 90,
// which is 1000 / 11 rounded down.
std::vector<SaleRow> makeRows() {
    const QStringList outlets{QStringLiteral("본관 한식당"), QStringLiteral("스키하우스 푸드코트"),
                              QStringLiteral("골프 클럽하우스"), QStringLiteral("사우나")};
    const QStringList menus{QStringLiteral("김치찌개"), QStringLiteral("리프트 종일권"),
                            QStringLiteral("그린피 18홀"), QStringLiteral("Americano"), QStringLiteral("렌탈 세트")};
    std::vector<SaleRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        // Runs from 1,000 to 997,000 and starts over every 997 rows.
        const double amount = 1000.0 * (1 + i % 997);
        // The first four texts repeat after a few rows, while the remark, present on every third
        // row, carries the row number and is different each time. The sheet therefore holds both
        // repeated and unique strings.
        rows.push_back({outlets[i % outlets.size()] + QString::number(i % 40), QStringLiteral("%1").arg(i % 20 + 1, 2, 10, QChar(u'0')),
                        menus[i % menus.size()], QStringLiteral("2024-01-%1").arg(i % 28 + 1, 2, 10, QChar(u'0')),
                        double(1 + i % 9), amount, std::floor(amount / 11),
                        i % 3 == 0 ? QStringLiteral("POS 반품 #%1").arg(i) : QString()});
    }
    return rows;
}

const QStringList kTitles{QStringLiteral("영업장"), QStringLiteral("POS"), QStringLiteral("메뉴"), QStringLiteral("매출일자"),
                          QStringLiteral("수량"), QStringLiteral("판매금액"), QStringLiteral("부가세"), QStringLiteral("비고")};

// Counts rows and columns from 1, so titles take row 1 and data starts at row 2; writeBare puts
// the same cells at row and column 0 onwards.
void writeOurs(const QString& path, const std::vector<SaleRow>& rows) {
    WorkbookWriter book(path);
    SheetWriter& sheet = book.sheet(1);
    sheet.setTitleRow(1, kTitles);
    const CellStyle amount{.numberFormat = QStringLiteral("#,##0")};
    int r = 2;
    for (const SaleRow& row : rows) {
        sheet.setText(r, 1, row.outlet);
        sheet.setText(r, 2, row.pos);
        sheet.setText(r, 3, row.menu);
        sheet.setText(r, 4, row.date);
        sheet.setNumber(r, 5, row.quantity);
        sheet.setNumber(r, 6, row.amount, amount);
        sheet.setNumber(r, 7, row.vat, amount);
        sheet.setText(r, 8, row.remark);
        ++r;
    }
    // Saving belongs to the measured work, as workbook_close does in writeBare.
    book.save();
}

// The yardstick: the cells of writeOurs with no layer between. A column or number format changed
// in one of the two must change in the other, or the ratio compares different work.
void writeBare(const QString& path, const std::vector<SaleRow>& rows) {
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* title = workbook_add_format(book);
    format_set_pattern(title, LXW_PATTERN_SOLID);
    format_set_bg_color(title, 0xFFFF00);
    lxw_format* amount = workbook_add_format(book);
    format_set_num_format(amount, "#,##0");
    for (int c = 0; c < kTitles.size(); ++c) worksheet_write_string(sheet, 0, lxw_col_t(c), kTitles[c].toUtf8().constData(), title);
    lxw_row_t r = 1;
    for (const SaleRow& row : rows) {
        worksheet_write_string(sheet, r, 0, row.outlet.toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, r, 1, row.pos.toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, r, 2, row.menu.toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, r, 3, row.date.toUtf8().constData(), nullptr);
        worksheet_write_number(sheet, r, 4, row.quantity, nullptr);
        worksheet_write_number(sheet, r, 5, row.amount, amount);
        worksheet_write_number(sheet, r, 6, row.vat, amount);
        // Two rows in three have no remark and make no library call here.
        if (!row.remark.isEmpty()) worksheet_write_string(sheet, r, 7, row.remark.toUtf8().constData(), nullptr);
        ++r;
    }
    // The library assembles the file in this call and also frees the workbook with its sheets and
    // formats, so none of those pointers may be used afterwards.
    workbook_close(book);
}

}  // namespace

int main() {
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    QTemporaryDir dir;
    // Built once, outside both lambdas, so making the rows counts in neither time.
    const std::vector<SaleRow> rows = makeRows();
    const QString bare = dir.filePath(QStringLiteral("bare.xlsx"));
    const QString ours = dir.filePath(QStringLiteral("ours.xlsx"));
    const bench::PairResult r = bench::interleaved(7, [&] { writeOurs(ours, rows); }, [&] { writeBare(bare, rows); });
    std::printf("%d rows x %lld columns\n", kRows, static_cast<long long>(kTitles.size()));
    bench::print("WorkbookWriter vs bare libxlsxwriter", r, 1.5);
    // The exit status carries the verdict to a calling script: a ratio of exactly 1.5 still
    // passes.
    return r.ratio <= 1.5 ? 0 : 1;
}
