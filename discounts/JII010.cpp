/*
 * Records coupon movements of one master (receipt, hand-out, return, discard) beside a read-only
 * list of those already stored. The radio buttons decide the kind, and chosenKind is what the
 * title, the visible entry panel, New and Save all go by. Save sends the fields of that one kind
 * to prcMovement, then empties the entries and searches again. The constructor has to build the
 * entry area before it connects signals, because the connections use the widgets created there.
 */
#include "discounts/JII010.h"
#include "framework/EditWidth.h"
#include "framework/session/Session.h"
#include "discounts/CouponFields.h"
#include "discounts/JIH071.h"
#include "discounts/ListColumns.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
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
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJII010* frmJII010 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII010, frmJII010)

namespace {

// Names are read by scalar subqueries, so a movement whose employee or department isn't found
// still appears, with a null name. The employee's name is stored under the employee number with 00
// appended: 123456 is looked up as MEMBER_NO 12345600. Movements of the same day are ordered by
// U_DATE.
const QString kMovementsSql =
    u"SELECT A.M_DATE, A.IN_QTY, A.TURN_QTY, A.DIS_QTY, A.OUT_QTY, A.EMP_NO, "
    "(SELECT B.MEMBER_NAME FROM BA040MS B WHERE B.MEMBER_NO = A.EMP_NO || '00') AS EMP_NAME, "
    "(SELECT D.AFF_DEPT_NAME FROM QA160MS D WHERE D.AFF_DEPT_CODE = "
    "(SELECT E.EMP_AFF_DEPT_CODE FROM QA010MS E WHERE E.EMP_NO = A.EMP_NO)) AS DEPT_NAME, A.REMARKS "
    "FROM JR030MS A WHERE A.PKG_MASTER_NO = :PKG_MASTER_NO AND A.M_GUBUN = 'I' ORDER BY A.M_DATE, A.U_DATE"_s;

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

QLineEdit* qtyEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name, 6, true);
    edit->setFixedWidth(70);
    return edit;
}

}  // namespace

TfrmJII010::TfrmJII010(QWidget* parent) : TfrmZZI080(parent, u"frmJII010"_s) {
    setWindowTitle(u"쿠폰 입출고 등록"_s);
    // The list can't be edited, so the base buttons have no use here; entries are saved by btnSave
    // in the entry area.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();

    const LookupField master = addSearchLookup(panSearch, u"쿠폰마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_name"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_name);
    setTypingLimit(edt_pkg_master_no, 4);  // the master comes from the button beside it
    rbIn = new QRadioButton(u"입고"_s, panSearch);
    rbOut = new QRadioButton(u"출고"_s, panSearch);
    rbReturn = new QRadioButton(u"반납"_s, panSearch);
    rbDiscard = new QRadioButton(u"폐기"_s, panSearch);
    rbIn->setObjectName(u"rbIn"_s);
    rbOut->setObjectName(u"rbOut"_s);
    rbReturn->setObjectName(u"rbReturn"_s);
    rbDiscard->setObjectName(u"rbDiscard"_s);
    // Checked before the toggled signals are connected, so this doesn't run KindClick; the call at
    // the end of the constructor sets the first panel and title.
    rbIn->setChecked(true);
    addSearchControls(panSearch, {rbIn, rbOut, rbReturn, rbDiscard});

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    // Panel1 and the entry area share the body side by side, in the ratio 3 to 2.
    Panel1->setParent(body);
    row->addWidget(Panel1, 3);
    row->addWidget(buildEntry(body), 2);

    addListColumns(rgrGrid,
                   {{"M_DATE", "관리일자", 75, false},   {"IN_QTY", "입고수량", 65, true},  {"TURN_QTY", "반납수량", 65, true},
                    {"DIS_QTY", "폐기수량", 65, true},   {"OUT_QTY", "출고수량", 65, true}, {"EMP_NO", "관리자사번", 0, false},
                    {"EMP_NAME", "관리자명", 80, false}, {"DEPT_NAME", "현업부서", 110, false}, {"REMARKS", "비고", 160, false}});
    rgrGrid->setReadOnly(true);

    qryQuery.setSql(kMovementsSql);
    prcMovement.setProcName(u"PR_JII010_01"_s);

    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    // Switching the kind toggles two buttons, the old one off and the new one on. The test of the
    // flag lets KindClick run once, for the new one.
    for (QRadioButton* radio : {rbIn, rbOut, rbReturn, rbDiscard})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) { if (on) guard([this] { KindClick(); }); });
    onClick(btnNew, [this] { btnNewClick(btnNew); });
    onClick(btnSave, [this] { btnSaveClick(btnSave); });
    onClick(bbt_out_manager, [this] { pickEmployee(edt_out_manager, lbl_out_manager_name); });
    onClick(bbt_out_receiver, [this] { pickEmployee(edt_out_receiver, lbl_out_receiver_name); });
    onClick(bbt_return_manager, [this] { pickEmployee(edt_return_manager, lbl_return_manager_name); });
    // textChanged is also emitted when code sets the text, so the department follows a number
    // filled in by the employee look-up as well as a typed one.
    connect(edt_out_manager, &QLineEdit::textChanged, this,
            [this] { guard([this] { lbl_out_dept->setText(CouponFields::departmentOf(edt_out_manager->text())); }); });
    connect(edt_return_manager, &QLineEdit::textChanged, this,
            [this] { guard([this] { lbl_return_dept->setText(CouponFields::departmentOf(edt_return_manager->text())); }); });
    // textEdited is emitted for the user's typing and not for setText, so the last serial is
    // worked out when the first one is typed and left alone when clearEntries resets the fields.
    // The quantity is read at that moment.
    connect(edt_out_from, &QLineEdit::textEdited, this, [this] { proposeLastSerial(); });
    KindClick();
}

// Builds the title, one panel per kind and the two action buttons in a single column. All four
// panels exist at once and KindClick shows one of them, so switching the kind neither creates nor
// destroys widgets. The widget members set here are used by the connections in the constructor and
// by New, Save and clearEntries.
QWidget* TfrmJII010::buildEntry(QWidget* parent) {
    auto* area = new QFrame(parent);
    area->setObjectName(u"panEntry"_s);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    lblTitle = makeTitle(area, {});
    lblTitle->setObjectName(u"lblTitle"_s);
    column->addWidget(lblTitle);
    auto panel = [&](const char* name) {
        auto* frame = new QFrame(area);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::StyledPanel);
        column->addWidget(frame);
        return frame;
    };
    // The object names and the help button come from one stem: out_manager gives edt_out_manager,
    // bbt_out_manager and lbl_out_manager_name. The three pointers are passed by reference so that
    // the members themselves are set.
    auto employee = [](FormRows& rows, QWidget* owner, const QString& caption, const QString& stem, QLineEdit*& edit,
                       QPushButton*& help, QLabel*& name) {
        const LookupField f = rows.code(caption, u"edt_"_s + stem, 10, u"bbt_"_s + stem, u"lbl_"_s + stem + u"_name"_s);
        Q_UNUSED(owner);
        f.assignTo(edit, help, name);
    };

    panIn = panel("panIn");
    {
        FormRows rows(panIn, 75);
        med_in_date = CouponFields::makeDate(panIn, u"med_in_date"_s);
        rows.line(u"입 고 일 자"_s, {med_in_date});
        edt_in_qty = qtyEdit(panIn, u"edt_in_qty"_s);
        rows.line(u"수 량"_s, {edt_in_qty});
        edt_in_remarks = rows.edit(u"비 고"_s, u"edt_in_remarks"_s, 50);
        rows.stretch();
    }
    panOut = panel("panOut");
    {
        FormRows rows(panOut, 75);
        med_out_date = CouponFields::makeDate(panOut, u"med_out_date"_s);
        rows.line(u"출고일자"_s, {med_out_date});
        edt_out_qty = qtyEdit(panOut, u"edt_out_qty"_s);
        rows.line(u"출고수량"_s, {edt_out_qty});
        edt_out_from = qtyEdit(panOut, u"edt_out_from"_s);
        edt_out_to = qtyEdit(panOut, u"edt_out_to"_s);
        // Not for typing: proposeLastSerial fills it from the first serial and the quantity.
        edt_out_to->setReadOnly(true);
        rows.line(u"시작번호"_s, {edt_out_from, makeCaption(panOut, u"~"_s), edt_out_to});
        med_out_use_from = CouponFields::makeDate(panOut, u"med_out_use_from"_s);
        med_out_use_to = CouponFields::makeDate(panOut, u"med_out_use_to"_s);
        rows.line(u"사용기간"_s, {med_out_use_from, makeCaption(panOut, u"~"_s), med_out_use_to});
        employee(rows, panOut, u"관 리 자"_s, u"out_manager"_s, edt_out_manager, bbt_out_manager, lbl_out_manager_name);
        // Filled from the manager's number by the textChanged connection in the constructor, and
        // saved as the text it shows.
        lbl_out_dept = makeNameLabel(panOut, u"lbl_out_dept"_s);
        rows.line(u"관리부서"_s, {lbl_out_dept});
        employee(rows, panOut, u"수 령 자"_s, u"out_receiver"_s, edt_out_receiver, bbt_out_receiver,
                 lbl_out_receiver_name);
        edt_out_remarks = rows.edit(u"Remarks"_s, u"edt_out_remarks"_s, 50);
        rows.stretch();
    }
    panReturn = panel("panReturn");
    {
        FormRows rows(panReturn, 75);
        med_return_date = CouponFields::makeDate(panReturn, u"med_return_date"_s);
        rows.line(u"반 납 일 자"_s, {med_return_date});
        edt_return_qty = qtyEdit(panReturn, u"edt_return_qty"_s);
        rows.line(u"수 량"_s, {edt_return_qty});
        employee(rows, panReturn, u"관 리 자"_s, u"return_manager"_s, edt_return_manager, bbt_return_manager,
                 lbl_return_manager_name);
        lbl_return_dept = makeNameLabel(panReturn, u"lbl_return_dept"_s);
        rows.line(u"관리부서"_s, {lbl_return_dept});
        edt_return_remarks = rows.edit(u"비 고"_s, u"edt_return_remarks"_s, 50);
        rows.stretch();
    }
    panDiscard = panel("panDiscard");
    {
        FormRows rows(panDiscard, 75);
        med_discard_date = CouponFields::makeDate(panDiscard, u"med_discard_date"_s);
        rows.line(u"폐 기 일 자"_s, {med_discard_date});
        edt_discard_qty = qtyEdit(panDiscard, u"edt_discard_qty"_s);
        rows.line(u"수 량"_s, {edt_discard_qty});
        edt_discard_remarks = rows.edit(u"비 고"_s, u"edt_discard_remarks"_s, 50);
        rows.stretch();
    }
    auto* buttons = new QHBoxLayout;
    btnNew = makeActionButton(area, u"btnNew"_s, u"New(F4)"_s, 85);
    btnSave = makeActionButton(area, u"btnSave"_s, u"Save(F2)"_s, 85);
    buttons->addStretch(1);
    buttons->addWidget(btnNew);
    buttons->addWidget(btnSave);
    column->addLayout(buttons);
    column->addStretch(1);
    return area;
}

// Receipt is the fallback when none of the other three buttons is checked, so callers get a valid
// kind in any state.
TfrmJII010::Kind TfrmJII010::chosenKind() const {
    if (rbOut->isChecked()) return Kind::HandOut;
    if (rbReturn->isChecked()) return Kind::Return;
    if (rbDiscard->isChecked()) return Kind::Discard;
    return Kind::Receipt;
}

QString TfrmJII010::titleOf(Kind kind) {
    switch (kind) {
    case Kind::HandOut: return u"쿠폰 출고 등록"_s;
    case Kind::Return: return u"쿠폰 반납 등록"_s;
    case Kind::Discard: return u"쿠폰 폐기 등록"_s;
    default: return u"쿠폰 입고 등록"_s;
    }
}

// Changes just what is visible. Values typed in a panel stay there when it is hidden, and Save
// doesn't read them unless their kind is chosen again.
void TfrmJII010::KindClick() {
    const Kind kind = chosenKind();
    panIn->setVisible(kind == Kind::Receipt);
    panOut->setVisible(kind == Kind::HandOut);
    panReturn->setVisible(kind == Kind::Return);
    panDiscard->setVisible(kind == Kind::Discard);
    lblTitle->setText(titleOf(kind));
}

// The window is modal and its results are read before it is destroyed. Leaving it without a choice
// empties the number and the name; the package kind it offers isn't used here.
void TfrmJII010::bbt_pkg_master_noClick(QObject*) {
    const std::unique_ptr<TfrmJIH071> window(createForm<TfrmJIH071>());
    Modal::exec(window.get());
    edt_pkg_master_no->setText(window->ResultCode);
    lbl_pkg_master_name->setText(window->ResultName);
}

void TfrmJII010::pickEmployee(QLineEdit* edit, QLabel* name) {
    // Set before the call because OpenCodeHelp takes helpKey as the key that asked for help; a
    // click on the button thus counts as F1.
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, u"68"_s, u"99"_s, result, edit->text(), u"EMP_NO"_s, u"QA010MS"_s, u"EMP_K_NAME"_s, name->text());
    // The raw result goes into the name label first, and ApplyHelpResult is then given both
    // controls, so these two lines must keep their order. If a manager's number changes as a
    // result, its department label is refreshed through textChanged.
    name->setText(result);
    ApplyHelpResult(edit, name);
}

// Whenever the first serial changes, the last serial becomes first + quantity - 1.
void TfrmJII010::proposeLastSerial() {
    // Both ends of the range count, hence the minus one: first serial 101 with quantity 50 gives
    // 150 as the last.
    const qint64 first = StrToInt64Safe(edt_out_from->text());
    edt_out_to->setText(QString::number(first + StrToInt64Safe(edt_out_qty->text()) - 1));
}

void TfrmJII010::bbtSearchClick(QObject* sender) {
    const QString master = edt_pkg_master_no->text().trimmed();
    // A master number has exactly ten characters. With anything else the query isn't run and the
    // list stays as it is.
    if (master.size() != 10) {
        ShowError(u"쿠폰마스터번호가 선택되지 않았습니다."_s);
        return;
    }
    lblTitle->setText(titleOf(chosenKind()));
    qryQuery.setParam(u"PKG_MASTER_NO"_s, master);
    TfrmZZI080::bbtSearchClick(sender);
}

// Prepares the panel of the chosen kind for a new entry: today's date, quantity 0, empty remarks
// and the cursor in the quantity. The other panels aren't touched, and nothing is written to the
// database.
void TfrmJII010::btnNewClick(QObject*) {
    requireUsable(btnNew);
    const QString today = TodayYmd();
    switch (chosenKind()) {
    case Kind::Receipt:
        CouponFields::setDate(med_in_date, today);
        edt_in_qty->setText(u"0"_s);
        edt_in_remarks->clear();
        edt_in_qty->setFocus(Qt::OtherFocusReason);
        break;
    case Kind::HandOut: {
        CouponFields::setDate(med_out_date, today);
        edt_out_qty->setText(u"0"_s);
        edt_out_remarks->clear();
        edt_out_manager->clear();
        lbl_out_manager_name->clear();
        // Cleared after the manager's number, because clearing that field runs the textChanged
        // connection, which writes to this label.
        lbl_out_dept->clear();
        // The period of use is proposed from the dates of the coupon master and can be changed
        // before saving. If the master isn't found, both dates are set to empty.
        qryTemp.setSql(u"SELECT USE_DATE_FROM, USE_DATE_TO FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s);
        qryTemp.setParam(u"MEMBER_NO"_s, edt_pkg_master_no->text().trimmed());
        qryTemp.open();
        CouponFields::setDate(med_out_use_from, qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0));
        CouponFields::setDate(med_out_use_to, qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 1));
        qryTemp.close();
        edt_out_qty->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Kind::Return:
        CouponFields::setDate(med_return_date, today);
        edt_return_qty->setText(u"0"_s);
        edt_return_remarks->clear();
        edt_return_manager->clear();
        lbl_return_manager_name->clear();
        lbl_return_dept->clear();
        edt_return_qty->setFocus(Qt::OtherFocusReason);
        break;
    case Kind::Discard:
        CouponFields::setDate(med_discard_date, today);
        edt_discard_qty->setText(u"0"_s);
        edt_discard_remarks->clear();
        edt_discard_qty->setFocus(Qt::OtherFocusReason);
        break;
    }
}

// Checks the date of the chosen kind, sends the movement through prcMovement and then refreshes
// the screen. The date is the one field checked here; quantities and employee numbers go to the
// procedure as entered.
void TfrmJII010::btnSaveClick(QObject*) {
    requireUsable(btnSave);
    const Kind kind = chosenKind();
    // This array and the next are indexed by the value of Kind, so both rely on it running from 0
    // to 3 in the order receipt, hand-out, return, discard. A new kind needs an entry in each.
    static const char* const missing[] = {"입고일자", "출고일자", "반납일자", "폐기일자"};
    const MaskEdit* dates[] = {med_in_date, med_out_date, med_return_date, med_discard_date};
    const int k = int(kind);
    const QString day = CouponFields::dateOf(dates[k]);
    // The day must be exactly eight digits. Otherwise the message names the date of the chosen
    // kind and the save ends before the procedure is touched.
    if (day.size() != 8 || !IsAllDigits(day)) {
        ShowError(QString::fromUtf8(missing[k]) + u"가 입력되지 않았습니다. 확인하시고 저장하세요."_s);
        return;
    }
    const QString master = edt_pkg_master_no->text().trimmed();
    runSave(true, [&] {
        // Lives inside the lambda, so it is gone before the success message below is shown.
        WaitCursor hourglass;
        // Each kind sets its own parameters and no others. Without this, a receipt saved after a
        // hand-out would still carry the hand-out's quantity and serials.
        prcMovement.clearValues();
        prcMovement.setParam(u"APKG_MASTER_NO"_s, master);
        // The procedure counts the kinds from 1: a receipt, with index 0, is sent as 1 and a
        // discard, with index 3, as 4.
        prcMovement.setParam(u"AGUBUN"_s, QString::number(k + 1));
        switch (kind) {
        case Kind::Receipt:
            prcMovement.setParam(u"AIPGO_DATE"_s, day);
            prcMovement.setParam(u"AIPGO_QTY"_s, StrToInt64Safe(edt_in_qty->text()));
            prcMovement.setParam(u"AIPGO_REMARKS"_s, edt_in_remarks->text().trimmed());
            break;
        case Kind::HandOut:
            prcMovement.setParam(u"ACHULGO_DATE"_s, day);
            prcMovement.setParam(u"ACHULGO_QTY"_s, StrToInt64Safe(edt_out_qty->text()));
            prcMovement.setParam(u"ACHULGO_FROMNUMBER"_s, StrToInt64Safe(edt_out_from->text()));
            prcMovement.setParam(u"ACHULGO_TONUMBER"_s, StrToInt64Safe(edt_out_to->text()));
            prcMovement.setParam(u"ACHULGO_FROMOUTDATE"_s, CouponFields::dateOf(med_out_use_from));
            prcMovement.setParam(u"ACHULGO_TOOUTDATE"_s, CouponFields::dateOf(med_out_use_to));
            // Two different people: AACCEPT_EMPNO is the receiver of the coupons and
            // ACHULGO_MNUMBER the employee in charge. The department sent below belongs to the
            // latter.
            prcMovement.setParam(u"AACCEPT_EMPNO"_s, edt_out_receiver->text().trimmed());
            prcMovement.setParam(u"ACHULGO_MNUMBER"_s, edt_out_manager->text().trimmed());
            prcMovement.setParam(u"ACHULGO_MDEPT"_s, lbl_out_dept->text());
            prcMovement.setParam(u"ACHULGO_REMARKS"_s, edt_out_remarks->text().trimmed());
            break;
        case Kind::Return:
            prcMovement.setParam(u"ARETURN_DATE"_s, day);
            prcMovement.setParam(u"ARETURN_QTY"_s, StrToInt64Safe(edt_return_qty->text()));
            prcMovement.setParam(u"ARETURN_MNUMBER"_s, edt_return_manager->text().trimmed());
            prcMovement.setParam(u"ARETURN_DEPT"_s, lbl_return_dept->text());
            prcMovement.setParam(u"ARETURN_REMARKS"_s, edt_return_remarks->text().trimmed());
            break;
        case Kind::Discard:
            prcMovement.setParam(u"ADISCARD_DATE"_s, day);
            prcMovement.setParam(u"ADISCARD_QTY"_s, StrToInt64Safe(edt_discard_qty->text()));
            prcMovement.setParam(u"ADISCARD_REMARKS"_s, edt_discard_remarks->text().trimmed());
            break;
        }
        // Sent for all four kinds: the user and the machine that made the entry.
        prcMovement.setParam(u"AU_EMP_NO"_s, userId);
        prcMovement.setParam(u"AU_IP"_s, localIP);
        prcMovement.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // Empties the entries before the list is read again. clearEntries leaves the master number
    // alone, which the search that follows needs.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
    // Shown once more so that this is the text left standing after the cancel and the search.
    ShowMessageText(u"자료를 저장했습니다."_s);
}

// Resets all four panels, the hidden ones too. Quantities and serials go to 0 and not to empty,
// the same start value that New gives a quantity. The master number and the chosen kind are kept.
void TfrmJII010::clearEntries() {
    for (MaskEdit* date : {med_in_date, med_out_date, med_out_use_from, med_out_use_to, med_return_date, med_discard_date})
        date->clear();
    for (QLineEdit* qty : {edt_in_qty, edt_out_qty, edt_out_from, edt_out_to, edt_return_qty, edt_discard_qty})
        qty->setText(u"0"_s);
    for (QLineEdit* edit : {edt_out_manager, edt_out_receiver, edt_return_manager, edt_in_remarks, edt_out_remarks,
                            edt_return_remarks, edt_discard_remarks})
        edit->clear();
    // The labels come last: clearing the manager fields above runs their textChanged connections,
    // which write to the department labels.
    for (QLabel* label : {lbl_out_manager_name, lbl_out_receiver_name, lbl_out_dept, lbl_return_manager_name, lbl_return_dept})
        label->clear();
}

void TfrmJII010::bbtCancelClick(QObject* sender) {
    // The base class cancels first, then the entry fields, which belong to this class, are reset.
    // btnSaveClick takes the same path after a save.
    TfrmZZI080::bbtCancelClick(sender);
    clearEntries();
}
