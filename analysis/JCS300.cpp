/*
 * Lists the signed card sales or cash-receipt approvals of a period and shows one sale's
 * signature, values and approval slip beside the list. A search puts the filled-in conditions into
 * the statement, has the base class run it, then loads signature and labels through showSale. The
 * slip takes another path: it follows the grid's rowChanged signal, so moving the cursor replaces
 * the slip while signature and labels stay with the row taken at the search. Printing hands the
 * same slip parameters to a separate window.
 */
#include "analysis/JCS300.h"
#include "framework/data/QueryConditions.h"
#include "analysis/JCR300.h"
#include "analysis/ReportLauncher.h"
#include "framework/session/Session.h"
#include "framework/session/ZZD000.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ReportViewer.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <stdexcept>

KAVO_REGISTER_SCREEN(TfrmJCS300)

namespace {

// Grid positions for cellText and shownText. They must keep the order of the titles table in the
// constructor; a column inserted there alone would make the signature lookup and the slip read
// neighbouring cells.
enum Column { kSaleDate, kUpjangCode, kPosNo, kBillNo, kSaleYn, kSaleAmt, kCardNo, kAgreeNo };

// Both listings give the same eight columns; the cash receipts their approved amount. A
// condition is part of the statement only when its value is given (an empty one means all).
QString listingSql(const char* table, const char* amount, const QString& conditions) {
    // WHERE 1 = 1 lets the conditions follow directly, whether there are none or four. They are
    // appended after arg() has run, so a percent sign in them is not taken for a placeholder. The
    // alias SALE_AMT lets AGREE_AMT of IA035MS and SALE_AMT of IA030DT fill the same grid field.
    return QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, %2 AS SALE_AMT, CARD_NO, AGREE_NO"
                          " FROM %1 WHERE 1 = 1")
               .arg(QLatin1String(table), QLatin1String(amount)) +
           conditions + QStringLiteral(" ORDER BY SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN");
}

// These five values, in this order, are also the slip's parameters in SlipParams. The signature is
// looked up in IA030DT whichever listing is shown.
const QString kSignatureSql = QStringLiteral(
    "SELECT SIGN_IMAGE FROM IA030DT WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"
    " AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO AND SALE_YN = :SALE_YN");

// The signature of a card sale as stored: a Windows bitmap file. Empty data shows no picture;
// anything else that is not a bitmap is an error.
QPixmap signaturePicture(const QByteArray& data) {
    // Tested before decoding, because loadFromData fails on empty data and a sale without a
    // signature would end in the error below.
    if (data.isEmpty()) return {};
    QImage image;
    if (!image.loadFromData(data, "BMP")) throw std::runtime_error("서명 이미지가 올바른 비트맵 파일이 아닙니다.");
    return QPixmap::fromImage(image);
}

QLabel* valueLabel(QWidget* parent, const char* name) {
    QLabel* label = makeNameLabel(parent, QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TfrmJCS300::TfrmJCS300(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJCS300")) {
    setWindowTitle(QStringLiteral("frmJCS300"));
    bbtSearch->setText(QStringLiteral("조회(F3)"));
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    // Both panels must be built before the connections below: bbt_search_upjang_code and bbt_Print
    // do not exist until these calls create them.
    buildSearchPanel();
    buildSlipPanel();

    struct Title {
        const char* field;
        const char* title;
        int width;
    };
    static const Title titles[] = {
        {"SALE_DATE", "판매일자", 70}, {"UPJANG_CODE", "업장코드", 60}, {"POS_NO", "POS번호", 55},
        {"BILL_NO", "VILL번호", 70},  {"SALE_YN", "판매여부", 55},    {"SALE_AMT", "판매금액", 75},
        {"CARD_NO", "카드번호", 150}, {"AGREE_NO", "승인번호", 80},
    };
    for (const Title& t : titles)
        rgrGrid->addColumn(GridColumn(QLatin1String(t.field), QString::fromUtf8(t.title), t.width)
                               .align(Qt::AlignHCenter).bytes(0).lock());
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    onClick(bbt_Print, [this] { bbt_PrintClick(bbt_Print); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([this, row] { rgrGridRowChange(row); }); });
}

void TfrmJCS300::buildSearchPanel() {
    addDateRange(panSearch, QStringLiteral("매 출 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);

    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addSpacing(8);
    line->addWidget(makeCaption(panSearch, QStringLiteral("POS번호")));
    edt_PosNo = makeEdit(panSearch, QStringLiteral("edt_PosNo"), 2, true);
    edt_PosNo->setFixedWidth(30);
    line->addWidget(edt_PosNo);
    line->addSpacing(12);
    // Qt makes radio buttons with the same parent exclude each other, so with rbt_check1 checked
    // at the start the search needs to test rbt_check2 alone.
    rbt_check1 = new QRadioButton(QStringLiteral("전자서명"), panSearch);
    rbt_check1->setObjectName(QStringLiteral("rbt_check1"));
    rbt_check2 = new QRadioButton(QStringLiteral("현금영수증"), panSearch);
    rbt_check2->setObjectName(QStringLiteral("rbt_check2"));
    rbt_check1->setChecked(true);
    line->addWidget(rbt_check1);
    line->addWidget(rbt_check2);
    line->addSpacing(8);
    addSearchCondition(panSearch, line);
}

// Right of the list: the signature, the sale's values, the slip and the print button.
void TfrmJCS300::buildSlipPanel() {
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    auto* body = new QWidget(panMain);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(4);
    // Panel1 moves from the main layout into a row with stretch 1, where it takes the width left
    // beside the 340-pixel side panel.
    mainLayout->removeWidget(Panel1);
    columns->addWidget(Panel1, 1);
    mainLayout->addWidget(body, 1);

    auto* side = new QFrame(body);
    side->setObjectName(QStringLiteral("panSlip"));
    side->setFixedWidth(340);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(2, 2, 2, 2);
    imgSign = new QLabel(side);
    imgSign->setObjectName(QStringLiteral("imgSign"));
    imgSign->setFrameShape(QFrame::Box);
    imgSign->setAlignment(Qt::AlignCenter);
    imgSign->setScaledContents(true);
    imgSign->setFixedHeight(130);
    sideLayout->addWidget(imgSign);

    auto* values = new QFormLayout;
    values->setSpacing(2);
    lbl_sale_date = valueLabel(side, "lbl_sale_date");
    lbl_upjang_code = valueLabel(side, "lbl_upjang_code");
    lbl_sale_amt = valueLabel(side, "lbl_sale_amt");
    lbl_card_no = valueLabel(side, "lbl_card_no");
    lbl_agree_no = valueLabel(side, "lbl_agree_no");
    values->addRow(QStringLiteral("판매일자"), lbl_sale_date);
    values->addRow(QStringLiteral("업장코드"), lbl_upjang_code);
    values->addRow(QStringLiteral("판매금액"), lbl_sale_amt);
    values->addRow(QStringLiteral("카드번호"), lbl_card_no);
    values->addRow(QStringLiteral("승인번호"), lbl_agree_no);
    sideLayout->addLayout(values);

    Rdviewer401 = new ReportViewer(side);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    Rdviewer401->setFailureNoticeOnce(true);  // opened on every row change: one message per search
    sideLayout->addWidget(Rdviewer401, 1);
    bbt_Print = makeActionButton(side, QStringLiteral("bbt_Print"), QStringLiteral("전자승인전표 PRINT"));
    sideLayout->addWidget(bbt_Print);
    columns->addWidget(side);
}

void TfrmJCS300::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; skipping them keeps the dates the user has entered.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

void TfrmJCS300::FormShow() { setToday({med_from_sale_date, med_to_sale_date}); }

void TfrmJCS300::bbt_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    LookUpOutlet(helpKey, QStringLiteral("9"), edt_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJCS300::bbtSearchClick(QObject* sender) {
    requireUsable(bbtSearch);
    // One object supplies both the SQL text and the values bound to it, so the two stay in step.
    // With just POS number 02 filled in, the statement gains POS_NO = :POS_NO and bindTo has that
    // one value to bind.
    QueryConditions conditions;
    conditions.given(dateParam(med_from_sale_date), QStringLiteral("SALE_DATE >= :FROM_DATE"), QStringLiteral("FROM_DATE"))
        .given(dateParam(med_to_sale_date), QStringLiteral("SALE_DATE <= :TO_DATE"), QStringLiteral("TO_DATE"))
        .given(edt_search_upjang_code->text(), QStringLiteral("UPJANG_CODE = :UPJANG_CODE"), QStringLiteral("UPJANG_CODE"))
        .given(edt_PosNo->text(), QStringLiteral("POS_NO = :POS_NO"), QStringLiteral("POS_NO"));
    qryQuery.close();
    qryQuery.setSql(rbt_check2->isChecked() ? listingSql("IA035MS", "AGREE_AMT", conditions.sql())
                                            : listingSql("IA030DT", "SALE_AMT", conditions.sql()));
    conditions.bindTo(qryQuery);
    m_shownRow = -1;
    // Rearmed before the base class's search, because filling the grid can change the current row
    // and open a slip, whose failure must count as this search's one message.
    Rdviewer401->rearmFailureNotice();
    TfrmZZI090::bbtSearchClick(sender);
    if (rgrGrid->isEmpty()) return;
    if (!ConnectDatabase()) silentAbort();
    // With rows listed but none current, currentRow gives -1 and qMax turns it into row 0.
    showSale(qMax(0, rgrGrid->currentRow()));
}

// The grid empties; the picture and the labels keep the sale until a search finds rows, and the
// embedded slip, which follows the current row, goes with the rows.
void TfrmJCS300::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    Rdviewer401->Clear();
}

void TfrmJCS300::rgrGridRowChange(int row) {
    // With three rows, 0 to 2 open a slip, while -1 or 3 clear the viewer so that no slip of a
    // vanished row remains.
    if (row < 0 || row >= rgrGrid->rowCount()) {
        Rdviewer401->Clear();
        return;
    }
    OpenServerReport(Rdviewer401, ReportAddress(QStringLiteral("전자결재승인전표발행2")), SlipParams(row));
}

// The signature and the values of the row that is current after a search; they stay while the
// slip follows the current row.
void TfrmJCS300::showSale(int row) {
    m_shownRow = row;
    // Cleared before the lookup, so a sale without a signature does not keep the previous sale's
    // picture.
    imgSign->clear();
    SqlQuery query;
    query.setSql(kSignatureSql);
    // The lookup key is taken with cellText, while labels and slip use shownText, the text as
    // displayed. The two may not be swapped where a column is formatted.
    query.setParam(QStringLiteral("SALE_DATE"), rgrGrid->cellText(row, kSaleDate));
    query.setParam(QStringLiteral("UPJANG_CODE"), rgrGrid->cellText(row, kUpjangCode));
    query.setParam(QStringLiteral("POS_NO"), rgrGrid->cellText(row, kPosNo));
    query.setParam(QStringLiteral("BILL_NO"), rgrGrid->cellText(row, kBillNo));
    query.setParam(QStringLiteral("SALE_YN"), rgrGrid->cellText(row, kSaleYn));
    query.open();
    lbl_sale_date->setText(rgrGrid->shownText(row, kSaleDate));
    lbl_upjang_code->setText(rgrGrid->shownText(row, kUpjangCode));
    lbl_sale_amt->setText(rgrGrid->shownText(row, kSaleAmt));
    lbl_card_no->setText(rgrGrid->shownText(row, kCardNo));
    lbl_agree_no->setText(rgrGrid->shownText(row, kAgreeNo));
    // Comes last because signaturePicture throws on data that is not a bitmap; by then the labels
    // already show the new sale.
    if (!query.isEmpty()) imgSign->setPixmap(signaturePicture(query.field(0).value().toByteArray()));
}

QString TfrmJCS300::SlipParams(int row) const {
    QStringList values;
    // ReportParams receives values without names, so their position alone tells them apart.
    for (int column : {kSaleDate, kUpjangCode, kPosNo, kBillNo, kSaleYn}) values.append(rgrGrid->shownText(row, column));
    return ReportParams(values);
}

void TfrmJCS300::bbt_PrintClick(QObject*) {
    requireUsable(bbt_Print);
    const int row = rgrGrid->currentRow();
    if (row < 0) {
        ShowInfo(QStringLiteral("출력할 전표가 없습니다."));
        // silentAbort has to leave the handler, since the lines below would otherwise build a slip
        // for row -1.
        silentAbort();
    }
    auto* window = new TfrmJCR300;
    frmJCR300 = window;
    window->ReportParams = SlipParams(row);
    window->show();
}
