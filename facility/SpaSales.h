#pragma once
#include <QString>
#include <QStringList>

class DataGrid;

// The SQL the spa and sauna sales reports share. Their queries read the sale lines A with the
// facts of each line's menu M (name, adult or child, spa or steam room) and the calendar row Z
// of the sale day.
namespace SpaSales {

// "IA010MS A LEFT JOIN (menus of each outlet and code) M ... LEFT JOIN ZX020MS Z ...": M holds
// the greatest MENU_NAME and DAESO_CODE and the least MENU_ENG_NAME of the line's outlet and
// menu code (empty for a line whose menu has no row).
QString lineSource();

// The member class of a line by its accepted number: 'M' member ("00"), 'G' group or banquet
// ("41"), 'N' everything else, an empty number too.
QString memberClass();

// The outlets of the spa complex: those its multi-outlet POS (5073, POS 11) sells for.
QString inComplex();

// "SUM(CASE WHEN <condition> THEN A.<column> END) AS <alias>": empty where no line matched.
QString sumWhen(const QString& condition, const QString& column, const QString& alias);

// The weekday name ("일" … "토") of the calendar row's YOIL_CODE.
QString weekdayName();

// "대인", "소인", or empty, of the menu's adult/child code.
QString adultChildName();

// A quantity column "#,##0" and an amount column "#,##0", right-aligned, for the report grids.
void addQuantityColumn(DataGrid* grid, const QString& field, const QString& title, int group = -1, int width = 60);
void addAmountColumn(DataGrid* grid, const QString& field, const QString& title, int group = -1);

}  // namespace SpaSales
