#pragma once
#include "framework/print/PrintElements.h"
#include <span>

class PrintBand;
class PrintReport;

// A column of a printed listing: its heading and field, left edge and width in pixels.
struct PrintColumn {
    const char* heading;
    const char* field;
    double x;
    double width;
    PrintAlign align;
};

// Adds the listing's column heading band (tinted, ruled above and below) and its detail band,
// both in 굴림 of the point size: per column the heading "qrlHead" + field and the field
// "qrd" + field on one line.
void addColumnBands(PrintReport* report, double pointSize, std::span<const PrintColumn> columns, PrintBand*& header,
                    PrintBand*& detail);
