/*
 * Sets up the holder list's columns and finds a holder's name by number. validName passes its
 * statement through onServerToday first, so the period is compared with the database's date.
 */
#include "discounts/EmployeeHolders.h"
#include "framework/data/Database.h"
#include "framework/data/ServerClock.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"

using namespace Qt::StringLiterals;

namespace EmployeeHolders {

void addColumns(DataGrid* grid, int width) {
    static const char* const columns[][2] = {{"MEMBER_NO", "사원번호"},     {"MEMBER_NAME", "직원명"},
                                             {"GUEST_TYPE", "우대구분"},    {"GUEST_TYPE_NAME", "우대구분명"},
                                             {"USE_DATE_FROM", "시작일자"}, {"USE_DATE_TO", "종료일자"}};
    for (const auto& c : columns)
        grid->addColumn(GridColumn(QLatin1String(c[0]), QString::fromUtf8(c[1]), width).bytes(0));
}

QString onServerToday(const QString& sql, const SqlQuery& query) {
    // The date goes in as SQL text for the query's driver, not as a bound value, so it must be in
    // place before setSql. The caller's statement stays unchanged.
    return QString(sql).replace(u":TODAY"_s, serverTodaySql(query.database().driver()));
}

QString validName(SqlQuery& query, const QString& memberNo) {
    // The caller's query is reused: its earlier result is dropped here, and the name is copied out
    // before the second close.
    query.close();
    query.setSql(onServerToday(u"SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO AND USE_DATE_TO >= :TODAY"_s, query));
    query.setParam(u"MEMBER_NO"_s, memberNo);
    query.open();
    const QString name = query.isEmpty() ? QString() : query.cellText(0, 0);
    query.close();
    return name;
}

}  // namespace EmployeeHolders
