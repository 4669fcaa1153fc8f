/*
 * Lists payment lines and lets the user move each to another payment method, picked from a combo
 * box laid over the clicked cell. A choice is kept in the grid row first, as the new code and a
 * mark; the save then sends the marked rows to a stored procedure and loads the list again.
 * Loading, clicking, saving and closing all depend on that mark and on the original code staying
 * in the row until the reload.
 */
#include "analysis/JCI141.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

KAVO_REGISTER_SCREEN(TfrmJCI141)

namespace {

// The order is that of the grid's columns, and up to kCodeOrg also that of the query's fields.
// LoadPaymentRows counts on both, so an entry cannot be moved or inserted alone.
enum Column {
    kSaleDate, kUpjangCode, kUpjangName, kPosNo, kBillNo, kSaleAmt, kSaleYn, kCodeOrg, kCodeNew, kPayName, kPaySeq, kModified
};

const QString kChanged = QStringLiteral("1");

}  // namespace

TfrmJCI141::TfrmJCI141(QWidget* parent)
    : TfrmZZI000(parent, QStringLiteral("frmJCI141")), conditions(this) {
    setWindowTitle(QStringLiteral("입금 수단별 계정 변경"));
    buildLayout();
    prcProc.setProcName(QStringLiteral("PR_JCI010_04"));
    QList<RecordKey::Part> line;
    for (const char* column : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO", "SALE_YN", "PAY_CODE", "PAY_SEQ"})
        line.append({QLatin1String(column), QLatin1String(column)});
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("IA020MS"), line);
    onClick(conditions.sbtCondition, [this] { sbtConditionClick(conditions.sbtCondition); });
    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    // activated is sent for a choice made by the user and not for setCurrentIndex. With
    // currentIndexChanged, filling the box in LoadTargetPayCodes would already change the clicked
    // row.
    connect(cbxTemp, &QComboBox::activated, this, [this](int index) { guard([this, index] { cbxTempSelect(index); }); });
    // Mouse presses in a table view arrive at its viewport, so the filter has to sit there and not
    // on the grid.
    rgrGrid->view()->viewport()->installEventFilter(this);
}

void TfrmJCI141::buildLayout() {
    frameLayout->insertWidget(0, conditions.panel);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makePaymentGrid(panMain, true);
    layout->addWidget(rgrGrid);

    // As a child of the viewport the box shares its coordinates, so placeEditor can use a cell's
    // rectangle unchanged.
    cbxTemp = new QComboBox(rgrGrid->view()->viewport());
    cbxTemp->setObjectName(QStringLiteral("cbxTemp"));
    cbxTemp->hide();
    // Never shown: it holds the codes in the same order as the names in cbxTemp, so one index
    // serves both.
    cbxCode = new QComboBox(this);
    cbxCode->setObjectName(QStringLiteral("cbxCode"));
    cbxCode->hide();

    bbtClose->setText(QStringLiteral("종 료"));
    const PaymentCount count = makePaymentCount(panButtons);
    lblCount = count.count;
    addBarButtonLeft(count.caption);
    addBarButtonLeft(lblCount);
    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral("저 장"), panButtons);
    bbtSave->setEnabled(false);
    addBarButton(bbtSave);
    bbtCancel = makeButton(QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"), panButtons);
    bbtCancel->setEnabled(false);
    bbtCancel->hide();
    addBarButton(bbtCancel);

    gauge = new QProgressBar(stbMessage);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setTextVisible(false);
    gauge->hide();
}

// ============================================================== conditions and listing

void TfrmJCI141::sbtConditionClick(QObject*) {
    if (!conditions.choose()) return;
    LoadPaymentRows(conditions.filter());
}

void TfrmJCI141::LoadPaymentRows(const PaymentFilter& filter) {
    WaitCursor hourglass;
    // The box lies over a cell of a row that is about to be removed.
    cbxTemp->hide();
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
    SqlQuery query;
    if (!openPaymentRows(query, filter, true)) {
        // Makes rgrGridMouseDown ignore clicks until a load succeeds.
        m_rowsLoaded = false;
        return;
    }
    for (int r = 0; r < query.recordCount(); ++r) {
        QList<QVariant> row(rgrGrid->columnCount());
        // Fields 0 to 7 go to the columns of the same number. Column 8, kCodeNew, has no field, so
        // from there the two differ by one: field 8 is the name in column 9 and field 9 the
        // sequence in column 10. kCodeNew and kModified stay empty, which is what makes a loaded
        // row count as unchanged.
        for (int f = 0; f < kCodeNew; ++f) row[f] = query.cell(r, f);
        row[kPayName] = query.cell(r, 8);
        row[kPaySeq] = query.cell(r, 9);
        rgrGrid->appendRow(row);
    }
    lblCount->setText(QString::number(query.recordCount()));
    bbtSave->setEnabled(true);
    m_rowsLoaded = true;
}

bool TfrmJCI141::HasChangedRows() const {
    // The smaller of the two counts bounds the loop, so it stays within the grid and within the
    // rows that were loaded.
    const int count = qMin(lblCount->text().toInt(), rgrGrid->rowCount());
    for (int r = 0; r < count; ++r)
        if (rgrGrid->cellText(r, kModified) == kChanged) return true;
    return false;
}

// ============================================================== picking a new method

bool TfrmJCI141::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rgrGrid->view()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = rgrGrid->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid()) {
            // The position in the view is translated into the record's number, since the rows of
            // the grid are addressed by record.
            const int row = rgrGrid->model()->recordOf(index.row());
            const int column = rgrGrid->model()->columnOf(index);
            guard([&] { rgrGridMouseDown(row, column); });
        }
    }
    // The press is passed on, so the grid still handles the click as usual.
    return TfrmZZI000::eventFilter(watched, event);
}

void TfrmJCI141::rgrGridMouseDown(int row, int column) {
    if (!m_rowsLoaded || row < 0 || row >= rgrGrid->rowCount()) return;
    m_clickedRow = row;
    // A click on any other column closes the box without a change.
    if (column != kPayName) {
        cbxTemp->hide();
        return;
    }
    LoadTargetPayCodes(rgrGrid->cellText(row, kPayName));
    placeEditor(row, column);
    cbxTemp->show();
    cbxTemp->raise();
}

void TfrmJCI141::placeEditor(int row, int column) {
    const QRect cell = rgrGrid->view()->visualRect(rgrGrid->model()->indexOf(row, column));
    // The box is at least 22 pixels high: a cell of 18 gives 22, one of 30 gives 30.
    cbxTemp->setGeometry(cell.left(), cell.top(), cell.width(), qMax(cell.height(), 22));
}

void TfrmJCI141::LoadTargetPayCodes(const QString& currentName) {
    cbxTemp->clear();
    cbxCode->clear();
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0016' AND ITEM9 = 'Y'"
                                " AND DETAIL <> ' ' ORDER BY DETAIL"));
    query.open();
    for (int r = 0; r < query.recordCount(); ++r) {
        // Code and name are added in the same pass; cbxTempSelect relies on equal positions in the
        // two boxes.
        cbxCode->addItem(query.cellText(r, 0));
        cbxTemp->addItem(query.cellText(r, 1));
    }
    // findText gives -1 for a name that is not on offer, and the box then opens with nothing
    // selected.
    cbxTemp->setCurrentIndex(cbxTemp->findText(currentName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The clicked line takes the chosen method; its loaded method stays the one it is moved from.
void TfrmJCI141::cbxTempSelect(int index) {
    if (index < 0 || index >= cbxCode->count() || m_clickedRow < 0 || m_clickedRow >= rgrGrid->rowCount()) return;
    cbxCode->setCurrentIndex(index);
    rgrGrid->post();
    // kCodeOrg is left alone. A line loaded with 01, set to 02 and then to 05, is saved as one
    // move from 01 to 05.
    rgrGrid->setCell(m_clickedRow, kCodeNew, cbxCode->currentText());
    rgrGrid->setCell(m_clickedRow, kPayName, cbxTemp->itemText(index));
    rgrGrid->setCell(m_clickedRow, kModified, kChanged);
    cbxTemp->hide();
}

// ============================================================== save and close

void TfrmJCI141::bbtSaveClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSave);
    if (!HasChangedRows()) {
        ShowInfo(QStringLiteral("변경 사항이 없습니다. 저장 할 수 없습니다."));
        return;
    }
    if (!AskYesNo(QStringLiteral("계정 변경을 하시겠습니까?"))) return;

    const int rows = rgrGrid->rowCount();
    // The width of the first status panel is the left edge of the second, so the gauge covers
    // exactly that second panel.
    const QRect message(stbMessage->panelWidth(0), 0, stbMessage->panelWidth(1), stbMessage->height());
    gauge->setGeometry(message);
    // The range ends at the last row's index: five rows give 0 to 4.
    gauge->setRange(0, qMax(0, rows - 1));
    gauge->setValue(0);
    gauge->show();
    // The code change is added per row, so a remark reads as name and date in brackets followed
    // by, say, 01->02.
    const QString remarkHead = QStringLiteral("[") + userName + QStringLiteral("(") + TodayYmd() + QStringLiteral(")]");
    try {
        runSave(true, [&] {
            WaitCursor hourglass;
            for (int r = 0; r < rows; ++r) {
                gauge->setValue(r);
                // Unmarked rows are passed over; they have no new code to send.
                if (rgrGrid->cellText(r, kModified) != kChanged) continue;
                const QString org = rgrGrid->cellText(r, kCodeOrg);
                const QString next = rgrGrid->cellText(r, kCodeNew);
                prcProc.setParam(QStringLiteral("PSALE_DATE"), UndashDate(rgrGrid->cellText(r, kSaleDate)));
                prcProc.setParam(QStringLiteral("PUPJANG_CODE"), rgrGrid->cellText(r, kUpjangCode));
                prcProc.setParam(QStringLiteral("PPOS_NO"), rgrGrid->cellText(r, kPosNo));
                prcProc.setParam(QStringLiteral("PBILL_NO"), rgrGrid->cellText(r, kBillNo));
                prcProc.setParam(QStringLiteral("PSALE_YN"), rgrGrid->cellText(r, kSaleYn));
                prcProc.setParam(QStringLiteral("PPAY_CODE_ORG"), org);
                prcProc.setParam(QStringLiteral("PPAY_CODE_NEW"), next);
                prcProc.setParam(QStringLiteral("PPAY_SEQ"), rgrGrid->cellText(r, kPaySeq));
                prcProc.setParam(QStringLiteral("PREMARKS"), remarkHead + org + QStringLiteral("->") + next);
                try {
                    prcProc.execProc();
                } catch (...) {
                    // Shows the user the row that failed; the rethrow lets runSave treat the whole
                    // save as failed.
                    rgrGrid->setCurrentRow(r);
                    throw;
                }
            }
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    } catch (...) {
        // The gauge must go on failure too, or it would keep covering the message panel.
        gauge->hide();
        throw;
    }
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    gauge->hide();
    conditions.lblPay->setText(QStringLiteral("[사용안함]"));
    // The reload reads the new methods as the original ones and drops the marks, so a second save
    // does not send the same moves again.
    LoadPaymentRows(conditions.filter());
}

void TfrmJCI141::bbtCloseClick(QObject* sender) {
    requireUsable(bbtClose);
    // The question is put only when marked rows exist; answering no leaves the screen open with
    // its changes.
    if (HasChangedRows() && !AskYesNo(QStringLiteral("변경 사항이 있습니다. 종료하시겠습니까?"))) return;
    TfrmZZI000::bbtCloseClick(sender);
}
