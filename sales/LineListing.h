#pragma once
#include "framework/data/QueryConditions.h"
#include "framework/print/PrintElements.h"
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class DataGrid;
class MaskEdit;
class PrintBand;
class PrintLabel;
class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QWidget;
class SqlQuery;
class TfrmZZP010;

// What the sales-line listings (audit, COMP, VOID/return) share: the sale-date pair of their
// search panels and the keys of their conditions, the outlet-visibility condition of their
// queries, the period caption and columns of their prints and the grid export to a workbook.

// The footer colour of the report grids.
inline const QColor clMoneyGreen{192, 220, 192};

// "<column> IN (...)": the outlet types among the user's team codes of this module; the query
// binds the user as :EMP_NO.
QString visibleOutletTypes(const QString& typeColumn);

// "(:FROM IS NULL OR <column> >= :FROM) AND (:TO IS NULL OR <column> <= :TO)": an empty bound
// leaves that side of the period open.
QString openPeriod(const QString& column, const QString& fromParam = QStringLiteral("SALE_DATE_FROM"),
                   const QString& toParam = QStringLiteral("SALE_DATE_TO"));

// " JOIN JB010MS M ON ..." for the line A: the price rows of its outlet, menu code and price
// dimensions 1 to 4, one row per distinct menu name (and per distinct value of the column
// `alsoDistinct` when given), as a "SELECT DISTINCT" of those columns gives them; found from the
// line through the menu key, so the ledger drives the search.
QString distinctMenuJoin(const QString& alsoDistinct = {});

// A line of conditions put into a search panel's row, after those already there and before the
// search button.
void addSearchCondition(QWidget* searchPanel, QBoxLayout* line);

// A new line of conditions (controls 4 apart, 8 from what stands before) that starts with the
// POS number field between its caption ("POS" unless given) and "호"; the screen adds the rest
// and puts it into the panel with addSearchCondition.
QHBoxLayout* posConditionLine(QWidget* searchPanel, QWidget* posEdit,
                              const QString& caption = QStringLiteral("POS"));

// The POS field of a search whose outlet look-up also fills the POS (LookUpOutletWithCounter),
// read as the ledger stores POS numbers, two digits: the look-up writes "1" for an outlet chosen
// without a POS, and "1" typed there means the same. Other text stays as it is. Screens whose POS
// field only the clerk fills compare it as typed.
QString ledgerPosNo(const QString& typed);

// The two date fields "yyyy-mm-dd" of a search panel with their caption and the "~" between
// them, put into the panel's row in front of the conditions that follow.
struct DateRange {
    MaskEdit* from;
    MaskEdit* to;

    // Hands the two fields to the screen's members.
    const DateRange& assignTo(MaskEdit*& fromField, MaskEdit*& toField) const {
        fromField = from;
        toField = to;
        return *this;
    }
};
DateRange addDateRange(QWidget* searchPanel, const QString& caption, const QString& fromName, const QString& toName);
void setToday(const DateRange& range);

// A choice of a search panel: "[전체]", then the texts of the query's one column in its order;
// the first chosen.
void fillChoiceWithAll(QComboBox* combo, const QString& sql);

// Enter in a date field: true (move on) for an empty field or a valid date; otherwise the date
// message is shown and the focus stays.
bool acceptDateField(const MaskEdit* field);

// The keys of a search panel's conditions. A look-up field takes F1, Enter and the keys that
// change its code (its keyDown gets the key; F1 and Enter go no further). Enter in one of the
// date fields goes no further, and moves on (moveOn) when the date is accepted. False for every
// other key and field.
struct LookupKeys {
    const QWidget* field;
    std::function<void(int&)> keyDown;
};
bool searchFieldKeyPress(const QWidget* field, const QKeyEvent* event, const QList<const MaskEdit*>& dateFields,
                         const QList<LookupKeys>& lookups, const std::function<void()>& moveOn);

// A date field as its query binds it: "yyyymmdd", empty for an empty field.
QString dateParam(const MaskEdit* field);

// "[ 조회기간 : yyyy-mm-dd ~ yyyy-mm-dd ]" from the two fields as they stand.
QString periodCaption(const DateRange& range);

// The period label of a print layout, at the right end of its title band's condition line.
PrintLabel* addPeriodLabel(TfrmZZP010* layout);

// One column of a one-line listing layout: its title, the field printed under it, its width in
// millimetres and its alignment.
struct PrintColumn {
    const char* title;
    const char* field;
    double width;
    PrintAlign align;
};

// One column of a two-line listing layout: the titles over the upper and the lower line and the
// fields printed on them (nullptr: nothing there), its width in millimetres and its alignment.
struct PrintPair {
    const char* upperTitle;
    const char* lowerTitle;
    const char* upperField;
    const char* lowerField;
    double width;
    PrintAlign align = PrintAlign::Left;
    bool amounts = false;  // the fields print with thousands separators
};
// The column header (framed above and below) and the detail band of a layout that prints each
// record on two lines, the pairs left to right, the lower line framed by a rectangle.
void addTwoLineBands(TfrmZZP010& layout, const QList<PrintPair>& pairs, double pointSize);

// The summary band (framed above) of such a layout: "합       계" over its first titleWidth
// millimetres, then a total ("0" until set) in the place of every right-aligned field of the
// pairs but `untotalled`. Each field with its total label goes into totals.
using PrintTotals = QList<QPair<QString, PrintLabel*>>;
PrintBand* addTwoLineSummary(TfrmZZP010& layout, const QList<PrintPair>& pairs, double pointSize, double titleWidth,
                             PrintTotals& totals, const char* untotalled = nullptr);
// The caption of every total label of the field.
void setTotalText(const PrintTotals& totals, const QString& field, const QString& text);

// The heading over a sales dialog's grid ("lblTitle"): bold, 16 pixels, at least 34 high.
QLabel* makeDialogTitle(QWidget* parent);

// A read-only report grid: titles on the info-tip colour, one footer row titled "합 계:" on
// money green.
DataGrid* makeReportGrid(QWidget* parent, const QString& name);

// A grid's column titles (hidden columns too) and its rows' shown texts, for a workbook sheet.
QStringList gridTitles(const DataGrid& grid);
QList<QStringList> gridRows(const DataGrid& grid);

// The count of lines and the quantity and amount totals of a listing grid.
struct LineTotals {
    int count = 0;
    qint64 quantity = 0;
    qint64 amount = 0;
};
LineTotals sumLines(const DataGrid& grid, const QString& quantityField, const QString& amountField);

// An amount total as the report footers write it ("###,###,###": a zero total is empty).
QString footerAmount(qint64 amount);
