#include "facility/JHI010.h"
#include "database/procedures/facility/SeasonPassClaims.h"
#include "framework/session/Session.h"
#include "devices/CardClient.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/GridWorksheet.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

TfrmJHI010* frmJHI010 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJHI010, frmJHI010)

namespace {

// The till the season-pass desk issues its receipts under, and its VAN terminal.
const QString kOutlet = u"5057"_s;
const QString kPosNo = u"02"_s;
const QString kTerminalId = u"QMR7WX4826"_s;
constexpr int kIssueProcess = 1;
constexpr int kCancelProcess = 3;

// The applications of the season confirmed in the period, with a cash part (cash or bank
// deposit) above 0; receipt kinds "1" and "2" follow the kind chosen, kind "3" is listed only
// when no kind is chosen. chain: which purchases, by the first application of their chain.
QString applicationsSql(const QString& chain) {
    const QString part =
        u"SELECT K.ACCEPT_NO, K.APPLICANT_NAME, K.SALE_AMT, K.TAX_PHONE, K.ACCEPT_DATE, K.TAX_GUBUN, K.TAX_COM_GUBUN, "
        "K.IPGUM_TOT AS CASH_AMT, 0 AS NOCASH_AMT FROM KG210MS K "
        "WHERE K.SEASON_YEAR = :season AND K.CONFIRM_DATE >= :date_from AND K.CONFIRM_DATE <= :date_to "
        "AND (:accept_no IS NULL OR K.ACCEPT_NO = :accept_no) "
        "AND (:guest_name IS NULL OR K.APPLICANT_NAME = :guest_name) "
        "AND (:company_gubun IS NULL OR K.TAX_COM_GUBUN = :company_gubun) "
        "AND K.PAY_CODE IN ('110', '115') AND K.IPGUM_TOT > 0 AND "_s +
        chain +
        u" (SELECT 1 FROM KG210MS C WHERE C.SEASON_YEAR = :season AND C.ORG_ACCEPT_NO = K.ORG_ACCEPT_NO "
        "AND C.SALE_YN = 'N') "_s;
    // The receipts of this desk for the bill from the period's start up to today.
    const QString receipts = u"FROM IA035MS R WHERE R.UPJANG_CODE = '5057' AND R.POS_NO = '02' "
                             "AND R.BILL_NO = P.ACCEPT_NO AND R.SALE_DATE >= :date_from AND R.SALE_DATE <= :today"_s;
    return u"SELECT G.ACCEPT_NO, G.GUEST_NAME, G.AMT, G.TEL_NO, G.CONFIRM_DATE, G.TAX_GUBUN, G.TAX_PHONE, G.TAX_COM, "
           "G.CASH_AMT, G.NOCASH_AMT, G.AGREE_NO, "
           "(SELECT MAX(A.AGREE_NO) FROM IA035MS A WHERE A.UPJANG_CODE = '5057' AND A.POS_NO = '02' "
           "AND A.BILL_NO = G.ACCEPT_NO AND A.PAY_SEQ = G.PAY_SEQ AND A.SALE_YN = 'Y') AS AGREE_NO2 "
           "FROM (SELECT P.ACCEPT_NO, MAX(P.APPLICANT_NAME) AS GUEST_NAME, MAX(P.SALE_AMT) AS AMT, "
           "MAX(P.TAX_PHONE) AS TEL_NO, MAX(P.ACCEPT_DATE) AS CONFIRM_DATE, MAX(P.TAX_GUBUN) AS TAX_GUBUN, "
           "MAX(REPLACE(P.TAX_PHONE, '-', '')) AS TAX_PHONE, MAX(P.TAX_COM_GUBUN) AS TAX_COM, "
           "SUM(P.CASH_AMT) AS CASH_AMT, SUM(P.NOCASH_AMT) AS NOCASH_AMT, "
           "CASE WHEN COALESCE((SELECT SUM(R.AGREE_AMT) "_s +
           receipts + u"), 0) <> 0 THEN 'Y' ELSE 'N' END AS AGREE_NO, (SELECT MAX(R.PAY_SEQ) "_s + receipts +
           u" AND R.SALE_YN = 'Y') AS PAY_SEQ FROM ("_s + part +
           u"AND K.TAX_GUBUN IN ('1', '2') AND (:issue_gubun IS NULL OR K.TAX_GUBUN = :issue_gubun) UNION ALL "_s + part +
           u"AND K.TAX_GUBUN = '3' AND :issue_gubun IS NULL) P GROUP BY P.ACCEPT_NO) G "
           "WHERE (:issue_yn IS NULL OR G.AGREE_NO = :issue_yn) ORDER BY G.ACCEPT_NO"_s;
}

// The receipts of one application, newest first; the identity number is read through the
// suite's personal-data function.
const QString kCashRowsSql =
    u"SELECT SALE_DATE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, AGREE_NO, FN_ZA010MS_04(CARD_NO) AS CARD_NO, AGREE_AMT "
    "FROM IA035MS "
    "WHERE UPJANG_CODE = '5057' AND POS_NO = '02' AND BILL_NO = :BILL_NO AND SALE_DATE >= :DATE_FROM "
    "AND SALE_DATE <= :TODAY ORDER BY PAY_SEQ DESC, SALE_DATE DESC, SALE_YN"_s;

// The bills of this desk that hold an issued receipt now (the list's "발행여부").
const QString kIssuedBillsSql =
    u"SELECT BILL_NO FROM IA035MS WHERE UPJANG_CODE = '5057' AND POS_NO = '02' AND SALE_DATE >= :DATE_FROM "
    "AND SALE_DATE <= :TODAY GROUP BY BILL_NO HAVING SUM(AGREE_AMT) <> 0"_s;

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The first character of a combo's text: "" for no choice.
QString comboCode(const QComboBox* combo) { return combo->currentText().left(1).trimmed(); }

// A whole number the action needs; anything else stops it with a message.
qint64 wholeNumber(const QString& text, const QString& caption) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        ShowError(u"["_s + caption + u"] '"_s + text + u"' 은(는) 올바른 정수가 아닙니다."_s);
        silentAbort();
    }
    return value;
}

int billNumber(const QString& text) {
    const qint64 value = wholeNumber(text, u"접수번호"_s);
    if (value < 0 || value > std::numeric_limits<int>::max()) {
        ShowError(u"[접수번호] '"_s + text + u"' 은(는) 올바른 정수가 아닙니다."_s);
        silentAbort();
    }
    return int(value);
}

// The VAT part of an amount that includes 10 % VAT (the amount less the amount / 1.1, cut to
// whole won).
qint64 vatPart(qint64 amount) { return amount / 11; }

QPushButton* stepButton(QWidget* parent, const QString& name, const QString& caption) {
    QPushButton* button = makeActionButton(parent, name, caption, 24);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TfrmJHI010::TfrmJHI010(QWidget* parent) : TfrmZZI080(parent, u"frmJHI010"_s) {
    setWindowTitle(u"시즌권 현금영수증 발행"_s);
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    buildLayout();

    m_normalSql = applicationsSql(u"NOT EXISTS"_s);
    m_cancelledSql = applicationsSql(u"EXISTS"_s);
    qryQuery.setSql(m_normalSql);
    qryCash.setSql(kCashRowsSql);
    ownQuery(&qryCash);
    prcProc.setProcName(u"PR_JHI010_01"_s);

    onClick(btnMinus, [this] { btnMinusClick(btnMinus); });
    onClick(btnPlus, [this] { btnPlusClick(btnPlus); });
    onClick(btnPayCashReapproval, [this] { btnPayCashReapprovalClick(btnPayCashReapproval); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_AgreeCancel, [this] { bbt_AgreeCancelClick(bbt_AgreeCancel); });
    onClick(bbt_CashClose, [this] { bbt_CashCloseClick(bbt_CashClose); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
}

// ============================================================== layout

void TfrmJHI010::buildLayout() {
    medYear = new MaskEdit(u"9999;1; "_s, panSearch);
    medYear->setObjectName(u"medYear"_s);
    medYear->setFixedWidth(44);
    btnMinus = stepButton(panSearch, u"btnMinus"_s, u"-"_s);
    btnPlus = stepButton(panSearch, u"btnPlus"_s, u"+"_s);
    for (MaskEdit** date : {&med_from_sale_date, &med_to_sale_date}) {
        *date = new MaskEdit(u"!9999/99/99;1; "_s, panSearch);
        (*date)->setFixedWidth(84);
    }
    med_from_sale_date->setObjectName(u"med_from_sale_date"_s);
    med_to_sale_date->setObjectName(u"med_to_sale_date"_s);
    cmbIssueYn = makeCombo(panSearch, u"cmbIssueYn"_s, {QString(), u"Y"_s, u"N"_s});
    cmdIssueGubun = makeCombo(panSearch, u"cmdIssueGubun"_s, {QString(), u"1 : 현금영수증"_s, u"2 : 세금계산서"_s});
    cmbCompanyGubun = makeCombo(panSearch, u"cmbCompanyGubun"_s, {QString(), u"1 : 개인"_s, u"2 : 사업자"_s});
    edt_AcceptNo = makeEdit(panSearch, u"edt_AcceptNo"_s, 10);
    edt_GuestName = makeEdit(panSearch, u"edt_GuestName"_s, 50);
    for (QLineEdit* edit : {edt_AcceptNo, edt_GuestName}) edit->setFixedWidth(90);
    chk_BuyCancel = new QCheckBox(u"구입 취소자"_s, panSearch);
    chk_BuyCancel->setObjectName(u"chk_BuyCancel"_s);

    auto* first = new QHBoxLayout;
    first->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{
             makeCaption(panSearch, u"시즌년도"_s), medYear, btnMinus, btnPlus, makeCaption(panSearch, u"  입금일자"_s),
             med_from_sale_date, makeCaption(panSearch, u"~"_s), med_to_sale_date,
             makeCaption(panSearch, u"  발행여부"_s), cmbIssueYn, makeCaption(panSearch, u"  발행구분"_s), cmdIssueGubun,
             makeCaption(panSearch, u"  개인/사업자"_s), cmbCompanyGubun})
        first->addWidget(w);
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{makeCaption(panSearch, u"접수번호"_s), edt_AcceptNo,
                                                       makeCaption(panSearch, u"  고객명"_s), edt_GuestName,
                                                       chk_BuyCancel})
        second->addWidget(w);
    second->addStretch(1);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    lines->addLayout(first);
    lines->addLayout(second);
    addSearchCondition(panSearch, lines);

    const auto amount = [](const char* field, const QString& title) {
        return GridColumn(QLatin1String(field), title, 80).align(Qt::AlignRight).type(GridDataType::Long).format(u"0,"_s);
    };
    rgrGrid->addColumn(GridColumn(u"ACCEPT_NO"_s, u"접수번호"_s, 70).bytes(10));
    rgrGrid->addColumn(GridColumn(u"GUEST_NAME"_s, u"고객명"_s, 90).bytes(50));
    rgrGrid->addColumn(amount("AMT", u"금액"_s));
    rgrGrid->addColumn(GridColumn(u"TEL_NO"_s, u"전화번호"_s, 105).bytes(30));
    rgrGrid->addColumn(GridColumn(u"CONFIRM_DATE"_s, u"입금일자"_s, 70).bytes(8).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(u"TAX_GUBUN"_s, u"현금영수증구분"_s, 90).bytes(1).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(u"TAX_PHONE"_s, u"현금영수증발행번호"_s, 115).bytes(30));
    rgrGrid->addColumn(GridColumn(u"TAX_COM"_s, u"개인구분"_s, 55).bytes(1).align(Qt::AlignHCenter));
    rgrGrid->addColumn(amount("CASH_AMT", u"현금금액"_s));
    rgrGrid->addColumn(amount("NOCASH_AMT", u"기타금액"_s));
    rgrGrid->addColumn(GridColumn(u"AGREE_NO"_s, u"발행여부"_s, 55).bytes(1).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(u"AGREE_NO2"_s, u"승인번호"_s, 100).bytes(20));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    btnPayCashReapproval = makeButton(u"btnPayCashReapproval"_s, u"현금영수증 일괄승인"_s, panButtons);
    btnPayCashReapproval->setFixedWidth(140);
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(btnPayCashReapproval);
    addBarButton(bbtExcel);

    panGauge = new QFrame(panMain);
    panGauge->setObjectName(u"panGauge"_s);
    auto* gaugeRow = new QHBoxLayout(panGauge);
    gaugeRow->setContentsMargins(4, 2, 4, 2);
    prbGauge = new QProgressBar(panGauge);
    prbGauge->setObjectName(u"prbGauge"_s);
    prbGauge->setRange(0, 100);
    gaugeRow->addWidget(prbGauge);
    panGauge->hide();
    static_cast<QBoxLayout*>(panMain->layout())->addWidget(panGauge);

    buildCashPanel();
}

void TfrmJHI010::buildCashPanel() {
    panCash = new QFrame(panMain);
    panCash->setObjectName(u"panCash"_s);
    panCash->setFrameShape(QFrame::Panel);
    panCash->setFrameShadow(QFrame::Raised);
    panCash->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(panCash);
    column->setContentsMargins(6, 6, 6, 6);
    rgrGridCash = makeListGrid(panCash, u"rgrGridCash"_s);
    rgrGridCash->addColumn(GridColumn(u"SALE_DATE"_s, u"승인일자"_s, 70).bytes(8).align(Qt::AlignHCenter));
    rgrGridCash->addColumn(GridColumn(u"POS_NO"_s, u"POS번호"_s, 55).bytes(2).align(Qt::AlignHCenter));
    rgrGridCash->addColumn(GridColumn(u"BILL_NO"_s, u"BILL번호"_s, 70).bytes(10));
    rgrGridCash->addColumn(GridColumn(u"SALE_YN"_s, u"승인여부"_s, 55).bytes(1).align(Qt::AlignHCenter));
    rgrGridCash->addColumn(GridColumn(u"PAY_SEQ"_s, u"순번"_s, 40).bytes(4).align(Qt::AlignRight));
    rgrGridCash->addColumn(GridColumn(u"AGREE_NO"_s, u"승인번호"_s, 100).bytes(20));
    rgrGridCash->addColumn(GridColumn(u"CARD_NO"_s, u"발행번호"_s, 115).bytes(40));
    rgrGridCash->addColumn(GridColumn(u"AGREE_AMT"_s, u"승인금액"_s, 80)
                               .align(Qt::AlignRight)
                               .type(GridDataType::Long)
                               .format(u"0,"_s));
    column->addWidget(rgrGridCash, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bbt_AgreeCancel = makeActionButton(panCash, u"bbt_AgreeCancel"_s, u"승인취소"_s, 85);
    bbt_CashClose = makeActionButton(panCash, u"bbt_CashClose"_s, u"Close(F12)"_s, 85);
    buttons->addWidget(bbt_AgreeCancel);
    buttons->addWidget(bbt_CashClose);
    column->addLayout(buttons);
    panCash->hide();
}

// ============================================================== creation and search

// Conditions of the query that this screen leaves empty: shown, never typed into, also when
// search mode enables the rest of the search panel.
void TfrmJHI010::disableUnusedConditions() {
    edt_AcceptNo->setEnabled(false);
    edt_GuestName->setEnabled(false);
}

void TfrmJHI010::FormCreate() {
    TfrmZZI080::FormCreate();
    disableUnusedConditions();
    // Season passes are sold in the autumn before their season: the season of a day is the year
    // it was 90 days before.
    medYear->setText(QString::number(Clock::now().date().addDays(-90).year()));
    const QString today = DashDate(TodayYmd());
    med_from_sale_date->setText(today);
    med_to_sale_date->setText(today);
}

// The season as the year field holds it.
QString TfrmJHI010::seasonYear() const { return medYear->text().trimmed(); }

void TfrmJHI010::stepYear(int delta) {
    medYear->setText(QString::number(wholeNumber(seasonYear(), u"시즌년도"_s) + delta).rightJustified(4, u'0'));
}
void TfrmJHI010::btnMinusClick(QObject*) { stepYear(-1); }
void TfrmJHI010::btnPlusClick(QObject*) { stepYear(1); }

void TfrmJHI010::bbtSearchClick(QObject* sender) {
    const QString season = seasonYear();
    for (MaskEdit* date : {med_from_sale_date, med_to_sale_date}) {
        if (!IsDateText(date->maskedText())) {
            date->setFocus(Qt::OtherFocusReason);
            silentAbort();
        }
    }
    qryQuery.setSql(chk_BuyCancel->isChecked() ? m_cancelledSql : m_normalSql);
    m_periodFrom = UnmaskDate(med_from_sale_date->maskedText());
    qryQuery.setParam(u"season"_s, season);
    qryQuery.setParam(u"date_from"_s, m_periodFrom);
    qryQuery.setParam(u"date_to"_s, UnmaskDate(med_to_sale_date->maskedText()));
    qryQuery.setParam(u"today"_s, TodayYmd());
    qryQuery.setParam(u"accept_no"_s, edt_AcceptNo->text().trimmed());
    qryQuery.setParam(u"guest_name"_s, edt_GuestName->text().trimmed());
    qryQuery.setParam(u"issue_yn"_s, comboCode(cmbIssueYn));
    qryQuery.setParam(u"issue_gubun"_s, comboCode(cmdIssueGubun));
    qryQuery.setParam(u"company_gubun"_s, comboCode(cmbCompanyGubun));
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJHI010::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    disableUnusedConditions();
    bbt_CashCloseClick(bbt_CashClose);
}

// ============================================================== batch issue

bool TfrmJHI010::isIndividual(const QString& taxCom, const QString& taxGubun) {
    return taxCom == u"1" || taxGubun == u"3";
}

bool TfrmJHI010::isIndividualCancel(const QString& taxCom) { return taxCom == u"1" || taxCom.isEmpty(); }

// Claims ("S"), keeps in doubt ("D") or gives up ("R") the bill's claim, committed at once; the
// refusal of the database, or empty text. seenClaim: for a release the user asked for, the time
// of the claim he was shown.
QString TfrmJHI010::claimBill(const QString& gubun, const QString& billNo, const QString& replyCode,
                              const QString& message, const QString& seenClaim) {
    try {
        StoredProc claim;
        claim.setProcName(u"PR_JHI010_02"_s);
        claim.setParam(u"AGUBUN"_s, gubun);
        claim.setParam(u"AUPJANG_CODE"_s, kOutlet);
        claim.setParam(u"APOS_NO"_s, kPosNo);
        claim.setParam(u"ABILL_NO"_s, billNo);
        claim.setParam(u"AREPLY_CODE"_s, replyCode);
        claim.setParam(u"AMESSAGE"_s, message);
        claim.setParam(u"AU_EMP_NO"_s, userId);
        claim.setParam(u"AU_IP"_s, localIP);
        claim.setParam(u"ACLAIM_DATE"_s, seenClaim);
        claim.execProc();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

// A bill still claimed by a run that got no answer from the card reader, or whose run never
// finished, is not sent again until the user has checked it with the VAN and gives the claim up
// here. A claim another workstation is sending right now is left to it.
void TfrmJHI010::offerClaimRelease(const QString& billNo) {
    SqlQuery claim;
    claim.setSql(u"SELECT STATE, MESSAGE, U_EMP_NO, U_IP, "_s + claimStampSql(claim.database().driver()) +
                 u" AS CLAIM_STAMP, CASE WHEN U_DATE < :ABANDONED THEN 'Y' ELSE 'N' END AS ABANDONED FROM JH010TA "
                 "WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"_s);
    claim.setParam(u"ABANDONED"_s, Clock::now().addSecs(-60 * kAbandonedClaimMinutes));
    claim.setParam(u"UPJANG_CODE"_s, kOutlet);
    claim.setParam(u"POS_NO"_s, kPosNo);
    claim.setParam(u"BILL_NO"_s, billNo);
    claim.open();
    if (claim.isEmpty()) return;
    const bool inDoubt = claim.cellText(0, 0) == u"D";
    const QString reason = claim.cellText(0, 1);
    const bool own = claim.cellText(0, 2) == userId && claim.cellText(0, 3) == localIP;
    const QString seen = claim.cellText(0, 4);
    const bool abandoned = claim.cellText(0, 5) == u"Y";
    claim.close();
    if (!inDoubt && !abandoned && !own) {
        ShowInfo(u"접수번호 "_s + billNo + u" 의 현금영수증은 다른 작업에서 발행 중입니다."_s);
        return;
    }
    const QString question =
        u"접수번호 "_s + billNo +
        (inDoubt ? u" 의 현금영수증은 승인 여부를 확인해야 합니다. ("_s + reason + u')'
                 : u" 의 현금영수증은 발행 중으로 등록되어 있습니다."_s) +
        u"\rVAN사에 승인되지 않은 것을 확인하였으면 [예]를 눌러 다시 발행할 수 있게 하십시오."_s;
    if (!AskYesNo(question)) return;
    const QString refusal = claimBill(u"R"_s, billNo, {}, {}, seen);
    if (!refusal.isEmpty()) ShowError(kSaveFailed + refusal);
}

QSet<QString> TfrmJHI010::issuedBills() const {
    SqlQuery issued;
    issued.setSql(kIssuedBillsSql);
    issued.setParam(u"DATE_FROM"_s, m_periodFrom);
    issued.setParam(u"TODAY"_s, TodayYmd());
    issued.open();
    QSet<QString> bills;
    for (int r = 0; r < issued.recordCount(); ++r) bills.insert(issued.cellText(r, 0).trimmed());
    return bills;
}

// Every listed application without a receipt gets one. Whether it has one is read again from the
// database when the batch starts, so that a second run (the list is not searched again) does not
// issue a receipt twice; and each bill is claimed before its receipt is sent, so that another
// workstation's run never sends it too. A receipt the card reader did not answer for stays
// claimed as in doubt: no run sends it again until the user has checked it with the VAN.
void TfrmJHI010::btnPayCashReapprovalClick(QObject*) {
    ShowMessageText({});
    requireUsable(btnPayCashReapproval);
    if (!AskYesNo(u"현금영수증 일괄발급을 시작하시겠습니까?"_s)) return;
    prbGauge->setValue(0);
    const QSet<QString> issued = issuedBills();
    const int rows = rgrGrid->rowCount();
    QStringList notSent;  // bills another run holds, or whose receipt waits to be checked
    struct GaugeShown {
        QFrame* panel;
        ~GaugeShown() { panel->hide(); }
    } gauge{panGauge};

    for (int row = 0; row < rows; ++row) {
        panGauge->show();
        prbGauge->setValue(row * 100 / rows);
        panGauge->repaint();
        const QString acceptNo = rgrGrid->cellText(row, u"ACCEPT_NO"_s).trimmed();
        const QString taxGubun = rgrGrid->cellText(row, u"TAX_GUBUN"_s);
        const QString identityNo = rgrGrid->cellText(row, u"TAX_PHONE"_s);
        const bool individual = isIndividual(rgrGrid->cellText(row, u"TAX_COM"_s), taxGubun);
        if (identityNo.size() <= 8 || rgrGrid->cellText(row, u"AGREE_NO"_s) == u"Y" || taxGubun == u"2" ||
            issued.contains(acceptNo))
            continue;

        const int billNo = billNumber(acceptNo);
        const qint64 amount = wholeNumber(rgrGrid->cellText(row, u"CASH_AMT"_s), u"현금금액"_s);
        const QString refusal = claimBill(u"S"_s, acceptNo);
        if (!refusal.isEmpty()) {
            notSent.append(refusal);
            continue;
        }
        QString approvalDate, approvalNo, replyCode, message, cardNo;
        const QString today = TodayYmd();
        if (ApproveCashReceipt(true, today, kOutlet, kPosNo, billNo, kIssueProcess, identityNo, amount, vatPart(amount),
                               individual, today, QString(), kTerminalId, QString(), 0, programDir, kVanKsnetCat,
                               approvalDate, approvalNo, replyCode, message, cardNo)) {
            SaveCashReceiptResult(individual, amount, acceptNo, identityNo, approvalNo, approvalDate);
            continue;
        }
        ShowCashReceiptError(replyCode, message);
        // The reader took the request but gave no answer in time: the VAN may have issued it.
        if (replyCode == u"0") {
            claimBill(u"D"_s, acceptNo, replyCode, u"카드단말기 승인 응답 없음"_s);
            ShowError(u"접수번호 "_s + acceptNo +
                      u" 의 현금영수증은 카드단말기의 승인 응답을 받지 못해 승인 여부를 알 수 없습니다.\r"
                      "VAN사에 승인 여부를 확인할 때까지 다시 발행하지 않습니다."_s);
        } else {
            claimBill(u"R"_s, acceptNo);
        }
    }
    if (!notSent.isEmpty()) ShowInfo(u"다음 현금영수증은 발행하지 않았습니다.\r"_s + notSent.join(u"\r"_s));
}

// ============================================================== cancel panel

// The panel belongs to the application double-clicked: its bill and the usage a cancel is sent
// with are taken here. The list stays usable under the floating panel, and a cancel must neither
// send one application's receipt with another's usage nor reload another's receipts, whichever
// row the list has moved to meanwhile.
void TfrmJHI010::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    m_cashBill = rgrGrid->cellText(row, u"ACCEPT_NO"_s).trimmed();
    m_cashIndividual = isIndividualCancel(rgrGrid->cellText(row, u"TAX_COM"_s));
    offerClaimRelease(m_cashBill);
    loadCashRows();
    const QRect area = panMain->rect();
    const QSize size(qMin(area.width() - 20, 700), qMin(area.height() - 20, 260));
    panCash->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    panCash->raise();
    panCash->show();
    rgrGridCash->setFocus(Qt::OtherFocusReason);
}

void TfrmJHI010::loadCashRows() {
    rgrGridCash->clearRows();
    qryCash.close();
    qryCash.setParam(u"BILL_NO"_s, m_cashBill);
    qryCash.setParam(u"DATE_FROM"_s, m_periodFrom);
    qryCash.setParam(u"TODAY"_s, TodayYmd());
    qryCash.open();
    rgrGridCash->appendRecords(qryCash);
    qryCash.close();
    if (rgrGridCash->rowCount() > 0) rgrGridCash->setCurrentRow(0);
}

// An approval of the panel that no later cancel has taken back. Cancels are matched to the
// approvals before them, the latest one of the same amount first.
bool TfrmJHI010::isOpenApproval(int row) const {
    struct Entry {
        QString date;
        qint64 seq;
        bool approval;
        qint64 amount;
        int row;
    };
    QList<Entry> entries;
    for (int r = 0; r < rgrGridCash->rowCount(); ++r)
        entries.append({rgrGridCash->cellText(r, u"SALE_DATE"_s), rgrGridCash->cellText(r, u"PAY_SEQ"_s).toLongLong(),
                        rgrGridCash->cellText(r, u"SALE_YN"_s) == u"Y",
                        rgrGridCash->cellText(r, u"AGREE_AMT"_s).toLongLong(), r});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.date, a.seq, b.approval) < std::tie(b.date, b.seq, a.approval);
    });
    QList<Entry> open;
    for (const Entry& e : entries) {
        if (e.approval && e.amount > 0) {
            open.append(e);
            continue;
        }
        if (open.isEmpty()) continue;
        auto match = std::find_if(open.rbegin(), open.rend(), [&](const Entry& a) { return a.amount == -e.amount; });
        open.erase(match != open.rend() ? std::next(match).base() : std::prev(open.end()));
    }
    return std::any_of(open.begin(), open.end(), [row](const Entry& e) { return e.row == row; });
}

void TfrmJHI010::bbt_AgreeCancelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbt_AgreeCancel);
    // With no row in the panel the question is asked all the same: the empty bill number then
    // stops the cancel before anything is sent.
    const int row = rgrGridCash->currentRow();
    const bool individual = m_cashIndividual;
    struct Reload {
        TfrmJHI010* screen;
        ~Reload() { guard([this] { screen->loadCashRows(); }); }
    } reload{this};

    if (row >= 0 && !isOpenApproval(row)) {
        ShowInfo(u"이미 취소된 승인이거나 취소 내역입니다.\r취소할 현금영수증 승인 내역을 선택하십시오."_s);
        return;
    }
    if (!AskYesNo(u"현금영수증을 취소 하시겠습니까?"_s)) return;
    const QString billText = rgrGridCash->cellText(row, u"BILL_NO"_s).trimmed();
    const int billNo = billNumber(billText);
    const QString identityNo = rgrGridCash->cellText(row, u"CARD_NO"_s);
    const qint64 amount = wholeNumber(rgrGridCash->cellText(row, u"AGREE_AMT"_s), u"승인금액"_s);
    QString approvalDate, approvalNo, replyCode, message, cardNo;
    if (ApproveCashReceipt(false, TodayYmd(), kOutlet, kPosNo, billNo, kCancelProcess, identityNo, amount,
                           vatPart(amount), individual, rgrGridCash->cellText(row, u"SALE_DATE"_s),
                           rgrGridCash->cellText(row, u"AGREE_NO"_s), kTerminalId, QString(), 0, programDir, 0,
                           approvalDate, approvalNo, replyCode, message, cardNo))
        SaveCashReceiptResult(individual, -amount, billText, identityNo, approvalNo, approvalDate);
    else
        ShowCashReceiptError(replyCode, message);
}

void TfrmJHI010::bbt_CashCloseClick(QObject*) {
    panCash->hide();
    rgrGridCash->clearRows();
}

// ============================================================== saving and messages

void TfrmJHI010::SaveCashReceiptResult(bool individual, qint64 amount, const QString& billNo,
                                       const QString& identityNo, const QString& approvalNo,
                                       const QString& approvalDate) {
    Q_UNUSED(individual);  // stored as "Y" whatever usage the VAN was given
    const bool approval = amount > 0;
    runSave(
        true,
        [&] {
            WaitCursor hourglass;
            prcProc.setParam(u"ASALE_DATE"_s, approvalDate);
            prcProc.setParam(u"AUPJANG_CODE"_s, kOutlet);
            prcProc.setParam(u"APOS_NO"_s, kPosNo);
            prcProc.setParam(u"ABILL_NO"_s, billNo);
            prcProc.setParam(u"APAY_SEQ"_s, u"1"_s);
            prcProc.setParam(u"ASALE_YN"_s, approval ? u"Y"_s : u"N"_s);
            prcProc.setParam(u"AAGREE_AMT"_s, QString::number(amount));
            prcProc.setParam(u"AAGREE_YN"_s, approval ? u"Y"_s : u"N"_s);
            prcProc.setParam(u"AINDIVIDUAL_YN"_s, u"Y"_s);
            prcProc.setParam(u"ACARD_NO"_s, identityNo);
            prcProc.setParam(u"ATRACK_TWO"_s, QString());
            prcProc.setParam(u"AAGREE_NO"_s, approvalNo);
            prcProc.setParam(u"AAGREE_DATE"_s, approvalDate);
            prcProc.setParam(u"AU_EMP_NO"_s, userId);
            prcProc.setParam(u"AU_IP"_s, localIP);
            prcProc.execProc();
        },
        [&](const QString& text) {
            ShowError(kSaveFailed + text);
            // The VAN has processed the receipt: whoever sees this must record it by hand (the
            // card log keeps the exchange too).
            ShowError(u"VAN사에서 현금영수증 "_s + (approval ? u"승인이"_s : u"취소가"_s) +
                      u" 처리되었으나 저장하지 못했습니다.\r접수번호 : "_s + billNo + u"\r승인번호 : "_s + approvalNo +
                      u"\r승인일자 : "_s + approvalDate + u"\r금액 : "_s + QString::number(amount) +
                      u"\r이 내역을 확인하여 처리하십시오."_s);
            // Until then no run sends the receipt again.
            if (approval) claimBill(u"D"_s, billNo, {}, u"승인번호 "_s + approvalNo + u" 저장 실패"_s);
        });
    ShowMessageText(u"자료를 저장했습니다."_s);
    setModified(false);
}

void TfrmJHI010::ShowCashReceiptError(const QString& replyCode, const QString& message) {
    ShowError(u"현금영수증 승인 에러 :\r"_s + message + u'(' + replyCode + u')');
}

void TfrmJHI010::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    bbtExcel->setFocus(Qt::OtherFocusReason);
    QString fileName;
    {
        WaitCursor hourglass;
        fileName = ExportGridToExcel(GridWorksheetSource(*rgrGrid), windowTitle(), true, u"JHI010"_s);
    }
    if (fileName.startsWith(u'^')) {
        ShowError(fileName.mid(1));
        return;
    }
    if (AskYesNo(u"저장한 Excel 파일을 불러올까요?"_s)) WorkbookExport::open(fileName);
}
