/*
 * Sets up a read-only list entirely in its constructor, which gives the inherited query its
 * statement and the inherited grid the columns to show, without opening the query itself.
 */
#include "masters/JBI097.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QPushButton>

TfrmJBI097* frmJBI097 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJBI097, frmJBI097)

namespace {

// JB010MS can hold several price rows for one outlet and menu code, so MAX reduces their names to
// one; a bare subquery would fail on the second row. With no matching menu the name is null and
// the division row is still listed.
const QString kDivisionSql = QStringLiteral(
    "SELECT A.LIFT_SEASON, A.LIFT_UPJANG_CODE, A.LIFT_MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M "
    "WHERE M.UPJANG_CODE = A.LIFT_UPJANG_CODE AND M.MENU_CODE = A.LIFT_MENU_CODE) AS LIFT_MENU_NAME, "
    "A.DIV_MENU_CODE1, A.DIV_AMT1, A.DIV_MENU_CODE2, A.DIV_AMT2, A.DIV_MENU_CODE3, A.DIV_AMT3, "
    "A.DIV_MENU_CODE4, A.DIV_AMT4, A.DIV_MENU_CODE5, A.DIV_AMT5 FROM JB050MS A "
    "ORDER BY A.LIFT_SEASON, A.LIFT_UPJANG_CODE, A.LIFT_MENU_CODE");

}  // namespace

TfrmJBI097::TfrmJBI097(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJBI097")) {
    setWindowTitle(QStringLiteral("리프트 매출 배분 내역"));
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    qryQuery.setSql(kDivisionSql);

    rgrGrid->addColumn(GridColumn(QStringLiteral("LIFT_SEASON"), QStringLiteral("시즌"), 50).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LIFT_UPJANG_CODE"), QStringLiteral("리프트영업장"), 80).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LIFT_MENU_CODE"), QStringLiteral("리프트메뉴"), 90).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LIFT_MENU_NAME"), QStringLiteral("리프트메뉴명"), 140).bytes(0));
    // The field names built here must match the columns selected in kDivisionSql: i = 3 gives
    // DIV_MENU_CODE3 and DIV_AMT3. A further pair needs both the statement and this limit
    // extended.
    for (int i = 1; i <= 5; ++i) {
        rgrGrid->addColumn(
            GridColumn(QStringLiteral("DIV_MENU_CODE%1").arg(i), QStringLiteral("배분메뉴%1").arg(i), 90).bytes(0));
        rgrGrid->addColumn(GridColumn(QStringLiteral("DIV_AMT%1").arg(i), QStringLiteral("배분금액%1").arg(i), 80)
                               .align(Qt::AlignRight)
                               .type(GridDataType::Long)
                               .format(QStringLiteral("#,##0")));
    }
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
}
