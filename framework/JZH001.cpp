#include "framework/JZH001.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/grid/DataGrid.h"
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

TfrmJZH001::TfrmJZH001(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH001")) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(492, 273);

    const LookupSearchBar bar = makeLookupSearchBar(this, QStringLiteral(" [ 영  업  장 ] "),
                                                    QStringLiteral("edt_search_upjang"));
    panSearch = bar.panel;
    lblSearch = bar.frameLabel;
    edt_search_upjang = bar.edit;
    bbtSearch = bar.button;
    frameLayout->insertWidget(0, panSearch);

    auto* lists = new QHBoxLayout(panMain);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    rgrGrid = makeLookupGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->addColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장 코드"), 100);
    rgrGrid->addColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장 명"), 100);
    rgrGrid->setRecordSet(&cdsGrid);
    rgrFGrid = makeLookupGrid(panMain, QStringLiteral("rgrFGrid"));
    rgrFGrid->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS 번호"), 80).bytes(2));
    rgrFGrid->setRecordSet(&cdsQuery);
    lists->addWidget(rgrGrid, 1);
    lists->addWidget(rgrFGrid, 1);

    ownQuery(&qryGrid);
    ownQuery(&qryQuery);
    popHotkeySearch = addHotkey(popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                                [this](QObject* item) { bbtSearchClick(item); });
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    edt_search_upjang->installEventFilter(this);
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { rgrGridRowChange(); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    connect(rgrFGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    connect(rgrGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrGridKeyDown(*key); });
    connect(rgrFGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrFGridKeyDown(*key); });
}

void TfrmJZH001::FormCreate() {
    TfrmZZH000::FormCreate();
    queueTab(this);
    m_variant = &requireOutletHelpVariant(helpVariant);
    rgrFGrid->setVisible(m_variant->withPosList);
    if (m_variant->withPosList) rgrGrid->setFixedWidth(291);
    if (!helpSearchText.isEmpty())
        edt_search_upjang->setText(helpSearchText);  // the user starts the search
    else
        runOutlets(m_variant->listSql, {});
}

void TfrmJZH001::runOutlets(const QString& sql, const QString& text) {
    qryGrid.setSql(sql);
    bindLookup(qryGrid, {text, {}, {}, {}});
    m_rowsFound = false;
    openLookup(qryGrid, cdsGrid);
    rgrGrid->reloadRecordSet();
    m_rowsFound = !cdsGrid.isEmpty();
}

void TfrmJZH001::edt_search_upjangKeyPress(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;  // Enter makes no character
    if (!m_variant) return;
    runOutlets(m_variant->searchSql, edt_search_upjang->text().trimmed());
    if (!m_rowsFound) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    edt_search_upjang->clear();
}

void TfrmJZH001::bbtSearchClick(QObject*) {
    requireUsable(bbtSearch);
    int key = Qt::Key_Return;
    edt_search_upjangKeyPress(key);
}

void TfrmJZH001::rgrGridRowChange() {
    if (m_variant && m_variant->withPosList) loadPosNumbers();
}

void TfrmJZH001::loadPosNumbers() {
    const int row = rgrGrid->currentRow();
    const QString outlet = row < 0 ? QString() : cdsGrid.cellText(row, 0).trimmed();
    if (outlet.isEmpty() || outlet == m_posOutlet) return;
    qryQuery.setSql(QStringLiteral("SELECT POS_NO FROM JA010DT WHERE UPJANG_CODE = :UPJANG_CODE ORDER BY POS_NO"));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), outlet);
    openLookup(qryQuery, cdsQuery);
    rgrFGrid->reloadRecordSet();
    m_posOutlet = outlet;
}

void TfrmJZH001::rgrGridKeyDown(int& key) {
    if (key == Qt::Key_Right && rgrFGrid->isVisibleTo(this)) {
        key = 0;
        rgrFGrid->setFocus(Qt::OtherFocusReason);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        choose();
    }
}

void TfrmJZH001::rgrFGridKeyDown(int& key) {
    if (key == Qt::Key_Left) {
        key = 0;
        rgrGrid->setFocus(Qt::OtherFocusReason);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        choose();
    }
}

void TfrmJZH001::rgrGridDblClick() { choose(); }

void TfrmJZH001::bbtOKClick(QObject* sender) {
    TfrmZZH000::bbtOKClick(sender);
    choose();
}

// The current outlet (and POS number) into the result slots; the window closes.
void TfrmJZH001::choose() {
    const int row = rgrGrid->currentRow();
    if (m_rowsFound && row >= 0) {
        helpResultCode = cdsGrid.cellText(row, 0);
        helpResultName = cdsGrid.cellText(row, 1);
        helpResultExtra.clear();
        if (m_variant->withPosList) {
            loadPosNumbers();  // the row-change notice may not have come yet
            const int pos = rgrFGrid->currentRow();
            if (pos >= 0) helpResultExtra = cdsQuery.cellText(pos, 0);
        }
    }
    bbtCloseClick(bbtClose);
}

void TfrmJZH001::bbtCloseClick(QObject* sender) {
    TfrmZZH000::bbtCloseClick(sender);
    edt_search_upjang->clear();
}

bool TfrmJZH001::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edt_search_upjang && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard([&] { edt_search_upjangKeyPress(key); });
            return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}
