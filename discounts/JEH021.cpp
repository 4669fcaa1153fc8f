/*
 * Lists the discount buttons of one outlet and lets the user edit their order text. The caller
 * sets Outlet before showing the window; showEvent then starts the search, which binds that
 * outlet. Saving goes through the base class, and m_saved records for the caller that a change
 * really went through.
 */
#include "discounts/JEH021.h"
#include "framework/Guard.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

TfrmJEH021* frmJEH021 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJEH021, frmJEH021)

TfrmJEH021::TfrmJEH021(QWidget* parent) : TfrmZZH080(parent, u"frmJEH021"_s) {
    setWindowTitle(u"POS 할인버튼 순서"_s);
    bbtAdd->hide();
    bbtDelete->hide();
    panSearch->hide();  // the outlet comes from the caller

    struct Col {
        const char* field;
        const char* title;
        int width;  // 0: hidden
    };
    static const Col columns[] = {
        {"UPJANG_CODE", "업장코드", 0}, {"MEMBER_NO", "우대번호", 90}, {"MEMBER_NAME", "우대명", 180},
        {"MEMBER_ADD_NO_TITLE", "추가제목", 0}, {"DC_RATE", "대인", 0}, {"SO_DC_RATE", "소인", 0},
        {"ONCE_USE_QTY", "일회", 0}, {"DAILY_USE_QTY", "일", 0}, {"CARD_COMPANY_CODE", "순서", 60},
    };
    // The order column alone stays open for editing, with a limit of 4; the others are locked, and
    // those of width 0 are hidden but still carry their values in the row.
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        if (c.width == 0) column.hide();
        if (qstrcmp(c.field, "CARD_COMPANY_CODE") == 0)
            column.bytes(4);
        else
            column.lock();
        rgrGrid->addColumn(column);
    }
    // The order is sorted as text, so "10" comes before "2" while "02" comes before "10". A
    // missing order counts as empty text, and equal orders fall back to the member number.
    qryQuery.setSql(u"SELECT A.UPJANG_CODE, A.MEMBER_NO,"
                    " (SELECT R.MEMBER_NAME FROM BA040MS R WHERE R.MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
                    " A.MEMBER_ADD_NO_TITLE, A.DC_RATE, A.SO_DC_RATE, A.ONCE_USE_QTY, A.DAILY_USE_QTY,"
                    " A.CARD_COMPANY_CODE FROM JC020MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.USE_YN = 'Y'"
                    " ORDER BY COALESCE(A.CARD_COMPANY_CODE, ''), A.MEMBER_NO"_s);
    prcProc.setProcName(u"PR_JEH021_01"_s);
}

void TfrmJEH021::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"UPJANG_CODE"_s, Outlet.trimmed());
    TfrmZZH080::bbtSearchClick(sender);
}

void TfrmJEH021::bbtSaveClick(QObject* sender) {
    // Posts the grid's pending input first, because the next line asks whether anything was
    // modified.
    rgrGrid->post();
    const bool changed = isModified();
    TfrmZZH080::bbtSaveClick(sender);
    // Only a save that had changes before and has none left after counts; a save with nothing to
    // write, or one that leaves changes behind, does not set the flag.
    if (changed && !isModified()) m_saved = true;
}

// The buttons of the outlet are listed as soon as the window shows.
void TfrmJEH021::showEvent(QShowEvent* event) {
    TfrmZZH080::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimized, and must
    // not reload the list over the user's edits.
    if (event->spontaneous()) return;
    guard([this] {
        // Changes left from an earlier showing are cancelled before the search reads the list
        // again.
        if (bbtCancel->isEnabled()) bbtCancelClick(bbtCancel);
        bbtSearchClick(bbtSearch);
    });
}
