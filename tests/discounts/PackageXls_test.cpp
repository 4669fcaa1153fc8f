// The package imports read an Excel 97-2003 workbook exactly as the same sheet saved as .xlsx:
// the same rows in the grid, the same progress and status text; a damaged file is refused with a
// message that names it, and nothing reaches the grid.
#include "discounts/JII090.h"
#include "discounts/JII091.h"
#include "framework/grid/DataGrid.h"
#include "tests/discounts/CouponFixture.h"
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

namespace {

// Written by another program (python3-xlwt): tests/framework/workbook/fixtures/make_xls_fixtures.py.
QString xlsFixture(const QString& name) {
    // KAVO_TEST_DATA_DIR must expand to a string literal, because the compiler joins it to the
    // literal beside it. The ".." steps from that folder to its sibling, the framework tests.
    return QStringLiteral(KAVO_TEST_DATA_DIR "/../framework/workbook/fixtures/") + name;
}

// Every cell of every row of a grid, "|"-joined.
QStringList allCells(const DataGrid* grid) {
    // An empty row still yields its separators, so three empty cells give "||" and the row stays
    // in the list instead of vanishing from the comparison.
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c) cells.append(grid->cellText(r, c));
        out.append(cells.join(u'|'));
    }
    return out;
}

}  // namespace

// Builds an .xlsx twin of the fixture workbook and loads either file through a screen's own
// button, so that a test can compare two Loaded values field by field.
class PackageXls : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        // Both tests search for this package number before they load a file.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE) VALUES ('5200000002', '봄 객실 패키지', '01')"_s);
    }

    // The sheet of packages.xls, cell for cell with the same types, saved as .xlsx.
    QString sameSheetAsXlsx() {
        const QString path = m_files.filePath(u"packages.xlsx"_s);
        WorkbookWriter book(path);
        SheetWriter& sheet = book.sheet(1);
        const QStringList headings{u"패키지명"_s, u"할인율"_s, u"우대구분"_s, u"시즌코드"_s, u"객실형"_s,
                                   u"인원"_s, u"패키지금액"_s, u"FROM DATE"_s, u"TO   DATE"_s, u"객실"_s,
                                   u"노르벤식사"_s, u"곤도라"_s, u"사우나"_s, u"리프트"_s, u"기타"_s};
        // Sheet rows and columns count from 1 and the lists from 0, hence c + 1 here and below.
        for (int c = 0; c < headings.size(); ++c) sheet.setText(1, c + 1, headings[c]);
        CellStyle date;
        date.numberFormat = u"yyyy-mm-dd"_s;
        // The empty eighth value keeps the place of FROM DATE, which is written below as a styled
        // number. Sheet row 3 is left out on purpose: it lies inside the used range, so the import
        // has to show it as an empty row.
        const QList<QVariant> row2{u"봄 스탠다드 (조식)"_s, 12.5, u"0612"_s, u"01"_s, u"S"_s, 2, 200000, QVariant(),
                                   u"20270531"_s, 150000, 30000, QVariant(), 20000};
        const QList<QVariant> row4{u"봄 디럭스"_s, 0, u"0612"_s, u"01"_s, u"D"_s, 2, 260000.75, u"20270301"_s,
                                   u"20270531"_s, 200000, QVariant(), 60000, QVariant(), QVariant(), u"비고 ①"_s};
        for (int c = 0; c < row2.size(); ++c) sheet.setValue(2, c + 1, row2[c]);
        // 46447 is a day serial: 46388 is 2027-01-01, and 59 days later is 1 March. The grid has
        // to show it as 2027-03-01, while the text "20270531" in the next column stays as typed.
        sheet.setNumber(2, 8, 46447, date);  // 2027-03-01
        for (int c = 0; c < row4.size(); ++c) sheet.setValue(4, c + 1, row4[c]);
        // Text on a second sheet must not reach the grid: the four rows expected are those of the
        // first sheet alone.
        book.addSheet(u"메모"_s).setText(1, 1, u"두 번째 시트"_s);
        book.save();
        return path;
    }

    // What a screen shows after one load, copied out so that the next load into the same screen
    // cannot change it.
    struct Loaded {
        QStringList rows;
        int progress = 0;
        QString status;
        QStringList messages;
    };

    // Loads the file into the screen's import grid as a user would.
    template <typename Screen>
    Loaded load(Screen& screen, DataGrid* grid, const QString& path) {
        // The file name has to be ready before the click that asks for it. Clearing the messages
        // first makes the log, and the later checks on messages.errors(), speak of this load
        // alone.
        answerFile(path);
        messages.clear();
        screen.bbtExcelLoad->click();
        return {allCells(grid), screen.prgExcel->value(), screen.lbl_excel_count->text(), messages.log()};
    }
};

TEST_P(PackageXls, PackageImportReadsXlsAsTheSameSheetInXlsx) {
    std::unique_ptr<TfrmJII090> screen(createForm<TfrmJII090>());
    screen->edt_pkg_master_no->setText(u"5200000002"_s);
    screen->bbtSearch->click();
    ASSERT_TRUE(screen->isImportMode());
    QString caption;
    // Returning an empty name stands for a dialog closed without a choice; this click serves only
    // to catch the dialog's title.
    Modal::setFileHook([&](const QString& title, const QString&) {
        caption = title;
        return QString();
    });
    screen->bbtExcelLoad->click();
    EXPECT_EQ(caption, u"Excel 파일 열기"_s);

    // Both files go into the same grid one after the other. A load that appended to the old rows
    // would leave 8 here, not 4.
    const Loaded xlsx = load(*screen, screen->rgrGridExcel, sameSheetAsXlsx());
    const Loaded xls = load(*screen, screen->rgrGridExcel, xlsFixture(u"packages.xls"_s));
    EXPECT_TRUE(xls.messages.isEmpty()) << xls.messages.join(u'\n').toStdString();
    // An assertion that stops the test, since rows[1] is read below. Row 0 holds the headings, so
    // rows[1] is sheet row 2.
    ASSERT_EQ(xls.rows.size(), 4) << "every row of the used range, the empty one too";
    EXPECT_EQ(xls.rows, xlsx.rows);
    EXPECT_TRUE(xls.rows[1].contains(u"봄 스탠다드 (조식)|12.5|0612|01|S|2|200000|2027-03-01|20270531"_s)) << xls.rows[1].toStdString();
    EXPECT_EQ(xls.progress, xlsx.progress);
    EXPECT_EQ(xls.status, u"packages.xls을 읽어들였습니다 4 Line"_s);
    EXPECT_EQ(xlsx.status, u"packages.xlsx을 읽어들였습니다 4 Line"_s);

    // A damaged file: one message naming it; nothing of the file before stays to be taken for
    // it, and nothing is saved.
    const Loaded damaged = load(*screen, screen->rgrGridExcel, xlsFixture(u"damaged.xls"_s));
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors()[0].contains(u"손상된 파일"_s)) << messages.errors()[0].toStdString();
    EXPECT_TRUE(messages.errors()[0].contains(xlsFixture(u"damaged.xls"_s)));
    EXPECT_TRUE(damaged.rows.isEmpty());
    EXPECT_EQ(damaged.progress, 0);
    EXPECT_EQ(damaged.status, QString());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010MS WHERE PKG_MASTER_NO = '5200000002'"_s), QStringList{u"0"_s});
}

TEST_P(PackageXls, RoomPackageImportReadsXlsAsTheSameSheetInXlsx) {
    std::unique_ptr<TfrmJII091> screen(createForm<TfrmJII091>());
    screen->edt_pkg_master_no->setText(u"5200000002"_s);
    screen->bbtSearch->click();

    const Loaded xlsx = load(*screen, screen->rgrGrid, sameSheetAsXlsx());
    const Loaded xls = load(*screen, screen->rgrGrid, xlsFixture(u"packages.xls"_s));
    EXPECT_TRUE(xls.messages.isEmpty()) << xls.messages.join(u'\n').toStdString();
    EXPECT_FALSE(xls.rows.isEmpty());
    EXPECT_EQ(xls.rows, xlsx.rows);
    EXPECT_EQ(xls.progress, xlsx.progress);
    // The status begins with the file name, which differs between the two loads. Dropping the
    // first word turns "packages.xls을 읽어들였습니다 4 Line" into "읽어들였습니다 4 Line".
    EXPECT_EQ(xls.status.section(u' ', 1), xlsx.status.section(u' ', 1));

    // Plain text under an .xls name: the extension alone must not get a file accepted.
    const QString notAWorkbook = m_files.filePath(u"notes.xls"_s);
    QFile file(notAWorkbook);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PKG번호,PKG명\n");
    // Closing writes the buffered bytes out before the screen opens the file.
    file.close();
    const Loaded refused = load(*screen, screen->rgrGrid, notAWorkbook);
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors()[0].contains(notAWorkbook)) << messages.errors()[0].toStdString();
    EXPECT_TRUE(refused.rows.isEmpty());
    EXPECT_EQ(refused.status, QString());
}

KAVO_DB_TEST_SUITE(PackageXls);
