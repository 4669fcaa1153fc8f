#include "analysis/JCI141.h"
#include "app/Session.h"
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
    onClick(conditions.sbtCondition, [this] { sbtConditionClick(conditions.sbtCondition); });
    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    connect(cbxTemp, &QComboBox::activated, this, [this](int index) { guard([this, index] { cbxTempSelect(index); }); });
    rgrGrid->view()->viewport()->installEventFilter(this);
}

void TfrmJCI141::buildLayout() {
    frameLayout->insertWidget(0, conditions.panel);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    struct Def {
        const char* field;
        const char* title;
        int width;
        bool shown;
    };
    static const Def defs[] = {
        {"SALE_DATE", "판매일자", 90, true},   {"UPJANG_CODE", "코드(영업장)", 60, false},
        {"UPJANG_NAME", "영 업 장", 150, true}, {"POS_NO", "POS", 50, true},
        {"BILL_NO", "BILL", 70, true},          {"SALE_AMT", "판매금액", 90, true},
        {"SALE_YN", "판매여부", 40, false},     {"PAY_CODE", "코드(Org)", 40, false},
        {"PAY_CODE_NEW", "코드(New)", 40, false}, {"PAY_NAME", "결제구분", 120, true},
        {"PAY_SEQ", "결재순번", 40, false},
    };
    for (const Def& d : defs) {
        GridColumn c(QLatin1String(d.field), QString::fromUtf8(d.title), d.width);
        c.bytes(0).lock().align(Qt::AlignHCenter);
        if (!d.shown) c.hide();
        if (QLatin1String(d.field) == u"SALE_AMT")
            c.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(c);
    }
    rgrGrid->addColumn(GridColumn(QStringLiteral("MODIFY_YN"), QStringLiteral("수정"), 40)
                           .checkBox(kChanged, QString())
                           .align(Qt::AlignHCenter)
                           .lock());
    layout->addWidget(rgrGrid);

    cbxTemp = new QComboBox(rgrGrid->view()->viewport());
    cbxTemp->setObjectName(QStringLiteral("cbxTemp"));
    cbxTemp->hide();
    cbxCode = new QComboBox(this);
    cbxCode->setObjectName(QStringLiteral("cbxCode"));
    cbxCode->hide();

    bbtClose->setText(QStringLiteral("종 료"));
    lblCount = makeNameLabel(panButtons, QStringLiteral("lblCount"));
    lblCount->setText(QStringLiteral("0"));
    lblCount->setFixedWidth(70);
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addBarButtonLeft(makeCaption(panButtons, QStringLiteral("건 수")));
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
    cbxTemp->hide();
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
    SqlQuery query;
    query.setSql(paymentRowsSql(true));
    bindPaymentFilter(query, filter);
    query.open();
    if (query.isEmpty()) {
        m_rowsLoaded = false;
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    for (int r = 0; r < query.recordCount(); ++r) {
        QList<QVariant> row(rgrGrid->columnCount());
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
            const int row = rgrGrid->model()->recordOf(index.row());
            const int column = rgrGrid->model()->columnOf(index);
            guard([&] { rgrGridMouseDown(row, column); });
        }
    }
    return TfrmZZI000::eventFilter(watched, event);
}

void TfrmJCI141::rgrGridMouseDown(int row, int column) {
    if (!m_rowsLoaded || row < 0 || row >= rgrGrid->rowCount()) return;
    m_clickedRow = row;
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
        cbxCode->addItem(query.cellText(r, 0));
        cbxTemp->addItem(query.cellText(r, 1));
    }
    cbxTemp->setCurrentIndex(cbxTemp->findText(currentName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The clicked line takes the chosen method; its loaded method stays the one it is moved from.
void TfrmJCI141::cbxTempSelect(int index) {
    if (index < 0 || index >= cbxCode->count() || m_clickedRow < 0 || m_clickedRow >= rgrGrid->rowCount()) return;
    cbxCode->setCurrentIndex(index);
    rgrGrid->post();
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
    const QRect message(stbMessage->panelWidth(0), 0, stbMessage->panelWidth(1), stbMessage->height());
    gauge->setGeometry(message);
    gauge->setRange(0, qMax(0, rows - 1));
    gauge->setValue(0);
    gauge->show();
    const QString remarkHead = QStringLiteral("[") + userName + QStringLiteral("(") + TodayYmd() + QStringLiteral(")]");
    try {
        runSave(true, [&] {
            WaitCursor hourglass;
            for (int r = 0; r < rows; ++r) {
                gauge->setValue(r);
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
                    rgrGrid->setCurrentRow(r);
                    throw;
                }
            }
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    } catch (...) {
        gauge->hide();
        throw;
    }
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    gauge->hide();
    conditions.lblPay->setText(QStringLiteral("[사용안함]"));
    LoadPaymentRows(conditions.filter());
}

void TfrmJCI141::bbtCloseClick(QObject* sender) {
    requireUsable(bbtClose);
    if (HasChangedRows() && !AskYesNo(QStringLiteral("변경 사항이 있습니다. 종료하시겠습니까?"))) return;
    TfrmZZI000::bbtCloseClick(sender);
}
