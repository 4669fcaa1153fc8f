#include "analysis/JCI140.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCI140)

TfrmJCI140::TfrmJCI140(QWidget* parent) : TfrmZZI010(parent, QStringLiteral("frmJCI140")), conditions(panSearch) {
    setWindowTitle(QStringLiteral("입금 수단별 계정 변경"));
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, conditions.panel, 1);
    bbtSave->hide();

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
        {"SALE_YN", "판매여부", 40, false},     {"PAY_CODE", "코드(결재)", 40, false},
        {"PAY_NAME", "결제구분", 120, true},    {"PAY_SEQ", "결재순번", 40, false},
    };
    for (const Def& d : defs) {
        GridColumn c(QLatin1String(d.field), QString::fromUtf8(d.title), d.width);
        c.bytes(0).lock().align(Qt::AlignHCenter);
        if (!d.shown) c.hide();
        if (QLatin1String(d.field) == u"SALE_AMT")
            c.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(c);
    }
    rgrGrid->addColumn(
        GridColumn(QStringLiteral("MODIFY_YN"), QStringLiteral("수정"), 40).checkBox(QStringLiteral("1"), QString()).lock());
    layout->addWidget(rgrGrid);

    lblCount = makeNameLabel(panButtons, QStringLiteral("lblCount"));
    lblCount->setText(QStringLiteral("0"));
    lblCount->setFixedWidth(70);
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addBarButtonLeft(makeCaption(panButtons, QStringLiteral("건 수")));
    addBarButtonLeft(lblCount);

    onClick(conditions.sbtCondition, [this] { sbtConditionClick(conditions.sbtCondition); });
}

// New conditions list at once; the condition button stays usable beside the list.
void TfrmJCI140::sbtConditionClick(QObject*) {
    if (!conditions.choose()) return;
    ShowMessageText({});
    EnterEditMode();
    keepConditionButton();
    LoadPaymentRows(conditions.filter());
}

void TfrmJCI140::bbtSearchClick(QObject* sender) {
    TfrmZZI010::bbtSearchClick(sender);
    keepConditionButton();
    LoadPaymentRows(conditions.filter());
}

void TfrmJCI140::keepConditionButton() {
    panSearch->setEnabled(true);
    conditions.panel->setEnabled(true);
    conditions.sbtCondition->setEnabled(true);
}

void TfrmJCI140::bbtCancelClick(QObject* sender) {
    TfrmZZI010::bbtCancelClick(sender);
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
}

void TfrmJCI140::LoadPaymentRows(const PaymentFilter& filter) {
    WaitCursor hourglass;
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
    SqlQuery query;
    query.setSql(paymentRowsSql(false));
    bindPaymentFilter(query, filter);
    query.open();
    if (query.isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    rgrGrid->appendRecords(query);
    lblCount->setText(QString::number(query.recordCount()));
}
