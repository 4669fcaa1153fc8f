/*
 * Lists the room rates of one day, narrowed by outlet and four price dimensions. FormCreate fills
 * the combo boxes with items that begin with a code, and the search cuts that code out of the item
 * text again, so the way items are built and the widths used to read them belong together. The
 * search checks the date, runs one joined query and copies its rows into the grid, from which the
 * export is made. Filling the combos and searching share qryQuery, so each use closes it when
 * done.
 */
#include "masters/JZH013.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The first item of the combos that addCondition makes. It is recognised by its position, index 0,
// and not by its text, so real choices have to be added after it.
const QString kNotChosen = QStringLiteral("[선택안함]");

// The room rates of a day: the season each hotel outlet has that day, joined to its rooms menu
// rows of that season; an empty condition matches all.
const QString kRatesSql = QStringLiteral(
    "SELECT A.USE_DATE, A.UPJANG_CODE || ' - ' || COALESCE(G.UPJANG_NAME, '') AS UPJANG_INFO,"
    " B.MENU_CODE || ' - ' || COALESCE(B.MENU_NAME, '') AS MENU_INFO,"
    " C.DETAIL_NAME AS MENU_ITEM1_NAME, D.DETAIL_NAME AS MENU_ITEM2_NAME, E.DETAIL_NAME AS MENU_ITEM3_NAME,"
    " F.DETAIL_NAME AS MENU_ITEM4_NAME, B.UNIT_AMT"
    " FROM CX011MS A"
    " JOIN JB010MS B ON A.UPJANG_CODE = B.UPJANG_CODE AND A.SEASON_CODE = B.MENU_ITEM1"
    " JOIN JA010MS G ON A.UPJANG_CODE = G.UPJANG_CODE"
    " JOIN ZX010MS C ON C.HEAD = 'C0012' AND C.DETAIL = B.MENU_ITEM1"
    " JOIN ZX010MS D ON D.HEAD = 'Z0006' AND D.DETAIL = B.MENU_ITEM2"
    " JOIN ZX010MS E ON E.HEAD = 'DA009' AND E.DETAIL = B.MENU_ITEM3"
    " JOIN ZX010MS F ON F.HEAD = 'C0019' AND F.DETAIL = B.MENU_ITEM4"
    " WHERE A.USE_DATE = :USE_DATE"
    " AND (:UPJANG_CODE IS NULL OR B.UPJANG_CODE = :UPJANG_CODE)"
    " AND (:MENU_CODE IS NULL OR B.MENU_CODE = :MENU_CODE)"
    " AND (:MENU_ITEM1 IS NULL OR B.MENU_ITEM1 = :MENU_ITEM1)"
    " AND (:MENU_ITEM2 IS NULL OR B.MENU_ITEM2 = :MENU_ITEM2)"
    " AND (:MENU_ITEM3 IS NULL OR B.MENU_ITEM3 = :MENU_ITEM3)"
    " AND (:MENU_ITEM4 IS NULL OR B.MENU_ITEM4 = :MENU_ITEM4)"
    " ORDER BY A.UPJANG_CODE, B.MENU_CODE, B.MENU_ITEM1, B.MENU_ITEM2, B.MENU_ITEM3, B.MENU_ITEM4");

}  // namespace

// The condition fields are laid out first, then the grid and the export button. The combos hold
// just their first item here; FormCreate fills them from the database.
TfrmJZH013::TfrmJZH013(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmJZH013")) {
    setWindowTitle(QStringLiteral("당일 객실요금 조회"));
    resize(900, 560);
    setOkIsDefault(false);
    bbtOK->hide();
    panSearch->setMaximumHeight(70);

    // The conditions in two lines before the search button: the day, outlet and menu, then the
    // four price dimensions.
    auto* conditions = new QWidget(panSearch);
    // Has to exist before the first addCondition call, which takes both the layout and the parent
    // widget from it.
    m_conditions = new QGridLayout(conditions);
    m_conditions->setContentsMargins(0, 0, 0, 0);
    m_conditions->setVerticalSpacing(2);
    auto* search = static_cast<QHBoxLayout*>(panSearch->layout());
    // The conditions go in front of the item that precedes the search button, so that item stays
    // next to the button. With the button at index 2 they are inserted at 1 and the button moves
    // to 3. At index 0 the result would be -1, which Qt takes as append.
    search->insertWidget(search->indexOf(bbtSearch) - 1, conditions);

    med_use_date = new MaskEdit(QStringLiteral("yyyy-mm-dd"), conditions);
    med_use_date->setObjectName(QStringLiteral("med_use_date"));
    med_use_date->setFixedWidth(90);
    m_conditions->addWidget(makeCaption(conditions, QStringLiteral("적용일자")), 0, 0);
    m_conditions->addWidget(med_use_date, 0, 1);
    // A condition takes two columns, caption and combo, so the column numbers go up by two;
    // columns 0 and 1 of the first line belong to the date.
    cmb_upjanginfo = addCondition(QStringLiteral("영 업 장"), "cmb_upjanginfo", 170, 0, 2);
    cmb_menuinfo = addCondition(QStringLiteral("메      뉴"), "cmb_menuinfo", 130, 0, 4);
    cmb_menuitem1 = addCondition(QStringLiteral("시즌구분"), "cmb_menuitem1", 110, 1, 0);
    cmb_menuitem2 = addCondition(QStringLiteral("고객유형"), "cmb_menuitem2", 130, 1, 2);
    cmb_menuitem3 = addCondition(QStringLiteral("객실유형"), "cmb_menuitem3", 130, 1, 4);
    cmb_menuitem4 = addCondition(QStringLiteral("본인여부"), "cmb_menuitem4", 100, 1, 6);

    auto* main = new QVBoxLayout(panMain);
    main->setContentsMargins(4, 4, 4, 4);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    struct Col {
        const char* field;
        const char* title;
        int width;
    };
    // The fields are columns that kRatesSql returns, in the same order, so a change to its select
    // list has to be matched here.
    static const Col columns[] = {
        {"USE_DATE", "적용일자", 70},        {"UPJANG_INFO", "영 업 장", 130},     {"MENU_INFO", "메      뉴", 120},
        {"MENU_ITEM1_NAME", "시즌구분", 80}, {"MENU_ITEM2_NAME", "고객유형", 80}, {"MENU_ITEM3_NAME", "객실유형", 80},
        {"MENU_ITEM4_NAME", "본인여부", 70}, {"UNIT_AMT", "객실요금", 90},
    };
    for (const Col& c : columns) {
        // The titles are Korean and need decoding as UTF-8, while the field names are plain ASCII,
        // for which Latin-1 is enough.
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        // The field is a char pointer, so the text has to be compared with qstrcmp; == would
        // compare addresses. The rate is shown with thousands separators, 150000 as 150,000.
        if (qstrcmp(c.field, "UNIT_AMT") == 0)
            column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
    main->addWidget(rgrGrid);

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    bbtExcel->setEnabled(false);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

// Makes a combo with its caption and returns it for the caller to keep. The parent comes from the
// layout, so caption and combo end up in the same widget as the date.
QComboBox* TfrmJZH013::addCondition(const QString& caption, const char* name, int width, int line, int column) {
    QWidget* conditions = m_conditions->parentWidget();
    QComboBox* combo = makeCombo(conditions, QLatin1String(name), {kNotChosen});
    combo->setFixedWidth(width);
    m_conditions->addWidget(makeCaption(conditions, caption), line, column);
    m_conditions->addWidget(combo, line, column + 1);
    return combo;
}

void TfrmJZH013::FormCreate() {
    TfrmZZH010::FormCreate();
    // In Qt's date format MM is the month and mm the minutes, so the capitals matter here although
    // the mask of the field is written in small letters.
    med_use_date->setText(Clock::now().date().toString(QStringLiteral("yyyy-MM-dd")));

    // Offers the outlets whose code begins with 10. They are added after the first item, which
    // stays selected as the state without an outlet condition.
    qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE LIKE '10%' "
                                   "ORDER BY UPJANG_CODE"));
    qryQuery.open();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next())
        cmb_upjanginfo->addItem(qryQuery.field(0).asString() + QStringLiteral(" - ") + qryQuery.field(1).asString());
    qryQuery.close();

    cmb_menuinfo->clear();
    cmb_menuinfo->addItem(QStringLiteral("D1001 - 객실료"));
    fillCodes(cmb_menuitem1, QStringLiteral("C0012"));
    fillCodes(cmb_menuitem2, QStringLiteral("Z0006"));
    fillCodes(cmb_menuitem3, QStringLiteral("DA009"));
    fillCodes(cmb_menuitem4, QStringLiteral("C0019"));
}

// "code - name" after "[선택안함]"; a room type of one character is padded with three blanks.
void TfrmJZH013::fillCodes(QComboBox* combo, const QString& group) {
    // The comparison with a blank leaves out blank codes and also null ones, since a comparison
    // with null is not true in SQL.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' "
                                   "ORDER BY DETAIL"));
    qryQuery.setParam(QStringLiteral("HEAD"), group);
    qryQuery.open();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        QString code = qryQuery.field(0).asString();
        if (group == u"DA009" && code.size() == 1) code += QStringLiteral("   ");
        combo->addItem(code + QStringLiteral(" - ") + qryQuery.field(1).asString());
    }
    qryQuery.close();
    // Starts on the first item, so a newly opened window searches without this condition.
    combo->setCurrentIndex(0);
}

// The code of a condition: the first characters of its item, blanks dropped; "[선택안함]" none.
QString TfrmJZH013::chosen(const QComboBox* combo, int width) {
    // Index -1, Qt's value for no current item, is treated like the first item. The null string
    // returned goes into a parameter that kRatesSql tests with IS NULL before it compares.
    if (combo->currentIndex() <= 0) return {};
    // The width may be the length of the code or one more, because the code is followed by a blank
    // and then the dash. From "01 - X" width 3 takes "01 ", trimmed to "01"; width 4 would take
    // the dash as well. A padded room type "1    - X" read with width 2 gives "1".
    return combo->currentText().left(width).trimmed();
}

// There is no result to test: the search goes straight on to its query after this call and relies
// on silentAbort to stop it when the date is missing or wrong. The focus is therefore set before
// the abort.
void TfrmJZH013::checkDate() {
    const QString text = med_use_date->maskedText();
    // Blank is tested first because it has a message of its own; for a wrong date nothing is shown
    // here, as the check itself tells the user.
    if (med_use_date->isBlank()) {
        ShowInfo(QStringLiteral("적용일자를 입력하십시오!"));
        med_use_date->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    if (!IsDateText(text)) {
        med_use_date->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
}

void TfrmJZH013::bbtSearchClick(QObject* sender) {
    TfrmZZH010::bbtSearchClick(sender);
    // The old rows and the export go before the date is checked, so a search that is aborted or
    // fails does not leave rates on screen that belong to another date or condition.
    rgrGrid->clearRows();
    bbtExcel->setEnabled(false);
    checkDate();
    qryQuery.setSql(kRatesSql);
    qryQuery.setParam(QStringLiteral("USE_DATE"), UnmaskDate(med_use_date->maskedText()));
    // The widths have to suit the codes that begin the items: four characters for the outlet, then
    // 2, 3, 2 and 1 for the price dimensions.
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), chosen(cmb_upjanginfo, 4));
    qryQuery.setParam(QStringLiteral("MENU_CODE"), QString());
    qryQuery.setParam(QStringLiteral("MENU_ITEM1"), chosen(cmb_menuitem1, 2));
    qryQuery.setParam(QStringLiteral("MENU_ITEM2"), chosen(cmb_menuitem2, 3));
    qryQuery.setParam(QStringLiteral("MENU_ITEM3"), chosen(cmb_menuitem3, 2));
    qryQuery.setParam(QStringLiteral("MENU_ITEM4"), chosen(cmb_menuitem4, 1));
    try {
        qryQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Passed on after the message, so the lines that fill the grid and enable the export are
        // not reached.
        throw;
    }
    // The rows are copied while the query is still open. After the close the test for an empty
    // result asks the grid, not the query.
    rgrGrid->appendRecords(qryQuery);
    qryQuery.close();
    if (rgrGrid->isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    bbtExcel->setEnabled(true);
}

// The list as shown: titles in the first row on yellow, one row per rate, fitted columns.
void TfrmJZH013::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    QStringList titles;
    // Titles and cells run over the same column indexes, so they stay in line; a column added to
    // the grid is exported without a change here.
    for (int c = 0; c < rgrGrid->columnCount(); ++c) titles.append(rgrGrid->columnTitle(c));
    QList<QStringList> rows;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rgrGrid->columnCount(); ++c) cells.append(rgrGrid->shownText(r, c));
        rows.append(cells);
    }
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}

// Enter on the date moves on unless the date is filled in wrongly, which is told and keeps the
// focus there. (An empty date is asked for when the search starts.)
bool TfrmJZH013::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Other fields and other keys are left to the caller by returning false. Once Enter on the
    // date is recognised the answer is true, whether the focus moves or not.
    if (field != med_use_date || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) return false;
    // The blank test comes first, so an empty field does not reach the date check and its message.
    if (!med_use_date->isBlank() && !IsDateText(med_use_date->maskedText())) return true;
    focusNextPrevChild(true);
    return true;
}
