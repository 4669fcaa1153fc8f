/*
 * Runs the screen for one closing date: it lists the refund machines' closings, the tickets
 * disposed of and the stock moves, and saves disposals, inspections and releases through three
 * stored procedures. A search fills the three grids for the date in the search field, and each
 * save reloads the grids it affects. A ticket number reaches edtRfCardReader from the RF reader or
 * by typing; at its tenth character the ticket is checked and given a disposal status, which
 * five-use mode saves at once and defective mode holds for the save button. A double click on a
 * closing copies it into the inspection panel and into the m_confirm fields that the save reads.
 * Device 99, the on-site window, takes its figures from the refunds not yet closed instead of from
 * its row.
 */
#include "discounts/JFI120.h"
#include "framework/session/Session.h"
#include "discounts/ListColumns.h"
#include "discounts/ReportLaunchers.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/VKPosButton.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

TfrmJFI120* frmJFI120 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI120, frmJFI120)

namespace {

// refreshOfflineCount turns the refunded won into a number of tickets with this value, so it must
// match the deposit that is really refunded per ticket.
constexpr qint64 kDeposit = 1000;  // won per RF ticket
// The length of a complete ticket number. It starts the check while a number is being entered, and
// it also tells whether the disposal lookup found a record.
constexpr int kRfLength = 10;
// The device code of the on-site window. kOfflineSql spells out the same '99', so the two have to
// change together.
const QString kWindow = u"99"_s;
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
const QString kSaved = u"자료를 저장했습니다."_s;
// These two captions also carry state: rgrGridDblClick puts one of them on the save button, and
// bbt_Menu_SaveClick compares the button's text with them to choose the code it sends.
const QString kWindowClose = u"현장환급마감"_s;
const QString kWindowCancel = u"현장환급마감취소"_s;
const QColor kInspectedCell{215, 228, 242};  // the inactive caption's gradient colour

// Every device of I0012 in numeric order (numeric text: shorter first), with its closing of the
// date when it refunded or was inspected; a device without one shows empty values.
const QString kClosingSql =
    u"SELECT D.IDX, A.DETAIL AS DEVICE_ID, A.DETAIL_NAME AS DEVICE_NAME, D.SALE_DATE, D.U_DATE, D.DEPOSIT_AMOUNT,"
    " D.CURRENT_CARDCNT, D.CURRENT_AMOUNT, D.CONFIRM_CNT, D.CONFIRM_AMT, D.LOSS_CNT, D.LOSS_AMT, D.REMARKS, D.IPGO_DATE"
    " FROM ZX010MS A LEFT JOIN IA050DT D ON D.DEVICE_ID = A.DETAIL AND D.SALE_DATE = :MAGAM_DATE"
    " AND (D.CURRENT_CARDCNT <> 0 OR D.CONFIRM_CNT <> 0)"
    " WHERE A.HEAD = 'I0012' AND A.DETAIL <> ' '"
    " ORDER BY LENGTH(A.DETAIL), A.DETAIL"_s;

// The four codes are the statuses that checkTicket returns. A new status needs a name here too, or
// its STAT_NAME comes back null.
const QString kDisposalSql =
    u"SELECT IDX, RF_NUMBER, SALE_DATE, STAT_GUBUN,"
    " CASE STAT_GUBUN WHEN '1' THEN '5회사용' WHEN '2' THEN '불량' WHEN '3' THEN '손상' WHEN '4' THEN '환급' END AS STAT_NAME,"
    " REMARKS FROM IA060MS WHERE SALE_DATE = :MAGAM_DATE ORDER BY IDX DESC"_s;

// The moves of one date, the newest record first, whatever store or device they belong to.
const QString kMovesSql =
    u"SELECT IDX, M_GUBUN, M_DATE, STORE_CODE, DEVICE_ID, IPGO_QTY, CHULGO_QTY, RETURN_QTY, POOR_QTY, LOSS_QTY,"
    " DISUSE_QTY, REMARKS FROM IA070MS WHERE M_DATE = :MAGAM_DATE ORDER BY IDX DESC"_s;

// The ticket's deposit on its latest sale date: the issuing bill, its uses, its refund, and
// whether it was disposed of already.
const QString kBillSql =
    u"SELECT MAX(COALESCE(A.SALE_DATE, '') || COALESCE(A.UPJANG_CODE, '') || COALESCE(A.POS_NO, '') ||"
    " COALESCE(A.BILL_NO, '')) AS BILL, MAX(A.USE_CNT) AS USE_CNT,"
    " (SELECT MAX(D.RF_NUMBER) FROM IA060MS D WHERE D.RF_NUMBER = :RF_NUMBER) AS RF_NUMBER,"
    " MAX(A.RETURN_DATE) AS RETURN_DATE, SUM(A.RETURN_AMT) AS RETURN_AMT"
    " FROM IA050MS A WHERE A.RF_NUMBER = :RF_NUMBER"
    " AND A.SALE_DATE = (SELECT MAX(B.SALE_DATE) FROM IA050MS B WHERE B.RF_NUMBER = :RF_NUMBER)"_s;

// The on-site window's refunds of the last 1000 days that no closing has covered yet.
const QString kOfflineSql =
    u"SELECT SUM(RETURN_AMT) AS AMT FROM IA050MS WHERE DEVICE_ID = '99'"
    " AND (MAGAM_DATE IS NULL OR MAGAM_DATE = '') AND SALE_DATE >= :SINCE"_s;

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

NumberEdit* numberEdit(QWidget* parent, const QString& name, bool readOnly = false) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"#,##0"_s);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(readOnly);
    edit->setValue(0);
    return edit;
}

TVKPosButton* posButton(QWidget* parent, const QString& name, const QString& caption, const QString& image) {
    auto* button = new TVKPosButton(parent);
    button->setObjectName(name);
    button->Caption().SetCaption({caption});
    // The pictures are looked up by name in the DLL, the disabled one under the same name with a D
    // added: "VoidBtn" goes with "VoidBtnD".
    button->Image().SetDLLName(u"POSImg.dll"_s);
    button->Image().SetEnableImage(image);
    button->Image().SetDisableImage(image + u"D"_s);
    button->SetAllowAllUp(true);  // the screen raises the buttons itself
    button->SetDontKeyPress(true);
    button->setFixedSize(150, 48);
    return button;
}

// The time of each closing as "HH24MI".
void showClosingTimes(DataGrid* grid) {
    // The column is found by its field name, so this step does not depend on the order of the
    // columns.
    const int column = grid->columnIndex(u"U_DATE"_s);
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString written = grid->cellText(r, column);
        // "2024-03-05 14:07:33" gives "14" from position 11 and "07" from position 14, so the cell
        // shows 1407. Text under 16 characters is left as it is, which covers devices without a
        // closing and cells already shortened.
        if (written.size() >= 16) grid->setCell(r, column, written.mid(11, 2) + written.mid(14, 2));
    }
}

// Reopens the reader when a hand-over ends, however it ends.
struct ReopenReader {
    TfrmJFI120* screen;
    ~ReopenReader() {
        // The destructor runs on a normal return and also when an exception leaves the hand-over.
        // The mode is read at that moment, so the port stays closed if five-use mode is no longer
        // on.
        if (screen->disposalMode() == TfrmJFI120::DisposalMode::FiveUse) screen->InitRF15693();
    }
};

}  // namespace

TfrmJFI120::TfrmJFI120(QWidget* parent) : TfrmZZI080(parent, u"frmJFI120"_s) {
    setWindowTitle(u"환급기별 마감 및 카드폐기 등록"_s);
    // The general add, delete and save buttons are hidden because each of the three panels on this
    // screen saves through its own button and procedure.
    for (QWidget* hidden : {static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete), static_cast<QWidget*>(bbtSave)})
        hidden->hide();
    // The layout comes first: the connections further down need the buttons, edits and grids that
    // it creates.
    buildLayout();

    qryQuery.setSql(kClosingSql);
    qryDisCardSearch.setSql(kDisposalSql);
    qryIpChulgo.setSql(kMovesSql);
    qryBillNo.setSql(kBillSql);
    qryOfflineReturnCnt.setSql(kOfflineSql);
    for (SqlQuery* query : {&qryDisCardSearch, &qryIpChulgo, &qryBillNo, &qryOfflineReturnCnt}) ownQuery(query);
    prcDisCard.setProcName(u"PR_JFI120_01"_s);
    prcConfirm.setProcName(u"PR_JFI120_02"_s);
    prcChulgo.setProcName(u"PR_JFI120_03"_s);

    // The port object lives as long as the screen, but it is opened only when five-use mode
    // begins.
    posRF15693 = createRfTicketPort();
    connect(posRF15693.get(), &RfTicketPort::received, this,
            [this](const QByteArray& bytes) { guard([&] { posRF15693RxChar(bytes); }); });
    tmrRF15693 = new QTimer(this);
    tmrRF15693->setObjectName(u"tmrRF15693"_s);
    // The timer is not single-shot, so tmrRF15693Timer has to stop it itself. It is started by the
    // first characters received and not here.
    tmrRF15693->setInterval(100);
    connect(tmrRF15693, &QTimer::timeout, this, [this] { guard([this] { tmrRF15693Timer(); }); });

    connect(btnDisCard, &TVKPosButton::OnClick, this, [this] { guard([this] { btnDisCardClick(); }); });
    connect(btnFoorCard, &TVKPosButton::OnClick, this, [this] { guard([this] { btnFoorCardClick(); }); });
    connect(bbt_FoorSave, &TVKPosButton::OnClick, this, [this] { guard([this] { bbt_FoorSaveClick(); }); });
    // textChanged also fires when the program sets or clears the text, so numbers from the reader
    // and typed numbers take the same path through edtRfCardReaderChange.
    connect(edtRfCardReader, &QLineEdit::textChanged, this, [this] { guard([this] { edtRfCardReaderChange(); }); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
    // Moving to another row runs the count query again, so the number of open window refunds keeps
    // up with refunds made while the screen is open.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { refreshOfflineCount(); }); });
    onClick(bbt_Menu_Save, [this] { bbt_Menu_SaveClick(); });
    onClick(bbt_Menu_Cancel, [this] { bbt_Menu_CancelClick(); });
    onClick(chkChulgo, [this] { chkChulgoClick(); });
    onClick(bbt_StoreCode, [this] { bbt_StoreCodeClick(); });
    onClick(bbtChulgoSave, [this] { bbtChulgoSaveClick(); });
    onClick(bbtChulgoCancel, [this] { bbtChulgoCancelClick(); });
    onClick(bbt_MagamReport, [this] { bbt_MagamReportClick(); });
}

// Stops the timer and closes the port before the members are destroyed, so no late hand-over can
// reach a screen that is going away.
TfrmJFI120::~TfrmJFI120() { FinishRF15693(); }

// ================================================================== layout

void TfrmJFI120::buildLayout() {
    mkedt_MagamDate = new MaskEdit(u"yyyy-mm-dd"_s, panSearch);
    mkedt_MagamDate->setObjectName(u"mkedt_MagamDate"_s);
    mkedt_MagamDate->setFixedWidth(90);
    addSearchControls(panSearch, {makeCaption(panSearch, u"마감일자 "_s), mkedt_MagamDate});

    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    mainLayout->insertWidget(0, buildDisposalPanel(panMain));

    // The closings with the inspection and release panels beside them, the stock moves below.
    auto* middle = new QFrame(panMain);
    middle->setObjectName(u"panClosing"_s);
    auto* middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    // Panel1 is taken out of the main layout before it gets its new parent, and then placed in the
    // middle row; it carries the closings grid with it.
    mainLayout->removeWidget(Panel1);
    Panel1->setParent(middle);
    static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(0, makeTitle(Panel1, u"환급기 티켓 검수확인 및 환급창구 입고"_s));
    middleRow->addWidget(Panel1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(buildConfirmPanel(middle));
    side->addWidget(buildReleasePanel(middle));
    side->addStretch();
    middleRow->addLayout(side);
    mainLayout->addWidget(middle, 1);

    rgrIpChulgo = makeListGrid(panMain, u"rgrIpChulgo"_s);
    addListColumns(rgrIpChulgo, {{"IDX", "IDX", 45, false},         {"M_GUBUN", "관리구분", 60, false},
                                 {"M_DATE", "관리일자", 75, false},    {"STORE_CODE", "창고구분", 60, false},
                                 {"DEVICE_ID", "환급기번호", 70, false}, {"IPGO_QTY", "입고수량", 65, true},
                                 {"CHULGO_QTY", "출고수량", 65, true},  {"RETURN_QTY", "반환수량", 65, true},
                                 {"POOR_QTY", "불량수량", 65, true},    {"LOSS_QTY", "손실수량", 65, true},
                                 {"DISUSE_QTY", "폐기수량", 65, true},  {"REMARKS", "REMARKS", 200, false}});
    rgrIpChulgo->setFixedHeight(150);
    mainLayout->addWidget(rgrIpChulgo);

    // The order of these columns is relied on elsewhere: rgrGridDblClick and GridDrawCell address
    // them by index, from IDX at 0 through CONFIRM_CNT at 8 and LOSS_CNT at 10 to IPGO_DATE at 13.
    // Inserting or moving a column means changing those numbers as well.
    addListColumns(rgrGrid, {{"IDX", "IDX", 40, false},
                             {"DEVICE_ID", "ID", 35, false},
                             {"DEVICE_NAME", "환급기", 110, false},
                             {"SALE_DATE", "마감일자", 75, false},
                             {"U_DATE", "시간", 45, false},
                             {"DEPOSIT_AMOUNT", "시재금액", 80, true},
                             {"CURRENT_CARDCNT", "환급수량", 65, true},
                             {"CURRENT_AMOUNT", "환급잔금", 80, true},
                             {"CONFIRM_CNT", "검수수량", 65, true},
                             {"CONFIRM_AMT", "검수금액", 80, true},
                             {"LOSS_CNT", "손실수량", 65, true},
                             {"LOSS_AMT", "손실금액", 80, true},
                             {"REMARKS", "REMARKS", 150, false},
                             {"IPGO_DATE", "입고일자", 75, false}});
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
}

QWidget* TfrmJFI120::buildDisposalPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(u"panDisCard"_s);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);

    auto* entry = new QFrame(panel);
    entry->setObjectName(u"panDisCardEntry"_s);
    FormRows rows(entry, 80);
    panOffLineReturnCnt = makeNameLabel(entry, u"panOffLineReturnCnt"_s);
    panOffLineReturnCnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panOffLineReturnCnt->setFixedWidth(80);
    bbt_MagamReport = makeActionButton(entry, u"bbt_MagamReport"_s, u"환급기 일일마감 Report"_s, 170);
    chkChulgo = new QCheckBox(u"출고등록"_s, entry);
    chkChulgo->setObjectName(u"chkChulgo"_s);
    rows.line(u"현장환급티켓수량"_s, {panOffLineReturnCnt, bbt_MagamReport, chkChulgo});
    btnDisCard = posButton(entry, u"btnDisCard"_s, u"5회 사용티켓 폐기"_s, u"PayCashBtn"_s);
    btnFoorCard = posButton(entry, u"btnFoorCard"_s, u"불량티켓 건별 폐기"_s, u"VoidBtn"_s);
    rows.line({btnDisCard, btnFoorCard});
    edtRfCardReader = makeEdit(entry, u"edtRfCardReader"_s, kRfLength);
    edtRfCardReader->setFixedWidth(110);
    cmbComPort = new QComboBox(entry);
    cmbComPort->setObjectName(u"cmbComPort"_s);
    // The list is editable, so a port number outside 3 to 9 can be typed. The text is read when
    // the port is opened, so a change does not affect a port that is already open.
    cmbComPort->setEditable(true);
    cmbComPort->addItems({u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s});
    cmbComPort->setCurrentText(u"9"_s);
    cmbComPort->setFixedWidth(50);
    rows.line(u"RF 번호"_s, {edtRfCardReader, makeCaption(entry, u"ComPort"_s), cmbComPort});
    edtRemarks = rows.edit(u"사유"_s, u"edtRemarks"_s, 100);
    edtBillNo = readOnlyEdit(entry, u"edtBillNo"_s);
    edtBillNo->setFixedWidth(160);
    edtUseCnt = readOnlyEdit(entry, u"edtUseCnt"_s);
    edtUseCnt->setFixedWidth(40);
    rows.line(u"판매 Bill"_s, {edtBillNo, makeCaption(entry, u"사용횟수"_s), edtUseCnt});
    bbt_FoorSave = posButton(entry, u"bbt_FoorSave"_s, u"저장"_s, u"VoidBtn"_s);
    bbt_FoorSave->setFixedSize(100, 40);
    // Hidden until setMode turns on defective mode, because five-use mode saves without a button.
    bbt_FoorSave->hide();
    rows.line({bbt_FoorSave});
    row->addWidget(entry);

    rgrDisCard = makeListGrid(panel, u"rgrDisCard"_s);
    addListColumns(rgrDisCard, {{"IDX", "IDX", 45, false},
                                {"RF_NUMBER", "RF번호", 90, false},
                                {"SALE_DATE", "폐기일자", 75, false},
                                {"STAT_GUBUN", "폐기코드", 55, false},
                                {"STAT_NAME", "폐기코드명", 75, false},
                                {"REMARKS", "비고", 200, false}});
    row->addWidget(rgrDisCard, 1);
    panel->setFixedHeight(230);
    return panel;
}

QWidget* TfrmJFI120::buildConfirmPanel(QWidget* parent) {
    panConfirmSave = new QFrame(parent);
    panConfirmSave->setObjectName(u"panConfirmSave"_s);
    panConfirmSave->setFrameShape(QFrame::StyledPanel);
    panConfirmSave->setFixedWidth(260);
    FormRows rows(panConfirmSave, 70);
    rows.wide(makeTitle(panConfirmSave, u" [ 검수 확인 ] "_s));
    lbl_DeviceName = makeNameLabel(panConfirmSave, u"lbl_DeviceName"_s);
    rows.line(u"환급기"_s, {lbl_DeviceName});
    lbl_ConfirmDate = makeNameLabel(panConfirmSave, u"lbl_ConfirmDate"_s);
    rows.line(u"마감일자"_s, {lbl_ConfirmDate});
    // The machine's own count and amount are read-only; the inspector enters the counted figures
    // in the two fields below them, and both pairs are sent on saving.
    edt_CurrentCnt = numberEdit(panConfirmSave, u"edt_CurrentCnt"_s, true);
    rows.line(u"환급수량"_s, {edt_CurrentCnt});
    edt_CurrentAmt = numberEdit(panConfirmSave, u"edt_CurrentAmt"_s, true);
    rows.line(u"환급잔금"_s, {edt_CurrentAmt});
    edt_ConfrimCnt = numberEdit(panConfirmSave, u"edt_ConfrimCnt"_s);
    rows.line(u"검수수량"_s, {edt_ConfrimCnt});
    edt_ConfrimAmt = numberEdit(panConfirmSave, u"edt_ConfrimAmt"_s);
    rows.line(u"검수금액"_s, {edt_ConfrimAmt});
    edt_ConfirmRemarks = readOnlyEdit(panConfirmSave, u"edt_ConfirmRemarks"_s);
    rows.line(u"Remarks"_s, {edt_ConfirmRemarks});
    bbt_Menu_Save = makeActionButton(panConfirmSave, u"bbt_Menu_Save"_s, u"저장"_s, 120);
    bbt_Menu_Cancel = makeActionButton(panConfirmSave, u"bbt_Menu_Cancel"_s, u"취소"_s, 80);
    rows.line({bbt_Menu_Save, bbt_Menu_Cancel});
    // The panel appears only after a double click has filled it with a closing.
    panConfirmSave->hide();
    return panConfirmSave;
}

QWidget* TfrmJFI120::buildReleasePanel(QWidget* parent) {
    panChulgo = new QFrame(parent);
    panChulgo->setObjectName(u"panChulgo"_s);
    panChulgo->setFrameShape(QFrame::StyledPanel);
    panChulgo->setFixedWidth(260);
    FormRows rows(panChulgo, 70);
    rows.wide(makeTitle(panChulgo, u" [ 환급티켓 출고 등록 ] "_s));
    edt_ChulgoDate = readOnlyEdit(panChulgo, u"edt_ChulgoDate"_s);
    rows.line(u"출고일자"_s, {edt_ChulgoDate});
    const LookupField store = rows.code(u"창고위치"_s, u"edt_StoreCode"_s, 5, u"bbt_StoreCode"_s, u"lbl_StoreName"_s);
    store.assignTo(edt_StoreCode, bbt_StoreCode, lbl_StoreName);
    edt_chulgo_qty = numberEdit(panChulgo, u"edt_chulgo_qty"_s);
    rows.line(u"출고수량"_s, {edt_chulgo_qty});
    edt_Return_qty = numberEdit(panChulgo, u"edt_Return_qty"_s);
    rows.line(u"반환수량"_s, {edt_Return_qty});
    edt_ChulgoRemarks = readOnlyEdit(panChulgo, u"edt_ChulgoRemarks"_s);
    rows.line(u"Remarks"_s, {edt_ChulgoRemarks});
    bbtChulgoSave = makeActionButton(panChulgo, u"bbtChulgoSave"_s, u"저장"_s, 80);
    bbtChulgoCancel = makeActionButton(panChulgo, u"bbtChulgoCancel"_s, u"취소"_s, 80);
    rows.line({bbtChulgoSave, bbtChulgoCancel});
    panChulgo->hide();
    return panChulgo;
}

void TfrmJFI120::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // Today's date is set on the first showing only, so a date the user has entered survives
    // hiding and showing the screen again.
    if (m_shown) return;
    m_shown = true;
    mkedt_MagamDate->setText(Clock::now().date().toString(u"yyyy-MM-dd"_s));
}

// Gives the date as plain digits, the form the queries and procedures receive: 2024-03-05 becomes
// 20240305. It is read from the search field at each call and not remembered from the last search.
QString TfrmJFI120::closingDate() const { return UnmaskDate(mkedt_MagamDate->maskedText()); }

// ================================================================== search, cancel, grids

void TfrmJFI120::bbtSearchClick(QObject* sender) {
    // The parameter has to be set before the base class runs the search with it.
    qryQuery.setParam(u"MAGAM_DATE"_s, closingDate());
    TfrmZZI080::bbtSearchClick(sender);
    // Each load brings the full U_DATE text back, so the times have to be shortened after every
    // load, here and in LoadRefundMachineGrid.
    showClosingTimes(rgrGrid);
    LoadDisposalGrid();
    LoadRefundTicketMoves();
    refreshOfflineCount();
}

void TfrmJFI120::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    // Clearing the number fires edtRfCardReaderChange, which ignores it because an empty text is
    // not ten characters long.
    for (QLineEdit* edit : {edtRfCardReader, edtRemarks, edtBillNo}) edit->clear();
    rgrDisCard->clearRows();
    rgrIpChulgo->clearRows();
    panConfirmSave->hide();
    panChulgo->hide();
    // The check box and the release panel stand for the same state, so they are reset together.
    chkChulgo->setChecked(false);
    refreshOfflineCount();
}

// Reloads the closings alone after a save, for the date in the search field. The disposals and
// stock moves have their own loaders, which the callers add as needed.
void TfrmJFI120::LoadRefundMachineGrid() {
    qryQuery.setParam(u"MAGAM_DATE"_s, closingDate());
    reloadGrid();
    showClosingTimes(rgrGrid);
}

void TfrmJFI120::LoadDisposalGrid() {
    // The rows are cleared first because the records are appended to whatever the grid holds;
    // without this a reload would show the list twice.
    rgrDisCard->clearRows();
    qryDisCardSearch.close();
    qryDisCardSearch.setParam(u"MAGAM_DATE"_s, closingDate());
    qryDisCardSearch.open();
    rgrDisCard->appendRecords(qryDisCardSearch);
    qryDisCardSearch.close();
}

void TfrmJFI120::LoadRefundTicketMoves() {
    rgrIpChulgo->clearRows();
    qryIpChulgo.close();
    qryIpChulgo.setParam(u"MAGAM_DATE"_s, closingDate());
    qryIpChulgo.open();
    rgrIpChulgo->appendRecords(qryIpChulgo);
    qryIpChulgo.close();
}

void TfrmJFI120::refreshOfflineCount() {
    qryOfflineReturnCnt.close();
    // The limit counts back from today and not from the closing date, so the figure is the same
    // whichever date is being viewed.
    qryOfflineReturnCnt.setParam(u"SINCE"_s, Clock::now().date().addDays(-1000).toString(u"yyyyMMdd"_s));
    qryOfflineReturnCnt.open();
    m_offlineAmount = qryOfflineReturnCnt.isEmpty() ? 0 : qryOfflineReturnCnt.field(u"AMT"_s).asInt64();
    // The number of tickets comes from the amount and not from counting records: 25,000 won gives
    // 25. The division is whole, so a remainder below 1,000 won is dropped.
    m_offlineCount = m_offlineAmount / kDeposit;
    qryOfflineReturnCnt.close();
    panOffLineReturnCnt->setText(QString::number(m_offlineCount));
}

void TfrmJFI120::GridDrawCell(DataGrid* grid, int row, int column, GridCellStyle& style) {
    TfrmZZI080::GridDrawCell(grid, row, column, style);
    // Other grids and rows beyond the data keep the base class's style.
    if (grid != rgrGrid || row >= grid->rowCount()) return;
    const bool empty = grid->cellText(row, column).isEmpty();
    const bool lossColumn = column == 10 || column == 11;
    if (lossColumn) {
        // A loss in either column turns both red: with a count of 2 and an amount of 0, the amount
        // is drawn in red as well.
        if (grid->cellValue(row, 10).toLongLong() > 0 || grid->cellValue(row, 11).toLongLong() > 0) style.foreground = Qt::red;
        if (empty) return;
    }
    if (empty) return;
    // Filled cells get a background here that replaces the one from the base class: the two
    // inspection columns stand out in blue, the others are white. Empty cells have already
    // returned.
    style.background = column == 8 || column == 9 ? kInspectedCell : QColor(Qt::white);
}

// ================================================================== the reader

void TfrmJFI120::InitRF15693() {
    // Both setMode and the end of a hand-over call this, so an open port is simply kept.
    if (posRF15693->isOpen()) return;
    // The chosen number is added to "COM", so 9 opens COM9. If opening fails the mode does not
    // change, and numbers can still be typed.
    if (!posRF15693->open(u"COM"_s + cmbComPort->currentText().trimmed())) ShowError(u"RF리더를 열 수 없습니다."_s);
}

void TfrmJFI120::FinishRF15693() {
    // The timer is stopped and the characters received so far are dropped, so a half-read number
    // cannot turn up after the mode has changed.
    tmrRF15693->stop();
    m_reader.clear();
    // The null test matters because the destructor comes through here too.
    if (posRF15693 && posRF15693->isOpen()) posRF15693->close();
}

// What arrives is kept until the hand-over 100 ms after the first characters of a number.
void TfrmJFI120::posRF15693RxChar(const QByteArray& received) {
    // A running timer is not started again, so the 100 ms count from the first piece of a number
    // and later pieces do not delay the hand-over.
    if (m_reader.receive(received) && !tmrRF15693->isActive()) tmrRF15693->start();
}

// The port stays closed while the number is checked (and saved), so that another ticket cannot
// interrupt the check; it is opened again however the check ends.
void TfrmJFI120::tmrRF15693Timer() {
    // Without this the timer would fire again every 100 ms, even while a question about the ticket
    // is waiting for an answer.
    tmrRF15693->stop();
    posRF15693->close();
    ReopenReader reopen{this};
    const QString number = m_reader.take();
    // Setting a line edit to the text it already holds sends no textChanged, so a ticket read
    // twice in a row is checked by calling the handler directly.
    if (edtRfCardReader->text() == number) edtRfCardReaderChange();
    else edtRfCardReader->setText(number);
}

// ================================================================== disposal

void TfrmJFI120::clearDisposalEdits() {
    // Emptying the number starts no check, as its length is then 0. The pending status is not
    // touched here.
    for (QLineEdit* edit : {edtRfCardReader, edtBillNo, edtUseCnt, edtRemarks}) edit->clear();
}

void TfrmJFI120::setMode(DisposalMode mode) {
    m_mode = mode;
    // The two buttons are kept exclusive by hand: each mode presses its own button and releases
    // the other.
    btnDisCard->SetDown(mode == DisposalMode::FiveUse);
    btnFoorCard->SetDown(mode == DisposalMode::Defective);
    // Entries made in one mode are not carried into the other, where the same ticket could get a
    // different status.
    clearDisposalEdits();
    bbt_FoorSave->setVisible(mode == DisposalMode::Defective);
    if (mode == DisposalMode::FiveUse) {
        // Only five-use mode listens to the reader. In defective mode the port is closed and the
        // number is typed, so the focus goes to the number field.
        InitRF15693();
    } else {
        FinishRF15693();
        edtRfCardReader->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmJFI120::btnDisCardClick() {
    requireUsable(btnDisCard);
    // If the button is already down, the click switches to the other mode, so after the first
    // click one of the two modes is always on.
    setMode(btnDisCard->Down() ? DisposalMode::Defective : DisposalMode::FiveUse);
}

void TfrmJFI120::btnFoorCardClick() {
    requireUsable(btnFoorCard);
    setMode(btnFoorCard->Down() ? DisposalMode::FiveUse : DisposalMode::Defective);
}

// Looks up the ticket's latest sale, shows its bill and use count, and returns the disposal
// status, or nothing when the ticket is refused or a question is answered No. The order of the
// tests decides the result: no sale, already disposed of, deposit still held, then the mode and
// the uses.
QString TfrmJFI120::checkTicket() {
    const QString number = edtRfCardReader->text();
    // The earlier result is dropped first, so none of the early returns can leave the status of
    // another ticket behind.
    m_pendingStatus.clear();
    m_checkedNumber.clear();
    qryBillNo.close();
    qryBillNo.setParam(u"RF_NUMBER"_s, number);
    qryBillNo.open();
    // The query aggregates without grouping, so an unknown number still yields one row. A missing
    // sale therefore shows in the content of BILL and not in the number of records.
    const QString bill = qryBillNo.field(u"BILL"_s).asString();
    const QString disposed = qryBillNo.field(u"RF_NUMBER"_s).asString();
    const QString returnDate = qryBillNo.field(u"RETURN_DATE"_s).asString();
    const qint64 deposit = qryBillNo.field(u"RETURN_AMT"_s).asInt64();
    const qint64 uses = qryBillNo.field(u"USE_CNT"_s).asInt64();
    qryBillNo.close();
    edtBillNo->setText(bill);
    edtUseCnt->setText(QString::number(uses));

    // BILL joins four columns beginning with the sale date; fewer than 10 characters counts as no
    // sale. The number stays in the field here so that it can be corrected.
    if (bill.size() < 10) {
        ShowError(u"판매내역이 존재하지 않는 티켓입니다. 입력된 RF번호를 확인하시기 바랍니다."_s);
        edtRfCardReader->setFocus(Qt::OtherFocusReason);
        return {};
    }
    // This RF_NUMBER comes from the disposal table, so a full-length value means the ticket has a
    // disposal record on some date, not just on the closing date.
    if (disposed.size() == kRfLength) {
        ShowError(u"이미 폐기된 티켓입니다."_s);
        clearDisposalEdits();
        edtRfCardReader->setFocus(Qt::OtherFocusReason);
        return {};
    }
    // An eight-character return date means the deposit was paid back. With no date and an amount
    // of 1000 the deposit is outstanding; with 20240305 as the date it is not, whatever the
    // amount.
    const bool depositOutstanding = returnDate.size() != 8 && deposit > 0;
    QString status;
    if (depositOutstanding) {
        // This question comes before the mode is looked at, so a ticket with its deposit still
        // held gets status 4 in either mode.
        if (!AskYesNo(u"보증금이 남아있는 티켓입니다. 환급하고 폐기처리 하시겠습니까?"_s)) return {};
        status = u"4"_s;
    } else if (m_mode != DisposalMode::FiveUse) {
        // Outside five-use mode the use count does not matter: the ticket is recorded as defective
        // even after five uses.
        status = u"2"_s;
    } else if (uses == 5) {
        status = u"1"_s;
    } else {
        // A count other than 5 needs confirmation: a ticket with 3 uses gets status 3 after Yes,
        // and after No nothing is saved.
        if (!AskYesNo(u"사용회수가 남아있는 티켓입니다. 폐기처리 하시겠습니까?"_s)) return {};
        status = u"3"_s;
    }
    // The status is kept together with the number it belongs to, so that bbt_FoorSaveClick can
    // tell whether it still applies.
    m_pendingStatus = status;
    m_checkedNumber = number;
    return status;
}

void TfrmJFI120::edtRfCardReaderChange() {
    // This runs at every change of the text, so typing a number starts a single check, at its
    // tenth character.
    if (edtRfCardReader->text().size() != kRfLength) return;
    const QString status = checkTicket();
    if (status.isEmpty()) return;
    // In defective mode the status waits for the save button, which leaves time to enter a reason.
    // After a five-use save the number stays in the field, so the next reading may bring the same
    // text again.
    if (m_mode == DisposalMode::FiveUse) saveDisposal();
    LoadDisposalGrid();
    edtRfCardReader->setFocus(Qt::OtherFocusReason);
}

void TfrmJFI120::saveDisposal() {
    runSave(true, [this] {
        prcDisCard.clearValues();
        // The status is the one left by checkTicket, so a successful check has to come before this
        // call; both callers see to that. The number and use count are read from the fields the
        // check worked with.
        prcDisCard.setParam(u"ASTAT_GUBUN"_s, m_pendingStatus);
        prcDisCard.setParam(u"ARF_NUMBER"_s, edtRfCardReader->text());
        prcDisCard.setParam(u"AUSE_CNT"_s, edtUseCnt->text());
        prcDisCard.setParam(u"AREMARKS"_s, edtRemarks->text());
        prcDisCard.setParam(u"AU_EMP_NO"_s, userId);
        prcDisCard.setParam(u"AU_IP"_s, localIP);
        prcDisCard.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(kSaved);
}

// A defective ticket is saved with the status its check chose; a number whose check did not
// end in a status (no sale, a question answered No) is checked again first.
void TfrmJFI120::bbt_FoorSaveClick() {
    requireUsable(bbt_FoorSave);
    if (edtRfCardReader->text().size() != kRfLength) {
        ShowError(u"입력된 RF카드 번호를 확인하시기 바랍니다."_s);
        edtRfCardReader->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_pendingStatus.isEmpty() || m_checkedNumber != edtRfCardReader->text()) {
        if (checkTicket().isEmpty()) return;
    } else {
        // The status from the check is used again, so its questions are not asked a second time.
        // Only the disposal record is looked up anew, since the ticket may have been disposed of
        // between the check and the save.
        qryBillNo.close();
        qryBillNo.setParam(u"RF_NUMBER"_s, edtRfCardReader->text());
        qryBillNo.open();
        const bool disposed = qryBillNo.field(u"RF_NUMBER"_s).asString().size() == kRfLength;
        qryBillNo.close();
        if (disposed) {
            ShowError(u"이미 폐기된 티켓입니다."_s);
            clearDisposalEdits();
            edtRfCardReader->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    saveDisposal();
    // The status is used up by the save; the next ticket needs a check of its own.
    m_pendingStatus.clear();
    m_checkedNumber.clear();
    LoadRefundMachineGrid();
    LoadDisposalGrid();
    clearDisposalEdits();
    edtRfCardReader->setFocus(Qt::OtherFocusReason);
}

// ================================================================== inspection

void TfrmJFI120::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    auto cell = [&](int column) { return rgrGrid->cellText(row, column); };
    const QString device = cell(1);
    // The date is taken from the search field because a device without a closing has no SALE_DATE
    // in its row.
    const QString date = closingDate();
    const bool isToday = date == Clock::now().date().toString(u"yyyyMMdd"_s);
    // The on-site window can be closed, or its closing cancelled, only on the current day. The
    // test comes before any field is changed.
    if (device == kWindow && !isToday) {
        ShowError(u"환급기 정산마감은 현재일(당일)에만 가능합니다. 확인하시기 바랍니다."_s);
        return;
    }
    // The closing is remembered here, so the save still applies to it if the user moves to another
    // row while the panel is open.
    m_confirmIdx = cell(0);
    m_confirmDevice = device;
    m_confirmDate = date;
    lbl_DeviceName->setText(cell(2));
    lbl_ConfirmDate->setText(DashDate(date));
    if (device != kWindow) {
        // A row without an IDX has no closing that could be inspected. Device 9 is the one
        // exception and opens the panel without it.
        if (m_confirmIdx.isEmpty() && device != u"9") {
            ShowError(u"환급기의 정산마감이 되지 않은 건입니다. 확인하시기 바랍니다."_s);
            return;
        }
        // The caption has to be set back, because one left over from the on-site window would make
        // the save send that window's code.
        bbt_Menu_Save->setText(u"저장"_s);
        edt_CurrentCnt->setValue(double(StrToInt64Safe(cell(6))));
        edt_CurrentAmt->setValue(double(StrToInt64Safe(cell(7))));
        // An eight-character IPGO_DATE marks a closing already inspected, and its stored figures
        // are shown. Otherwise the machine's own figures are proposed: 30 tickets and 30,000 won
        // appear as the inspected values too, to be changed only where the count differs.
        const bool confirmed = cell(13).size() == 8;
        edt_ConfrimCnt->setValue(double(StrToInt64Safe(cell(confirmed ? 8 : 6))));
        edt_ConfrimAmt->setValue(double(StrToInt64Safe(cell(confirmed ? 9 : 7))));
    } else {
        // The window's refunds not yet closed, which its closing will cover.
        bbt_Menu_Save->setText(cell(3).isEmpty() ? kWindowClose : kWindowCancel);
        // The open refunds are counted again just before they are shown, so the proposed closing
        // includes those made since the last count.
        refreshOfflineCount();
        edt_CurrentCnt->setValue(double(m_offlineCount));
        edt_CurrentAmt->setValue(double(m_offlineAmount));
        edt_ConfrimCnt->setValue(double(m_offlineCount));
        edt_ConfrimAmt->setValue(double(m_offlineAmount));
    }
    panConfirmSave->show();
    edt_ConfrimCnt->setFocus(Qt::OtherFocusReason);
}

void TfrmJFI120::bbt_Menu_SaveClick() {
    const QString caption = bbt_Menu_Save->text();
    // The caption decides the action: the window's closing sends M and its cancellation C, while a
    // machine's inspection has neither code. rgrGridDblClick chose the caption by whether the
    // window's row had a SALE_DATE.
    const QString gubun = caption == kWindowClose ? u"M"_s : caption == kWindowCancel ? u"C"_s : QString();
    runSave(true, [&] {
        prcConfirm.clearValues();
        prcConfirm.setParam(u"AIDX"_s, m_confirmIdx);
        prcConfirm.setParam(u"ADEVICE_ID"_s, m_confirmDevice);
        prcConfirm.setParam(u"AM_DATE"_s, m_confirmDate);
        prcConfirm.setParam(u"ACURRENT_CNT"_s, edt_CurrentCnt->wholeValue());
        prcConfirm.setParam(u"ACURRENT_AMT"_s, edt_CurrentAmt->wholeValue());
        prcConfirm.setParam(u"ACONFIRM_CNT"_s, edt_ConfrimCnt->wholeValue());
        prcConfirm.setParam(u"ACONFIRM_AMT"_s, edt_ConfrimAmt->wholeValue());
        prcConfirm.setParam(u"AREMARKS"_s, edt_ConfirmRemarks->text());
        prcConfirm.setParam(u"AU_EMP_NO"_s, userId);
        prcConfirm.setParam(u"AU_IP"_s, localIP);
        prcConfirm.setParam(u"AGUBUN"_s, gubun);
        prcConfirm.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(kSaved);
    // The results are read back from the database: the closing row, the stock moves and the count
    // of open window refunds are all reloaded before the panel closes.
    LoadRefundMachineGrid();
    LoadRefundTicketMoves();
    refreshOfflineCount();
    panConfirmSave->hide();
}

void TfrmJFI120::bbt_Menu_CancelClick() { panConfirmSave->hide(); }

// ================================================================== release

void TfrmJFI120::chkChulgoClick() {
    // The check box opens and closes the panel; closing it this way saves nothing.
    if (!chkChulgo->isChecked()) {
        panChulgo->hide();
        return;
    }
    edt_ChulgoDate->setText(DashDate(closingDate()));
    panChulgo->show();
}

void TfrmJFI120::bbt_StoreCodeClick() {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, u"69"_s, u"99"_s, result, edt_StoreCode->text(), u"JM001"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s,
                 lbl_StoreName->text());
    // ApplyHelpResult is given only the two widgets, so the chosen text has to be in the label
    // before the call.
    lbl_StoreName->setText(result);
    ApplyHelpResult(edt_StoreCode, lbl_StoreName);
    FocusNumEditIfFound(edt_chulgo_qty);
}

void TfrmJFI120::bbtChulgoSaveClick() {
    // A code made of spaces counts as missing, and the same trimmed text is what the procedure
    // receives.
    if (edt_StoreCode->text().trimmed().isEmpty()) {
        ShowError(u"창고코드가 등록되지 않았습니다."_s);
        edt_StoreCode->setFocus(Qt::OtherFocusReason);
        return;
    }
    // One of the two quantities is enough: 50 released and 0 returned is accepted, 0 and 0 is
    // refused.
    if (edt_chulgo_qty->wholeValue() == 0 && edt_Return_qty->wholeValue() == 0) {
        ShowError(u"출고수량이나 반환수량이 입력되지 않았습니다."_s);
        edt_chulgo_qty->setFocus(Qt::OtherFocusReason);
        return;
    }
    runSave(true, [this] {
        prcChulgo.clearValues();
        // The date sent is the one in the search field; edt_ChulgoDate only displays it.
        prcChulgo.setParam(u"AM_DATE"_s, closingDate());
        prcChulgo.setParam(u"ASTORE_CODE"_s, edt_StoreCode->text().trimmed());
        prcChulgo.setParam(u"ACHULGO_QTY"_s, edt_chulgo_qty->wholeValue());
        prcChulgo.setParam(u"ARETURN_QTY"_s, edt_Return_qty->wholeValue());
        prcChulgo.setParam(u"AREMARKS"_s, edt_ChulgoRemarks->text());
        prcChulgo.setParam(u"AU_EMP_NO"_s, userId);
        prcChulgo.setParam(u"AU_IP"_s, localIP);
        prcChulgo.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(kSaved);
    LoadRefundTicketMoves();
    bbtChulgoCancelClick();
}

// Also ends a successful save. Only the panel and its check box are reset; the store and the
// quantities keep their values.
void TfrmJFI120::bbtChulgoCancelClick() {
    panChulgo->hide();
    chkChulgo->setChecked(false);
}

void TfrmJFI120::bbt_MagamReportClick() {
    auto* window = new TfrmJFR120;
    // The report receives the closing date in brackets as its parameter: 2024-03-05 becomes "/rp
    // [20240305]".
    window->ReportParams = u"/rp ["_s + closingDate() + u"]"_s;
    window->show();
}
