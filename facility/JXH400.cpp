/*
 * Lets the user choose one department from a list in a modal window. PickDepartment creates the
 * window, has FormShow query the departments valid today, and hands the window to execAndFree. A
 * double click puts the row's code and name into ResultCode and ResultName and accepts; the close
 * button rejects. The callback copies the two results out while the window still exists.
 */
#include "facility/JXH400.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include <memory>

namespace {

// Departments valid today (their dates kept as "yyyy-mm-dd"), without the accounting type "4"
// and the codes that stand for no department of their own.
const QString kDepartmentsSql = QStringLiteral(
    "SELECT DEPT_CODE, DEPT_NAME FROM QA160MS_DATE WHERE BGN_DATE <= :TODAY AND END_DATE >= :TODAY "
    "AND COALESCE(DEPT_TYPE, ' ') <> '4' AND DEPT_CODE NOT IN ('0000', '0308', '0388', '0309', '0318', '0353', '0390') "
    "ORDER BY DEPT_CODE");

}  // namespace

TfrmJXH400::TfrmJXH400(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJXH400"), Qt::Dialog) {
    setWindowTitle(QStringLiteral("부서 조회"));
    setFixedSize(360, 480);
    for (QWidget* w : {static_cast<QWidget*>(panSearch), static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd),
                       static_cast<QWidget*>(bbtDelete)})
        w->hide();
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    rgrGrid->addColumn(GridColumn(QStringLiteral("DEPT_CODE"), QStringLiteral("코드"), 60));
    rgrGrid->addColumn(GridColumn(QStringLiteral("DEPT_NAME"), QStringLiteral("코드 명"), 220).bytes(60));
    qryQuery.setSql(kDepartmentsSql);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
}

void TfrmJXH400::FormShow() {
    // Passed as text in the form the dates are kept in, so that comparing characters orders them
    // like days.
    qryQuery.setParam(QStringLiteral("TODAY"), Clock::now().date().toString(QStringLiteral("yyyy-MM-dd")));
    reloadGrid();
    EnterEditMode();
}

void TfrmJXH400::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    // Without a current row there is nothing to accept, so the window stays open.
    if (row < 0) return;
    ResultCode = rgrGrid->cellText(row, QStringLiteral("DEPT_CODE"));
    ResultName = rgrGrid->cellText(row, QStringLiteral("DEPT_NAME"));
    done(QDialog::Accepted);
}

void TfrmJXH400::bbtCloseClick(QObject*) {
    requireUsable(bbtClose);
    done(QDialog::Rejected);
}

bool PickDepartment(QString& code, QString& name) {
    code.clear();
    name.clear();
    std::unique_ptr<TfrmJXH400> owned(createForm<TfrmJXH400>());
    owned->FormShow();
    // Until here the unique_ptr frees the window should FormShow throw. It must let go before
    // execAndFree, which frees the window itself.
    TfrmJXH400* window = owned.release();
    return Modal::execAndFree(window, [&] {
        code = window->ResultCode;
        name = window->ResultName;
    });
}
