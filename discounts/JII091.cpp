/*
 * Lists package masters, shows the packages of the selected one with five allocation amounts, and
 * sends worksheet rows to a stored procedure, one call a package. The current row of rgrGridMenu
 * decides which master's packages are shown and which master a save uses. The outlet codes are
 * held as the texts of the pan buttons, filled from the first stored package or by a look-up, and
 * one set applies to every row saved. m_shownMaster remembers the master on display. Select the
 * master before loading a worksheet, as moving to another master replaces the package rows.
 */
#include "discounts/JII091.h"
#include "framework/session/Session.h"
#include "discounts/JIH090.h"
#include "discounts/PackageWorksheet.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJII091* frmJII091 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII091, frmJII091)

namespace {

// A null parameter lists every master whose number starts with 52; any other value must match a
// whole number, and that number must still start with 52. The descending order puts the highest
// number in row 0, which the search then selects.
const QString kMastersSql =
    u"SELECT MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO FROM BA040MS WHERE MEMBER_NO LIKE '52%' "
    "AND (MEMBER_NO = :MEMBER_NO OR :MEMBER_NO IS NULL) ORDER BY MEMBER_NO DESC"_s;

// Turns up to five detail lines of a package into columns of one row. A sequence without a line
// gives null, and lines above sequence 5 do not appear. Each subquery may return one row at most,
// so a package must not hold the same sequence twice.
QString packagesSql() {
    QString amounts, outlets;
    for (int k = 1; k <= TfrmJII091::kAllocations; ++k) {
        // arg() replaces both %1 marks, so k = 2 reads the line with PAKAGE_SEQ 2 and names the
        // column AMT2. The grid columns and the save rely on these names.
        amounts += u", (SELECT D.PAKAGE_AMT FROM JI010DT D WHERE D.PAKAGE_NO = A.PAKAGE_NO AND D.PAKAGE_SEQ = %1) AS AMT%1"_s.arg(k);
        outlets += u", (SELECT D.UPJANG_CODE FROM JI010DT D WHERE D.PAKAGE_NO = A.PAKAGE_NO AND D.PAKAGE_SEQ = %1) AS CODE%1"_s.arg(k);
    }
    return u"SELECT A.PAKAGE_NO, A.PAKAGE_NAME, A.PKG_MASTER_NO, A.GUEST_TYPE, A.SEASON_CODE, A.ROOM_TYPE, "
           "A.USE_DATE_FROM, A.USE_DATE_TO, A.SALE_AMT"_s +
           amounts + outlets + u" FROM JI010MS A WHERE A.PKG_MASTER_NO = :PKG_MASTER_NO ORDER BY A.PAKAGE_NO"_s;
}

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

}  // namespace

// Builds the master list on the left and the outlet buttons, package grid and progress row on the
// right, then sets the queries and connects the handlers.
TfrmJII091::TfrmJII091(QWidget* parent) : TfrmZZI090(parent, u"frmJII091"_s) {
    setWindowTitle(u"객실 패키지 일괄 등록"_s);
    bbtAdd->hide();
    bbtDelete->hide();
    const LookupField master = addSearchLookup(panSearch, u"패키지마스타"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_name"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_name);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    rgrGridMenu = makeListGrid(body, u"rgrGridMenu"_s);
    rgrGridMenu->addColumn(GridColumn(u"MEMBER_NO"_s, u"패키지마스타"_s, 85).bytes(0));
    rgrGridMenu->addColumn(GridColumn(u"MEMBER_NAME"_s, u"패키지 명"_s, 150).bytes(0));
    rgrGridMenu->addColumn(GridColumn(u"USE_DATE_FROM"_s, u"From_Date"_s, 70).bytes(0));
    rgrGridMenu->addColumn(GridColumn(u"USE_DATE_TO"_s, u"To_Date"_s, 70).bytes(0));
    rgrGridMenu->setFixedWidth(390);
    columns->addWidget(rgrGridMenu);

    auto* right = new QVBoxLayout;
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(makeTitle(body, u"분개 영업장 코드"_s));
    for (int k = 0; k < kAllocations; ++k) {
        pan[k] = makeActionButton(body, u"pan%1"_s.arg(k + 1), {}, 70);
        panelRow->addWidget(pan[k]);
        // k is captured by value because the loop variable is gone when the click comes. Panels
        // are numbered from 1 outside the array, so pan[0] calls panClick(1).
        onClick(pan[k], [this, k] { panClick(k + 1); });
    }
    // Never shown: it carries the outlet chosen last into the next look-up as its starting code.
    edtUpjangCode = makeEdit(body, u"edtUpjangCode"_s, 4);
    edtUpjangCode->hide();
    lbl_search_upjang_name = makeNameLabel(body, u"lbl_search_upjang_name"_s);
    panelRow->addWidget(lbl_search_upjang_name, 1);
    right->addLayout(panelRow);
    Panel1->setParent(body);
    right->addWidget(Panel1, 1);
    auto* progressRow = new QHBoxLayout;
    prgExcel = new QProgressBar(body);
    prgExcel->setObjectName(u"prgExcel"_s);
    lbl_excel_count = makeNameLabel(body, u"lbl_excel_count"_s);
    lbl_excel_count->setText(u"조회건수"_s);
    progressRow->addWidget(prgExcel, 1);
    progressRow->addWidget(lbl_excel_count, 1);
    right->addLayout(progressRow);
    columns->addLayout(right, 1);

    struct Col {
        const char* field;
        const char* title;
        int width;  // 0: hidden
        bool amount;
    };
    // Field names must match the aliases of packagesSql() and the names SaveRoomPackages reads.
    // The table spells out five AMT and five CODE columns, so a change of kAllocations needs
    // matching entries here.
    static const Col gridColumns[] = {
        {"PAKAGE_NO", "PKG번호", 60, false},    {"PAKAGE_NAME", "PKG명", 160, false},
        {"PKG_MASTER_NO", "PKG마스터번호", 85, false}, {"GUEST_TYPE", "고객유형", 55, false},
        {"SEASON_CODE", "시즌코드", 55, false}, {"ROOM_TYPE", "객실형", 45, false},
        {"USE_DATE_FROM", "From_Date", 70, false}, {"USE_DATE_TO", "To_Date", 70, false},
        {"SALE_AMT", "PKG금액", 75, true},      {"AMT1", "분개금액1", 70, true},
        {"AMT2", "분개금액2", 70, true},        {"AMT3", "분개금액3", 70, true},
        {"AMT4", "분개금액4", 70, true},        {"AMT5", "분개금액5", 70, true},
        {"CODE1", "분개업장1", 0, false},       {"CODE2", "분개업장2", 0, false},
        {"CODE3", "분개업장3", 0, false},       {"CODE4", "분개업장4", 0, false},
        {"CODE5", "분개업장5", 0, false},
    };
    for (const Col& c : gridColumns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.lock().bytes(0);
        if (c.amount) column.align(Qt::AlignRight);
        // The CODE columns stay in the grid though hidden, as loadPackages() takes the button
        // texts from them.
        if (c.width == 0) column.hide();
        rgrGrid->addColumn(column);
    }
    // Rows come from the query or the worksheet, not from typing, so adding and removing them by
    // hand is switched off.
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);

    bbtExcelLoad = makeButton(u"bbtExcelLoad"_s, u"Excel File Load"_s, panButtons);
    bbtExcelLoad->setFixedWidth(110);
    addBarButton(bbtExcelLoad);

    qryMasters.setSql(kMastersSql);
    ownQuery(&qryMasters);
    qryQuery.setSql(packagesSql());
    prcRoomPackage.setProcName(u"PR_JII091_01"_s);
    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    onClick(bbtExcelLoad, [this] { LoadRoomPackageExcel(bbtExcelLoad); });
    connect(rgrGridMenu, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridMenuRowChange(); }); });
}

// Only fills the search field and the name beside it; the lists stay as they are until a search.
// The kind handed back is not used.
void TfrmJII091::bbt_pkg_master_noClick(QObject*) {
    QString number, name, kind;
    PickPackageMaster(number, name, kind);
    edt_pkg_master_no->setText(number);
    lbl_pkg_master_name->setText(name);
}

// The allocation outlets of the first package; the panels keep theirs when there is none.
void TfrmJII091::loadPackages() {
    if (rgrGrid->isEmpty()) return;
    // Row 0 stands for the whole list: outlets that differ in later packages are not shown. Button
    // 1 takes CODE1, button 5 takes CODE5.
    for (int k = 0; k < kAllocations; ++k) pan[k]->setText(rgrGrid->cellText(0, u"CODE%1"_s.arg(k + 1)));
    // Forgets the last look-up, so the next one does not start from an outlet picked for another
    // master.
    edtUpjangCode->clear();
    lbl_search_upjang_name->clear();
}

void TfrmJII091::bbtSearchClick(QObject* sender) {
    WaitCursor hourglass;
    qryMasters.close();
    qryMasters.setParam(u"MEMBER_NO"_s, edt_pkg_master_no->text().trimmed());
    qryMasters.open();
    rgrGridMenu->clearRows();
    rgrGridMenu->appendRecords(qryMasters);
    qryMasters.close();
    if (rgrGridMenu->isEmpty()) return;
    rgrGridMenu->setCurrentRow(0);
    // The master and the query parameter are set before the base search is called, and the outlets
    // are read after it, once the package rows are there.
    m_shownMaster = rgrGridMenu->cellText(0, u"MEMBER_NO"_s);
    qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    TfrmZZI090::bbtSearchClick(sender);
    loadPackages();
}

void TfrmJII091::rgrGridMenuRowChange() {
    const int row = rgrGridMenu->currentRow();
    // Leaves when no row is current, as after the list is cleared, or when the master is already
    // on display. Without the second test, returning to the same master would replace rows loaded
    // from a worksheet.
    if (row < 0 || rgrGridMenu->cellText(row, u"MEMBER_NO"_s) == m_shownMaster) return;
    m_shownMaster = rgrGridMenu->cellText(row, u"MEMBER_NO"_s);
    rgrGrid->clearRows();
    qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    reloadGrid();
    loadPackages();
}

// A look-up left without a choice keeps the panel's outlet.
void TfrmJII091::panClick(int panel) {
    // The panel number runs from 1 to kAllocations: panel 3 is pan[2], and its text is later sent
    // as AUPJANG3.
    requireUsable(pan[panel - 1]);
    helpKey = kHelpKeyF1;
    QString result;
    OpenOutletHelp(helpKey, u"99"_s, u"0"_s, result, edtUpjangCode->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                   u"UPJANG_NAME"_s, lbl_search_upjang_name->text());
    // Noted before ApplyHelpResult runs, so the choice is judged by what the look-up itself left
    // behind.
    const bool chosen = !helpResultCode.isEmpty();
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edtUpjangCode, lbl_search_upjang_name);
    if (chosen) pan[panel - 1]->setText(edtUpjangCode->text());
}

void TfrmJII091::LoadRoomPackageExcel(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcelLoad);
    // A load that reports false leaves the modified flag untouched. The outlet buttons are not
    // refilled here, so the codes on them go with the loaded rows.
    if (!PackageWorksheet::load(this, rgrGrid, 0, prgExcel, lbl_excel_count)) return;
    setModified(true);
}

void TfrmJII091::bbtSaveClick(QObject* sender) {
    // Names TfrmZZI010 rather than the direct base TfrmZZI090, so a save handler in TfrmZZI090 is
    // passed over.
    TfrmZZI010::bbtSaveClick(sender);
    SaveRoomPackages();
}

void TfrmJII091::SaveRoomPackages() {
    // Rows read from the database carry their numbers: a list whose first row has one is not sent.
    // An empty list is asked about and saved like any other, with nothing to send.
    if (!rgrGrid->isEmpty() && !rgrGrid->cellText(0, u"PAKAGE_NO"_s).trimmed().isEmpty()) {
        rgrGrid->setCurrentRow(0);
        ShowError(u"이미 객실패키지 코드등록 및 분개등록이 완료되었는지 확인하세요"_s);
        return;
    }
    ShowMessageText({});
    if (!AskYesNo(u"저장 하시겠습니까?"_s)) return;
    // The master comes from the current list row, not from the search field, which may have been
    // edited since the search. Without a current row it is empty.
    const int masterRow = rgrGridMenu->currentRow();
    const QString master = masterRow >= 0 ? rgrGridMenu->cellText(masterRow, u"MEMBER_NO"_s) : QString();
    runSave(true, [&] {
        WaitCursor hourglass;
        // Each name gets an A in front to form the parameter, so SALE_AMT becomes ASALE_AMT.
        // PKG_MASTER_NO is left out because the selected master is sent instead of the grid's own
        // value.
        static const char* const fields[] = {"PAKAGE_NO", "PAKAGE_NAME", "GUEST_TYPE", "SEASON_CODE", "ROOM_TYPE",
                                             "USE_DATE_FROM", "USE_DATE_TO", "SALE_AMT"};
        for (int row = 0; row < rgrGrid->rowCount(); ++row) {
            // One procedure object serves all rows, so the previous row's values are dropped
            // first.
            prcRoomPackage.clearValues();
            for (const char* field : fields)
                prcRoomPackage.setParam(u"A"_s + QLatin1String(field), rgrGrid->cellText(row, QLatin1String(field)));
            prcRoomPackage.setParam(u"APKG_MASTER_NO"_s, master);
            for (int k = 1; k <= kAllocations; ++k) {
                prcRoomPackage.setParam(u"AAMT%1"_s.arg(k), rgrGrid->cellText(row, u"AMT%1"_s.arg(k)));
                // Amounts differ by row but outlets do not: with 3006 on button 1, every package
                // sends its own AMT1 together with outlet 3006.
                prcRoomPackage.setParam(u"AUPJANG%1"_s.arg(k), pan[k - 1]->text().trimmed());
            }
            prcRoomPackage.setParam(u"AU_EMP_NO"_s, userId);
            prcRoomPackage.setParam(u"AU_IP"_s, localIP);
            try {
                prcRoomPackage.execProc();
            } catch (...) {
                // Makes the failing row current, then passes the exception on so that runSave
                // learns of the failure.
                rgrGrid->setCurrentRow(row);
                throw;
            }
        }
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // Row states, change log and modified flag are reset together, so the saved rows no longer
    // count as pending input.
    rgrGrid->resetRowStates();
    changeLog.clear();
    setModified(false);
}

void TfrmJII091::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    edt_pkg_master_no->clear();
    lbl_pkg_master_name->clear();
    rgrGridMenu->clearRows();
    edtUpjangCode->clear();
    lbl_search_upjang_name->clear();
    for (QPushButton* panel : pan) panel->setText({});
    // With the shown master forgotten, the same master can be loaded again after the next search.
    m_shownMaster.clear();
}
