/*
 * Finds the sale lines of a bill or of an RF number on one day, and shows below them the gate
 * passes of the current line's RF number. The search chooses between two conditions for the same
 * statement, depending on how much of an RF number has been typed. The base class runs the upper
 * list; the lower one belongs to LoadGatePasses, which runs after a search and whenever the
 * current row changes. The two lists are linked by the RF_NUMBER column of the upper grid and the
 * sale date in the search panel.
 */
#include "facility/JXS110.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

TfrmJXS110* frmJXS110 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXS110, frmJXS110)

namespace {

// Shorter RF numbers are typing in progress: the bill fields are searched.
constexpr int kRfNumberMinimum = 6;

// The condition is pasted in as SQL text, so it must come from the constants below and never from
// input; typed values go in as parameters. MAX around the menu name keeps the subquery to one
// value if a menu code has several rows, and the left join keeps a line whose outlet has no name.
QString linesSql(const QString& condition) {
    return QStringLiteral("SELECT A.RF_NUMBER, A.SALE_DATE, A.UPJANG_CODE, O.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.BILL_SEQ, "
                          "A.SALE_YN, (SELECT MAX(N.MENU_NAME) FROM JB010MS N WHERE N.UPJANG_CODE = A.UPJANG_CODE "
                          "AND N.MENU_CODE = A.MENU_CODE) AS MENU_NAME, A.SALE_AMT, A.U_DATE, A.REMARKS "
                          "FROM IA010MS A LEFT JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE "
                          "WHERE A.SALE_DATE = :SALE_DATE AND ") + condition +
           QStringLiteral(" ORDER BY A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ");
}

// A bill of the entered POS, found under every outlet and POS the multi-outlet map has it sell
// for.
const QString kBillCondition = QStringLiteral(
    "EXISTS (SELECT 1 FROM JA020MS M "
    "WHERE M.UPJANG_CODE = :UPJANG_CODE AND M.POS_NO = :POS_NO AND M.MULTI_UPJANG_CODE = A.UPJANG_CODE "
    "AND M.MULTI_POS_NO = A.POS_NO) AND A.BILL_NO = :BILL_NO AND (:BILL_SEQ IS NULL OR A.BILL_SEQ = :BILL_SEQ)");
// Outlet, POS and bill play no part here, so an RF number is found wherever it was sold on the
// sale day.
const QString kRfCondition = QStringLiteral("A.RF_NUMBER = :RF_NUMBER");

// The passes of an RF number from the sale day on, each with the number the lift sold it
// against on the day of the pass.
QString passesSql() {
    using namespace GateRules;
    // A pass without a matching lift sale on its own day is still listed, with an empty
    // ACCEPT_MEMBER_NO. If there were several sales that day, MAX reduces them to one value, as a
    // subquery in the select list may return no more than one. The pass list has no upper time
    // limit; it runs on from DAY_START in order of time.
    return QStringLiteral("SELECT L.IDX, L.SERIALNO, L.CARDTYPE, L.GUBUN, (SELECT MAX(S.ACCEPT_MEMBER_NO) FROM IA010MS S "
                          "WHERE S.UPJANG_CODE = '") +
           kLiftOutlet + QStringLiteral("' AND S.SALE_DATE = ") + dayOfTime(QStringLiteral("L.PASSTIME")) +
           QStringLiteral(" AND S.RF_NUMBER = L.SERIALNO) AS ACCEPT_MEMBER_NO, L.PASSTIME, L.REASON FROM LMS.gatelog2 L "
                          "WHERE L.SERIALNO = :RF_NUMBER AND L.PASSTIME >= :DAY_START ORDER BY L.PASSTIME");
}

// Left-filled with zeros to the width; longer text stays as it is.
QString zeroFilled(const QString& text, int width) { return text.trimmed().rightJustified(width, u'0'); }

}  // namespace

TfrmJXS110::TfrmJXS110(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJXS110")) {
    setWindowTitle(QStringLiteral("RF티켓 게이트 통과 조회"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    // Creates the grids and the button that the connections below refer to, so it has to come
    // first.
    buildLayout();
    // The text of this statement never changes; LoadGatePasses just sets the two parameters and
    // opens it again.
    qryGate.setSql(passesSql());
    ownQuery(&qryGate);
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { LoadGatePasses(); }); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
}

void TfrmJXS110::buildLayout() {
    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(84);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("판매일자")), med_sale_date});
    addSearchLookup(panSearch, QStringLiteral("영 업 장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(30);
    edt_BillNo = makeEdit(panSearch, QStringLiteral("edt_BillNo"), 4, true);
    edt_BillNo->setFixedWidth(44);
    edt_BillSeq = makeEdit(panSearch, QStringLiteral("edt_BillSeq"), 4, true);
    edt_BillSeq->setFixedWidth(44);
    edt_RfNumber = makeEdit(panSearch, QStringLiteral("edt_RfNumber"), 10);
    edt_RfNumber->setFixedWidth(100);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("POS")), edt_search_pos_no,
                                  makeCaption(panSearch, QStringLiteral("BILL")), edt_BillNo,
                                  makeCaption(panSearch, QStringLiteral("BILL_SEQ")), edt_BillSeq,
                                  makeCaption(panSearch, QStringLiteral("RF NUMBER")), edt_RfNumber});

    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    // LoadGatePasses reads the RF number out of this column by its field name, so the column has
    // to stay even if its title or place changes.
    rgrGrid->addColumn(GridColumn(QStringLiteral("RF_NUMBER"), QStringLiteral("RF NUMBER"), 95).bytes(20));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 75));
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("업장코드"), 60).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("업장명"), 110).bytes(50));
    rgrGrid->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS"), 40).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("BILL_NO"), QStringLiteral("BILL"), 50).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("BILL_SEQ"), QStringLiteral("SEQ"), 40).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_YN"), QStringLiteral("Y/N"), 35).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 150).bytes(60));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"), 80)
                           .align(Qt::AlignRight)
                           .type(GridDataType::Long)
                           .format(QStringLiteral("#,##0")));
    rgrGrid->addColumn(GridColumn(QStringLiteral("U_DATE"), QStringLiteral("판매시간"), 130).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("Remarks"), 150).bytes(0));

    // The title and the second grid are appended to the layout the base class made, which puts
    // them under the sale lines. The cast needs that layout to be a box layout.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    mainLayout->addWidget(makeTitle(panMain, QStringLiteral("게이트 통과 내역")));
    rgrGridGate = makeListGrid(panMain, QStringLiteral("rgrGridGate"));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("IDX"), QStringLiteral("IDX"), 60).align(Qt::AlignRight));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("SERIALNO"), QStringLiteral("RF NUMBER"), 95).bytes(20));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("CARDTYPE"), QStringLiteral("카드구분"), 70).hide());
    rgrGridGate->addColumn(GridColumn(QStringLiteral("GUBUN"), QStringLiteral("권종"), 80).bytes(20));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("ACCEPT_MEMBER_NO"), QStringLiteral("쿠폰및고객번호"), 110).bytes(20));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("PASSTIME"), QStringLiteral("통과시간"), 130).bytes(0));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("REASON"), QStringLiteral("ERROR 사유"), 150).bytes(50));
    // The stretch of 1 lets the pass list grow with the window.
    mainLayout->addWidget(rgrGridGate, 1);
}

void TfrmJXS110::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // A show event from the window system is skipped and leaves m_shown alone. The first one from
    // the program sets it, so the start values are filled in once and do not overwrite a later
    // search when the form is shown again.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXS110::FormShow() {
    med_sale_date->setText(DashDate(TodayYmd()));
    // The outlet name on the next line is set directly, not looked up, so the two must be changed
    // together.
    edt_search_upjang_code->setText(GateRules::kLiftOutlet);
    lbl_search_upjang_name->setText(QStringLiteral("리프트"));
    edt_search_pos_no->setText(QStringLiteral("01"));
}

void TfrmJXS110::bbtSearchClick(QObject* sender) {
    // POS and bill are compared as zero-filled text: POS "1" is searched as "01" and bill "12" as
    // "0012". The filled values are written back, so the panel shows what was searched. An empty
    // bill field turns into "0000".
    const QString pos = zeroFilled(edt_search_pos_no->text(), 2);
    const QString bill = zeroFilled(edt_BillNo->text(), 4);
    const QString seq = edt_BillSeq->text().trimmed();
    const QString rfNumber = edt_RfNumber->text().trimmed();
    edt_search_pos_no->setText(pos);
    edt_BillNo->setText(bill);
    // An empty sequence is left empty, because it means all lines of the bill; filling it would
    // turn it into "0000".
    if (!seq.isEmpty()) edt_BillSeq->setText(zeroFilled(seq, 4));

    // The two conditions use different parameters, so the values of an earlier search of the other
    // kind are removed first.
    qryQuery.clearParams();
    // Five characters still search by bill, six search by RF number. From six on, the bill fields
    // are ignored even if they are filled.
    const bool byRfNumber = rfNumber.size() >= kRfNumberMinimum;
    qryQuery.setSql(linesSql(byRfNumber ? kRfCondition : kBillCondition));
    qryQuery.setParam(QStringLiteral("SALE_DATE"), dateParam(med_sale_date));
    if (byRfNumber) {
        qryQuery.setParam(QStringLiteral("RF_NUMBER"), rfNumber);
    } else {
        qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
        qryQuery.setParam(QStringLiteral("POS_NO"), pos);
        qryQuery.setParam(QStringLiteral("BILL_NO"), bill);
        // The sequence goes in as a number, so "3" and "0003" find the same line. An empty one
        // becomes a null that still has the integer type, which switches the condition off.
        qryQuery.setParam(QStringLiteral("BILL_SEQ"), seq.isEmpty() ? QVariant(QMetaType::fromType<int>()) : QVariant(seq.toInt()));
    }
    TfrmZZI090::bbtSearchClick(sender);
    // Called directly so that the passes follow a new search without relying on a row change being
    // signalled.
    LoadGatePasses();
}

void TfrmJXS110::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // The lower grid is this form's own, so it is emptied here and not left to the base class.
    rgrGridGate->clearRows();
}

void TfrmJXS110::LoadGatePasses() {
    const int row = rgrGrid->currentRow();
    // Without a current line there is no RF number to look for.
    if (rgrGrid->rowCount() == 0 || row < 0) return;
    WaitCursor hourglass;
    qryGate.close();
    qryGate.setParam(QStringLiteral("RF_NUMBER"), rgrGrid->cellText(row, QStringLiteral("RF_NUMBER")).trimmed());
    // The start is the beginning of the day in the search panel, so passes before the sale day are
    // left out.
    qryGate.setParam(QStringLiteral("DAY_START"), GateRules::dayStart(dateParam(med_sale_date)));
    qryGate.open();
    // The new passes are appended, so those of the former line have to be removed first.
    rgrGridGate->clearRows();
    rgrGridGate->appendRecords(qryGate);
    qryGate.close();
}

// ------------------------------------------------------------------ outlet look-up

void TfrmJXS110::edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) {
    // Tab and Backtab skip the look-up so that they can move the focus out of the field. The key
    // is passed by reference, so the base class receives it as the look-up left it.
    if (sender == edt_search_upjang_code && key != Qt::Key_Tab && key != Qt::Key_Backtab) edt_search_upjang_codeKeyDown(key);
    TfrmZZI090::edtKeyDown(sender, key, shift);
}

// Outlets with POS terminals; a choice brings one of the outlet's POS numbers along.
void TfrmJXS110::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutletWithCounter(key, QStringLiteral("8"), edt_search_upjang_code, lbl_search_upjang_name,
                            edt_search_pos_no);
}

void TfrmJXS110::bbt_help_search_upjang_codeClick(QObject*) {
    // The button acts as if F1 had been pressed in the outlet field. The look-up takes its key by
    // reference and may change it, so a variable is needed and it is set afresh at each click.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
