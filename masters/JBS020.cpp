/*
 * Searches the saved states of menu rows by outlet and period, shows them in a grid, and exports
 * or prints them. One SQL text serves both the list and the printout, and setParams binds the
 * conditions for both. A search reads the date masks, opens cdsGrid and replaces its numeric
 * prices with display text. The export takes the texts of the grid, while print and preview run
 * the query again in a layout of their own, with the conditions the screen holds at that moment.
 */
#include "masters/JBS020.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "masters/JBP020.h"
#include <QBoxLayout>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

KAVO_REGISTER_SCREEN(TfrmJBS020)

namespace {

// The price as the list shows it: whole won with thousands separators within "9,999,999"; a price
// that does not fit (ten million or more) is a row of '#', as a text mask shows an overflow. The
// printed layout shows the number itself.
QString historyPriceText(const QVariant& value) {
    // A missing price stays blank instead of showing as 0.
    if (value.isNull()) return {};
    // Rounding comes before the width test, so that the test sees the number that would be shown:
    // 9,999,999.4 gives "9,999,999", but 9,999,999.6 becomes 10,000,000 and gives ten '#'.
    const double won = NumberFormat::roundHalfAway(value.toDouble());
    if (std::abs(won) >= 10000000.0) return QString(10, u'#');
    return NumberFormat::format(won, QStringLiteral("#,##0"));
}

// The saved states of menu rows, with the names of their codes. The outlet type's own row of
// J0003 names the code groups of its price dimensions (ITEM3 .. ITEM6).
const QString kHistorySql = QStringLiteral(
    "SELECT REPLACE(SUBSTR(CAST(A.BACKUP_DATE AS VARCHAR(30)), 1, 10), '-', '') AS BACKUP_DATE, A.UPJANG_CODE, "
    "B.UPJANG_NAME, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, A.MENU_CODE, "
    "A.MENU_NAME, COALESCE(A.MENU_NAME, '') || '(' || A.MENU_CODE || ')' AS MENU_INFO, "
    "A.MENU_ITEM1, I1.DETAIL_NAME AS MENU_ITEM1_NAME, A.MENU_ITEM2, I2.DETAIL_NAME AS MENU_ITEM2_NAME, "
    "A.MENU_ITEM3, I3.DETAIL_NAME AS MENU_ITEM3_NAME, A.MENU_ITEM4, I4.DETAIL_NAME AS MENU_ITEM4_NAME, "
    "A.DATE_FROM, A.DATE_TO, CASE WHEN A.DB_WORK = 'I' THEN '입력' ELSE '수정' END AS DB_WORK, "
    "A.MENU_SHORT_NAME, A.MENU_ENG_NAME, A.TAX_YN, A.MENU_GUBUN_CODE, G.DETAIL_NAME AS MENU_GUBUN_NAME, "
    "A.TAX_CALCU_CODE, TX.DETAIL_NAME AS TAX_CALCU_NAME, A.UNIT_AMT, "
    "A.TYPE_CODE_1, T1.TYPE_NAME AS TYPE_CODE_1_NAME, A.TYPE_CODE_2, T2.TYPE_NAME AS TYPE_CODE_2_NAME, "
    "A.TYPE_CODE_3, T3.TYPE_NAME AS TYPE_CODE_3_NAME, A.TICKET_KIND, TK.DETAIL_NAME AS TICKET_NAME, "
    "A.DAESO_CODE, DS.DETAIL_NAME AS DAESO_NAME, A.DISP_TIME_FROM, A.DISP_TIME_TO, A.DC_YN, "
    "A.DC_CALCU_CODE, DC.DETAIL_NAME AS DC_CALCU_NAME, A.OPEN_CODE_YN, A.KITCHEN_PRT_YN, "
    "A.TICKET_TYPE, TT.DETAIL_NAME AS TICKET_TYPE_NAME, A.COOK_METHOD, CM.DETAIL_NAME AS COOK_METHOD_NAME, "
    "A.SET_MENU1, A.SET_MENU2, A.SET_MENU3, A.SET_MENU4, A.SET_MENU5, A.JAJAE_CODE, A.USE_YN, A.U_EMP_NO, A.U_DATE "
    "FROM JB010MH A "
    "JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
    "JOIN ZX010MS C ON C.HEAD = 'J0003' AND C.DETAIL = B.UPJANG_TYPE AND C.ITEM2 = 'Y' "
    "LEFT JOIN ZX010MS I1 ON I1.HEAD = C.ITEM3 AND I1.DETAIL = A.MENU_ITEM1 "
    "LEFT JOIN ZX010MS I2 ON I2.HEAD = C.ITEM4 AND I2.DETAIL = A.MENU_ITEM2 "
    "LEFT JOIN ZX010MS I3 ON I3.HEAD = C.ITEM5 AND I3.DETAIL = A.MENU_ITEM3 "
    "LEFT JOIN ZX010MS I4 ON I4.HEAD = C.ITEM6 AND I4.DETAIL = A.MENU_ITEM4 "
    "LEFT JOIN ZX010MS G ON G.HEAD = 'J0001' AND G.DETAIL = A.MENU_GUBUN_CODE "
    "LEFT JOIN ZX010MS TX ON TX.HEAD = 'Z0020' AND TX.DETAIL = A.TAX_CALCU_CODE "
    "LEFT JOIN JB020MS T1 ON T1.UPJANG_CODE = A.UPJANG_CODE AND T1.TYPE_CODE = A.TYPE_CODE_1 "
    "LEFT JOIN JB020MS T2 ON T2.UPJANG_CODE = A.UPJANG_CODE AND T2.TYPE_CODE = A.TYPE_CODE_2 "
    "LEFT JOIN JB020MS T3 ON T3.UPJANG_CODE = A.UPJANG_CODE AND T3.TYPE_CODE = A.TYPE_CODE_3 "
    "LEFT JOIN ZX010MS TK ON TK.HEAD = 'I0005' AND TK.DETAIL = A.TICKET_KIND "
    "LEFT JOIN ZX010MS DS ON DS.HEAD = 'J0006' AND DS.DETAIL = A.DAESO_CODE "
    "LEFT JOIN ZX010MS DC ON DC.HEAD = 'I0006' AND DC.DETAIL = A.DC_CALCU_CODE "
    "LEFT JOIN ZX010MS TT ON TT.HEAD = 'I0004' AND TT.DETAIL = A.TICKET_TYPE "
    "LEFT JOIN ZX010MS CM ON CM.HEAD = 'I0007' AND CM.DETAIL = A.COOK_METHOD "
    "WHERE (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) "
    "AND (:BACKUP_DATE_FROM IS NULL OR A.BACKUP_DATE >= :BACKUP_DATE_FROM) "
    "AND (:BACKUP_DATE_TO IS NULL OR A.BACKUP_DATE < :BACKUP_DATE_TO) "
    "AND B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J') "
    "ORDER BY A.BACKUP_DATE, A.UPJANG_CODE, A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4, "
    "A.MENU_ITEM5");

const QString kNothingFound = QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오.");

// The start of a day "yyyymmdd", a day later with `days` 1; null for an empty date, so that the
// condition falls away.
QVariant dayStart(const QString& ymd, int days = 0) {
    // The null still carries the date-time type, so the parameter keeps one type whether or not a
    // date is given.
    if (ymd.isEmpty()) return QVariant(QMetaType::fromType<QDateTime>());
    // The calendar handles month ends: "20240131" with `days` 1 gives 2024-02-01 00:00. The text
    // has to be a valid date already, which maskDate sees to for the masks.
    return QDateTime(QDate::fromString(ymd, QStringLiteral("yyyyMMdd")).addDays(days), QTime(0, 0));
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// The layout comes first, because the lines after it use the grid and the buttons it creates.
TfrmJBS020::TfrmJBS020(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJBS020")) {
    setWindowTitle(QStringLiteral("영업장별 메뉴 이력 조회"));
    buildLayout();
    // The join to the J0003 row is an inner one, so outlets whose type lacks ITEM2 = 'Y' do not
    // appear at all. The code names come by left joins: a row whose code has no name is still
    // listed, with that name empty.
    qryGrid.setSql(kHistorySql);
    ownQuery(&qryGrid);
    rgrGrid->setRecordSet(&cdsGrid);
    // The grid is told to reload whenever the data set reports a change.
    cdsGrid.setChangeHandler([this] { rgrGrid->reloadRecordSet(); });
    setResultButtons(false);

    onClick(sbtFirst, [this] { sbtFirstClick(sbtFirst); });
    onClick(sbtPrior, [this] { sbtPriorClick(sbtPrior); });
    onClick(sbtNext, [this] { sbtNextClick(sbtNext); });
    onClick(sbtLast, [this] { sbtLastClick(sbtLast); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    SearchResult::shownBy(this, {}, {}, [this] { setResultButtons(false); });
}

// ============================================================== layout

void TfrmJBS020::buildLayout() {
    const QString today = DashDate(TodayYmd());
    // The loop runs over the addresses of the two members, so each new mask is stored in its
    // field; both start with today, which makes the first search cover one day.
    for (MaskEdit** mask : {&med_from_sale_date, &med_to_sale_date}) {
        *mask = new MaskEdit(QStringLiteral("yyyy-mm-dd"), panSearch);
        (*mask)->setFixedWidth(90);
        (*mask)->setText(today);
    }
    med_from_sale_date->setObjectName(QStringLiteral("med_from_sale_date"));
    med_to_sale_date->setObjectName(QStringLiteral("med_to_sale_date"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("이 력 일 자")), med_from_sale_date,
                                  makeCaption(panSearch, QStringLiteral("~")), med_to_sale_date});
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    mainLayout->addWidget(rgrGrid);
    buildGrid();
}

// The order of the columns here is also the order in the exported workbook, since the export walks
// the grid's columns.
void TfrmJBS020::buildGrid() {
    // Each field name has to match a column or alias of kHistorySql. The four SUB메뉴 columns share
    // a title because their meaning depends on the outlet type, whose J0003 row picks the code
    // group for each.
    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {
        {"BACKUP_DATE", "이력일시", 70},        {"UPJANG_INFO", "영 업 장", 150},       {"MENU_INFO", "메      뉴", 200},
        {"MENU_ENG_NAME", "메뉴영문명", 120},   {"MENU_SHORT_NAME", "메뉴단축명", 100}, {"MENU_ITEM1_NAME", "SUB메뉴", 70},
        {"MENU_ITEM2_NAME", "SUB메뉴", 70},     {"MENU_ITEM3_NAME", "SUB메뉴", 70},     {"MENU_ITEM4_NAME", "SUB메뉴", 70},
        {"MENU_GUBUN_NAME", "메뉴구분", 80},    {"DB_WORK", "작업구분", 60},            {"UNIT_AMT", "판매단가", 85},
        {"TAX_YN", "과세여부", 60},             {"TAX_CALCU_NAME", "세금계산", 80},     {"DC_YN", "할인여부", 60},
        {"DC_CALCU_NAME", "할인처리", 120},     {"TYPE_CODE_1_NAME", "대분류", 80},     {"TYPE_CODE_2_NAME", "중분류", 80},
        {"TYPE_CODE_3_NAME", "소분류", 80},     {"DISP_TIME_FROM", "표시시간(F)", 75},  {"DISP_TIME_TO", "표시시간(T)", 75},
        {"OPEN_CODE_YN", "오픈코드", 60},       {"KITCHEN_PRT_YN", "주방프린터", 70},   {"TICKET_TYPE_NAME", "티켓양식", 80},
        {"TICKET_NAME", "권종", 80},            {"DAESO_NAME", "대/소여부", 70},        {"COOK_METHOD_NAME", "조리방법", 80},
        {"SET_MENU1", "셋트메뉴1", 65},         {"SET_MENU2", "셋트메뉴2", 65},         {"SET_MENU3", "셋트메뉴3", 65},
        {"SET_MENU4", "셋트메뉴4", 65},         {"SET_MENU5", "셋트메뉴5", 65},         {"USE_YN", "사용여부", 60},
    };
    for (const auto& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        // The cells hold text after a search, so the alignment is set by hand; qstrcmp compares
        // the characters, where == would compare pointers.
        if (qstrcmp(c.field, "UNIT_AMT") == 0) column.align(Qt::AlignRight);  // text of historyPriceText
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setIndicatorWidth(40);  // room for the footer's title
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
}

// Covers the print and preview buttons of the base class too; the search button is left out, so
// that a new search can still be started.
void TfrmJBS020::setResultButtons(bool on) {
    for (QWidget* button : std::initializer_list<QWidget*>{sbtFirst, sbtPrior, sbtNext, sbtLast, bbtExcel, bbtPrint, bbtPreview})
        button->setEnabled(on);
}

// ============================================================== search

QString TfrmJBS020::maskDate(MaskEdit* mask) const {
    // An empty mask is a valid answer and means no limit on that side of the period.
    if (mask->isBlank()) return {};
    const QString text = mask->maskedText();
    // The focus is set before silentAbort, because nothing after that call runs; the user is left
    // in the mask to correct.
    if (!IsDateText(text)) {
        mask->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    return UnmaskDate(text);
}

// Binds the conditions of kHistorySql, so a parameter added to that text has to be set here to
// reach both list and printout. The upper limit is the start of the day after `to`, compared with
// <: a period of 20240101 to 20240131 takes rows from 2024-01-01 00:00 up to, but not including,
// 2024-02-01 00:00, and so all of the last day.
void TfrmJBS020::setParams(SqlQuery& query, const QString& from, const QString& to) const {
    query.setParam(QStringLiteral("BACKUP_DATE_FROM"), dayStart(from));
    query.setParam(QStringLiteral("BACKUP_DATE_TO"), dayStart(to, 1));
    query.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    // Limits the rows to the outlet types that ZA120MS lists for this user, even when no outlet is
    // chosen.
    query.setParam(QStringLiteral("EMP_NO"), userId);
}

// The result buttons are enabled by a search that finds rows; a later search that finds none
// closes the list and leaves them as they are (export and the record buttons then find no list).
void TfrmJBS020::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // The masks are read before the list is closed, so an invalid date ends the search with the
    // previous list still in place.
    setParams(qryGrid, maskDate(med_from_sale_date), maskDate(med_to_sale_date));
    {
        WaitCursor hourglass;
        try {
            // Closing first drops the old result, so that open runs the statement with the
            // parameters just bound.
            cdsGrid.close();
            cdsGrid.open();
        } catch (const DbError& e) {
            ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
            // Passing the error on skips the rest of the handler, which would otherwise go on to
            // work with a list that did not open.
            throw;
        }
    }
    if (cdsGrid.isEmpty()) {
        // Closing makes the list inactive, the state the export and the record buttons test for.
        cdsGrid.close();
        ShowInfo(kNothingFound);
        return;
    }
    const int price = cdsGrid.fieldIndex(QStringLiteral("UNIT_AMT"));
    // From here on UNIT_AMT in cdsGrid is text such as "12,000" or ten '#'. Code that needs the
    // number has to take it from the query again, as printLayout does.
    for (int r = 0; r < cdsGrid.recordCount(); ++r) cdsGrid.setCell(r, price, historyPriceText(cdsGrid.cell(r, price)));
    // Reloads after the last price is replaced, so that the grid shows the texts and not the raw
    // numbers.
    rgrGrid->reloadRecordSet();
    setResultButtons(true);
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

// The four record buttons only move within the loaded list and run no query. Each checks for an
// open list, since the buttons can still be enabled after a search without rows.
void TfrmJBS020::sbtFirstClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->first();
}

void TfrmJBS020::sbtPriorClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->prior();
}

void TfrmJBS020::sbtNextClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->next();
}

void TfrmJBS020::sbtLastClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->last();
}

// ============================================================== Excel, print and preview

// The list as the grid shows it, opened in the spreadsheet program: the column titles in the
// first row on yellow, a history row on each row after it.
void TfrmJBS020::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // The button may still be enabled from an earlier search while the list is closed; then there
    // is nothing to export.
    if (!cdsGrid.isActive()) return;
    WaitCursor hourglass;
    QStringList titles;
    for (int c = 0; c < rgrGrid->columnCount(); ++c) titles.append(rgrGrid->columnTitle(c));
    QList<QStringList> rows;
    rows.reserve(rgrGrid->rowCount());
    // Taking the shown texts means that prices go out formatted, and one of ten million or more as
    // '#'.
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rgrGrid->columnCount(); ++c) cells.append(rgrGrid->shownText(r, c));
        rows.append(cells);
    }
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}

void TfrmJBS020::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    printLayout(true);
}

void TfrmJBS020::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    printLayout(false);
}

// The layout reads the history afresh with the screen's conditions. Its period line shows the
// masks as typed; with no condition at all it then prints today's copies (the masks show today).
void TfrmJBS020::printLayout(bool toPrinter) {
    // The layout and its query live only for this call, so everything up to the printing happens
    // here, and the list on the screen keeps its rows.
    TfrmJBP020 layout;
    layout.setSearchDuration(maskDate(med_from_sale_date), maskDate(med_to_sale_date));
    // All three conditions have to be empty for today to be filled in. With an outlet given and
    // both masks empty, the dates stay open and the outlet's whole history is printed.
    if (med_from_sale_date->isBlank() && med_to_sale_date->isBlank() && edt_search_upjang_code->text().trimmed().isEmpty()) {
        const QString today = DashDate(TodayYmd());
        med_from_sale_date->setText(today);
        med_to_sale_date->setText(today);
    }
    // Read again, because the masks may just have been filled; the values used for the period line
    // could still be empty.
    const QString from = maskDate(med_from_sale_date);
    const QString to = maskDate(med_to_sale_date);
    // A fresh query also picks up rows saved since the search, and it gives the layout numeric
    // prices for its own "#,##0" format.
    layout.qryQuery.setSql(kHistorySql);
    setParams(layout.qryQuery, from, to);
    {
        WaitCursor hourglass;
        layout.qryQuery.open();
    }
    layout.printOrPreview(toPrinter, this);
}

// ============================================================== keys and look-ups

bool TfrmJBS020::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Returns true when the key has been dealt with here. The outlet field goes to its look-up,
    // the date masks handle Enter, and other fields and keys are left to the caller.
    if (field == edt_search_upjang_code) {
        if (!isHelpKeyPress(event)) return false;
        // The look-up takes the key by reference and may change it, so it gets a copy; the test
        // below uses the value it leaves behind.
        int key = event->key();
        edt_search_upjang_codeKeyDown(key);
        return key == Qt::Key_F1 || isEnter(key);
    }
    auto* mask = qobject_cast<MaskEdit*>(field);
    if (!mask || !isEnter(event->key())) return false;
    // A date moves on once it is a date; an empty mask moves on at once.
    if (mask->isBlank() || IsDateText(mask->maskedText())) focusNextChild();
    // Enter counts as handled even when the date is incomplete: the focus then simply stays in the
    // mask.
    return true;
}

// Shared by the keyboard and the help button. When the look-up finds an outlet the focus goes to
// the search button, so the next key can start the search; otherwise this handler leaves the focus
// alone.
void TfrmJBS020::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    if (helpFound) bbtSearch->setFocus(Qt::OtherFocusReason);
}

void TfrmJBS020::bbt_help_search_upjang_codeClick(QObject*) {
    // The key goes through the member because the handler takes a reference it may write to; the
    // click then acts as F1 in the outlet field.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
