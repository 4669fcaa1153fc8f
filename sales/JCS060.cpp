/*
 * Queries what each cashier took in per payment kind and shows, prints and exports it as a report.
 * ReceiptRows runs the SQL of cashierSql, turns each record into a text row and adds a subtotal
 * when the POS changes and a total when the outlet changes. A search puts these rows in the grid,
 * builds the footers from them and sets m_found, which decides whether the outputs and the
 * drill-down are open. Printing queries again and borrows the footers, while the export reads only
 * the grid. The order of kPayColumns runs through the sums, the amount positions and the grid
 * columns.
 */
#include "sales/JCS060.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/JCP060.h"
#include "sales/JZH007.h"
#include "sales/LineListing.h"
#include "sales/SalesDetailArgs.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

KAVO_REGISTER_SCREEN(TfrmJCS060)

namespace {

// The payment kinds with a column of their own, the payment code each one sums and the number
// its detail window knows it by. A card payment whose approval is marked abnormal counts as
// 이지체크 (125). Bank deposits (115) and transfers between outlets (000) have no column.
struct PayColumn {
    // Serves as SQL alias, report field and grid field name at once, so a rename has to reach
    // every place that looks the column up by name.
    const char* field;
    const char* code;
    PaymentDetailKind kind;
    const char* missing;  // the end of the message for an empty cell
};
// The order matters: the first six entries fill the upper line of the grid and the other five the
// lower one, and entry i lands at position i + 1 of RowAmounts. A new kind therefore also needs a
// larger array there, new positions for IPGUM and OVERSHORT, and a title in buildGrid.
const PayColumn kPayColumns[] = {
    {"CASH", "110", PaymentDetailKind::Cash, " 은 현금 입금 정보가 없습니다."},
    {"CARD", "120", PaymentDetailKind::Card, " 은 신용카드 입금 정보가 없습니다."},
    {"EASYCHECK", "125", PaymentDetailKind::EasyCheck, " 은 이지체크 입금 정보가 없습니다."},
    {"ROOM", "130", PaymentDetailKind::RoomCharge, " 은 객실후불 정보가 없습니다."},
    {"LOCKER", "140", PaymentDetailKind::LockerCharge, " 은 락카후불 정보가 없습니다."},
    {"EVENT", "150", PaymentDetailKind::GroupCharge, " 은 단체후불 정보가 없습니다."},
    {"CREDIT", "170", PaymentDetailKind::OnAccount, " 은 외상 정보가 없습니다."},
    {"PRESALE", "001", PaymentDetailKind::ReservationSale, " 은 예약(판매) 정보가 없습니다."},
    {"PREPAY", "002", PaymentDetailKind::ReservationDeposit, " 은 예약(입금) 정보가 없습니다."},
    {"AA", "430", PaymentDetailKind::AdvanceTransfer, " 은 선수금대체 정보가 없습니다."},
    {"GIFT", "160", PaymentDetailKind::GiftCertificate, " 은 상품권 정보가 없습니다."},
};
constexpr int kPayColumnCount = int(std::size(kPayColumns));
const char* const kIpgumMissing = " 은 판매자 마감 정보가 없습니다.";

// The amount fields of a report row, TOTAL to OVERSHORT: what the footers and print total.
const QStringList& amountFields() {
    // Built once, on the first call. The positions are relied on by number elsewhere: TOTAL is 0,
    // the eleven payment kinds are 1 to 11, IPGUM is 12 and OVERSHORT is 13.
    static const QStringList fields = [] {
        QStringList list{QStringLiteral("TOTAL")};
        for (const PayColumn& c : kPayColumns) list.append(QLatin1String(c.field));
        list << QStringLiteral("IPGUM") << QStringLiteral("OVERSHORT");
        return list;
    }();
    return fields;
}

const QStringList& rowFields() {
    // Two leading fields, fourteen amounts and four trailing ones make twenty. appendRow fills
    // records by position, so its values must come in this same order.
    static const QStringList fields = QStringList{QStringLiteral("UPJANG"), QStringLiteral("POS_NO")} + amountFields() +
                                      QStringList{QStringLiteral("EMP"), QStringLiteral("U_EMP_NO"),
                                                  QStringLiteral("SALE_TIME"), QStringLiteral("CLOSE_SEQ")};
    return fields;
}

// Per cashier of the outlet's POS on the day: the payments summed per report column (NULL for a
// kind the cashier took nothing of), and from the cashier's shifts whose window holds at least
// one of these payments the handed-in cash less the float, the close count and the latest
// opening and closing. A payment counts once however many shift windows hold it; payments of a
// cashier missing from the employee table are not shown. Payments of both SALE_YN values count,
// as the POS booked them. The POS, as typed, is a condition only when given.
QString cashierSql(bool withPos) {
    // One conditional sum per payment kind. The CASE has no ELSE, so a kind without payments gives
    // NULL and not 0, and that difference lasts to the grid, where an empty cell means nothing was
    // taken.
    QString sums;
    for (const PayColumn& c : kPayColumns)
        sums += QStringLiteral(", SUM(CASE WHEN P.PAY_CODE = '%1' THEN P.SALE_AMT END) AS %2")
                    .arg(QLatin1String(c.code), QLatin1String(c.field));
    // P recodes the payments first, so the sums see the final code: a 120 with approval flag N
    // becomes 125, while a 120 with another flag or no approval row stays 120. H is already
    // grouped to one row per POS and cashier, so joining it cannot multiply payments, and the
    // outer MAX only satisfies the GROUP BY. The LEFT JOIN keeps cashiers without a matching
    // shift, with NULL shift values. ReceiptRows finds its group changes by comparing neighbouring
    // records, so it depends on the ORDER BY.
    return QStringLiteral(
               "SELECT COALESCE(V.UPJANG_NAME, '') || '(' || P.UPJANG_CODE || ')' AS UPJANG, P.POS_NO AS POS_NO,"
               " P.U_EMP_NO AS U_EMP_NO, MAX(E.EMP_NAME) AS EMP") +
           sums +
           QStringLiteral(
               ", MAX(H.IPGUM) AS IPGUM, MAX(H.CLOSE_SEQ) AS CLOSE_SEQ, MAX(H.OPEN_TIME) AS OPEN_TIME,"
               " MAX(H.CLOSE_TIME) AS CLOSE_TIME"
               " FROM (SELECT A.UPJANG_CODE, A.POS_NO, A.U_EMP_NO, A.SALE_AMT,"
               " CASE WHEN A.PAY_CODE = '120' AND C.NORMAL_AGREE_YN = 'N' THEN '125' ELSE A.PAY_CODE END AS PAY_CODE"
               " FROM IA020MS A LEFT JOIN IA030MS C ON C.SALE_DATE = A.SALE_DATE AND C.UPJANG_CODE = A.UPJANG_CODE"
               " AND C.POS_NO = A.POS_NO AND C.BILL_NO = A.BILL_NO AND C.SALE_YN = A.SALE_YN AND C.PAY_SEQ = A.PAY_SEQ"
               " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE") +
           (withPos ? QStringLiteral(" AND A.POS_NO = :POS_NO") : QString()) +
           QStringLiteral(
               ") P JOIN JA010MS V ON V.UPJANG_CODE = P.UPJANG_CODE"
               " JOIN ZA010MS E ON E.EMP_NO = P.U_EMP_NO"
               " LEFT JOIN (SELECT S.POS_NO, S.EMP_NO, MAX(S.IPGUM_AMT - COALESCE(S.RESERVE_AMT, 0)) AS IPGUM,"
               " MAX(S.CLOSE_SEQ) AS CLOSE_SEQ, MAX(S.OPEN_TIME) AS OPEN_TIME, MAX(S.CLOSE_TIME) AS CLOSE_TIME"
               " FROM IA040MS S WHERE S.SALE_DATE = :SALE_DATE AND S.UPJANG_CODE = :UPJANG_CODE"
               " AND EXISTS (SELECT 1 FROM IA020MS W WHERE W.SALE_DATE = S.SALE_DATE AND W.UPJANG_CODE = S.UPJANG_CODE"
               " AND W.POS_NO = S.POS_NO AND W.U_EMP_NO = S.EMP_NO AND W.U_DATE >= S.OPEN_TIME AND W.U_DATE <= S.CLOSE_TIME)"
               " GROUP BY S.POS_NO, S.EMP_NO) H ON H.POS_NO = P.POS_NO AND H.EMP_NO = P.U_EMP_NO"
               " GROUP BY V.UPJANG_NAME, P.UPJANG_CODE, P.POS_NO, P.U_EMP_NO"
               " ORDER BY P.UPJANG_CODE, P.POS_NO, P.U_EMP_NO");
}

using Amount = std::optional<qint64>;

// Sums as the database sums: nothing added to nothing stays nothing.
Amount plus(const Amount& a, const Amount& b) {
    // Nothing plus 500 gives 500, and only nothing plus nothing stays empty. A subtotal cell is
    // thus blank exactly when no cashier of the group has a value there.
    if (!a && !b) return std::nullopt;
    return a.value_or(0) + b.value_or(0);
}

Amount amountOf(const QVariant& value) {
    // NULL has to be caught before the conversion, or a kind without payments could no longer be
    // told from one that sums to 0.
    if (value.isNull()) return std::nullopt;
    return FieldValue(value).asInt64();
}

QString amountText(const Amount& a) { return a ? SalesReport::amountText(*a) : QString(); }

// The hour of a shift time as the report shows it: "오전 09", "오후 15".
QString shiftHour(const QVariant& moment) {
    const QString text = valueText(moment);
    bool ok = false;
    // Characters 11 and 12 hold the hour in a text such as "yyyy-mm-dd 15:30:00", here 15, which
    // gives "오후 15". A missing or shorter text yields no number and so an empty result. The hour
    // stays on the 24-hour clock, so noon shows as "오후 12" and midnight as "오전 00".
    const int hour = text.mid(11, 2).toInt(&ok);
    if (!ok) return {};
    return (hour < 12 ? QStringLiteral("오전 ") : QStringLiteral("오후 ")) + text.mid(11, 2);
}

// The amounts of one row, in the order of amountFields().
struct RowAmounts {
    // One slot for each entry of amountFields(), so the size must follow that list. All slots
    // start empty, which is why assigning {} resets a running total.
    std::array<Amount, 14> values{};

    void add(const RowAmounts& other) {
        for (size_t i = 0; i < values.size(); ++i) values[i] = plus(values[i], other.values[i]);
    }
};

void appendRow(RecordSet& rows, const QString& outlet, const QString& pos, const RowAmounts& amounts,
               const QStringList& tail) {
    // The record is filled purely by position: outlet, POS, fourteen amounts, then the tail. The
    // tail must hold four texts to reach the twenty fields of rowFields().
    QList<QVariant> record{outlet, pos};
    for (const Amount& a : amounts.values) record.append(amountText(a));
    for (const QString& t : tail) record.append(t);
    rows.appendRecord(record);
}

// Blank EMP, U_EMP_NO, SALE_TIME and CLOSE_SEQ for the subtotal and total rows, which belong to no
// single cashier.
const QStringList kNoCashier{QString(), QString(), QString(), QString()};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

RecordSet ReceiptRows(const QString& saleDate, const QString& outlet, const QString& pos) {
    SqlQuery query;
    query.setSql(cashierSql(!pos.isEmpty()));
    query.setParam(QStringLiteral("SALE_DATE"), saleDate);
    query.setParam(QStringLiteral("UPJANG_CODE"), outlet);
    // The placeholder is in the SQL only when a POS was given, so this test must match the one
    // passed to cashierSql.
    if (!pos.isEmpty()) query.setParam(QStringLiteral("POS_NO"), pos);
    query.open();

    RecordSet rows;
    rows.setFields(rowFields());
    RowAmounts posTotal, outletTotal;
    QString lastOutlet, lastPos;
    // Writes the subtotal, passes it up to the outlet and starts afresh. The outlet cell stays
    // empty, which is how the double click recognises such a row, and the footers find it by the
    // text "소계".
    const auto closePos = [&] {
        appendRow(rows, {}, QStringLiteral("소계"), posTotal, kNoCashier);
        outletTotal.add(posTotal);
        posTotal = {};
    };
    // Must run after closePos, because outletTotal grows only there. Called first, it would leave
    // out the last POS of the outlet.
    const auto closeOutlet = [&] {
        appendRow(rows, {}, QStringLiteral("합계"), outletTotal, kNoCashier);
        outletTotal = {};
    };
    for (query.first(); !query.eof(); query.next()) {
        const QString outletText = query.field(QStringLiteral("UPJANG")).asString();
        const QString posNo = query.field(QStringLiteral("POS_NO")).asString();
        const bool newOutlet = outletText != lastOutlet;
        // The finished group is closed before the current record is added. With cashiers at POS
        // 01, 01 and 02, the third record first writes the subtotal of 01. The recNo test keeps
        // the very first record, which differs from the empty start values, from closing a group
        // that does not exist. A new outlet also closes the POS when both outlets use the same POS
        // number.
        if (query.recNo() > 0 && (newOutlet || posNo != lastPos)) closePos();
        if (query.recNo() > 0 && newOutlet) closeOutlet();
        lastOutlet = outletText;
        lastPos = posNo;

        RowAmounts row;
        qint64 total = 0;
        for (int i = 0; i < kPayColumnCount; ++i) {
            // Position 0 is TOTAL, so the kinds are shifted by one: CASH goes to 1 and GIFT to 11.
            row.values[size_t(i) + 1] = amountOf(query.field(QLatin1String(kPayColumns[i].field)).value());
            total += row.values[size_t(i) + 1].value_or(0);
        }
        const Amount ipgum = amountOf(query.field(QStringLiteral("IPGUM")).value());
        // The total covers only the kinds with a column. A cashier with nothing but bank deposits
        // still gets a row, with a total of 0 and every payment cell empty.
        row.values[0] = total;
        row.values[12] = ipgum;
        // Handed-in cash less the cash taken: 148,000 handed in against 150,000 taken gives
        // -2,000. A missing side counts as 0, so without a matching shift the whole cash amount
        // appears as a shortage.
        row.values[13] = ipgum.value_or(0) - row.values[1].value_or(0);
        posTotal.add(row);

        const QString opened = shiftHour(query.field(QStringLiteral("OPEN_TIME")).value());
        const QString closed = shiftHour(query.field(QStringLiteral("CLOSE_TIME")).value());
        // Without shift times both hours are empty and SALE_TIME reads " - ", so the field is not
        // blank on a cashier's row.
        appendRow(rows, outletText, posNo, row,
                  {query.field(QStringLiteral("EMP")).asString(), query.field(QStringLiteral("U_EMP_NO")).asString(),
                   opened + QStringLiteral(" - ") + closed, query.field(QStringLiteral("CLOSE_SEQ")).asString()});
    }
    // No later record closes the last group, so it is done here. An empty result gets no subtotal
    // or total either, which lets the search take an empty record set as nothing found.
    if (!query.isEmpty()) {
        closePos();
        closeOutlet();
    }
    return rows;
}

// ------------------------------------------------------------------ the screen

TfrmJCS060::TfrmJCS060(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS060")) {
    setWindowTitle(QStringLiteral("POS별 수납 현황 조회/출력"));
    datesAsTyped = true;  // the search checks its conditions in its own order
    // The panel and the grid come first because they create the help button and the grid that the
    // connections below use; these pointers hold nothing usable before that.
    buildSearchPanel();
    buildGrid();

    lblNotice = new QLabel(QStringLiteral(" * 각 입금 수단을 더블 클릭 하시면 세부 항목을 조회 하실 수 있습니다. "), panButtons);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    addBarButtonLeft(lblNotice);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    // The lambdas call the virtual handlers, so an override in a derived screen takes effect
    // without connecting again.
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    connect(rgr_Grid, &DataGrid::cellDoubleClicked, this, [this](int row, int column) { rgr_GridDblClick(row, column); });
}

TfrmJCS060::~TfrmJCS060() = default;

void TfrmJCS060::buildSearchPanel() {
    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(84);
    auto* dateLine = new QHBoxLayout;
    dateLine->setSpacing(4);
    dateLine->addWidget(makeCaption(panSearch, QStringLiteral("판 매 일 자")));
    dateLine->addWidget(med_sale_date);
    dateLine->addSpacing(8);
    addSearchCondition(panSearch, dateLine);

    // The helper creates the code field, the help button and the name label together, and assignTo
    // stores them in the three members.
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(30);
    QHBoxLayout* posLine = posConditionLine(panSearch, edt_search_pos_no, QStringLiteral("POS 번호"));
    addSearchCondition(panSearch, posLine);
}

// Each record on two lines: outlet, POS and total span both; the payment kinds stack in pairs,
// then the close count over the over/short and the shift window over the cashier's name.
void TfrmJCS060::buildGrid() {
    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgr_Grid = makeReportGrid(panMain, QStringLiteral("rgr_Grid"));
    // The line numbers given to at() below refer to these two lines: 0 is the upper, 1 the lower.
    rgr_Grid->setRecordLines(2);
    rgr_Grid->setIndicatorWidth(40);  // room for the footer's title
    rgr_Grid->setCursor(Qt::PointingHandCursor);

    const auto spanning = [](const char* field, const char* title, int width, Qt::Alignment align) {
        return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).at(0, 2).align(align).bytes(0);
    };
    const auto cell = [](const char* field, const char* title, int line, int width = 80) {
        return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).at(line).align(Qt::AlignRight).bytes(0);
    };
    rgr_Grid->addColumn(spanning("UPJANG", "영  업  장", 150, Qt::AlignLeft));
    rgr_Grid->addColumn(spanning("POS_NO", "POS", 40, Qt::AlignHCenter));
    rgr_Grid->addColumn(spanning("TOTAL", "총매출액", 90, Qt::AlignRight));
    const char* const upper[] = {"현        금", "신용카드", "이지체크", "객실후불", "락카후불", "단체후불"};
    const char* const lower[] = {"외        상", "예약(판매)", "예약(입금)", "선수금대체", "상  품  권"};
    // Titles and fields are paired by index alone, entries 0 to 5 here and 6 to 10 in the next
    // loop. Reordering kPayColumns without these title lists would put amounts under the wrong
    // heading.
    for (int i = 0; i < 6; ++i) rgr_Grid->addColumn(cell(kPayColumns[i].field, upper[i], 0));
    for (int i = 0; i < 5; ++i) rgr_Grid->addColumn(cell(kPayColumns[6 + i].field, lower[i], 1));
    // Sixth cell of the lower line, which evens it out with the six kinds above.
    rgr_Grid->addColumn(cell("IPGUM", "판매자현금", 1).colors(QColor(255, 255, 0)));
    rgr_Grid->addColumn(cell("CLOSE_SEQ", "마감횟수", 0, 100).align(Qt::AlignHCenter));
    rgr_Grid->addColumn(cell("OVERSHORT", "과  부  족", 1, 100));
    rgr_Grid->addColumn(cell("SALE_TIME", "판매시간", 0, 110).align(Qt::AlignHCenter));
    rgr_Grid->addColumn(cell("EMP", "판  매  자", 1, 110).align(Qt::AlignHCenter));
    // Hidden, yet needed: the drill-down reads the cashier's number from it and the export writes
    // it out.
    rgr_Grid->addColumn(cell("U_EMP_NO", "판매자사번", 1).hide());
    layout->addWidget(rgr_Grid);
}

void TfrmJCS060::FormCreate() {
    TfrmZZS010::FormCreate();
    med_sale_date->setText(DashDate(TodayYmd()));
    // Nothing has been searched yet, so m_found is false and the outputs start disabled.
    enableOutputs();
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS060::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The shared helper gets the first chance at the key, covering the date and the outlet with
    // its look-up. Only what it leaves over reaches the POS field below, where Enter moves on.
    if (searchFieldKeyPress(field, event, {med_sale_date},
                            {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }}},
                            [this] { focusNextChild(); }))
        return true;
    if (!isEnter(event->key())) return false;
    if (field == edt_search_pos_no) {
        focusNextChild();
        return true;
    }
    return false;
}

// Outlets with POS terminals among those the user may see.
void TfrmJCS060::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("9"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusWEditIfFound(edt_search_pos_no);
}

void TfrmJCS060::bbt_help_search_upjang_codeClick(QObject*) {
    // The handler takes its key by reference, so the key code has to sit in a variable. From here
    // the button follows the same path as the key in the field.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

void TfrmJCS060::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // Trimming makes a field holding only spaces count as empty in the checks below.
    const Conditions conditions{UnmaskDate(med_sale_date->maskedText()).trimmed(), edt_search_upjang_code->text().trimmed(),
                                edt_search_pos_no->text().trimmed()};
    // This message appears only when all three fields are blank; a date alone gets the next one,
    // asking for the outlet.
    if (conditions.saleDate.isEmpty() && conditions.outlet.isEmpty() && conditions.pos.isEmpty()) {
        ShowInfo(QStringLiteral("판매일자/영업장/POS번호를 입력하세요."));
        return;
    }
    if (!conditions.saleDate.isEmpty() && conditions.outlet.isEmpty()) {
        ShowInfo(QStringLiteral("영업장을 선택하세요"));
        return;
    }

    RecordSet rows;
    try {
        // Scoped to the try block, so the hourglass is gone before an error message opens.
        WaitCursor hourglass;
        rows = ReceiptRows(conditions.saleDate, conditions.outlet, conditions.pos);
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Passed on after the message, which also skips everything below: the grid, its footers
        // and m_found keep the state of the previous search.
        throw;
    }
    m_found = !rows.isEmpty();
    if (!m_found) ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    // Runs for an empty result too, so old rows do not stay under new conditions. The footers are
    // computed from the grid's cells and therefore have to wait until the rows are in.
    rgr_Grid->clearRows();
    rgr_Grid->appendRecords(rows, true);
    showTotals();
    enableOutputs();
}

// The footers add up the POS subtotals, so each amount is counted once.
void TfrmJCS060::showTotals() {
    // Subtotals are recognised by the text "소계" in this column, so it must stay the same as the
    // one closePos writes. With cash subtotals of 100,000 and 50,000 the footer shows 150,000;
    // cashier and "합계" rows are passed over.
    const int pos = rgr_Grid->columnIndex(QStringLiteral("POS_NO"));
    for (const QString& field : amountFields()) {
        const int c = rgr_Grid->columnIndex(field);
        qint64 total = 0;
        for (int row = 0; row < rgr_Grid->rowCount(); ++row)
            if (rgr_Grid->cellText(row, pos) == QStringLiteral("소계"))
                total += SalesReport::amountValue(rgr_Grid->cellText(row, c));
        rgr_Grid->setFooterText(0, c, SalesReport::totalText(total));
    }
}

void TfrmJCS060::enableOutputs() {
    // Reads m_found, so it has to be called again whenever that flag changes.
    for (QWidget* output : {static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview), static_cast<QWidget*>(bbtExcel)})
        output->setEnabled(m_found);
}

// ------------------------------------------------------------------ drill-down

// The payment lines behind the amount double-clicked, for the date and outlet as the fields hold
// them now (they may have changed since the search).
void TfrmJCS060::rgr_GridDblClick(int row, int column) {
    if (!m_found) {
        ShowInfo(QStringLiteral("조회된 내역이 없습니다."));
        return;
    }
    if (row < 0 || column < 0) return;
    const QString field = rgr_Grid->column(column).fieldName;
    // 0 means that the column has no detail window, which requires that no payment kind listed
    // above has the value 0. TOTAL, OVERSHORT and the cashier columns leave at the test below.
    int kind = 0;
    const char* missing = nullptr;
    for (const PayColumn& c : kPayColumns)
        if (field == QLatin1String(c.field)) {
            kind = int(c.kind);
            missing = c.missing;
        }
    if (field == QLatin1String("IPGUM")) {
        kind = int(PaymentDetailKind::CashierClose);
        missing = kIpgumMissing;
    }
    if (kind == 0) return;
    const QString outlet = rgr_Grid->cellText(row, QStringLiteral("UPJANG"));
    if (outlet.isEmpty()) return;  // a subtotal or total row
    const QString pos = rgr_Grid->cellText(row, QStringLiteral("POS_NO"));
    // An empty cell means that nothing was taken, so the user gets a message naming outlet, POS
    // and payment kind in place of an empty window.
    if (rgr_Grid->cellText(row, column).isEmpty()) {
        ShowInfo(QStringLiteral("영업장 : ") + outlet + QStringLiteral(" / POS : ") + pos + QString::fromUtf8(missing));
        return;
    }
    // Shared with the detail window and therefore cleared first: closeCount is set only for the
    // cashier's close and would otherwise carry over into the next drill-down.
    paymentDetailArgs = {};
    paymentDetailArgs.saleDate = UnmaskDate(med_sale_date->maskedText());
    paymentDetailArgs.outletCode = edt_search_upjang_code->text();
    paymentDetailArgs.posNo = pos;
    paymentDetailArgs.cashier = rgr_Grid->cellText(row, QStringLiteral("U_EMP_NO"));
    paymentDetailArgs.kind = QString::number(kind);
    if (kind == int(PaymentDetailKind::CashierClose))
        paymentDetailArgs.closeCount = rgr_Grid->cellText(row, QStringLiteral("CLOSE_SEQ"));
    // The window is created without arguments, so paymentDetailArgs must be complete before this
    // line.
    Modal::execAndFree(new TfrmJZH007);
}

// ------------------------------------------------------------------ print and Excel

void TfrmJCS060::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    printReport(sender);
}

void TfrmJCS060::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    printReport(sender);
}

// The rows of the conditions as they stand, with the totals the grid shows.
void TfrmJCS060::printReport(QObject* sender) {
    const Conditions now{UnmaskDate(med_sale_date->maskedText()).trimmed(), edt_search_upjang_code->text().trimmed(),
                         edt_search_pos_no->text().trimmed()};
    // Owned here and freed on return, also when the query throws; such an error is not caught in
    // this method.
    const std::unique_ptr<TfrmJCP060> layout(new TfrmJCP060);
    layout->qrlTitle->setCaption(QStringLiteral("[POS별 수납 현황]"));
    layout->qrlSearchDuration->setCaption(QStringLiteral("[ 조회기간 : ") + DashDate(now.saleDate) + QStringLiteral(" ]"));
    layout->qrlCondition->setCaption(QString());
    {
        WaitCursor hourglass;
        layout->setRows(ReceiptRows(now.saleDate, now.outlet, now.pos));
    }
    // Matches footers to report totals by field name, so the grid's column order has no influence.
    for (const QString& field : amountFields())
        layout->setTotal(field, rgr_Grid->footerText(0, rgr_Grid->columnIndex(field)));
    // Both buttons end up here; sender is handed over together with bbtPrint so that the two can
    // be told apart.
    SalesReport::printOrPreview(*layout, sender, bbtPrint, this);
}

// Every column in the report's order, the hidden employee number too; subtotal and total rows
// as shown.
void TfrmJCS060::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    QStringList titles;
    QList<int> columns;
    // Follows rowFields() and not the grid, where CLOSE_SEQ stands before OVERSHORT. Indexes and
    // titles are gathered in one pass so that each heading matches the cells below it.
    for (const QString& field : rowFields()) {
        const int c = rgr_Grid->columnIndex(field);
        columns.append(c);
        titles.append(rgr_Grid->columnTitle(c));
    }
    QList<QStringList> rows;
    rows.reserve(rgr_Grid->rowCount());
    // Takes the rows from the grid without a new query, so the workbook holds the last search even
    // if the condition fields have changed since.
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        QStringList cells;
        for (int c : std::as_const(columns)) cells.append(rgr_Grid->shownText(row, c));
        rows.append(cells);
    }
    WaitCursor hourglass;
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}
