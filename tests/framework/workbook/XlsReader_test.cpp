// Excel 97-2003 workbooks written by another program (fixtures/make_xls_fixtures.py, python3-xlwt)
// read through the same interface as .xlsx files, the format told by the content.
#include "framework/workbook/WorkbookError.h"
#include "framework/workbook/WorkbookReader.h"
#include "framework/workbook/WorkbookWriter.h"
#include "tests/support/QtPrinters.h"
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString& name) { return QStringLiteral(KAVO_TEST_DATA_DIR "/fixtures/") + name; }

// QFile::copy refuses to overwrite, hence the removal first. The check is EXPECT_TRUE because
// ASSERT_TRUE cannot be used in a function that returns a value.
QString copyAs(const QTemporaryDir& dir, const QString& from, const QString& name) {
    const QString to = dir.filePath(name);
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

// Expected texts of sheet 1 with dates read as text: 4 rows of 15 columns. Row 3 is 15 null
// strings, which compare equal to empty ones. The start date of row 2 is a real date cell and
// reads 2027-03-01, while that of row 4 reads as the bare digits 20270301.
const QList<QStringList> kPackageRows{
    {u"패키지명"_s, u"할인율"_s, u"우대구분"_s, u"시즌코드"_s, u"객실형"_s, u"인원"_s, u"패키지금액"_s, u"FROM DATE"_s,
     u"TO   DATE"_s, u"객실"_s, u"노르벤식사"_s, u"곤도라"_s, u"사우나"_s, u"리프트"_s, u"기타"_s},
    {u"봄 스탠다드 (조식)"_s, u"12.5"_s, u"0612"_s, u"01"_s, u"S"_s, u"2"_s, u"200000"_s, u"2027-03-01"_s,
     u"20270531"_s, u"150000"_s, u"30000"_s, {}, u"20000"_s, {}, {}},
    QStringList(15),
    {u"봄 디럭스"_s, u"0"_s, u"0612"_s, u"01"_s, u"D"_s, u"2"_s, u"260000.75"_s, u"20270301"_s, u"20270531"_s,
     u"200000"_s, {}, u"60000"_s, {}, {}, u"비고 ①"_s},
};

}  // namespace

TEST(XlsReader, ReadsSheetsUsedRangeAndValuesOfAnXlsWrittenByAnotherProgram) {
    const WorkbookReader book(fixture(u"packages.xls"_s));
    EXPECT_EQ(book.sheetNames(), (QStringList{u"패키지"_s, u"메모"_s}));
    EXPECT_EQ(book.activeSheet(), 1);

    const SheetValues& sheet = book.sheet(1);
    // The range is first row, first column, last row, last column, counted from 1.
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 4, 15})) << "the empty third row stays inside the range";
    EXPECT_EQ(sheet.texts(sheet.usedRange(), DateForm::Text), kPackageRows);
    // As a number, 0612 would come back as 612.
    EXPECT_EQ(sheet.cell(2, 3).type, CellValue::Type::Text) << "a code keeps its leading zero";
    EXPECT_EQ(sheet.cell(2, 7).type, CellValue::Type::Number);
    EXPECT_TRUE(sheet.cell(2, 8).isDate);
    // The same cell reads 2027-03-01 in kPackageRows: day 46388 is 1 January 2027, and 59 days
    // later is 1 March.
    EXPECT_EQ(sheet.text(2, 8), u"46447"_s) << "a date reads as its serial day unless asked for as text";
    EXPECT_TRUE(sheet.cell(3, 1).isEmpty());

    const SheetValues& second = book.sheet(u"메모"_s);
    EXPECT_EQ(second.usedRange(), (CellRange{1, 1, 3, 2}));
    EXPECT_EQ(second.text(1, 1), u"두 번째 시트"_s);
    EXPECT_EQ(second.text(3, 2), u"7"_s);
}

// The name decides nothing: an .xls named .xlsx and an .xlsx named .xls read alike.
TEST(XlsReader, FormatIsToldByTheContentNotTheName) {
    QTemporaryDir dir;
    const WorkbookReader xlsAsXlsx(copyAs(dir, fixture(u"packages.xls"_s), u"misnamed.xlsx"_s));
    EXPECT_EQ(xlsAsXlsx.sheet(1).texts(xlsAsXlsx.sheet(1).usedRange(), DateForm::Text), kPackageRows);

    const QString xlsx = dir.filePath(u"written.xls"_s);
    {
        // The inner block destroys the writer before the reader opens the file.
        WorkbookWriter writer(xlsx);
        writer.sheet(1).setText(1, 1, u"패키지명"_s);
        writer.sheet(1).setNumber(1, 2, 12.5);
        writer.save();
    }
    const WorkbookReader xlsxAsXls(xlsx);
    // The number cell comes back as the text 12.5, without a date form being asked for.
    EXPECT_EQ(xlsxAsXls.sheet(1).texts({1, 1, 1, 2}), (QList<QStringList>{{u"패키지명"_s, u"12.5"_s}}));
}

// Neither format, or a damaged one: a message that names the file, and no cells.
TEST(XlsReader, DamagedOrForeignFilesAreRefusedWithAMessageNamingTheFile) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"packages.xls"_s);
    {
        // Leaving the block closes the file, which flushes the buffered bytes before the reader
        // looks at it.
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("패키지명,할인율\n봄,10\n");
    }
    // The damaged file gets the .xls message under both names, since the content picks the reader.
    // The plain text named .xls belongs to neither format, so its message names both extensions.
    const struct {
        QString path;
        const char16_t* says;
    } cases[] = {
        {fixture(u"damaged.xls"_s), u"Excel 97-2003 파일(.xls)이 아니거나 손상된 파일입니다."},
        {copyAs(dir, fixture(u"damaged.xls"_s), u"damaged.xlsx"_s), u"Excel 97-2003 파일(.xls)이 아니거나 손상된 파일입니다."},
        {csv, u"Excel 파일(.xls, .xlsx)이 아니거나 손상된 파일입니다."},
    };
    for (const auto& c : cases) {
        try {
            const WorkbookReader book(c.path);
            // Reached only if the constructor did not throw. An exception of another type passes
            // the catch below and fails the test through gtest.
            ADD_FAILURE() << c.path.toStdString() << ": no error";
        } catch (const WorkbookError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.says))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.path)) << e.message().toStdString();
            // No bare number in parentheses, such as (19) or (-3), may appear in the message.
            EXPECT_FALSE(e.message().contains(QRegularExpression(u"\\(-?\\d+\\)"_s))) << e.message().toStdString();
        }
    }
}
