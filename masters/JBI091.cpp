/*
 * Adapts the shared PosLayoutScreen to arranging an outlet's menu buttons, by supplying the button
 * query, the menu item values and the class column through overrides. Hotel F&B outlets work
 * differently: a second grid takes the place of the button grid and lists their menus by middle
 * type, filled by listHotelMenus. The search, the type button and the cancel each end in
 * applyLayout, which picks the grid and buttons that fit the outlet. For hotel outlets, choosing a
 * menu on the right also narrows the list on the left to that menu's type.
 */
#include "masters/JBI091.h"
#include "framework/Guard.h"
#include "framework/JIH092.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "masters/JBR091.h"
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

KAVO_REGISTER_SCREEN(TfrmJBI091)

namespace {

// The buttons of the outlet's POS menu screen, with the names of their groups and menus.
const QString kButtonsSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, A.MENU_CODE, A.MENU_GROUP_NO, "
    "(SELECT G.MENU_GROUP_NAME FROM JB030MS G WHERE G.UPJANG_CODE = A.UPJANG_CODE AND G.MENU_GROUP_NO = A.MENU_GROUP_NO) "
    "AS MENU_GROUP_NAME, A.MENU_NO, A.DISPLAY_SEQ, B.MENU_NAME "
    "FROM JB030DT A JOIN JB010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE "
    "WHERE A.UPJANG_CODE = :UPJANG_CODE AND (A.MENU_GROUP_NO = :MENU_GROUP OR :MENU_GROUP IS NULL) "
    "AND B.MENU_NAME LIKE :MENU_NAME ESCAPE '\\' AND B.MENU_ITEM1 = '1' AND B.MENU_ITEM2 = '1' AND B.MENU_ITEM3 = '1' "
    "AND B.MENU_ITEM4 = '1' AND B.MENU_ITEM5 = '1' "
    "ORDER BY A.DISPLAY_SEQ, A.MENU_GROUP_NO, A.MENU_NO");

// A hotel F&B outlet's menus in use, the middle menu type in place of the group.
const QString kHotelMenusSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, A.MENU_CODE, A.TYPE_CODE_2 AS MENU_GROUP_NO, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_2) "
    "AS MENU_GROUP_NAME, A.MENU_NAME, '' AS DISPLAY_SEQ, '' AS MENU_NO "
    "FROM JB010MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND (A.TYPE_CODE_2 = :TYPE_CODE OR :TYPE_CODE IS NULL) "
    "AND A.MENU_NAME LIKE :MENU_NAME ESCAPE '\\' AND A.USE_YN = 'Y' AND A.MENU_ITEM1 = '1' AND A.MENU_ITEM2 = '1' "
    "AND A.MENU_ITEM3 = '1' AND A.MENU_ITEM4 = '1' AND A.MENU_ITEM5 = '1' "
    "ORDER BY A.MENU_NAME, A.MENU_CODE");

}  // namespace

TfrmJBI091::TfrmJBI091(QWidget* parent) : PosLayoutScreen(parent, QStringLiteral("frmJBI091")) {
    setWindowTitle(QStringLiteral("POS 메뉴 화면 구성"));
    edt_MenuName = makeEdit(panSearch, QStringLiteral("edt_MenuName"), 20);
    // Never shown by this class, but it must exist: searchMenuName and the hotel search read their
    // name filter from it.
    edt_MenuName->hide();

    rgrGridHotelFB = makeListGrid(panGrids, QStringLiteral("rgrGridHotelFB"));
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("업장코드"), 60).bytes(4).hide());
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 80).bytes(13));
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("MENU_GROUP_NO"), QStringLiteral("분류번호"), 60).bytes(6));
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("MENU_GROUP_NAME"), QStringLiteral("분류명"), 100).bytes(50));
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 160).bytes(30));
    // For hotel outlets the query selects blanks for this column and MENU_NO, so both are hidden.
    // The group columns carry the middle type and its name instead.
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("DISPLAY_SEQ"), QStringLiteral("Display순서"), 50).bytes(3).hide());
    rgrGridHotelFB->addColumn(GridColumn(QStringLiteral("MENU_NO"), QStringLiteral("메뉴No"), 50).bytes(3).hide());
    // The cast is not checked, so the base must have given panGrids a QGridLayout before this
    // constructor body runs.
    static_cast<QGridLayout*>(panGrids->layout())->addWidget(rgrGridHotelFB, 0, 0);
    // Stays hidden until applyLayout finds a hotel F&B outlet.
    rgrGridHotelFB->hide();
    ownQuery(&qryHotelFB);
    qryHotelFB.setSql(kHotelMenusSql);

    bbtPreview = makeActionButton(panPosMenuBar, QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), 85);
    panPosMenuBar->layout()->addWidget(bbtPreview);
    onClick(bbtPreview, [this] { bbtPreviewClick(bbtPreview); });
    connect(rgrGridMenu, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridMenuRowChange(); }); });
}

// Both item values are the "1" that the two menu queries above require of MENU_ITEM1 and
// MENU_ITEM2.
QString TfrmJBI091::menuItem1() const { return QStringLiteral("1"); }
QString TfrmJBI091::menuItem2() const { return QStringLiteral("1"); }
QString TfrmJBI091::searchMenuName() const { return edt_MenuName->text(); }

// The group may be left open, as the statement has an IS NULL branch for it. The name has none,
// and LIKE with a null matches no row, so namePattern must always be a real pattern.
void TfrmJBI091::setButtonQuery(const QString& group, const QString& namePattern) {
    qryQuery.setSql(kButtonsSql);
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryQuery.setParam(QStringLiteral("MENU_GROUP"), groupParam(group));
    qryQuery.setParam(QStringLiteral("MENU_NAME"), namePattern);
}

void TfrmJBI091::applyLayout() {
    // Exactly one of the two left grids is visible. The hotel list only shows menus and has no
    // buttons to arrange, so the controls for moving, deleting and saving go away with the button
    // grid.
    const bool hotel = isHotelFnbOutlet();
    rgrGridHotelFB->setVisible(hotel);
    rgrGrid->setVisible(!hotel);
    sbtListD2S->setVisible(!hotel);
    bbtDelete->setVisible(!hotel);
    bbtSave->setVisible(!hotel);
}

void TfrmJBI091::afterButtonSearch() {
    // The first list uses the fields of the search bar; sbtTypeEnterClick later narrows it with
    // the second set of fields.
    if (isHotelFnbOutlet()) listHotelMenus(edt_search_menu_group_no->text(), namePattern(edt_MenuName->text()));
    applyLayout();
}

void TfrmJBI091::listHotelMenus(const QString& typeCode, const QString& namePattern) {
    qryHotelFB.close();
    qryHotelFB.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryHotelFB.setParam(QStringLiteral("TYPE_CODE"), typeCode);
    qryHotelFB.setParam(QStringLiteral("MENU_NAME"), namePattern);
    qryHotelFB.open();
    // Cleared only after the query has opened, so a failing query leaves the old rows. Without the
    // clear, each call would add its rows to those of the last one.
    rgrGridHotelFB->clearRows();
    rgrGridHotelFB->appendRecords(qryHotelFB);
    qryHotelFB.close();
}

void TfrmJBI091::sbtTypeEnterClick(QObject* sender) {
    // Other outlets keep the base's handling; only hotel outlets fill the second grid.
    if (!isHotelFnbOutlet()) {
        PosLayoutScreen::sbtTypeEnterClick(sender);
        applyLayout();
        return;
    }
    listHotelMenus(edt_search_menu_group_no2->text(), namePattern(edt_MenuName2->text()));
    applyLayout();
}

// The left side follows the middle type of the menu chosen on the right.
void TfrmJBI091::rgrGridMenuRowChange() {
    if (!isHotelFnbOutlet()) return;
    const int row = rgrGridMenu->currentRow();
    if (row < 0) return;
    // The type field must be set before the click handler runs, because that handler reads it. A
    // menu of type "0102" puts "0102" into the field, and the left grid then lists the menus of
    // "0102".
    edt_search_menu_group_no2->setText(rgrGridMenu->cellText(row, QStringLiteral("TYPE_CODE_2")));
    sbtTypeEnterClick(sbtTypeEnter);
    // Every row listed for one type bears the same type name, so the first row will do. Without a
    // type code the rows may be of several types, and without rows there is no name, so the label
    // is then emptied.
    lbl_Search_menu_group_name2->setText(rgrGridHotelFB->rowCount() > 0 && !edt_search_menu_group_no2->text().isEmpty()
                                             ? rgrGridHotelFB->cellText(0, QStringLiteral("MENU_GROUP_NAME"))
                                             : QString());
}

void TfrmJBI091::bbtCancelClick(QObject* sender) {
    PosLayoutScreen::bbtCancelClick(sender);
    // This grid belongs to this class, so it is emptied here in addition to what the base does.
    rgrGridHotelFB->clearRows();
    applyLayout();
}

// The menu classes of the outlet's kind: its F&B summary code tells hotel F&B ("2", "3") from ski
// ("5"); for others the column stays as the last menu screen left it, or else general menus'.
QString TfrmJBI091::menuClassColumn() {
    SqlQuery outlet;
    outlet.setSql(QStringLiteral("SELECT MIS_FNB_SUM_CODE FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"));
    outlet.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    outlet.open();
    // Only the first character decides: "21" gives "2" and so ITEM5, "50" gives ITEM6. An outlet
    // that is not found has an empty kind and takes the last line.
    const QString kind = outlet.isEmpty() ? QString() : outlet.cellText(0, 0).left(1);
    if (kind == u"2" || kind == u"3") return QStringLiteral("ITEM5");
    if (kind == u"5") return QStringLiteral("ITEM6");
    // ITEM7 is used only while no screen has set a column. After a class look-up in TfrmJBI090,
    // for example, this returns ITEM5.
    return helpItemColumn.isEmpty() ? QStringLiteral("ITEM7") : helpItemColumn;
}

void TfrmJBI091::pickType(const QString& mode, QLineEdit* edit, QLabel* label) {
    const std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = mode;
    picker->TargetOutlet = edt_search_upjang_code->text();
    picker->LargeTypeCode = edt_type_code_1->text();
    Modal::exec(picker.get());
    // Copied without a test, so an empty result empties the field and its label.
    edit->setText(picker->ResultCode);
    label->setText(picker->ResultName);
}

void TfrmJBI091::bbt_type_code_1Click(QObject*) { pickType(QStringLiteral("11"), edt_type_code_1, lbl_type_name_1); }

void TfrmJBI091::bbt_type_code_2Click(QObject*) { pickType(QStringLiteral("12"), edt_type_code_2, lbl_type_name_2); }

// Each preview is a window of its own, independent of the screen and of the others.
void TfrmJBI091::bbtPreviewClick(QObject*) {
    auto* window = new TfrmJBR091;
    // The global names the newest preview only; earlier windows stay open but are no longer
    // reached through it.
    frmJBR091 = window;
    window->ReportKind = isHotelFnbOutlet() ? QStringLiteral("1") : QStringLiteral("2");
    // The values are told apart by their order: outlet, group, name pattern. Outlet "0001", group
    // "02" and name "김치" give "/rp [0001] [02] [%김치%]"; an empty name leaves "[%%]". Kind and
    // parameters are both set before the window is shown.
    window->ReportParams = QStringLiteral("/rp [") + edt_search_upjang_code->text() + QStringLiteral("]") + QStringLiteral(" [") +
                           edt_search_menu_group_no2->text() + QStringLiteral("]") + QStringLiteral(" [") +
                           QStringLiteral("%") + edt_MenuName2->text() + QStringLiteral("%") + QStringLiteral("]");
    window->show();
}
