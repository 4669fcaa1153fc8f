/*
 * Shows the BA040MS numbers that start with 52 in an editable grid that doubles as a picker. The
 * list is searched as soon as the window is shown and again after a save, both times with the text
 * in edt_search. A double click sets ResultKind and leaves the rest of the choice to the base
 * class; PickPackageMaster wraps the whole round for callers that just want the three values.
 */
#include "discounts/JIH090.h"
#include "framework/Form.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJIH090* frmJIH090 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIH090, frmJIH090)

namespace {

const QString kMastersSql =
    u"SELECT MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_FROM, USE_DATE_TO, MEMBER_GROUP_CODE, GUEST_TYPE, GOLF_CODE, "
    "USE_ROOM_TYPE FROM BA040MS WHERE MEMBER_NO LIKE '52%' AND MEMBER_NAME LIKE :TEXT ESCAPE '\\' "
    "ORDER BY MEMBER_NO DESC"_s;

}  // namespace

TfrmJIH090::TfrmJIH090(QWidget* parent) : CodePickerScreen(parent, u"frmJIH090"_s) {
    setWindowTitle(u"패키지 마스타 번호"_s);
    resize(720, 480);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->show();
    edt_search = makeEdit(panSearch, u"edt_search"_s, 30);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"Search "_s));
    line->addWidget(edt_search);
    addSearchCondition(panSearch, line);

    rgrGrid->removeColumns();
    struct Col {
        const char* field;
        const char* title;
        int width;  // 0: hidden
        int bytes;
    };
    // Fields with width 0 are still added, as hidden columns, so the grid has a column for each of
    // the nine fields of the query.
    static const Col columns[] = {
        {"MEMBER_NO", "PKG마스타번호", 90, 10},       {"MEMBER_NAME", "패키지 명", 220, 50},
        {"SEX_CODE", "   PKG    구분코드", 90, 4},    {"USE_DATE_FROM", "FROM_DATE", 80, 8},
        {"USE_DATE_TO", "TO_DATE", 80, 8},            {"MEMBER_GROUP_CODE", "회원구분", 0, 5},
        {"GUEST_TYPE", "우대구분", 0, 3},              {"GOLF_CODE", "골프코드", 0, 10},
        {"USE_ROOM_TYPE", "사용가능객실", 0, 20},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(c.bytes);
        if (c.width == 0) column.hide();
        rgrGrid->addColumn(column);
    }
    // The grid is opened for editing, but column 0, MEMBER_NO, stays locked because it is the key
    // of the row.
    rgrGrid->setColumnReadOnly(0, true);
    rgrGrid->setReadOnly(false);
    rgrGrid->setRowSelect(false);
    qryQuery.setSql(kMastersSql);
    prcProc.setProcName(u"PR_JIH090_01"_s);
}

void TfrmJIH090::FormShow() {
    ResultKind.clear();
    CodePickerScreen::FormShow();
    guard([this] { bbtSearchClick(bbtSearch); });
}

// The search text is found anywhere in the name; an empty text lists every master with a name.
void TfrmJIH090::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"TEXT"_s, containsPattern(edt_search->text().trimmed()));
    CodePickerScreen::bbtSearchClick(sender);
}

void TfrmJIH090::bbtSaveClick(QObject* sender) {
    CodePickerScreen::bbtSaveClick(sender);
    // The search below uses the text still in edt_search, so a master renamed to something that no
    // longer contains it drops out of the list.
    SetSearchMode(true);  // the search button usable again
    bbtSearchClick(bbtSearch);
}

// The masters are edited in the grid: Enter confirms a cell and moves on, as in every editing
// grid, and does not take the row as the choice (which would close the window and drop the edit).
void TfrmJIH090::GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) {
    TfrmZZI090::GridKeyDown(grid, key, shift);
}

void TfrmJIH090::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    // A row without a number is no choice: the base class isn't called and ResultKind stays as it
    // was.
    if (row < 0 || rgrGrid->cellText(row, u"MEMBER_NO"_s).isEmpty()) return;
    ResultKind = rgrGrid->cellText(row, u"SEX_CODE"_s);
    CodePickerScreen::rgrGridDblClick();
}

bool PickPackageMaster(QString& number, QString& name, QString& kind) {
    const std::unique_ptr<TfrmJIH090> window(createForm<TfrmJIH090>());
    Modal::exec(window.get());
    // The results are copied out while the window still exists; it is destroyed on return.
    number = window->ResultCode;
    name = window->ResultName;
    kind = window->ResultKind;
    return !number.isEmpty();
}
