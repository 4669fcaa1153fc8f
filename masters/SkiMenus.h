#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class DataGrid;
struct MenuUpdate;
class QComboBox;
class QVBoxLayout;
class TfrmZZH000;
struct MenuEntry;

// What the ski menu screens share: the season rates of the ski outlets, the season price they
// give, the ski menu lists and the "name(code)" lists of their dialogs.
//
// Season rates live in the common codes of group Z0014: every season row holds in ITEM1 ..
// ITEM15 the rates (per cent of the normal price) of up to fifteen outlets, and the head row
// (DETAIL ' ') says which outlet each of those columns belongs to.

// The attribute column ("ITEM3") that holds the outlet's rates: the last of ITEM1 .. ITEM15 of
// the head row whose value is the outlet code; empty when none is (or there is no head row).
QString FindOutletRateColumn(const QString& outletCode);

// One season with the rate of one outlet, as stored (whole-number text, or empty).
struct SeasonRate {
    QString code;  // DETAIL
    QString name;  // DETAIL_NAME
    QString rate;
};

// The seasons of group Z0014 in code order, each with the value of the rate column (one of
// ITEM1 .. ITEM15, as FindOutletRateColumn gives it).
QList<SeasonRate> LoadSeasonRates(const QString& rateColumn);

// A stored rate as a whole number of per cent; none when the text is empty or no whole number
// from 0 to 999.
std::optional<int> ParseRate(const QString& text);

// The season price of a normal price at a rate: the price less (100 - rate) per cent of it, in
// steps of 1/500 won, a half step to the even neighbour (45,555 at 85 % gives 38,721.75).
double SkiSeasonPrice(double normalPrice, int ratePercent);

// The display format of menu prices in the ski lists: thousands separators, and the decimals of
// a price that has them ("38,721.75", "40,000").
extern const char* const kSkiPriceFormat;

// The ski menu list of the ski menu registration (and the day-season window): the menus in use
// of the ski outlets in use that the user may see, with the names beside their codes. Bind
// EMP_NO and the filters UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2 (empty: all); with
// ticketKindFilter also TICKET_KIND. Columns: see the registration screen's grid.
QString SkiMenuListSql(bool ticketKindFilter, const QString& orderBy);

// A grid column of a ski menu list that is shown: its field, title and width.
struct ShownColumn {
    const char* field;
    const char* title;
    int width;
};
// Gives a grid the fields of SkiMenuListSql: the shown ones first, in the order given, then the
// others hidden (the last change's date, changer number and name only withAudit). The price is
// shown with thousands separators and its decimals; texts are kept whole.
void AddSkiMenuListColumns(DataGrid* grid, std::initializer_list<ShownColumn> shown, bool withAudit);

// The ski menu list of the grid editor (and its search by name), the 36 columns of its grid in
// order. Bind EMP_NO, pUPJANG_CODE, pTICKET_KIND, pDAESO_CODE, pMENU_ITEM1, pMENU_ITEM2,
// pUSE_YN (empty: all) and MENU_NAME as a LIKE pattern (MenuNamePattern).
QString SkiMenuGridSql(const QString& orderBy);
// A LIKE pattern "name begins with" in which "%", "_" and "\" of the name stand for
// themselves (the statements escape with '\').
QString MenuNamePattern(const QString& name);

// The field names of the grid editor's 36 columns, in order.
const QStringList& SkiMenuGridFields();
// Gives a grid those 36 columns with their titles (codes and most details hidden; the price
// with thousands separators and its decimals), all read-only.
void AddSkiMenuGridColumns(DataGrid* grid);

// The frame of the ski menu dialogs: caption "HELP WINDOW", the heading "영업장 관리 - 스키 메뉴"
// on top of panMain, and no hot keys (Esc still closes). Returns panMain's layout, the heading
// in it.
QVBoxLayout* BeginSkiDialog(TfrmZZH000* dialog);

// The price row a grid row stands for, its cells named as the columns of JB010MS (the ski
// grids' fields): flags and codes as their first character (the ticket layout and kind, two),
// the fixed dimensions and dates of ski menus, no tax parts, and neither an open item nor a
// kitchen print.
MenuEntry SkiMenuEntryFromRow(const DataGrid* grid, int row);
// What the ski menu screens show of a stored price row and write back over it; the rest (the
// parts of the price, which they do not split, the open-item and kitchen flags, the cooking
// method, set menus and material code they do not ask for, the validity) stays as stored. The
// English name is shown in 14 bytes.
const MenuUpdate& SkiMenuUpdate();

// The list items of the ski dialogs: a code's name followed by the code in parentheses.
QString ParenItem(const QString& name, const QString& code);
// The codes of a common-code group (head row left out) as items in the database's order;
// "[사용안함]" after them when withUnused; "[조건없음]" alone when the group has none.
QStringList CodeGroupItems(const QString& group, bool withUnused);
// The ski outlets in use (type 50) as items in code order; "[조건없음]" alone when none.
QStringList SkiOutletItems(bool withUnused);
// Fills a list box and chooses the item equal to text, else the first one.
void FillAndSelect(QComboBox* combo, const QStringList& items, const QString& text);

// The unit price handed to the detail dialog of the grid editor (for its discount-method
// window), beside the dialog hand-over values.
extern double dialogUnitPrice;
