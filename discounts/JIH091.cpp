/*
 * Lists the packages of one master in a base season and saves the changed rows for a target
 * season. Both seasons are bound twice: to the query, which selects by the base season and shows
 * the target one, and to the procedure when saving. A save first looks for the discount rate among
 * the master's packages and stops if it is there. The master comes from setMaster or from the
 * package master window.
 */
#include "discounts/JIH091.h"
#include "discounts/JIH090.h"
#include "discounts/ListColumns.h"
#include "discounts/PackageLists.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// SEASON_CODE in the result is the chosen target season, not the stored one; the stored one is
// compared with the base season in the WHERE clause. YN has no table column behind it and starts
// as null, which gives the check box column a field to write to.
const QString kCopyListSql =
    u"SELECT PAKAGE_NO, PAKAGE_NAME, PKG_MASTER_NO, MEMBER_GROUP_CODE, POS_SALE_YN, COUPON_GUBUN, DC_CODE, GUEST_TYPE, "
    ":SEASON_CODE AS SEASON_CODE, ROOM_TYPE, INWON_CNT, USE_DATE_FROM, USE_DATE_TO, USE_REMARK, SALE_AMT, "
    "CAST(NULL AS VARCHAR(1)) AS YN FROM JI010MS WHERE PKG_MASTER_NO = :PKG_MASTER_NO "
    "AND SEASON_CODE = :BASIN_SEASON_CODE ORDER BY PAKAGE_NO"_s;

}  // namespace

TfrmJIH091::TfrmJIH091(QWidget* parent) : TfrmZZI090(parent, u"frmJIH091"_s, Qt::Dialog) {
    setWindowTitle(u"PKG번호 일괄등록"_s);
    resize(900, 520);
    // Rows come from the search alone, so adding and deleting are taken away here as buttons and
    // below in the grid.
    for (QPushButton* button : {bbtAdd, bbtDelete}) button->hide();

    const LookupField master = addSearchLookup(panSearch, u"패키지마스타"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_no"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_no);
    edt_DcRate = makeEdit(panSearch, u"edt_DcRate"_s, 4);
    edt_DcRate->setFixedWidth(50);
    cmbSeason = makeCombo(panSearch, u"cmbSeason"_s, {});
    cmbBaseSeason = makeCombo(panSearch, u"cmbBaseSeason"_s, {});
    addSearchControls(panSearch, {makeCaption(panSearch, u"할인율"_s), edt_DcRate, makeCaption(panSearch, u"시즌구분"_s),
                                  cmbSeason, makeCaption(panSearch, u"기준시즌"_s), cmbBaseSeason});

    chkAllCheck = new QCheckBox(u"Y/N All Check"_s, panButtons);
    chkAllCheck->setObjectName(u"chkAllCheck"_s);
    addBarButton(chkAllCheck);

    addListColumns(rgrGrid,
                   {{"PAKAGE_NO", "PKG번호", 0},          {"PAKAGE_NAME", "패키지명", 200},  {"PKG_MASTER_NO", "패키지마스타번호", 0},
                    {"MEMBER_GROUP_CODE", "회원구분", 60}, {"POS_SALE_YN", "POS판매여부", 0}, {"COUPON_GUBUN", "쿠폰구분", 60},
                    {"DC_CODE", "할인율", 50},             {"GUEST_TYPE", "우대구분", 60},    {"SEASON_CODE", "시즌구분", 60},
                    {"ROOM_TYPE", "객실형", 50},           {"INWON_CNT", "인원수", 50},       {"USE_DATE_FROM", "시작일", 0},
                    {"USE_DATE_TO", "종료일", 0},          {"USE_REMARK", "비고", 0},          {"SALE_AMT", "판매금액", 90}});
    // Both number columns are replaced at the index found by field name, which keeps their place
    // in the list. INWON_CNT is locked; SALE_AMT isn't, since the amount may be edited before
    // copying.
    rgrGrid->setColumn(rgrGrid->columnIndex(u"INWON_CNT"_s),
                       GridColumn(u"INWON_CNT"_s, u"인원수"_s, 50).lock().align(Qt::AlignRight).type(GridDataType::Long).format(u"#,0"_s));
    rgrGrid->setColumn(rgrGrid->columnIndex(u"SALE_AMT"_s),
                       GridColumn(u"SALE_AMT"_s, u"판매금액"_s, 90).align(Qt::AlignRight).type(GridDataType::Long)
                           .format(u"#,0"_s).number());
    rgrGrid->addColumn(GridColumn(u"YN"_s, u"Y/N"_s, 40).checkBox(u"Y"_s, u"N"_s).align(Qt::AlignHCenter));
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);

    qryQuery.setSql(kCopyListSql);
    prcProc.setProcName(u"PR_JIH091_01"_s);
    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    // clicked is emitted for the user's clicks and not for setChecked, so unticking the box after
    // a search doesn't mark the fresh rows as changed.
    connect(chkAllCheck, &QCheckBox::clicked, this, [this] { guard([this] { chkAllCheckClick(); }); });
}

void TfrmJIH091::FormCreate() {
    TfrmZZI090::FormCreate();
    PackageLists::fillSeasons(cmbSeason, u"\r\r에러내용:\r"_s);
    PackageLists::fillSeasons(cmbBaseSeason, u"\r\r에러내용:\r"_s);
    // Index 1 is the second entry; a list with one entry or none keeps its selection.
    for (QComboBox* combo : {cmbSeason, cmbBaseSeason})
        if (combo->count() > 1) combo->setCurrentIndex(1);
    edt_DcRate->setFocus(Qt::OtherFocusReason);
}

// The caller frees the dialog after reading its master.
void TfrmJIH091::FormClose() {}

void TfrmJIH091::setMaster(const QString& number, const QString& name) {
    edt_pkg_master_no->setText(number);
    lbl_pkg_master_no->setText(name);
}

void TfrmJIH091::bbt_pkg_master_noClick(QObject*) {
    QString number, name, kind;
    // The return value isn't needed: without a choice the three strings come back empty, and the
    // master fields are emptied with them.
    PickPackageMaster(number, name, kind);
    setMaster(number, name);
}

void TfrmJIH091::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"PKG_MASTER_NO"_s, edt_pkg_master_no->text().trimmed());
    qryQuery.setParam(u"SEASON_CODE"_s, PackageLists::chosenCode(cmbSeason));
    qryQuery.setParam(u"BASIN_SEASON_CODE"_s, PackageLists::chosenCode(cmbBaseSeason));
    TfrmZZI090::bbtSearchClick(sender);
    // The new rows have a null YN, so the box starts unticked to match them.
    chkAllCheck->setChecked(false);
}

// Ticking or unticking the box marks every row: each counts as changed.
void TfrmJIH091::chkAllCheckClick() {
    requireUsable(chkAllCheck);
    const QString value = chkAllCheck->isChecked() ? u"Y"_s : u"N"_s;
    // Closes a cell edit still in progress before the loop writes to the rows.
    rgrGrid->post();
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        rgrGrid->setCell(row, u"YN"_s, value);
        GridAfterPost(rgrGrid, row);
    }
    setModified(true);
}

void TfrmJIH091::bbtSaveClick(QObject* sender) {
    qryTemp.setSql(u"SELECT PAKAGE_NO FROM JI010MS WHERE PKG_MASTER_NO = :PKG_MASTER_NO AND DC_CODE = :DC_CODE"_s);
    qryTemp.setParam(u"PKG_MASTER_NO"_s, edt_pkg_master_no->text().trimmed());
    qryTemp.setParam(u"DC_CODE"_s, edt_DcRate->text().trimmed());
    qryTemp.open();
    // One package of this master with the typed rate is enough to refuse the save, whatever its
    // season.
    const bool taken = !qryTemp.isEmpty();
    qryTemp.close();
    if (taken) {
        ShowInfo(u"이미 등록된 할인율입니다. 확인하시기 바랍니다."_s);
        return;
    }
    // The names are easy to swap: ASEASON takes the base season and ASEASON_CODE the target
    // season.
    prcProc.setParam(u"ASEASON"_s, PackageLists::chosenCode(cmbBaseSeason));
    prcProc.setParam(u"ASEASON_CODE"_s, PackageLists::chosenCode(cmbSeason));
    TfrmZZI090::bbtSaveClick(sender);
}
