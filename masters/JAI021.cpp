#include "masters/JAI021.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

TfrmJAI021* frmJAI021 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJAI021, frmJAI021)

namespace {

// The POS terminals of the searched outlet. The list has no outlet condition of its own: the
// look-up of the search field offers the outlets the user may see.
const char* const kPosListSql =
    "SELECT UPJANG_CODE, (SELECT UPJANG_NAME FROM JA010MS WHERE A.UPJANG_CODE = UPJANG_CODE) AS UPJANG_NAME, POS_NO "
    "FROM JA010DT A WHERE UPJANG_CODE = :UPJANG_CODE "
    "ORDER BY POS_NO";

// The entries of one physical POS, in the order the POS shows them.
const char* const kMapRowsSql =
    "SELECT MULTI_UPJANG_CODE, (SELECT UPJANG_NAME FROM JA010MS WHERE A.MULTI_UPJANG_CODE = UPJANG_CODE) AS UPJANG_NAME, "
    "MULTI_POS_NO, DISPLAY_SEQ, U_EMP_NO, U_DATE, U_IP FROM JA020MS A "
    "WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO "
    "ORDER BY CASE WHEN DISPLAY_SEQ IS NULL THEN 1 ELSE 0 END, DISPLAY_SEQ, MULTI_UPJANG_CODE, MULTI_POS_NO";

constexpr int kCaptionWidth = 80;
constexpr int kPosPanelWidth = 300;

}  // namespace

TfrmJAI021::TfrmJAI021(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJAI021")) {
    // Every change is one call of the entry panel's buttons; the base's row save is not used.
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    buildLayout();

    qryQuery.setSql(QLatin1String(kPosListSql));
    qryDetail.setSql(QLatin1String(kMapRowsSql));
    ownQuery(&qryDetail);
    prcProc.setProcName(QStringLiteral("PR_JAI021_01"));

    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_multi_upjang_code, [this] { bbt_help_multi_upjang_codeClick(bbt_help_multi_upjang_code); });
    onClick(bbt_Multi_Add, [this] { bbt_Multi_AddClick(bbt_Multi_Add); });
    onClick(bbt_Multi_Delete, [this] { bbt_Multi_AddClick(bbt_Multi_Delete); });
}

// ============================================================== layout

void TfrmJAI021::buildLayout() {
    addSearchLookup(panSearch, QStringLiteral("영 업 장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"))
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    // The base's grid panel goes to the left; the map and its entry panel to the right.
    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    Panel1->setParent(body);
    Panel1->setFixedWidth(kPosPanelWidth);
    static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(0, makeTitle(Panel1, QStringLiteral("기준 영업장 POS")));
    bodyRow->addWidget(Panel1);

    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장 코드"), 75).bytes(4));
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장 명"), 140).bytes(50));
    rgrGrid->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS 번호"), 60).bytes(2));
    rgrGrid->setReadOnly(true);  // a list to choose from: its keys are what the buttons send
    rgrGrid->setRowSelect(true);

    auto* detail = new QFrame(body);
    detail->setObjectName(QStringLiteral("panDetail"));
    auto* detailColumn = new QVBoxLayout(detail);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->addWidget(makeTitle(detail, QStringLiteral("멀티 영업장 POS")));
    rgrDetail = makeListGrid(detail, QStringLiteral("rgrDetail"));
    rgrDetail->addColumn(GridColumn(QStringLiteral("MULTI_UPJANG_CODE"), QStringLiteral("영업장 코드"), 75).bytes(4));
    rgrDetail->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장 명"), 140).bytes(50));
    rgrDetail->addColumn(GridColumn(QStringLiteral("MULTI_POS_NO"), QStringLiteral("POS 번호"), 60).bytes(2));
    rgrDetail->addColumn(GridColumn(QStringLiteral("DISPLAY_SEQ"), QStringLiteral("Display"), 55).bytes(2));
    rgrDetail->addColumn(GridColumn(QStringLiteral("U_EMP_NO"), QStringLiteral("최종수정자"), 75).bytes(8));
    rgrDetail->addColumn(GridColumn(QStringLiteral("U_DATE"), QStringLiteral("최종수정시간"), 130).bytes(0));
    rgrDetail->addColumn(GridColumn(QStringLiteral("U_IP"), QStringLiteral("최종수정자 IP"), 100).bytes(15));
    detailColumn->addWidget(rgrDetail, 1);
    detailColumn->addWidget(buildEntryPanel(detail));
    bodyRow->addWidget(detail, 1);
}

QWidget* TfrmJAI021::buildEntryPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panEntry"));
    panel->setFrameShape(QFrame::StyledPanel);
    FormRows rows(panel, kCaptionWidth);

    const LookupField multi =
        rows.code(QStringLiteral("멀티   영업장"), QStringLiteral("edt_multi_upjang_code"), 4,
                  QStringLiteral("bbt_help_multi_upjang_code"), QStringLiteral("lbl_multi_upjang_name"), false,
                  kNameLabelWidth);
    edt_multi_upjang_code = multi.edit;
    edt_multi_upjang_code->setReadOnly(true);  // filled by its look-up only
    bbt_help_multi_upjang_code = multi.help;
    lbl_multi_upjang_name = multi.name;

    edt_multi_pos_no = makeEdit(panel, QStringLiteral("edt_multi_pos_no"), 2);
    edt_multi_pos_no->setFixedWidth(40);
    edt_multi_pos_no->setReadOnly(true);
    rows.line(QStringLiteral("멀티POS번호"), {edt_multi_pos_no, makeCaption(panel, QStringLiteral("호"))});

    edt_display_seq = makeEdit(panel, QStringLiteral("edt_display_seq"), 2);
    edt_display_seq->setFixedWidth(40);
    rows.line(QStringLiteral("표  시  순  서"), {edt_display_seq});

    bbt_Multi_Add = makeActionButton(panel, QStringLiteral("bbt_Multi_Add"), QStringLiteral("멀티영업장 추가"), 120);
    bbt_Multi_Delete = makeActionButton(panel, QStringLiteral("bbt_Multi_Delete"), QStringLiteral("멀티영업장 삭제"), 120);
    rows.line({bbt_Multi_Add, bbt_Multi_Delete});
    return panel;
}

// ============================================================== search and cancel

void TfrmJAI021::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    TfrmZZI080::bbtSearchClick(sender);
    if (rgrGrid->rowCount() == 0) {
        rgrDetail->clearRows();
        m_mapOutlet.clear();
        m_mapPos.clear();
        return;
    }
    if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
    const int row = rgrGrid->currentRow();
    loadMapRows(rgrGrid->cellText(row, QStringLiteral("UPJANG_CODE")), rgrGrid->cellText(row, QStringLiteral("POS_NO")));
}

void TfrmJAI021::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    rgrDetail->clearRows();
    m_mapOutlet.clear();
    m_mapPos.clear();
}

void TfrmJAI021::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    const QString outlet = rgrGrid->cellText(row, QStringLiteral("UPJANG_CODE"));
    const QString pos = rgrGrid->cellText(row, QStringLiteral("POS_NO"));
    if (outlet != m_mapOutlet || pos != m_mapPos) loadMapRows(outlet, pos);
}

// The entries of the POS as stored; the current row is the entry named, or else the row at
// fallbackRow (the last one when there are fewer).
void TfrmJAI021::loadMapRows(const QString& outlet, const QString& pos, const QString& currentMulti,
                             const QString& currentMultiPos, int fallbackRow) {
    qryDetail.close();
    qryDetail.setParam(QStringLiteral("UPJANG_CODE"), outlet);
    qryDetail.setParam(QStringLiteral("POS_NO"), pos);
    qryDetail.open();
    rgrDetail->clearRows();
    rgrDetail->appendRecords(qryDetail);
    qryDetail.close();
    m_mapOutlet = outlet;
    m_mapPos = pos;

    const int rows = rgrDetail->rowCount();
    if (rows == 0) return;
    int current = qBound(0, fallbackRow, rows - 1);
    for (int r = 0; r < rows; ++r)
        if (rgrDetail->cellText(r, 0) == currentMulti && rgrDetail->cellText(r, 2) == currentMultiPos) current = r;
    rgrDetail->setCurrentRow(current);
}

// ============================================================== look-ups

void TfrmJAI021::edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) {
    // Tab only moves on; every other key is the field's (F1 opens the window, Enter checks the
    // code, typing clears the name).
    if (sender == edt_search_upjang_code && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        edt_search_upjang_codeKeyDown(key);
    TfrmZZI080::edtKeyDown(sender, key, shift);
}

void TfrmJAI021::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("9"), edt_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJAI021::bbt_help_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
    if (helpFound) bbtSearch->setFocus(Qt::OtherFocusReason);
}

void TfrmJAI021::bbt_help_multi_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenOutletHelp(helpKey, QStringLiteral("99"), QStringLiteral("51"), result, edt_multi_upjang_code->text(),
                   QStringLiteral("UPJANG_CODE"), QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"),
                   lbl_multi_upjang_name->text());
    lbl_multi_upjang_name->setText(result);
    // The POS number comes back as chosen, whatever another screen left in the counter flag.
    const bool nextSeq = std::exchange(helpNextSeq, false);
    ApplyHelpResultWithCounter(edt_multi_upjang_code, lbl_multi_upjang_name, edt_multi_pos_no);
    helpNextSeq = nextSeq;
    FocusEditIfFound(edt_display_seq);
    if (helpFound)
        edt_display_seq->setText(NextNumber(QStringLiteral("DISPLAY_SEQ"), m_mapOutlet, m_mapPos, QStringLiteral("4")));
}

// ============================================================== add and delete

void TfrmJAI021::bbt_Multi_AddClick(QObject* sender) { changeEntry(sender == bbt_Multi_Add); }

// One call of PR_JAI021_01 for the POS whose entries the map grid shows (the current POS row's).
// Afterwards the map grid changes in place: an added entry is appended as the panel holds it, a
// deleted one removed; the next reload shows what the procedure stored.
void TfrmJAI021::changeEntry(bool add) {
    if (m_mapOutlet.isEmpty()) {
        ShowInfo(QStringLiteral("기준 영업장 POS를 먼저 조회하십시오."));
        silentAbort();
    }
    const int mapRow = rgrDetail->currentRow();
    if (!add && mapRow < 0) {
        ShowInfo(QStringLiteral("삭제할 멀티 영업장 POS를 선택하십시오."));
        silentAbort();
    }
    // A delete names the entry of the current map row, with the display order of the panel.
    const QString multiOutlet = add ? edt_multi_upjang_code->text() : rgrDetail->cellText(mapRow, 0);
    const QString multiPos = add ? edt_multi_pos_no->text() : rgrDetail->cellText(mapRow, 2);
    const QString displaySeq = edt_display_seq->text();

    runSave(true, [&] {
        WaitCursor hourglass;  // ends before a failure is reported
        prcProc.setParam(QStringLiteral("pUPJANG_CODE"), m_mapOutlet);
        prcProc.setParam(QStringLiteral("pPOS_NO"), m_mapPos);
        prcProc.setParam(QStringLiteral("pGUBUN"), add ? QStringLiteral("I") : QStringLiteral("D"));
        prcProc.setParam(QStringLiteral("pMULTI_UPJANG_CODE"), multiOutlet);
        prcProc.setParam(QStringLiteral("pMULTI_POS_NO"), multiPos);
        prcProc.setParam(QStringLiteral("pDISPLAY_SEQ"), displaySeq);
        prcProc.setParam(QStringLiteral("pU_EMP_NO"), userId);
        prcProc.setParam(QStringLiteral("pU_IP"), localIP);
        prcProc.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    ShowInfo(add ? QStringLiteral("멀티영업장 POS가 추가되었습니다.") : QStringLiteral("멀티영업장 POS가 삭제되었습니다."));
    if (add) {
        const int row = rgrDetail->appendRow({multiOutlet, lbl_multi_upjang_name->text(), multiPos, displaySeq, userId,
                                              TodayYmd(), localIP});
        rgrDetail->setCurrentRow(row);
    } else {
        rgrDetail->removeRow(mapRow);
    }
}
