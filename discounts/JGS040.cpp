/*
 * Lists the sale lines booked on owners' member numbers for a period and up to five chosen codes,
 * with the count, quantity and amount in the footer. The combos are filled when the form is
 * created, and each code is kept as the data of its item. A search binds the chosen codes into one
 * fixed statement, whichever of the two query methods it goes through. The totals and the
 * worksheet are both taken from the rows in the grid, so they follow what is listed.
 */
#include "discounts/JGS040.h"
#include "framework/session/Session.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/NumberFormat.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJGS040)

namespace {

const QString kNotChosen = u"[선택안함]"_s;

// Owner lines with everything they are shown with: a line whose card holder, outlet in use or
// owner's named codes are missing is not listed. An empty condition holds for every line.
QString ownerUsageSql() {
    // A line is an owner's when its MEMBER_NO has 8 characters and starts with "00": "00123456"
    // counts, "0012345600" does not. Hotel, lot and buying code come from that owner, but the
    // number and name shown belong to ACCEPT_MEMBER_NO, the holder of the card used. Lines of one
    // day are sorted by the owner's number, which is not a column, so the card numbers can look
    // out of order. The aliases are the keys of the grid columns.
    return u"SELECT A.SALE_DATE, B.MEMBER_NO AS CARD_MEMBER_NO, B.MEMBER_NAME, H.DETAIL_NAME AS HOTEL_NAME, "
    "S.DETAIL_NAME AS SALEINLOT_NAME, J.UPJANG_NAME || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, "
    "Y.DETAIL_NAME AS BUYING_NAME, G.DETAIL_NAME AS GUEST_NAME, A.SALE_QTY, A.SALE_AMT "
    "FROM IA010MS A JOIN AA010MS O ON O.MEMBER_NO = A.MEMBER_NO "
    "JOIN BB010MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO "
    "JOIN ZX010MS H ON H.HEAD = 'A0003' AND H.DETAIL = O.HOTEL_CODE "
    "JOIN ZX010MS S ON S.HEAD = 'A0002' AND S.DETAIL = O.SALEINLOT_CNT "
    "JOIN ZX010MS Y ON Y.HEAD = 'A0005' AND Y.DETAIL = O.BUYING_CODE "
    "JOIN ZX010MS G ON G.HEAD = 'Z0006' AND G.DETAIL = A.GUEST_TYPE "
    "JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE AND J.USE_YN = 'Y' "
    "WHERE "_s + openPeriod(u"A.SALE_DATE"_s) + u" AND A.MEMBER_NO LIKE '00%' AND LENGTH(A.MEMBER_NO) = 8 "
    "AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) "
    "AND (:GUEST_TYPE IS NULL OR A.GUEST_TYPE = :GUEST_TYPE) "
    "AND (:HOTEL_CODE IS NULL OR O.HOTEL_CODE = :HOTEL_CODE) "
    "AND (:SALEINLOT_CNT IS NULL OR O.SALEINLOT_CNT = :SALEINLOT_CNT) "
    "AND (:BUYING_CODE IS NULL OR O.BUYING_CODE = :BUYING_CODE) "
    "ORDER BY A.SALE_DATE, A.MEMBER_NO, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s;
}

// The combo starts with the "not chosen" item alone; fillCombos replaces the content later.
QComboBox* conditionCombo(QWidget* parent, const QString& name) {
    QComboBox* combo = makeCombo(parent, name, {kNotChosen});
    combo->setFixedWidth(170);
    return combo;
}

// The code of a condition (kept with its item); none at "[선택안함]".
QString chosenCode(const QComboBox* combo) { return combo->currentData().toString(); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJGS040::TfrmJGS040(QWidget* parent) : UsageReportScreen(parent, u"frmJGS040"_s, u"분양회원 사용실적 조회"_s) {
    auto* conditions = new QWidget(panSearch);
    conditions->setObjectName(u"panConditions"_s);
    FormRows rows(conditions, 70);
    med_from_sale_date = new MaskEdit(u"!9999/99/99;1; "_s, conditions);
    med_from_sale_date->setObjectName(u"med_from_sale_date"_s);
    // Takes over the mask of the first date, so both ends of the period are typed in the same
    // form.
    med_to_sale_date = new MaskEdit(med_from_sale_date->editMask(), conditions);
    med_to_sale_date->setObjectName(u"med_to_sale_date"_s);
    for (MaskEdit* date : {med_from_sale_date, med_to_sale_date}) date->setFixedWidth(84);
    cmb_searchitem1 = conditionCombo(conditions, u"cmb_searchitem1"_s);
    cmb_searchitem2 = conditionCombo(conditions, u"cmb_searchitem2"_s);
    rows.line(u"조 회 기 간"_s, {med_from_sale_date, makeCaption(conditions, u"~"_s), med_to_sale_date,
                                 makeCaption(conditions, u"     가족 호텔 구분 "_s), cmb_searchitem1,
                                 makeCaption(conditions, u"     차수 구분 "_s), cmb_searchitem2});
    cmb_searchitem3 = conditionCombo(conditions, u"cmb_searchitem3"_s);
    cmb_searchitem4 = conditionCombo(conditions, u"cmb_searchitem4"_s);
    cmb_searchitem5 = conditionCombo(conditions, u"cmb_searchitem5"_s);
    rows.line(u"영업장 정보"_s, {cmb_searchitem3, makeCaption(conditions, u"     개인/법인 구분 "_s), cmb_searchitem4,
                                 makeCaption(conditions, u"     우대 구분 "_s), cmb_searchitem5});
    // Needs a box layout on panSearch, as the cast is unchecked; index 0 puts the conditions ahead
    // of what the base class placed there.
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, conditions);

    // The keys have to match the aliases in ownerUsageSql. The totals, the footer and the export
    // find their columns by these names, not by position.
    addColumns({{"SALE_DATE", "판매일자", 80},
                {"CARD_MEMBER_NO", "회원번호", 95},
                {"MEMBER_NAME", "회 원 명", 90},
                {"HOTEL_NAME", "가족호텔구분", 140},
                {"SALEINLOT_NAME", "차 수", 80},
                {"UPJANG_INFO", "영 업 장", 160},
                {"BUYING_NAME", "개인/법인 구분", 100},
                {"GUEST_NAME", "우대구분", 100},
                {"SALE_QTY", "횟 수", 60, Shown::Number},
                {"SALE_AMT", "판매금액", 100, Shown::Amount}});
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    bbtExcel->setEnabled(false);
}

void TfrmJGS040::FormCreate() {
    UsageReportScreen::FormCreate();
    fillCombos();
}

// Each combo: "[선택안함]", then "code - name" with the code kept beside the item.
void TfrmJGS040::fillCombos() {
    // Rows with a blank DETAIL are left out, as they carry no code that could be chosen.
    const QString codes = u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' "
                          "AND (:ITEM2 IS NULL OR ITEM2 = :ITEM2) ORDER BY DETAIL"_s;
    // A null group marks the outlet combo, which is read from JA010MS and not from the code table.
    const struct {
        QComboBox* combo;
        const char* group;
        const char* item2;
    } lists[] = {{cmb_searchitem1, "A0003", ""},
                 {cmb_searchitem2, "A0002", ""},
                 {cmb_searchitem3, nullptr, ""},
                 {cmb_searchitem4, "A0005", ""},
                 {cmb_searchitem5, "Z0006", "Y"}};
    SqlQuery query;
    for (const auto& list : lists) {
        if (list.group) {
            query.setSql(codes);
            query.setParam(u"HEAD"_s, QLatin1String(list.group));
            // For the guest types this keeps the codes whose ITEM2 is "Y".
            query.setParam(u"ITEM2"_s, QLatin1String(list.item2));
        } else {
            // Holds to outlets in use, as ownerUsageSql does; any other outlet could be chosen but
            // would never find a line.
            query.setSql(u"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE USE_YN = 'Y' ORDER BY UPJANG_CODE"_s);
        }
        query.open();
        list.combo->clear();
        // Added without data, so chosenCode returns an empty string for it.
        list.combo->addItem(kNotChosen);
        // A code "01" named "A" is shown as "01 - A" and keeps "01" as its data, so the code never
        // has to be cut out of the text.
        for (int r = 0; r < query.recordCount(); ++r)
            list.combo->addItem(query.cellText(r, 0) + u" - "_s + query.cellText(r, 1), query.cellText(r, 0));
        query.close();
        list.combo->setCurrentIndex(0);
    }
}

void TfrmJGS040::bbtSearchClick(QObject* sender) {
    UsageReportScreen::bbtSearchClick(sender);
    bool everyChoiceOpen = true;
    // Index 0 is the "not chosen" item and -1 a combo without a selection; both count as open.
    for (const QComboBox* combo : {cmb_searchitem1, cmb_searchitem2, cmb_searchitem3, cmb_searchitem4, cmb_searchitem5})
        everyChoiceOpen = everyChoiceOpen && combo->currentIndex() <= 0;
    // Totals and export are reset before the query, so a search that finds nothing or fails does
    // not leave the old figures or an active button behind.
    showTotals(u"0"_s, u"0"_s, u"0"_s);
    bbtExcel->setEnabled(false);
    const bool found = everyChoiceOpen ? QueryOwnerUsageAll() : QueryOwnerUsageFiltered();
    if (!found) return;
    SumOwnerUsage();
    bbtExcel->setEnabled(true);
}

bool TfrmJGS040::QueryOwnerUsageAll() { return queryOwnerUsage({}); }

bool TfrmJGS040::QueryOwnerUsageFiltered() {
    // The values go in by position, in the order outlet, guest type, hotel, lot, buying code,
    // which is not the order of the combos. All are strings, so a swapped pair would still compile
    // and filter by the wrong column.
    return queryOwnerUsage({chosenCode(cmb_searchitem3), chosenCode(cmb_searchitem5), chosenCode(cmb_searchitem1),
                            chosenCode(cmb_searchitem2), chosenCode(cmb_searchitem4)});
}

bool TfrmJGS040::queryOwnerUsage(const Filter& filter) {
    // The old result is closed before the statement beneath it is replaced.
    cdsQuery.close();
    qryQuery.setSql(ownerUsageSql());
    qryQuery.setParam(u"UPJANG_CODE"_s, filter.outlet);
    qryQuery.setParam(u"GUEST_TYPE"_s, filter.guestType);
    qryQuery.setParam(u"HOTEL_CODE"_s, filter.hotel);
    qryQuery.setParam(u"SALEINLOT_CNT"_s, filter.saleLot);
    qryQuery.setParam(u"BUYING_CODE"_s, filter.buying);
    return openResult();
}

// Amounts are whole numbers of any size here, so every total can be read.
void TfrmJGS040::SumOwnerUsage() {
    const LineTotals totals = sumLines(*rgrGrid, u"SALE_QTY"_s, u"SALE_AMT"_s);
    // The count gets thousands separators, so 1234 lines read "1,234".
    showTotals(NumberFormat::format(totals.count, u"###,###,###"_s), footerAmount(totals.quantity),
               footerAmount(totals.amount));
}

void TfrmJGS040::showTotals(const QString& count, const QString& quantity, const QString& amount) {
    // The count has no column of its own and stands under the sale date, beside the footer title.
    rgrGrid->setFooterText(0, rgrGrid->columnIndex(u"SALE_DATE"_s), count);
    rgrGrid->setFooterText(0, rgrGrid->columnIndex(u"SALE_QTY"_s), quantity);
    rgrGrid->setFooterText(0, rgrGrid->columnIndex(u"SALE_AMT"_s), amount);
}

// Titles on yellow in the first row, then the rows as listed; the member number stands between
// double quotes, as the members' office has always received it.
void TfrmJGS040::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    QList<QStringList> rows = gridRows(*rgrGrid);
    const int member = rgrGrid->columnIndex(u"CARD_MEMBER_NO"_s);
    // The column number of the grid serves as the index into the row, which holds as long as
    // gridRows returns a cell for every column up to this one. The quotes go into the copied rows,
    // so the grid keeps the plain number: 00123456 is written as "00123456".
    for (QStringList& row : rows) row[member] = u'"' + row[member] + u'"';
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgrGrid), rows);
}

void TfrmJGS040::med_from_sale_dateKeyDown(int& key) {
    if (!isEnter(key)) return;
    if (acceptDateField(med_from_sale_date)) focusNextChild();
    // Zero marks the key as used up, also when the date was not accepted and the focus stays.
    key = 0;
}

void TfrmJGS040::med_to_sale_dateKeyDown(int& key) {
    if (!isEnter(key)) return;
    if (acceptDateField(med_to_sale_date)) focusNextChild();
    key = 0;
}

bool TfrmJGS040::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field == med_to_sale_date) {
        // The handler reports back through its argument, so it works on a copy: Enter comes back
        // as 0 and is held here, while any other key is left to the field. Fields other than the
        // end date go to the base class.
        int key = event->key();
        med_to_sale_dateKeyDown(key);
        return key == 0;
    }
    return UsageReportScreen::editFieldKeyPress(field, event);
}
