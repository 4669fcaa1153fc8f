#pragma once
#include <initializer_list>

class ClientDataSet;

// Opens a screen's list records under the hourglass. A failure shows "조회하지 못했습니다." with
// the database's message and is passed on.
void openListRecords(ClientDataSet& records);

// Shows the date fields ("yyyymmdd") of every record as "yyyy-mm-dd".
void dashDateFields(ClientDataSet& records, std::initializer_list<const char*> fields);
