#pragma once
#include <initializer_list>

class DataGrid;

// A column of a list grid: a width of 0 hides it; a count is a right-aligned whole number shown
// "#,##0".
struct ListColumn {
    const char* field;
    const char* title;
    int width;
    bool count = false;
};

// Adds the columns without a byte limit, locked unless the grid edits them.
void addListColumns(DataGrid* grid, std::initializer_list<ListColumn> columns, bool locked = true);
