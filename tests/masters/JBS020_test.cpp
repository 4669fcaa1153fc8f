#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "masters/JBS020.h"
#include "tests/framework/LookupFixture.h"
#include "tests/framework/print/PrintTestUtil.h"
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kNothingFound = u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s;

// Answers the print and preview windows by writing what they would show to a PDF file.
class PdfPrinter {
public:
    explicit PdfPrinter(const QString& pdf) {
        Modal::setExecHook([pdf, this](QDialog* dialog) {
            ++opened;
            if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(pdf);
                return int(QDialog::Accepted);
            }
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                preview->printer()->setOutputFileName(pdf);
                emit preview->paintRequested(preview->printer());
            }
            return int(QDialog::Rejected);
        });
    }
    ~PdfPrinter() { Modal::setExecHook({}); }
    int opened = 0;
};

}  // namespace

// E001 sees the F&B outlets. The restaurant's kimchi stew was entered on 3 November and its
// price changed on the 4th; the set menu was changed on the 5th to a price of eight digits. The
// hotel front, which E001 may not see, has a copy of the 4th. The outlet type's row is also in
// another code group, which must not list a copy twice.
class MenuHistory : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 5), QTime(15, 0)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤 레스토랑', '30', 'Y'), ('1001', '호텔 프런트', '10', 'Y')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2, ITEM3) VALUES "
             "('J0003', '30', '식음', 'Y', 'C0012'), ('J0003', '10', '호텔', 'Y', NULL), ('Z0099', '30', '다른 그룹', 'Y', NULL), "
             "('C0012', '1', '기본', NULL, NULL), ('J0001', '01', '식사', NULL, NULL), ('Z0020', '2', '봉사료포함', NULL, NULL)"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3001', '11', '식사'), ('3001', '1101', '한식')"_s);
        history(u"'3001', '30000001', '김치찌개', 18000, '2026-11-03 10:00:00', 'I'"_s);
        history(u"'3001', '30000001', '김치찌개', 18999.5, '2026-11-04 09:00:00', 'U'"_s);
        history(u"'3001', '30000002', '특선 코스', 12345678, '2026-11-05 11:00:00', 'U'"_s);
        history(u"'1001', 'D1001', '객실료', 100000, '2026-11-04 08:00:00', 'I'"_s);
        screen.reset(createForm<TfrmJBS020>());
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    void history(const QString& values) {
        exec(u"INSERT INTO JB010MH (UPJANG_CODE, MENU_CODE, MENU_NAME, UNIT_AMT, BACKUP_DATE, DB_WORK, MENU_ITEM1, "
             "MENU_GUBUN_CODE, TAX_CALCU_CODE, TYPE_CODE_1, TYPE_CODE_2, USE_YN) VALUES ("_s +
             values + u", '1', '01', '2', '11', '1101', 'Y')"_s);
    }
    void search(const QString& from, const QString& to, const QString& outlet) {
        screen->med_from_sale_date->setText(from);
        screen->med_to_sale_date->setText(to);
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
    }
    // The grid's rows as "date|outlet|menu|work|price" as shown.
    QStringList shown() const {
        const DataGrid* g = screen->rgrGrid;
        QStringList rows;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (const char* field : {"BACKUP_DATE", "UPJANG_INFO", "MENU_INFO", "DB_WORK", "UNIT_AMT"})
                cells.append(g->shownText(r, g->columnIndex(QLatin1String(field))));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    bool resultButtonsEnabled() const {
        return screen->bbtExcel->isEnabled() && screen->bbtPrint->isEnabled() && screen->bbtPreview->isEnabled() &&
               screen->sbtFirst->isEnabled();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJBS020> screen;
};

// The copies of the visible outlets within the period, each once, in the order they were taken,
// with the kind of save in words and the price in whole won ('#' where it passes 9,999,999); empty dates take every date. A search
// that finds nothing says so and closes the list; the buttons keep their state.
TEST_P(MenuHistory, SearchListsTheCopiesOfThePeriod) {
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-11-05"_s);
    EXPECT_FALSE(resultButtonsEnabled());

    search(u"2026-11-04"_s, u"2026-11-04"_s, {});
    EXPECT_EQ(shown(), QStringList{u"20261104|노르벤 레스토랑(3001)|김치찌개(30000001)|수정|19,000"_s});
    EXPECT_TRUE(resultButtonsEnabled());

    search({}, {}, u"3001"_s);
    EXPECT_EQ(shown(), (QStringList{u"20261103|노르벤 레스토랑(3001)|김치찌개(30000001)|입력|18,000"_s,
                                    u"20261104|노르벤 레스토랑(3001)|김치찌개(30000001)|수정|19,000"_s,
                                    u"20261105|노르벤 레스토랑(3001)|특선 코스(30000002)|수정|##########"_s}));
    const DataGrid* g = screen->rgrGrid;
    EXPECT_EQ(g->cellText(0, u"MENU_ITEM1_NAME"_s), u"기본"_s);
    EXPECT_EQ(g->cellText(0, u"TYPE_CODE_2_NAME"_s), u"한식"_s);
    EXPECT_EQ(g->cellText(0, u"TAX_CALCU_NAME"_s), u"봉사료포함"_s);
    EXPECT_EQ(g->footerText(0, 0), u"3"_s);
    EXPECT_TRUE(messages.log().isEmpty());

    search(u"2026-12-01"_s, {}, {});
    EXPECT_EQ(messages.log(), QStringList{u"info: "_s + kNothingFound});
    EXPECT_TRUE(resultButtonsEnabled());
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);

    messages.clear();
    search(u"2026-02-30"_s, {}, {});
    EXPECT_EQ(messages.log(), QStringList{u"info: [2026-02-30] 은유효하지 않은 날짜타입입니다."_s});
}

// The printed list: two lines per copy under the title and the period, as many pages as the
// copies need, each numbered against the total.
TEST_P(MenuHistory, PrintWritesTheCopiesOnNumberedPages) {
    for (int i = 0; i < 20; ++i)
        history(u"'3001', '30000003', '회덮밥', %1, '2026-11-05 12:%2:00', 'U'"_s.arg(10000 + i).arg(i, 2, 10, QLatin1Char('0')));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"history.pdf"_s);
    PdfPrinter printer(pdf);
    search(u"2026-11-03"_s, u"2026-11-05"_s, u"3001"_s);
    screen->bbtPrint->click();

    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QString first = compact(pages[0]);
    EXPECT_TRUE(hasText(first, u"[ 영업장별 메뉴 이력 ]"_s));
    EXPECT_TRUE(hasText(first, u"[ 조회기간 : 2026-11-03 ~ 2026-11-05 ]"_s));
    EXPECT_TRUE(hasText(first, u"12,345,678"_s));
    EXPECT_TRUE(hasText(first, u"특선 코스"_s));
    EXPECT_EQ(printedFooter(pages[0]), baseFooter(u"2026-11-05 15:00:00"_s, 1, 2, u"JBP020"_s));
    EXPECT_EQ(printedFooter(pages[1]), baseFooter(u"2026-11-05 15:00:00"_s, 2, 2, u"JBP020"_s));
}

// A preview without dates and outlet runs for today's copies: the masks then show today, while
// the period line shows them as they were typed, empty.
TEST_P(MenuHistory, PreviewWithoutConditionsShowsToday) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"preview.pdf"_s);
    PdfPrinter printer(pdf);
    search(u"2026-11-03"_s, {}, {});
    search({}, {}, {});
    screen->bbtPreview->click();
    EXPECT_EQ(printer.opened, 1);
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-11-05"_s);
    EXPECT_EQ(screen->med_to_sale_date->text(), u"2026-11-05"_s);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(hasText(compact(pages[0]), u"[ 조회기간 :  ~  ]"_s));
    EXPECT_TRUE(hasText(compact(pages[0]), u"특선 코스"_s));
    EXPECT_FALSE(hasText(compact(pages[0]), u"김치찌개"_s));
}

// The list goes to a workbook that is opened: the grid's titles in the first row, a copy per row
// after it, as the grid shows them (the price as a number of the spreadsheet).
TEST_P(MenuHistory, ExcelWritesTheListAsShown) {
    QTemporaryDir dir;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    QStringList opened;
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened.append(path);
        return true;
    });
    search({}, {}, u"3001"_s);
    screen->bbtExcel->click();
    WorkbookExport::setOpenHook({});
    qputenv("TMPDIR", oldTmp);

    ASSERT_EQ(opened.size(), 1);
    WorkbookReader book(opened[0]);
    const QList<QStringList> cells = book.sheet(1).texts(book.sheet(1).usedRange());
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].size(), 33);
    EXPECT_EQ(cells[0].mid(0, 3), (QStringList{u"이력일시"_s, u"영 업 장"_s, u"메      뉴"_s}));
    EXPECT_EQ(cells[3].mid(0, 3), (QStringList{u"20261105"_s, u"노르벤 레스토랑(3001)"_s, u"특선 코스(30000002)"_s}));
    // The display texts: a price that fits reads as a number, an overflowing one as its '#' text.
    EXPECT_EQ(book.sheet(1).cell(2, 12).type, CellValue::Type::Number);
    EXPECT_EQ(cells[1][11], u"18000"_s);
    EXPECT_EQ(book.sheet(1).cell(4, 12).type, CellValue::Type::Text);
    EXPECT_EQ(cells[3][11], u"##########"_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

KAVO_DB_TEST_SUITE(MenuHistory);
