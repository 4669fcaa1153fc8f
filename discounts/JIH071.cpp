/*
 * Lists the BA040MS numbers that start with 70 and hands back the row that is double clicked. The
 * constructor fixes the query and the columns, a search binds just the name pattern, and a double
 * click takes the kind before the base class does the rest. A subclass can pass withPackage as
 * false to get the same screen with blank package values.
 */
#include "discounts/JIH071.h"
#include "discounts/ListColumns.h"
#include "framework/HelpTypes.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Both forms return the same nine columns in the same order, the unread ones as empty strings, so
// one column list serves either query.
QString mastersSql(bool withPackage) {
    const QString package = withPackage ? u"SEX_CODE, USE_DATE_FROM, USE_DATE_TO, MEMBER_GROUP_CODE, GUEST_TYPE, "
                                          "GOLF_CODE, USE_ROOM_TYPE"_s
                                        : u"'' AS SEX_CODE, USE_DATE_FROM, USE_DATE_TO, '' AS MEMBER_GROUP_CODE, "
                                          "GUEST_TYPE, '' AS GOLF_CODE, '' AS USE_ROOM_TYPE"_s;
    return u"SELECT MEMBER_NO, MEMBER_NAME, "_s + package +
           u" FROM BA040MS WHERE MEMBER_NO LIKE '70%' AND MEMBER_NAME LIKE :TEXT ESCAPE '\\' ORDER BY MEMBER_NO DESC"_s;
}

}  // namespace

TfrmJIH071::TfrmJIH071(QWidget* parent) : TfrmJIH071(parent, u"frmJIH071"_s, true) {}

TfrmJIH071::TfrmJIH071(QWidget* parent, const QString& formName, bool withPackage)
    : CodePickerScreen(parent, formName) {
    resize(640, 460);
    edt_pkg_master_name = makeEdit(panSearch, u"edt_pkg_master_name"_s, 30);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"Search"_s));
    line->addWidget(edt_pkg_master_name);
    addSearchCondition(panSearch, line);

    rgrGrid->removeColumns();
    addListColumns(rgrGrid,
                   {{"MEMBER_NO", "PKG관리번호", 90},          {"MEMBER_NAME", "패키지 명", 200},
                    {"SEX_CODE", "   PKG    구분코드", withPackage ? 80 : 0}, {"USE_DATE_FROM", "FROM_DATE", 75},
                    {"USE_DATE_TO", "TO_DATE", 75},           {"MEMBER_GROUP_CODE", "회원구분", 0},
                    {"GUEST_TYPE", "우대구분", 0},             {"GOLF_CODE", "골프코드", 0},
                    {"USE_ROOM_TYPE", "사용가능객실", 0}});
    qryQuery.setSql(mastersSql(withPackage));
}

void TfrmJIH071::FormShow() {
    // Cleared at each show so that the kind of an earlier choice can't outlive it.
    ResultKind.clear();
    CodePickerScreen::FormShow();
}

// An empty text lists every master.
void TfrmJIH071::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"TEXT"_s, containsPattern(edt_pkg_master_name->text().trimmed()));
    CodePickerScreen::bbtSearchClick(sender);
}

void TfrmJIH071::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    // currentRow is negative when no row is current; ResultKind then keeps its value.
    if (row >= 0) ResultKind = rgrGrid->cellText(row, u"SEX_CODE"_s);
    CodePickerScreen::rgrGridDblClick();
}
