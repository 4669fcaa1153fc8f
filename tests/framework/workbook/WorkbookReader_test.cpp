/*
 * Checks the reading of .xlsx workbooks against a small one put together from XML parts. The parts
 * are zipped into a temporary folder, opened by path, and the values read are compared with what
 * the XML holds. Expected results depend on positions in that XML: a cell's t picks the kind of
 * value, its s an entry of cellXfs, and a shared string its place in the table, so changing one
 * part can shift results in several tests. Damaged books are made by swapping a part or writing
 * raw bytes.
 */
#include "framework/workbook/WorkbookError.h"
#include "framework/workbook/WorkbookReader.h"
#include "ZipParts.h"
#include "tests/support/QtPrinters.h"
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

// The entry point of the package: it names xl/workbook.xml, whose own relationships then resolve
// the r:id of each sheet.
const QByteArray kRootRels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// activeTab counts from 0, so the 1 here is the second sheet, which the reader reports as 2. When
// date1904 is false the attribute is left out, which stands for the 1900 date system.
QByteArray workbookXml(bool date1904) {
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr)") + (date1904 ? " date1904=\"1\"" : "") + R"(/>
<bookViews><workbookView activeTab="1"/></bookViews>
<sheets><sheet name="목록" sheetId="1" r:id="rId1"/><sheet name="Data" sheetId="2" r:id="rId2"/></sheets>
</workbook>)";
}

// One sheet path absolute, one relative: writers use both.
const QByteArray kWorkbookRels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";

// Shared strings: plain, rich text with a phonetic guide, an escaped line break, empty.
const QByteArray kSharedStrings = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="4" uniqueCount="4">
<si><t>패키지명</t></si>
<si><r><rPr><b/></rPr><t>스키 </t></r><r><t xml:space="preserve">패키지 </t></r><rPh sb="0" eb="2"><t>すき</t></rPh><phoneticPr fontId="1"/></si>
<si><t>첫 줄_x000D_둘째 줄</t></si>
<si><t/></si>
</sst>)";

// Cell styles: 0 General, 1 built-in date 14, 2 a date-time of our own, 3 an amount with a
// quoted "원" (no date), 4 a built-in Korean date.
const QByteArray kStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="yyyy\-mm\-dd\ hh:mm"/><numFmt numFmtId="165" formatCode="#,##0&quot;원&quot;"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="31"/></cellXfs>
</styleSheet>)";

// Row 1 empty; values from A2 to G5; a styled empty string in G6 that is no value.
const QByteArray kSheet1 = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><dimension ref="A1:Z99"/><sheetData>
<row r="2"><c r="B2" t="s"><v>0</v></c><c r="C2" t="inlineStr"><is><r><t>인</t></r><r><t>원</t></r></is></c></row>
<row r="3"><c r="B3" t="s"><v>1</v></c><c r="C3"><v>2</v></c><c r="D3" s="3"><v>150000</v></c><c r="E3" s="1"><v>45306</v></c><c r="F3" s="2"><v>45306.5</v></c><c r="G3" t="b"><v>1</v></c></row>
<row r="4"><c r="B4" t="str"><f>"합"&amp;"계"</f><v>합계</v></c><c r="C4"><f>1/10</f><v>0.1</v></c><c r="D4" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="E4"><f>A1</f></c><c r="F4" s="4"><v>45306</v></c><c r="G4" t="inlineStr"><is><t>0012</t></is></c></row>
<row r="5"><c t="s"><v>2</v></c><c><v>1234567.125</v></c></row>
<row r="6"><c r="G6" t="s" s="1"><v>3</v></c></row>
</sheetData></worksheet>)";

const QByteArray kSheet2 = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)";

Parts fixtureParts(bool date1904 = false) {
    return {{QStringLiteral("_rels/.rels"), kRootRels},
            {QStringLiteral("xl/workbook.xml"), workbookXml(date1904)},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), kWorkbookRels},
            {QStringLiteral("xl/sharedStrings.xml"), kSharedStrings},
            {QStringLiteral("xl/styles.xml"), kStyles},
            {QStringLiteral("xl/worksheets/sheet1.xml"), kSheet1},
            {QStringLiteral("xl/worksheets/sheet2.xml"), kSheet2}};
}

// Works on its own copy of the list, so the caller's parts stay whole. A name that matches no part
// changes nothing, and the test would then read an intact book.
Parts replaced(Parts parts, const QString& name, const QByteArray& bytes) {
    for (auto& part : parts)
        if (part.first == name) part.second = bytes;
    return parts;
}

class WorkbookReaderTest : public testing::Test {
protected:
    // A test that makes several books passes a name for each, since they all land in one folder.
    QString write(const Parts& parts, const QString& name = QStringLiteral("book.xlsx")) {
        const QString path = m_dir.filePath(name);
        writeZip(path, parts);
        return path;
    }
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(WorkbookReaderTest, ReadsSharedInlineAndFormulaValuesOfAHandMadeWorkbook) {
    WorkbookReader reader(write(fixtureParts()));
    EXPECT_EQ(reader.sheetNames(), (QStringList{QStringLiteral("목록"), QStringLiteral("Data")}));
    EXPECT_EQ(reader.activeSheet(), 2);

    const SheetValues& sheet = reader.sheet(1);
    // The order is first row, first column, last row, last column. The range comes from cells
    // holding values, not from the dimension element, which claims A1:Z99: row 1 has none and the
    // empty string in G6 does not count, which leaves A2:G5.
    EXPECT_EQ(sheet.usedRange(), (CellRange{2, 1, 5, 7}));
    // Rich text runs are joined without the phonetic guide, and _x000D_ becomes a carriage return.
    // The cells of row 5 carry no reference, so they take the columns in turn: A5, then B5.
    EXPECT_EQ(sheet.texts(sheet.usedRange()),
              (QList<QStringList>{
                  {"", "패키지명", "인원", "", "", "", ""},
                  {"", "스키 패키지 ", "2", "150000", "45306", "45306.5", "TRUE"},
                  {"", "합계", "0.1", "#DIV/0!", "", "45306", "0012"},
                  {"첫 줄\r둘째 줄", "1234567.125", "", "", "", "", ""},
              }));
    // An import reads a fixed block from row 1, wider than the values.
    const QList<QStringList> block = sheet.texts({1, 1, 3, 15});
    ASSERT_EQ(block.size(), 3);
    EXPECT_EQ(block[0], QStringList(15));
    EXPECT_EQ(block[1].size(), 15);
    EXPECT_EQ(block[1][1], QStringLiteral("패키지명"));
    // Last row 2 lies before first row 5: an inverted range gives an empty list rather than an
    // error.
    EXPECT_TRUE(sheet.texts({5, 1, 2, 3}).isEmpty());

    EXPECT_EQ(sheet.cell(3, 3).type, CellValue::Type::Number);
    EXPECT_EQ(sheet.cell(3, 7).type, CellValue::Type::Boolean);
    EXPECT_EQ(sheet.cell(4, 4).type, CellValue::Type::Error);
    EXPECT_EQ(sheet.cell(4, 5).type, CellValue::Type::Empty);  // a formula never calculated
    EXPECT_EQ(sheet.cell(9, 9).type, CellValue::Type::Empty);
    // The sheet is called "Data"; the lookup by name ignores case.
    EXPECT_EQ(reader.sheet(QStringLiteral("data")).text(1, 1), QStringLiteral("1"));
}

TEST_F(WorkbookReaderTest, DatesStaySerialNumbersUnlessAskedForAsText) {
    WorkbookReader reader(write(fixtureParts()));
    const SheetValues& sheet = reader.sheet(1);
    // E3 holds 45306 with style 1, whose format id 14 is a built-in date. The style alone makes it
    // a date, as the stored value is a plain number.
    EXPECT_TRUE(sheet.cell(3, 5).isDate);
    EXPECT_FALSE(sheet.cell(3, 4).isDate);  // "#,##0"원"": the 'd'-less quoted text is no date
    // 45306 is 2024-01-15, and the half in 45306.5 is noon. A whole number yields the day alone; a
    // fraction adds the time with seconds, though F3's own format stops at minutes.
    EXPECT_EQ(sheet.texts({3, 4, 4, 6}, DateForm::Text),
              (QList<QStringList>{{"150000", "2024-01-15", "2024-01-15 12:00:00"}, {"#DIV/0!", "", "2024-01-15"}}));

    // The 1904 system starts 1462 days later, so the same 45306 falls four years and a day after
    // 2024-01-15.
    WorkbookReader book1904(write(fixtureParts(true), QStringLiteral("1904.xlsx")));
    EXPECT_EQ(book1904.sheet(1).text(3, 5, DateForm::Text), QStringLiteral("2028-01-16"));
}

TEST_F(WorkbookReaderTest, BrokenOrMissingFilesGiveAClearError) {
    QByteArray written;
    {
        QFile file(write(fixtureParts(), QStringLiteral("good.xlsx")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written = file.readAll();
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE returns without a value, which a lambda returning a
    // string cannot do. The file is closed as the QFile goes out of scope, before a reader opens
    // it.
    auto plainFile = [this](const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    struct Case {
        const char* what;
        QString path;
        const char16_t* says;
        // When true, the loop also asks for sheet 1, since the damage lies in that sheet's part;
        // when false, constructing the reader must already throw.
        bool whenSheetIsRead;
    };
    const Case cases[] = {
        {"missing file", m_dir.filePath(QStringLiteral("없는 파일.xlsx")), u"파일이 없습니다.", false},
        {"a folder", m_dir.path(), u"파일이 없습니다.", false},
        {"damaged Excel 97-2003 file", plainFile(QStringLiteral("old.xls"), QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(512, '\0')),
         u"Excel 97-2003 파일(.xls)이 아니거나 손상된 파일", false},
        {"plain text", plainFile(QStringLiteral("text.xlsx"), "영업장,금액\n"), u"손상된 파일", false},
        {"empty file", plainFile(QStringLiteral("empty.xlsx"), {}), u"손상된 파일", false},
        {"cut short", plainFile(QStringLiteral("cut.xlsx"), written.left(written.size() / 2)), u"손상된 파일", false},
        {"zip of something else", write({{QStringLiteral("readme.txt"), "hello"}}, QStringLiteral("other.xlsx")),
         u"xl/workbook.xml", false},
        {"broken sheet XML", write(replaced(fixtureParts(), QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><row>"),
                                   QStringLiteral("badxml.xlsx")),
         u"xl/worksheets/sheet1.xml", true},
        {"shared string out of range",
         write(replaced(fixtureParts(), QStringLiteral("xl/worksheets/sheet1.xml"),
                        R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>99</v></c></row></sheetData></worksheet>)"),
               QStringLiteral("sst.xlsx")),
         u"공유 문자열 번호 99", true},
    };
    for (const Case& c : cases) {
        try {
            WorkbookReader reader(c.path);
            if (c.whenSheetIsRead) reader.sheet(1);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const WorkbookError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.says))) << c.what << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.path)) << c.what << ": " << e.message().toStdString();
            // The clerk reads Korean: no library's own words or error numbers.
            QString words = e.message();
            // The path goes first: its folder and file name hold Latin letters, and stripping
            // ".xlsx" before it would leave a path that no longer matches. Part names, the word
            // Excel and the file extensions are the only Latin text a message may keep.
            words.remove(c.path).remove(QRegularExpression(QStringLiteral("[\\w/]+\\.xml|Excel|\\.xlsx?")));
            // Digits alone are allowed, as in the string number 99; a letter or a number in
            // parentheses, such as (-5), fails the case.
            EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]|\\(-?\\d+\\)"))))
                << c.what << ": " << e.message().toStdString();
        }
    }

    WorkbookReader good(m_dir.filePath(QStringLiteral("good.xlsx")));
    // Sheet numbers count from 1 and the book has two, so 3 is the first one past the end.
    EXPECT_THROW(good.sheet(3), WorkbookError);
    EXPECT_THROW(good.sheet(QStringLiteral("없는 시트")), WorkbookError);
}
