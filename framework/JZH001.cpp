/*
 * Lets the user pick an outlet and, in some variants, one of its POS numbers. FormCreate fixes the
 * variant, which supplies the list and search statements and decides whether the POS list appears;
 * the outlets then go through runOutlets into cdsGrid. Moving in the outlet grid loads the POS
 * numbers into cdsQuery, and choose() copies the current rows into the shared result slots and
 * closes. m_variant is null until FormCreate has run, so handlers that may come earlier test it.
 */
#include "framework/JZH001.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/LookupState.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfrmJZH001::TfrmJZH001(QWidget* parent)
    : LookupWindow(parent, QStringLiteral("frmJZH001"), QStringLiteral(" [ 영  업  장 ] "),
                   QStringLiteral("edt_search_upjang")) {
    lblSearch = searchLabel();
    edt_search_upjang = searchField();
    rgrGrid->addColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장 코드"), 100);
    rgrGrid->addColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장 명"), 100);
    rgrGrid->setRecordSet(&cdsGrid);
    rgrFGrid = makeLookupGrid(panMain, QStringLiteral("rgrFGrid"));
    rgrFGrid->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS 번호"), 80).bytes(2));
    rgrFGrid->setRecordSet(&cdsQuery);
    listsLayout()->addWidget(rgrFGrid, 1);

    ownQuery(&qryQuery);
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { rgrGridRowChange(); });
    // A double click on a POS number takes the same path as one on an outlet.
    connect(rgrFGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    connect(rgrFGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrFGridKeyDown(*key); });
}

void TfrmJZH001::FormCreate() {
    LookupWindow::FormCreate();
    queueTab(this);
    m_variant = &requireOutletHelpVariant(helpVariant);
    rgrFGrid->setVisible(m_variant->withPosList);
    // The fixed width leaves the remaining room to the POS list; without that list the outlet grid
    // keeps its flexible width.
    if (m_variant->withPosList) rgrGrid->setFixedWidth(291);
    if (!helpSearchText.isEmpty())
        edt_search_upjang->setText(helpSearchText);  // the user starts the search
    else
        runOutlets(m_variant->listSql, {});
}

// Shared by the full list, which passes an empty text, and the search, which passes the trimmed
// entry.
void TfrmJZH001::runOutlets(const QString& sql, const QString& text) {
    qryGrid.setSql(sql);
    bindLookup(qryGrid, {text, {}, {}, {}});
    m_rowsFound = false;  // also when the list cannot be read
    m_rowsFound = listRows();
}

void TfrmJZH001::edt_search_upjangKeyPress(int& key) {
    if (!takeEnter(key) || !m_variant) return;
    runOutlets(m_variant->searchSql, edt_search_upjang->text().trimmed());
    // Returning here skips the clear below, so this handler leaves the typed text in place after a
    // search without rows.
    if (!m_rowsFound) {
        showNothingFound();
        return;
    }
    edt_search_upjang->clear();
}

// The search button runs the search field's Enter.
void TfrmJZH001::search() {
    int key = Qt::Key_Return;
    edt_search_upjangKeyPress(key);
}

void TfrmJZH001::rgrGridRowChange() {
    if (m_variant && m_variant->withPosList) loadPosNumbers();
}

// Reads the POS numbers only when the outlet differs from the one already loaded, so repeated
// notices for the same row cost no query. Without a current outlet the list stays as it is.
void TfrmJZH001::loadPosNumbers() {
    const int row = rgrGrid->currentRow();
    const QString outlet = row < 0 ? QString() : cdsGrid.cellText(row, 0).trimmed();
    if (outlet.isEmpty() || outlet == m_posOutlet) return;
    qryQuery.setSql(QStringLiteral("SELECT POS_NO FROM JA010DT WHERE UPJANG_CODE = :UPJANG_CODE ORDER BY POS_NO"));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), outlet);
    openLookup(qryQuery, cdsQuery);
    rgrFGrid->reloadRecordSet();
    // Recorded last: if the read above ends in an exception, the outlet does not count as loaded
    // and is read again next time.
    m_posOutlet = outlet;
}

// Right moves from the outlets to the POS list when that is shown, and Left in rgrFGridKeyDown
// moves back. Setting key to 0 marks the keystroke as used.
void TfrmJZH001::rgrGridKeyDown(int& key) {
    if (key != Qt::Key_Right || !rgrFGrid->isVisibleTo(this)) {
        LookupWindow::rgrGridKeyDown(key);
        return;
    }
    key = 0;
    rgrFGrid->setFocus(Qt::OtherFocusReason);
}

void TfrmJZH001::rgrFGridKeyDown(int& key) {
    if (key == Qt::Key_Left) {
        key = 0;
        rgrGrid->setFocus(Qt::OtherFocusReason);
    } else if (takeEnter(key)) {
        choose();
    }
}

void TfrmJZH001::bbtOKClick(QObject* sender) {
    LookupWindow::bbtOKClick(sender);
    choose();
}

// The current outlet (and POS number) into the result slots; the window closes.
void TfrmJZH001::choose() {
    const int row = rgrGrid->currentRow();
    // m_rowsFound becomes true only in runOutlets, which runs after m_variant is set, so m_variant
    // needs no test here. Without a row the slots keep their contents.
    if (m_rowsFound && row >= 0) {
        helpResultCode = cdsGrid.cellText(row, 0);
        helpResultName = cdsGrid.cellText(row, 1);
        // Cleared first, so that a variant without POS terminals, or an outlet without POS
        // numbers, does not hand back an earlier number.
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
    LookupWindow::bbtCloseClick(sender);
    edt_search_upjang->clear();
}
