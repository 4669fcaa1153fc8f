#include "framework/JZH032.h"
#include "app/ZZD000.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/data/DbError.h"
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

// {COLUMN} is PAKAGE_NO for a text of digits, else PAKAGE_NAME.
const QString kPackages = QStringLiteral(
    "SELECT PAKAGE_NO, PAKAGE_NAME FROM JI010MS WHERE {COLUMN} LIKE :PAKAGE ESCAPE '\\' "
    "AND ((PKG_MASTER_NO = :PAKAGE_MASTER) OR (:PAKAGE_MASTER IS NULL)) ORDER BY 1, 2");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool allDigits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

TfrmJZH032::TfrmJZH032(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH032")) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(492, 273);

    const LookupSearchBar bar = makeLookupSearchBar(this, QStringLiteral(" [ 패 키 지 명 ] "), QStringLiteral("edt_search_pakage"));
    panSearch = bar.panel;
    lbl_00 = bar.frameLabel;
    lbl_00->setObjectName(QStringLiteral("lbl_00"));
    edt_search_pakage = bar.edit;
    bbtSearch = bar.button;
    edt_pkg_master = new QLineEdit(panSearch);
    edt_pkg_master->setObjectName(QStringLiteral("edt_pkg_master"));
    edt_pkg_master->hide();
    frameLayout->insertWidget(0, panSearch);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeLookupGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->addColumn(GridColumn(QStringLiteral("PAKAGE_NO"), QStringLiteral("패키지번호"), 100).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("PAKAGE_NAME"), QStringLiteral("패키지명"), 300).bytes(0));
    rgrGrid->setRecordSet(&cdsGrid);
    mainLayout->addWidget(rgrGrid);

    ownQuery(&qryGrid);
    popHotkeySearch = addHotkey(popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                                [this](QObject* item) { bbtSearchClick(item); });
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    edt_search_pakage->installEventFilter(this);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    connect(rgrGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrGridKeyDown(*key); });
}

// A text of digits searches the package numbers, any other text the names; either matches
// anywhere in the column.
void TfrmJZH032::search() {
    const QString text = edt_search_pakage->text().trimmed();
    QString sql = kPackages;
    sql.replace(QStringLiteral("{COLUMN}"), allDigits(text) ? QStringLiteral("PAKAGE_NO") : QStringLiteral("PAKAGE_NAME"));
    qryGrid.setSql(sql);
    qryGrid.setParam(QStringLiteral("PAKAGE"), containsPattern(text));
    qryGrid.setParam(QStringLiteral("PAKAGE_MASTER"), edt_pkg_master->text().trimmed());
    openLookup(qryGrid, cdsGrid);
    rgrGrid->reloadRecordSet();
    if (cdsGrid.isEmpty())
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    else
        edt_search_pakage->clear();
}

void TfrmJZH032::bbtSearchClick(QObject*) {
    requireUsable(bbtSearch);
    search();
}

void TfrmJZH032::edt_search_pakageKeyPress(int& key) {
    if (!isEnter(key)) return;
    key = 0;  // Enter makes no character
    search();
}

void TfrmJZH032::rgrGridKeyDown(int& key) {
    if (!isEnter(key)) return;
    key = 0;
    bbtOKClick(bbtOK);
}

void TfrmJZH032::rgrGridDblClick() { bbtOKClick(bbtOK); }

// The current package; without one there is nothing to choose.
void TfrmJZH032::bbtOKClick(QObject* sender) {
    requireUsable(bbtOK);
    const int row = rgrGrid->currentRow();
    if (row < 0) silentAbort();
    ResultCode = cdsGrid.cellText(row, 0);
    ResultName = cdsGrid.cellText(row, 1);
    TfrmZZH000::bbtOKClick(sender);
}

bool TfrmJZH032::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edt_search_pakage && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (isEnter(key)) {
            guard([&] { edt_search_pakageKeyPress(key); });
            return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}

bool PickPackage(QString& code, QString& name, const QString& masterNo) {
    QPointer<TfrmJZH032> window = createForm<TfrmJZH032>();
    window->edt_search_pakage->setText(name);
    window->edt_pkg_master->setText(masterNo);
    const bool chosen = Modal::exec(window) == QDialog::Accepted && window;
    if (chosen) {
        code = window->ResultCode;
        name = window->ResultName;
    }
    delete window.data();
    return chosen;
}

void PackageName(const QString& packageNo, QString& name) {
    if (packageNo.trimmed().isEmpty()) return;
    name.clear();
    try {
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
