/*
 * Lists and edits the comments kept per member, with an optional member filter and a search window
 * that supplies member numbers. The filter text feeds two queries of different precision: the list
 * uses its first eight characters, the name label beside it uses the whole text. Saving runs on
 * into cancelling and searching, so the grid ends up showing rows read anew from the database.
 */
#include "discounts/JES090.h"
#include "framework/RecordKey.h"
#include "discounts/JEH040.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJES090* frmJES090 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJES090, frmJES090)

namespace {

constexpr int kMainPart = 8;  // a comment belongs to the first eight characters of the number

}  // namespace

TfrmJES090::TfrmJES090(QWidget* parent) : TfrmZZI090(parent, u"frmJES090"_s) {
    setWindowTitle(u"POS 회원 코멘트 등록"_s);
    edt_member_no = makeEdit(panSearch, u"edt_member_no"_s, 10);
    edt_member_no->setFixedWidth(100);
    sbt_member_no = new QToolButton(panSearch);
    sbt_member_no->setObjectName(u"sbt_member_no"_s);
    sbt_member_no->setText(u"…"_s);
    sbt_member_no->setFocusPolicy(Qt::NoFocus);
    lbl_member_name = makeNameLabel(panSearch, u"lbl_member_name"_s);
    lbl_member_name->setFixedWidth(kNameLabelWidth);
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(makeCaption(panSearch, u"회원번호"_s));
    line->addWidget(edt_member_no);
    line->addWidget(sbt_member_no);
    line->addWidget(lbl_member_name);
    addSearchCondition(panSearch, line);

    // bbtAddClick writes the chosen member into columns 0 and 1 by position, so these two must
    // stay first and in this order.
    rgrGrid->addColumn(GridColumn(u"MEMBER_NO"_s, u"회원번호"_s, 100).lock().bytes(0));
    rgrGrid->addColumn(GridColumn(u"MEMBER_NAME"_s, u"회원명"_s, 120).lock().bytes(0));
    rgrGrid->addColumn(GridColumn(u"MEM_COMMENT"_s, u"POS 회원 COMMENT"_s, 420).bytes(100));
    // The number shown is main part and sequence joined; COALESCE keeps a row whose sequence is
    // NULL, since joining with NULL gives NULL in standard SQL. The filter tests the main part
    // alone, so one number brings up all of its sequences.
    qryQuery.setSql(u"SELECT A.MEMBER_NO || COALESCE(A.MEMBER_SEQ, '') AS MEMBER_NO,"
                    " (SELECT B.MEMBER_NAME FROM BA020MS B WHERE B.MEMBER_NO = A.MEMBER_NO || COALESCE(A.MEMBER_SEQ, ''))"
                    " AS MEMBER_NAME, A.MEM_COMMENT FROM AA030MS A"
                    " WHERE (:MEMBER_NO IS NULL OR A.MEMBER_NO = :MEMBER_NO) ORDER BY 1"_s);
    prcProc.setProcName(u"PR_JES090_01"_s);
    // The whole member number as listed; the procedure splits it.
    RecordKey::inGrid(this, rgrGrid, u"AA030MS"_s, {{u"MEMBER_NO"_s, u"MEMBER_NO"_s}});

    onClick(sbt_member_no, [this] { sbt_member_noClick(sbt_member_no); });
    connect(edt_member_no, &QLineEdit::textChanged, this, [this] { guard([this] { edt_member_noChange(); }); });
}

void TfrmJES090::bbtSearchClick(QObject* sender) {
    // A typed "1234567801" is bound as "12345678". The query compares for equality, so a shorter
    // text is not treated as a prefix.
    qryQuery.setParam(u"MEMBER_NO"_s, edt_member_no->text().trimmed().left(kMainPart));
    TfrmZZI090::bbtSearchClick(sender);
}

// After the save (or after its question was declined) the grid is cancelled, which asks before
// dropping changes still unsaved, and searched again.
void TfrmJES090::bbtSaveClick(QObject* sender) {
    TfrmZZI090::bbtSaveClick(sender);
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

void TfrmJES090::bbtAddClick(QObject* sender) {
    // The base adds the row first, because the member is then written into the grid's current row.
    TfrmZZI090::bbtAddClick(sender);
    const std::unique_ptr<TfrmJEH040> window(createForm<TfrmJEH040>());
    Modal::exec(window.get());
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    rgrGrid->setCell(row, 0, window->ResultNo);
    rgrGrid->setCell(row, 1, window->ResultName);
}

void TfrmJES090::sbt_member_noClick(QObject*) {
    const std::unique_ptr<TfrmJEH040> window(createForm<TfrmJEH040>());
    Modal::exec(window.get());
    if (window->ResultNo.isEmpty()) return;
    // setText fires edt_member_noChange, which looks the name up and sets the label; the window's
    // own name is written afterwards and so is the one that stays.
    edt_member_no->setText(window->ResultNo);
    lbl_member_name->setText(window->ResultName);
}

// Runs on each change of the text, typed or set by code. While the text matches no member the
// label is emptied, so a name never stands beside another number.
void TfrmJES090::edt_member_noChange() {
    const QString number = edt_member_no->text().trimmed();
    qryTemp.setSql(u"SELECT MEMBER_NAME FROM BA020MS A WHERE MEMBER_NO = :MEMBER_NO"_s);
    qryTemp.setParam(u"MEMBER_NO"_s, number);
    qryTemp.open();
    lbl_member_name->setText(qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0));
    qryTemp.close();
}
