#pragma once

class DataGrid;
class TfrmZZI000;

// The Excel button of the ticket screens: the grid written to a worksheet file the user names
// (the screen's caption as title), then the offer to open it. A failed write is shown as an
// error and nothing more happens. The hourglass shows while the file is written.
void exportGridWithOffer(TfrmZZI000* screen, const DataGrid& grid);

// The same through the real-grid export (ExportRealGridToExcel), for the grids written as the
// user sees them.
void exportRealGridWithOffer(TfrmZZI000* screen, const DataGrid& grid);
