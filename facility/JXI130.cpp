/*
 * Ranks gate users by their days of use in a period and records a chosen one on the gate system's
 * blacklist. bbtSearchClick picks the ranking and usage statements from the search panel, fills
 * the ranking through the base class and loads the current row's holder. A row change repeats that
 * last step: ShowHolderDetails copies the row into the panel and the flag combos, LoadUsageDetail
 * queries the days. A registration sends the row's keys with the combos and remarks to
 * PR_JXI130_01, then showRegisteredInList writes the same values into the grid. Season passes go
 * by RF number, lift tickets by member number.
 */
#include "facility/JXI130.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/Photo.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <utility>

TfrmJXI130* frmJXI130 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI130, frmJXI130)

namespace {

// Written into the LIMIT of both ranking statements, so the plain ranking and the one for today's
// cards are cut at the same place.
constexpr int kRankedHolders = 100;

// The columns every ranking lists, in the order of the grid; the flags of a holder without a
// blacklist row read as not blacklisted, searched and allowed at the gates.
const QString kRankedColumns = QStringLiteral(
    "RANK_NO, RF_NUMBER, TICKET_KIND, DAY_CNT, USE_CNT, GUBUN, MEMBER_NO, MEMBER_NAME, ID_NO, TEL_NO, EMAIL, ZIP_CODE, "
    "ADDRESS1, ADDRESS2, SEASON_TICKET_NO, YEAR_CHASU, D_NAME, SEASON_TICKET_AMT, COALESCE(BLACK_YN, 'N') AS BLACK_YN, "
    "COALESCE(SEARCH_YN, 'Y') AS SEARCH_YN, COALESCE(GATE_USE_YN, 'Y') AS GATE_USE_YN, REMARKS");
// Equal days are settled by uses and then by the keys, so that ties do not fall out at random: of
// two holders with 12 days, the one with 40 uses stands above the one with 35. ROW_NUMBER gives no
// shared ranks.
const QString kRankOrder = QStringLiteral(
    "ROW_NUMBER() OVER (ORDER BY H.DAY_CNT DESC, H.USE_CNT DESC, H.RF_NUMBER, H.MEMBER_NO, H.TICKET_KIND) AS RANK_NO");

// Season passes: days and uses per card, holder class and ticket kind, with the holder's data.
// The personal columns are read through the suite's personal-data function.
const QString kSeasonHolders = QStringLiteral(
    "SELECT G.RF_NUMBER, G.TICKET_KIND, G.DAY_CNT, G.USE_CNT, G.GUBUN, K.MEMBER_NO, K.APPLICANT_NAME AS MEMBER_NAME, "
    "FN_ZA010MS_04(K.ID_NO) AS ID_NO, FN_ZA010MS_04(K.TEL_NO) AS TEL_NO, FN_ZA010MS_04(K.EMAIL) AS EMAIL, K.ZIP_CODE, "
    "FN_ZA010MS_04(K.ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(K.ADDRESS2) AS ADDRESS2, K.SEASON_TICKET_NO, K.YEAR_CHASU, K.D_NAME, "
    "K.SEASON_TICKET_AMT, B.BLACK_YN, B.SEARCH_YN, B.GATE_USE_YN, B.REMARKS "
    "FROM (SELECT RF_NUMBER, GUBUN, TICKET_KIND, COUNT(*) AS DAY_CNT, SUM(USE_TOTAL) AS USE_CNT FROM RFGATE.GATEUSE "
    "WHERE USE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND GUBUN = '시즌권' GROUP BY RF_NUMBER, GUBUN, TICKET_KIND) G "
    "LEFT JOIN KG220MS K ON K.RF_NUMBER = G.RF_NUMBER LEFT JOIN RFGATE.BLACKLIST B ON B.RF_NUMBER = G.RF_NUMBER");

// Lift-ticket holders by member number, the personal columns read through the suite's
// personal-data function; the card columns are a single blank.
const QString kLiftHolders = QStringLiteral(
    "SELECT ' ' AS RF_NUMBER, G.TICKET_KIND, G.DAY_CNT, G.USE_CNT, G.GUBUN, G.MEMBER_NO, M.MEMBER_NAME, "
    "FN_ZA010MS_04(M.ID_NO) AS ID_NO, FN_ZA010MS_04(M.MOBILE_TEL) AS TEL_NO, FN_ZA010MS_04(M.E_MAIL) AS EMAIL, "
    "M.HOME_POST AS ZIP_CODE, FN_ZA010MS_04(M.HOME_ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(M.HOME_ADDRESS2) AS ADDRESS2, "
    "' ' AS SEASON_TICKET_NO, ' ' AS YEAR_CHASU, ' ' AS D_NAME, ' ' AS SEASON_TICKET_AMT, "
    "B.BLACK_YN, B.SEARCH_YN, B.GATE_USE_YN, B.REMARKS "
    "FROM (SELECT MEMBER_NO, GUBUN, TICKET_KIND, COUNT(*) AS DAY_CNT, SUM(USE_TOTAL) AS USE_CNT FROM RFGATE.GATEUSE "
    "WHERE USE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND COALESCE(GUBUN, ' ') <> '시즌권' "
    "GROUP BY MEMBER_NO, GUBUN, TICKET_KIND) G LEFT JOIN BA020MS M ON M.MEMBER_NO = G.MEMBER_NO "
    "LEFT JOIN RFGATE.BLACKLIST B ON B.RF_NUMBER IS NULL AND B.MEMBER_NO = G.MEMBER_NO");

// What the search options leave out of a ranking; with all three false, nothing is. The last two
// compare SEASON_TICKET_AMT and therefore suit season passes alone, as the lift statement selects
// a blank in that column.
struct RankingFilters {
    bool withoutHidden = false;        // "제외": holders whose search flag is N are left out
    bool withoutLessonsAndCheap = false;  // "강습및무료권제외"
    bool withoutFree = false;          // "무료권제외"
};

// Each condition starts with AND, so the statement it joins must already have a WHERE, and ends
// with a line break, so that a bracket or ORDER BY can follow. The column names carry no table
// alias, which lets the same text work on H in rankedSql and on X in usedTodaySql.
QString filterLines(const RankingFilters& f) {
    QString lines;
    // A holder without a blacklist row still has a null flag at this point: the COALESCE of
    // kRankedColumns acts on the selected output, not on the conditions. The comparison alone
    // would drop these holders, hence the IS NULL.
    if (f.withoutHidden) lines += QStringLiteral("  AND (SEARCH_YN <> 'N' OR SEARCH_YN IS NULL)\n");
    // The limit is exclusive: a pass of 150000 is left out, one of 150001 stays. A null amount, as
    // on a card without a KG220MS row, fails the comparison and is left out as well.
    if (f.withoutLessonsAndCheap)
        lines += QStringLiteral("  AND TICKET_KIND <> '강습권'\n  AND SEASON_TICKET_AMT > 150000\n");
    // Changes nothing when the option above is set too, because an amount over 150000 is also over
    // 0.
    if (f.withoutFree) lines += QStringLiteral("  AND SEASON_TICKET_AMT > 0\n");
    return lines;
}

// The 100 holders with the most days among those that pass the filters, ranked among them.
QString rankedSql(const QString& holders, const RankingFilters& filters) {
    // The filters stand in the same select as ROW_NUMBER, and SQL numbers the rows after WHERE. A
    // holder left out therefore takes no rank, and the list runs 1, 2, 3 and on without gaps.
    // WHERE 1 = 1 gives the conditions something to attach to.
    return QStringLiteral("SELECT ") + kRankedColumns + QStringLiteral(" FROM (SELECT ") + kRankOrder +
           QStringLiteral(", H.* FROM (") + holders + QStringLiteral(") H WHERE 1 = 1\n") + filterLines(filters) +
           QStringLiteral(") X ORDER BY RANK_NO LIMIT ") + QString::number(kRankedHolders);
}

// The finished season top 100, of which the cards seen at a gate today remain (ranks kept).
QString usedTodaySql(const RankingFilters& filters) {
    // The ranking is cut at 100 inside the brackets, before the gate log and the filters are
    // applied. The first two rows shown may thus be ranks 3 and 17, and nobody from rank 101 on
    // moves up to fill a gap. Moving the filters inside would change the ranks.
    return QStringLiteral("SELECT ") + kRankedColumns + QStringLiteral(" FROM (SELECT ") + kRankOrder +
           QStringLiteral(", H.* FROM (") + kSeasonHolders + QStringLiteral(") H ORDER BY RANK_NO LIMIT ") +
           QString::number(kRankedHolders) +
           QStringLiteral(") X WHERE X.RF_NUMBER IN (SELECT L.\"SerialNo\" FROM MSSQLKAVO.gatelog L "
                          "WHERE L.\"PassTime\" >= :TODAY_START AND L.\"PassTime\" <= :NOW)\n") +
           filterLines(filters) + QStringLiteral("ORDER BY RANK_NO");
}

// Builds the day-by-day statement for one holder. HOLDER is an RF number or a member number
// according to season, so the caller must set the matching value, as LoadUsageDetail does. Ticket
// kind is no part of the condition: a holder ranked on two rows for two ticket kinds gets the same
// days under both. The calendar is joined with LEFT JOIN, so that a use on a day missing there is
// still listed, without its weekday.
QString usageSql(bool season) {
    return QStringLiteral("SELECT G.USE_DATE, ") + GateRules::dayNameOf(QStringLiteral("C.YOIL_CODE")) +
           QStringLiteral(" AS YOIL, G.RF_NUMBER, G.GUBUN, G.TICKET_KIND, G.USE_TOTAL FROM RFGATE.GATEUSE G "
                          "LEFT JOIN ZX020MS C ON C.CALN_DATE = G.USE_DATE WHERE G.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND ") +
           (season ? QStringLiteral("G.RF_NUMBER = :HOLDER") : QStringLiteral("G.MEMBER_NO = :HOLDER")) +
           QStringLiteral(" ORDER BY G.USE_DATE, G.GUBUN, G.TICKET_KIND");
}

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

TfrmJXI130::TfrmJXI130(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJXI130")) {
    setWindowTitle(QStringLiteral("게이트 다이용 회원 조회"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    buildSearchPanel();

    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    rgrGrid->addColumn(thousandsColumn("RANK_NO", "이용순위", 55));
    rgrGrid->addColumn(GridColumn(QStringLiteral("RF_NUMBER"), QStringLiteral("RF NUMBER"), 95).bytes(20));
    rgrGrid->addColumn(GridColumn(QStringLiteral("TICKET_KIND"), QStringLiteral("권종구분"), 80).bytes(30));
    rgrGrid->addColumn(thousandsColumn("DAY_CNT", "일자 수", 55));
    rgrGrid->addColumn(thousandsColumn("USE_CNT", "이용 수", 55));
    // Not shown, but a registration sends it, and showRegisteredInList tells a season pass from a
    // lift ticket by it.
    rgrGrid->addColumn(GridColumn(QStringLiteral("GUBUN"), QStringLiteral("구분"), 60).bytes(20).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 90).bytes(20));
    // These columns carry the holder's data unseen, which spares a further query for the panel.
    // ShowHolderDetails reads them by field name, so a field renamed here must be renamed there
    // and in both holder statements.
    const struct {
        const char* field;
        const char* title;
    } hidden[] = {{"MEMBER_NAME", "고객명"},       {"ID_NO", "주민번호"},        {"TEL_NO", "전화번호"},
                  {"EMAIL", "E-mail"},            {"ZIP_CODE", "우편번호"},     {"ADDRESS1", "주소1"},
                  {"ADDRESS2", "주소2"},          {"SEASON_TICKET_NO", "시즌권번호"}, {"YEAR_CHASU", "연속구매년수"},
                  {"D_NAME", "동호회명"},         {"SEASON_TICKET_AMT", "시즌권금액"}};
    // The field names are plain ASCII while the Korean titles are UTF-8, hence the two different
    // conversions.
    for (const auto& c : hidden)
        rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), 80).bytes(0).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("BLACK_YN"), QStringLiteral("블랙여부"), 60).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SEARCH_YN"), QStringLiteral("조회여부"), 60).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("GATE_USE_YN"), QStringLiteral("게이트이용여부"), 60).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("Remarks"), 100).bytes(0).hide());

    // The ranking on the left; the holder, the day-by-day use and the blacklist bar on the right.
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    QHBoxLayout* bodyRow = putGridPanelInRow(body, 1);
    auto* side = new QFrame(body);
    side->setObjectName(QStringLiteral("panHolder"));
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->addWidget(buildHolderPanel(side));
    rgrGridDetail = makeListGrid(side, QStringLiteral("rgrGridDetail"));
    rgrGridDetail->addColumn(GridColumn(QStringLiteral("USE_DATE"), QStringLiteral("이용일자"), 75));
    rgrGridDetail->addColumn(GridColumn(QStringLiteral("YOIL"), QStringLiteral("요일"), 35).align(Qt::AlignHCenter));
    rgrGridDetail->addColumn(GridColumn(QStringLiteral("RF_NUMBER"), QStringLiteral("RF NUMBER"), 95).bytes(20));
    rgrGridDetail->addColumn(GridColumn(QStringLiteral("GUBUN"), QStringLiteral("구분"), 60).bytes(20));
    rgrGridDetail->addColumn(GridColumn(QStringLiteral("TICKET_KIND"), QStringLiteral("권종구분"), 80).bytes(30));
    rgrGridDetail->addColumn(thousandsColumn("USE_TOTAL", "이용횟수", 60));
    sideColumn->addWidget(rgrGridDetail, 1);
    sideColumn->addWidget(buildBlacklistBar(side));
    bodyRow->addWidget(side, 1);

    ownQuery(&qryDetail);
    prcBlack.setProcName(QStringLiteral("PR_JXI130_01"));
    // Connected after the panel, the detail grid and the blacklist bar have been built, because
    // the handler writes to all of them.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    onClick(bbtBlackReg, [this] { bbtBlackRegClick(bbtBlackReg); });
}

void TfrmJXI130::buildSearchPanel() {
    addDateRange(panSearch, QStringLiteral("이용일자"), QStringLiteral("edt_FromUseDate"), QStringLiteral("edt_ToUseDate"))
        .assignTo(edt_FromUseDate, edt_ToUseDate);
    auto radio = [this](const QString& name, const QString& caption, QButtonGroup* group) {
        auto* button = new QRadioButton(caption, panSearch);
        button->setObjectName(name);
        group->addButton(button);
        return button;
    };
    // Radio buttons under one parent would otherwise exclude each other as a single set of four.
    // The two groups keep the choice of holders apart from the choice about the blacklist.
    auto* holders = new QButtonGroup(this);
    rbtSeason = radio(QStringLiteral("rbtSeason"), QStringLiteral("시즌권"), holders);
    rbtLift = radio(QStringLiteral("rbtLift"), QStringLiteral("리프트"), holders);
    rbtSeason->setChecked(true);
    auto* blacklist = new QButtonGroup(this);
    rbtBlackAdd = radio(QStringLiteral("rbtBlackAdd"), QStringLiteral("포함"), blacklist);
    rbtBlackSub = radio(QStringLiteral("rbtBlackSub"), QStringLiteral("제외"), blacklist);
    rbtBlackAdd->setChecked(true);
    auto check = [this](const QString& name, const QString& caption) {
        auto* box = new QCheckBox(caption, panSearch);
        box->setObjectName(name);
        return box;
    };
    // These three boxes count for season passes; bbtSearchClick ignores them when lift tickets are
    // ranked.
    chkSeason = check(QStringLiteral("chkSeason"), QStringLiteral("강습및무료권제외"));
    chkFree = check(QStringLiteral("chkFree"), QStringLiteral("무료권제외"));
    chkNowUse = check(QStringLiteral("chkNowUse"), QStringLiteral("당일이용"));
    addSearchControls(panSearch, {rbtSeason, rbtLift});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("블랙리스트")), rbtBlackAdd, rbtBlackSub});
    addSearchControls(panSearch, {chkSeason, chkFree, chkNowUse});
}

// Builds the fields that ShowHolderDetails fills and clearHolder empties. A field added here has
// to be added in both, or it goes on showing the previous holder.
QWidget* TfrmJXI130::buildHolderPanel(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpHolder"), QStringLiteral("회원 정보"));
    auto* row = new QHBoxLayout(box);
    auto* fields = new QWidget(box);
    FormRows rows(fields, 80);
    auto shown = [&](const QString& caption, const QString& name) {
        QLineEdit* edit = rows.edit(caption, name);
        edit->setReadOnly(true);
        return edit;
    };
    edt_MemberName = shown(QStringLiteral("성     명"), QStringLiteral("edt_MemberName"));
    edt_MemberNo = shown(QStringLiteral("회원 번호"), QStringLiteral("edt_MemberNo"));
    edt_IdNo = shown(QStringLiteral("주민 번호"), QStringLiteral("edt_IdNo"));
    edt_Mobile = shown(QStringLiteral("휴  대  폰"), QStringLiteral("edt_Mobile"));
    edt_EMail = shown(QStringLiteral("e-mail"), QStringLiteral("edt_EMail"));
    // Created without a mask, since ShowHolderDetails chooses one for each holder by the length of
    // the postcode.
    med_HomePost = new MaskEdit(fields);
    med_HomePost->setObjectName(QStringLiteral("med_HomePost"));
    med_HomePost->setReadOnly(true);
    med_HomePost->setFixedWidth(70);
    edt_HomeAddress1 = readOnlyEdit(fields, QStringLiteral("edt_HomeAddress1"));
    edt_HomeAddress1->setMinimumWidth(220);
    rows.line(QStringLiteral("자택 주소"), {med_HomePost, edt_HomeAddress1});
    edt_HomeAddress2 = shown(QString(), QStringLiteral("edt_HomeAddress2"));
    edt_Remarks = rows.edit(QStringLiteral("비     고"), QStringLiteral("edt_Remarks"), 200);
    edt_SeasonTicketNo = shown(QStringLiteral("시즌권번호"), QStringLiteral("edt_SeasonTicketNo"));
    edt_YearChasu = shown(QStringLiteral("연속구매년수"), QStringLiteral("edt_YearChasu"));
    edt_ClubName = shown(QStringLiteral("동호회명"), QStringLiteral("edt_ClubName"));
    edt_SeasonTicketAmt = shown(QStringLiteral("시즌권 금액"), QStringLiteral("edt_SeasonTicketAmt"));
    row->addWidget(fields, 1);

    auto* photo = new QFrame(box);
    photo->setObjectName(QStringLiteral("panPhoto"));
    photo->setFrameShape(QFrame::StyledPanel);
    photo->setFixedSize(130, 160);
    auto* stack = new QVBoxLayout(photo);
    img_Family = new QLabel(photo);
    img_Family->setObjectName(QStringLiteral("img_Family"));
    img_Family->setAlignment(Qt::AlignCenter);
    // The picture is stretched to the label whatever its own proportions, so that a large photo
    // fits the fixed frame.
    img_Family->setScaledContents(true);
    img_Family->hide();
    // Shares the frame with img_Family. One of the two is visible at a time, at first this text.
    memNoPhoto = new QLabel(QStringLiteral("사진 파일이\n존재하지\n않습니다."), photo);
    memNoPhoto->setObjectName(QStringLiteral("memNoPhoto"));
    memNoPhoto->setAlignment(Qt::AlignCenter);
    stack->addWidget(img_Family);
    stack->addWidget(memNoPhoto);
    row->addWidget(photo, 0, Qt::AlignTop);
    return box;
}

QWidget* TfrmJXI130::buildBlacklistBar(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpBlack"), QStringLiteral("블랙리스트관리"));
    auto* line = new QHBoxLayout(box);
    // The entries must match the letters the ranking statement delivers, because ShowHolderDetails
    // selects them by their text.
    const QStringList flags{QStringLiteral("Y"), QStringLiteral("N")};
    cmbBlack = makeCombo(box, QStringLiteral("cmbBlack"), flags);
    cmbBlack->setFixedWidth(50);
    cmbSearch = makeCombo(box, QStringLiteral("cmbSearch"), flags);
    // This combo and cmbGateUse stay hidden and only carry values: ShowHolderDetails sets them
    // from the row and a registration sends them on. The user can thus change the blacklist flag
    // and the remarks, while the other two flags go back as they were listed.
    cmbSearch->hide();
    cmbGateUse = makeCombo(box, QStringLiteral("cmbGateUse"), flags);
    cmbGateUse->hide();
    bbtBlackReg = makeActionButton(box, QStringLiteral("bbtBlackReg"), QStringLiteral("블랙리스트 등록"), 120);
    line->addWidget(cmbBlack);
    line->addWidget(bbtBlackReg);
    line->addStretch(1);
    return box;
}

void TfrmJXI130::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. The exchange returns the old value while setting the flag, so FormShow runs on the
    // first real show and not again; a spontaneous event is turned away before it can set the
    // flag.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXI130::FormShow() { setToday({edt_FromUseDate, edt_ToUseDate}); }

// The two buttons form an exclusive group with one of them set from the start, so an unset
// rbtSeason means lift tickets.
bool TfrmJXI130::seasonRanking() const { return rbtSeason->isChecked(); }

// Prepares the ranking and the usage statement before the base class runs the search, then loads
// the right side for the row that is current afterwards.
void TfrmJXI130::bbtSearchClick(QObject* sender) {
    const bool season = seasonRanking();
    RankingFilters filters;
    filters.withoutHidden = rbtBlackSub->isChecked();
    // A box left ticked while lift tickets are ranked must have no effect, as those rows have no
    // amount to compare.
    filters.withoutLessonsAndCheap = season && chkSeason->isChecked();
    filters.withoutFree = season && chkFree->isChecked();
    const bool usedToday = season && chkNowUse->isChecked();
    // The set of parameters differs between the statements: TODAY_START and NOW occur only in the
    // one for today's cards and must not stay behind for the others.
    qryQuery.clearParams();
    qryQuery.setSql(usedToday ? usedTodaySql(filters) : rankedSql(season ? kSeasonHolders : kLiftHolders, filters));
    qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(edt_FromUseDate));
    qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(edt_ToUseDate));
    if (usedToday) {
        // The clock is read once for both limits, so that they belong to the same day even around
        // midnight. A search at 14:30 covers 00:00 to 14:30.
        const QDateTime now = Clock::now();
        qryQuery.setParam(QStringLiteral("TODAY_START"), now.date().startOfDay());
        qryQuery.setParam(QStringLiteral("NOW"), now);
    }
    // Set before the base search, so that a row change raised while the list fills already finds
    // the statement that suits the new kind of holder.
    qryDetail.setSql(usageSql(season));
    TfrmZZI090::bbtSearchClick(sender);
    // Called directly, so that the right side is loaded without depending on a row change signal.
    ShowHolderDetails();
    LoadUsageDetail();
}

void TfrmJXI130::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // The detail list and the holder panel are this screen's own additions, so they are emptied
    // here after the base class has done its part.
    rgrGridDetail->clearRows();
    clearHolder();
    // The next search is then no longer narrowed to the cards seen today. The other options are
    // not touched here.
    chkNowUse->setChecked(false);
}

void TfrmJXI130::clearHolder() {
    // The cast gives the list one element type; a MaskEdit pointer among QLineEdit pointers would
    // keep it from being deduced.
    for (QLineEdit* edit : {edt_MemberName, edt_MemberNo, edt_IdNo, edt_Mobile, edt_EMail, static_cast<QLineEdit*>(med_HomePost),
                            edt_HomeAddress1, edt_HomeAddress2, edt_Remarks, edt_SeasonTicketNo, edt_YearChasu,
                            edt_ClubName, edt_SeasonTicketAmt})
        edit->clear();
    // The picture is dropped as well as hidden, so that nothing of the last holder remains in the
    // label.
    img_Family->clear();
    img_Family->hide();
    memNoPhoto->show();
}

void TfrmJXI130::rgrGridRowChange() {
    ShowHolderDetails();
    LoadUsageDetail();
}

// Copies the current ranking row into the holder panel and the blacklist combos; apart from the
// photo, the values come from the grid's own cells, hidden ones included.
void TfrmJXI130::ShowHolderDetails() {
    const int row = rgrGrid->currentRow();
    // With no current row the panel is left as it is; emptying it is the work of clearHolder.
    if (rgrGrid->rowCount() == 0 || row < 0) return;
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    // The photo of a season pass is looked up by card, that of a lift-ticket holder by member. The
    // result decides whether the picture or the text in its place is visible.
    const bool shown = seasonRanking() ? LoadRfTicketPhoto(cell("RF_NUMBER"), img_Family)
                                       : LoadMemberPhoto(cell("MEMBER_NO"), img_Family);
    img_Family->setVisible(shown);
    memNoPhoto->setVisible(!shown);
    edt_MemberNo->setText(cell("MEMBER_NO"));
    edt_MemberName->setText(cell("MEMBER_NAME"));
    edt_IdNo->setText(cell("ID_NO"));
    edt_Mobile->setText(cell("TEL_NO"));
    edt_EMail->setText(cell("EMAIL"));
    // The old six-digit postcodes show through their mask, the five-digit ones as they are.
    const QString zip = cell("ZIP_CODE").trimmed();
    // The mask is changed before the text is set, so that the text is not laid out by the previous
    // holder's mask. For example, 123456 has six characters and reads 123-456, while 12345 gets an
    // empty mask and stays as it is.
    med_HomePost->setEditMask(zip.size() == 6 ? QStringLiteral("999-999") : QString());
    med_HomePost->setText(zip);
    edt_HomeAddress1->setText(cell("ADDRESS1"));
    edt_HomeAddress2->setText(cell("ADDRESS2"));
    edt_SeasonTicketNo->setText(cell("SEASON_TICKET_NO"));
    edt_YearChasu->setText(cell("YEAR_CHASU"));
    edt_ClubName->setText(cell("D_NAME"));
    edt_SeasonTicketAmt->setText(cell("SEASON_TICKET_AMT"));
    // The ranking statement has already replaced missing flags, so a holder without a blacklist
    // row arrives here as N, Y and Y, and each combo has an entry to select.
    cmbBlack->setCurrentText(cell("BLACK_YN"));
    cmbSearch->setCurrentText(cell("SEARCH_YN"));
    cmbGateUse->setCurrentText(cell("GATE_USE_YN"));
    edt_Remarks->setText(cell("REMARKS"));
}

// Lists the current holder's uses day by day within the dates of the search panel. It relies on
// bbtSearchClick having given qryDetail its statement and does nothing without a current row.
void TfrmJXI130::LoadUsageDetail() {
    const int row = rgrGrid->currentRow();
    if (rgrGrid->rowCount() == 0 || row < 0) return;
    WaitCursor hourglass;
    qryDetail.close();
    qryDetail.setParam(QStringLiteral("FROM_DATE"), dateParam(edt_FromUseDate));
    qryDetail.setParam(QStringLiteral("TO_DATE"), dateParam(edt_ToUseDate));
    // The value must be of the kind the statement compares: RF number for season passes, member
    // number for lift tickets.
    qryDetail.setParam(QStringLiteral("HOLDER"),
                       rgrGrid->cellText(row, seasonRanking() ? QStringLiteral("RF_NUMBER") : QStringLiteral("MEMBER_NO")));
    qryDetail.open();
    // The old rows go after the query has opened, so an exception from open leaves the previous
    // list standing. Without the clearing, the new days would be appended to those of the last
    // holder.
    rgrGridDetail->clearRows();
    rgrGridDetail->appendRecords(qryDetail);
    qryDetail.close();
}

// The flags are recorded as chosen, also when the holder is not blacklisted after all. With no
// holder listed the procedure refuses the call. The list is not searched again: the holder's
// rows take what was recorded, so that going back to the holder shows it and a later
// registration does not send the list's old flags back.
void TfrmJXI130::bbtBlackRegClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtBlackReg);
    // Taken before the messages and kept, so that the row sent to the procedure and the row
    // updated afterwards are the same one.
    const int row = rgrGrid->currentRow();
    // This is a notice and not a stop: the question below still follows, and answering yes records
    // an N.
    if (cmbBlack->currentText() != u"Y")
        ShowInfo(QStringLiteral("블랙리스트 여부가 Y가 아닙니다.\r블랙리스트로 관리가 이루어지지 않습니다."));
    // Up to this point nothing has been written, so a no leaves both the database and the list
    // unchanged.
    if (!AskYesNo(QStringLiteral("블랙리스트로 등록하시겠습니까?"))) return;
    runSave(true, [&] {
        WaitCursor hourglass;
        // The keys come from the grid row, the flags and remarks from the controls. RF number and
        // member number are both passed, with GUBUN telling which kind of holder the row is.
        prcBlack.setParam(QStringLiteral("AGUBUN"), rgrGrid->cellText(row, QStringLiteral("GUBUN")));
        prcBlack.setParam(QStringLiteral("ARF_NUMBER"), rgrGrid->cellText(row, QStringLiteral("RF_NUMBER")));
        prcBlack.setParam(QStringLiteral("AMEMBER_NO"), rgrGrid->cellText(row, QStringLiteral("MEMBER_NO")));
        prcBlack.setParam(QStringLiteral("ATICKET_KIND"), rgrGrid->cellText(row, QStringLiteral("TICKET_KIND")));
        prcBlack.setParam(QStringLiteral("ABLACK_YN"), cmbBlack->currentText());
        prcBlack.setParam(QStringLiteral("ASEARCH_YN"), cmbSearch->currentText());
        prcBlack.setParam(QStringLiteral("AGATE_USE_YN"), cmbGateUse->currentText());
        prcBlack.setParam(QStringLiteral("AREMARKS"), edt_Remarks->text());
        prcBlack.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcBlack.setParam(QStringLiteral("AU_IP"), localIP);
        prcBlack.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    // Reads the combos and the remarks a second time, so nothing may change these controls between
    // the procedure call and this line, or the list would show something other than what was sent.
    showRegisteredInList(row);
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}

// Every listed row of the registered holder (a season pass by its RF number, a lift-ticket
// holder by member number, as the blacklist keeps them) shows the flags and remarks sent.
void TfrmJXI130::showRegisteredInList(int registered) {
    const auto cell = [this](int row, const QString& field) { return rgrGrid->cellText(row, field); };
    const QString gubun = QStringLiteral("GUBUN");
    // Told from the row itself rather than from the radio buttons, which can be switched without a
    // new search.
    const bool season = cell(registered, gubun).trimmed() == u"시즌권";
    const QString keyField = season ? QStringLiteral("RF_NUMBER") : QStringLiteral("MEMBER_NO");
    const QString key = cell(registered, keyField);
    // Pairs each grid column with the control whose text was sent for it; a further value passed
    // to the procedure and shown in the list needs a pair here too.
    const QList<std::pair<QString, QString>> sent = {{QStringLiteral("BLACK_YN"), cmbBlack->currentText()},
                                                     {QStringLiteral("SEARCH_YN"), cmbSearch->currentText()},
                                                     {QStringLiteral("GATE_USE_YN"), cmbGateUse->currentText()},
                                                     {QStringLiteral("REMARKS"), edt_Remarks->text()}};
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        // Both the kind and the key must match. A member ranked on two rows for two lift-ticket
        // kinds has both updated, while a season pass row carrying the same member number is
        // skipped, because passes are matched by RF number.
        if ((cell(row, gubun).trimmed() == u"시즌권") != season || cell(row, keyField) != key) continue;
        for (const auto& [field, value] : sent) rgrGrid->setCell(row, field, value);
    }
}
