/*
 * Shows the season of one day and the ski menu prices that go with it. The day is held in m_day;
 * ShowDaySeason turns it into the date, season code and season name on screen, and the search
 * reads the season code back from that field, so the calendar look-up has to come before the
 * search. The search result reaches the grid through cdsGrid, which reads from qryGrid, while the
 * calendar uses the separate qryQuery. The outlet, menu and ticket kind fields share one look-up
 * handler each between the keyboard and their help button.
 */
#include "masters/JZH006.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "masters/SkiMenus.h"
#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both have
// to be tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A read-only line edit still takes the focus by click and Tab; NoFocus keeps it out of the tab
// order as well, so the user moves between the fields that can be filled in.
QLineEdit* readOnlyField(QWidget* parent, const QString& name, int width) {
    QLineEdit* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

// The widgets are made before the handlers at the end are connected, because those copy the edit
// pointers as they are at that moment.
TfrmJZH006::TfrmJZH006(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmJZH006")) {
    setWindowTitle(QStringLiteral("당일 시즌 구분 및 적용 요금 조회"));
    resize(960, 600);
    bbtOK->hide();
    // Hiding the OK button does not switch off the menu action, so that is disabled separately.
    // The action is found by its object name and used at once, so the name here must match the one
    // under popHotkey.
    popHotkey->findChild<QAction*>(QStringLiteral("popHotkeyOK"))->setEnabled(false);
    setOkIsDefault(false);

    // QWIDGETSIZE_MAX is Qt's value for no maximum, which lets the panel grow to the two rows of
    // conditions added below.
    panSearch->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* conditions = new QWidget(panSearch);
    auto* grid = new QGridLayout(conditions);
    grid->setContentsMargins(0, 0, 0, 0);
    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), conditions);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(90);
    edt_season_code = readOnlyField(conditions, QStringLiteral("edt_season_code"), 40);
    edt_season_gubun = readOnlyField(conditions, QStringLiteral("edt_season_gubun"), 120);
    grid->addWidget(makeCaption(conditions, QStringLiteral("적 용 요 일")), 0, 0);
    grid->addWidget(med_sale_date, 0, 1);
    grid->addWidget(makeCaption(conditions, QStringLiteral("시즌 적용 구분")), 0, 2);
    auto* season = new QHBoxLayout;
    season->addWidget(edt_season_code);
    season->addWidget(edt_season_gubun);
    season->addStretch(1);
    // The season fields span columns 3 to 5, the width that the menu field and the ticket kind
    // with its caption take up in the next row.
    grid->addLayout(season, 0, 3, 1, 3);

    // Builds one search condition and stores its three widgets in the members passed by reference.
    // The caption goes into the given column and the edit, help button and name label together
    // into the next one, so a condition takes two columns: starting at 0, 2 and 4 they fill
    // columns 0 to 5.
    auto pair = [&](int row, int column, const QString& caption, const char* edit, int bytes, const char* help,
                    const char* label, QLineEdit*& e, QPushButton*& h, QLabel*& l) {
        e = makeEdit(conditions, QLatin1String(edit), bytes, true);
        e->setFixedWidth(60);
        h = makeHelpButton(conditions, QLatin1String(help));
        l = makeNameLabel(conditions, QLatin1String(label));
        l->setFixedWidth(130);
        auto* line = new QHBoxLayout;
        line->addWidget(e);
        line->addWidget(h);
        line->addWidget(l);
        grid->addWidget(makeCaption(conditions, caption), row, column);
        grid->addLayout(line, row, column + 1);
    };
    pair(1, 0, QStringLiteral("영  업  장"), "edt_search_upjang_code", 4, "bbt_search_upjang_code",
         "lbl_search_upjang_name", edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    pair(1, 2, QStringLiteral("메뉴코드"), "edt_search_menu_code", 13, "bbt_search_menu_code", "lbl_search_menu_name",
         edt_search_menu_code, bbt_search_menu_code, lbl_search_menu_name);
    pair(1, 4, QStringLiteral("권   종"), "edt_ticket_kind_code", 2, "bbt_ticket_kind_code", "lbl_ticket_kind_name",
         edt_ticket_kind_code, bbt_ticket_kind_code, lbl_ticket_kind_name);
    // Index 0 puts the conditions ahead of what the panel already holds. The cast is unchecked and
    // relies on the panel having a box layout.
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, conditions);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(4, 4, 4, 4);
    rgrGrid = new DataGrid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    AddSkiMenuListColumns(rgrGrid,
                          {{"UPJANG_CODE", "영업장코드", 70}, {"UPJANG_NAME", "영업장 명", 120}, {"MENU_CODE", "메뉴코드", 80},
                           {"MENU_NAME", "메뉴   명", 160}, {"TICKET_KIND_NAME", "권종", 80}, {"DAESO_NAME", "대/소 구분", 70},
                           {"UNIT_AMT", "판매단가", 80}, {"MENU_ITEM1_NAME", "시즌구분", 80},
                           {"MENU_ITEM2_NAME", "휴일구분", 80}, {"USE_YN", "사용여부", 60}},
                          true);
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
    rgrGrid->setRecordSet(&cdsGrid);
    // The grid reloads its rows when cdsGrid reports a change, which is why the search opens and
    // closes cdsGrid without filling the grid itself.
    cdsGrid.setChangeHandler([this] { rgrGrid->reloadRecordSet(); });
    layout->addWidget(rgrGrid);

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    bbtExcel->setEnabled(false);
    addBarButton(bbtExcel);

    ownQuery(&qryGrid);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    for (auto [edit, help] : {std::pair{edt_search_upjang_code, bbt_search_upjang_code},
                              std::pair{edt_search_menu_code, bbt_search_menu_code},
                              std::pair{edt_ticket_kind_code, bbt_ticket_kind_code}})
        onClick(help, [this, edit] {
            // The key is set anew for every click because the handlers take it by reference and
            // may change it. With the F1 value the button takes the same path as the key.
            helpKey = kHelpKeyF1;
            if (edit == edt_search_upjang_code) edt_search_upjang_codeKeyDown(helpKey);
            else if (edit == edt_search_menu_code) edt_search_menu_codeKeyDown(helpKey);
            else edt_ticket_kind_codeKeyDown(helpKey);
        });
}

void TfrmJZH006::FormCreate() {
    TfrmZZH010::FormCreate();
    // The day has to be set before ShowDaySeason, which uses it as the parameter of its query.
    m_day = TodayYmd();
    ShowDaySeason();
}

// The day's season from the calendar; a day without a calendar row leaves the date, the season
// code and its name empty.
void TfrmJZH006::ShowDaySeason() {
    // The season name comes from a subselect and not from a join, so a calendar row whose season
    // code has no entry in the code table is still found.
    qryQuery.setSql(QStringLiteral(
        "SELECT CALN_DATE, SKI_MENU_ITEM1, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = SKI_MENU_ITEM1) "
        "AS SKI_MENU_ITEM1_NAME FROM ZX020MS WHERE CALN_DATE = :CALN_DATE"));
    qryQuery.setParam(QStringLiteral("CALN_DATE"), m_day);
    qryQuery.open();
    // The fields are read only when a row exists, and before the query is closed. Without a row
    // m_day keeps the day that was asked for although the date field goes blank.
    const bool found = !qryQuery.isEmpty();
    med_sale_date->setText(found ? DashDate(qryQuery.field(0).asString()) : QString());
    edt_season_code->setText(found ? qryQuery.field(1).asString() : QString());
    edt_season_gubun->setText(found ? qryQuery.field(2).asString() : QString());
    qryQuery.close();
}

// The date typed becomes the day when it is one (otherwise the user is told).
bool TfrmJZH006::takeDate() {
    // A text that is no date leaves m_day and the season fields as they were. A valid date without
    // a calendar row still returns true, after ShowDaySeason has blanked the fields.
    if (!IsDateText(med_sale_date->maskedText())) return false;
    m_day = UnmaskDate(med_sale_date->maskedText());
    ShowDaySeason();
    return true;
}

void TfrmJZH006::med_sale_dateKeyDown(int& key) {
    if (!isEnter(key)) return;
    // Zero tells editFieldKeyPress that the key has been dealt with. It is set before the date is
    // checked, so Enter on a wrong date is used up too and the focus stays in the field.
    key = 0;
    if (takeDate()) edt_search_upjang_code->setFocus(Qt::TabFocusReason);
}

// The search takes the date as the field shows it, so that the season and the holiday class
// always belong to one day. An empty date field (a day without a calendar row) has no holiday
// class: every class is listed.
void TfrmJZH006::bbtSearchClick(QObject* sender) {
    TfrmZZH010::bbtSearchClick(sender);
    const bool noDate = med_sale_date->isBlank();
    // This catches a date that was typed without Enter. With m_day at 20240105 and the field
    // changed to 6 January 2024, the unmasked text 20240106 differs, so takeDate loads the new
    // season first; a wrong date ends the search with the old list still in place. An unchanged
    // date costs no second calendar query.
    if (!noDate && UnmaskDate(med_sale_date->maskedText()) != m_day && !takeDate()) return;
    // One of outlet, menu or season is enough, and a ticket kind alone is not. The season is
    // tested after the date has been taken over, so it is that of the new day.
    if (edt_search_upjang_code->text().trimmed().isEmpty() && edt_search_menu_code->text().trimmed().isEmpty() &&
        edt_season_code->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("검색 조건을 입력하십시오."));
        return;
    }
    cdsGrid.close();
    qryGrid.setSql(SkiMenuListSql(true, QStringLiteral("A.UPJANG_CODE, A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2")));
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_CODE"), edt_search_menu_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM1"), edt_season_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM2"), noDate ? QString() : SkiDayItem(m_day));
    qryGrid.setParam(QStringLiteral("TICKET_KIND"), edt_ticket_kind_code->text().trimmed());
    try {
        // The wait cursor object lives inside the try block, so it is destroyed before the error
        // message opens. The exception is then passed on, and the lines below run only after a
        // successful open.
        WaitCursor wait;
        cdsGrid.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    // Set in both directions, so an empty result after a full one disables the export again.
    bbtExcel->setEnabled(!cdsGrid.isEmpty());
    if (cdsGrid.isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

// The shown columns with their titles in row 1 and a record a row from row 2.
void TfrmJZH006::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    QStringList titles;
    QList<int> columns;
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        if (!rgrGrid->isColumnVisible(c)) continue;
        // The index and the title are added in the same step, so the cells gathered below line up
        // with the titles. With columns 0, 1 and 2 and column 1 hidden, the list is 0 and 2 and a
        // row has two cells.
        columns.append(c);
        titles.append(rgrGrid->columnTitle(c));
    }
    QList<QStringList> rows;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns) cells.append(rgrGrid->shownText(r, c));
        rows.append(cells);
    }
    WaitCursor wait;
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}

// ------------------------------------------------------------------ look-ups

void TfrmJZH006::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("6"), edt_search_upjang_code, lbl_search_upjang_name);
    // The focus goes on when the look-up has found something, so this call has to follow it. The
    // three handlers lead from outlet to menu to ticket kind to the search button.
    FocusEditIfFound(edt_search_menu_code);
}

void TfrmJZH006::edt_search_menu_codeKeyDown(int& key) {
    QString trigger;
    HelpTrigger(key, trigger);
    // The outlet is demanded only when the key really asks for a look-up; other keys pass without
    // the message.
    if (!trigger.isEmpty() && edt_search_upjang_code->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("영업장 정보가 있어야 조회가 가능합니다."));
        return;
    }
    // The outlet is not an argument of OpenCodeHelp; it is handed over in this shared variable,
    // which therefore has to be set before the call.
    helpOutletCode = edt_search_upjang_code->text().trimmed();
    QString result;
    OpenCodeHelp(key, QStringLiteral("8"), QStringLiteral("99"), result, edt_search_menu_code->text(),
                 edt_search_menu_code->text(), QStringLiteral("JB010MS"), QStringLiteral("MENU_NAME"),
                 lbl_search_menu_name->text());
    // ApplyHelpResult is given the label and not the result, so the result has to be in the label
    // first.
    lbl_search_menu_name->setText(result);
    ApplyHelpResult(edt_search_menu_code, lbl_search_menu_name);
    FocusEditIfFound(edt_ticket_kind_code);
}

void TfrmJZH006::edt_ticket_kind_codeKeyDown(int& key) {
    LookUpCode(key, QStringLiteral("10"), QStringLiteral("I0005"), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
               edt_ticket_kind_code, lbl_ticket_kind_name);
    FocusEditIfFound(bbtSearch);
}

bool TfrmJZH006::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    if (field == med_sale_date) {
        med_sale_dateKeyDown(key);
        return key == 0;
    }
    if (field != edt_search_upjang_code && field != edt_search_menu_code && field != edt_ticket_kind_code) return false;
    if (!isHelpKeyPress(event)) return false;
    // Decided before the handlers run, because they take the key by reference and may change it.
    // Help keys other than F1 and Enter still reach the handler, but false is returned for them.
    const bool lookUp = key == Qt::Key_F1 || isEnter(key);
    if (field == edt_search_upjang_code) edt_search_upjang_codeKeyDown(key);
    else if (field == edt_search_menu_code) edt_search_menu_codeKeyDown(key);
    else edt_ticket_kind_codeKeyDown(key);
    return lookUp;
}
