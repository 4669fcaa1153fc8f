#pragma once
#include <QString>

class DataGrid;
class MaskEdit;
class QWidget;

// What the coupon and package screens share: their date fields, the department of an employee
// and the worksheet export of a grid.
namespace CouponFields {

// A date field shown "yyyy-mm-dd" (edit mask "9999-99-99;0;"), read and set as "yyyymmdd".
MaskEdit* makeDate(QWidget* parent, const QString& name);
QString dateOf(const MaskEdit* field);  // empty for an empty field
void setDate(MaskEdit* field, const QString& ymd);

// The period of a search panel: the caption, "med_date_from" ~ "med_date_to", set from daysBack
// days before today to today.
void addSearchPeriod(QWidget* searchPanel, const QString& caption, MaskEdit*& from, MaskEdit*& to, int daysBack);

// The department name (QA160MS) of the employee's QA010MS record; empty when there is none.
QString departmentOf(const QString& empNo);

// The grid to a worksheet file, the save dialog preset with defaultName: a failure shows the
// export's message; otherwise "저장한 Excel 파일을 불러올까요?" and, on Yes, the file is opened.
void exportGrid(const DataGrid& grid, const QString& title, const QString& defaultName);

}  // namespace CouponFields
