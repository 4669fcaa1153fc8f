#include "analysis/JHI020.h"
#include "framework/RecordKey.h"
#include "analysis/JHI020_figures.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <stdexcept>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJHI020)

namespace {

const QColor kTargetTint{211, 189, 223};
const QColor kGroupTitle{204, 236, 204};
constexpr int kOutletColumnWidth = 100;  // at least; widened to the longest outlet listed
const QColor kComparisonBack{224, 224, 224};
const QColor kComparisonText{0, 0, 128};

const QString kNotFound = u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s;
const QString kFooterTitle = u"월 별 대 비"_s;

const char* const kGroupTitles[TfrmJHI020::kGroups] = {"7 월", "8 월", "9 월", "10 월", "11 월", "12 월", "1 월",
                                                       "2 월", "3 월", "4 월", "5 월", "6 월", "기 간 집 계"};

// Column titles by figure and line; the period group has titles of its own for the sales.
const char* const kTitles[3][3] = {{"당 월 목 표", "당 월 매 출", "당 월 대 비"},
                                   {"이용객수", "이용객수", "대   비"},
                                   {"방문객수", "방문객수", "대   비"}};
const char* const kPeriodSalesTitles[3] = {"목표 년 누계", "월별 년 누계", "년 누계 대비"};

constexpr TfrmJHI020::Figure kFigures[] = {TfrmJHI020::Sales, TfrmJHI020::Users, TfrmJHI020::Visitors};
constexpr TfrmJHI020::Line kLines[] = {TfrmJHI020::Target, TfrmJHI020::Actual, TfrmJHI020::Comparison};

QString columnTitle(int group, TfrmJHI020::Figure figure, TfrmJHI020::Line line) {
    if (group == TfrmJHI020::kPeriodGroup && figure == TfrmJHI020::Sales) return QString::fromUtf8(kPeriodSalesTitles[line]);
    return QString::fromUtf8(kTitles[figure][line]);
}

// "SALE_07_PLAN", "USE_TOT_DIFF", ...: the month by its calendar number, the period as TOT.
QString fieldName(int group, TfrmJHI020::Figure figure, TfrmJHI020::Line line) {
    static const char* const figures[] = {"SALE", "USE", "VISIT"};
    static const char* const lines[] = {"PLAN", "REAL", "DIFF"};
    const QString part = group == TfrmJHI020::kPeriodGroup ? u"TOT"_s
                                                           : QStringLiteral("%1").arg((group + 6) % 12 + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(figures[figure]), part, QLatin1String(lines[line]));
}

// The value of a target or actual cell: its text without separators, a whole number.
qint64 cellNumber(const DataGrid* grid, int row, int column) {
    return SalesReport::amountValue(grid->cellText(row, column));
}

// A target cell as typed, read as a number; anything else is refused with a message that names
// the cell, and nothing is saved.
double typedTarget(const DataGrid* grid, int row, int month, TfrmJHI020::Figure figure) {
    const QString text = RemoveCommas(grid->cellText(row, TfrmJHI020::figureColumn(month, figure, TfrmJHI020::Target)));
    double value = 0;
    if (text.isEmpty() || NumberFormat::parse(text, &value)) return value;
    ShowInfo(u"["_s + QString::fromUtf8(kGroupTitles[month]) + u' ' + QString::fromUtf8(kTitles[figure][0]) +
             u"] 은(는) 숫자로 입력하십시오. ("_s + text + u')');
    silentAbort();
}

QString comparison(TfrmJHI020::Figure figure, qint64 target, qint64 actual) {
    return figure == TfrmJHI020::Sales ? TargetFigures::salesAchievement(double(target), double(actual))
                                       : TargetFigures::countDifference(target, actual);
}

// The first "yyyymm" after the month of a key.
QString monthAfter(const QString& key) {
    return QDate::fromString(key, u"yyyyMMdd"_s).addMonths(1).toString(u"yyyyMM"_s);
}

// Targets and actual figures per outlet and month. The sales lines of the given dates are summed
// per day and outlet, in the order of the ledger's key and of its index of these sums (read
// through either, the lines need no sort), and the days per month; each month's target is read
// beside them, so a stored target shows only where the outlet sold in that month, and an outlet
// is listed only when it sold.
// Outlets missing from the outlet table are left out.
QString targetSql() {
    return u"SELECT A.UPJANG_CODE AS UPJANG_CODE, A.UPJANG_CODE || '-' || COALESCE(O.UPJANG_NAME, '') AS UPJANG_INFO,"
           " A.SALE_MONTH AS SALE_MONTH, CAST(COALESCE(T.SALE_AMT, 0) AS BIGINT) AS PLAN_AMT,"
           " CAST(COALESCE(T.GUESTS, 0) AS BIGINT) AS PLAN_USERS, CAST(COALESCE(T.VISIT_QTY, 0) AS BIGINT) AS PLAN_VISITS,"
           " CAST(COALESCE(A.REAL_AMT, 0) AS BIGINT) AS REAL_AMT, CAST(COALESCE(A.REAL_USERS, 0) AS BIGINT) AS REAL_USERS,"
           " CAST(COALESCE(A.REAL_VISITS, 0) AS BIGINT) AS REAL_VISITS"
           " FROM (SELECT UPJANG_CODE, SUBSTR(SALE_DATE, 1, 6) AS SALE_MONTH, SUM(NET_AMT) AS REAL_AMT,"
           " SUM(USERS) AS REAL_USERS, SUM(VISITS) AS REAL_VISITS"
           " FROM (SELECT UPJANG_CODE, SALE_DATE, SUM(NET_AMT) AS NET_AMT, SUM(KOREAN_QTY + FOREIGN_QTY) AS USERS,"
           " SUM(SALE_QTY) AS VISITS FROM IA010MS WHERE SALE_DATE >= :LINES_FROM AND SALE_DATE < :LINES_UNTIL"
           " GROUP BY SALE_DATE, UPJANG_CODE) D"
           " GROUP BY UPJANG_CODE, SUBSTR(SALE_DATE, 1, 6)) A"
           " JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE"
           " LEFT JOIN JH010MS T ON T.UPJANG_CODE = A.UPJANG_CODE AND T.SALE_DATE = A.SALE_MONTH || '01'"
           " ORDER BY A.UPJANG_CODE, A.SALE_MONTH"_s;
}

QString outletsInUseSql() {
    return u"SELECT UPJANG_CODE || '-' || COALESCE(UPJANG_NAME, '') AS UPJANG_INFO FROM JA010MS"
           " WHERE USE_YN = 'Y' ORDER BY UPJANG_CODE"_s;
}

}  // namespace

int TfrmJHI020::figureColumn(int group, Figure figure, Line line) {
    if (figure == Sales) return 1 + 3 * group + line;
    return 1 + 3 * kGroups + 6 * group + (figure == Visitors ? 3 : 0) + line;
}

TfrmJHI020::TfrmJHI020(QWidget* parent) : TfrmZZI010(parent, u"frmJHI020"_s) {
    setWindowTitle(u"영업장별 목표 설정 등록(신규)"_s);
    buildLayout();
    dbxstdProc.setProcName(u"PR_JHI010_01"_s);
    // A row holds an outlet's targets of the year chosen, one record a month.
    RecordKey::inGrid(this, rgr_Grid, u"JH010MS"_s, {{u"UPJANG_CODE"_s, u"UPJANG_INFO"_s}});

    for (QComboBox* combo : {cmb_search_account_year, cmb_search_saup_gubun})
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { guard([&] { cmb_search_saup_gubunChange(combo); }); });
    onClick(bbtAdd, [this] { bbtAddClick(bbtAdd); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(rgr_Grid, &DataGrid::beforePost, this, [this](int row) { guard([&] { rgr_GridBeforePost(row); }); });
    connect(rgr_Grid, &DataGrid::rowPosted, this, [this](int row, bool) { guard([&] { rgr_GridDataChanged(row); }); });
}

// ============================================================== layout

void TfrmJHI020::buildLayout() {
    auto* conditions = new QHBoxLayout;
    conditions->addWidget(makeCaption(panSearch, u"회 계 년 도"_s));
    cmb_search_account_year = makeCombo(panSearch, u"cmb_search_account_year"_s, {}, ComboStart::NoChoice);
    conditions->addWidget(cmb_search_account_year);
    conditions->addWidget(makeCaption(panSearch, u"년"_s));
    conditions->addSpacing(24);
    conditions->addWidget(makeCaption(panSearch, u"사 업 분 기"_s));
    cmb_search_saup_gubun = makeCombo(panSearch, u"cmb_search_saup_gubun"_s,
                                      {u"[전체]"_s, u"사업 1 분기"_s, u"사업 2 분기"_s, u"사업 3 분기"_s, u"사업 4 분기"_s});
    conditions->addWidget(cmb_search_saup_gubun);
    addSearchCondition(panSearch, conditions);

    pan1 = makeTitle(this, {});
    pan1->setObjectName(u"pan1"_s);
    QFont titleFont = pan1->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    pan1->setFont(titleFont);
    pan1->setMinimumHeight(32);
    frameLayout->insertWidget(frameLayout->indexOf(panMain), pan1);

    buildGrid();
    buildButtonBar();
}

void TfrmJHI020::buildGrid() {
    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgr_Grid = new DataGrid(panMain);
    rgr_Grid->setObjectName(u"rgr_Grid"_s);
    rgr_Grid->setRecordLines(3);
    rgr_Grid->setSortOnTitleClick(false);  // the records keep the order of their outlets
    rgr_Grid->setAllowInsert(false);
    rgr_Grid->setAllowDelete(false);

    const int outletGroup = rgr_Grid->addColumnGroup(u"영업장구분"_s, kGroupTitle);
    rgr_Grid->addColumn(GridColumn(u"UPJANG_INFO"_s, u"영 업 장"_s, kOutletColumnWidth).inGroup(outletGroup).at(0, 3).bytes(0).lock());
    int groups[kGroups];
    for (int g = 0; g < kGroups; ++g) groups[g] = rgr_Grid->addColumnGroup(QString::fromUtf8(kGroupTitles[g]), kGroupTitle);

    // Sales of every group first, then users and visitors of every group: in each group the
    // three figures stand side by side, each with its three lines stacked.
    const auto addFigure = [&](int g, Figure figure) {
        const bool period = g == kPeriodGroup;
        const int width = figure == Sales ? (period ? 100 : 90) : (period ? 70 : 60);
        for (Line line : kLines) {
            GridColumn column(fieldName(g, figure, line), columnTitle(g, figure, line), width);
            column.inGroup(groups[g]).at(line).bytes(0);
            if (line == Comparison)
                column.align(Qt::AlignHCenter).colors(kComparisonBack, kComparisonText);
            else
                column.align(Qt::AlignRight);
            if (line == Target) column.colors(kTargetTint);
            if (line == Target && !period)
                column.number(0);
            else
                column.lock();
            rgr_Grid->addColumn(column);
        }
    };
    for (int g = 0; g < kGroups; ++g) addFigure(g, Sales);
    for (int g = 0; g < kGroups; ++g) {
        addFigure(g, Users);
        addFigure(g, Visitors);
    }
    for (int g = 0; g < kGroups; ++g) m_groupIds[g] = groups[g];
    rgr_Grid->setFooterRowCount(1);
    layout->addWidget(rgr_Grid);

    // The progress of a search, shown over the grid while it runs.
    panGauge = new QFrame(panMain);
    panGauge->setObjectName(u"panGauge"_s);
    panGauge->setFrameShape(QFrame::Panel);
    panGauge->setFrameShadow(QFrame::Raised);
    panGauge->setAutoFillBackground(true);
    auto* gaugeLayout = new QVBoxLayout(panGauge);
    gauGauge = new QProgressBar(panGauge);
    gauGauge->setObjectName(u"gauGauge"_s);
    gauGauge->setRange(0, 100);
    gaugeLayout->addWidget(gauGauge);
    panGauge->resize(320, 50);
    panGauge->hide();
}

void TfrmJHI020::buildButtonBar() {
    panButtons->setFixedHeight(66);
    Memo1 = new QPlainTextEdit(panButtons);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The note fits its box; no scroll bar cuts into it.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(u"[당월] 매출>목표:(당월매출/목표설정)*100-100 = %초과 | [객수] 실 이용(방문)객수-목표 이용(방문)객\n"
                        "수\n"
                        "          매출<목표:100-(당월매출/목표설정)*100 = %미달 |            = (+/-) 이용(방문)객수\n"_s);
    QFont memoFont = Memo1->font();
    memoFont.setPixelSize(11);
    Memo1->setFont(memoFont);
    Memo1->setStyleSheet(u"QPlainTextEdit { background: rgb(255, 255, 225); }"_s);
    Memo1->setFixedSize(560, 56);
    addBarButtonLeft(Memo1);

    // New and Excel stand before the save and cancel buttons of the base.
    bbtAdd = makeButton(u"bbtAdd"_s, u"신규(F4)"_s, panButtons);
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    insertBarButton(bbtAdd, bbtSave);
    insertBarButton(bbtExcel, bbtSave);
}

// ============================================================== view

void TfrmJHI020::FormCreate() {
    TfrmZZI010::FormCreate();
    const QDate today = Clock::now().date();
    QString year = QString::number(today.year());
    SeasonYear(year, QString::number(today.month()), year);
    {
        // The years run on to the one after the current fiscal year, so that next year's targets
        // can be set.
        const QSignalBlocker quiet(cmb_search_account_year);
        cmb_search_account_year->clear();
        for (int y = 2000; y <= qMax(2020, year.toInt() + 1); ++y) cmb_search_account_year->addItem(QString::number(y));
        cmb_search_account_year->setCurrentIndex(ComboIndexOfCode4(year, cmb_search_account_year));
    }
    {
        const QSignalBlocker quiet(cmb_search_saup_gubun);
        cmb_search_saup_gubun->setCurrentIndex(0);
    }
    cmb_search_saup_gubunChange(cmb_search_saup_gubun);
    ResetTargetFooters();
}

void TfrmJHI020::cmb_search_saup_gubunChange(QObject*) {
    const QString year = cmb_search_account_year->currentText();
    if (quarter() == 0)
        pan1->setText(u"[ "_s + year + u" 년도 영업장별 목표 관리 ]"_s);
    else
        pan1->setText(u"[ "_s + year + u" 년도 "_s + cmb_search_saup_gubun->currentText() + u" 영업장별 목표 관리 ]"_s);
    const QList<int> months = monthsOfView();
    for (int m = 0; m < TargetFigures::kMonths; ++m) rgr_Grid->setColumnGroupVisible(m_groupIds[m], months.contains(m));
}

int TfrmJHI020::fiscalYear() const {
    const QString text = cmb_search_account_year->currentText().trimmed();
    requireEntry(text, fieldLabel(u"회 계 년 도"_s), cmb_search_account_year);
    return text.toInt();
}

int TfrmJHI020::quarter() const { return qMax(0, cmb_search_saup_gubun->currentIndex()); }

QList<int> TfrmJHI020::monthsOfView() const {
    const int q = quarter();
    QList<int> months;
    for (int m = q == 0 ? 0 : 3 * (q - 1); m < (q == 0 ? TargetFigures::kMonths : 3 * q); ++m) months.append(m);
    return months;
}

// ============================================================== search

void TfrmJHI020::bbtSearchClick(QObject* sender) {
    TfrmZZI010::bbtSearchClick(sender);
    panGauge->move((panMain->width() - panGauge->width()) / 2, (panMain->height() - panGauge->height()) / 2);
    panGauge->raise();
    panGauge->show();
    const auto hideGauge = qScopeGuard([this] { panGauge->hide(); });
    setGauge(25);
    if (quarter() == 0)
        LoadTargetYear();
    else
        LoadTargetQuarter();
    setGauge(50);
    ComputeRowAchievement();
    setGauge(75);
    ComputeFooterAchievement();
    setGauge(100);

    const bool found = !rgr_Grid->isEmpty();
    bbtSave->setEnabled(false);
    bbtExcel->setEnabled(found);
    bbtAdd->setEnabled(true);
    if (!found) {
        ShowInfo(kNotFound);
        ResetTargetFooters();
    }
}

void TfrmJHI020::setGauge(int percent) {
    gauGauge->setValue(percent);
    if (panGauge->isVisible()) panGauge->repaint();
}

// The fiscal year reads the sales lines of both calendar years it touches, so an outlet that
// sold in either is listed.
void TfrmJHI020::LoadTargetYear() {
    const int year = fiscalYear();
    loadTargets(QString::number(year - 1), QString::number(year + 1));
}

void TfrmJHI020::LoadTargetQuarter() {
    const QList<int> months = monthsOfView();
    const int year = fiscalYear();
    loadTargets(TargetFigures::monthKey(year, months.first()).left(6), monthAfter(TargetFigures::monthKey(year, months.last())));
}

void TfrmJHI020::loadTargets(const QString& linesFrom, const QString& linesUntil) {
    rgr_Grid->cancelEdit();
    rgr_Grid->clearRows();
    m_shownTargets.clear();
    const int year = fiscalYear();
    const QList<int> months = monthsOfView();

    qryQuery.close();
    const auto closeQuery = qScopeGuard([this] { qryQuery.close(); });
    {
        WaitCursor hourglass;
        qryQuery.setSql(targetSql());
        qryQuery.setParam(u"LINES_FROM"_s, linesFrom);
        qryQuery.setParam(u"LINES_UNTIL"_s, linesUntil);
        qryQuery.open();
    }

    // One record per outlet, its months filled from the rows of the outlet; one pass into the grid.
    const int outletField = qryQuery.fieldIndex(u"UPJANG_CODE"_s);
    const int infoField = qryQuery.fieldIndex(u"UPJANG_INFO"_s);
    const int monthField = qryQuery.fieldIndex(u"SALE_MONTH"_s);
    const int figureFields[3][2] = {
        {qryQuery.fieldIndex(u"PLAN_AMT"_s), qryQuery.fieldIndex(u"REAL_AMT"_s)},
        {qryQuery.fieldIndex(u"PLAN_USERS"_s), qryQuery.fieldIndex(u"REAL_USERS"_s)},
        {qryQuery.fieldIndex(u"PLAN_VISITS"_s), qryQuery.fieldIndex(u"REAL_VISITS"_s)},
    };
    RecordSet records = emptyRecords();
    QString outlet;
    for (int r = 0; r < qryQuery.recordCount(); ++r) {
        if (qryQuery.cellText(r, outletField) != outlet) {
            outlet = qryQuery.cellText(r, outletField);
            records.appendRecord(zeroRecord(qryQuery.cellText(r, infoField)));
        }
        const int month = TargetFigures::monthOf(year, qryQuery.cellText(r, monthField));
        if (!months.contains(month)) continue;  // a month the view does not show
        const int record = records.recordCount() - 1;
        for (Figure figure : kFigures)
            for (Line line : {Target, Actual})
                records.setCell(record, figureColumn(month, figure, line),
                                SalesReport::amountText(FieldValue(qryQuery.cell(r, figureFields[figure][line])).asInt64()));
    }
    rgr_Grid->appendRecords(records);
    keepShownTargets();
    fitOutletColumn();
}

// ============================================================== new rows

void TfrmJHI020::bbtAddClick(QObject*) {
    requireUsable(bbtAdd);
    ResetTargetFooters();
    rgr_Grid->cancelEdit();
    rgr_Grid->clearRows();
    m_shownTargets.clear();
    qryQuery.close();
    const auto closeQuery = qScopeGuard([this] { qryQuery.close(); });
    qryQuery.setSql(outletsInUseSql());
    qryQuery.open();
    RecordSet records = emptyRecords();
    for (int r = 0; r < qryQuery.recordCount(); ++r) records.appendRecord(zeroRecord(qryQuery.cellText(r, 0)));
    rgr_Grid->appendRecords(records);
    keepShownTargets();
    fitOutletColumn();
}

void TfrmJHI020::keepShownTargets() {
    m_shownTargets.clear();
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        QList<qint64> targets;
        for (int m = 0; m < TargetFigures::kMonths; ++m)
            for (Figure figure : kFigures) targets.append(cellNumber(rgr_Grid, row, figureColumn(m, figure, Target)));
        m_shownTargets.append(targets);
    }
}

// The outlet column is as wide as its longest "code-name", so that no name is cut short.
void TfrmJHI020::fitOutletColumn() {
    const int column = rgr_Grid->columnIndex(u"UPJANG_INFO"_s);
    const QFontMetrics metrics(rgr_Grid->font());
    int width = kOutletColumnWidth;
    for (int row = 0; row < rgr_Grid->rowCount(); ++row)
        width = qMax(width, metrics.horizontalAdvance(rgr_Grid->cellText(row, column)) + 16);
    rgr_Grid->setColumnWidth(column, width);
}

RecordSet TfrmJHI020::emptyRecords() const {
    RecordSet records;
    QStringList fields;
    for (int c = 0; c < rgr_Grid->columnCount(); ++c) fields.append(rgr_Grid->column(c).fieldName);
    records.setFields(fields);
    return records;
}

// A record of an outlet with every target and actual 0 and every comparison "-".
QList<QVariant> TfrmJHI020::zeroRecord(const QString& outletInfo) const {
    QList<QVariant> values(rgr_Grid->columnCount());
    values[0] = outletInfo;
    for (int g = 0; g < kGroups; ++g)
        for (Figure figure : kFigures) {
            values[figureColumn(g, figure, Target)] = u"0"_s;
            values[figureColumn(g, figure, Actual)] = u"0"_s;
            values[figureColumn(g, figure, Comparison)] = u"-"_s;
        }
    return values;
}

// ============================================================== edits

void TfrmJHI020::rgr_GridBeforePost(int row) {
    for (int m = 0; m < TargetFigures::kMonths; ++m)
        for (Figure figure : kFigures) {
            const int column = figureColumn(m, figure, Target);
            if (rgr_Grid->cellText(row, column).trimmed().isEmpty()) rgr_Grid->setCell(row, column, u"0"_s);
        }
}

void TfrmJHI020::rgr_GridDataChanged(int row) {
    normaliseTargets(row);
    ComputeRowAchievement();
    ComputeFooterAchievement();
    bbtSave->setEnabled(true);
}

// Every target of the record as a whole number with thousands separators ("0" for zero).
void TfrmJHI020::normaliseTargets(int row) {
    for (int m = 0; m < TargetFigures::kMonths; ++m)
        for (Figure figure : kFigures) {
            const double value = typedTarget(rgr_Grid, row, m, figure);
            rgr_Grid->setCell(row, figureColumn(m, figure, Target),
                              SalesReport::totalText(qint64(NumberFormat::roundHalfAway(value, 0))));
        }
}

// ============================================================== save and cancel

void TfrmJHI020::bbtSaveClick(QObject* sender) {
    TfrmZZI010::bbtSaveClick(sender);
    rgr_Grid->post();
    const int year = fiscalYear();
    InputSave save(dbxstdProc, InputSave::Save);
    for (int row = 0; row < rgr_Grid->rowCount() && row < m_shownTargets.size(); ++row) {
        const QString outlet = rgr_Grid->cellText(row, 0).left(4);
        for (int m = 0; m < TargetFigures::kMonths; ++m) {
            // A target the user left alone, or typed back to what the grid showed or last saved,
            // goes empty: the stored one stays as it is. A month without any other goes unsent.
            bool changed = false;
            QVariant typed[3];
            for (Figure figure : kFigures) {
                const qint64 value = qint64(NumberFormat::roundHalfAway(typedTarget(rgr_Grid, row, m, figure), 0));
                if (value == m_shownTargets[row].value(3 * m + figure)) continue;
                typed[figure] = value;
                changed = true;
            }
            if (!changed) continue;
            save.addCall(u"U"_s, {{u"pSALE_DATE"_s, TargetFigures::monthKey(year, m)},
                                  {u"pUPJANG_CODE"_s, outlet},
                                  {u"pSALE_AMT"_s, typed[Sales]},
                                  {u"pUSE_QTY"_s, typed[Users]},
                                  {u"pVISIT_QTY"_s, typed[Visitors]},
                                  {u"pREMARKS"_s, QString()}});
        }
    }
    // F2 always asks; with no month to send, Yes reports the save all the same.
    save.setReportsEmptyList();
    // Once stored, the targets as they stand are what the next save compares with: a target
    // typed back afterwards differs from what is stored and goes out. A save answered No or
    // failed stores nothing, so the targets compared with stay as they were.
    if (save.run()) keepShownTargets();
}

void TfrmJHI020::bbtCancelClick(QObject* sender) {
    rgr_Grid->cancelEdit();
    rgr_Grid->clearRows();
    m_shownTargets.clear();
    ResetTargetFooters();
    TfrmZZI010::bbtCancelClick(sender);
}

// ============================================================== figures

void TfrmJHI020::ResetTargetFooters() {
    rgr_Grid->setFooterText(0, 0, kFooterTitle);
    for (int g = 0; g < kGroups; ++g)
        for (Figure figure : kFigures) {
            rgr_Grid->setFooterText(0, figureColumn(g, figure, Target), u"0"_s);
            rgr_Grid->setFooterText(0, figureColumn(g, figure, Actual), u"0"_s);
            rgr_Grid->setFooterText(0, figureColumn(g, figure, Comparison), u"-"_s);
        }
}

void TfrmJHI020::ComputeRowAchievement() {
    const QList<int> months = monthsOfView();
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        for (Figure figure : kFigures) {
            qint64 targets = 0;
            qint64 actuals = 0;
            for (int m : months) {
                const qint64 target = cellNumber(rgr_Grid, row, figureColumn(m, figure, Target));
                const qint64 actual = cellNumber(rgr_Grid, row, figureColumn(m, figure, Actual));
                rgr_Grid->setCell(row, figureColumn(m, figure, Comparison), comparison(figure, target, actual));
                targets += target;
                actuals += actual;
            }
            rgr_Grid->setCell(row, figureColumn(kPeriodGroup, figure, Target), SalesReport::totalText(targets));
            rgr_Grid->setCell(row, figureColumn(kPeriodGroup, figure, Actual), SalesReport::totalText(actuals));
            rgr_Grid->setCell(row, figureColumn(kPeriodGroup, figure, Comparison), comparison(figure, targets, actuals));
        }
    }
}

void TfrmJHI020::ComputeFooterAchievement() {
    for (int g = 0; g < kGroups; ++g)
        for (Figure figure : kFigures) {
            qint64 targets = 0;
            qint64 actuals = 0;
            for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
                targets += cellNumber(rgr_Grid, row, figureColumn(g, figure, Target));
                actuals += cellNumber(rgr_Grid, row, figureColumn(g, figure, Actual));
            }
            rgr_Grid->setFooterText(0, figureColumn(g, figure, Target), SalesReport::totalText(targets));
            rgr_Grid->setFooterText(0, figureColumn(g, figure, Actual), SalesReport::totalText(actuals));
            rgr_Grid->setFooterText(0, figureColumn(g, figure, Comparison), comparison(figure, targets, actuals));
        }
    rgr_Grid->setFooterText(0, 0, kFooterTitle);
}

// ============================================================== Excel

// The grid as it stands, three rows per record under four rows of titles: group g (1 = July ...
// 13 = the period) in columns 3g-1 to 3g+1; hidden month groups are written too.
void TfrmJHI020::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    WorkbookWriter book(WorkbookExport::temporaryPath(programId()));
    SheetWriter& sheet = book.sheet(1);
    sheet.setText(1, 1, u"영업장구분"_s);
    sheet.setText(2, 1, u"영 업 장"_s);
    for (int g = 0; g < kGroups; ++g) {
        const int first = 3 * (g + 1) - 1;
        sheet.setText(1, first, QString::fromUtf8(kGroupTitles[g]));
        for (Figure figure : kFigures)
            for (Line line : kLines) sheet.setText(2 + line, first + figure, columnTitle(g, figure, line));
    }
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        const int top = 5 + 3 * row;
        sheet.setShownText(top, 1, rgr_Grid->cellText(row, 0));
        for (int g = 0; g < kGroups; ++g)
            for (Figure figure : kFigures)
                for (Line line : kLines)
                    sheet.setShownText(top + line, 3 * (g + 1) - 1 + figure, rgr_Grid->cellText(row, figureColumn(g, figure, line)));
    }
    book.save();
    WorkbookExport::open(book.path());
}
