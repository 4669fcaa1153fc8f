/*
 * Lets the user look up one outlet's ski menus by the start of their name and pass the chosen row
 * back through dialogParams. Those slots carry the outlet in and the result out, so their meaning
 * changes once a row is accepted. The search button and Return in the name field both lead to
 * SearchSkiMenus, which fills the grid and sets m_found. OK and a double-click both lead to
 * bbtOKClick, which needs that flag and a current row, looks up the menu's POS button and fills
 * the slots before the base class takes over.
 */
#include "masters/JZH021.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNothingFound = QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오.");

}  // namespace

TfrmJZH021::TfrmJZH021(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH021")) {
    QVBoxLayout* layout = BeginSkiDialog(this);
    // Return in the name field starts the search, so OK must not claim that key as the default
    // button.
    setOkIsDefault(false);
    bbtOK->setText(QStringLiteral("확 인"));
    bbtClose->setText(QStringLiteral("종 료"));
    resize(640, 420);

    auto* bar = new QHBoxLayout;
    lblUpjang = makeNameLabel(panMain, QStringLiteral("lblUpjang"));
    lblUpjang->setFixedWidth(160);
    edtSearchName = makeEdit(panMain, QStringLiteral("edtSearchName"), 30);
    bbtSearch = makeActionButton(panMain, QStringLiteral("bbtSearch"), QStringLiteral("조 회"), 85);
    bar->addWidget(makeCaption(panMain, QStringLiteral("영업장")));
    bar->addWidget(lblUpjang);
    bar->addWidget(makeCaption(panMain, QStringLiteral("메뉴명")));
    bar->addWidget(edtSearchName, 1);
    bar->addWidget(bbtSearch);
    layout->addLayout(bar);

    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    AddSkiMenuGridColumns(rgrGrid);
    layout->addWidget(rgrGrid, 1);

    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { bbtOKClick(rgrGrid); });
}

void TfrmJZH021::FormCreate() {
    TfrmZZH000::FormCreate();
    // The label is also data: bbtOKClick takes the outlet code back out of its parentheses, so the
    // text must stay in the "name(code)" form.
    lblUpjang->setText(dialogParams[1]);
    edtSearchName->setFocus(Qt::OtherFocusReason);
}

bool TfrmJZH021::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field != edtSearchName || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) return false;
    if (edtSearchName->text().isEmpty()) ShowInfo(QStringLiteral("메뉴명을 입력하십시오!"));
    else bbtSearchClick(bbtSearch);
    // True marks the key as handled, including when the field was empty and only the message
    // appeared.
    return true;
}

void TfrmJZH021::bbtSearchClick(QObject*) {
    // Return in the name field comes through here too, so both ways of searching pass the same
    // check on the button.
    requireUsable(bbtSearch);
    SearchSkiMenus();
}

// The menus of the outlet whose names begin with the text as typed, every other condition open.
void TfrmJZH021::SearchSkiMenus() {
    SqlQuery q;
    q.setSql(SkiMenuGridSql(QStringLiteral("A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2")));
    for (const char* name : {"pTICKET_KIND", "pDAESO_CODE", "pMENU_ITEM1", "pMENU_ITEM2", "pUSE_YN"})
        q.setParam(QLatin1String(name), QString());
    q.setParam(QStringLiteral("EMP_NO"), userId);
    // Slot 0 is the outlet code only until bbtOKClick puts a menu code there.
    q.setParam(QStringLiteral("pUPJANG_CODE"), dialogParams[0]);
    q.setParam(QStringLiteral("MENU_NAME"), MenuNamePattern(edtSearchName->text()));
    {
        // The inner block ends the wait cursor before the grid is filled and before the message
        // can open.
        WaitCursor wait;
        q.open();
    }
    rgrGrid->clearRows();
    rgrGrid->appendRecords(q);
    m_found = !q.isEmpty();
    bbtOK->setEnabled(m_found);
    if (!m_found) ShowInfo(kNothingFound);
    else rgrGrid->setFocus(Qt::OtherFocusReason);
}

// The chosen row with the POS menu group and button the menu is placed on (none when it has no
// button).
void TfrmJZH021::bbtOKClick(QObject* sender) {
    const int row = rgrGrid->currentRow();
    // A double-click reaches this handler without the OK button, so disabling the button after an
    // empty search is not enough; the flag and the row are tested here as well.
    if (!m_found || row < 0) {
        ShowInfo(kNothingFound);
        return;
    }
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    SqlQuery q;
    // A menu can sit on several buttons, and the lowest group, then the lowest button, wins:
    // placed at group 02 button 01 and group 01 button 05, it reports group 01 button 05. The
    // inner join means that a button whose group has no JB030MS row counts as no button.
    q.setSql(QStringLiteral("SELECT A.MENU_GROUP_NO, A.MENU_NO, B.MENU_GROUP_NAME FROM JB030DT A "
                            "JOIN JB030MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_GROUP_NO = A.MENU_GROUP_NO "
                            "WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.MENU_CODE = :MENU_CODE "
                            "ORDER BY A.MENU_GROUP_NO, A.MENU_NO LIMIT 1"));
    q.setParam(QStringLiteral("UPJANG_CODE"), TextInParens(lblUpjang->text()));
    q.setParam(QStringLiteral("MENU_CODE"), cell("MENU_CODE"));
    q.open();
    const QString group = q.isEmpty() ? QString() : ParenItem(q.field(2).asString(), q.field(0).asString());
    const QString button = q.isEmpty() ? QString() : q.field(1).asString();

    ClearDialogParams();
    // The opener reads these slots by position, so an index changed here must change there too.
    dialogParams[0] = cell("MENU_CODE");
    dialogParams[1] = cell("MENU_NAME");
    dialogParams[2] = cell("MENU_SHORT_NAME");
    dialogParams[3] = ParenItem(cell("TICKET_KIND_NAME"), cell("TICKET_KIND"));
    dialogParams[4] = ParenItem(cell("DAESO_NAME"), cell("DAESO_CODE"));
    dialogParams[5] = ParenItem(cell("MENU_ITEM1_NAME"), cell("MENU_ITEM1"));
    dialogParams[6] = ParenItem(cell("MENU_ITEM2_NAME"), cell("MENU_ITEM2"));
    dialogParams[7] = cell("UNIT_AMT");
    dialogParams[8] = cell("TICKET_TYPE");
    dialogParams[9] = cell("TICKET_TYPE_NAME");
    dialogParams[10] = ParenItem(cell("TYPE_NAME_1"), cell("TYPE_CODE_1"));
    dialogParams[11] = ParenItem(cell("TYPE_NAME_2"), cell("TYPE_CODE_2"));
    dialogParams[12] = ParenItem(cell("TYPE_NAME_3"), cell("TYPE_CODE_3"));
    dialogParams[13] = group;
    dialogParams[14] = button;
    // The base handler comes last, when all slots are filled; the early return above skips it and
    // leaves the input slots as they were.
    TfrmZZH000::bbtOKClick(sender);
}
