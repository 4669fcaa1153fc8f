/*
 * Lists POS terminals in a grid, shows the chosen one in a three-group entry panel and opens a
 * copy dialog prefilled from that panel. The constructor builds the widgets, and FormCreate then
 * fills the code combos from the common code table. Data goes in a circle of names:
 * SetSearchParams sets up the list query, ShowRecordInEntry copies a grid row into the panel by
 * column name, and EntryValues reads the panel back under the same names with a leading P. The Y/N
 * switches take part in both directions through m_switches, which addSwitch fills while the groups
 * are built.
 */
#include "masters/JAI030.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "masters/JZH004.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

KAVO_REGISTER_SCREEN(TfrmJAI030)

namespace {

// The terminals of the outlets in use whose type is among the user's team codes (of any
// project). A number stored with one digit is listed with its leading zero.
const QString kListSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, B.UPJANG_NAME,"
    " CASE WHEN LENGTH(A.POS_NO) = 1 THEN '0' || A.POS_NO ELSE A.POS_NO END AS POS_NO,"
    " A.POS_IP, A.FIRST_FORM_CODE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0002' AND Z.DETAIL = A.FIRST_FORM_CODE) AS FIRST_FORM_NAME,"
    " A.SOD_GUBUN_CODE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0001' AND Z.DETAIL = A.SOD_GUBUN_CODE) AS SOD_GUBUN_NAME,"
    " A.CLOSE_YN, A.PRESALE_YN, A.MENU_ITEM1_YN, A.MENU_ITEM2_YN, A.MODIFY_SAVE_YN, A.RETURN_YN,"
    " A.CANCEL_YN, A.CANCEL_SAVE_YN, A.VOID_YN, A.VOID_PRICE_CHANGE_YN, A.ORDER_RESTORE_YN, A.WAIT_YN,"
    " A.GUEST_COUNT_YN, A.GROUP_TICKET_YN, A.MASTERKEY_YN, A.KEYIN_YN, A.TICKET_PRT_YN, A.MEMBER_IMG_YN,"
    " A.CARD_TID, A.OFFLINE_YN, A.RECEIPT_REMARK1, A.RECEIPT_REMARK2, A.U_DATE, A.U_EMP_NO,"
    " A.DIRECT_SELECT_YN,"
    " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME,"
    " A.AREA_GUBUN"
    " FROM JA010DT A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
    " AND B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO)"
    " AND B.USE_YN = 'Y'"
    " ORDER BY A.UPJANG_CODE, CASE WHEN LENGTH(A.POS_NO) = 1 THEN '0' || A.POS_NO ELSE A.POS_NO END");

// The letter before the colon is the stored value. N stands first here but second in
// kAllowedFirstItems, so an item's index says nothing about Y or N; switches have to be set by
// letter, as ShowRecordInEntry does.
const QStringList kAvailableItems{QStringLiteral("N : 불가"), QStringLiteral("Y : 가능")};
const QStringList kSaveItems{QStringLiteral("N : 미저장"), QStringLiteral("Y : 저장")};
const QStringList kApplyItems{QStringLiteral("N : 미적용"), QStringLiteral("Y : 적용")};
const QStringList kAllowedFirstItems{QStringLiteral("Y : 가능"), QStringLiteral("N : 불가")};

constexpr int kCaptionWidth = 84;

// A combo of common codes (filled when the form is created) with the chosen code's name beside it.
QComboBox* makeCodeCombo(FormRows& rows, const char* name, const char* labelName, QLabel*& label,
                         const QString& caption) {
    // Starts with no items: the codes come from the database in fillCodeCombos, after the whole
    // panel exists. The label goes back through the reference parameter, so the caller's member is
    // set by the same call that returns the combo.
    QComboBox* combo = makeCombo(rows.panel(), QLatin1String(name), {}, ComboStart::NoChoice);
    combo->setFixedWidth(60);
    label = makeNameLabel(rows.panel(), QLatin1String(labelName));
    label->setMinimumWidth(90);
    rows.line(caption, {combo, label});
    return combo;
}

// A stored IP "192.168.1.10" as the mask shows it: three places per part.
QString ipMaskText(const QString& ip) {
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4) return ip;
    QStringList places;
    for (const QString& part : parts) places.append(part.trimmed().leftJustified(3, QLatin1Char(' ')));
    return places.join(QLatin1Char('.'));
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both count as Enter
// on this form.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// The three groups are built before the signals are connected and before RecordKey::inEntry,
// because both use the widget members that the build methods set.
TfrmJAI030::TfrmJAI030(QWidget* parent) : TwoModeEntry(parent, QStringLiteral("frmJAI030")) {
    setWindowTitle(QStringLiteral(" POS 번호 등록"));

    addSearchLookup(panSearch, QStringLiteral("영업장 코드"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    auto* entry = new QFrame(panMain);
    entry->setObjectName(QStringLiteral("panEntry"));
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);
    // The stretch factors share spare width 4 : 3 : 4, with the middle group of plain switches
    // getting the least.
    groups->addWidget(buildBasicGroup(), 4);
    groups->addWidget(buildOperationGroup(), 3);
    groups->addWidget(buildOtherGroup(), 4);
    // Index 0 puts the entry panel ahead of whatever panMain already holds. The cast is unchecked,
    // so panMain must keep a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, entry);
    buildGrid();

    bbtAdd->hide();
    bbtDelete->hide();
    bbtCopy = makeButton(QStringLiteral("bbtCopy"), QStringLiteral("복사(F5)"), panButtons);
    addBarButton(bbtCopy);
    // The button and the F5 entry of popHotkey run the same handler, so a condition on copying
    // belongs in bbtCopyClick and not in either trigger.
    onClickOrHotkey(bbtCopy, popHotkey, QStringLiteral("popHotkeyCopy"), QStringLiteral("복사"), Qt::Key_F5,
                    [this](QObject* sender) { bbtCopyClick(sender); });

    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    // QComboBox::activated is sent only when the user chooses an item, not by setCurrentIndex.
    // Filling or clearing the panel from code therefore runs no name query and moves no focus;
    // with currentIndexChanged, each grid row shown would do so.
    connect(cmb_first_form_code, &QComboBox::activated, this, [this] { guard([this] { cmb_first_form_codeChange(); }); });
    connect(cmb_sod_gubun_code, &QComboBox::activated, this, [this] { guard([this] { cmb_sod_gubun_codeChange(); }); });
    connect(cmb_close_yn, &QComboBox::activated, this, [this] { guard([this] { cmb_close_ynChange(); }); });

    dbxstdProc.setProcName(QStringLiteral("PR_JAI030_02"));
    // Ties the two key columns of JA010DT to the grid fields of the same name and to the edits
    // that hold them. Both edits must already exist, as their pointers are passed on here.
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JA010DT"),
                       {{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE"), edt_upjang_code},
                        {QStringLiteral("POS_NO"), QStringLiteral("POS_NO"), edt_pos_no}});
}

QGroupBox* TfrmJAI030::buildBasicGroup() {
    QGroupBox* group = makeGroupBox(this, {}, QStringLiteral(" [ POS 기본 설정 ] "));
    FormRows rows(group, kCaptionWidth);
    rows.code(QStringLiteral("* 영업장 코드"), QStringLiteral("edt_upjang_code"), 4, QStringLiteral("bbt_help_upjang_code"),
              QStringLiteral("lbl_upjang_name"), true, kNameLabelWidth)
        .assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);

    edt_pos_no = makeEdit(group, QStringLiteral("edt_pos_no"), 2, true);
    edt_pos_no->setFixedWidth(50);
    rows.line(QStringLiteral("* POS    번호"), {edt_pos_no});

    // Three places per part with fixed dots. ipMaskText pads stored addresses to exactly this
    // shape, so a change to the mask needs the same change there.
    med_pos_ip = new MaskEdit(QStringLiteral("999\\.999\\.999\\.999;1; "), group);
    med_pos_ip->setObjectName(QStringLiteral("med_pos_ip"));
    med_pos_ip->setFixedWidth(120);
    rows.line(QStringLiteral("  POS       IP"), {med_pos_ip});

    // These two combos list bare codes and show the name in the label beside them; showCodeName
    // relies on that when it uses the combo's text as the code to look up.
    cmb_first_form_code = makeCodeCombo(rows, "cmb_first_form_code", "lbl_first_form_name", lbl_first_form_name,
                                        QStringLiteral("  시 작  화 면"));
    cmb_sod_gubun_code = makeCodeCombo(rows, "cmb_sod_gubun_code", "lbl_sod_gubun_name", lbl_sod_gubun_name,
                                       QStringLiteral("  개 점  일 자"));

    cmb_close_yn = addSwitch(rows, "cmb_close_yn", "CLOSE_YN", QStringLiteral("  마 감  관 리"),
                             {QStringLiteral("N : 마감시자동"), QStringLiteral("Y : 준/중/마감")});
    cmb_menu_item1_yn = addSwitch(rows, "cmb_menu_item1_yn", "MENU_ITEM1_YN", QStringLiteral("  시 즌  구 분"), kApplyItems);
    cmb_menu_item2_yn = addSwitch(rows, "cmb_menu_item2_yn", "MENU_ITEM2_YN", QStringLiteral("  휴 일  구 분"), kApplyItems);
    // The last field of this group. EntryKeyDown sends Enter from here to cmb_modify_save_yn, the
    // first field of the next group, so reordering either group means adjusting that jump.
    cmb_presale_yn = addSwitch(rows, "cmb_presale_yn", "PRESALE_YN", QStringLiteral("  선판매 여부"), kAvailableItems);
    return group;
}

QGroupBox* TfrmJAI030::buildOperationGroup() {
    QGroupBox* group = makeGroupBox(this, {}, QStringLiteral(" [ POS 운영 설정 ] "));
    FormRows rows(group, kCaptionWidth);
    cmb_modify_save_yn = addSwitch(rows, "cmb_modify_save_yn", "MODIFY_SAVE_YN", QStringLiteral("정정저장여부"), kSaveItems);
    cmb_cancel_yn = addSwitch(rows, "cmb_cancel_yn", "CANCEL_YN", QStringLiteral("전표취소여부"), kAllowedFirstItems);
    cmb_cancel_save_yn = addSwitch(rows, "cmb_cancel_save_yn", "CANCEL_SAVE_YN", QStringLiteral("취소전표관리"), kSaveItems);
    cmb_void_yn = addSwitch(rows, "cmb_void_yn", "VOID_YN", QStringLiteral("VOID가능여부"), kAvailableItems);
    cmb_void_price_change_yn = addSwitch(rows, "cmb_void_price_change_yn", "VOID_PRICE_CHANGE_YN",
                                         QStringLiteral("VOID단가조정"), kAvailableItems);
    cmb_return_yn = addSwitch(rows, "cmb_return_yn", "RETURN_YN", QStringLiteral("반품가능여부"), kAllowedFirstItems);
    cmb_order_restore_yn = addSwitch(rows, "cmb_order_restore_yn", "ORDER_RESTORE_YN", QStringLiteral("환원가능여부"),
                                     kAllowedFirstItems);
    cmb_wait_yn = addSwitch(rows, "cmb_wait_yn", "WAIT_YN", QStringLiteral("대기가능여부"), kAvailableItems);
    // The last field of this group; Enter goes on to cmb_keyin_yn, the first of the third group,
    // by a fixed jump in EntryKeyDown.
    cmb_guest_count_yn = addSwitch(rows, "cmb_guest_count_yn", "GUEST_COUNT_YN", QStringLiteral("객수입력여부"),
                                   {QStringLiteral("N : 미입력"), QStringLiteral("Y : 입력")});
    return group;
}

QGroupBox* TfrmJAI030::buildOtherGroup() {
    QGroupBox* group = makeGroupBox(this, {}, QStringLiteral(" [ POS 기타 설정 ] "));
    FormRows rows(group, kCaptionWidth);
    cmb_keyin_yn = addSwitch(rows, "cmb_keyin_yn", "KEYIN_YN", QStringLiteral("우대 Key_In"), kAllowedFirstItems);
    cmb_masterkey_yn = addSwitch(rows, "cmb_masterkey_yn", "MASTERKEY_YN", QStringLiteral("Master_Key"), kAvailableItems);
    cmb_group_ticket_yn = addSwitch(rows, "cmb_group_ticket_yn", "GROUP_TICKET_YN", QStringLiteral("Ticket   발권"),
                                    {QStringLiteral("N : 낱장"), QStringLiteral("Y : 통합")});
    cmb_ticket_prt_yn = addSwitch(rows, "cmb_ticket_prt_yn", "TICKET_PRT_YN", QStringLiteral("티켓출력여부"),
                                  {QStringLiteral("N : 미출력"), QStringLiteral("Y : 출력")});
    cmb_member_img_yn = addSwitch(rows, "cmb_member_img_yn", "MEMBER_IMG_YN", QStringLiteral("우대화상표시"),
                                  {QStringLiteral("Y : 조회"), QStringLiteral("N : 미조회 ")});
    cmb_offline_yn = addSwitch(rows, "cmb_offline_yn", "OFFLINE_YN", QStringLiteral("Off_Line 관리"),
                               {QStringLiteral("N : 온라인"), QStringLiteral("Y : 오프라인")});
    cmb_direct_select_yn = addSwitch(rows, "cmb_direct_select_yn", "DIRECT_SELECT_YN", QStringLiteral("직접입력"),
                                     {QStringLiteral("Y : 직접"), QStringLiteral("N : 수동")});
    // Has no name label, so its items carry code and name together; that is why it is filled and
    // selected differently from the other two code combos.
    cmb_area_code = makeCombo(group, QStringLiteral("cmb_area_code"), {}, ComboStart::NoChoice);
    cmb_area_code->setMinimumWidth(120);
    rows.line(QStringLiteral("지역구분"), {cmb_area_code});

    edt_card_tid = makeEdit(group, QStringLiteral("edt_card_tid"), 10);
    edt_card_tid->setFixedWidth(100);
    rows.line(QStringLiteral("Terminal   ID"), {edt_card_tid});
    edt_receipt_remark1 = makeEdit(group, QStringLiteral("edt_receipt_remark1"), 42);
    edt_receipt_remark1->setMinimumWidth(260);
    rows.line(QStringLiteral("영수증메세지"), {edt_receipt_remark1});
    edt_receipt_remark2 = makeEdit(group, QStringLiteral("edt_receipt_remark2"), 42);
    edt_receipt_remark2->setMinimumWidth(260);
    rows.line(QStringLiteral("영수증메세지"), {edt_receipt_remark2});
    return group;
}

// A switch of the till: a Y/N combo saved as `column`.
QComboBox* TfrmJAI030::addSwitch(FormRows& rows, const char* name, const char* column, const QString& caption,
                                 const QStringList& items) {
    // `column` does three jobs: it is the grid column ShowRecordInEntry reads, the suffix of the
    // parameter EntryValues writes ("CLOSE_YN" gives "PCLOSE_YN"), and the switch's identity in
    // m_switches. A new switch therefore also needs its column in kListSql and in buildGrid.
    QComboBox* combo = makeCombo(rows.panel(), QLatin1String(name), items, ComboStart::NoChoice);
    combo->setMinimumWidth(120);
    rows.line(caption, {combo});
    // ShowRecordInEntry and EntryValues loop over this list, so a switch added here needs no line
    // of its own in them. Pass a string literal as `column`, since it is still read long after
    // this call.
    m_switches.append({combo, column});
    return combo;
}

void TfrmJAI030::buildGrid() {
    struct Col {
        const char* field;
        const char* title;  // nullptr: hidden
        int width;
    };
    // The field names match the result columns of kListSql. Hidden columns are not spare: the
    // panel has no other source for a row's codes, switches and terminal ID, so removing one would
    // leave its field without a stored value.
    static const Col columns[] = {
        {"UPJANG_CODE", "영업장 코드", 70}, {"UPJANG_NAME", "영업장 명", 140}, {"POS_NO", "POS", 40},
        {"POS_IP", "POS IP", 110}, {"FIRST_FORM_CODE", nullptr, 0}, {"FIRST_FORM_NAME", "시작화면", 90},
        {"SOD_GUBUN_CODE", nullptr, 0}, {"SOD_GUBUN_NAME", "개점일자", 90}, {"CLOSE_YN", nullptr, 0},
        {"PRESALE_YN", nullptr, 0}, {"MENU_ITEM1_YN", nullptr, 0}, {"MENU_ITEM2_YN", nullptr, 0},
        {"MODIFY_SAVE_YN", nullptr, 0}, {"RETURN_YN", nullptr, 0}, {"CANCEL_YN", nullptr, 0},
        {"CANCEL_SAVE_YN", nullptr, 0}, {"VOID_YN", nullptr, 0}, {"VOID_PRICE_CHANGE_YN", nullptr, 0},
        {"ORDER_RESTORE_YN", nullptr, 0}, {"WAIT_YN", nullptr, 0}, {"GUEST_COUNT_YN", nullptr, 0},
        {"GROUP_TICKET_YN", nullptr, 0}, {"MASTERKEY_YN", nullptr, 0}, {"KEYIN_YN", nullptr, 0},
        {"TICKET_PRT_YN", nullptr, 0}, {"MEMBER_IMG_YN", nullptr, 0}, {"CARD_TID", nullptr, 0},
        {"OFFLINE_YN", nullptr, 0}, {"RECEIPT_REMARK1", "영수증메세지", 220}, {"RECEIPT_REMARK2", "영수증메세지", 220},
        {"U_DATE", "최종 수정일", 130}, {"U_EMP_NO", nullptr, 0}, {"DIRECT_SELECT_YN", nullptr, 0},
        {"U_EMP_NAME", "최종 수정자", 80}, {"AREA_GUBUN", nullptr, 0},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        if (!c.title) column.hide();
        // qstrcmp compares the characters; == on two const char* would compare addresses.
        if (qstrcmp(c.field, "POS_NO") == 0) column.align(Qt::AlignHCenter);
        rgrGrid->addColumn(column);
    }
}

void TfrmJAI030::FormCreate() {
    // The base's creation step runs first, and only then are the combos filled through qryQuery.
    TwoModeEntry::FormCreate();
    fillCodeCombos();
}

void TfrmJAI030::fillCodeCombos() {
    // Reads one code group and returns it in two forms from a single pass: the bare codes, and
    // "code - name" items. A code "01" named "Main" gives "01" in the first list and "01 - Main"
    // in the second. Rows with a blank code are skipped by the query.
    auto codes = [this](const QString& group) {
        qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' "
                                       "ORDER BY DETAIL"));
        qryQuery.setParam(QStringLiteral("HEAD"), group);
        qryQuery.open();
        QStringList details, items;
        for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
            details.append(qryQuery.field(0).asString());
            items.append(qryQuery.field(0).asString() + QStringLiteral(" - ") + qryQuery.field(1).asString());
        }
        // The rows are already copied into the lists, so the shared qryQuery can be closed here
        // and reused for the next group and later by showCodeName.
        qryQuery.close();
        return std::pair{details, items};
    };
    cmb_first_form_code->addItems(codes(QStringLiteral("I0002")).first);
    cmb_sod_gubun_code->addItems(codes(QStringLiteral("I0001")).first);
    cmb_area_code->addItems(codes(QStringLiteral("E0017")).second);
    // Qt makes the first item current when items are added to an empty combo. Resetting to -1
    // leaves the form with nothing chosen, so a missing choice can be told from the first code.
    for (QComboBox* combo : {cmb_first_form_code, cmb_sod_gubun_code, cmb_area_code}) combo->setCurrentIndex(-1);
}

// ------------------------------------------------------------------ search and panel

void TfrmJAI030::SetSearchParams() {
    qryGrid.setSql(kListSql);
    // The query drops the outlet condition when this parameter is NULL; otherwise the code must
    // match exactly, hence the trim.
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    // Limits the list to outlets whose type is among this user's team codes, whatever outlet was
    // searched for.
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
}

// Fills the panel from the grid row alone, without a query: the code names come from their own
// columns, because setting a combo from code does not run its change handler.
void TfrmJAI030::ShowRecordInEntry(int row) {
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    // The number as listed, so a terminal stored as "1" appears here as "01".
    edt_pos_no->setText(value("POS_NO"));
    med_pos_ip->setText(ipMaskText(value("POS_IP")));
    edt_card_tid->setText(value("CARD_TID"));
    edt_receipt_remark1->setText(value("RECEIPT_REMARK1"));
    edt_receipt_remark2->setText(value("RECEIPT_REMARK2"));
    lbl_first_form_name->setText(value("FIRST_FORM_NAME"));
    lbl_sod_gubun_name->setText(value("SOD_GUBUN_NAME"));
    cmb_first_form_code->setCurrentIndex(ComboIndexOf(value("FIRST_FORM_CODE"), cmb_first_form_code));
    cmb_sod_gubun_code->setCurrentIndex(ComboIndexOf(value("SOD_GUBUN_CODE"), cmb_sod_gubun_code));
    // A switch shows Y or N as stored; any other value (also an empty one) keeps the choice shown.
    for (const Switch& s : std::as_const(m_switches)) {
        const QString stored = value(s.column);
        if (stored == u"Y" || stored == u"N") SelectYesNo(s.combo, stored);
    }
    // The items read "code - name" while the row holds only the code, so this combo needs a
    // different search from the bare-code combos above.
    cmb_area_code->setCurrentIndex(ComboIndexOfCode2(value("AREA_GUBUN"), cmb_area_code));
}

// The POS number, the IP and the switches keep what they show.
void TfrmJAI030::ClearEntryFields() {
    // Clears the outlet, the texts and the two code choices with their names. The area combo is
    // left as it is, like the switches, so those settings carry over to the next entry.
    for (QLineEdit* edit : {edt_upjang_code, edt_card_tid, edt_receipt_remark1, edt_receipt_remark2}) edit->clear();
    for (QLabel* label : {lbl_upjang_name, lbl_first_form_name, lbl_sod_gubun_name}) label->clear();
    cmb_first_form_code->setCurrentIndex(-1);
    cmb_sod_gubun_code->setCurrentIndex(-1);
}

QWidget* TfrmJAI030::firstKeyField() const { return edt_upjang_code; }

QWidget* TfrmJAI030::lastEntryField() const { return edt_receipt_remark2; }

QList<QWidget*> TfrmJAI030::keyFields() const { return {edt_upjang_code, bbt_help_upjang_code, edt_pos_no}; }

void TfrmJAI030::CheckEntry() {
    // Only the two key fields are checked here, in panel order; the required combos are checked by
    // EntryKeyDown when Enter is pressed in them.
    requireEntry(edt_upjang_code->text(), QStringLiteral("[영업장명] 은 "), edt_upjang_code);
    requireEntry(edt_pos_no->text(), fieldLabel(QStringLiteral("POS 번호")), edt_pos_no);
}

NamedValues TfrmJAI030::EntryValues() const {
    // Combo values are the texts as displayed: a bare code for the first form and opening date
    // combos, "code - name" for the area, and the whole item, such as "N : 불가", for a switch. With
    // nothing chosen the text is empty.
    NamedValues values{
        {QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text()},
        {QStringLiteral("PPOS_NO"), edt_pos_no->text()},
        {QStringLiteral("PPOS_IP"), med_pos_ip->maskedText()},  // an IP never typed is the bare mask
        {QStringLiteral("PFIRST_FORM_CODE"), cmb_first_form_code->currentText()},
        {QStringLiteral("PSOD_GUBUN_CODE"), cmb_sod_gubun_code->currentText()},
        {QStringLiteral("PCARD_TID"), edt_card_tid->text()},
        {QStringLiteral("PRECEIPT_REMARK1"), edt_receipt_remark1->text()},
        {QStringLiteral("PRECEIPT_REMARK2"), edt_receipt_remark2->text()},
        {QStringLiteral("PAREA_GUBUN"), cmb_area_code->currentText()},
    };
    for (const Switch& s : m_switches) values.insert(QStringLiteral("P") + QLatin1String(s.column), s.combo->currentText());
    return values;
}

// The outlet name travels separately because EntryValues holds only the outlet code.
PosTemplate TfrmJAI030::panelTemplate() const { return {EntryValues(), lbl_upjang_name->text()}; }

// ------------------------------------------------------------------ keys and look-ups

void TfrmJAI030::EntryKeyDown(QWidget* field, int& key) {
    // The search field is handled completely here and never reaches the base's Enter handling,
    // which is for the entry panel.
    if (field == edt_search_upjang_code) {
        if (!isHelpKey(key)) return;
        // Decided before the look-up, which receives the key by reference and may change it. F1
        // and Enter are then used up by setting the key to 0; another help key keeps the value the
        // look-up leaves.
        const bool lookUp = key == Qt::Key_F1 || isEnter(key);
        edt_search_upjang_codeKeyDown(key);
        if (lookUp) key = 0;
        return;
    }
    if (!isEnter(key)) return;
    if (field == edt_pos_no) refuseEmpty(edt_pos_no);
    // Enter does not pass these combos without a choice. At most one of them is the current field,
    // so the loop makes one check at most.
    for (QComboBox* required : {cmb_first_form_code, cmb_sod_gubun_code, cmb_direct_select_yn, cmb_area_code})
        if (field == required) refuseNoChoice(required);
    // Enter at the end of the first and second groups jumps to the top of the next one. The key is
    // cleared and the base skipped, so that the same Enter cannot move the focus a second time.
    if (field == cmb_presale_yn || field == cmb_guest_count_yn) {
        key = 0;
        (field == cmb_presale_yn ? cmb_modify_save_yn : cmb_keyin_yn)->setFocus(Qt::TabFocusReason);
        return;
    }
    TwoModeEntry::EntryKeyDown(field, key);
}

void TfrmJAI030::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("7"), edt_search_upjang_code, lbl_search_upjang_name);
    // When the outlet was found, the focus goes to the search button, so the user can start the
    // search straight away.
    FocusEditIfFound(bbtSearch);
}

void TfrmJAI030::bbt_help_search_upjang_codeClick(QObject*) {
    // The handler takes its key by reference, so the button imitates F1 through the shared helpKey
    // variable. It is set anew on each click because the handler may have changed it last time.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// Works only for combos whose items are bare codes, since the combo's text is the DETAIL searched
// for. A code that is not in the group clears the label, so no earlier name stays beside it.
void TfrmJAI030::showCodeName(QComboBox* combo, const QString& group, QLabel* label) {
    qryQuery.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL"));
    qryQuery.setParam(QStringLiteral("HEAD"), group);
    qryQuery.setParam(QStringLiteral("DETAIL"), combo->currentText());
    qryQuery.open();
    label->setText(qryQuery.isEmpty() ? QString() : qryQuery.field(0).asString());
    qryQuery.close();
}

void TfrmJAI030::cmb_first_form_codeChange() { showCodeName(cmb_first_form_code, QStringLiteral("I0002"), lbl_first_form_name); }

void TfrmJAI030::cmb_sod_gubun_codeChange() { showCodeName(cmb_sod_gubun_code, QStringLiteral("I0001"), lbl_sod_gubun_name); }

void TfrmJAI030::cmb_close_ynChange() {
    // Choosing an item moves on to the next field by itself, but only while the combo has the
    // focus, so the cursor is not pulled away from another field.
    if (cmb_close_yn->hasFocus()) moveToNextField();
}

// ------------------------------------------------------------------ bulk registration

// The list is searched again after a range was registered, so that it shows the new terminals.
void TfrmJAI030::bbtCopyClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCopy);
    // The dialog gets the panel's values as they stand at this moment. Although it has this form
    // as parent, the unique_ptr deletes it on leaving the method, also after an exception;
    // otherwise each copy would leave a dialog alive until the form closes.
    const std::unique_ptr<TfrmJZH004> dialog(new TfrmJZH004(panelTemplate(), this));
    dialog->ensureCreated();
    Modal::exec(dialog.get());
    // The list keeps the rows of the last search until the user searches again.
}
