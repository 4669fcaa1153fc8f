/*
 * Checks the spreadsheet export by the bytes of the file: which record lands in which row and
 * column, and when an export is refused. A grid is exported through the WorksheetSource interface
 * and answers with the final path or with a message that starts with '^'; a record set or open
 * query goes through WriteResultWorksheet, which answers true or false. Most tests write a real
 * file into a temporary directory and read it back with cellsOf, which checks the record structure
 * on the way. On both routes the data starts at sheet row 3, but they differ in what they accept
 * as a number.
 */
#include "framework/Cp949.h"
#include "framework/Modal.h"
#include "framework/Worksheet.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Record types as read in little-endian order: 0x0204 stands in the file as the bytes 04 02.
constexpr int kLabel = 0x0204;
constexpr int kNumber = 0x0203;

// One cell record of a sheet, read back for checking what was written where.
struct SheetCell {
    int type = 0;
    int row = 0;
    int column = 0;
    QString text;
    double number = 0;
};

// Reads an unsigned 16-bit value, so sheet row 65535 comes back as 65535 and not as -1. Both bytes
// must lie inside the array, as nothing is checked here.
int wordAt(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

// The LABEL and NUMBER records of a sheet, after checking that it starts with BOF, ends with EOF
// and that every record length adds up.
QList<SheetCell> cellsOf(const QByteArray& bytes) {
    QList<SheetCell> cells;
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("09080800"));
    EXPECT_EQ(bytes.right(4), QByteArray::fromHex("0a000000"));
    qsizetype pos = 0;
    // Each record is a two-byte type, a two-byte body length and the body. Types other than LABEL
    // and NUMBER are stepped over; one to three stray bytes at the end stop the loop and fail the
    // size check after it.
    while (pos + 4 <= bytes.size()) {
        const int type = wordAt(bytes, pos);
        const QByteArray body = bytes.mid(pos + 4, wordAt(bytes, pos + 2));
        pos += 4 + body.size();
        if (type == kLabel) {
            // A LABEL body holds row, column and a third word, then the text length in bytes at
            // offset 6 and the CP949 text from offset 8. Two Hangul characters give 8 + 4 = 12.
            EXPECT_EQ(body.size(), 8 + wordAt(body, 6));
            cells.append({type, wordAt(body, 0), wordAt(body, 2), Cp949::decode(body.mid(8)), 0});
        } else if (type == kNumber) {
            // Six bytes of row, column and a third word, followed by an eight-byte double.
            EXPECT_EQ(body.size(), 14);
            cells.append({type, wordAt(body, 0), wordAt(body, 2), {}, qFromLittleEndian<double>(body.constData() + 6)});
        }
    }
    EXPECT_EQ(pos, bytes.size());
    return cells;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives empty bytes. When an export returns its error message
    // instead of a path, cellsOf then fails on the missing BOF.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE needs a function that returns void, and it leaves only this helper: the calling
    // test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A grid as the export sees it; the shown text of a cell is its value as text.
class FakeGrid final : public WorksheetSource {
public:
    struct Column {
        QString title;
        bool numeric = false;
        QString format;
    };
    QList<Column> columns;
    QList<QList<QVariant>> rows;
    // Lets a test ask for tens of thousands of rows without building them. Any value from 0 up
    // takes precedence over rows; the columns are still needed.
    int virtualRows = -1;  // when set, that many rows of the number 1

    int columnCount() const override { return int(columns.size()); }
    QString columnTitle(int c) const override { return columns[c].title; }
    bool columnIsNumeric(int c) const override { return columns[c].numeric; }
    QString columnDisplayFormat(int c) const override { return columns[c].format; }
    int rowCount() const override { return virtualRows >= 0 ? virtualRows : int(rows.size()); }
    QVariant cellValue(int r, int c) const override { return virtualRows >= 0 ? QVariant(1) : rows[r][c]; }
    QString cellText(int r, int c) const override { return cellValue(r, c).toString(); }
};

class GridExport : public testing::Test {
protected:
    // The hook is shared by the whole program, and a test's lambda may refer to its local
    // variables, so it must not outlive the test.
    void TearDown() override { Modal::setFileHook({}); }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    ScriptedMessages messages;  // any question asked during an export fails the test
};

}  // namespace

TEST_F(GridExport, WritesTheRecordsByteByByte) {
    FakeGrid grid;
    grid.columns = {{u"메뉴"_s, false, {}}, {u"금액"_s, true, u"#,##0"_s}};
    grid.rows = {{u"김치"_s, -1500}};

    // The third argument is false, so no save dialog is involved and the given name is used, with
    // .xls added.
    const QString result = ExportGridToExcel(grid, u"매출"_s, false, path(u"sales"_s));
    EXPECT_EQ(result, path(u"sales.xls"_s));

    // fromHex skips the blanks between the groups. The title is in row 0, row 1 stays empty,
    // column titles are in row 2 and data starts in row 3. -1500.0 is the double C097700000000000,
    // stored with its lowest byte first.
    const QByteArray expected = QByteArray::fromHex(
        "0908 0800 0000 1000 0000 0000"                               // BOF, worksheet
        "4200 0200 b503"                                              // CODEPAGE 949
        "0402 0c00 0000 0000 0000 0400 b8c5 c3e2"                     // LABEL (0,0) 매출
        "0402 0c00 0200 0000 0000 0400 b8de b4ba"                     // LABEL (2,0) 메뉴
        "0402 0c00 0200 0100 0000 0400 b1dd bed7"                     // LABEL (2,1) 금액
        "0402 0c00 0300 0000 0000 0400 b1e8 c4a1"                     // LABEL (3,0) 김치
        "0302 0e00 0300 0100 0000 0000 0000 0070 97c0"                // NUMBER (3,1) -1500.0
        "0a00 0000");                                                 // EOF
    // Compared as hex text so that a mismatch prints readable bytes.
    EXPECT_EQ(fileBytes(result).toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_F(GridExport, NumbersOnlyForNumericColumnsWithoutDashInTheFormat) {
    FakeGrid grid;
    grid.columns = {
        {u"float"_s, true, u"#,##0.0"_s},   // 12.5 -> number
        {u"coded"_s, true, u"0000-00"_s},   // a coded number -> text
        {u"text"_s, false, {}},             // digits in a text column -> text
        {u"blank"_s, true, u"#,##0"_s},     // an empty cell of a number column is the number 0
        {u"zero"_s, true, {}},              // a real zero is a number
    };
    grid.rows = {{12.5, 202401, u"123"_s, QVariant(), 0}};

    const QList<SheetCell> cells = cellsOf(fileBytes(ExportGridToExcel(grid, {}, false, path(u"kinds"_s))));
    // Five column titles and five values; the empty sheet title adds nothing.
    ASSERT_EQ(cells.size(), 10);
    EXPECT_EQ(cells[0].row, 2);  // an empty title writes no cell at row 0

    const QList<SheetCell> data = cells.mid(5);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(data[c].row, 3);
    EXPECT_EQ(data[0].type, kNumber);
    EXPECT_EQ(data[0].number, 12.5);
    EXPECT_EQ(data[1].type, kLabel);
    // The cell takes the grid's shown text, which in FakeGrid is the plain value without the
    // format applied.
    EXPECT_EQ(data[1].text, u"202401"_s);
    EXPECT_EQ(data[2].type, kLabel);
    EXPECT_EQ(data[2].text, u"123"_s);
    EXPECT_EQ(data[3].type, kNumber);
    EXPECT_EQ(data[3].number, 0.0);
    EXPECT_EQ(data[4].type, kNumber);
    EXPECT_EQ(data[4].number, 0.0);
}

// The save dialog is titled as the system's own save dialog is, never left without a caption.
TEST_F(GridExport, ChosenNameGetsTheXlsExtensionAndIsOverwrittenWithoutAsking) {
    // The existing file has the name the export arrives at after changing the extension, not the
    // name the dialog returns, so a question about overwriting would show up in the message log.
    writeFile(path(u"chosen.xls"_s), "old content");
    QString offered, caption;
    Modal::setFileHook([&](const QString& title, const QString& defaultName) {
        caption = title;
        offered = defaultName;
        return path(u"chosen.txt"_s);
    });
    FakeGrid grid;
    grid.columns = {{u"A"_s, false, {}}};

    EXPECT_EQ(ExportGridToExcel(grid, u"T"_s, true, u"JIH070"_s), path(u"chosen.xls"_s));
    EXPECT_EQ(offered, u"JIH070"_s);
    EXPECT_EQ(caption, u"다른 이름으로 저장"_s);
    EXPECT_FALSE(QFile::exists(path(u"chosen.txt"_s)));
    // The title and one column title. The BOF and EOF checks in cellsOf also prove that nothing of
    // the old content is left.
    EXPECT_EQ(cellsOf(fileBytes(path(u"chosen.xls"_s))).size(), 2);
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_F(GridExport, CancelledDialogKeepsTheDefaultNameAndNoNameIsRefused) {
    // An empty name from the hook stands for a cancelled dialog.
    Modal::setFileHook([](const QString&, const QString&) { return QString(); });
    FakeGrid grid;
    grid.columns = {{u"A"_s, false, {}}};

    // Cancelling does not stop the export: the file is written under the default name. Only when
    // that is empty too does the export refuse.
    EXPECT_EQ(ExportRealGridToExcel(grid, {}, true, path(u"JCS600"_s)), path(u"JCS600.xls"_s));
    EXPECT_TRUE(QFile::exists(path(u"JCS600.xls"_s)));

    const QString noName = u"^저장할 파일 이름을 지정하지 않았습니다."_s;
    EXPECT_EQ(ExportGridToExcel(grid, {}, true, {}), noName);
    EXPECT_EQ(ExportGridToExcel(grid, {}, false, {}), noName);
}

TEST_F(GridExport, WriteErrorsGiveTheMessage) {
    writeFile(path(u"plain"_s), "x");
    FakeGrid grid;
    grid.columns = {{u"A"_s, false, {}}};
    const QString cannot = u"^Excel 파일로 저장할 수 없습니다."_s;
    // The first path lies in a directory that does not exist, the second treats an ordinary file
    // as a directory. Both give the same message.
    EXPECT_EQ(ExportGridToExcel(grid, {}, false, path(u"missing/out"_s)), cannot);
    EXPECT_EQ(ExportGridToExcel(grid, {}, false, path(u"plain/out"_s)), cannot);
}

TEST_F(GridExport, RowsBeyondTheSixteenBitRowNumberAreRefusedBeforeTouchingTheFile) {
    FakeGrid grid;
    grid.columns = {{u"N"_s, true, {}}};

    grid.virtualRows = 65533;  // the last data row lands on sheet row 65535
    const QList<SheetCell> cells = cellsOf(fileBytes(ExportGridToExcel(grid, {}, false, path(u"full"_s))));
    // One column title plus the data. Data starts at row 3, so the last row is 3 + 65533 - 1 =
    // 65535, the highest a 16-bit field can hold.
    ASSERT_EQ(cells.size(), 1 + 65533);
    EXPECT_EQ(cells.last().row, 65535);

    writeFile(path(u"over.xls"_s), "kept");
    // One row more would need sheet row 65536. Opening the file for writing would empty it, so the
    // row count has to be checked before that.
    grid.virtualRows = 65534;
    EXPECT_EQ(ExportGridToExcel(grid, {}, false, path(u"over"_s)), u"^Excel 파일로 저장할 수 없습니다."_s);
    EXPECT_EQ(fileBytes(path(u"over.xls"_s)), QByteArray("kept"));
}

TEST(WorksheetFile, ForceXlsExtension) {
    // Only the last suffix is replaced, an existing .xls is kept in its own case, and a dot in a
    // directory name does not count as an extension.
    const std::vector<std::pair<QString, QString>> cases = {
        {u"a.txt"_s, u"a.xls"_s},
        {u"a"_s, u"a.xls"_s},
        {u"a.XLS"_s, u"a.XLS"_s},
        {u"a.b.csv"_s, u"a.b.xls"_s},
        {u"/tmp/v1.2/report"_s, u"/tmp/v1.2/report.xls"_s},
        {u"report.xlsx"_s, u"report.xls"_s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ForceXlsExtension(in), out) << in.toStdString();
}

TEST(WorksheetFile, OverlongLabelIsCutToFitItsRecordWithoutSplittingACharacter) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer adds no BOF or EOF of its own here: the LABEL record starts at byte 0 and its
        // text runs to the end of the buffer.
        WorksheetWriter sheet(buffer);
        sheet.label(0, 0, QString(40000, u'가'));  // 80,000 bytes
    }
    const QByteArray bytes = buffer.data();
    // The 16-bit record length allows 65535 - 8 = 65527 bytes of text. That is odd and would halve
    // a two-byte character, so the cut falls at 65526 = 2 x 32763.
    EXPECT_EQ(wordAt(bytes, 2), 8 + 65526);
    // The text length is at body offset 6, after the four-byte record header; the text itself
    // follows at byte 12.
    EXPECT_EQ(wordAt(bytes, 10), 65526);
    EXPECT_EQ(Cp949::decode(bytes.mid(12)), QString(32763, u'가'));
}

namespace {

class ResultExport : public testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ResultExport, RightAlignedWholeNumbersBecomeNumbersAndTheCurrentRecordStays) {
    RecordSet records;
    records.setFields({u"CODE"_s, u"AMT"_s});
    records.appendRecord({u"0042"_s, u"-1234"_s});
    records.appendRecord({u"0043"_s, 12.5});
    records.appendRecord({u"0044"_s, QVariant()});  // NULL
    records.appendRecord({u"0045"_s, u""_s});
    records.appendRecord({u"0046"_s, u"-"_s});
    // The export has to read all five records, so it moves through the set and must return to this
    // one.
    records.setRecNo(3);
    // The field name is given in lower case on purpose: it still finds CODE. The last value marks
    // the column as right-aligned.
    const QList<ResultColumn> columns = {{u"코드"_s, u"code"_s, false}, {u"금액"_s, u"AMT"_s, true}};

    ASSERT_TRUE(WriteResultWorksheet(path(u"r.xls"_s), {}, records, columns));
    EXPECT_EQ(records.recNo(), 3);

    const QList<SheetCell> cells = cellsOf(fileBytes(path(u"r.xls"_s)));
    // The caption and two column titles, then five records of two cells, so data[i] belongs to
    // record i / 2 and column i % 2.
    ASSERT_EQ(cells.size(), 3 + 10);
    EXPECT_EQ(cells[0].type, kLabel);  // the caption is written even when empty
    EXPECT_EQ(cells[0].row, 0);
    EXPECT_EQ(cells[0].text, QString());
    EXPECT_EQ(cells[1].text, u"코드"_s);
    EXPECT_EQ(cells[2].text, u"금액"_s);

    const QList<SheetCell> data = cells.mid(3);
    EXPECT_EQ(data[0].type, kLabel);  // digits, but not right-aligned
    EXPECT_EQ(data[0].text, u"0042"_s);
    EXPECT_EQ(data[1].type, kNumber);
    EXPECT_EQ(data[1].number, -1234.0);
    EXPECT_EQ(data[1].row, 3);
    // The grid export writes the same 12.5 as a number; here only whole numbers qualify.
    EXPECT_EQ(data[3].type, kLabel);  // 12.5 has a point: text
    EXPECT_EQ(data[3].text, u"12.5"_s);
    // These are the AMT cells of records 2 and 3, in sheet rows 3 + 5 / 2 = 5 and 3 + 7 / 2 = 6.
    for (int i : {5, 7}) {            // NULL and empty text are the number 0
        EXPECT_EQ(data[i].type, kNumber) << i;
        EXPECT_EQ(data[i].number, 0.0) << i;
        EXPECT_EQ(data[i].row, 3 + i / 2) << i;
    }
    EXPECT_EQ(data[9].type, kLabel);  // a lone "-" holds no number: text
    EXPECT_EQ(data[9].text, u"-"_s);
}

TEST_F(ResultExport, UnknownFieldOrUnwritableFileFails) {
    RecordSet records;
    records.setFields({u"A"_s});
    records.appendRecord({1});
    EXPECT_FALSE(WriteResultWorksheet(path(u"u.xls"_s), u"c"_s, records, {{u"X"_s, u"NOPE"_s, true}}));
    // Fields are looked up before the file is created, so a wrong name leaves no file behind.
    EXPECT_FALSE(QFile::exists(path(u"u.xls"_s)));
    EXPECT_FALSE(WriteResultWorksheet(path(u"missing/u.xls"_s), u"c"_s, records, {{u"A"_s, u"A"_s, true}}));
}

// The result set as a query reads it on each engine: integers, NULLs, decimals and texts.
class ResultExportFromQuery : public DbTest {};

TEST_P(ResultExportFromQuery, ValuesReadFromTheDatabase) {
    exec(u"CREATE TABLE T (SEQ INTEGER, QTY INTEGER, RATE DOUBLE PRECISION, NAME VARCHAR(20))"_s);
    exec(u"INSERT INTO T VALUES (1, -1234, 12.5, '김치')"_s);
    exec(u"INSERT INTO T VALUES (2, NULL, 3, NULL)"_s);
    SqlQuery q;
    // The order is fixed by SEQ so that the cells below can be checked by position, although SEQ
    // itself is not exported.
    q.setSql(u"SELECT QTY, RATE, NAME FROM T ORDER BY SEQ"_s);
    q.open();
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"q.xls"_s);
    const QList<ResultColumn> columns = {
        {u"수량"_s, u"QTY"_s, true}, {u"율"_s, u"RATE"_s, true}, {u"이름"_s, u"NAME"_s, false}};

    ASSERT_TRUE(WriteResultWorksheet(file, u"조회"_s, q, columns));
    // Skips the caption and the three column titles; two records of three cells remain.
    const QList<SheetCell> data = cellsOf(fileBytes(file)).mid(4);
    ASSERT_EQ(data.size(), 6);
    EXPECT_EQ(data[0].type, kNumber);
    EXPECT_EQ(data[0].number, -1234.0);
    EXPECT_EQ(data[1].type, kLabel);
    EXPECT_EQ(data[1].text, u"12.5"_s);
    EXPECT_EQ(data[2].text, u"김치"_s);
    EXPECT_EQ(data[3].type, kNumber);  // NULL integer: 0
    EXPECT_EQ(data[3].number, 0.0);
    EXPECT_EQ(data[4].type, kNumber);  // 3.0 reads as "3"
    EXPECT_EQ(data[4].number, 3.0);
    // A NULL becomes 0 only in a right-aligned column; in the name column it is an empty label.
    EXPECT_EQ(data[5].type, kLabel);
    EXPECT_EQ(data[5].text, QString());
}

KAVO_DB_TEST_SUITE(ResultExportFromQuery);
