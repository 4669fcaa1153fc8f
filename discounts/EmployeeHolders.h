#pragma once

class DataGrid;
class QString;
class SqlQuery;

// The employee list of the employee discount screens: the BA040MS holders of a number kind.
namespace EmployeeHolders {

// Number, name, guest type (code and name) and period, each column `width` wide.
void addColumns(DataGrid* grid, int width);

// The statement with the database's date in place of ":TODAY": a holder counts while the period
// ends today or later by the database's date, whatever the workstation's clock says.
QString onServerToday(const QString& sql, const SqlQuery& query);

// The name of the holder with the number whose period has not ended; empty when there is none.
QString validName(SqlQuery& query, const QString& memberNo);

}  // namespace EmployeeHolders
