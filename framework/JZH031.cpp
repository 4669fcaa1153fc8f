/*
 * Lets the user pick one menu of an outlet. PickOutletMenu fills the window's outlet and search
 * text before ensureCreated, because FormCreate copies the search text into the field. search()
 * turns the field's text into one of two statements, and bbtOKClick puts the current row into the
 * result fields, which the callback copies to the caller.
 */
#include "framework/JZH031.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kOutletMenuHelp = 100;

const QString kAllMenus = QStringLiteral(
    "SELECT MENU_CODE, MENU_NAME FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE "
    "GROUP BY MENU_CODE, MENU_NAME ORDER BY MENU_CODE");
// The join drops menus whose outlet has no row in JA010MS; GROUP BY folds repeated pairs of code
// and name into one line.
const QString kMenusHolding = QStringLiteral(
    "SELECT A.MENU_CODE, A.MENU_NAME FROM JB010MS A, JA010MS B "
    "WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.UPJANG_CODE = B.UPJANG_CODE "
    "AND ((A.MENU_CODE LIKE :TEXT ESCAPE '\\') OR (A.MENU_NAME LIKE :TEXT ESCAPE '\\')) "
    "GROUP BY A.MENU_CODE, A.MENU_NAME ORDER BY A.MENU_CODE");

}  // namespace

TfrmJZH031::TfrmJZH031(QWidget* parent)
    : LookupWindow(parent, QStringLiteral("frmJZH031"), QStringLiteral("[ 메    뉴 ]"),
                   QStringLiteral("edt_search_help_gubun")) {
    lbl_00 = searchLabel();
    lbl_00->setObjectName(QStringLiteral("lbl_00"));
    edt_search_help_gubun = searchField();
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 100).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴  명"), 300).bytes(0));
    rgrGrid->setRecordSet(&cdsGrid);
}

void TfrmJZH031::FormCreate() {
    LookupWindow::FormCreate();
    queueTab(this);
    edt_search_help_gubun->setText(SearchText);
}

void TfrmJZH031::search() {
    const QString text = edt_search_help_gubun->text();
    // The text is copied first, since the field is emptied whether or not rows are found.
    edt_search_help_gubun->clear();
    qryGrid.setSql(text.isEmpty() ? kAllMenus : kMenusHolding);
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), TargetOutlet);
    // kAllMenus has no :TEXT, so the pattern is bound only for kMenusHolding, where one value
    // serves both LIKE tests.
    if (!text.isEmpty()) qryGrid.setParam(QStringLiteral("TEXT"), containsPattern(text));
    if (!listRows()) showNothingFound();
}

void TfrmJZH031::edt_search_help_gubunKeyPress(int& key) {
    if (takeEnter(key)) search();
}

// The current menu; without one there is nothing to choose.
void TfrmJZH031::bbtOKClick(QObject* sender) {
    takeCurrentRow(ResultCode, ResultName);
    LookupWindow::bbtOKClick(sender);
}

// searchText and outletCode are only read here.
bool PickOutletMenu(QString& searchText, QString& outletCode, QString& code, QString& name) {
    helpType = kOutletMenuHelp;
    auto* window = new TfrmJZH031;
    window->TargetOutlet = outletCode;
    window->SearchText = searchText;
    window->ensureCreated();
    return Modal::execAndFree(window, [&] {
        code = window->ResultCode;
        name = window->ResultName;
    });
}
