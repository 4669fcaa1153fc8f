#include "masters/JXI010.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/RecordKey.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

KAVO_REGISTER_SCREEN(TfrmJXI010)

namespace {

const QString kHead = QStringLiteral("HEAD");
const QString kDetail = QStringLiteral("DETAIL");
const QString kDetailName = QStringLiteral("DETAIL_NAME");
const QString kSeasonGroup = QStringLiteral("Z0014");
const QString kMark = QStringLiteral("MODIFIED");

constexpr int kItemCount = 9;
constexpr int kGroupParams = 5;

QString itemField(int n) { return QStringLiteral("ITEM%1").arg(n); }

const char* const kLoadSql =
    "SELECT HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6, ITEM7, ITEM8, ITEM9 FROM ZX010MS "
    "WHERE HEAD IN (:HEAD1, :HEAD2, :HEAD3, :HEAD4, :HEAD5) ORDER BY HEAD, DETAIL";

}  // namespace

TfrmJXI010::TfrmJXI010(QWidget* parent) : TfrmZZI010(parent, QStringLiteral("frmJXI010")) {
    setWindowTitle(QStringLiteral("공통 관리"));
    buildLayout();
    dbxstdProc.setProcName(QStringLiteral("PR_JXI010_01"));
    m_key = RecordKey::inGrid(this, rgr_Grid, QStringLiteral("ZX010MS"), {{kHead, kHead}, {kDetail, kDetail}});

    // No search step: the panel and its button are not used.
    panSearch->hide();
    bbtSearch->hide();
    bbtSearch->setEnabled(false);

    bbtCancel->setText(QStringLiteral("취소(F4)"));
    bbtAdd = makeButton(QStringLiteral("bbtAdd"), QStringLiteral("추가(F5)"), panButtons);
    bbtDelete = makeButton(QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"), panButtons);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    for (QPushButton* button : {bbtAdd, bbtDelete, bbtExcel}) addBarButton(button);

    // F5 adds a row through the base's cancel item; F4 only names the cancel button here, and F8
    // and F9 are not bound.
    auto* addItem = popHotkey->findChild<QAction*>(QStringLiteral("popHotkeyCancel"));
    disconnect(addItem, &QAction::triggered, nullptr, nullptr);
    addItem->setText(QStringLiteral("추가"));
    addItem->setShortcut(Qt::Key_F5);
    connect(addItem, &QAction::triggered, this, [this, addItem] { guard([&] { bbtAddClick(addItem); }); });
    addHotkey(popHotkey, QStringLiteral("popHotkeyCancelKey"), QStringLiteral("취소"), Qt::Key_F4, [](QObject*) {});

    onClick(bbtWork, [this] { bbtWorkClick(bbtWork); });
    onClick(bbtAdd, [this] { bbtAddClick(bbtAdd); });
    onClick(bbtDelete, [this] { bbtDeleteClick(bbtDelete); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(workPages, &QTabWidget::currentChanged, this, [this](int page) { guard([&] { workPagesChange(page); }); });
    connect(rgr_Grid, &DataGrid::valueChanged, this,
            [this](int row, int column) { guard([&] { rgr_GridValueChanged(row, column); }); });
}

// ============================================================== layout

void TfrmJXI010::buildLayout() {
    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    workPages = new QTabWidget(panMain);
    workPages->setObjectName(QStringLiteral("workPages"));
    workPages->addTab(buildCodePage(), QStringLiteral("공통 코드 관리"));
    workPages->addTab(buildOutletPage(), QStringLiteral("영업장 관리"));
    mainLayout->addWidget(workPages);
}

QWidget* TfrmJXI010::buildCodePage() {
    auto* page = new QFrame(workPages);
    page->setObjectName(QStringLiteral("codePage"));
    auto* column = new QVBoxLayout(page);

    workKindBox = makeGroupBox(page, QStringLiteral("workKindBox"), QStringLiteral(" [ 업 무 구 분 ] "));
    auto* choices = new QHBoxLayout(workKindBox);
    m_choices = new QButtonGroup(this);
    auto radio = [&](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, workKindBox);
        button->setObjectName(QLatin1String(name));
        m_choices->addButton(button);
        choices->addWidget(button);
        return button;
    };
    rbtSeasonMenu = radio("rbtSeasonMenu", QStringLiteral(" 시즌 할인율 관리"));
    rbtWeekdayMenu = radio("rbtWeekdayMenu", QStringLiteral(" 주중/주말 관리"));
    rbtSaupCode = radio("rbtSaupCode", QStringLiteral(" 매출 집계 코드 관리"));
    rbtTicketKind = radio("rbtTicketKind", QStringLiteral("권종 관리"));
    rbtGuestType = radio("rbtGuestType", QStringLiteral("우대구분 관리"));
    choices->addStretch(1);
    bbtWork = makeActionButton(workKindBox, QStringLiteral("bbtWork"), QStringLiteral(" 선 택"), 85);
    choices->addWidget(bbtWork);
    column->addWidget(workKindBox);

    rgr_Grid = new DataGrid(page);
    rgr_Grid->setObjectName(QStringLiteral("rgr_Grid"));
    rgr_Grid->setRowSelect(true);
    rgr_Grid->setAllowDelete(false);  // rows go through 삭제(F9), which deletes the stored code
    buildCodeGrid();
    column->addWidget(rgr_Grid, 1);
    return page;
}

// Text widths follow the table's columns, counted in characters there: a Hangul syllable
// takes two bytes here, so a column of n characters takes 2n bytes and loaded text is never cut.
void TfrmJXI010::buildCodeGrid() {
    rgr_Grid->addColumn(GridColumn(kHead, QStringLiteral("공통코드"), 70).bytes(5));
    rgr_Grid->addColumn(GridColumn(kDetail, QStringLiteral("구분코드"), 70).bytes(40));
    rgr_Grid->addColumn(GridColumn(kDetailName, QStringLiteral("구  분  명"), 160).bytes(200));
    const QStringList itemTitles{QStringLiteral("구분 1"), QStringLiteral("구분2"),   QStringLiteral("구분 3"),
                                 QStringLiteral("구분 4"), QStringLiteral("구분 5"), QStringLiteral("구분 6"),
                                 QStringLiteral("구분 7"), QStringLiteral("구분 8"), QStringLiteral("구분 9")};
    for (int n = 1; n <= kItemCount; ++n)
        rgr_Grid->addColumn(GridColumn(itemField(n), itemTitles[n - 1], 62).bytes(200));
    rgr_Grid->addColumn(GridColumn(kMark, QStringLiteral("수정여부"), 60)
                            .align(Qt::AlignHCenter)
                            .checkBox(QStringLiteral("1"), QString())
                            .lock());
    rgr_Grid->addRowIdColumn();  // a loaded row's number, by which its stored code is known
}

QWidget* TfrmJXI010::buildOutletPage() {
    auto* page = new QFrame(workPages);
    page->setObjectName(QStringLiteral("outletPage"));
    auto* column = new QVBoxLayout(page);
    QGroupBox* box = makeGroupBox(page, QStringLiteral("outletWorkKindBox"), QStringLiteral(" [ 업 무 구 분 ] "));
    box->setMinimumHeight(50);
    column->addWidget(box);
    rgr_FGrid = new DataGrid(page);
    rgr_FGrid->setObjectName(QStringLiteral("rgr_FGrid"));
    column->addWidget(rgr_FGrid, 1);
    return page;
}

// No search step: the edit area works from the start.
void TfrmJXI010::FormCreate() {
    TfrmZZI010::FormCreate();
    SetSearchMode(false);
}

// ============================================================== load

QStringList TfrmJXI010::chosenGroups() const {
    if (rbtSeasonMenu->isChecked()) return {QStringLiteral("Z0014")};
    if (rbtWeekdayMenu->isChecked()) return {QStringLiteral("Z0010")};
    if (rbtSaupCode->isChecked())
        return {QStringLiteral("J0011"), QStringLiteral("J0012"), QStringLiteral("J0013"), QStringLiteral("J0014")};
    if (rbtTicketKind->isChecked()) return {QStringLiteral("I0005")};
    if (rbtGuestType->isChecked()) return {QStringLiteral("Z0006")};
    return {};
}

void TfrmJXI010::bbtWorkClick(QObject*) { LoadCodeRows(); }

// The groups of the choice, as stored; the marks start empty.
void TfrmJXI010::LoadCodeRows() {
    const QStringList groups = chosenGroups();
    if (groups.isEmpty()) {
        ShowInfo(QStringLiteral("작업구분을 선택하십시오!"));
        rgr_Grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    rgr_Grid->post();
    rgr_Grid->clearRows();
    qryQuery.close();
    qryQuery.setSql(QLatin1String(kLoadSql));
    for (int i = 0; i < kGroupParams; ++i) qryQuery.setParam(QStringLiteral("HEAD%1").arg(i + 1), groups.value(i));
    qryQuery.open();
    rgr_Grid->appendRecords(qryQuery, true);
    qryQuery.close();
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) rgr_Grid->setRowId(row, row + 1);
    m_key->rememberRows(true);
    if (!rgr_Grid->isEmpty()) rgr_Grid->setCurrentRow(0);
    rgr_Grid->setFocus(Qt::OtherFocusReason);
}

// ============================================================== editing

void TfrmJXI010::rgr_GridValueChanged(int row, int column) {
    const QString field = rgr_Grid->column(column).fieldName;
    if (field == kMark) return;
    if (field == kHead) {  // group codes are upper case
        const QString typed = rgr_Grid->cellText(row, column);
        if (typed != typed.toUpper()) rgr_Grid->setCell(row, column, typed.toUpper());
    }
    rgr_Grid->setCell(row, kMark, QStringLiteral("1"));
}

bool TfrmJXI010::isRowMarked(int row) const { return rgr_Grid->cellText(row, kMark) == u"1"; }

bool TfrmJXI010::isCodePageShown() const { return workPages->currentIndex() == 0; }

void TfrmJXI010::postEdits() {
    rgr_Grid->post();
    rgr_FGrid->post();
}

// A row goes in at the current row's place; with no current row (the group has no rows yet) at
// the end. Without a chosen group there is nothing to add to.
void TfrmJXI010::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    if (!isCodePageShown()) {
        rgr_FGrid->appendRow();
        return;
    }
    rgr_Grid->post();
    if (chosenGroups().isEmpty()) {
        ShowInfo(QStringLiteral("작업구분을 선택하십시오!"));
        return;
    }
    const int current = rgr_Grid->currentRow();
    const int row = current >= 0 ? rgr_Grid->insertRow(current) : rgr_Grid->appendRow();
    rgr_Grid->setCurrentCell(row, 0);
    rgr_Grid->setFocus(Qt::OtherFocusReason);
}

// ============================================================== save

void TfrmJXI010::rejectRow(int row, const QString& field, const QString& message) {
    ShowInfo(message);
    rgr_Grid->setCurrentCell(row, rgr_Grid->columnIndex(field));
    rgr_Grid->setFocus(Qt::OtherFocusReason);
}

// The head row's code is the blank ' ', so a code counts as missing only when it is empty.
bool TfrmJXI010::ValidateCodeRows() {
    bool anyMarked = false;
    // The season head row names the outlet of each rate column; a column it leaves empty holds
    // no rate (the season's look-up flag, say).
    QStringList rateOutlets;
    for (int row = 0; row < rgr_Grid->rowCount(); ++row)
        if (rgr_Grid->cellText(row, kHead).trimmed() == kSeasonGroup && rgr_Grid->cellText(row, kDetail).trimmed().isEmpty())
            for (int n = 1; n <= kItemCount; ++n) rateOutlets << rgr_Grid->cellText(row, itemField(n)).trimmed();
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        if (!isRowMarked(row)) continue;
        anyMarked = true;
        if (rgr_Grid->cellText(row, kHead).trimmed().isEmpty()) {
            rejectRow(row, kHead, QStringLiteral("공통코드가 입력되지 않았습니다. 공통코드를 입력하십시오!"));
            return false;
        }
        if (rgr_Grid->cellText(row, kDetail).isEmpty()) {
            rejectRow(row, kDetail, QStringLiteral("구분코드가 입력되지 않았습니다. 구분코드를 입력하십시오!"));
            return false;
        }
        if (rgr_Grid->cellText(row, kDetailName).trimmed().isEmpty()) {
            rejectRow(row, kDetailName, QStringLiteral("구분명이 입력되지 않았습니다. 구분명을 입력하십시오!"));
            return false;
        }
        // A season's attribute columns hold the outlets' rates, whole numbers of per cent, which
        // the ski price batch reads as numbers (the head row holds outlet codes).
        if (rgr_Grid->cellText(row, kHead).trimmed() == kSeasonGroup && !rgr_Grid->cellText(row, kDetail).trimmed().isEmpty()) {
            for (int n = 1; n <= kItemCount; ++n) {
                const QString rate = rgr_Grid->cellText(row, itemField(n)).trimmed();
                if (rate.isEmpty() || IsAllDigits(rate)) continue;
                if (!rateOutlets.isEmpty() && rateOutlets.value(n - 1).isEmpty()) continue;
                rejectRow(row, itemField(n),
                          QStringLiteral("시즌 할인율 [%1] 는 숫자로 입력하십시오. (%2)")
                              .arg(rgr_Grid->columnTitle(rgr_Grid->columnIndex(itemField(n))), rate));
                return false;
            }
        }
    }
    return anyMarked;
}

NamedValues TfrmJXI010::rowValues(int row) const {
    NamedValues values{{QStringLiteral("pHEAD"), rgr_Grid->cellText(row, kHead)},
                       {QStringLiteral("pDETAIL"), rgr_Grid->cellText(row, kDetail)},
                       {QStringLiteral("pDETAIL_NAME"), rgr_Grid->cellText(row, kDetailName)}};
    for (int n = 1; n <= kItemCount; ++n) values.insert(QStringLiteral("pITEM%1").arg(n), rgr_Grid->cellText(row, itemField(n)));
    return values;
}

// The marked rows are written one call each, top to bottom, every call committed by itself: on
// an error the rows before stay written and the marks stay, so the save can be repeated after a
// correction (the calls are upserts).
void TfrmJXI010::bbtSaveClick(QObject* sender) {
    TfrmZZI010::bbtSaveClick(sender);
    if (rgr_Grid->isEmpty()) {
        ShowInfo(QStringLiteral("저장할 내역이 없습니다."));
        return;
    }
    if (!isCodePageShown()) return;
    rgr_Grid->post();
    if (!ValidateCodeRows()) return;
    if (!AskYesNo(QStringLiteral("자료를 저장 하시겠습니까?"))) return;
    QList<RecordKey::Row> marked;
    for (int row = 0; row < rgr_Grid->rowCount(); ++row)
        if (isRowMarked(row)) marked.append(m_key->gridRow(row));
    m_key->refuseMovedRows(marked);
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        if (!isRowMarked(row)) continue;
        const NamedValues values = rowValues(row);
        runSave(false, [&] {
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) dbxstdProc.setParam(it.key(), it.value());
            dbxstdProc.setParam(QStringLiteral("pU_EMP_NO"), userId);
            dbxstdProc.setParam(QStringLiteral("pU_IP"), localIP);
            dbxstdProc.setParam(QStringLiteral("pGUBUN"), QStringLiteral("U"));
            dbxstdProc.execProc();
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    }
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    LoadCodeRows();
}

// ============================================================== delete, cancel, pages

// The current row's code is deleted by the key the row shows; a row added here and never saved
// sends its empty key. A loaded row whose key was typed over with another stored code's is
// refused. The groups are loaded again afterwards.
void TfrmJXI010::bbtDeleteClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDelete);
    rgr_Grid->post();
    if (rgr_Grid->isEmpty()) {
        ShowInfo(QStringLiteral("조회된 내역이 없습니다."));
        return;
    }
    const int row = qMax(0, rgr_Grid->currentRow());
    InputSave remove(dbxstdProc, InputSave::Delete);
    remove.addCall(QStringLiteral("D"), {{QStringLiteral("pHEAD"), rgr_Grid->cellText(row, QStringLiteral("HEAD"))},
                                         {QStringLiteral("pDETAIL"), rgr_Grid->cellText(row, QStringLiteral("DETAIL"))}});
    remove.setKeyCheck([this, row] { m_key->refuseMovedRows({m_key->gridRow(row)}); });
    if (remove.run()) LoadCodeRows();
}

// Unsaved changes and added rows are dropped by loading the chosen groups again.
void TfrmJXI010::bbtCancelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCancel);
    postEdits();
    if (rgr_Grid->isEmpty()) {
        ShowInfo(QStringLiteral("작업 취소 내용이 없습니다."));
        return;
    }
    LoadCodeRows();
}

void TfrmJXI010::workPagesChange(int page) {
    if (page == 0) {
        rgr_Grid->clearRows();
        m_choices->setExclusive(false);  // an exclusive group keeps one button checked
        for (QAbstractButton* choice : m_choices->buttons()) choice->setChecked(false);
        m_choices->setExclusive(true);
        return;
    }
    ShowInfo(QStringLiteral("영업장 관리 업무 사용자에 대한 영업장별 권한을 등록하는 업무입니다.\r현재 영업장 관리 접속 권한은 "
                            "업장 타입별 권한이며 영업장별 권한이 아닙니다.\r영업장별 권한으로 전환시에 사용 가능하도록 "
                            "준비중인 업무입니다."));
    rgr_FGrid->clearRows();
}

// ============================================================== Excel

// The code grid as shown: the titles of its visible columns, then its rows, opened in the
// spreadsheet program without being saved anywhere else.
void TfrmJXI010::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    rgr_Grid->post();
    QList<int> columns;
    QStringList titles;
    for (int c = 0; c < rgr_Grid->columnCount(); ++c) {
        if (!rgr_Grid->isColumnVisible(c)) continue;
        columns.append(c);
        titles.append(rgr_Grid->columnTitle(c));
    }
    QList<QStringList> rows;
    for (int r = 0; r < rgr_Grid->rowCount(); ++r) {
        QStringList cells;
        for (int c : std::as_const(columns)) cells.append(rgr_Grid->cellText(r, c));
        rows.append(cells);
    }
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}
