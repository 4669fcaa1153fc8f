#pragma once

class DataGrid;
class QString;
class SqlQuery;

// The employee list of the employee discount screens: the BA040MS holders of a number kind.
namespace EmployeeHolders {

// Number, name, guest type (code and name) and period, each column `width` wide.
void addColumns(DataGrid* grid, int width);

// The name of the holder with the number whose period has not ended; empty when there is none.
QString validName(SqlQuery& query, const QString& memberNo);

}  // namespace EmployeeHolders
