#pragma once
#include <QString>

class DataGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class RecordSet;
class SqlQuery;

// Parts shared by the look-up windows.

// The search bar of a look-up window: a frame label, the search edit and the search button, in
// a panel named panSearch.
struct LookupSearchBar {
    QFrame* panel;
    QLabel* frameLabel;
    QLineEdit* edit;
    QPushButton* button;
};
LookupSearchBar makeLookupSearchBar(QWidget* parent, const QString& frameText, const QString& editName);

// A read-only list grid choosing whole rows, the chosen row sky blue with black text.
DataGrid* makeLookupGrid(QWidget* parent, const QString& name);

// Runs the query into the record set. A database error is shown as "조회하지 못했습니다." with the
// error text and travels on.
void openLookup(SqlQuery& query, RecordSet& records);

// "검색 자료가 없습니다. 검색 조건을 확인하십시오.": a search found nothing.
void showNothingFound();

// Moves the focus one control on once the window is shown, as a Tab key would.
void queueTab(QWidget* window);
