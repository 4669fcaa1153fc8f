/*
 * Offers a read-only member list from which one row is picked. The typed text becomes a LIKE
 * pattern in bbtSearchClick, the base class runs the query, and a double click puts number and
 * name into the result fields and closes the window. Nothing here writes to the database.
 */
#include "discounts/JEH040.h"
#include "framework/HelpTypes.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJEH040* frmJEH040 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJEH040, frmJEH040)

TfrmJEH040::TfrmJEH040(QWidget* parent) : TfrmZZH080(parent, u"frmJEH040"_s) {
    setWindowTitle(u"회원 조회"_s);
    for (QPushButton* button : {bbtAdd, bbtDelete, bbtSave}) button->hide();
    edt_member_name = makeEdit(panSearch, u"edt_member_name"_s, 30);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"회 원 명"_s));
    line->addWidget(edt_member_name);
    addSearchCondition(panSearch, line);

    rgrGrid->addColumn(GridColumn(u"MEMBER_NO"_s, u"회원번호"_s, 100).lock().bytes(0));
    rgrGrid->addColumn(GridColumn(u"MEMBER_NAME"_s, u"회원명"_s, 200).lock().bytes(0));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    // One pattern is tested against both columns, so typing 12 finds a member numbered 0123 as
    // well as one with 12 in the name.
    qryQuery.setSql(u"SELECT MEMBER_NO, MEMBER_NAME FROM BA020MS WHERE MEMBER_NAME LIKE :TEXT ESCAPE '\\' "
                    "OR MEMBER_NO LIKE :TEXT ESCAPE '\\' ORDER BY MEMBER_NO"_s);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
}

void TfrmJEH040::bbtSearchClick(QObject* sender) {
    // Blanks around the text are dropped first; otherwise a trailing blank would become part of
    // the pattern and miss names.
    qryQuery.setParam(u"TEXT"_s, containsPattern(edt_member_name->text().trimmed()));
    TfrmZZH080::bbtSearchClick(sender);
}

void TfrmJEH040::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    // Without a current row the window stays open and the results keep their values.
    if (row < 0) return;
    ResultNo = rgrGrid->cellText(row, u"MEMBER_NO"_s);
    ResultName = rgrGrid->cellText(row, u"MEMBER_NAME"_s);
    bbtCloseClick(bbtClose);
}
