/*
 * Checks written workbooks from two sides: mostly by reading them back with WorkbookReader, and,
 * for fills, column widths, formats and merges, by looking into the XML parts of the saved file.
 * Most tests fill a writer inside a block, save, and let the block end before the file is opened
 * again. The helpers below follow the XML's own indexes from cell to style to fill. The last two
 * tests cover refusals: positions outside the sheet, changes after saving, and saves that cannot
 * reach their target.
 */
#include "framework/workbook/WorkbookError.h"
#include "framework/workbook/WorkbookReader.h"
#include "framework/workbook/WorkbookWriter.h"
#include "ZipParts.h"
#include "tests/support/QtPrinters.h"
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

class WorkbookWriterTest : public testing::Test {
protected:
    // Only joins the name to the folder; creating the file is left to save().
    QString path(const QString& name = QStringLiteral("out.xlsx")) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// The attribute of every element `element` in a part, in document order.
QStringList attributeValues(const QByteArray& xml, const QString& element, const QString& attribute) {
    QStringList values;
    QXmlStreamReader reader(xml);
    // An element without the attribute adds an empty string, so the list keeps one entry per
    // element. Lists of two attributes of the same element therefore line up by index, which
    // fillOfCell relies on.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            values.append(reader.attributes().value(attribute).toString());
    return values;
}

// The fill colour ("FFFFFF00") of a cell of sheet 1, looked up through the written styles;
// empty when the cell has no solid fill.
QString fillOfCell(const QString& book, const QString& ref) {
    const QByteArray sheet = zipPart(book, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QStringList refs = attributeValues(sheet, QStringLiteral("c"), QStringLiteral("r"));
    const QStringList styles = attributeValues(sheet, QStringLiteral("c"), QStringLiteral("s"));
    // The same index serves both lists. A cell that was not written, or has no style, has no fill
    // to look up.
    const qsizetype at = refs.indexOf(ref);
    if (at < 0 || styles[at].isEmpty()) return {};

    const QByteArray stylesXml = zipPart(book, QStringLiteral("xl/styles.xml"));
    QXmlStreamReader xml(stylesXml);
    // One entry for each fill in document order, empty until an fgColor supplies its colour;
    // xfFills likewise holds the fillId of each cell style. Both are addressed by position, so a
    // pattern fill without a colour must still take its place.
    QStringList fills;
    QStringList xfFills;
    // xf elements also occur under cellStyleXfs; counting those would shift the indexes that the
    // cells' s attributes refer to.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"fill") fills.append(QString());
            else if (xml.name() == u"fgColor" && !fills.isEmpty()) fills.last() = xml.attributes().value(QLatin1StringView("rgb")).toString();
            else if (xml.name() == u"cellXfs") inCellXfs = true;
            else if (xml.name() == u"xf" && inCellXfs) xfFills.append(xml.attributes().value(QLatin1StringView("fillId")).toString());
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    // The cell's s picks the style, the style's fillId picks the fill. value() gives an empty
    // string for an index out of range and toInt() turns that into 0, so a style without a fillId
    // reads as fill 0.
    return fills.value(xfFills.value(styles[at].toInt()).toInt());
}

// Column widths of sheet 1 by column number.
QMap<int, double> columnWidths(const QString& book) {
    QMap<int, double> widths;
    QXmlStreamReader xml(zipPart(book, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"col") continue;
        const auto a = xml.attributes();
        // One col element may cover a span: min 2 and max 4 set columns 2, 3 and 4. Columns
        // without an element stay out of the map, so contains() tells whether a width was written.
        for (int c = a.value(QLatin1StringView("min")).toInt(); c <= a.value(QLatin1StringView("max")).toInt(); ++c) widths[c] = a.value(QLatin1StringView("width")).toDouble();
    }
    return widths;
}

}  // namespace

TEST_F(WorkbookWriterTest, TextNumbersAndEmptyCellsReadBackAsWritten) {
    {
        WorkbookWriter book(path());
        SheetWriter& sheet = book.sheet(1);
        sheet.setText(1, 1, QStringLiteral("영업장 명"));
        sheet.setText(1, 2, QStringLiteral("줄 하나\r줄 둘\t끝"));
        sheet.setNumber(2, 2, 1234567, CellStyle{.numberFormat = QStringLiteral("#,##0")});
        sheet.setNumber(2, 3, -0.25);
        // setValue picks the kind of cell from the variant: the integer becomes a number, the
        // string stays text even when it looks like digits, and an invalid variant writes no
        // value.
        sheet.setValue(4, 1, QVariant(42));
        sheet.setValue(4, 2, QVariant());                    // nothing
        sheet.setValue(4, 3, QStringLiteral("0012"));        // text stays text
        sheet.setText(5, 1, QString());                      // nothing
        sheet.setBlank(7, 7, CellStyle::title());            // coloured, but holds no value
        book.save();
    }
    WorkbookReader reader(path());
    const SheetValues& sheet = reader.sheet(1);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("영업장 명"));
    EXPECT_EQ(sheet.text(1, 2), QStringLiteral("줄 하나\r줄 둘\t끝"));
    EXPECT_EQ(sheet.cell(2, 2).type, CellValue::Type::Number);
    EXPECT_EQ(sheet.cell(2, 2).number, 1234567);
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("-0.25"));
    EXPECT_EQ(sheet.cell(4, 1).number, 42);
    EXPECT_EQ(sheet.cell(4, 2).type, CellValue::Type::Empty);
    EXPECT_EQ(sheet.cell(4, 3).type, CellValue::Type::Text);
    EXPECT_EQ(sheet.text(4, 3), QStringLiteral("0012"));
    // Neither the empty string in row 5 nor the coloured blank in G7 stretches the range, which
    // ends at the "0012" in C4.
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 4, 3}));
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}

TEST_F(WorkbookWriterTest, TitledRowsHaveAYellowTitleRowAndAmountsAndDatesAsSuch) {
    {
        WorkbookWriter book(path());
        // Body texts are converted by how they read: "1,234,000" becomes the number 1234000 with
        // its separators kept as a format, "2026-11-20" a date, and "20261120" a plain number.
        // "01" stays text, as a number would lose its zero.
        book.sheet(1).setTitledRows({QStringLiteral("영업장"), QStringLiteral("POS"), QStringLiteral("판매금액"),
                                     QStringLiteral("판매일자")},
                                    {{QStringLiteral("본관 식당"), QStringLiteral("01"), QStringLiteral("1,234,000"),
                                      QStringLiteral("2026-11-20")},
                                     {QStringLiteral("스키 렌탈"), QStringLiteral("02"), QStringLiteral("-5,000"),
                                      QStringLiteral("20261120")}});
        book.save();
    }
    EXPECT_EQ(fillOfCell(path(), QStringLiteral("A1")), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(fillOfCell(path(), QStringLiteral("C1")), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(fillOfCell(path(), QStringLiteral("A2")), QString());

    WorkbookReader reader(path());
    const SheetValues& sheet = reader.sheet(1);
    // Without DateForm::Text the date cell would read as its serial number.
    EXPECT_EQ(sheet.texts(sheet.usedRange(), DateForm::Text),
              (QList<QStringList>{{QStringLiteral("영업장"), QStringLiteral("POS"), QStringLiteral("판매금액"),
                                   QStringLiteral("판매일자")},
                                  {QStringLiteral("본관 식당"), QStringLiteral("01"), QStringLiteral("1234000"),
                                   QStringLiteral("2026-11-20")},
                                  {QStringLiteral("스키 렌탈"), QStringLiteral("02"), QStringLiteral("-5000"),
                                   QStringLiteral("20261120")}}));
    EXPECT_EQ(sheet.cell(2, 2).type, CellValue::Type::Text);
    EXPECT_EQ(sheet.cell(2, 3).type, CellValue::Type::Number);
    EXPECT_TRUE(sheet.cell(2, 4).isDate) << "a shown date is a date";
    EXPECT_EQ(sheet.cell(3, 4).type, CellValue::Type::Number) << "eight digits read as a spreadsheet reads them";
    EXPECT_FALSE(sheet.cell(3, 4).isDate);
    // The amount keeps its separators on screen.
    const QByteArray styles = zipPart(path(), QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains("formatCode=\"#,##0\"")) << styles.constData();
    EXPECT_TRUE(styles.contains("formatCode=\"yyyy-mm-dd\"")) << styles.constData();
}

TEST_F(WorkbookWriterTest, ColumnsAreFittedToTheirTextWithHangulCountingTwice) {
    {
        WorkbookWriter book(path());
        SheetWriter& sheet = book.sheet(1);
        sheet.setText(1, 1, QStringLiteral("영업장"));
        sheet.setText(2, 1, QStringLiteral("가나다라마바사아자차"));  // 10 syllables
        sheet.setText(2, 2, QStringLiteral("abcdefghij"));            // 10 letters
        sheet.setNumber(2, 3, 1234567, CellStyle{.numberFormat = QStringLiteral("#,##0")});
        // Covers E1:F1 with a text far wider than the columns. The "x" below gives column 5 a
        // short text of its own to be fitted to.
        sheet.merge(1, 5, 1, 6, QStringLiteral("아주 긴 묶음 제목은 맞춤에서 빠집니다"));
        sheet.setText(2, 5, QStringLiteral("x"));
        book.save();
    }
    const QMap<int, double> widths = columnWidths(path());
    ASSERT_TRUE(widths.contains(1) && widths.contains(2) && widths.contains(3) && widths.contains(5));
    EXPECT_FALSE(widths.contains(4));  // nothing written: Excel's default width
    EXPECT_GE(widths[2], 10);
    // The texts count 20 and 10. If each column gets the same padding p, the widths are 20 + p and
    // 10 + p, and twice the second exceeds the first by p; the margin of 2 leaves room for that.
    EXPECT_GE(widths[1], 2 * widths[2] - 2);
    EXPECT_LE(widths[1], 2 * widths[2] + 2);
    EXPECT_GE(widths[3], 9);           // "1,234,567"
    EXPECT_LT(widths[3], widths[2]);
    EXPECT_LT(widths[5], 5);           // the merged title does not widen its first column
}

TEST_F(WorkbookWriterTest, SheetsAreAddedUpToTheIndexAskedAndByName) {
    {
        WorkbookWriter book(path());
        // Asking for sheet 3 first creates sheets 1 to 3, so the later sheet(1) finds one already
        // there and addSheet makes the fourth.
        book.sheet(3).setText(1, 1, QStringLiteral("반품"));
        book.sheet(1).setText(1, 1, QStringLiteral("VOID"));
        book.addSheet(QStringLiteral("목표 대비")).setNumber(2, 2, 7);
        EXPECT_EQ(book.sheetCount(), 4);
        // A name in use and a name with a slash are both refused. The list of names read back
        // below shows that neither attempt left a sheet behind.
        EXPECT_THROW(book.addSheet(QStringLiteral("목표 대비")), WorkbookError);
        EXPECT_THROW(book.addSheet(QStringLiteral("a/b")), WorkbookError);
        book.save();
    }
    WorkbookReader reader(path());
    EXPECT_EQ(reader.sheetNames(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"),
                                                QStringLiteral("Sheet3"), QStringLiteral("목표 대비")}));
    EXPECT_EQ(reader.sheet(1).text(1, 1), QStringLiteral("VOID"));
    EXPECT_TRUE(reader.sheet(2).usedRange().isEmpty());
    EXPECT_EQ(reader.sheet(3).text(1, 1), QStringLiteral("반품"));
    EXPECT_EQ(reader.sheet(QStringLiteral("목표 대비")).usedRange(), (CellRange{2, 2, 2, 2}));
}

TEST_F(WorkbookWriterTest, MultiRowHeaderWithMergedGroupTitles) {
    {
        WorkbookWriter book(path());
        SheetWriter& sheet = book.sheet(1);
        // 65535 is 0x00FFFF with red in the lowest byte: red and green full, blue none. The
        // written fill is therefore FFFFFF00, as checked for B1 below.
        const CellStyle group{.bold = true, .border = true, .interiorColor = 65535, .align = CellStyle::Align::Center};
        sheet.setText(1, 1, QStringLiteral("영업장구분"), group);
        sheet.merge(1, 2, 1, 4, QStringLiteral("7월"), group);
        sheet.setTitleRow(2, {QStringLiteral("영 업 장"), QStringLiteral("매출"), QStringLiteral("이용객"),
                              QStringLiteral("입장객")});
        // Shown texts become numbers where they read as amounts, so "1,000,000" is read back as
        // 1000000, while the lone "-" stays text.
        sheet.setShownRow(3, {QStringLiteral("본관"), QStringLiteral("1,000,000"), QStringLiteral("50"),
                              QStringLiteral("-")});
        book.save();
    }
    EXPECT_TRUE(zipPart(path(), QStringLiteral("xl/worksheets/sheet1.xml")).contains("<mergeCell ref=\"B1:D1\"/>"));
    EXPECT_EQ(fillOfCell(path(), QStringLiteral("B1")), QStringLiteral("FFFFFF00"));
    WorkbookReader reader(path());
    const SheetValues& sheet = reader.sheet(1);
    // A merged title is held by its first cell, B1; C1 and D1 read as empty.
    EXPECT_EQ(sheet.texts({1, 1, 3, 4}),
              (QList<QStringList>{{QStringLiteral("영업장구분"), QStringLiteral("7월"), QString(), QString()},
                                  {QStringLiteral("영 업 장"), QStringLiteral("매출"), QStringLiteral("이용객"),
                                   QStringLiteral("입장객")},
                                  {QStringLiteral("본관"), QStringLiteral("1000000"), QStringLiteral("50"),
                                   QStringLiteral("-")}}));
}

TEST_F(WorkbookWriterTest, RefusesWhatTheSheetCannotHoldInsteadOfDroppingIt) {
    WorkbookWriter book(path());
    SheetWriter& sheet = book.sheet(1);
    // A sheet has 1048576 rows and 16384 columns, counted from 1, so these calls lie one past each
    // end and one before the start. A refusal leaves the writer usable: the same sheet takes more
    // values and is saved.
    EXPECT_THROW(sheet.setText(1048577, 1, QStringLiteral("x")), WorkbookError);
    EXPECT_THROW(sheet.setNumber(1, 16385, 1), WorkbookError);  // would wrap to column 1
    EXPECT_THROW(sheet.setText(0, 1, QStringLiteral("x")), WorkbookError);
    sheet.setText(1048576, 16384, QStringLiteral("마지막 셀"));
    sheet.setText(1, 1, QString(40000, u'가'));               // cut to the most a cell holds
    // A cell cannot store NaN as a number, so it is written as the error #NUM! and read back as
    // that text.
    sheet.setNumber(2, 1, std::numeric_limits<double>::quiet_NaN());
    book.save();
    // Saving ends the writing: afterwards neither a cell nor a further sheet is accepted, as it
    // could no longer reach the file.
    EXPECT_THROW(sheet.setText(1, 2, QStringLiteral("x")), WorkbookError);
    EXPECT_THROW(book.sheet(2), WorkbookError);

    WorkbookReader reader(path());
    EXPECT_EQ(reader.sheet(1).text(1, 1).size(), 32767);
    EXPECT_EQ(reader.sheet(1).text(2, 1), QStringLiteral("#NUM!"));
    EXPECT_EQ(reader.sheet(1).text(1048576, 16384), QStringLiteral("마지막 셀"));
}

TEST_F(WorkbookWriterTest, AFailedSaveSaysSoAndLeavesNoPartialFile) {
    WorkbookWriter missingFolder(m_dir.filePath(QStringLiteral("no such folder/out.xlsx")));
    missingFolder.sheet(1).setText(1, 1, QStringLiteral("x"));
    // Caught by hand rather than with EXPECT_THROW, because the message is examined too: it must
    // open with the Korean sentence and name the target path.
    try {
        missingFolder.save();
        FAIL() << "saved into a missing folder";
    } catch (const WorkbookError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Excel 파일로 저장할 수 없습니다.\r"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("no such folder/out.xlsx"))) << e.message().toStdString();
    }

    // A folder standing where the file should go: the write succeeds, the replacing fails.
    QDir(m_dir.path()).mkdir(QStringLiteral("taken.xlsx"));
    WorkbookWriter blocked(path(QStringLiteral("taken.xlsx")));
    blocked.sheet(1).setText(1, 1, QStringLiteral("x"));
    EXPECT_THROW(blocked.save(), WorkbookError);
    // The data goes into a .part file before it replaces the target, so a failed replacement has
    // to remove that file as well.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}
