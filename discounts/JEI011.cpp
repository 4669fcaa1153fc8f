/*
 * Builds a matrix of discount rates with one row per outlet and one column per guest type, for
 * viewing only. The list from guestTypes() drives both the SQL text and the grid columns, and the
 * two meet by field name, RATE_ plus the type code. The constructor sets up the search fields, the
 * columns and the SQL; FormCreate() then swaps the code titles for names from the code table. A
 * search only binds two parameters and leaves the rest to the base class.
 */
#include "discounts/JEI011.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

using namespace Qt::StringLiterals;

TfrmJEI011* frmJEI011 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJEI011, frmJEI011)

namespace {

// One column per guest type: the base rate of the outlet, empty where it has none.
QString matrixSql() {
    QString sql = u"SELECT A.UPJANG_CODE, (SELECT B.UPJANG_NAME FROM JA010MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE) "
                  "AS UPJANG_NAME"_s;
    // For type 002 this adds MAX(CASE WHEN A.GUEST_TYPE = '002' THEN A.DC_RATE END) AS RATE_002;
    // arg() fills both places of %1. The CASE gives NULL on the rows of other types and MAX skips
    // NULLs, so the rows of an outlet fold into one line.
    for (const QString& type : TfrmJEI011::guestTypes())
        sql += u", MAX(CASE WHEN A.GUEST_TYPE = '%1' THEN A.DC_RATE END) AS RATE_%1"_s.arg(type);
    // Choosing 2 as the outlet type makes the pattern '2%'. An outlet without a row that passes
    // these conditions is absent from the matrix instead of showing a line of blanks.
    return sql + u" FROM JC010MS A WHERE A.UPJANG_CODE LIKE COALESCE(:UPJANG_TYPE, '') || '%'"
                 " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
                 " AND A.GUEST_TYPE LIKE '0%' AND A.MENU_ITEM1 = '1' AND A.MENU_ITEM2 = '1'"
                 " GROUP BY A.UPJANG_CODE ORDER BY A.UPJANG_CODE"_s;
}

constexpr int kRateWidth = 48;

// The width a column needs to show a title whole: the text in the header's font and its margins.
int titleWidth(const DataGrid* grid, const QString& title) {
    const QHeaderView* header = grid->view()->horizontalHeader();
    return header->fontMetrics().horizontalAdvance(title) + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
}

}  // namespace

const QStringList& TfrmJEI011::guestTypes() {
    // The codes go into the SQL unescaped and into column names, so they must stay plain digits. A
    // new code must also begin with 0, or the LIKE '0%' filter leaves its column empty.
    static const QStringList types{u"000"_s, u"002"_s, u"007"_s, u"008"_s, u"009"_s, u"010"_s, u"012"_s,
                                   u"013"_s, u"014"_s, u"020"_s, u"030"_s, u"032"_s, u"034"_s, u"035"_s};
    return types;
}

TfrmJEI011::TfrmJEI011(QWidget* parent) : TfrmZZI090(parent, u"frmJEI011"_s) {
    setWindowTitle(u"영업장별 기본 할인율"_s);
    bbtAdd->hide();
    bbtDelete->hide();

    cmb_upjang_type = makeCombo(panSearch, u"cmb_upjang_type"_s, {QString(), u"2"_s, u"3"_s, u"5"_s});
    cmb_upjang_type->setFixedWidth(50);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"업장구분"_s));
    line->addWidget(cmb_upjang_type);
    line->addSpacing(8);
    addSearchCondition(panSearch, line);
    const LookupField outlet = addSearchLookup(panSearch, u"영  업  장"_s, u"edt_upjang_code"_s, 4,
                                               u"bbt_help_upjang_code"_s, u"lbl_upjang_name"_s, true);
    outlet.assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    m_codes.addOutlet(outlet, u"0"_s, bbtSearch);

    rgrGrid->addColumn(GridColumn(u"UPJANG_CODE"_s, u"영업장코드"_s, 0).hide().lock());
    rgrGrid->addColumn(GridColumn(u"UPJANG_NAME"_s, u"영 업 장"_s, 150).lock().bytes(0));
    // The field name must match the alias made in matrixSql(). The bare code is the first title,
    // and it stays wherever FormCreate() finds no name.
    for (const QString& type : guestTypes())
        rgrGrid->addColumn(GridColumn(u"RATE_"_s + type, type, kRateWidth).align(Qt::AlignRight).lock());
    rgrGrid->setReadOnly(true);
    qryQuery.setSql(matrixSql());
}

// The rate columns are titled with the names of their guest types (with their codes while the
// names cannot be read), each column wide enough to show its name whole.
void TfrmJEI011::FormCreate() {
    TfrmZZI090::FormCreate();
    qryTemp.setSql(u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL LIKE '0%'"_s);
    try {
        qryTemp.open();
    } catch (const DbError&) {
        return;
    }
    for (int r = 0; r < qryTemp.recordCount(); ++r) {
        const int column = rgrGrid->columnIndex(u"RATE_"_s + qryTemp.cellText(r, 0));
        const QString name = qryTemp.cellText(r, 1);
        // The code table may hold types outside the fixed list; they have no column and are
        // skipped.
        if (column < 0 || name.isEmpty()) continue;
        rgrGrid->setColumnTitle(column, name);
        // The width only grows: a name that needs 70 pixels gets 70, a short one keeps 48.
        rgrGrid->setColumnWidth(column, qMax(kRateWidth, titleWidth(rgrGrid, name)));
    }
    qryTemp.close();
}

void TfrmJEI011::bbtSearchClick(QObject* sender) {
    // Both values are bound before the base handler is called, so that it works with the current
    // choice.
    qryQuery.setParam(u"UPJANG_TYPE"_s, cmb_upjang_type->currentText());
    qryQuery.setParam(u"UPJANG_CODE"_s, textOf(edt_upjang_code));
    TfrmZZI090::bbtSearchClick(sender);
}

bool TfrmJEI011::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The code fields see the key first; the base class gets it only when they did not take it.
    return m_codes.keyPress(field, event) || TfrmZZI090::editFieldKeyPress(field, event);
}
