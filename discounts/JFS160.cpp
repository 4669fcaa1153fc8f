/*
 * Searches a period's sale lines for remarks holding a bracketed contact and lists one row per
 * day, outlet and contact. The search runs remarkLinesSql into cdsQuery, reads each remark through
 * VisitorContact and adds up equal contacts in a map, then empties cdsQuery and refills it with
 * the joined rows for the grid. The query's column order is a contract: cells are read by position
 * and the new records are appended in the same order.
 */
#include "discounts/JFS160.h"
#include "framework/session/Session.h"
#include "discounts/ListRecords.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJFS160* frmJFS160 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFS160, frmJFS160)

namespace {

// The lines whose remark may carry a contact, one row per day, outlet and remark; the contacts
// are read from the remarks and their rows joined afterwards.
QString remarkLinesSql() {
    // Grouping is by the whole remark, so one contact followed by different texts comes back as
    // several rows, which the search has to join. The bracket and length conditions repeat those
    // of VisitorContact; a change to one needs the same change in the other.
    return u"SELECT A.SALE_DATE, MAX(A.U_DATE) AS U_TIME, A.UPJANG_CODE, U.UPJANG_NAME, A.REMARKS AS MOBILE,"
           " SUM(COALESCE(A.SALE_QTY, 0)) AS INWON, ' ' AS REMARKS"
           " FROM IA010MS A JOIN JA010MS U ON U.UPJANG_CODE = A.UPJANG_CODE"
           " WHERE A.SALE_DATE >= :SALE_DATE_FROM AND A.SALE_DATE <= :SALE_DATE_TO"
           " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND A.UPJANG_CODE <> '9005'"
           " AND A.REMARKS LIKE '%[%' AND A.REMARKS LIKE '%]%' AND LENGTH(A.REMARKS) > 10"
           " GROUP BY A.SALE_DATE, A.UPJANG_CODE, U.UPJANG_NAME, A.REMARKS"_s;
}

// "HH:MM" of a written time.
QString timeOf(const QString& written) { return written.size() >= 16 ? written.mid(11, 5) : written; }

}  // namespace

QString VisitorContact(const QString& remark) {
    if (remark.size() <= 10 || !remark.contains(u'[') || !remark.contains(u']')) return {};
    QString contact = remark;
    contact.remove(u'[');
    // Removing "[" moves "]" one place left: in "[0212345678] x2" it stands at 11, and 11 + 1 - 2
    // = 10 characters are kept. qMax matters for a remark that begins with "]": the length would
    // be -1, and left(-1) returns the whole text instead of none.
    return contact.left(qMax<qsizetype>(0, remark.indexOf(u']') + 1 - 2));
}

TfrmJFS160::TfrmJFS160(QWidget* parent) : TfrmZZS020(parent, u"frmJFS160"_s) {
    setWindowTitle(u"방문객 연락처 조회"_s);
    const DateRange dates = addDateRange(panSearch, u"판 매 일 자"_s, u"med_from_sale_date"_s, u"med_to_sale_date"_s);
    med_from_sale_date = dates.from;
    med_to_sale_date = dates.to;
    setToday(dates);
    const LookupField outlet = addSearchLookup(panSearch, u"영  업  장"_s, u"edt_search_upjang_code"_s, 4,
                                               u"bbt_help_search_upjang_code"_s, u"lbl_search_upjang_name"_s);
    outlet.assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    onClick(bbt_help_search_upjang_code, [this] {
        helpKey = kHelpKeyF1;
        edt_search_upjang_codeKeyDown(helpKey);
    });

    struct Col {
        const char* field;
        const char* title;
        int width;
        bool number;
    };
    static const Col columns[] = {
        {"SALE_DATE", "방문일자", 75, false},   {"U_TIME", "방문시간", 60, false}, {"UPJANG_CODE", "업장코드", 60, false},
        {"UPJANG_NAME", "업장명", 130, false}, {"MOBILE", "연락처", 120, false}, {"INWON", "인원", 50, true},
        {"REMARKS", "비  고", 150, false},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        if (c.number) column.align(Qt::AlignRight);
        rgrGrid->addColumn(column);
    }
    qryQuery.setSql(remarkLinesSql());
}

// F1 opens the outlet window; the focus stays on the code.
void TfrmJFS160::edt_search_upjang_codeKeyDown(int& key) {
    if (key != Qt::Key_F1 && key != kHelpKeyF1) return;
    QString result;
    OpenOutletHelp(key, u"99"_s, u"0"_s, result, edt_search_upjang_code->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                   u"UPJANG_NAME"_s, lbl_search_upjang_name->text());
    // The label takes the window's result first, because ApplyHelpResult is given only the two
    // fields.
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edt_search_upjang_code, lbl_search_upjang_name);
    edt_search_upjang_code->setFocus(Qt::OtherFocusReason);
}

bool TfrmJFS160::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field == edt_search_upjang_code && event->key() == Qt::Key_F1) {
        int key = Qt::Key_F1;
        edt_search_upjang_codeKeyDown(key);
        return true;
    }
    return TfrmZZS020::editFieldKeyPress(field, event);
}

void TfrmJFS160::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    cdsQuery.close();
    qryQuery.setParam(u"SALE_DATE_FROM"_s, dateParam(med_from_sale_date));
    qryQuery.setParam(u"SALE_DATE_TO"_s, dateParam(med_to_sale_date));
    qryQuery.setParam(u"UPJANG_CODE"_s, edt_search_upjang_code->text().trimmed());
    openListRecords(cdsQuery);

    // One row per day, outlet and contact: persons added, the latest time; by date and time.
    struct Visit {
        QString date, time, outlet, outletName, contact;
        qint64 persons = 0;
    };
    QMap<QString, Visit> visits;
    for (int r = 0; r < cdsQuery.recordCount(); ++r) {
        const QString contact = VisitorContact(cdsQuery.cellText(r, 4));
        if (contact.isEmpty()) continue;
        const QString date = cdsQuery.cellText(r, 0);
        const QString outlet = cdsQuery.cellText(r, 2);
        // The first access creates an empty visit, later rows with the same key add to it. The
        // separator keeps neighbouring parts of the key from running together.
        Visit& v = visits[date + u'\x1f' + outlet + u'\x1f' + contact];
        v.date = date;
        v.outlet = outlet;
        v.outletName = cdsQuery.cellText(r, 3);
        v.contact = contact;
        // Padded times compare correctly as text, and an empty time loses to any other. Rows of 2
        // persons at 09:40 and 3 at 13:05 end as 5 persons at 13:05.
        v.time = qMax(v.time, timeOf(cdsQuery.cellText(r, 1)));
        v.persons += cdsQuery.cell(r, 5).toLongLong();
    }
    QMap<QString, Visit> ordered;
    // The map iterates in key order, so this second map does the sorting by date and time. Outlet
    // and contact stay in the key because insert would otherwise replace a visit of the same
    // minute.
    for (const Visit& v : std::as_const(visits)) ordered.insert(v.date + v.time + v.outlet + u'\x1f' + v.contact, v);
    cdsQuery.clear();
    for (const Visit& v : std::as_const(ordered))
        cdsQuery.appendRecord({v.date, v.time, v.outlet, v.outletName, v.contact, v.persons, u" "_s});
    cdsQuery.first();
    rgrGrid->reloadRecordSet();
    if (cdsQuery.isEmpty()) {
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        cdsQuery.close();
    }
}
