/*
 * Lists coupon numbers by master, number or serial and lets two fields of a number be changed in
 * the grid. The constructor sets up the query, the columns and the procedure on the base class's
 * objects; bbtSearchClick checks that a condition was given, binds the three and leaves the run to
 * the base class. Rows are identified by MEMBER_NO, whose column is locked, while the end of the
 * use period and the remarks stay open for editing.
 */
#include "discounts/JII075.h"
#include "framework/RecordKey.h"
#include "discounts/JIH071.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJII075* frmJII075 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII075, frmJII075)

namespace {

// Serials are digits: ordered by length, then as text, they come in numeric order.
const QString kNumbersSql =
    u"SELECT A.MEMBER_NO, A.MEMBER_NAME, A.PASSWORD_NO AS SEQ, A.COMPANY_NAME AS USE_UPJANG, B.UPJANG_NAME,"
    " A.GUEST_TYPE, Z.DETAIL_NAME AS TYPE_NAME, A.USE_DATE_FROM, A.USE_DATE_TO, A.MEMBER_REMARK"
    " FROM BA040MS A LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.COMPANY_NAME"
    " LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE"
    " WHERE A.MEMBER_NO LIKE '7%'"
    " AND (A.MAIN_MEMBER_NO = :MAIN_MEMBER_NO OR :MAIN_MEMBER_NO IS NULL)"
    " AND (A.MEMBER_NO = :COUPON_NO OR :COUPON_NO IS NULL)"
    " AND (A.PASSWORD_NO = :SEQ_NO OR :SEQ_NO IS NULL)"
    " ORDER BY COALESCE(B.UPJANG_NAME, ''), LENGTH(A.PASSWORD_NO), A.PASSWORD_NO, A.MEMBER_NO"_s;

}  // namespace

TfrmJII075::TfrmJII075(QWidget* parent) : TfrmZZI080(parent, u"frmJII075"_s) {
    setWindowTitle(u"쿠폰번호 조회"_s);
    bbtAdd->hide();
    bbtDelete->hide();

    const LookupField master = addSearchLookup(panSearch, u"패키지마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_name"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_name);
    edt_CouponNo = makeEdit(panSearch, u"edt_CouponNo"_s, 10, true);
    edt_SeqNo = makeEdit(panSearch, u"edt_SeqNo"_s, 5, true);
    for (auto [caption, edit] : {std::pair{u"쿠폰번호"_s, edt_CouponNo}, std::pair{u"일련번호"_s, edt_SeqNo}}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(makeCaption(panSearch, caption));
        line->addWidget(edit);
        addSearchCondition(panSearch, line);
    }

    struct Col {
        const char* field;
        const char* title;
        int width;
        bool editable;
    };
    static const Col columns[] = {
        {"MEMBER_NO", "쿠폰번호", 90, false},       {"MEMBER_NAME", "쿠폰명", 160, false},
        {"SEQ", "일련번호", 60, false},             {"USE_UPJANG", "업장코드", 60, false},
        {"UPJANG_NAME", "업장명", 120, false},      {"GUEST_TYPE", "우대구분코드", 80, false},
        {"TYPE_NAME", "우대구분명", 100, false},    {"USE_DATE_FROM", "사용기간(From)", 90, false},
        {"USE_DATE_TO", "사용기간(To)", 90, true},  {"MEMBER_REMARK", "Remarks", 200, true},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        // The two editable columns get a byte limit, 8 for the date and 200 for the remarks; the
        // locked ones get 0. qstrcmp returns 0 for equal strings, hence the comparisons. A new
        // editable column needs a case of its own here.
        column.bytes(qstrcmp(c.field, "USE_DATE_TO") == 0 ? 8 : qstrcmp(c.field, "MEMBER_REMARK") == 0 ? 200 : 0);
        if (!c.editable) column.lock();
        rgrGrid->addColumn(column);
    }
    qryQuery.setSql(kNumbersSql);
    prcProc.setProcName(u"PR_JII075_01"_s);
    RecordKey::inGrid(this, rgrGrid, u"BA040MS"_s, {{u"MEMBER_NO"_s, u"MEMBER_NO"_s}});
    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
}

void TfrmJII075::bbtSearchClick(QObject* sender) {
    const QString master = edt_pkg_master_no->text().trimmed();
    const QString coupon = edt_CouponNo->text().trimmed();
    const QString serial = edt_SeqNo->text().trimmed();
    // The trimmed texts are tested, so a box holding blanks counts as not filled in. On refusal
    // nothing is bound or run, and the rows of the last search stay.
    if (master.isEmpty() && coupon.isEmpty() && serial.isEmpty()) {
        ShowError(u"조건을 한가지도 입력하지 않았습니다."_s);
        return;
    }
    // Bound before the base search, which runs the query. Each name occurs twice in the SQL, in
    // the comparison and in the test for null that switches the condition off, and is set once
    // here.
    qryQuery.setParam(u"MAIN_MEMBER_NO"_s, master);
    qryQuery.setParam(u"COUPON_NO"_s, coupon);
    qryQuery.setParam(u"SEQ_NO"_s, serial);
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJII075::bbt_pkg_master_noClick(QObject*) {
    // The dialog is owned here and outlives exec, so its results can be read afterwards. They are
    // copied without a test: an empty ResultCode empties the box too, and the focus is then not
    // moved.
    const std::unique_ptr<TfrmJIH071> window(createForm<TfrmJIH071>());
    Modal::exec(window.get());
    edt_pkg_master_no->setText(window->ResultCode);
    lbl_pkg_master_name->setText(window->ResultName);
    if (!window->ResultCode.isEmpty()) edt_SeqNo->setFocus(Qt::OtherFocusReason);
}
