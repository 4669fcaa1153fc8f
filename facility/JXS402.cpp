/*
 * Reports which loaned cards were used on which days: for each day of a period it sets the
 * registration behind a card beside the card's first and last pass in the gate log. The
 * constructor builds the grid in three column groups and sets the query, and a search binds the
 * period twice, as day texts for the calendar and as points in time for the log. Department and
 * facility narrow the list further. The screen only reads, and its result can be exported to
 * Excel.
 */
#include "facility/JXS402.h"
#include "framework/GateRules.h"
#include "facility/JXH400.h"
#include "framework/GridWorksheet.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

TfrmJXS402* frmJXS402 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXS402, frmJXS402)

namespace {

// Every day of the period, every loan of a registration whose period holds the day, with the
// first and last pass of its card that day (the last empty when it is the first one); days
// without a pass are left out.
QString usesSql() {
    using namespace GateRules;
    // P reduces the log to one row per card and day, so passes at 09:10, 11:00 and 15:30 show as
    // 09:10 and 15:30. FIRST_PASS and LAST_PASS are compared as full times, so two passes within
    // one minute still fill both fields. CARD_NO is characters 5 to 8 of MEMBER_NO: 1300123400
    // gives 1234. A card in two registrations that hold the same day appears under both with the
    // same passes, and USE_INWON repeats on each card's row, so neither can simply be summed.
    // PASS_SISUL is the registration's facility; the log supplies only the times.
    return QStringLiteral(
               "SELECT C.CALN_DATE, M.SEQ_NO, T.REG_DATE, M.USE_FROMDATE, M.USE_TODATE, M.DEPT_NAME, M.USE_SISUL, "
               "M.USE_INWON, M.VISIT_COMPANY, M.USE_REMARKS, SUBSTR(B.MEMBER_NO, 5, 4) AS CARD_NO, T.RF_NUMBER, T.USE_NAME, "
               "M.MOBILE_PHONE, M.USE_SISUL AS PASS_SISUL, ") +
           hhmmOfTime(QStringLiteral("P.FIRST_PASS")) + QStringLiteral(" AS FROM_TIME, CASE WHEN P.FIRST_PASS = P.LAST_PASS THEN NULL ELSE ") +
           hhmmOfTime(QStringLiteral("P.LAST_PASS")) +
           QStringLiteral(" END AS TO_TIME FROM ZX020MS C JOIN JK050MS M ON C.CALN_DATE BETWEEN M.USE_FROMDATE AND M.USE_TODATE "
                          "JOIN JK050DT T ON T.SEQ_NO = M.SEQ_NO "
                          "JOIN BB020MS B ON B.RF_NUMBER = T.RF_NUMBER JOIN QI120MS Q ON B.MEMBER_NO = Q.MPCM_NO || '00' "
                          "AND SUBSTR(Q.MPCM_NO, 1, 2) = '13' "
                          "JOIN (SELECT SERIALNO, ") +
           dayOfTime(QStringLiteral("PASSTIME")) +
           QStringLiteral(" AS PASS_DAY, MIN(PASSTIME) AS FIRST_PASS, MAX(PASSTIME) AS LAST_PASS FROM LMS.gatelog2 "
                          "WHERE PASSTIME >= :FROM_START AND PASSTIME < :TO_END GROUP BY SERIALNO, ") +
           dayOfTime(QStringLiteral("PASSTIME")) +
           QStringLiteral(") P ON P.SERIALNO = T.RF_NUMBER AND P.PASS_DAY = C.CALN_DATE "
                          "WHERE C.CALN_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (:DEPT_NAME IS NULL OR M.DEPT_NAME = :DEPT_NAME) "
                          "AND (:USE_SISUL IS NULL OR M.USE_SISUL = :USE_SISUL) ORDER BY C.CALN_DATE, M.SEQ_NO, CARD_NO");
}

}  // namespace

TfrmJXS402::TfrmJXS402(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXS402")) {
    setWindowTitle(QStringLiteral("시설 무료이용 현황"));
    // A report: nothing is saved from it.
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    addSearchLookup(panSearch, QStringLiteral("부서코드"), QStringLiteral("edt_DeptCode2"), 4,
                    QStringLiteral("bbt_DeptHelp2"), QStringLiteral("lbl_DeptName2"), true)
        .assignTo(edt_DeptCode2, bbt_DeptHelp2, lbl_DeptName2);
    cmbSisul = makeCombo(panSearch, QStringLiteral("cmbSisul"),
                         {QString(), QStringLiteral("곤도라"), QStringLiteral("미오네"), QStringLiteral("누알")});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("이용시설")), cmbSisul});
    addDateRange(panSearch, QStringLiteral("이용일자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    rgrGrid->setReadOnly(true);
    // addColumnGroup returns the number that inGroup takes, so each group has to be added before
    // its columns.
    const int day = rgrGrid->addColumnGroup(QStringLiteral("이용일자"));
    rgrGrid->addColumn(GridColumn(QStringLiteral("CALN_DATE"), QStringLiteral("이용일자"), 75).inGroup(day));
    const int registration = rgrGrid->addColumnGroup(QStringLiteral("신청 등록 자료"));
    const struct {
        const char* field;
        const char* title;
        int width;
    } registered[] = {{"SEQ_NO", "순번", 40},           {"REG_DATE", "등록일자", 75},   {"USE_FROMDATE", "이용기간(From)", 85},
                      {"USE_TODATE", "이용기간(To)", 85}, {"DEPT_NAME", "부서명", 90},    {"USE_SISUL", "이용시설", 65},
                      {"USE_INWON", "등록인원", 55},     {"VISIT_COMPANY", "방문업체", 100}, {"USE_REMARKS", "사유", 120},
                      {"CARD_NO", "카드번호", 55},       {"RF_NUMBER", "RF_NUMBER", 95}, {"USE_NAME", "이용고객", 80},
                      {"MOBILE_PHONE", "연락처", 100}};
    for (const auto& c : registered)
        rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0).inGroup(registration));
    const int passes = rgrGrid->addColumnGroup(QStringLiteral("이용 기록 자료"));
    rgrGrid->addColumn(GridColumn(QStringLiteral("PASS_SISUL"), QStringLiteral("이용시설"), 65).inGroup(passes));
    rgrGrid->addColumn(GridColumn(QStringLiteral("FROM_TIME"), QStringLiteral("FromTime"), 60).align(Qt::AlignHCenter).inGroup(passes));
    rgrGrid->addColumn(GridColumn(QStringLiteral("TO_TIME"), QStringLiteral("ToTime"), 60).align(Qt::AlignHCenter).inGroup(passes));

    qryQuery.setSql(usesSql());
    onClick(bbt_DeptHelp2, [this] { bbt_DeptHelp2Click(bbt_DeptHelp2); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJXS402::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // Window system shows are skipped without using up the flag. The first show by the program
    // sets m_shown and runs FormShow, so showing the screen again does not reset the dates.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXS402::FormShow() { setToday({med_from_sale_date, med_to_sale_date}); }

void TfrmJXS402::bbtSearchClick(QObject* sender) {
    const QString from = dateParam(med_from_sale_date);
    const QString to = dateParam(med_to_sale_date);
    // The log is cut to a half-open range: with the 10th as last day, TO_END is the start of the
    // 11th, and a pass late on the 10th still counts. Both pairs of parameters must describe the
    // same period, because a calendar day outside the log's range finds no pass and drops out.
    const QDateTime toStart = GateRules::dayStart(to);
    qryQuery.setParam(QStringLiteral("FROM_DATE"), from);
    qryQuery.setParam(QStringLiteral("TO_DATE"), to);
    qryQuery.setParam(QStringLiteral("FROM_START"), GateRules::dayStart(from));
    qryQuery.setParam(QStringLiteral("TO_END"), toStart.isValid() ? toStart.addDays(1) : QDateTime());
    // The query compares DEPT_NAME, so the name in the label does the filtering, not the code in
    // the edit beside it.
    qryQuery.setParam(QStringLiteral("DEPT_NAME"), lbl_DeptName2->text());
    qryQuery.setParam(QStringLiteral("USE_SISUL"), cmbSisul->currentText());
    // Comes last, since the base search runs the query with the parameters bound above.
    TfrmZZI080::bbtSearchClick(sender);
}

// A department left unchosen empties the fields.
void TfrmJXS402::bbt_DeptHelp2Click(QObject*) {
    QString code, name;
    PickDepartment(code, name);
    // Code and name are replaced together, so the name used for the search belongs to the code on
    // the screen.
    edt_DeptCode2->setText(code);
    lbl_DeptName2->setText(name);
}

void TfrmJXS402::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    QString result;
    {
        // The cursor object lives only in this block, so the hourglass is gone before the error or
        // the question waits for the user.
        WaitCursor hourglass;
        result = ExportGridToExcel(GridWorksheetSource(*rgrGrid), windowTitle(), true, QStringLiteral("시설물무료이용현황"));
    }
    // The export reports failure through its return value: a text starting with '^' is an error,
    // shown without that mark, and the method ends before offering to open a file.
    if (result.startsWith(u'^')) {
        ShowErrorMessage(result.mid(1));
        return;
    }
    if (AskYesNoQuestion(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}
