/*
 * Exercises the result grid screen, the list base and the worksheet export on a small table. A
 * search opens the dataset that fills the grid, rebuilds the column chooser and supplies the rows
 * for the Excel button. Hooks replace the file dialog and the opening of the written file, so the
 * tests choose the name and record what was asked for. Exports are checked byte by byte against a
 * worksheet written separately.
 */
#include "framework/GridWorksheet.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/StatusPanels.h"
#include "framework/ZZI020.h"
#include "framework/ZZS020.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include "tests/framework/BaseTestScreens.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A result screen as screens of the kind are written: its columns, its search opening cdsQuery.
class ResultScreen : public TfrmZZS020 {
public:
    explicit ResultScreen(QWidget* parent = nullptr) : TfrmZZS020(parent, u"frmJBS020"_s) {
        setWindowTitle(u"메뉴 목록"_s);
        rgrGrid->addColumn(GridColumn(u"CODE"_s, u"코드"_s));
        rgrGrid->addColumn(GridColumn(u"NAME"_s, u"이름"_s).bytes(0));
        rgrGrid->addColumn(GridColumn(u"AMT"_s, u"금액"_s).align(Qt::AlignRight).type(GridDataType::Long));
    }
    // The SQL must be set before cdsQuery opens, as the open reads through qryQuery. The base part
    // runs ahead of both, so a stop there leaves the dataset as it was.
    void bbtSearchClick(QObject* sender) override {
        TfrmZZS020::bbtSearchClick(sender);
        qryQuery.setSql(u"SELECT CODE, NAME, AMT FROM T_LIST ORDER BY CODE"_s);
        cdsQuery.open();
    }
};

// A file that cannot be opened gives no bytes, so a missing export shows up as a mismatch with the
// written worksheet.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A checked item gets " v" after its caption, which lets one list comparison cover order, captions
// and check marks.
QStringList itemTexts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out.append(a->text() + (a->isChecked() ? u" v"_s : QString()));
    return out;
}

}  // namespace

class BaseSearchGrid : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"CREATE TABLE T_LIST (CODE VARCHAR(10), NAME VARCHAR(20), AMT INTEGER)"_s);
        exec(u"INSERT INTO T_LIST (CODE, NAME, AMT) VALUES ('A01', '하나', 1200), ('A02', '둘', NULL), ('A03', '셋', -5)"_s);
        screen.reset(createForm<ResultScreen>());
        // Returns whatever chosenName holds at the time of the call. Left empty, it plays a dialog
        // closed without a name; the proposed name is recorded either way.
        Modal::setFileHook([this](const QString&, const QString& defaultName) {
            presets.append(defaultName);
            return chosenName;
        });
        WorkbookExport::setOpenHook([this](const QString& path) {
            opened.append(path);
            return true;
        });
    }
    // Both hooks are static and capture this fixture, so they must be cleared before it dies or a
    // later test would call into a destroyed object.
    void TearDown() override {
        Modal::setFileHook({});
        WorkbookExport::setOpenHook({});
        screen.reset();
        DbTest::TearDown();
    }

    ScriptedMessages messages;
    std::unique_ptr<ResultScreen> screen;
    QTemporaryDir dir;
    QString chosenName;
    QStringList presets;
    QStringList opened;
};

TEST_P(BaseSearchGrid, ColumnChooserIsBuiltBySearchAndShowsOrHidesColumns) {
    EXPECT_TRUE(screen->popGrid->actions().isEmpty());
    // Hidden before the search, so the chooser built by it must show 이름 without a check mark: the
    // marks follow the grid's present state.
    screen->rgrGrid->setColumnVisible(1, false);
    screen->bbtSearch->click();
    EXPECT_EQ(itemTexts(screen->popGrid), (QStringList{u"코드 v"_s, u"이름"_s, u"금액 v"_s}));
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);

    QAction* code = screen->popGrid->actions().at(0);
    code->trigger();
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(0));
    EXPECT_FALSE(code->isChecked());
    code->trigger();
    EXPECT_TRUE(screen->rgrGrid->isColumnVisible(0));
    screen->popGrid->actions().at(1)->trigger();
    EXPECT_TRUE(screen->rgrGrid->isColumnVisible(1));

    screen->bbtSearch->click();  // built anew, not added to
    EXPECT_EQ(screen->popGrid->actions().size(), 3);

    // Grouping by a column makes the popup handler stop, which guard reports as false. Clearing
    // the groups lets the same call open the menu.
    screen->rgrGrid->setGroupColumns({0});
    EXPECT_FALSE(guard([&] { screen->popGridPopup(QPoint(10, 10)); }));
    EXPECT_FALSE(screen->popGrid->isVisible()) << "no chooser in group mode";
    screen->rgrGrid->setGroupColumns({});
    EXPECT_TRUE(guard([&] { screen->popGridPopup(QPoint(10, 10)); }));
    EXPECT_TRUE(screen->popGrid->isVisible());
    screen->popGrid->close();
}

TEST_P(BaseSearchGrid, RecordButtonsMoveTheOpenDataset) {
    screen->sbtNext->click();  // nothing open: nothing happens
    EXPECT_FALSE(screen->cdsQuery.isActive());
    screen->bbtSearch->click();
    // recNo counts from 0. With three rows, Next goes from 0 to 1, Last to 2 (A03), Prior back to
    // 1 and First to 0, and the grid's current row follows the dataset.
    screen->sbtNext->click();
    EXPECT_EQ(screen->cdsQuery.recNo(), 1);
    screen->sbtLast->click();
    EXPECT_EQ(screen->cdsQuery.field(u"CODE"_s).asString(), u"A03"_s);
    EXPECT_EQ(screen->rgrGrid->currentRow(), 2);
    screen->sbtPrior->click();
    EXPECT_EQ(screen->cdsQuery.recNo(), 1);
    screen->sbtFirst->click();
    EXPECT_EQ(screen->cdsQuery.recNo(), 0);

    // The list base's buttons move its own dataset the same way.
    std::unique_ptr<TfrmZZI020> list(createForm<TfrmZZI020>());
    list->qryGrid.setSql(u"SELECT CODE, NAME FROM T_LIST ORDER BY CODE"_s);
    list->cdsGrid.open();
    EXPECT_EQ(list->rgrGrid->rowCount(), 3);
    EXPECT_EQ(list->rgrGrid->columnCount(), 2) << "every field, no columns designed";
    list->EnterEditMode();
    list->sbtLast->click();
    EXPECT_EQ(list->cdsGrid.recNo(), 2);
    EXPECT_FALSE(list->qryGrid.isActive()) << "the query is closed once the records are taken";
}

TEST_P(BaseSearchGrid, ExcelWritesTheResultAndOffersToOpenIt) {
    screen->bbtExcel->click();
    EXPECT_EQ(screen->stbMessage->text(1), u"조회 결과가 없습니다. 조회를 먼저 하십시오."_s);
    EXPECT_TRUE(presets.isEmpty()) << "no dialog";

    screen->bbtSearch->click();
    screen->bbtExcel->click();  // the dialog is left without a name
    EXPECT_EQ(presets, QStringList{u"JBS020"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"저장할 파일 이름을 지정하지 않았습니다."_s);

    // The chosen name ends in .txt but the file is expected as result.xls: the export replaces the
    // extension. Its single answer, Yes, is for the offer to open the file.
    chosenName = dir.filePath(u"result.txt"_s);
    const QString written = dir.filePath(u"result.xls"_s);
    messages.answer({true});
    ASSERT_TRUE(showActive(screen.get()));
    QTest::keyClick(screen.get(), Qt::Key_F11, Qt::ControlModifier);
    // The expected file is built from the same open dataset with the window title and the column
    // captions. The true on AMT marks it as a number column, matching its Long type in the grid.
    const QString expected = dir.filePath(u"expected.xls"_s);
    ASSERT_TRUE(WriteResultWorksheet(expected, u"메뉴 목록"_s, screen->cdsQuery,
                                     {{u"코드"_s, u"CODE"_s}, {u"이름"_s, u"NAME"_s}, {u"금액"_s, u"AMT"_s, true}}));
    EXPECT_EQ(fileBytes(written), fileBytes(expected));
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장한 파일(result.xls)을 Excel로 불러올까요?"_s});
    EXPECT_EQ(opened, QStringList{written});

    // An existing file is kept when the overwrite question is answered No.
    messages.clear();
    opened.clear();
    // Cut to 3 bytes, the file reveals any rewrite by its size. One No is enough here, because
    // declining the overwrite ends the export before the offer to open.
    QFile(written).resize(3);
    messages.answer({false});
    screen->bbtExcel->click();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?"_s});
    EXPECT_EQ(QFileInfo(written).size(), 3);
    EXPECT_TRUE(opened.isEmpty());
}

KAVO_DB_TEST_SUITE(BaseSearchGrid);

// The grid export reads a real grid: every column (hidden ones too), numbers where the column's
// type is numeric and its format is not a coded one.
TEST(GridWorksheet, ExportWritesTheGridsCellsByColumnType) {
    // The four columns cover the choices: text, a number with a plain format, a hidden number that
    // is still exported, and a Long whose 0000-00-00 format turns its value into a label. The
    // second row leaves QTY and DAY empty, which gives 0 for the number and empty text for the
    // label.
    DataGrid grid;
    grid.addColumn(GridColumn(u"NAME"_s, u"이름"_s).bytes(0));
    grid.addColumn(GridColumn(u"QTY"_s, u"수량"_s).type(GridDataType::Long).format(u"#,##0"_s));
    grid.addColumn(GridColumn(u"RATE"_s, u"율"_s).type(GridDataType::Float).hide());
    grid.addColumn(GridColumn(u"DAY"_s, u"일자"_s).type(GridDataType::Long).format(u"0000-00-00"_s));
    grid.appendRow({u"가나"_s, 1234, 12.5, 20240107});
    grid.appendRow({u"다"_s, QVariant(), -0.5, QVariant()});

    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    {
        // The title stands in row 0, row 1 stays blank, captions are in row 2 and records start at
        // row 3, so the second record lands in row 4. The inner scope ends the writer before its
        // bytes are compared.
        WorksheetWriter sheet(expected);
        sheet.bof();
        sheet.label(0, 0, u"수량표"_s);
        const QStringList titles{u"이름"_s, u"수량"_s, u"율"_s, u"일자"_s};
        for (int i = 0; i < 4; ++i) sheet.label(2, i, titles[i]);
        sheet.label(3, 0, u"가나"_s);
        sheet.number(3, 1, 1234);
        sheet.number(3, 2, 12.5);
        sheet.label(3, 3, u"20240107"_s);
        sheet.label(4, 0, u"다"_s);
        sheet.number(4, 1, 0);  // an empty number cell
        sheet.number(4, 2, -0.5);
        sheet.label(4, 3, QString());
        sheet.eof();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(u"grid.xls"_s);
    EXPECT_EQ(ExportGridToExcel(GridWorksheetSource(grid), u"수량표"_s, false, path), path);
    EXPECT_EQ(fileBytes(path), expected.data());
}
