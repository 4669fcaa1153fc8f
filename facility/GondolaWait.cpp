#include "facility/GondolaWait.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QScopeGuard>
#include <QShowEvent>
#include <utility>

namespace {

constexpr int kListWidth = 430;

}  // namespace

void addRunningCountColumns(DataGrid* grid) {
    const int issued = grid->addColumnGroup(QStringLiteral("발권"));
    grid->addColumn(thousandsColumn("SALE_QTY", "수량", 70).inGroup(issued));
    grid->addColumn(thousandsColumn("TOT_SALE_QTY", "누계", 70).inGroup(issued));
    const int checked = grid->addColumnGroup(QStringLiteral("검표"));
    grid->addColumn(thousandsColumn("IN_CNT", "수량", 70).inGroup(checked));
    grid->addColumn(thousandsColumn("TOT_IN_CNT", "누계", 70).inGroup(checked));
    const int unchecked = grid->addColumnGroup(QStringLiteral("미검표"));
    GridColumn running = thousandsColumn("NO_INCNT", "미검표누계", 70).inGroup(unchecked);
    running.width = 90;
    grid->addColumn(running);
}

GondolaWaitScreen::GondolaWaitScreen(QWidget* parent, const QString& formName, const QString& procName,
                                     const ListQueries& list)
    : TfrmZZI080(parent, formName) {
    // Rows can only be ticked: the procedure cannot tell a new or deleted row from a change.
    bbtAdd->hide();
    bbtDelete->hide();

    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(84);
    chk_PassTime = new QCheckBox(QStringLiteral("지난시간 제외"), panSearch);
    chk_PassTime->setObjectName(QStringLiteral("chk_PassTime"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("영 업 일 자")), med_sale_date, chk_PassTime});

    // The list on the left, the detail on the right.
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    Panel1->setFixedWidth(kListWidth);
    QHBoxLayout* bodyRow = putGridPanelInRow(body);
    rgrDetail = makeListGrid(body, QStringLiteral("rgrDetail"));
    bodyRow->addWidget(rgrDetail, 1);

    qryTotal.setSql(list.total);
    qryExcept.setSql(list.except);
    ownQuery(&qryTotal);
    ownQuery(&qryExcept);
    ownQuery(&qryDetail);
    prcProc.setProcName(procName);
}

void GondolaWaitScreen::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void GondolaWaitScreen::FormShow() { med_sale_date->setText(DashDate(TodayYmd())); }

QString GondolaWaitScreen::searchedDay() const { return dateParam(med_sale_date); }

void GondolaWaitScreen::bbtSearchClick(QObject* sender) {
    qryQuery.setSql((chk_PassTime->isChecked() ? qryExcept : qryTotal).sql());
    qryQuery.setParam(QStringLiteral("SALE_DATE"), searchedDay());
    TfrmZZI080::bbtSearchClick(sender);
    if (rgrGrid->rowCount() > 0)
        LoadDetail();
    else if (!m_creating)
        createDay();
}

// The day has no rows yet: a row with only its date, saved, makes the procedure create them.
// Answering No leaves the day as it is; the next search asks again.
void GondolaWaitScreen::createDay() {
    const QString day = searchedDay();
    if (day.isEmpty()) return;
    const int row = rgrGrid->appendRow();
    rgrGrid->setCell(row, 0, day);
    rgrGrid->setRowState(row, RowState::Inserted);
    rgrGrid->setCurrentRow(row);
    GridAfterPost(rgrGrid, row);
    setModified(true);
    m_creating = true;
    const auto done = qScopeGuard([this] { m_creating = false; });
    bbtSaveClick(bbtSave);
    if (isModified()) {  // not saved
        changeLog.clear();
        rgrGrid->clearRows();
        setModified(false);
    }
}

// A save ends with the day searched again, so that the boarding times show as stored; answered
// No, it ends the same way and the changes are dropped. Only the creation of a day's blocks,
// answered No, ends there: searching again would find the day empty and ask again, without end.
void GondolaWaitScreen::bbtSaveClick(QObject* sender) {
    TfrmZZI080::bbtSaveClick(sender);
    if (m_creating && isModified()) return;
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

void GondolaWaitScreen::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    rgrDetail->clearRows();
}

void GondolaWaitScreen::loadDetailRows() {
    WaitCursor hourglass;
    qryDetail.close();
    qryDetail.setParam(QStringLiteral("SALE_DATE"), searchedDay());
    qryDetail.open();
    rgrDetail->clearRows();
    rgrDetail->appendRecords(qryDetail);
    qryDetail.close();
}
