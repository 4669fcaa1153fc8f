/*
 * Shared building blocks for screens that list, total and print sales lines. The SQL helpers
 * return fragments for the caller's own statement, so the caller has to supply the table aliases
 * and bind the parameters they name. A date range is built into the search panel, checked when
 * Enter is pressed, and then read once for the query and once for the printed period. For
 * printing, the column bands and the summary band take the same list of pairs and the same point
 * size, which keeps totals under their columns. The labels of the totals are handed back so that
 * their text can be set later.
 */
#include "sales/LineListing.h"
#include "framework/DateText.h"
#include "framework/FocusColours.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/print/ZZP010.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

// A condition that is true for outlet types listed for the employee in ZA120MS. The caller must
// bind :EMP_NO; an employee without rows there sees no outlets.
QString visibleOutletTypes(const QString& typeColumn) {
    return typeColumn + QStringLiteral(" IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')");
}

// Parameter names are given without the colon. With "A.SALE_DATE", "F" and "T" the first half
// becomes "(:F IS NULL OR A.SALE_DATE >= :F)". A null parameter leaves its end of the period open,
// and both limits are inclusive.
QString openPeriod(const QString& column, const QString& fromParam, const QString& toParam) {
    return QStringLiteral("(:%2 IS NULL OR %1 >= :%2) AND (:%3 IS NULL OR %1 <= :%3)").arg(column, fromParam, toParam);
}

// Needs the sales lines under the alias A and takes M and N for itself. Of the price rows that
// agree in the first four dimensions and the name, only the one with the lowest MENU_ITEM5 joins.
// Rows "1" and "2" under one name give one match; a row "3" under another name gives a second, and
// so doubles the line.
QString distinctMenuJoin(const QString& alsoDistinct) {
    QString sql = QStringLiteral(
        " JOIN JB010MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
        " AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"
        " AND NOT EXISTS (SELECT 1 FROM JB010MS N WHERE N.UPJANG_CODE = M.UPJANG_CODE AND N.MENU_CODE = M.MENU_CODE"
        " AND N.MENU_ITEM1 = M.MENU_ITEM1 AND N.MENU_ITEM2 = M.MENU_ITEM2 AND N.MENU_ITEM3 = M.MENU_ITEM3"
        " AND N.MENU_ITEM4 = M.MENU_ITEM4 AND COALESCE(N.MENU_NAME, '') = COALESCE(M.MENU_NAME, '')");
    // Rows that differ in this further column of JB010MS no longer stand in for each other, so
    // each of them joins. The column name goes into the statement as it is and must not come from
    // user input.
    if (!alsoDistinct.isEmpty())
        sql += QStringLiteral(" AND COALESCE(N.%1, '') = COALESCE(M.%1, '')").arg(alsoDistinct);
    return sql + QStringLiteral(" AND N.MENU_ITEM5 < M.MENU_ITEM5)");
}

// "7" becomes "07", while "12", "A" and an empty text stay as they are. The size test comes first,
// so at(0) is not reached for an empty text.
QString ledgerPosNo(const QString& typed) {
    return typed.size() == 1 && typed.at(0).isDigit() ? QLatin1Char('0') + typed : typed;
}

DateRange addDateRange(QWidget* searchPanel, const QString& caption, const QString& fromName, const QString& toName) {
    auto dateEdit = [searchPanel](const QString& name) {
        auto* edit = new MaskEdit(QStringLiteral("!9999/99/99;1; "), searchPanel);
        edit->setObjectName(name);
        edit->setFixedWidth(84);
        return edit;
    };
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(searchPanel, caption));
    // The second field is created only after the first, since Qt's default tab order follows the
    // order of creation.
    DateRange range{dateEdit(fromName), nullptr};
    line->addWidget(range.from);
    line->addWidget(makeCaption(searchPanel, QStringLiteral("~")));
    range.to = dateEdit(toName);
    line->addWidget(range.to);
    line->addSpacing(8);
    addSearchCondition(searchPanel, line);
    return range;
}

// Puts the line before the last spacer of the panel's row, so that what follows the spacer stays
// at the far end. With a condition, a stretch and a button in the row, the line goes in at index
// 1; without a spacer it goes to the end. The panel must already have a box layout, as the cast
// does not check it.
void addSearchCondition(QWidget* searchPanel, QBoxLayout* line) {
    auto* row = static_cast<QBoxLayout*>(searchPanel->layout());
    int stretch = row->count();
    for (int i = 0; i < row->count(); ++i)
        if (row->itemAt(i)->spacerItem()) stretch = i;
    row->insertLayout(stretch, line);
}

// The line returned has no parent yet. The caller has to put it into a layout, for instance with
// addSearchCondition, which then owns it.
QHBoxLayout* posConditionLine(QWidget* searchPanel, QWidget* posEdit, const QString& caption) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addSpacing(8);
    line->addWidget(makeCaption(searchPanel, caption));
    line->addWidget(posEdit);
    line->addWidget(makeCaption(searchPanel, QStringLiteral("호")));
    return line;
}

void setToday(const DateRange& range) {
    range.from->setText(DashDate(TodayYmd()));
    range.to->setText(DashDate(TodayYmd()));
}

// Takes the first column of the result. The query is read before the combo is touched, so the old
// items stay if opening it throws. Index 0 is the entry for all.
void fillChoiceWithAll(QComboBox* combo, const QString& sql) {
    SqlQuery query;
    query.setSql(sql);
    query.open();
    QStringList items{QStringLiteral("[전체]")};
    for (int r = 0; r < query.recordCount(); ++r) items.append(query.cellText(r, 0));
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(0);
}

bool acceptDateField(const MaskEdit* field) { return field->isBlank() || IsDateText(field->maskedText()); }

// Returns true when the key is used up and the field must not see it. A field is looked for among
// the lookups first, then among the dates; for a field in neither list the key is left alone.
bool searchFieldKeyPress(const QWidget* field, const QKeyEvent* event, const QList<const MaskEdit*>& dateFields,
                         const QList<LookupKeys>& lookups, const std::function<void()>& moveOn) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    for (const LookupKeys& lookup : lookups) {
        if (lookup.field != field) continue;
        if (!isHelpKeyPress(event)) return false;
        // The lookup gets a copy, so the result below depends on the key as it was pressed. Of the
        // help keys, F1 and Enter count as used up; another one still goes on to the field.
        int handed = key;
        lookup.keyDown(handed);
        return key == Qt::Key_F1 || enter;
    }
    for (const MaskEdit* date : dateFields) {
        if (date != field) continue;
        if (!enter) return false;
        // With an invalid date Enter is used up as well but moveOn is not called, so the user
        // stays in the field. A blank date passes.
        if (acceptDateField(date)) moveOn();
        return true;
    }
    return false;
}

QString dateParam(const MaskEdit* field) { return UnmaskDate(field->maskedText()); }

// Reads the fields at the moment of the call, not the values the last search ran with.
QString periodCaption(const DateRange& range) {
    return QStringLiteral("[ 조회기간 : ") + DashDate(range.from->text()) + QStringLiteral(" ~ ") +
           DashDate(range.to->text()) + QStringLiteral(" ]");
}

// The label is 90 mm wide and ends at the band's right edge: on a band of 190 mm it starts at 100.
// It is empty until the caller sets its caption.
PrintLabel* addPeriodLabel(TfrmZZP010* layout) {
    const double width = layout->bandWidth();
    PrintLabel* label = layout->qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(),
                                                    QRectF(width - 90, 14, 90, 4.5), PrintAlign::Right);
    return label;
}

void addTwoLineBands(TfrmZZP010& layout, const QList<PrintPair>& pairs, double pointSize) {
    const QFont font = gulimFont(pointSize);
    const double line = pointSize * 0.5 + 0.8;  // mm per printed line
    PrintReport* report = layout.qrpReport;

    PrintBand* header = report->addBand(BandType::ColumnHeader, 2 * line + 1.5, QStringLiteral("qrbColumnHeader"));
    header->setFont(font);
    header->setFrame(true, true);
    PrintBand* detail = report->addBand(BandType::Detail, 2 * line + 1.5, QStringLiteral("qrbDetail"));
    detail->setFont(font);
    // Frames the lower line with 0.2 mm to spare above and below: at 8 points from 5.4 to 10.6 mm,
    // around texts from 5.6 to 10.4 mm.
    PrintShape* frame = detail->addShape(QStringLiteral("qrsLowerLine"), PrintShape::Rectangle,
                                         QRectF(0, line + 0.6, layout.bandWidth(), line + 0.4));
    frame->setPen(Qt::black, 0.1);

    double x = 0;
    int n = 0;
    for (const PrintPair& pair : pairs) {
        ++n;
        const QRectF upper(x + 0.5, 0.6, pair.width - 1, line);
        const QRectF lower(x + 0.5, line + 0.8, pair.width - 1, line);
        const QString number = QString::number(n);
        if (pair.upperTitle)
            header->addLabel(QStringLiteral("qrlUpper") + number, QString::fromUtf8(pair.upperTitle), upper, PrintAlign::Center);
        if (pair.lowerTitle)
            header->addLabel(QStringLiteral("qrlLower") + number, QString::fromUtf8(pair.lowerTitle), lower, PrintAlign::Center);
        const QString format = pair.amounts ? QStringLiteral("#,##0") : QString();
        if (pair.upperField)
            detail->addField(QStringLiteral("qrd") + QLatin1String(pair.upperField), QLatin1String(pair.upperField), upper,
                             pair.align, format);
        if (pair.lowerField)
            detail->addField(QStringLiteral("qrd") + QLatin1String(pair.lowerField), QLatin1String(pair.lowerField), lower,
                             pair.align, format);
        x += pair.width;
    }
}

// Pass the same pairs and point size as to addTwoLineBands, or the totals will not stand under
// their columns. The new labels are appended to totals, which is not emptied first.
PrintBand* addTwoLineSummary(TfrmZZP010& layout, const QList<PrintPair>& pairs, double pointSize, double titleWidth,
                             PrintTotals& totals, const char* untotalled) {
    const double line = pointSize * 0.5 + 0.8;
    PrintBand* summary = layout.qrpReport->addBand(BandType::Summary, 2 * line + 1.5, QStringLiteral("qrbSummary"));
    summary->setFont(gulimFont(pointSize));
    summary->setFrame(true, false);
    summary->addLabel(QStringLiteral("qrlSumTitle"), QStringLiteral("합       계"), QRectF(0.5, 0.6, titleWidth, line));
    double x = 0;
    int n = 0;
    for (const PrintPair& pair : pairs) {
        const QRectF upper(x + 0.5, 0.6, pair.width - 1, line), lower(x + 0.5, line + 0.8, pair.width - 1, line);
        // Moved on before the skip below, so that columns without a total still push the later
        // ones to the right.
        x += pair.width;
        if (pair.align != PrintAlign::Right) continue;
        // Only right-aligned pairs get this far. The field named by untotalled is left out,
        // compared by its text and not by its pointer; null leaves none out.
        for (const auto& [field, rect] : {std::pair{pair.upperField, upper}, std::pair{pair.lowerField, lower}})
            if (field && (!untotalled || qstrcmp(field, untotalled) != 0))
                totals.append({QLatin1String(field), summary->addLabel(QStringLiteral("qrlSum%1").arg(++n), QStringLiteral("0"),
                                                                       rect, PrintAlign::Right)});
    }
    return summary;
}

// Sets every label kept for the field; a field without a total is passed over silently.
void setTotalText(const PrintTotals& totals, const QString& field, const QString& text) {
    for (const auto& [name, label] : totals)
        if (name == field) label->setCaption(text);
}

QLabel* makeDialogTitle(QWidget* parent) {
    QLabel* title = makeTitle(parent, QString());
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont heading = title->font();
    heading.setBold(true);
    heading.setPixelSize(16);
    title->setFont(heading);
    title->setMinimumHeight(34);
    return title;
}

DataGrid* makeReportGrid(QWidget* parent, const QString& name) {
    DataGrid* grid = makeListGrid(parent, name);
    grid->setTitleColor(clInfoBk);
    grid->setFooterRowCount(1);
    grid->setFooterTitle(0, QStringLiteral("합 계:"));
    grid->setFooterColors(clMoneyGreen, Qt::black);
    return grid;
}

QStringList gridTitles(const DataGrid& grid) {
    QStringList titles;
    for (int c = 0; c < grid.columnCount(); ++c) titles.append(grid.columnTitle(c));
    return titles;
}

// Cells come as shown, in the same column order as gridTitles, so a column index means the same in
// both.
QList<QStringList> gridRows(const DataGrid& grid) {
    QList<QStringList> rows;
    rows.reserve(grid.rowCount());
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c) cells.append(grid.shownText(r, c));
        rows.append(cells);
    }
    return rows;
}

// Both fields must be columns of the grid. Commas are removed first because the cells may hold
// formatted amounts: "1,500" and "-500" add up to 1000. The count is the number of rows, not of
// bills.
LineTotals sumLines(const DataGrid& grid, const QString& quantityField, const QString& amountField) {
    LineTotals totals;
    totals.count = grid.rowCount();
    const int quantity = grid.columnIndex(quantityField);
    const int amount = grid.columnIndex(amountField);
    for (int r = 0; r < totals.count; ++r) {
        totals.quantity += StrToInt64Safe(RemoveCommas(grid.cellText(r, quantity)));
        totals.amount += StrToInt64Safe(RemoveCommas(grid.cellText(r, amount)));
    }
    return totals;
}

// The amount passes through a double, which holds whole numbers exactly up to 2^53.
QString footerAmount(qint64 amount) { return NumberFormat::format(double(amount), QStringLiteral("###,###,###")); }
