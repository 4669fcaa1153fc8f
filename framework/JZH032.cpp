/*
 * Lists packages for the user to pick one, and reads the name of a known package number.
 * PickPackage puts the search text and the master number into the window's fields; search()
 * chooses the column from the text and fills the grid, and bbtOKClick takes the current row into
 * the results. PackageName works without the window and has its own query.
 */
#include "framework/JZH032.h"
#include "framework/session/ZZD000.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/Modal.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QLabel>
#include <QLineEdit>

namespace {

// {COLUMN} is PAKAGE_NO for a text of digits, else PAKAGE_NAME.
const QString kPackages = QStringLiteral(
    "SELECT PAKAGE_NO, PAKAGE_NAME FROM JI010MS WHERE {COLUMN} LIKE :PAKAGE ESCAPE '\\' "
    "AND ((PKG_MASTER_NO = :PAKAGE_MASTER) OR (:PAKAGE_MASTER IS NULL)) ORDER BY 1, 2");

// Only 0 to 9 count as digits: "12A" gives false at the A. An empty text gives true, so a blank
// search goes by PAKAGE_NO.
bool allDigits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

TfrmJZH032::TfrmJZH032(QWidget* parent)
    : LookupWindow(parent, QStringLiteral("frmJZH032"), QStringLiteral(" [ 패 키 지 명 ] "),
                   QStringLiteral("edt_search_pakage")) {
    lbl_00 = searchLabel();
    lbl_00->setObjectName(QStringLiteral("lbl_00"));
    edt_search_pakage = searchField();
    edt_pkg_master = new QLineEdit(panSearch);
    edt_pkg_master->setObjectName(QStringLiteral("edt_pkg_master"));
    edt_pkg_master->hide();
    rgrGrid->addColumn(GridColumn(QStringLiteral("PAKAGE_NO"), QStringLiteral("패키지번호"), 100).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("PAKAGE_NAME"), QStringLiteral("패키지명"), 300).bytes(0));
    rgrGrid->setRecordSet(&cdsGrid);
}

// A text of digits searches the package numbers, any other text the names; either matches
// anywhere in the column.
void TfrmJZH032::search() {
    const QString text = edt_search_pakage->text().trimmed();
    QString sql = kPackages;
    // A column name cannot be a bound parameter, so one of two fixed names is put into the text;
    // the typed text itself is bound.
    sql.replace(QStringLiteral("{COLUMN}"), allDigits(text) ? QStringLiteral("PAKAGE_NO") : QStringLiteral("PAKAGE_NAME"));
    qryGrid.setSql(sql);
    qryGrid.setParam(QStringLiteral("PAKAGE"), containsPattern(text));
    qryGrid.setParam(QStringLiteral("PAKAGE_MASTER"), edt_pkg_master->text().trimmed());
    // The text stays in the field when nothing is found, so it can be corrected.
    if (!listRows())
        showNothingFound();
    else
        edt_search_pakage->clear();
}

void TfrmJZH032::edt_search_pakageKeyPress(int& key) {
    if (takeEnter(key)) search();
}

// The current package; without one there is nothing to choose.
void TfrmJZH032::bbtOKClick(QObject* sender) {
    takeCurrentRow(ResultCode, ResultName);
    LookupWindow::bbtOKClick(sender);
}

bool PickPackage(QString& code, QString& name, const QString& masterNo) {
    auto* window = createForm<TfrmJZH032>();
    window->edt_search_pakage->setText(name);
    window->edt_pkg_master->setText(masterNo);
    return Modal::execAndFree(window, [&] {
        code = window->ResultCode;
        name = window->ResultName;
    });
}

void PackageName(const QString& packageNo, QString& name) {
    // The return comes before name is cleared, which is what keeps the caller's name for a blank
    // number.
    if (packageNo.trimmed().isEmpty()) return;
    name.clear();
    try {
        // Connecting is inside the try too, so a DbError from it also ends in an empty name.
        ConnectDatabase();
        SqlQuery query;
        query.setSql(QStringLiteral("SELECT PAKAGE_NAME FROM JI010MS WHERE PAKAGE_NO = :PAKAGE_NO"));
        query.setParam(QStringLiteral("PAKAGE_NO"), packageNo.trimmed());
        query.open();
        if (!query.isEmpty()) name = query.field(0).asString();
    } catch (const DbError&) {
        name.clear();  // a name that cannot be read is no name
    }
}
