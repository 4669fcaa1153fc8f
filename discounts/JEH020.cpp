/*
 * Lists the entries of BA040MS whose number begins with 9, filtered by name, and lets the user
 * pick one. The constructor sets up the search field, the columns, the statement and the save
 * procedure; the base class runs the search once the pattern is bound. A double click copies the
 * chosen row into ResultNo and ResultName and closes the window.
 */
#include "discounts/JEH020.h"
#include "framework/HelpTypes.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJEH020::TfrmJEH020(QWidget* parent) : TfrmZZH080(parent, u"frmJEH020"_s) {
    setWindowTitle(u"비회원 우대번호"_s);
    edt_member_name = makeEdit(panSearch, u"edt_member_name"_s, 30);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"우대번호 명"_s));
    line->addWidget(edt_member_name);
    addSearchCondition(panSearch, line);

    rgrGrid->addColumn(GridColumn(u"MEMBER_NO"_s, u"비회원번호"_s, 90).lock().bytes(10));
    rgrGrid->addColumn(GridColumn(u"MEMBER_NAME"_s, u"비회원할인명"_s, 180).bytes(50));
    rgrGrid->addColumn(GridColumn(u"USE_DATE_TO"_s, u"사용제한일자"_s, 90).bytes(10));
    // The backslash is the escape character of the LIKE, so a pattern bound to TEXT has to put one
    // before a % or _ that is meant literally.
    qryQuery.setSql(u"SELECT MEMBER_NO, MEMBER_NAME, USE_DATE_TO FROM BA040MS WHERE MEMBER_NO LIKE '9%' "
                    "AND MEMBER_NAME LIKE :TEXT ESCAPE '\\' ORDER BY MEMBER_NO"_s);
    prcProc.setProcName(u"PR_JEH020_01"_s);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
}

// An empty name lists every number.
void TfrmJEH020::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"TEXT"_s, containsPattern(edt_member_name->text().trimmed()));
    TfrmZZH080::bbtSearchClick(sender);
}

// A row not saved yet has no number to hand back.
void TfrmJEH020::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0 || rgrGrid->cellText(row, u"MEMBER_NO"_s).isEmpty()) return;
    // Both results are filled before the close, so they are ready for the caller; closing without
    // a double click leaves them as they were.
    ResultNo = rgrGrid->cellText(row, u"MEMBER_NO"_s);
    ResultName = rgrGrid->cellText(row, u"MEMBER_NAME"_s);
    bbtCloseClick(bbtClose);
}
