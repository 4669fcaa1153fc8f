/*
 * Answers the worksheet export by passing each question straight to the wrapped grid, so titles,
 * formats and values are read at the moment of the call; only a reference is held, and the grid
 * must outlive this source.
 */
#include "framework/GridWorksheet.h"
#include "framework/grid/DataGrid.h"

int GridWorksheetSource::columnCount() const { return m_grid.columnCount(); }
QString GridWorksheetSource::columnTitle(int column) const { return m_grid.columnTitle(column); }
bool GridWorksheetSource::columnIsNumeric(int column) const { return m_grid.isNumericColumn(column); }
QString GridWorksheetSource::columnDisplayFormat(int column) const { return m_grid.displayFormat(column); }
int GridWorksheetSource::rowCount() const { return m_grid.rowCount(); }
QVariant GridWorksheetSource::cellValue(int row, int column) const { return m_grid.cellValue(row, column); }
QString GridWorksheetSource::cellText(int row, int column) const { return m_grid.cellText(row, column); }
