#pragma once
#include "framework/Worksheet.h"

class DataGrid;

// A grid as the worksheet export reads it: its columns in order (hidden ones too), their titles,
// data types and display formats, and its rows' stored values.
//
//   const QString result = ExportGridToExcel(GridWorksheetSource(*rgrGrid), title, true, programId());
class GridWorksheetSource : public WorksheetSource {
public:
    explicit GridWorksheetSource(const DataGrid& grid) : m_grid(grid) {}

    int columnCount() const override;
    QString columnTitle(int column) const override;
    bool columnIsNumeric(int column) const override;
    QString columnDisplayFormat(int column) const override;
    int rowCount() const override;
    QVariant cellValue(int row, int column) const override;
    QString cellText(int row, int column) const override;

private:
    const DataGrid& m_grid;
};
