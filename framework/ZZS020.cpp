/*
 * Puts a result grid and a side panel into the search screen and ties the grid to cdsQuery: a
 * change in the data set reloads the grid, and the record buttons move the grid's row, not the
 * data set directly. Each search rebuilds the column chooser, whose items match the grid's columns
 * by position alone. The Excel export takes its records from the same data set and its columns
 * from the grid, so it needs an active result.
 */
#include "framework/ZZS020.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/StatusPanels.h"
#include "framework/WaitCursor.h"
#include "framework/Worksheet.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include <QBoxLayout>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>

TfrmZZS020::TfrmZZS020(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZS010(parent, formName, flags) {
    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    auto* mainLayout = new QHBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    splSplitter = new QSplitter(Qt::Horizontal, panMain);
    splSplitter->setObjectName(QStringLiteral("splSplitter"));
    splSplitter->setChildrenCollapsible(false);
    mainLayout->addWidget(splSplitter);
    rgrGrid = makeListGrid(splSplitter, QStringLiteral("rgrGrid"));
    rgrGrid->setRecordSet(&cdsQuery);
    panInfo = new QFrame(splSplitter);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->hide();
    splSplitter->addWidget(rgrGrid);
    splSplitter->addWidget(panInfo);
    // Only the grid has a stretch factor, so it takes the extra width when the window grows while
    // panInfo keeps its own.
    splSplitter->setStretchFactor(0, 1);
    cdsQuery.setChangeHandler([this] { rgrGrid->reloadRecordSet(); });

    popGrid = new QMenu(this);
    popGrid->setObjectName(QStringLiteral("popGrid"));
    QTableView* table = rgrGrid->view();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area such as QTableView reports this position in viewport coordinates, so it is the
    // viewport that maps it; mapping from the table would shift the menu by the size of the
    // headers.
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint& pos) {
        guard([&] { popGridPopup(table->viewport()->mapToGlobal(pos)); });
    });

    onClick(sbtFirst, [this] { sbtFirstClick(sbtFirst); });
    onClick(sbtPrior, [this] { sbtPriorClick(sbtPrior); });
    onClick(sbtNext, [this] { sbtNextClick(sbtNext); });
    onClick(sbtLast, [this] { sbtLastClick(sbtLast); });
    onClickOrHotkey(bbtExcel, popHotkey, QStringLiteral("popHotkeyExcel"), QStringLiteral("Excel"),
                    QKeySequence(Qt::CTRL | Qt::Key_F11), [this](QObject* sender) { bbtExcelClick(sender); });
}

void TfrmZZS020::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // Clearing first keeps a second search from listing every column twice. One item is added per
    // column, in index order, which popGridClick relies on; an extra item or separator placed
    // before them would shift the columns.
    popGrid->clear();
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        QAction* item = popGrid->addAction(rgrGrid->columnTitle(c));
        item->setCheckable(true);
        item->setChecked(rgrGrid->isColumnVisible(c));
        connect(item, &QAction::triggered, this, [this, item] { guard([&] { popGridClick(item); }); });
    }
}

void TfrmZZS020::popGridPopup(const QPoint& globalPos) {
    if (rgrGrid->isGroupMode()) silentAbort();
    popGrid->popup(globalPos);
}

void TfrmZZS020::popGridClick(QObject* sender) {
    auto* item = qobject_cast<QAction*>(sender);
    // The item's place in the menu is the column index, so the third item gives column 2. A sender
    // that is no action, or no longer in the menu, gives -1 and changes nothing.
    const int column = item ? int(popGrid->actions().indexOf(item)) : -1;
    if (column >= 0) rgrGrid->setColumnVisible(column, item->isChecked());
}

// The grid moves its record set with its current row.
void TfrmZZS020::sbtFirstClick(QObject*) {
    // Before a search has opened a result the button does nothing; the other record buttons follow
    // the same rule.
    if (cdsQuery.isActive()) rgrGrid->first();
}

void TfrmZZS020::sbtPriorClick(QObject*) {
    if (cdsQuery.isActive()) rgrGrid->prior();
}

void TfrmZZS020::sbtNextClick(QObject*) {
    if (cdsQuery.isActive()) rgrGrid->next();
}

void TfrmZZS020::sbtLastClick(QObject*) {
    if (cdsQuery.isActive()) rgrGrid->last();
}

void TfrmZZS020::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    QString fileName;
    {
        // The block ends the hourglass before the user is asked about opening the file.
        WaitCursor hourglass;
        fileName = SaveResultToExcel();
    }
    if (fileName.isEmpty()) return;
    if (AskYesNo(QStringLiteral("저장한 파일(") + QFileInfo(fileName).fileName() + QStringLiteral(")을 Excel로 불러올까요?")))
        WorkbookExport::open(fileName);
}

QString TfrmZZS020::SaveResultToExcel() {
    if (!cdsQuery.isActive()) {
        ShowMessageText(QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
        return {};
    }
    QString fileName = Modal::saveFileName(this, QString(), stbMessage->text(0), ExcelFileFilter());
    if (fileName.isEmpty()) {
        ShowMessageText(QStringLiteral("저장할 파일 이름을 지정하지 않았습니다."));
        return {};
    }
    // The extension and full path are settled before the existence test, so the overwrite question
    // concerns the very file that will be written.
    fileName = QFileInfo(ForceXlsExtension(fileName)).absoluteFilePath();
    if (QFileInfo::exists(fileName) &&
        !AskYesNo(QStringLiteral("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?")))
        return {};

    QList<ResultColumn> columns;
    // Columns hidden through popGrid are exported too, since visibility is not consulted here.
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        const GridColumn& column = rgrGrid->column(c);
        // The bit test finds right alignment even when a vertical flag is combined with it:
        // AlignRight with AlignVCenter is 0x82, and 0x82 & 0x02 is not zero.
        columns.append({column.title, column.fieldName, bool(column.alignment & Qt::AlignRight)});
    }
    if (!WriteResultWorksheet(fileName, windowTitle(), cdsQuery, columns)) {
        ShowError(QStringLiteral("Excel 파일로 저장할 수 없습니다."));
        return {};
    }
    return fileName;
}
