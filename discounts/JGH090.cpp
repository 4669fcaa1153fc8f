#include "discounts/JGH090.h"
#include "framework/Guard.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

TfrmJGH090* frmJGH090 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGH090, frmJGH090)

TfrmJGH090::TfrmJGH090(QWidget* parent) : TfrmZZH080(parent, u"frmJGH090"_s) {
    setWindowTitle(u"우대번호 선택"_s);
    rgrGrid->addColumn(GridColumn(u"MEMBER_NO"_s, u"우대번호(시설)"_s, 100).lock().bytes(10));
    rgrGrid->addColumn(GridColumn(u"MEMBER_NAME"_s, u"우대번호 명"_s, 160).lock().bytes(50));
    rgrGrid->addColumn(GridColumn(u"BIRTH_DAY"_s, u"우대번호(객실)"_s, 100).lock().bytes(20));
    // The stored end date rides along unseen: a saved row hands it back to the procedure as it
    // is, so saving from this window never clears a number's end date.
    rgrGrid->addColumn(GridColumn(u"USE_DATE_TO"_s, u"사용제한일자"_s, 0).lock().hide());
    qryQuery.setSql(u"SELECT MEMBER_NO, MEMBER_NAME, BIRTH_DAY, USE_DATE_TO FROM BA040MS "
                    "WHERE MEMBER_NO LIKE '9%' AND CALENDAR_CODE = 'Y' ORDER BY MEMBER_NO"_s);
    prcProc.setProcName(u"PR_JEH020_01"_s);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
}

void TfrmJGH090::showEvent(QShowEvent* event) {
    TfrmZZH080::showEvent(event);
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

// Every showing starts afresh with the whole list.
void TfrmJGH090::FormShow() {
    ResultNo.clear();
    ResultName.clear();
    ResultNo2.clear();
    if (bbtCancel->isEnabled()) bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

// A row not saved yet has no number to hand back.
void TfrmJGH090::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0 || rgrGrid->cellText(row, u"MEMBER_NO"_s).isEmpty()) return;
    ResultNo = rgrGrid->cellText(row, u"MEMBER_NO"_s);
    ResultName = rgrGrid->cellText(row, u"MEMBER_NAME"_s);
    ResultNo2 = rgrGrid->cellText(row, u"BIRTH_DAY"_s);
    bbtCloseClick(bbtClose);
}
