/*
 * Registers package coupon masters, the outlet rows that give a master's serial ranges to outlets,
 * and the coupon numbers of those rows, and requests mobile coupons for single numbers. Choosing a
 * master fills its fields, loads its outlet rows, shows the first and then loads that row's
 * numbers. m_shownMaster remembers which master is loaded and suppresses a repeated load, so code
 * that needs a reload clears it first. Writes go through three stored procedures, and the lists
 * they affect are then read again. The quantity field serves both master and range, so
 * m_masterQuantity keeps the master's own figure.
 */
#include "discounts/JII070.h"
#include "framework/RecordKey.h"
#include "framework/EditWidth.h"
#include "framework/session/Session.h"
#include "discounts/CouponFields.h"
#include "discounts/JIH070.h"
#include "discounts/JIH071.h"
#include "discounts/JIH090.h"
#include "discounts/ListColumns.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/JIH092.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJII070* frmJII070 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII070, frmJII070)

namespace {

// Masters share BA040MS with the coupon numbers and are told apart by the leading 70. Several
// columns carry something other than their name: MEMORIAL_DAY is the management number, BIRTH_DAY
// the quantity, POST_NAME the room outlet, OFFICE_POSITION the room package, NATION_CODE the
// registration date and SEX_CODE the master kind. A parameter that is NULL switches its condition
// off.
const QString kMastersSql =
    u"SELECT MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY, POST_NAME, OFFICE_POSITION, "
    "NATION_CODE, SEX_CODE FROM BA040MS WHERE MEMBER_NO LIKE '70%' AND (MEMBER_NO = :MEMBER_NO OR :MEMBER_NO IS NULL) "
    "AND (MEMBER_NAME_ENG = :MMS_GUBUN OR :MMS_GUBUN IS NULL) ORDER BY MEMBER_NO DESC"_s;

// The newest row comes first, so row 0 after a load is the one with the highest SEQ_NO. The outlet
// and guest type names are read by subqueries instead of joins, so a row whose code has no match
// still appears, with an empty name.
const QString kOutletRowsSql =
    u"SELECT A.SEQ_NO, A.UPJANG_CODE, (SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = A.UPJANG_CODE) "
    "AS UPJANG_NAME, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) "
    "AS TYPE_NAME, A.CREATE_YN, A.PKG_MASTER_NO, A.MANAGE_NUMBER, A.START_NUMBER, A.END_NUMBER, A.FROM_DATE, "
    "A.TO_DATE, A.GUEST_TYPE, A.REMARKS, A.USE_QTY FROM JI030MS A WHERE A.PKG_MASTER_NO = :PKG_MASTER_NO "
    "ORDER BY A.SEQ_NO DESC"_s;

// Serials are digits, so by length and then as text is by number.
const QString kNumbersSql =
    u"SELECT A.MEMBER_NO, A.MEMBER_NAME, A.MEMORIAL_DAY, A.PASSWORD_NO, A.USE_DATE_FROM, A.USE_DATE_TO, A.GUEST_TYPE, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS TYPE_NAME, "
    "A.MEMBER_REMARK, A.MEMBER_NAME_ENG, A.POST_NAME, A.OFFICE_POSITION FROM BA040MS A "
    "WHERE A.MAIN_MEMBER_NO = :PKG_MASTER_NO AND A.JOB_CODE = :SEQ_NO AND A.MEMBER_NO NOT LIKE '70%' "
    "ORDER BY LENGTH(A.PASSWORD_NO), A.PASSWORD_NO"_s;

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
// The resort's main telephone number: where a guest's reply to a mobile coupon goes.
const QString kReplyNumber = u"1588-7700"_s;
// Indexed by the result of previewSeason, 0 to 3 for spring, summer, autumn and winter. Order and
// length must stay in step with that method.
const char* const kSeasonColours[] = {"#fde2ea", "#d9f2e1", "#f7e3c8", "#dde8f7"};

// The byte limit and the digits flag are passed on to makeEdit; the pixel width is fixed here so
// that short fields do not stretch across their form row.
QLineEdit* fixedEdit(QWidget* parent, const QString& name, int bytes, int width, bool digits = false) {
    QLineEdit* edit = makeEdit(parent, name, bytes, digits);
    edit->setFixedWidth(width);
    return edit;
}

// The highest value of the texts that are whole numbers; 0 when none is.
qint64 highestNumber(const RecordSet& rows) {
    // Starting at 0 lets the callers read 0 as "no number found", so this suits positive numbers;
    // a column of negative values would also give 0.
    qint64 highest = 0;
    for (int r = 0; r < rows.recordCount(); ++r) {
        bool ok = false;
        // Comparing as numbers matters because the columns hold text: as text "999" is above
        // "1000", as numbers 1000 wins. A blank cell or one with letters leaves ok false and is
        // skipped.
        const qint64 value = rows.cellText(r, 0).trimmed().toLongLong(&ok);
        if (ok) highest = qMax(highest, value);
    }
    return highest;
}

}  // namespace

// The three build calls create the widgets, so they must stay ahead of the connections below,
// which use the widget pointers straight away. Queries and procedures get their fixed text here
// once; later code sets just the parameters.
TfrmJII070::TfrmJII070(QWidget* parent) : TfrmZZI090(parent, u"frmJII070"_s) {
    setWindowTitle(u"패키지 쿠폰 마스터 등록"_s);
    // The inherited save, add and delete buttons are not used: masters and outlet rows are saved
    // separately, with the buttons inside their own group boxes.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    buildSearch();

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(buildMasterArea(body), 3);
    columns->addWidget(buildDetailArea(body), 3);
    columns->addWidget(buildNumberArea(body), 4);

    bbtMatrix = makeButton(u"bbtMatrix"_s, u"업장별쿠폰번호"_s, panButtons);
    bbtMatrix->setFixedWidth(110);
    bbtMasterExcel = makeButton(u"bbtMasterExcel"_s, u"마스터번호"_s, panButtons);
    addBarButton(bbtMatrix);
    addBarButton(bbtMasterExcel);

    qryMasters.setSql(kMastersSql);
    ownQuery(&qryMasters);
    // This query fills rgrGrid through reloadGrid, while the master list and the number list have
    // queries of their own and are filled by hand with appendRecords.
    qryQuery.setSql(kOutletRowsSql);
    qryNumbers.setSql(kNumbersSql);
    ownQuery(&qryNumbers);
    // PR_JII070_01 saves a master (AGUBUN 1) or an outlet row (AGUBUN 2), PR_JII070_02 takes the
    // mobile coupon request, and PR_JII070_03 handles the random numbers through runPool with mode
    // C or T.
    prcSave.setProcName(u"PR_JII070_01"_s);
    prcMobile.setProcName(u"PR_JII070_02"_s);
    prcPool.setProcName(u"PR_JII070_03"_s);
    RecordKey::inEntry(this, rgrGridMenu, u"BA040MS"_s, {{u"MEMBER_NO"_s, u"MEMBER_NO"_s, edt_member_no}});
    RecordKey::inEntry(this, rgrGrid, u"JI030MS"_s,
                       {{u"PKG_MASTER_NO"_s, u"PKG_MASTER_NO"_s, edt_member_no}, {u"SEQ_NO"_s, u"SEQ_NO"_s, edt_SeqNo}});

    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    onClick(btn_NewMaster, [this] { btn_NewMasterClick(btn_NewMaster); });
    onClick(btn_SaveMaster, [this] { btn_SaveMasterClick(btn_SaveMaster); });
    onClick(btn_NewDetail, [this] { btn_NewDetailClick(btn_NewDetail); });
    onClick(btn_SaveDetail, [this] { btn_SaveDetailClick(btn_SaveDetail); });
    onClick(bbt_RandomCreate, [this] { bbt_RandomCreateClick(bbt_RandomCreate); });
    onClick(bbtMmsSend, [this] { bbtMmsSendClick(bbtMmsSend); });
    onClick(bbtMmsClose, [this] { pan_Mobille->hide(); });
    onClick(bbtMatrix, [this] { bbtMatrixClick(bbtMatrix); });
    onClick(bbtMasterExcel, [this] { bbtMasterExcelClick(bbtMasterExcel); });
    onClick(bbt_room_upjang, [this] { bbt_room_upjangClick(bbt_room_upjang); });
    onClick(bbt_upjang_code, [this] { bbt_upjang_codeClick(bbt_upjang_code); });
    onClick(bbt_room_pkg, [this] { bbt_room_pkgClick(bbt_room_pkg); });
    onClick(bbt_master_gubun, [this] { bbt_master_gubunClick(bbt_master_gubun); });
    onClick(bbt_guest_type, [this] { bbt_guest_typeClick(bbt_guest_type); });
    connect(rgrGridMenu, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridMenuRowChange(); }); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
    connect(rgrGridDetail, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDetailDblClick(); }); });
    // textChanged also fires when code sets the field, not just on typing. Code that fills both
    // serial fields must therefore set the first serial before the last, or the proposal replaces
    // the last one.
    connect(edt_FromNumber, &QLineEdit::textChanged, this, [this] { guard([this] { proposeLastSerial(); }); });
    // textEdited fires for typing but not for setText. That is what keeps a range size written by
    // ShowOutletRow from being taken for a new master quantity.
    connect(edt_pkg_qty, &QLineEdit::textEdited, this, [this](const QString& text) { m_masterQuantity = text; });
    // These five fields are the typed part of the coupon preview. The coupon number is not among
    // them, because it comes from the number grid.
    for (QLineEdit* edit : {edt_CouponName, edt_AddMMS, static_cast<QLineEdit*>(MaskEdit1),
                            static_cast<QLineEdit*>(MaskEdit2), Memo1})
        connect(edit, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    // Typed codes show their names.
    const auto follow = [this](QLineEdit* edit, QLabel* name, const QString& sql) {
        // Typing is the sole trigger; the look-up buttons and the row display set the name labels
        // themselves, so setText costs no extra query here. The outer lambda copies edit, name and
        // sql because it outlives the call to follow, while the inner one may use references since
        // guard runs it at once.
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit, name, sql] { guard([&] { name->setText(codeName(sql, edit->text().trimmed())); }); });
    };
    follow(edt_room_upjang, lbl_room_upjang_name, u"SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :CODE"_s);
    follow(edt_upjang_code, lbl_upjang_name, u"SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :CODE"_s);
    follow(edt_master_gubun, lbl_master_gubun_name,
           u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0020' AND DETAIL = :CODE"_s);
    follow(edt_guest_type, lbl_guest_type_name, u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL = :CODE"_s);
    // A room package is itself a member number, so its name comes from BA040MS and not from the
    // code table ZX010MS.
    follow(edt_room_pkg, lbl_room_pkg_name, u"SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = :CODE"_s);
}

// ------------------------------------------------------------------ layout

void TfrmJII070::buildSearch() {
    const LookupField master = addSearchLookup(panSearch, u"패키지마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_name"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_name);
    setTypingLimit(edt_pkg_master_no, 4);  // the master comes from the button beside it
}

// Left column: the master list above the entry box for one master. The fields are filled from the
// list by ShowMasterRow and saved by btn_SaveMasterClick.
QWidget* TfrmJII070::buildMasterArea(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setObjectName(u"panMasters"_s);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeTitle(area, u"패키지 마스터 번호 리스트"_s));
    rgrGridMenu = makeListGrid(area, u"rgrGridMenu"_s);
    // The columns with width 0 are still needed: ShowMasterRow reads the dates, the room codes,
    // the registration date and the kind from the grid by field name, with no second query.
    // Removing one would leave its entry field without a source.
    addListColumns(rgrGridMenu, {{"MEMBER_NO", "쿠폰번호 Master", 85}, {"MEMBER_NAME", "패키지 마스타 명", 150},
                                 {"MEMORIAL_DAY", "관리번호", 55}, {"USE_DATE_FROM", "From 날짜", 0},
                                 {"USE_DATE_TO", "To 날짜", 0}, {"BIRTH_DAY", "수량", 45}, {"POST_NAME", "객실업장", 0},
                                 {"OFFICE_POSITION", "객실PKG", 0}, {"NATION_CODE", "등록일자", 0}, {"SEX_CODE", "구분", 0}});
    column->addWidget(rgrGridMenu, 1);

    grpMaster = makeGroupBox(area, u"grpMaster"_s, u"패키지 마스터 번호 등록"_s);
    FormRows rows(grpMaster, 65);
    edt_member_no = fixedEdit(grpMaster, u"edt_member_no"_s, 10, 90);
    // The clerk cannot type the number. It comes from the chosen row or from the proposal of
    // btn_NewMasterClick, and for a new master the procedure decides it.
    edt_member_no->setReadOnly(true);
    edt_member_no->setFocusPolicy(Qt::NoFocus);
    rows.line(u"쿠폰번호"_s, {edt_member_no});
    edt_member_name = rows.edit(u"PKG  명"_s, u"edt_member_name"_s, 30);
    edt_manage_no = fixedEdit(grpMaster, u"edt_manage_no"_s, 5, 60, true);
    rows.line(u"관리번호"_s, {edt_manage_no});
    med_use_date_from = CouponFields::makeDate(grpMaster, u"med_use_date_from"_s);
    med_use_date_to = CouponFields::makeDate(grpMaster, u"med_use_date_to"_s);
    rows.line(u"사용기간"_s, {med_use_date_from, makeCaption(grpMaster, u"~"_s), med_use_date_to});
    edt_pkg_qty = fixedEdit(grpMaster, u"edt_pkg_qty"_s, 5, 60, true);
    rows.line(u"수 량"_s, {edt_pkg_qty});
    const LookupField room = rows.code(u"영 업 장"_s, u"edt_room_upjang"_s, 4, u"bbt_room_upjang"_s,
                                       u"lbl_room_upjang_name"_s, true);
    room.assignTo(edt_room_upjang, bbt_room_upjang, lbl_room_upjang_name);
    const LookupField package = rows.code(u"객실PKG"_s, u"edt_room_pkg"_s, 10, u"bbt_room_pkg"_s, u"lbl_room_pkg_name"_s, true);
    package.assignTo(edt_room_pkg, bbt_room_pkg, lbl_room_pkg_name);
    med_reg_date = CouponFields::makeDate(grpMaster, u"med_reg_date"_s);
    rows.line(u"등록일자"_s, {med_reg_date});
    const LookupField kind = rows.code(u"구분"_s, u"edt_master_gubun"_s, 4, u"bbt_master_gubun"_s,
                                       u"lbl_master_gubun_name"_s);
    kind.assignTo(edt_master_gubun, bbt_master_gubun, lbl_master_gubun_name);
    btn_NewMaster = makeActionButton(grpMaster, u"btn_NewMaster"_s, u"신규"_s, 70);
    btn_SaveMaster = makeActionButton(grpMaster, u"btn_SaveMaster"_s, u"저장"_s, 70);
    rows.line({btn_NewMaster, btn_SaveMaster});
    column->addWidget(grpMaster);
    return area;
}

// Middle column: the outlet rows of the shown master above the entry box for one row. Unlike the
// lists beside it, this grid is not created here; its existing panel is moved into the column.
QWidget* TfrmJII070::buildDetailArea(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setObjectName(u"panOutlets"_s);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    Panel1->setParent(area);
    column->addWidget(Panel1, 1);
    // START_NUMBER, END_NUMBER, GUEST_TYPE and the other columns of width 0 are data carriers.
    // ShowOutletRow copies them into the fields, and runPool in mode T sends several of them to
    // the procedure straight from the grid.
    addListColumns(rgrGrid, {{"SEQ_NO", "SEQ", 35}, {"UPJANG_CODE", "업장코드", 55}, {"UPJANG_NAME", "업장명", 110},
                             {"TYPE_NAME", "우대구분명", 90}, {"CREATE_YN", "난수번호생성", 75},
                             {"PKG_MASTER_NO", "패키지마스타번호", 0}, {"MANAGE_NUMBER", "관리번호", 0},
                             {"START_NUMBER", "시작번호", 0}, {"END_NUMBER", "끝번호", 0}, {"FROM_DATE", "시작일자", 0},
                             {"TO_DATE", "종료일자", 0}, {"GUEST_TYPE", "우대구분", 0}, {"REMARKS", "비고", 0},
                             {"USE_QTY", "매", 0}});
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    grpDetail = makeGroupBox(area, u"grpDetail"_s, u"패키지 업장별 세부내용 등록"_s);
    FormRows rows(grpDetail, 65);
    edt_SeqNo = fixedEdit(grpDetail, u"edt_SeqNo"_s, 4, 50, true);
    // Shown for information: the value comes from the chosen row or from the proposal of
    // btn_NewDetailClick, and the procedure numbers a new row itself.
    edt_SeqNo->setReadOnly(true);
    rows.line(u"순     번"_s, {edt_SeqNo});
    edt_upjang_code = fixedEdit(grpDetail, u"edt_upjang_code"_s, 4, 50, true);
    bbt_upjang_code = makeHelpButton(grpDetail, u"bbt_upjang_code"_s);
    lbl_upjang_name = makeNameLabel(grpDetail, u"lbl_upjang_name"_s);
    edt_DetailQty = fixedEdit(grpDetail, u"edt_DetailQty"_s, 3, 35, true);
    rows.line(u"영 업 장"_s, {edt_upjang_code, bbt_upjang_code, lbl_upjang_name, edt_DetailQty,
                             makeCaption(grpDetail, u"매"_s)});
    edt_FromNumber = fixedEdit(grpDetail, u"edt_FromNumber"_s, 6, 70, true);
    edt_ToNumber = fixedEdit(grpDetail, u"edt_ToNumber"_s, 6, 70, true);
    // The last serial is derived, not typed: proposeLastSerial works it out from the first serial
    // and the quantity, and a stored row brings its own.
    edt_ToNumber->setReadOnly(true);
    rows.line(u"시작번호"_s, {edt_FromNumber, makeCaption(grpDetail, u"~"_s), edt_ToNumber});
    const LookupField guest = rows.code(u"우대구분"_s, u"edt_guest_type"_s, 3, u"bbt_guest_type"_s,
                                        u"lbl_guest_type_name"_s, true);
    guest.assignTo(edt_guest_type, bbt_guest_type, lbl_guest_type_name);
    edt_FromDetail = CouponFields::makeDate(grpDetail, u"edt_FromDetail"_s);
    edt_ToDetail = CouponFields::makeDate(grpDetail, u"edt_ToDetail"_s);
    rows.line(u"사용기간"_s, {edt_FromDetail, makeCaption(grpDetail, u"~"_s), edt_ToDetail});
    edt_Remarks = rows.edit(u"비     고"_s, u"edt_Remarks"_s, 30);
    btn_NewDetail = makeActionButton(grpDetail, u"btn_NewDetail"_s, u"신규"_s, 70);
    btn_SaveDetail = makeActionButton(grpDetail, u"btn_SaveDetail"_s, u"저장"_s, 70);
    rows.line({btn_NewDetail, btn_SaveDetail});
    bbt_RandomCreate = makeActionButton(grpDetail, u"bbt_RandomCreate"_s, u"난수번호 생성"_s);
    rows.wide(bbt_RandomCreate);
    column->addWidget(grpDetail);
    return area;
}

// Right column: the numbers of the current outlet row, with the mobile request and its preview
// side by side below. Both lower parts stay hidden until a number is double-clicked.
QWidget* TfrmJII070::buildNumberArea(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setObjectName(u"panNumbers"_s);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeTitle(area, u"패키지 업장별 쿠폰 번호 리스트"_s));
    rgrGridDetail = makeListGrid(area, u"rgrGridDetail"_s);
    // In a coupon number's record MEMBER_NAME_ENG is the guest's mobile phone, POST_NAME the reply
    // number and OFFICE_POSITION the coupon notes. The last two mean something else in a master's
    // record, so the column lists of the two grids cannot be exchanged.
    addListColumns(rgrGridDetail, {{"MEMBER_NO", "쿠폰번호", 85}, {"MEMBER_NAME", "쿠폰명", 120}, {"MEMORIAL_DAY", "구분번호", 0},
                                   {"PASSWORD_NO", "일련번호", 55}, {"USE_DATE_FROM", "시작일자", 70},
                                   {"USE_DATE_TO", "종료일자", 70}, {"GUEST_TYPE", "우대구분", 0},
                                   {"TYPE_NAME", "우대구분 명", 0}, {"MEMBER_REMARK", "비 고", 120},
                                   {"MEMBER_NAME_ENG", "고객핸드폰", 95}, {"POST_NAME", "회신번호", 95},
                                   {"OFFICE_POSITION", "쿠폰안내사항", 150}});
    column->addWidget(rgrGridDetail, 1);
    auto* mobileRow = new QHBoxLayout;
    mobileRow->addWidget(buildMobilePanel(area), 3);
    mobileRow->addWidget(buildPreview(area), 2);
    column->addLayout(mobileRow);
    return area;
}

QGroupBox* TfrmJII070::buildMobilePanel(QWidget* parent) {
    pan_Mobille = makeGroupBox(parent, u"pan_Mobille"_s, u"모바일쿠폰 바코드 발송"_s);
    FormRows rows(pan_Mobille, 75);
    edt_MmsMobileNo = rows.edit(u"고객 핸드폰"_s, u"edt_MmsMobileNo"_s, 30);
    edt_CouponName = rows.edit(u"쿠폰명"_s, u"edt_CouponName"_s, 20);
    edt_AddMMS = rows.edit(u"문자추가내용"_s, u"edt_AddMMS"_s, 30);
    MaskEdit1 = CouponFields::makeDate(pan_Mobille, u"MaskEdit1"_s);
    MaskEdit2 = CouponFields::makeDate(pan_Mobille, u"MaskEdit2"_s);
    rows.line(u"사용기간"_s, {MaskEdit1, makeCaption(pan_Mobille, u"~"_s), MaskEdit2});
    edt_RefundPhone = rows.edit(u"회신번호"_s, u"edt_RefundPhone"_s, 30);
    // This default stays until rgrGridDetailDblClick finds a stored reply number of more than 10
    // characters.
    edt_RefundPhone->setText(kReplyNumber);
    Memo1 = rows.edit(u"쿠폰안내사항"_s, u"Memo1"_s, 40);
    MemoRemarks = new QPlainTextEdit(pan_Mobille);
    MemoRemarks->setObjectName(u"MemoRemarks"_s);
    MemoRemarks->setFixedHeight(44);
    setTypingLimit(MemoRemarks, 100);
    rows.line(u"비 고"_s, {MemoRemarks});
    rbIndividual = new QRadioButton(u"개별발송"_s, pan_Mobille);
    rbIndividual->setObjectName(u"rbIndividual"_s);
    rbIndividual->setChecked(true);
    rbBulk = new QRadioButton(u"일괄발송"_s, pan_Mobille);
    rbBulk->setObjectName(u"rbBulk"_s);
    // Bulk sending cannot be chosen: the button is disabled and hidden, so its partner stays
    // checked and bbtMmsSendClick passes mode 1.
    rbBulk->setEnabled(false);
    rbBulk->hide();
    chkSaveOnly = new QCheckBox(u"MMS발송 없이 저장"_s, pan_Mobille);
    chkSaveOnly->setObjectName(u"chkSaveOnly"_s);
    rows.line({rbIndividual, rbBulk, chkSaveOnly});
    bbtMmsSend = makeActionButton(pan_Mobille, u"bbtMmsSend"_s, u"MMS 발송"_s, 80);
    bbtMmsClose = makeActionButton(pan_Mobille, u"bbtMmsClose"_s, u"종  료"_s, 80);
    rows.line({bbtMmsSend, bbtMmsClose});
    pan_Mobille->hide();
    return pan_Mobille;
}

QFrame* TfrmJII070::buildPreview(QWidget* parent) {
    panPreview = new QFrame(parent);
    panPreview->setObjectName(u"panPreview"_s);
    panPreview->setFrameShape(QFrame::Box);
    auto* column = new QVBoxLayout(panPreview);
    // Each call appends one label to the column, so the order of the calls below is the order from
    // top to bottom. The object name is set so that a label can be found without a member, as with
    // the barcode caption.
    auto label = [this, column](const char* name, int pointSize) {
        auto* l = new QLabel(panPreview);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        QFont font = l->font();
        font.setPointSize(pointSize);
        l->setFont(font);
        column->addWidget(l);
        return l;
    };
    lblPreviewName = label("lblPreviewName", 14);
    lblPreviewAdd = label("lblPreviewAdd", 10);
    lblPreviewPeriod = label("lblPreviewPeriod", 9);
    label("lblPreviewBarcodeCaption", 8)->setText(u"Coupon Number Barcode"_s);
    lblPreviewNumber = label("lblPreviewNumber", 16);
    lblPreviewNotes = label("lblPreviewNotes", 9);
    column->addStretch(1);
    panPreview->hide();
    return panPreview;
}

// ------------------------------------------------------------------ opening and search

void TfrmJII070::FormCreate() {
    // The base set-up runs first; the user's project level then decides whether the screen is
    // narrowed to mobile coupons.
    TfrmZZI090::FormCreate();
    SqlQuery level;
    level.setSql(u"SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J'"_s);
    level.setParam(u"EMP_NO"_s, userId);
    level.open();
    // m_mmsKind does two jobs. Its text is the MMS_GUBUN filter of the master list, and being
    // non-empty marks a user limited to mobile coupons. A user with no level row, or with another
    // level, gets an empty string and the full screen.
    m_mmsKind = !level.isEmpty() && level.cellText(0, 0) == u"950" ? u"950"_s : QString();
    const bool mobileOnly = !m_mmsKind.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(bbt_RandomCreate), static_cast<QWidget*>(btn_NewMaster),
                       static_cast<QWidget*>(btn_SaveMaster), static_cast<QWidget*>(btn_NewDetail),
                       static_cast<QWidget*>(btn_SaveDetail)})
        w->setHidden(mobileOnly);
    // Disabling a group box disables the fields and look-up buttons inside it too, so the values
    // can be seen but not edited.
    grpMaster->setEnabled(!mobileOnly);
    grpDetail->setEnabled(!mobileOnly);
}

// The statement must name its parameter :CODE and return the name in the first column. An empty
// code gives an empty name without a query, and so does an unknown code after one. It uses the
// shared qryTemp, so a caller must have finished with any result it holds there.
QString TfrmJII070::codeName(const QString& sql, const QString& code) {
    if (code.isEmpty()) return {};
    qryTemp.setSql(sql);
    qryTemp.setParam(u"CODE"_s, code);
    qryTemp.open();
    const QString name = qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0);
    qryTemp.close();
    return name;
}

// Reloads the master list and makes the master named by current the selected row. It does not fill
// the entry fields itself; the callers do that through ShowMasterRow or rgrGridMenuRowChange.
void TfrmJII070::LoadPackageCouponMasters(const QString& current) {
    qryMasters.close();
    qryMasters.setParam(u"MEMBER_NO"_s, edt_pkg_master_no->text().trimmed());
    qryMasters.setParam(u"MMS_GUBUN"_s, m_mmsKind);
    qryMasters.open();
    rgrGridMenu->clearRows();
    rgrGridMenu->appendRecords(qryMasters);
    qryMasters.close();
    // Row 0 is the fallback when current is empty or no longer in the list. As the list is sorted
    // by number descending, that is the highest master number.
    int row = 0;
    for (int r = 0; r < rgrGridMenu->rowCount(); ++r)
        if (rgrGridMenu->cellText(r, u"MEMBER_NO"_s) == current) row = r;
    if (!rgrGridMenu->isEmpty()) rgrGridMenu->setCurrentRow(row);
}

// Copies one list row into the master fields and looks up the three names the list does not carry.
// It loads no outlet rows; LoadOutletRanges does, and reads the master number from the field set
// here, so it has to run afterwards.
void TfrmJII070::ShowMasterRow(int row) {
    if (row < 0) return;
    auto value = [&](const char* field) { return rgrGridMenu->cellText(row, QLatin1String(field)); };
    edt_member_no->setText(value("MEMBER_NO"));
    edt_member_name->setText(value("MEMBER_NAME"));
    edt_manage_no->setText(value("MEMORIAL_DAY"));
    CouponFields::setDate(med_use_date_from, value("USE_DATE_FROM"));
    CouponFields::setDate(med_use_date_to, value("USE_DATE_TO"));
    edt_pkg_qty->setText(value("BIRTH_DAY"));
    // Kept apart because ShowOutletRow soon overwrites the visible field. With a master quantity
    // of 1000 and a first range from 1 to 300, the field shows 300 while this stays 1000, and
    // saving the master sends 1000.
    m_masterQuantity = value("BIRTH_DAY");
    edt_room_upjang->setText(value("POST_NAME"));
    lbl_room_upjang_name->setText(codeName(u"SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :CODE"_s, value("POST_NAME")));
    edt_room_pkg->setText(value("OFFICE_POSITION"));
    lbl_room_pkg_name->setText(codeName(u"SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = :CODE"_s, value("OFFICE_POSITION")));
    CouponFields::setDate(med_reg_date, value("NATION_CODE"));
    edt_master_gubun->setText(value("SEX_CODE"));
    lbl_master_gubun_name->setText(
        codeName(u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0020' AND DETAIL = :CODE"_s, value("SEX_CODE")));
    // Choosing an existing master ends a pending new one, so the next save passes the number shown
    // instead of asking for a new number.
    m_newMaster = false;
}

void TfrmJII070::clearOutletFields() {
    for (QLineEdit* edit : {edt_SeqNo, edt_upjang_code, edt_guest_type, edt_Remarks}) edit->clear();
    for (QLabel* name : {lbl_upjang_name, lbl_guest_type_name}) name->clear();
    // Changing the first serial runs proposeLastSerial, which with a quantity of 100 writes 99
    // into the last serial. The next line then puts it back to 0, so the two lines must keep this
    // order.
    edt_FromNumber->setText(u"0"_s);
    edt_ToNumber->setText(u"0"_s);
    m_newRow = false;
}

// The master's quantity field then shows the row's range size, last - first + 1.
void TfrmJII070::ShowOutletRow(int row) {
    // Callers may pass 0 for a grid that came back empty, or -1 when no row is current. Both
    // return here and leave the fields as they are.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_SeqNo->setText(value("SEQ_NO"));
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    edt_FromNumber->setText(value("START_NUMBER"));
    // Set after the first serial, whose change has just proposed a last serial from the old
    // quantity. The stored value has to win.
    edt_ToNumber->setText(value("END_NUMBER"));
    // Both ends count: serials 101 to 200 give 200 - 101 + 1 = 100. proposeLastSerial uses this
    // figure next, so a new first serial typed over this row keeps the size of its range.
    edt_pkg_qty->setText(QString::number(StrToInt64Safe(value("END_NUMBER")) - StrToInt64Safe(value("START_NUMBER")) + 1));
    edt_guest_type->setText(value("GUEST_TYPE"));
    lbl_guest_type_name->setText(value("TYPE_NAME"));
    CouponFields::setDate(edt_FromDetail, value("FROM_DATE"));
    CouponFields::setDate(edt_ToDetail, value("TO_DATE"));
    edt_DetailQty->setText(value("USE_QTY"));
    edt_Remarks->setText(value("REMARKS"));
    m_newRow = false;
}

void TfrmJII070::LoadOutletRanges() {
    // Recording the master here makes a later row signal for the same master return early in
    // rgrGridMenuRowChange.
    m_shownMaster = edt_member_no->text().trimmed();
    qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    reloadGrid();
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
}

void TfrmJII070::LoadRangeNumbers() {
    // Clearing comes before the row test, so having no outlet row leaves an empty list and not the
    // numbers of the previous row.
    rgrGridDetail->clearRows();
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    qryNumbers.close();
    // The key is taken from the grid row, not from the entry fields, because a new row being typed
    // has no numbers yet. In BA040MS the numbers carry the master in MAIN_MEMBER_NO and the outlet
    // row's SEQ_NO in JOB_CODE.
    qryNumbers.setParam(u"PKG_MASTER_NO"_s, rgrGrid->cellText(row, u"PKG_MASTER_NO"_s));
    qryNumbers.setParam(u"SEQ_NO"_s, rgrGrid->cellText(row, u"SEQ_NO"_s));
    qryNumbers.open();
    rgrGridDetail->appendRecords(qryNumbers);
    qryNumbers.close();
}

// The order matters: the master list must be loaded and its row shown before the outlet query can
// be given a master number, and the base search then runs with that parameter. The first outlet
// row and its numbers follow.
void TfrmJII070::bbtSearchClick(QObject* sender) {
    LoadPackageCouponMasters();
    ShowMasterRow(rgrGridMenu->currentRow());
    if (!rgrGridMenu->isEmpty()) {
        m_shownMaster = edt_member_no->text().trimmed();
        qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    }
    TfrmZZI090::bbtSearchClick(sender);
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    ShowOutletRow(0);
    LoadRangeNumbers();
}

void TfrmJII070::rgrGridMenuRowChange() {
    const int row = rgrGridMenu->currentRow();
    // A signal for the master already on screen stops here, which saves the queries and keeps what
    // the clerk has typed. To force a reload, clear m_shownMaster before the call.
    if (row < 0 || rgrGridMenu->cellText(row, u"MEMBER_NO"_s) == m_shownMaster) return;
    clearOutletFields();
    rgrGrid->clearRows();
    rgrGridDetail->clearRows();
    // Must come before LoadOutletRanges, which takes the master number from edt_member_no.
    ShowMasterRow(row);
    LoadOutletRanges();
    ShowOutletRow(0);
    LoadRangeNumbers();
}

void TfrmJII070::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    ShowOutletRow(row);
    LoadRangeNumbers();
}

// The last serial is first + quantity - 1, because the first serial counts too: from 201 with a
// quantity of 100 it is 300. The quantity is whatever the field shows, which is the size of the
// range once an outlet row has been displayed.
void TfrmJII070::proposeLastSerial() {
    const qint64 first = StrToInt64Safe(edt_FromNumber->text());
    const qint64 quantity = StrToInt64Safe(edt_pkg_qty->text());
    edt_ToNumber->setText(QString::number(first + quantity - 1));
}

// ------------------------------------------------------------------ look-ups

void TfrmJII070::bbt_pkg_master_noClick(QObject*) {
    const std::unique_ptr<TfrmJIH071> window(createForm<TfrmJIH071>());
    Modal::exec(window.get());
    // The result is copied without a test, unlike in pickOutlet, so an empty result clears the
    // search field and its name.
    edt_pkg_master_no->setText(window->ResultCode);
    lbl_pkg_master_name->setText(window->ResultName);
}

namespace {
void pickOutlet(QLineEdit* edit, QLabel* name) {
    const std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = u"0"_s;
    Modal::exec(picker.get());
    // Without a chosen outlet the code and the name both stay as they were, so the pair cannot
    // drift apart.
    if (picker->ResultCode.isEmpty()) return;
    edit->setText(picker->ResultCode);
    name->setText(picker->ResultName);
}

void pickCode(QLineEdit* edit, QLabel* name, const QString& helpType, const QString& group) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, helpType, u"99"_s, result, edit->text(), group, u"ZX010MS"_s, u"DETAIL_NAME"_s, name->text());
    // The label must hold the result before ApplyHelpResult runs, because that call receives just
    // the two widgets and not the result text.
    name->setText(result);
    ApplyHelpResult(edit, name);
}
}  // namespace

void TfrmJII070::bbt_room_upjangClick(QObject*) { pickOutlet(edt_room_upjang, lbl_room_upjang_name); }
void TfrmJII070::bbt_upjang_codeClick(QObject*) { pickOutlet(edt_upjang_code, lbl_upjang_name); }
// The group given to the help window has to be the HEAD used in the constructor and in
// ShowMasterRow to name the same code. Otherwise a picked code would show no name, or a wrong one,
// later.
void TfrmJII070::bbt_master_gubunClick(QObject*) { pickCode(edt_master_gubun, lbl_master_gubun_name, u"70"_s, u"J0020"_s); }
void TfrmJII070::bbt_guest_typeClick(QObject*) { pickCode(edt_guest_type, lbl_guest_type_name, u"64"_s, u"Z0006"_s); }

void TfrmJII070::bbt_room_pkgClick(QObject*) {
    QString number, name, kind;
    PickPackageMaster(number, name, kind);
    edt_room_pkg->setText(number);
    lbl_room_pkg_name->setText(name);
}

// ------------------------------------------------------------------ new and save

// Proposals only: the procedure draws the master's number (and re-checks its management
// number) when it saves.
void TfrmJII070::btn_NewMasterClick(QObject*) {
    requireUsable(btn_NewMaster);
    edt_member_name->clear();
    CouponFields::setDate(med_use_date_from, TodayYmd());
    CouponFields::setDate(med_use_date_to, TodayYmd());
    clearOutletFields();
    rgrGrid->clearRows();
    rgrGridDetail->clearRows();
    // Limited to 10 characters so that a shorter or longer number starting with 70 cannot decide
    // the proposal. A highest number of 7000000123 proposes 7000000124.
    qryTemp.setSql(u"SELECT MEMBER_NO FROM BA040MS WHERE MEMBER_NO LIKE '70%' AND LENGTH(MEMBER_NO) = 10"_s);
    qryTemp.open();
    const qint64 highest = highestNumber(qryTemp);
    // The highest management number is sought over the masters of any length, and in code instead
    // of with MAX because the column is text.
    qryTemp.setSql(u"SELECT MEMORIAL_DAY FROM BA040MS WHERE MEMBER_NO LIKE '70%'"_s);
    qryTemp.open();
    const qint64 manage = highestNumber(qryTemp);
    qryTemp.close();
    // An empty register proposes neither number; the procedure draws both.
    edt_member_no->setText(highest > 0 ? QString::number(highest + 1) : QString());
    edt_manage_no->setText(manage > 0 ? QString::number(manage + 1) : QString());
    // Makes btn_SaveMasterClick send an empty master number, which asks the procedure for a new
    // one, and take the quantity from the field.
    m_newMaster = true;
    // No stored master is on screen now. Forgetting the last one lets the clerk click the same
    // list row again and get it back.
    m_shownMaster.clear();
    edt_member_name->setFocus(Qt::OtherFocusReason);
}

void TfrmJII070::btn_SaveMasterClick(QObject*) {
    requireUsable(btn_SaveMaster);
    QString saved;
    // runSave has to leave by an exception when the save fails, since the lines after it report
    // success and reload. The handler adds the error text to the fixed message.
    runSave(true, [&] {
        WaitCursor hourglass;
        // prcSave is shared with the outlet save, so values left from there, such as the serial
        // range, must be removed before this call.
        prcSave.clearValues();
        prcSave.setParam(u"AGUBUN"_s, u"1"_s);
        prcSave.setParam(u"APKGMASTERNUMBER"_s, m_newMaster ? QString() : edt_member_no->text().trimmed());
        prcSave.setParam(u"APKGMASTERNAME"_s, edt_member_name->text().trimmed());
        prcSave.setParam(u"AFROMDATE"_s, CouponFields::dateOf(med_use_date_from));
        prcSave.setParam(u"ATODATE"_s, CouponFields::dateOf(med_use_date_to));
        prcSave.setParam(u"AMANAGENUMBER"_s, edt_manage_no->text().trimmed());
        // A master keeps its quantity unless the clerk typed another one; a new master takes the
        // field as it stands.
        prcSave.setParam(u"APKGQTY"_s, (m_newMaster ? edt_pkg_qty->text() : m_masterQuantity).trimmed());
        prcSave.setParam(u"AROOMUPJANG"_s, edt_room_upjang->text().trimmed());
        prcSave.setParam(u"AROOMPKG"_s, edt_room_pkg->text().trimmed());
        prcSave.setParam(u"AREGDATE"_s, CouponFields::dateOf(med_reg_date));
        prcSave.setParam(u"AMASTERGUBUN"_s, edt_master_gubun->text().trimmed());
        prcSave.setParam(u"AU_EMP_NO"_s, userId);
        prcSave.setParam(u"AU_IP"_s, localIP);
        prcSave.execProc();
        // The parameter goes both ways: sent empty for a new master, it comes back with the number
        // that was stored. The proposal on screen may differ from it, so the list is positioned on
        // the returned number.
        saved = prcSave.param(u"APKGMASTERNUMBER"_s).toString();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    m_newMaster = false;
    // Saving an existing master leaves its number unchanged, and rgrGridMenuRowChange would return
    // early. Clearing this makes it load the stored values again.
    m_shownMaster.clear();
    LoadPackageCouponMasters(saved);
    rgrGridMenuRowChange();
}

void TfrmJII070::btn_NewDetailClick(QObject*) {
    requireUsable(btn_NewDetail);
    clearOutletFields();
    // The master's validity is the proposal for the new row; the clerk can still change it.
    edt_FromDetail->setText(med_use_date_from->text());
    edt_ToDetail->setText(med_use_date_to->text());
    // COALESCE covers a master without rows: MAX is NULL there, and the proposal becomes 0 + 1 =
    // 1. With rows up to 4 it is 5.
    qryTemp.setSql(u"SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM JI030MS WHERE PKG_MASTER_NO = :PKG_MASTER_NO"_s);
    qryTemp.setParam(u"PKG_MASTER_NO"_s, edt_member_no->text().trimmed());
    qryTemp.open();
    edt_SeqNo->setText(qryTemp.cellText(0, 0));
    qryTemp.close();
    // Has to follow clearOutletFields, which resets the flag. While it is set, btn_SaveDetailClick
    // sends no sequence number.
    m_newRow = true;
    edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

// Saves one outlet row with the same procedure as the master, but in mode 2 and with the row's
// dates in AFROMDATEDETAIL and ATODATEDETAIL. The sequence number that comes back is used to find
// the row again.
void TfrmJII070::btn_SaveDetailClick(QObject*) {
    requireUsable(btn_SaveDetail);
    QString seq;
    runSave(true, [&] {
        WaitCursor hourglass;
        prcSave.clearValues();
        prcSave.setParam(u"AGUBUN"_s, u"2"_s);
        prcSave.setParam(u"APKGMASTERNUMBER"_s, edt_member_no->text().trimmed());
        prcSave.setParam(u"APKGMASTERNAME"_s, edt_member_name->text().trimmed());
        prcSave.setParam(u"AFROMDATEDETAIL"_s, CouponFields::dateOf(edt_FromDetail));
        prcSave.setParam(u"ATODATEDETAIL"_s, CouponFields::dateOf(edt_ToDetail));
        prcSave.setParam(u"AMANAGENUMBER"_s, edt_manage_no->text().trimmed());
        // A new row is numbered by the procedure.
        prcSave.setParam(u"ASEQNO"_s, m_newRow ? QString() : edt_SeqNo->text().trimmed());
        prcSave.setParam(u"AUPJANG_CODE"_s, edt_upjang_code->text().trimmed());
        prcSave.setParam(u"AGUESTTYPE"_s, edt_guest_type->text().trimmed());
        prcSave.setParam(u"AFROMNUMBER"_s, edt_FromNumber->text().trimmed());
        prcSave.setParam(u"ATONUMBER"_s, edt_ToNumber->text().trimmed());
        prcSave.setParam(u"ADETAILQTY"_s, edt_DetailQty->text().trimmed());
        prcSave.setParam(u"AREMARKS"_s, edt_Remarks->text().trimmed());
        prcSave.setParam(u"AU_EMP_NO"_s, userId);
        prcSave.setParam(u"AU_IP"_s, localIP);
        prcSave.execProc();
        seq = prcSave.param(u"ASEQNO"_s).toString();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // Reloading selects the first row. The loop then moves to the saved one, and the explicit
    // calls after it show that row and its numbers even if the current row did not change.
    LoadOutletRanges();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->cellText(r, u"SEQ_NO"_s) == seq) rgrGrid->setCurrentRow(r);
    ShowOutletRow(rgrGrid->currentRow());
    LoadRangeNumbers();
}

// ------------------------------------------------------------------ pool and numbers

void TfrmJII070::runPool(const QString& mode, int outletRow) {
    // Mode C takes the row's values from the entry fields, mode T from the grid row. The
    // conditional expressions below evaluate one side only, so in mode C the grid is not read and
    // outletRow may be -1.
    auto rowValue = [&](const char* field) { return rgrGrid->cellText(outletRow, QLatin1String(field)); };
    runSave(true, [&] {
        WaitCursor hourglass;
        prcPool.clearValues();
        prcPool.setParam(u"AGUBUN"_s, mode);
        prcPool.setParam(u"APKGMASTERNUMBER"_s, edt_member_no->text().trimmed());
        prcPool.setParam(u"APKGMASTERNAME"_s, edt_member_name->text().trimmed());
        const bool master = mode == u"T";
        // Mode T uses the validity of the master, mode C that of the outlet fields. For a
        // double-clicked row from 101 to 200, mode T sends those two serials whatever the entry
        // fields hold.
        prcPool.setParam(u"AFROMDATE"_s, CouponFields::dateOf(master ? med_use_date_from : edt_FromDetail));
        prcPool.setParam(u"ATODATE"_s, CouponFields::dateOf(master ? med_use_date_to : edt_ToDetail));
        prcPool.setParam(u"AMANAGENUMBER"_s, edt_manage_no->text().trimmed());
        prcPool.setParam(u"ASEQNO"_s, master ? rowValue("SEQ_NO") : edt_SeqNo->text().trimmed());
        prcPool.setParam(u"AUPJANG_CODE"_s, master ? rowValue("UPJANG_CODE") : edt_upjang_code->text().trimmed());
        prcPool.setParam(u"AFROMNUMBER"_s, master ? rowValue("START_NUMBER") : edt_FromNumber->text().trimmed());
        prcPool.setParam(u"ATONUMBER"_s, master ? rowValue("END_NUMBER") : edt_ToNumber->text().trimmed());
        prcPool.setParam(u"AGUESTTYPE"_s, master ? rowValue("GUEST_TYPE") : edt_guest_type->text().trimmed());
        prcPool.setParam(u"AREMARKS"_s, master ? rowValue("REMARKS") : edt_Remarks->text().trimmed());
        prcPool.setParam(u"AU_EMP_NO"_s, userId);
        prcPool.setParam(u"AU_IP"_s, localIP);
        prcPool.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
}

void TfrmJII070::bbt_RandomCreateClick(QObject*) {
    requireUsable(bbt_RandomCreate);
    // An aggregate without GROUP BY returns one row even when nothing matches, so an outlet row
    // not yet saved gives a NULL flag and counts as not created.
    qryTemp.setSql(u"SELECT MAX(CREATE_YN) AS CREATE_YN, (SELECT COUNT(*) FROM JI030TM T WHERE T.PKG_MASTER_NO = "
                   ":PKG_MASTER_NO) AS PKG_QTY FROM JI030MS WHERE PKG_MASTER_NO = :PKG_MASTER_NO AND SEQ_NO = :SEQ_NO"_s);
    qryTemp.setParam(u"PKG_MASTER_NO"_s, edt_member_no->text().trimmed());
    qryTemp.setParam(u"SEQ_NO"_s, StrToInt64Safe(edt_SeqNo->text()));
    qryTemp.open();
    const bool made = !qryTemp.isEmpty() && qryTemp.cellText(0, 0) == u"Y";
    qryTemp.close();
    if (made) {
        ShowError(u"이미 난수번호가 생성되어 있습니다."_s);
        return;
    }
    // The number list is read again after a failure as well, so that it shows what the database
    // holds. The bare throw passes the same exception on to the caller.
    try {
        runPool(u"C"_s, rgrGrid->currentRow());
    } catch (...) {
        LoadRangeNumbers();
        throw;
    }
    LoadRangeNumbers();
}

// Runs mode T for the double-clicked outlet row. It goes ahead if the row is not yet marked Y and
// the master has entries in JI030TM; otherwise a message is shown and nothing is written.
void TfrmJII070::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    if (rgrGrid->cellText(row, u"CREATE_YN"_s) == u"Y") {
        ShowError(u"쿠폰번호가 이미 생성되어 있습니다. 확인 바랍니다."_s);
        return;
    }
    // The count covers the whole master, not this row, so it tells whether random numbers exist at
    // all and not whether they suffice for the range.
    qryTemp.setSql(u"SELECT COUNT(*) AS PKG_QTY FROM JI030TM WHERE PKG_MASTER_NO = :PKG_MASTER_NO"_s);
    qryTemp.setParam(u"PKG_MASTER_NO"_s, rgrGrid->cellText(row, u"PKG_MASTER_NO"_s));
    qryTemp.open();
    const qint64 pool = qryTemp.cellText(0, 0).toLongLong();
    qryTemp.close();
    if (pool == 0) {
        ShowError(u"쿠폰마스터별 난수번호가 생성되어 있지 않습니다."_s);
        return;
    }
    // Copied before the procedure runs, because the grid is rebuilt afterwards and the row index
    // is then no longer a sure way to the same record.
    const QString seq = rgrGrid->cellText(row, u"SEQ_NO"_s);
    runPool(u"T"_s, row);
    LoadOutletRanges();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->cellText(r, u"SEQ_NO"_s) == seq) rgrGrid->setCurrentRow(r);
    if (!rgrGrid->isEmpty()) {
        ShowOutletRow(rgrGrid->currentRow());
        LoadRangeNumbers();
    }
}

// ------------------------------------------------------------------ mobile request

int TfrmJII070::previewSeason(int month) {
    if (month >= 3 && month <= 5) return 0;
    if (month >= 6 && month <= 8) return 1;
    if (month >= 9 && month <= 11) return 2;
    // December, January and February end here, so the result is a valid index into kSeasonColours
    // for any argument.
    return 3;
}

void TfrmJII070::updatePreview() {
    lblPreviewName->setText(edt_CouponName->text());
    lblPreviewAdd->setText(edt_AddMMS->text());
    lblPreviewPeriod->setText(u"사용기간 : "_s + MaskEdit1->text() + u"~"_s + MaskEdit2->text());
    lblPreviewNotes->setText(Memo1->text());
    // The number belongs to the grid, so no field signal announces it, and without a current row
    // the label is blank. rgrGridDetailDblClick therefore calls this once itself after filling the
    // fields.
    const int row = rgrGridDetail->currentRow();
    lblPreviewNumber->setText(row >= 0 ? rgrGridDetail->cellText(row, u"MEMBER_NO"_s) : QString());
}

// Opens the mobile request for the double-clicked number: the stored values go into the fields,
// the preview takes the colour of the season, and both panels are shown. Nothing is saved until
// bbtMmsSendClick.
void TfrmJII070::rgrGridDetailDblClick() {
    const int row = rgrGridDetail->currentRow();
    if (row < 0) return;
    auto value = [&](const char* field) { return rgrGridDetail->cellText(row, QLatin1String(field)); };
    const int season = previewSeason(Clock::now().date().month());
    panPreview->setStyleSheet(u"QFrame#panPreview { background-color: %1; }"_s.arg(QLatin1String(kSeasonColours[season])));
    panPreview->setProperty("season", season);

    // "[added text]remarks": the bracketed text, then up to 30 characters of the rest.
    const QString remark = value("MEMBER_REMARK");
    // For "[VIP]Two nights" the bracket closes at index 4, so added becomes "VIP" and rest "Two
    // nights". A remark that does not start with a bracket, or has no closing one, goes to rest
    // whole.
    QString added, rest = remark;
    const int close = remark.indexOf(u']');
    if (remark.startsWith(u'[') && close > 0) {
        added = remark.mid(1, close - 1);
        rest = remark.mid(close + 1);
    }
    edt_AddMMS->setText(added);
    MemoRemarks->setPlainText(rest.left(30));
    edt_CouponName->setText(value("MEMBER_NAME"));
    edt_MmsMobileNo->setText(value("MEMBER_NAME_ENG"));
    Memo1->setText(value("OFFICE_POSITION"));
    if (value("POST_NAME").size() > 10) edt_RefundPhone->setText(value("POST_NAME"));
    const bool mobileOnly = !m_mmsKind.isEmpty();
    // A user limited to mobile coupons gets today as both first and last day; for others the
    // validity stored with the number is proposed.
    CouponFields::setDate(MaskEdit1, mobileOnly ? TodayYmd() : value("USE_DATE_FROM"));
    CouponFields::setDate(MaskEdit2, mobileOnly ? TodayYmd() : value("USE_DATE_TO"));
    // Needed although the fields have signals: if the new number has the same texts as the
    // previous one, no textChanged fires and the preview would keep the old number.
    updatePreview();
    panPreview->show();
    pan_Mobille->show();
    edt_MmsMobileNo->setFocus(Qt::OtherFocusReason);
}

void TfrmJII070::bbtMmsSendClick(QObject*) {
    // The index is kept because the list is rebuilt after the request, and it brings the clerk
    // back to the same place at the end. With no current row there is no number to send, so the
    // handler stops without a message.
    const int row = rgrGridDetail->currentRow();
    if (row < 0) silentAbort();
    runSave(true, [&] {
        WaitCursor hourglass;
        prcMobile.clearValues();
        prcMobile.setParam(u"AGUBUN"_s, rbIndividual->isChecked() ? u"1"_s : u"2"_s);
        // Y asks the procedure to store the request without sending the message, N to send it as
        // well.
        prcMobile.setParam(u"AGUBUN2"_s, chkSaveOnly->isChecked() ? u"Y"_s : u"N"_s);
        prcMobile.setParam(u"ACOUPONNO"_s, rgrGridDetail->cellText(row, u"MEMBER_NO"_s));
        prcMobile.setParam(u"ACOUPONNAME"_s, edt_CouponName->text().trimmed());
        prcMobile.setParam(u"AFROMDATE"_s, CouponFields::dateOf(MaskEdit1));
        prcMobile.setParam(u"ATODATE"_s, CouponFields::dateOf(MaskEdit2));
        prcMobile.setParam(u"AMOBILENO"_s, edt_MmsMobileNo->text().trimmed());
        prcMobile.setParam(u"AADDMMS"_s, edt_AddMMS->text().trimmed());
        prcMobile.setParam(u"AREMARKS"_s, MemoRemarks->toPlainText().trimmed());
        prcMobile.setParam(u"AREFUNDPHONE"_s, edt_RefundPhone->text().trimmed());
        prcMobile.setParam(u"AMEMO"_s, Memo1->text().trimmed());
        prcMobile.setParam(u"AU_EMP_NO"_s, userId);
        prcMobile.setParam(u"AU_IP"_s, localIP);
        prcMobile.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    pan_Mobille->hide();
    LoadRangeNumbers();
    // The reload may return fewer rows than before; the selection is restored only while the index
    // still exists.
    if (row < rgrGridDetail->rowCount()) rgrGridDetail->setCurrentRow(row);
}

// ------------------------------------------------------------------ Excel, matrix, cancel, close

void TfrmJII070::bbtMasterExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtMasterExcel);
    CouponFields::exportGrid(*rgrGridMenu, windowTitle(), u"쿠폰번호 마스터"_s);
}

// Opens the matrix window beside this one, without waiting for it to close, and returns it to the
// caller. The master's number and name are taken from the entry fields and set before show, so the
// window has them when it appears.
TfrmJIH070* TfrmJII070::openMatrix() {
    auto* window = createForm<TfrmJIH070>();
    window->MasterNo = edt_member_no->text().trimmed();
    window->MasterName = edt_member_name->text().trimmed();
    window->show();
    return window;
}

void TfrmJII070::bbtMatrixClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtMatrix);
    openMatrix();
}

void TfrmJII070::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    panPreview->hide();
    // The mobile panel closes with the numbers it was opened on: left open, it would send what
    // it holds for whichever number is current after the next search.
    pan_Mobille->hide();
    edt_pkg_master_no->clear();
    lbl_pkg_master_name->clear();
    for (QLineEdit* edit : {edt_member_no, edt_member_name, edt_manage_no, edt_pkg_qty, edt_room_upjang, edt_room_pkg,
                            static_cast<QLineEdit*>(med_use_date_from), static_cast<QLineEdit*>(med_use_date_to)})
        edit->clear();
    for (QLabel* name : {lbl_room_upjang_name, lbl_room_pkg_name}) name->clear();
    // Runs after the quantity has been cleared. It also drops a pending new outlet row, as the
    // flag for it is reset there.
    clearOutletFields();
    rgrGridMenu->clearRows();
    rgrGridDetail->clearRows();
    // Without this, a click on the master that was loaded before the cancel would be taken for one
    // already shown, and its rows would not load.
    m_shownMaster.clear();
    m_masterQuantity.clear();
    m_newMaster = false;
}

void TfrmJII070::bbtCloseClick(QObject* sender) {
    // The mobile panel is hidden before the base class handles the close, so it is not left open
    // on this form.
    pan_Mobille->hide();
    TfrmZZI090::bbtCloseClick(sender);
}
