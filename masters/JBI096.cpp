/*
 * Shows and changes season pass prices as a table with an adult and a child column for each pass
 * kind. The stored prices are one record per kind and age; priceTableSql turns them into columns,
 * and the kKinds list drives both that query and the grid, so their field names agree. One
 * procedure does the writing, told by AGUBUN whether to start a season year, save edited rows or
 * apply one of the two batch changes. The year of the last search is kept in m_seasonYear, and the
 * batch works on that year, so a search has to come first.
 */
#include "masters/JBI096.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/GridWorksheet.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmJBI096* frmJBI096 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJBI096, frmJBI096)

namespace {

// The pass kinds in the order of the grid's column groups.
struct PassKind {
    // Compared with MENU_ITEM2 in the query and also built into the price field name.
    const char* code;
    // Caption of the column group over the adult and child prices.
    const char* title;
};
// The order here is the order of the column groups on the screen, which is not that of the codes:
// "40" stands after "51". An entry adds two price columns to the query and two to the grid.
const PassKind kKinds[] = {
    {"10", "통합권I"}, {"11", "통합권II"}, {"20", "주중권"},         {"30", "야심권"},          {"50", "패밀리I"}, {"51", "패밀리II"},
    {"40", "직장3인"}, {"60", "카투통합권"}, {"70", "카투패밀리"}, {"80", "카보밸리통합권"}, {"90", "카보밸리패밀리"},
};

// Kind "10" gives AMT_10_ADULT for adults and AMT_10_CHILD for children. Query and grid both take
// the name from here, which is how a value finds its column.
QString priceField(const char* kind, bool adult) {
    return QStringLiteral("AMT_%1_%2").arg(QLatin1String(kind), adult ? QStringLiteral("ADULT") : QStringLiteral("CHILD"));
}

// The price table: one row per season year, outlet, sale phase, member type, pass year and club
// flag; each price the one of its pass kind and age (empty where there is no row).
QString priceTableSql() {
    // The inner query groups the price records into rows, and the outer one adds the names of
    // member type and sale phase. The 11 kinds with two ages each give 22 price columns, listed
    // once as aggregates and once as plain fields of P.
    QStringList prices, maxima;
    for (const PassKind& kind : kKinds) {
        for (const bool adult : {true, false}) {
            const QString field = priceField(kind.code, adult);
            prices.append(QStringLiteral("P.") + field);
            // For kind "10" and adults this becomes MAX(CASE WHEN MENU_ITEM2 = '10' AND MENU_ITEM4
            // = '1' THEN SALE_AMT END) AS AMT_10_ADULT. Records of other kinds or ages yield NULL,
            // which MAX ignores, so the matching price remains, or NULL if there is none.
            maxima.append(QStringLiteral("MAX(CASE WHEN MENU_ITEM2 = '%1' AND MENU_ITEM4 = '%2' THEN SALE_AMT END) AS %3")
                              .arg(QLatin1String(kind.code), adult ? QStringLiteral("1") : QStringLiteral("2"), field));
        }
    }
    // Both lists are put in by one arg call, which replaces %1 and %2 in a single pass. The phase,
    // pass year and club filters drop out when their parameter is NULL; the season year is
    // required.
    return QStringLiteral(
               "SELECT P.SEASON_YEAR, P.UPJANG_CODE, P.MENU_ITEM1, (SELECT K.DETAIL_NAME FROM ZX010MS K WHERE K.HEAD = 'K0043' "
               "AND K.DETAIL = P.MENU_ITEM1) AS MEM_GUBUN, P.MENU_ITEM3, (SELECT K.DETAIL_NAME FROM ZX010MS K "
               "WHERE K.HEAD = 'K0042' AND K.DETAIL = P.MENU_ITEM3) AS CHASU, P.MENU_ITEM5 AS YEARNUM, P.MENU_ITEM6, "
               "CASE WHEN P.MENU_ITEM6 = '1' THEN '곤도라이용' END AS DONGHO, %1 FROM (SELECT SEASON_YEAR, UPJANG_CODE, "
               "MENU_ITEM1, MENU_ITEM3, MENU_ITEM5, MENU_ITEM6, %2 FROM KM010MS WHERE SEASON_YEAR = :SEASON "
               "AND (MENU_ITEM3 = :CHASU OR :CHASU IS NULL) AND (MENU_ITEM5 = :YEARNUM OR :YEARNUM IS NULL) "
               "AND (MENU_ITEM6 = :CLUP OR :CLUP IS NULL) GROUP BY SEASON_YEAR, UPJANG_CODE, MENU_ITEM3, MENU_ITEM1, "
               "MENU_ITEM5, MENU_ITEM6) P ORDER BY P.MENU_ITEM3, P.MENU_ITEM1, P.MENU_ITEM5, P.MENU_ITEM6, P.UPJANG_CODE")
        .arg(prices.join(QStringLiteral(", ")), maxima.join(QStringLiteral(", ")));
}

// Which pass kinds each of the three batch amounts prices: 통합권 also the family passes and
// the office pass, 주중권 and 야심권 their own.
const QList<QStringList> kBatchKinds = {
    {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("40")},
    {QStringLiteral("20")},
    {QStringLiteral("30")},
};

const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// Makes an amount field of the batch panel. It starts at 0, the same value closeBatchPanel puts
// back.
NumberEdit* makeAmount(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("#,##0"));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(80);
    edit->setValue(0);
    return edit;
}

}  // namespace

TfrmJBI096::TfrmJBI096(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJBI096")) {
    setWindowTitle(QStringLiteral("시즌권 요금 등록"));
    // The table's rows come from the procedure, so the buttons for adding and deleting are hidden;
    // buildLayout blocks both in the grid as well.
    bbtAdd->hide();
    bbtDelete->hide();
    buildLayout();
    qryQuery.setSql(priceTableSql());
    // Both objects call the same procedure but hold separate parameters: prcInsert starts a season
    // year, while prcProc serves the row save and the batch changes.
    prcProc.setProcName(QStringLiteral("PR_JBI096_01"));
    prcInsert.setProcName(QStringLiteral("PR_JBI096_01"));
    // A row holds the prices of one member class, phase and club of a season year.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("KM010MS"),
                      {{QStringLiteral("SEASON_YEAR"), QStringLiteral("SEASON_YEAR")},
                       {QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE")},
                       {QStringLiteral("MENU_ITEM1"), QStringLiteral("MENU_ITEM1")},
                       {QStringLiteral("MENU_ITEM3"), QStringLiteral("MENU_ITEM3")},
                       {QStringLiteral("MENU_ITEM6"), QStringLiteral("MENU_ITEM6")}});

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_NewPan, [this] { bbt_NewPanClick(bbt_NewPan); });
    onClick(bbt_YearNumUpdate, [this] { bbt_YearNumUpdateClick(bbt_YearNumUpdate); });
    onClick(bbt_DongHoUpdate, [this] { bbt_DongHoUpdateClick(bbt_DongHoUpdate); });
    onClick(bbt_PanEnd, [this] { bbt_PanEndClick(bbt_PanEnd); });
}

// ============================================================== layout

void TfrmJBI096::buildLayout() {
    edt_SeasonYear = makeEdit(panSearch, QStringLiteral("edt_SeasonYear"), 4, true);
    edt_SeasonYear->setFixedWidth(50);
    // Left empty here; FormShow fills it from the database when the screen is first shown.
    cmb_Chasu = new QComboBox(panSearch);
    cmb_Chasu->setObjectName(QStringLiteral("cmb_Chasu"));
    cmb_Chasu->setMinimumWidth(100);
    edt_YearNum = makeEdit(panSearch, QStringLiteral("edt_YearNum"), 2, true);
    edt_YearNum->setFixedWidth(30);
    edt_YearNum->setText(QStringLiteral("1"));
    ChkDongHo = new QCheckBox(QStringLiteral("동호회할인"), panSearch);
    ChkDongHo->setObjectName(QStringLiteral("ChkDongHo"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("시즌년도")), edt_SeasonYear});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("차수")), cmb_Chasu});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("시즌권년차")), edt_YearNum,
                                  makeCaption(panSearch, QStringLiteral("년")), ChkDongHo});

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    bbt_NewPan = makeButton(QStringLiteral("bbt_NewPan"), QStringLiteral("일괄수정등록"), panButtons);
    bbt_NewPan->setFixedWidth(100);
    addBarButton(bbtExcel);
    addBarButton(bbt_NewPan);

    // insertWidget belongs to QBoxLayout and layout() returns the general type, hence the cast,
    // which relies on panMain having a box layout. Position 0 puts the batch panel above the grid,
    // and while hidden it takes up no room.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, buildBatchPanel(panMain));

    // The code columns are hidden but must stay in the grid: RecordKey takes SEASON_YEAR,
    // UPJANG_CODE, MENU_ITEM1, MENU_ITEM3 and MENU_ITEM6 from them by name. The user sees the
    // names that belong to the codes.
    const struct {
        const char* field;
        const char* title;
        int width;
        bool shown;
    } keys[] = {
        {"SEASON_YEAR", "시즌년도", 50, false}, {"UPJANG_CODE", "업장코드", 50, false}, {"MENU_ITEM1", "회원구분코드", 50, false},
        {"MEM_GUBUN", "회원구분", 80, true},    {"MENU_ITEM3", "차수코드", 50, false},  {"CHASU", "차수", 60, true},
        {"YEARNUM", "시즌권년차", 70, true},    {"MENU_ITEM6", "동호회코드", 50, false}, {"DONGHO", "동호회", 70, true},
    };
    for (const auto& key : keys) {
        GridColumn column(QLatin1String(key.field), QString::fromUtf8(key.title), key.width);
        // What identifies a row is locked, which leaves the prices as the part that can be edited.
        column.bytes(0).lock();
        if (!key.shown) column.hide();
        rgrGrid->addColumn(column);
    }
    for (const PassKind& kind : kKinds) {
        // A group holds the adult and the child column of one pass kind under its title. The ages
        // run in the same order as in priceTableSql.
        const int group = rgrGrid->addColumnGroup(QString::fromUtf8(kind.title));
        for (const bool adult : {true, false})
            rgrGrid->addColumn(GridColumn(priceField(kind.code, adult), adult ? QStringLiteral("대인") : QStringLiteral("소인"), 70)
                                   .align(Qt::AlignRight)
                                   .type(GridDataType::Long)
                                   .format(QStringLiteral("0,"))
                                   .number()
                                   .inGroup(group));
    }
    // The rows are those of the price table; they are neither added nor deleted here.
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);
}

// Builds the panel with two batch changes, one by pass year and one for club members, each with
// three amounts and its own button. It starts hidden, and bbt_NewPanClick shows it.
QWidget* TfrmJBI096::buildBatchPanel(QWidget* parent) {
    panTotUpdate = new QFrame(parent);
    panTotUpdate->setObjectName(QStringLiteral("panTotUpdate"));
    panTotUpdate->setFrameShape(QFrame::StyledPanel);
    panTotUpdate->hide();
    FormRows rows(panTotUpdate, 90);

    edt_YearNumUpdate = makeEdit(panTotUpdate, QStringLiteral("edt_YearNumUpdate"), 2, true);
    edt_YearNumUpdate->setFixedWidth(30);
    edt_YearNumUpdate->setText(QStringLiteral("1"));
    edt_net_yearamt1 = makeAmount(panTotUpdate, QStringLiteral("edt_net_yearamt1"));
    edt_net_yearamt2 = makeAmount(panTotUpdate, QStringLiteral("edt_net_yearamt2"));
    edt_net_yearamt3 = makeAmount(panTotUpdate, QStringLiteral("edt_net_yearamt3"));
    bbt_YearNumUpdate = makeActionButton(panTotUpdate, QStringLiteral("bbt_YearNumUpdate"), QStringLiteral("일괄적용"), 80);
    rows.line(QStringLiteral("시즌권년차"),
              {edt_YearNumUpdate, makeCaption(panTotUpdate, QStringLiteral("년   할인금액:  통합권")), edt_net_yearamt1,
               makeCaption(panTotUpdate, QStringLiteral("주중권")), edt_net_yearamt2,
               makeCaption(panTotUpdate, QStringLiteral("야심권")), edt_net_yearamt3,
               makeCaption(panTotUpdate, QStringLiteral("원")), bbt_YearNumUpdate});

    edt_net_donghoamt1 = makeAmount(panTotUpdate, QStringLiteral("edt_net_donghoamt1"));
    edt_net_donghoamt2 = makeAmount(panTotUpdate, QStringLiteral("edt_net_donghoamt2"));
    edt_net_donghoamt3 = makeAmount(panTotUpdate, QStringLiteral("edt_net_donghoamt3"));
    bbt_DongHoUpdate = makeActionButton(panTotUpdate, QStringLiteral("bbt_DongHoUpdate"), QStringLiteral("일괄적용"), 80);
    rows.line(QStringLiteral("동호회할인"),
              {makeCaption(panTotUpdate, QStringLiteral("할인금액:  통합권")), edt_net_donghoamt1,
               makeCaption(panTotUpdate, QStringLiteral("주중권")), edt_net_donghoamt2,
               makeCaption(panTotUpdate, QStringLiteral("야심권")), edt_net_donghoamt3,
               makeCaption(panTotUpdate, QStringLiteral("원")), bbt_DongHoUpdate});

    bbt_PanEnd = makeActionButton(panTotUpdate, QStringLiteral("bbt_PanEnd"), QStringLiteral("종      료"), 80);
    rows.line({makeCaption(panTotUpdate, QStringLiteral("[패밀리,직장3인] 은 통합권과 같이 적용됨]")), bbt_PanEnd});
    return panTotUpdate;
}

// ============================================================== showing and searching

void TfrmJBI096::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Qt sends a spontaneous show event when the window system brings the window back, for example
    // after it was minimised. Such events and later showings must not reset the year and phase the
    // user has chosen.
    if (m_shown || event->spontaneous()) return;
    // Set before FormShow runs, so a further show event during it does not start it again.
    m_shown = true;
    guard([this] { FormShow(); });
}

// The season year turns over on the 151st day of a calendar year: the year of the day 150 days
// ago. The sale phases are listed in the order the database gives them.
void TfrmJBI096::FormShow() {
    // In a common year 30 May less 150 days is 31 December, so the year before is proposed; 31 May
    // gives 1 January and thus the current year. In a leap year the change comes one day earlier.
    edt_SeasonYear->setText(Clock::now().date().addDays(-150).toString(QStringLiteral("yyyy")));
    cmb_Chasu->clear();
    // The entry for all phases carries a null string as its data, meant for the ":CHASU IS NULL"
    // side of the query, so that no phase is filtered out. The other entries show the name and
    // carry the code.
    cmb_Chasu->addItem(QStringLiteral("전체"), QString());
    qryTemp.close();
    qryTemp.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'K0042' AND DETAIL > ' '"));
    qryTemp.open();
    for (int r = 0; r < qryTemp.recordCount(); ++r) cmb_Chasu->addItem(qryTemp.cellText(r, 1), qryTemp.cellText(r, 0));
    qryTemp.close();
    cmb_Chasu->setCurrentIndex(0);
}

void TfrmJBI096::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    // Kept for startSeasonYear and applyBatch, which must work on the year searched even if the
    // field has been changed since.
    m_seasonYear = edt_SeasonYear->text().trimmed();
    qryQuery.setParam(QStringLiteral("SEASON"), m_seasonYear);
    qryQuery.setParam(QStringLiteral("CHASU"), cmb_Chasu->currentData().toString());
    qryQuery.setParam(QStringLiteral("YEARNUM"), edt_YearNum->text().trimmed());
    // The flag is sent in both cases, so an unticked box does not mean "both": it shows the rows
    // with flag 0, a ticked one those with flag 1.
    qryQuery.setParam(QStringLiteral("CLUP"), ChkDongHo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    TfrmZZI090::bbtSearchClick(sender);
    // Rows found end the search here. An empty result leads on to starting the season year.
    if (!rgrGrid->isEmpty()) return;
    startSeasonYear();
}

// An empty search reminds of the sale periods the prices need, then has the procedure start the
// season year (a year that already has prices keeps them); a further search shows the rows.
void TfrmJBI096::startSeasonYear() {
    // The notice comes before the procedure is called, so the user reads it first. An error from
    // the call is shown behind the common kSaveFailed text.
    runSave(true, [this] {
        WaitCursor hourglass;
        ShowError(QStringLiteral(" 공통모듈 K0042 차수별 기간이 설정되지 않았습니다.\r전산실에 문의하여 꼭 기간설정을 하시기 바랍니다."));
        prcInsert.clearValues();
        prcInsert.setParam(QStringLiteral("AGUBUN"), QStringLiteral("I"));
        prcInsert.setParam(QStringLiteral("ASEASON_YEAR"), m_seasonYear);
        prcInsert.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcInsert.setParam(QStringLiteral("AU_IP"), localIP);
        prcInsert.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}

void TfrmJBI096::bbtSaveClick(QObject* sender) {
    // prcProc is shared with applyBatch, so its values are cleared: otherwise a mode or amounts
    // left from a batch could go along with the row save. The mode has to be set before the base's
    // save runs the procedure.
    prcProc.clearValues();
    prcProc.setParam(QStringLiteral("AGUBUN"), QStringLiteral("U"));
    TfrmZZI090::bbtSaveClick(sender);
}

void TfrmJBI096::bbtCancelClick(QObject* sender) {
    // Besides the base's cancel, the batch panel is closed and its amounts go back to 0.
    TfrmZZI090::bbtCancelClick(sender);
    closeBatchPanel();
}

// ============================================================== Excel

void TfrmJBI096::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // Taking the focus out of the grid and then posting finishes a cell edit still open, so that
    // the value typed last is in the exported sheet.
    bbtExcel->setFocus(Qt::OtherFocusReason);
    rgrGrid->post();
    QString result;
    {
        // The block restores the cursor before a message or the question below appears.
        WaitCursor hourglass;
        result = ExportRealGridToExcel(GridWorksheetSource(*rgrGrid), windowTitle(), true, programId());
    }
    // The export returns one string for both outcomes: an error text marked with a leading ^, or
    // else the file to open. mid(1) removes the mark before the text is shown.
    if (result.startsWith(u'^')) {
        ShowErrorMessage(result.mid(1));
        return;
    }
    if (AskYesNoQuestion(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}

// ============================================================== batch panel

void TfrmJBI096::bbt_NewPanClick(QObject*) {
    // Shows the panel without changing its fields; closeBatchPanel has already set the amounts
    // back to 0.
    ShowMessageText({});
    requireUsable(bbt_NewPan);
    panTotUpdate->show();
    edt_YearNumUpdate->setFocus(Qt::OtherFocusReason);
}

void TfrmJBI096::bbt_YearNumUpdateClick(QObject*) {
    // The amounts go in the order of kBatchKinds; swapping two of them would price the wrong
    // passes.
    applyBatch(QStringLiteral("Y"), edt_YearNumUpdate->text().trimmed(), {edt_net_yearamt1, edt_net_yearamt2, edt_net_yearamt3});
}

void TfrmJBI096::bbt_DongHoUpdateClick(QObject*) {
    // The club change has no pass year, so an empty one is passed and applyBatch leaves the
    // parameter out.
    applyBatch(QStringLiteral("D"), {}, {edt_net_donghoamt1, edt_net_donghoamt2, edt_net_donghoamt3});
}

// One call of the batch mode for the season year searched, every parameter set afresh, without
// a question. The grid is then read again, so that a row saved later sends the batch's prices
// and not those searched before it; unsaved changes in the grid are kept instead, and the
// clerk is told that the grid was not read again.
void TfrmJBI096::applyBatch(const QString& gubun, const QString& yearNum, const QList<NumberEdit*>& amounts) {
    runSave(true, [&] {
        WaitCursor hourglass;
        // prcProc may still hold the values of a row save or of the other batch change, so it
        // starts empty.
        prcProc.clearValues();
        prcProc.setParam(QStringLiteral("AGUBUN"), gubun);
        prcProc.setParam(QStringLiteral("ASEASON_YEAR"), m_seasonYear);
        if (gubun == u"Y") prcProc.setParam(QStringLiteral("AYEARNUM"), yearNum);
        // The same flag as in the MENU_ITEM6 column: 1 for the club change, 0 for the one by pass
        // year.
        prcProc.setParam(QStringLiteral("AMENU_ITEM6"), gubun == u"D" ? QStringLiteral("1") : QStringLiteral("0"));
        // Position i picks the kinds in kBatchKinds, so there may be no more amounts than its
        // three entries. A first amount of 5000 goes to kinds 10, 11, 50, 51 and 40 for adults and
        // children, which makes ten parameters; the other two amounts fill two each. Kinds 60, 70,
        // 80 and 90 are not set.
        for (int i = 0; i < amounts.size(); ++i) {
            const QString amount = QString::number(amounts[i]->wholeValue());
            for (const QString& kind : kBatchKinds[i]) {
                prcProc.setParam(QStringLiteral("AAMT_%1_ADULT").arg(kind), amount);
                prcProc.setParam(QStringLiteral("AAMT_%1_CHILD").arg(kind), amount);
            }
        }
        prcProc.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcProc.setParam(QStringLiteral("AU_IP"), localIP);
        prcProc.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    // Posting brings a cell edit still open into the change log, so that the check below sees it
    // before a reload could overwrite it.
    rgrGrid->post();
    if (rgrGrid->rowCount() == 0) return;
    if (!changeLog.isEmpty()) {
        ShowInfo(QStringLiteral("저장하지 않은 변경이 있어 요금표를 다시 읽지 않았습니다.\r"
                                "변경한 행을 저장하면 그 행의 요금은 모두 화면에 보이는 대로 저장됩니다."));
        return;
    }
    // The reload may bring fewer rows than before, so the remembered position is used only if it
    // still exists.
    const int row = rgrGrid->currentRow();
    reloadGrid();
    if (row >= 0 && row < rgrGrid->rowCount()) rgrGrid->setCurrentRow(row);
}

void TfrmJBI096::bbt_PanEndClick(QObject*) { closeBatchPanel(); }

void TfrmJBI096::closeBatchPanel() {
    // Zeroing the amounts keeps an earlier batch from being applied again by mistake when the
    // panel is next opened. The pass year in edt_YearNumUpdate stays as it was.
    for (NumberEdit* amount :
         {edt_net_yearamt1, edt_net_yearamt2, edt_net_yearamt3, edt_net_donghoamt1, edt_net_donghoamt2, edt_net_donghoamt3})
        amount->setValue(0);
    panTotUpdate->hide();
}
