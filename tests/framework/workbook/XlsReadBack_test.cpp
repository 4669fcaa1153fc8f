// A worksheet file written by the grid export is read back by another program's reader of the
// format (python3-xlrd): the Korean texts and the numbers come back as written.
#include "framework/Worksheet.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A Python interpreter that has xlrd, or empty.
QString pythonWithXlrd() {
    // The interpreter on PATH is put in front and so tried first; /usr/bin/python3 stays as the
    // fallback, for a PATH whose python3 lacks the xlrd module.
    QStringList candidates{u"/usr/bin/python3"_s};
    const QString onPath = QStandardPaths::findExecutable(u"python3"_s);
    if (!onPath.isEmpty()) candidates.prepend(onPath);
    for (const QString& python : candidates) {
        QProcess p;
        p.start(python, {u"-c"_s, u"import xlrd"_s});
        // The wait fails when the interpreter cannot start or takes over 20 seconds. Exit status
        // is checked before the code because the code means nothing after a crash.
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return python;
    }
    return {};
}

// Every row of the first sheet as xlrd gives it, as JSON.
const char* kReadScript = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
print(json.dumps([sheet.row_values(r) for r in range(sheet.nrows)], ensure_ascii=True))
)";

// Titles set the column count, and cells are indexed without a bounds check, so numeric and every
// row need an entry for each title.
class FakeGrid final : public WorksheetSource {
public:
    QStringList titles;
    QList<bool> numeric;
    QList<QList<QVariant>> rows;
    int columnCount() const override { return int(titles.size()); }
    QString columnTitle(int c) const override { return titles[c]; }
    bool columnIsNumeric(int c) const override { return numeric[c]; }
    QString columnDisplayFormat(int) const override { return u"#,##0"_s; }
    int rowCount() const override { return int(rows.size()); }
    QVariant cellValue(int r, int c) const override { return rows[r][c]; }
    QString cellText(int r, int c) const override { return rows[r][c].toString(); }
};

}  // namespace

TEST(XlsReadBack, KoreanTextsAndNumbersReadBackThroughXlrd) {
    const QString python = pythonWithXlrd();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with xlrd is not installed: the read-back is not checked";

    QTemporaryDir dir;
    FakeGrid grid;
    grid.titles = {u"판매일자"_s, u"메뉴명"_s, u"금액"_s};
    grid.numeric = {false, false, true};
    grid.rows = {{u"20270325"_s, u"김치찌개 (특)"_s, 12000}, {u"20270326"_s, u"노르벤F&B 세트"_s, -1500.5}};
    const QString file = ExportGridToExcel(grid, u"영업장별 매출 현황"_s, false, QDir(dir.path()).filePath(u"매출"_s));
    // A result starting with ^ is no file path, so the test stops here and prints it instead of
    // handing it to xlrd.
    ASSERT_FALSE(file.startsWith(u'^')) << file.toStdString();

    QProcess p;
    // With -c, Python puts "-c" itself in sys.argv[0], which makes the file sys.argv[1].
    p.start(python, {u"-c"_s, QString::fromUtf8(kReadScript), file});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The script escapes non-ASCII characters, so the Korean texts arrive whole whatever output
    // encoding Python picks.
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // Five rows: the caption at 0, the column titles at 2 and the two data rows at 3 and 4.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].toArray()[0].toString(), u"영업장별 매출 현황"_s);
    const QJsonArray titles = rows[2].toArray();
    EXPECT_EQ(titles[0].toString(), u"판매일자"_s);
    EXPECT_EQ(titles[1].toString(), u"메뉴명"_s);
    EXPECT_EQ(titles[2].toString(), u"금액"_s);
    EXPECT_EQ(rows[3].toArray()[1].toString(), u"김치찌개 (특)"_s);
    EXPECT_EQ(rows[3].toArray()[2].toDouble(), 12000);
    // QJsonValue::toString gives an empty string for a number, so this also proves that the digits
    // were stored as text.
    EXPECT_EQ(rows[4].toArray()[0].toString(), u"20270326"_s);
    EXPECT_EQ(rows[4].toArray()[1].toString(), u"노르벤F&B 세트"_s);
    EXPECT_EQ(rows[4].toArray()[2].toDouble(), -1500.5);
}
