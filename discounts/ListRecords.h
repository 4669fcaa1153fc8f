#pragma once
#include <initializer_list>

class ClientDataSet;
class DataGrid;
class QWidget;

// Opens a screen's list records under the hourglass. A failure shows "조회하지 못했습니다." with
// the database's message and is passed on.
void openListRecords(ClientDataSet& records);

// Shows the date fields ("yyyymmdd") of every record as "yyyy-mm-dd".
void dashDateFields(ClientDataSet& records, std::initializer_list<const char*> fields);

// Shows the opened records in the grid. With none, says "검색 자료가 없습니다. 검색 조건을
// 확인하십시오.", moves the focus to `whenEmpty` and returns false; otherwise the grid takes the
// focus.
bool showListRecords(DataGrid* grid, const ClientDataSet& records, QWidget* whenEmpty);
