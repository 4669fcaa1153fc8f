#include "framework/ZZH090.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QPushButton>

TfrmZZH090* frmZZH090 = nullptr;

TfrmZZH090::TfrmZZH090(QWidget* parent, const QString& formName) : TfrmZZI090(parent, formName, Qt::Dialog) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(420, 460);
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();

    rgrGrid->addColumn(GridColumn(QStringLiteral("CODE"), QStringLiteral("코드"), 100).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("NAME"), QStringLiteral("명칭"), 260).bytes(0));
    rgrGrid->setReadOnly(true);
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);
    rgrGrid->setRowSelect(true);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
}

void TfrmZZH090::FormClose() {}

void TfrmZZH090::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    guard([this] {
        ResultCode.clear();
        ResultName.clear();
        if (!bbtSearch->isEnabled()) bbtCancelClick(bbtCancel);  // shown once more: start afresh
        bbtSearchClick(bbtSearch);
    });
}

void TfrmZZH090::bbtSearchClick(QObject* sender) {
    qryQuery.setSql(SqlText);
    qryQuery.clearParams();
    const auto bind = [this](const QString& name, const QString& value) {
        if (!value.trimmed().isEmpty() && qryQuery.paramNames().contains(name.toUpper())) qryQuery.setParam(name, value);
    };
    bind(QStringLiteral("Param1"), Param1Value);
    bind(QStringLiteral("Param2"), Param2Value);
    try {
        TfrmZZI090::bbtSearchClick(sender);
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
}

void TfrmZZH090::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrGrid->clearRows();
}

void TfrmZZH090::GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) {
    if (grid == rgrGrid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        key = 0;
        rgrGridDblClick();
        return;
    }
    TfrmZZI090::GridKeyDown(grid, key, shift);
}

void TfrmZZH090::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    ResultCode = rgrGrid->cellText(row, 0);
    ResultName = rgrGrid->cellText(row, 1);
    bbtCloseClick(bbtClose);
}
