/*
 * Moves the sales lines of one event number within a date range over to a different number. The
 * constructor sets the query and the procedure, and the search fills in the dates and the number,
 * lets the base class list the lines, then passes each row through GridAfterPost so that it counts
 * as changed. The save checks the new number, binds it once and leaves the rest to the base class.
 * A search therefore has to come before a save, and both number fields share one handler that
 * shows the matching name.
 */
#include "analysis/JDS020.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/SaleTime.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

KAVO_REGISTER_SCREEN(TfrmJDS020)

namespace {

// Column filled with a constant 'N' by the query and hidden in the grid; the search writes it
// again on each row before posting.
const QString kMarker = QStringLiteral("YN");

// The joins to the name tables are outer joins, so a line whose outlet, member, menu or employee
// is missing is still listed, with an empty name. Menu names are first reduced to one per outlet
// and menu with MAX; without that, a menu stored twice would list its sales line twice. Both ends
// of the date range are included.
QString linesSql() {
    return QStringLiteral(
               "SELECT A.SALE_DATE, A.UPJANG_CODE, J.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, A.SALE_QTY,"
               " A.SALE_AMT, A.ACCEPT_MEMBER_NO, B.MEMBER_NAME, A.MENU_CODE, N.MENU_NAME, A.U_DATE AS SALE_TIME,"
               " A.U_EMP_NO, E.EMP_NAME, 'N' AS YN FROM IA010MS A"
               " LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
               " LEFT JOIN BA040MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO"
               " LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS"
               " GROUP BY UPJANG_CODE, MENU_CODE) N ON N.UPJANG_CODE = A.UPJANG_CODE AND N.MENU_CODE = A.MENU_CODE"
               " LEFT JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO"
               " WHERE A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO AND A.ACCEPT_MEMBER_NO = :EVENT_NO"
               " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ");
}

}  // namespace

TfrmJDS020::TfrmJDS020(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJDS020")) {
    bbtAdd->hide();
    bbtDelete->hide();
    buildLayout();
    qryQuery.setSql(linesSql());
    prcProc.setProcName(QStringLiteral("PR_JDS020_01"));
    QList<RecordKey::Part> line;
    // These six columns together identify a sales line. Each must stay in the query and in the
    // grid under the same name, even when hidden as UPJANG_CODE is.
    for (const char* column : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO", "BILL_SEQ", "SALE_YN"})
        line.append({QLatin1String(column), QLatin1String(column)});
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("IA010MS"), line);
    // The field is captured by value and handed on, which is how the shared handler knows which of
    // the two labels to fill.
    for (QLineEdit* edit : {edt_Event_No, edt_Change_MemNo})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { guard([this, edit] { edt_Event_NoChange(edit); }); });
}

void TfrmJDS020::buildLayout() {
    addDateRange(panSearch, QStringLiteral("판매일자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    edt_Event_No = makeEdit(panSearch, QStringLiteral("edt_Event_No"), 10);
    edt_Event_No->setFixedWidth(90);
    lbl_Event_No = makeNameLabel(panSearch, QStringLiteral("lbl_Event_No"));
    lbl_Event_No->setFixedWidth(kNameLabelWidth);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("연회번호")), edt_Event_No, lbl_Event_No});

    // The change number sits above the list; it is usable once lines are listed.
    auto* change = new QFrame(panMain);
    change->setObjectName(QStringLiteral("panChange"));
    auto* row = new QHBoxLayout(change);
    row->setContentsMargins(4, 2, 4, 2);
    edt_Change_MemNo = makeEdit(change, QStringLiteral("edt_Change_MemNo"), 10);
    edt_Change_MemNo->setFixedWidth(90);
    wlb_Change_MemNo = makeNameLabel(change, QStringLiteral("wlb_Change_MemNo"));
    wlb_Change_MemNo->setFixedWidth(kNameLabelWidth);
    row->addWidget(makeCaption(change, QStringLiteral("변경번호")));
    row->addWidget(edt_Change_MemNo);
    row->addWidget(wlb_Change_MemNo);
    row->addStretch();
    // Position 0 puts the frame above what the base class has already placed in panMain. The cast
    // is unchecked, so panMain must have a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, change);

    struct Column {
        const char* field;
        const char* title;
        int width;
        bool shown;
    };
    static const Column columns[] = {
        {"SALE_DATE", "판매일자", 70, true},     {"UPJANG_CODE", "업장코드", 60, false},
        {"UPJANG_NAME", "영업장명", 120, true},  {"POS_NO", "POS번호", 55, true},
        {"BILL_NO", "BILL번호", 65, true},       {"BILL_SEQ", "No.", 35, true},
        {"SALE_YN", "판매여부", 55, true},       {"SALE_QTY", "수량", 45, true},
        {"SALE_AMT", "금액", 80, true},          {"ACCEPT_MEMBER_NO", "단체번호", 90, true},
        {"MEMBER_NAME", "단체명", 140, true},    {"MENU_CODE", "메뉴코드", 90, false},
        {"MENU_NAME", "메뉴명", 150, true},      {"SALE_TIME", "판매시간", 80, false},
        {"U_EMP_NO", "판매자ID", 70, false},     {"EMP_NAME", "판매자명", 80, true},
        {"YN", "Y/N", 30, false},
    };
    // Hidden columns still carry data that other steps read by name: UPJANG_CODE for the record
    // key, SALE_TIME and YN for the loop after a search. Each column is locked, since the lines
    // are changed through the save and not by typing in cells.
    for (const Column& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0).lock();
        if (!c.shown) column.hide();
        if (QLatin1String(c.field) == u"SALE_AMT" || QLatin1String(c.field) == u"SALE_QTY")
            column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(column);
    }
}

void TfrmJDS020::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Skipping it keeps the dates the user has chosen.
    if (!event->spontaneous()) setToday({med_from_sale_date, med_to_sale_date});
}

bool TfrmJDS020::IsChangeNumber(const QString& text) {
    // Blanks count as characters because nothing is trimmed: nine digits are refused, ten are
    // accepted. Whether the number exists is not looked up here.
    return text.size() == 10;
}

// Runs at every change of the text, so a number still being typed is looked up as well and the
// label stays empty until a member matches. An empty field clears its label without a query.
void TfrmJDS020::edt_Event_NoChange(QLineEdit* sender) {
    QLabel* label = sender == edt_Event_No ? lbl_Event_No : wlb_Change_MemNo;
    const QString number = sender->text().trimmed();
    if (number.isEmpty()) {
        label->clear();
        return;
    }
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"));
    query.setParam(QStringLiteral("MEMBER_NO"), number);
    query.open();
    label->setText(query.isEmpty() ? QString() : query.cellText(0, 0));
}

// ============================================================== search and save

// Every listed line is marked as changed, so that the save moves all of them.
void TfrmJDS020::bbtSearchClick(QObject* sender) {
    // The parameters must be set before the base search, which runs qryQuery with them.
    qryQuery.setParam(QStringLiteral("SALE_DATE_FROM"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("SALE_DATE_TO"), dateParam(med_to_sale_date));
    qryQuery.setParam(QStringLiteral("EVENT_NO"), edt_Event_No->text());
    TfrmZZI090::bbtSearchClick(sender);
    const int time = rgrGrid->columnIndex(QStringLiteral("SALE_TIME"));
    // Works on the rows just listed, so it has to follow the base search. The sale time is
    // converted in place, from the text the query delivered to the text shown.
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        rgrGrid->setCell(r, time, SaleTimeText(rgrGrid->cellText(r, time)));
        rgrGrid->setCell(r, kMarker, QStringLiteral("N"));
        GridAfterPost(rgrGrid, r);
    }
    // An empty result leaves the screen unmodified, as there is nothing to move.
    setModified(rgrGrid->rowCount() > 0);
}

void TfrmJDS020::bbtSaveClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSave);
    // Checked before the base save starts; silentAbort leaves the method, so no line is sent with
    // a number of the wrong length.
    if (!IsChangeNumber(edt_Change_MemNo->text())) {
        ShowInfo(QStringLiteral("변경번호 입력이 올바르지 않습니다. 확인하세요."));
        silentAbort();
    }
    // Bound once, because the new number is the same for each line of the save.
    prcProc.setParam(QStringLiteral("AMEMBER_NO"), edt_Change_MemNo->text());
    TfrmZZI090::bbtSaveClick(sender);
}
