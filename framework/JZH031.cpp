#include "framework/JZH031.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPointer>

namespace {

constexpr int kOutletMenuHelp = 100;

const QString kAllMenus = QStringLiteral(
    "SELECT MENU_CODE, MENU_NAME FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE "
    "GROUP BY MENU_CODE, MENU_NAME ORDER BY MENU_CODE");
const QString kMenusHolding = QStringLiteral(
    "SELECT A.MENU_CODE, A.MENU_NAME FROM JB010MS A, JA010MS B "
    "WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.UPJANG_CODE = B.UPJANG_CODE "
    "AND ((A.MENU_CODE LIKE :TEXT ESCAPE '\\') OR (A.MENU_NAME LIKE :TEXT ESCAPE '\\')) "
    "GROUP BY A.MENU_CODE, A.MENU_NAME ORDER BY A.MENU_CODE");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJZH031::TfrmJZH031(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH031")) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(492, 273);

    const LookupSearchBar bar = makeLookupSearchBar(this, QStringLiteral("[ 메    뉴 ]"), QStringLiteral("edt_search_help_gubun"));
    panSearch = bar.panel;
    lbl_00 = bar.frameLabel;
    lbl_00->setObjectName(QStringLiteral("lbl_00"));
    edt_search_help_gubun = bar.edit;
    bbtSearch = bar.button;
    frameLayout->insertWidget(0, panSearch);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeLookupGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 100).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴  명"), 300).bytes(0));
    rgrGrid->setRecordSet(&cdsGrid);
    mainLayout->addWidget(rgrGrid);

    ownQuery(&qryGrid);
    popHotkeySearch = addHotkey(popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                                [this](QObject* item) { bbtSearchClick(item); });
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    edt_search_help_gubun->installEventFilter(this);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    connect(rgrGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrGridKeyDown(*key); });
}

void TfrmJZH031::FormCreate() {
    TfrmZZH000::FormCreate();
    queueTab(this);
    edt_search_help_gubun->setText(SearchText);
}

void TfrmJZH031::search() {
    const QString text = edt_search_help_gubun->text();
    edt_search_help_gubun->clear();
    qryGrid.setSql(text.isEmpty() ? kAllMenus : kMenusHolding);
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), TargetOutlet);
    if (!text.isEmpty()) qryGrid.setParam(QStringLiteral("TEXT"), containsPattern(text));
    openLookup(qryGrid, cdsGrid);
    rgrGrid->reloadRecordSet();
    if (cdsGrid.isEmpty()) ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
}

void TfrmJZH031::bbtSearchClick(QObject*) {
    requireUsable(bbtSearch);
    search();
}

void TfrmJZH031::edt_search_help_gubunKeyPress(int& key) {
    if (!isEnter(key)) return;
    key = 0;  // Enter makes no character
    search();
}

void TfrmJZH031::rgrGridKeyDown(int& key) {
    if (!isEnter(key)) return;
    key = 0;
    bbtOKClick(bbtOK);
}

void TfrmJZH031::rgrGridDblClick() { bbtOKClick(bbtOK); }

// The current menu; without one there is nothing to choose.
void TfrmJZH031::bbtOKClick(QObject* sender) {
    requireUsable(bbtOK);
    const int row = rgrGrid->currentRow();
    if (row < 0) silentAbort();
    ResultCode = cdsGrid.cellText(row, 0);
    ResultName = cdsGrid.cellText(row, 1);
    TfrmZZH000::bbtOKClick(sender);
}

bool TfrmJZH031::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edt_search_help_gubun && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (isEnter(key)) {
            guard([&] { edt_search_help_gubunKeyPress(key); });
            return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}

bool PickOutletMenu(QString& searchText, QString& outletCode, QString& code, QString& name) {
    helpType = kOutletMenuHelp;
    QPointer<TfrmJZH031> window = new TfrmJZH031;
    window->TargetOutlet = outletCode;
    window->SearchText = searchText;
    window->ensureCreated();
    const bool chosen = Modal::exec(window) == QDialog::Accepted && window;
    if (chosen) {
        code = window->ResultCode;
        name = window->ResultName;
    }
    delete window.data();
    return chosen;
}
