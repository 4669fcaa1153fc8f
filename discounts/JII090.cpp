/*
 * Maintains the packages of a package master: the upper grid lists the packages, the lower one the
 * lines of the selected package, and a panel beside it adds or changes one line. A search that
 * finds no package swaps the upper grid for an import grid filled from a worksheet, and the
 * visibility of that grid then decides which way bbtSaveClick goes. Packages are saved through the
 * base class, lines at once through prcLine, and imported rows together in one transaction. After
 * a save of packages or an import the screen cancels and searches again, so that it shows what the
 * database holds.
 */
#include "discounts/JII090.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "discounts/JIH090.h"
#include "discounts/JIH091.h"
#include "discounts/ListColumns.h"
#include "discounts/PackageLists.h"
#include "discounts/PackageWorksheet.h"
#include "framework/DateText.h"
#include "framework/Helpers.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/JZH031.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJII090)

namespace {

// COUPON_GUBUN is read from the master's record, so it is the same on every row of one result. The
// four conditions after the master apply only when their parameter is not null; the master itself
// is compared outright.
const QString kPackagesSql =
    u"SELECT A.PAKAGE_NO, A.PAKAGE_NAME, A.MEMBER_GROUP_CODE, A.POS_SALE_YN, "
    "(SELECT B.SEX_CODE FROM BA040MS B WHERE B.MEMBER_NO = A.PKG_MASTER_NO) AS COUPON_GUBUN, A.DC_CODE, A.GUEST_TYPE, "
    "A.SEASON_CODE, A.ROOM_TYPE, A.INWON_CNT, A.USE_DATE_FROM, A.USE_DATE_TO, A.USE_REMARK, A.SALE_AMT FROM JI010MS A "
    "WHERE A.PKG_MASTER_NO = :PKG_MASTER_NO AND (A.SEASON_CODE = :SEASON_CODE OR :SEASON_CODE IS NULL) "
    "AND (A.ROOM_TYPE = :ROOM_TYPE OR :ROOM_TYPE IS NULL) AND (A.GUEST_TYPE = :GUEST_TYPE OR :GUEST_TYPE IS NULL) "
    "AND (A.DC_CODE = :DC_CODE OR :DC_CODE IS NULL) ORDER BY A.PAKAGE_NO"_s;

// The line's MENU_ITEM1 is matched with the menu's MENU_ITEM3. MAX brings the subquery down to one
// value when several menu rows match, which a scalar subquery needs, and gives null when none
// does, so the line is listed even without a menu name.
const QString kLinesSql =
    u"SELECT A.PAKAGE_NO, A.PAKAGE_SEQ, A.UPJANG_CODE, "
    "(SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = A.UPJANG_CODE) AS UPJANG_NAME, A.MENU_CODE, "
    "(SELECT MAX(B.MENU_NAME) FROM JB010MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE "
    "AND B.MENU_ITEM3 = A.MENU_ITEM1 AND B.MENU_ITEM4 = '1' AND B.MENU_ITEM5 = '1') AS MENU_NAME, A.MENU_ITEM1, "
    "A.MENU_ITEM2, A.PAKAGE_QTY, A.PAKAGE_AMT FROM JI010DT A WHERE A.PAKAGE_NO = :PAKAGE_NO ORDER BY A.PAKAGE_SEQ"_s;

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The worksheet's columns: the import grid's fields, the parameters of PR_JII090_03 are "A" +
// the field.
struct SheetColumn {
    // Used as grid field and as part of a parameter name, so renaming one changes what saveImport
    // sends: DC_CODE is read from the grid and passed as ADC_CODE.
    const char* field;
    const char* title;
};
// The size is PackageWorksheet's own: one entry too many does not compile, and one too few leaves
// a null field and title at the end for the loops that read them, so both have to change together.
const SheetColumn kSheetColumns[PackageWorksheet::kColumns] = {
    {"PKG_NAME", "패키지명"},     {"DC_CODE", "할인율"},          {"GUEST_TYPE", "우대구분"},
    {"SEASON_CODE", "시즌코드"},  {"ROOM_TYPE", "객실형"},         {"INWON_CNT", "인원"},
    {"SALE_AMT", "패키지금액"},   {"USE_DATE_FROM", "FROM DATE"}, {"USE_DATE_TO", "TO   DATE"},
    {"ROOM_AMT", "객실"},         {"FOOD_AMT", "노르벤식사"},      {"GONDORA_AMT", "곤도라"},
    {"SAUNA_AMT", "사우나"},      {"LIFT_AMT", "리프트"},          {"GITA_AMT", "기타"},
};

QLineEdit* digitsEdit(QWidget* parent, const QString& name, int bytes, int width) {
    QLineEdit* edit = makeEdit(parent, name, bytes, true);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

TfrmJII090::TfrmJII090(QWidget* parent) : TfrmZZI090(parent, u"frmJII090"_s) {
    setWindowTitle(u"패키지 등록"_s);
    bbtAdd->hide();
    bbtDelete->hide();
    buildSearch();

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // Both areas have to be built before the key objects and click handlers below, which take the
    // widgets created in them.
    column->addWidget(buildPackageArea(body), 3);
    column->addWidget(buildLineArea(body), 2);

    bbtCopySeason = makeButton(u"bbtCopySeason"_s, u"PKG번호 일괄등록"_s, panButtons);
    bbtCopySeason->setFixedWidth(120);
    bbtExcelLoad = makeButton(u"bbtExcelLoad"_s, u"Excel Load"_s, panButtons);
    addBarButton(bbtCopySeason);
    addBarButton(bbtExcelLoad);

    qryQuery.setSql(kPackagesSql);
    qryLines.setSql(kLinesSql);
    ownQuery(&qryLines);
    prcProc.setProcName(u"PR_JII090_01"_s);
    prcLine.setProcName(u"PR_JII090_02"_s);
    prcImport.setProcName(u"PR_JII090_03"_s);
    RecordKey::inGrid(this, rgrGrid, u"JI010MS"_s, {{u"PAKAGE_NO"_s, u"PAKAGE_NO"_s}});
    // Ties the panel's number and sequence boxes to a stored line. Code that fills the panel has
    // to tell it which case applies: showNone for a new line, showStored for one taken from the
    // grid.
    m_lineKey = RecordKey::inEntry(this, rgrGridMenu, u"JI010DT"_s,
                                   {{u"PAKAGE_NO"_s, u"PAKAGE_NO"_s, edt_detail_pakage_no},
                                    {u"PAKAGE_SEQ"_s, u"PAKAGE_SEQ"_s, edt_detail_seq}});

    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    onClick(bbtAddLine, [this] { bbtAddLineClick(bbtAddLine); });
    onClick(bbtDetailNew, [this] { bbtDetailNewClick(bbtDetailNew); });
    onClick(bbtDetailSave, [this] { bbtDetailSaveClick(bbtDetailSave); });
    onClick(bbtDetailCancel, [this] { panDetailPkg->hide(); });
    onClick(bbt_detail_upjang_code, [this] { bbt_detail_upjang_codeClick(bbt_detail_upjang_code); });
    onClick(bbt_detail_menu_code, [this] { bbt_detail_menu_codeClick(bbt_detail_menu_code); });
    onClick(bbtCopySeason, [this] { bbtCopySeasonClick(bbtCopySeason); });
    onClick(bbtExcelLoad, [this] { LoadPackageExcel(bbtExcelLoad); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrGridMenu, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridMenuDblClick(); }); });
}

// ------------------------------------------------------------------ layout

void TfrmJII090::buildSearch() {
    const LookupField master = addSearchLookup(panSearch, u"패키지마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_no"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_no);
    // Shows the kind that comes with the picked master. bbtSaveClick reads it back from this label
    // as ACOUPON_GUBUN, so the label is data and not just display.
    lbl_pkg_gubun_no = makeNameLabel(panSearch, u"lbl_pkg_gubun_no"_s);
    lbl_pkg_gubun_no->setFixedWidth(50);
    wcbseason = makeCombo(panSearch, u"wcbseason"_s, {});
    wcbRoomType = makeCombo(panSearch, u"wcbRoomType"_s, {});
    wedGuestType = makeEdit(panSearch, u"wedGuestType"_s, 3);
    wedGuestType->setFixedWidth(45);
    edt_DcRate = makeEdit(panSearch, u"edt_DcRate"_s, 3);
    edt_DcRate->setFixedWidth(45);
    addSearchControls(panSearch, {lbl_pkg_gubun_no, makeCaption(panSearch, u"시즌"_s), wcbseason,
                                  makeCaption(panSearch, u"객실형"_s), wcbRoomType, makeCaption(panSearch, u"우대구분"_s),
                                  wedGuestType, makeCaption(panSearch, u"할인율"_s), edt_DcRate});
}

QWidget* TfrmJII090::buildPackageArea(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setObjectName(u"panPackages"_s);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    Panel1->setParent(area);
    column->addWidget(Panel1, 1);

    addListColumns(rgrGrid,
                   {{"PAKAGE_NO", "패키지번호", 75},   {"PAKAGE_NAME", "패키지 명", 200}, {"MEMBER_GROUP_CODE", "회원구분", 0},
                    {"POS_SALE_YN", "POS Y/N", 50},    {"COUPON_GUBUN", "쿠폰구분", 60},  {"DC_CODE", "할인율", 50},
                    {"GUEST_TYPE", "우대구분", 60},    {"SEASON_CODE", "시즌코드", 60},   {"ROOM_TYPE", "객실형", 50},
                    {"INWON_CNT", "인원", 40},         {"USE_DATE_FROM", "FROM DATE", 75}, {"USE_DATE_TO", "TO   DATE", 75},
                    {"USE_REMARK", "REMARKS", 0}});
    // Typed as a number so that the format applies: 1250000 is shown as 1,250,000.
    rgrGrid->addColumn(GridColumn(u"SALE_AMT"_s, u"패키지금액"_s, 90).lock().align(Qt::AlignRight)
                           .type(GridDataType::Long).format(u"#,0"_s));
    rgrGrid->addColumn(GridColumn(u"PKG_MASTER_NO"_s, u"패키지마스타"_s, 0).lock().hide().bytes(0));
    // Cells are read-only; rows are removed with the grid's own delete (Ctrl+Delete, asked).
    rgrGrid->setAllowInsert(false);
    rgrGrid->setRowSelect(true);

    // Shares the column with Panel1; setImportMode shows one and hides the other. It starts
    // hidden, which is also what makes a save before the first search go to the package list.
    rgrGridExcel = new DataGrid(area);
    rgrGridExcel->setObjectName(u"rgrGridExcel"_s);
    rgrGridExcel->addColumn(GridColumn(u"NO"_s, u"NO"_s, 0).hide());
    for (const SheetColumn& c : kSheetColumns)
        rgrGridExcel->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), 80).lock().bytes(0));
    rgrGridExcel->setReadOnly(true);
    rgrGridExcel->hide();
    column->addWidget(rgrGridExcel, 1);

    auto* progressRow = new QHBoxLayout;
    prgExcel = new QProgressBar(area);
    prgExcel->setObjectName(u"prgExcel"_s);
    lbl_excel_count = makeNameLabel(area, u"lbl_excel_count"_s);
    lbl_excel_count->setText(u"조회건수"_s);
    progressRow->addWidget(prgExcel, 1);
    progressRow->addWidget(lbl_excel_count, 1);
    column->addLayout(progressRow);
    prgExcel->hide();
    lbl_excel_count->hide();
    return area;
}

QWidget* TfrmJII090::buildLineArea(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setObjectName(u"panLines"_s);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(makeTitle(area, u"패키지 구성 내역"_s), 1);
    bbtAddLine = makeActionButton(area, u"bbtAddLine"_s, u"업장추가"_s, 85);
    titleRow->addWidget(bbtAddLine);
    left->addLayout(titleRow);
    rgrGridMenu = makeListGrid(area, u"rgrGridMenu"_s);
    // The columns of width 0 are needed by rgrGridMenuDblClick, which fills the panel from the row
    // and does not query again.
    addListColumns(rgrGridMenu,
                   {{"PAKAGE_NO", "PKG 번호", 0},   {"PAKAGE_SEQ", "순번", 40}, {"UPJANG_CODE", "영업장", 0},
                    {"UPJANG_NAME", "영업장명", 150}, {"MENU_CODE", "메뉴코드", 0}, {"MENU_NAME", "메뉴명", 200},
                    {"MENU_ITEM1", "객실형", 0},    {"MENU_ITEM2", "박수", 0},   {"PAKAGE_QTY", "수량", 50}}, false);
    rgrGridMenu->addColumn(GridColumn(u"PAKAGE_AMT"_s, u"단가금액"_s, 90).align(Qt::AlignRight)
                               .type(GridDataType::Long).format(u"#,0"_s));
    left->addWidget(rgrGridMenu, 1);
    row->addLayout(left, 3);
    row->addWidget(buildLinePanel(area), 2);
    return area;
}

QGroupBox* TfrmJII090::buildLinePanel(QWidget* parent) {
    panDetailPkg = makeGroupBox(parent, u"panDetailPkg"_s, u" [ 기본 입력 사항 ] "_s);
    FormRows rows(panDetailPkg, 70);
    edt_detail_pakage_no = digitsEdit(panDetailPkg, u"edt_detail_pakage_no"_s, 10, 90);
    edt_detail_seq = digitsEdit(panDetailPkg, u"edt_detail_seq"_s, 4, 45);
    rows.line(u"PKG 번호"_s, {edt_detail_pakage_no, makeCaption(panDetailPkg, u"순번"_s), edt_detail_seq});
    const LookupField outlet = rows.code(u"영 업 장"_s, u"edt_detail_upjang_code"_s, 4, u"bbt_detail_upjang_code"_s,
                                         u"lbl_detail_upjang_name"_s, true);
    outlet.assignTo(edt_detail_upjang_code, bbt_detail_upjang_code, lbl_detail_upjang_name);
    const LookupField menu = rows.code(u"메    뉴"_s, u"edt_detail_menu_code"_s, 13, u"bbt_detail_menu_code"_s,
                                       u"lbl_detail_menu_name"_s, true);
    menu.assignTo(edt_detail_menu_code, bbt_detail_menu_code, lbl_detail_menu_name);
    edt_detail_room_type = makeEdit(panDetailPkg, u"edt_detail_room_type"_s, 5);  // codes such as "S" or "RS"
    edt_detail_room_type->setFixedWidth(50);
    edt_detail_nights = digitsEdit(panDetailPkg, u"edt_detail_nights"_s, 5, 45);
    rows.line(u"객 실 형"_s, {edt_detail_room_type, makeCaption(panDetailPkg, u"박수"_s), edt_detail_nights});
    edt_detail_qty = digitsEdit(panDetailPkg, u"edt_detail_qty"_s, 5, 60);
    edt_detail_amt = digitsEdit(panDetailPkg, u"edt_detail_amt"_s, 12, 100);
    rows.line(u"수    량"_s, {edt_detail_qty, makeCaption(panDetailPkg, u"단가금액"_s), edt_detail_amt});
    bbtDetailNew = makeActionButton(panDetailPkg, u"bbtDetailNew"_s, u"신규"_s, 70);
    bbtDetailSave = makeActionButton(panDetailPkg, u"bbtDetailSave"_s, u"저장"_s, 70);
    bbtDetailCancel = makeActionButton(panDetailPkg, u"bbtDetailCancel"_s, u"취소"_s, 70);
    rows.line({bbtDetailNew, bbtDetailSave, bbtDetailCancel});
    rows.stretch();
    // Opened by bbtAddLineClick or a double click on a line, and closed by its cancel button, a
    // finished save or a cancel of the whole screen.
    panDetailPkg->hide();
    return panDetailPkg;
}

// ------------------------------------------------------------------ search and modes

void TfrmJII090::FormCreate() {
    TfrmZZI090::FormCreate();
    PackageLists::fillSeasons(wcbseason, u"\r\r에러내용:\r"_s);
    PackageLists::fillRoomTypes(wcbRoomType, u"에러내용:\r"_s);
}

void TfrmJII090::bbt_pkg_master_noClick(QObject*) {
    QString number, name, kind;
    PickPackageMaster(number, name, kind);
    // Number, name and kind are replaced together, so a new pick does not leave the kind of the
    // former master behind.
    edt_pkg_master_no->setText(number);
    lbl_pkg_master_no->setText(name);
    lbl_pkg_gubun_no->setText(kind);
}

// isHidden tells whether the grid itself was hidden. isVisible would also be false while the
// screen or a parent is not shown, and a save would then take the wrong way.
bool TfrmJII090::isImportMode() const { return !rgrGridExcel->isHidden(); }

void TfrmJII090::setImportMode(bool on) {
    rgrGridExcel->setVisible(on);
    prgExcel->setVisible(on);
    lbl_excel_count->setVisible(on);
    Panel1->setVisible(!on);
}

void TfrmJII090::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"PKG_MASTER_NO"_s, edt_pkg_master_no->text().trimmed());
    qryQuery.setParam(u"SEASON_CODE"_s, PackageLists::chosenCode(wcbseason));
    qryQuery.setParam(u"ROOM_TYPE"_s, PackageLists::chosenCode(wcbRoomType));
    qryQuery.setParam(u"GUEST_TYPE"_s, wedGuestType->text().trimmed());
    qryQuery.setParam(u"DC_CODE"_s, edt_DcRate->text().trimmed());
    TfrmZZI090::bbtSearchClick(sender);
    // No package for these conditions: the screen offers the import instead, and from here on Save
    // means saveImport. The lower grid is emptied because its lines belong to a package that is no
    // longer listed.
    if (rgrGrid->isEmpty()) {
        setImportMode(true);
        rgrGridMenu->clearRows();
        return;
    }
    setImportMode(false);
    WaitCursor hourglass;
    if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
    // Loaded directly, so the lines fit the current package whether or not the search raised
    // rowChanged.
    LoadPackageLines(rgrGrid->cellText(rgrGrid->currentRow(), u"PAKAGE_NO"_s));
}

// Used by the search, by a change of row and after a line was saved. appendRecords adds to the
// rows present, so without clearRows the lines of the former package would stay above the new
// ones.
void TfrmJII090::LoadPackageLines(const QString& package) {
    qryLines.close();
    qryLines.setParam(u"PAKAGE_NO"_s, package);
    qryLines.open();
    rgrGridMenu->clearRows();
    rgrGridMenu->appendRecords(qryLines);
    qryLines.close();
}

void TfrmJII090::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    if (row < 0 || rgrGrid->isEmpty()) return;
    LoadPackageLines(rgrGrid->cellText(row, u"PAKAGE_NO"_s));
}

void TfrmJII090::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrGrid->clearRows();
    rgrGridMenu->clearRows();
    panDetailPkg->hide();
}

// ------------------------------------------------------------------ saves

void TfrmJII090::bbtSaveClick(QObject* sender) {
    if (isImportMode()) {
        // The qualified call goes to the ancestor and past TfrmZZI090; the imported rows stand in
        // rgrGridExcel, not in the grid that the list mode saves.
        TfrmZZI010::bbtSaveClick(sender);
        saveImport();
    } else {
        // Both values come from the search panel and hold for the whole save, so they have to be
        // set before the base class runs it.
        prcProc.setParam(u"APKG_MASTER_NO"_s, edt_pkg_master_no->text().trimmed());
        prcProc.setParam(u"ACOUPON_GUBUN"_s, lbl_pkg_gubun_no->text().trimmed());
        TfrmZZI090::bbtSaveClick(sender);
    }
    // The fresh search also settles the mode: with packages found the screen returns to the list,
    // with none it offers the import.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

// Every row of the import grid, one package each, in one transaction (none before a file was
// loaded: the empty transaction is committed and reported as done).
void TfrmJII090::saveImport() {
    const QString master = edt_pkg_master_no->text().trimmed();
    runSave(true, [&] {
        WaitCursor hourglass;
        for (int row = 0; row < rgrGridExcel->rowCount(); ++row) {
            // One procedure object serves the whole loop, so the values of the row before are
            // dropped first.
            prcImport.clearValues();
            prcImport.setParam(u"APKG_MASTER_NO"_s, master);
            for (const SheetColumn& c : kSheetColumns)
                prcImport.setParam(u"A"_s + QLatin1String(c.field), rgrGridExcel->cellText(row, QLatin1String(c.field)));
            prcImport.setParam(u"AU_EMP_NO"_s, userId);
            prcImport.setParam(u"AU_IP"_s, localIP);
            try {
                prcImport.execProc();
            } catch (...) {
                // Moves to the failing row, so the user sees which package was refused, then
                // throws the same exception on. runSave has to see it: swallowed here, the loop
                // would go on and the import would be committed without that row.
                rgrGridExcel->setCurrentRow(row);
                throw;
            }
        }
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowInfo(u"등록이 완료되었습니다."_s);
    // Emptied after the save so that a second click does not register the same packages again.
    rgrGridExcel->clearRows();
}

void TfrmJII090::LoadPackageExcel(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcelLoad);
    PackageWorksheet::load(this, rgrGridExcel, 1, prgExcel, lbl_excel_count);
}

void TfrmJII090::bbtCopySeasonClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCopySeason);
    // The dialog starts with the master on this screen and hands back the one it ends with, so a
    // master changed there is the one searched next. It is owned here because its boxes are read
    // after exec returns.
    const std::unique_ptr<TfrmJIH091> dialog(createForm<TfrmJIH091>());
    dialog->setMaster(edt_pkg_master_no->text().trimmed(), lbl_pkg_master_no->text());
    Modal::exec(dialog.get());
    edt_pkg_master_no->setText(dialog->edt_pkg_master_no->text().trimmed());
    lbl_pkg_master_no->setText(dialog->lbl_pkg_master_no->text());
}

// ------------------------------------------------------------------ line panel

void TfrmJII090::bbtAddLineClick(QObject*) {
    requireUsable(bbtAddLine);
    const int row = rgrGrid->currentRow();
    edt_detail_pakage_no->setText(row >= 0 ? rgrGrid->cellText(row, u"PAKAGE_NO"_s) : QString());
    // An empty sequence is what marks the line as new; bbtDetailSaveClick decides by it between
    // adding and changing.
    edt_detail_seq->clear();
    m_lineKey->showNone();
    edt_detail_room_type->setText(u"1"_s);
    edt_detail_nights->setText(u"1"_s);
    for (QLineEdit* edit : {edt_detail_upjang_code, edt_detail_menu_code}) edit->clear();
    for (QLabel* name : {lbl_detail_upjang_name, lbl_detail_menu_name}) name->clear();
    edt_detail_amt->setText(u"0"_s);
    panDetailPkg->show();
    edt_detail_upjang_code->setFocus(Qt::OtherFocusReason);
}

void TfrmJII090::rgrGridMenuDblClick() {
    const int row = rgrGridMenu->currentRow();
    if (row < 0) return;
    auto value = [&](const char* field) { return rgrGridMenu->cellText(row, QLatin1String(field)); };
    edt_detail_pakage_no->setText(value("PAKAGE_NO"));
    edt_detail_seq->setText(value("PAKAGE_SEQ"));
    edt_detail_upjang_code->setText(value("UPJANG_CODE"));
    lbl_detail_upjang_name->setText(value("UPJANG_NAME"));
    edt_detail_menu_code->setText(value("MENU_CODE"));
    lbl_detail_menu_name->setText(value("MENU_NAME"));
    edt_detail_qty->setText(value("PAKAGE_QTY"));
    // Taken from cellValue rather than cellText because the column has a display format with
    // commas. The cast drops a fraction, so 1500.7 becomes 1500; amounts of up to twelve digits,
    // the limit of the box, fit a double exactly.
    edt_detail_amt->setText(QString::number(qint64(rgrGridMenu->cellValue(row, u"PAKAGE_AMT"_s).toDouble())));
    // A test on the first two characters: outlet 1001 brings its room type and nights into the
    // panel, 2010 does not.
    if (value("UPJANG_CODE").startsWith(u"10"_s)) {
        edt_detail_room_type->setText(value("MENU_ITEM1"));
        edt_detail_nights->setText(value("MENU_ITEM2"));
    }
    // Called once the number and sequence stand in their boxes, since these two are the key it was
    // built with.
    m_lineKey->showStored();
    panDetailPkg->show();
}

// Keeps the package number, so the next save adds a line to the same package. Room type and nights
// are left empty here, unlike in bbtAddLineClick, which sets them to 1; the save puts in 1 for an
// empty box, so both ways end with the same values.
void TfrmJII090::bbtDetailNewClick(QObject*) {
    m_lineKey->showNone();
    for (QLineEdit* edit : {edt_detail_seq, edt_detail_room_type, edt_detail_nights, edt_detail_upjang_code,
                            edt_detail_menu_code})
        edit->clear();
    for (QLabel* name : {lbl_detail_upjang_name, lbl_detail_menu_name}) name->clear();
    edt_detail_amt->setText(u"0"_s);
}

void TfrmJII090::bbt_detail_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenOutletHelp(helpKey, u"99"_s, u"2"_s, result, edt_detail_upjang_code->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                   u"UPJANG_NAME"_s, lbl_detail_upjang_name->text());
    // ApplyHelpResult is given just the two widgets, so the result has to be in the label before
    // the call.
    lbl_detail_upjang_name->setText(result);
    ApplyHelpResult(edt_detail_upjang_code, lbl_detail_upjang_name);
    edt_detail_menu_code->setFocus(Qt::OtherFocusReason);
}

void TfrmJII090::bbt_detail_menu_codeClick(QObject*) {
    QString outlet = edt_detail_upjang_code->text().trimmed();
    // Menus are looked up within an outlet, so without its code there is nothing to search in.
    if (outlet.isEmpty()) {
        ShowError(u"영업장코드를 먼저 입력하세요."_s);
        bbt_detail_menu_code->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString search = edt_detail_menu_code->text().trimmed();
    QString code, name;
    if (!PickOutletMenu(search, outlet, code, name)) return;
    edt_detail_menu_code->setText(code);
    lbl_detail_menu_name->setText(name);
}

void TfrmJII090::bbtDetailSaveClick(QObject*) {
    // The key check stands in front of the save, so that a refused entry reaches neither the
    // procedure nor the reload.
    m_lineKey->refuseMovedEntry();
    const QString package = edt_detail_pakage_no->text().trimmed();
    const QString seq = edt_detail_seq->text().trimmed();
    runSave(true, [&] {
        prcLine.clearValues();
        prcLine.setParam(u"APAKAGE_NO"_s, package);
        prcLine.setParam(u"AUPJANG_CODE"_s, edt_detail_upjang_code->text().trimmed());
        prcLine.setParam(u"AMENU_CODE"_s, edt_detail_menu_code->text().trimmed());
        prcLine.setParam(u"APAKAGE_QTY"_s, edt_detail_qty->text().trimmed());
        // Commas are removed before the conversion, so 15,000 and 15000 both arrive as 15000.
        prcLine.setParam(u"APAKAGE_AMT"_s, StrToInt64Safe(RemoveCommas(edt_detail_amt->text())));
        const QString roomType = edt_detail_room_type->text().trimmed();
        const QString nights = edt_detail_nights->text().trimmed();
        prcLine.setParam(u"AMENU_ITEM1"_s, roomType.isEmpty() ? u"1"_s : roomType);
        prcLine.setParam(u"AMENU_ITEM2"_s, nights.isEmpty() ? u"1"_s : nights);
        // The sequence box decides: 2 is sent when it is empty, for a new line, and 1 when it
        // holds a number.
        prcLine.setParam(u"AEDITSTATUS"_s, seq.isEmpty() ? u"2"_s : u"1"_s);
        prcLine.setParam(u"APAKAGE_SEQ"_s, seq.isEmpty() ? QString::number(rgrGridMenu->rowCount() + 1) : seq);
        prcLine.setParam(u"AU_EMP_NO"_s, userId);
        prcLine.setParam(u"AU_IP"_s, localIP);
        prcLine.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // The line is saved; packages removed from the list are not, and stay to be saved or cancelled.
    rgrGrid->post();
    setModified(!changeLog.isEmpty());
    panDetailPkg->hide();
    // Reads by the number that was sent and not by the current row of the upper grid, so the saved
    // line is shown even if the two differ.
    LoadPackageLines(package);
}
