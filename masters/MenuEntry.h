#pragma once
#include "framework/data/SqlText.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class StoredProc;

// A menu of an outlet is a family of price rows of JB010MS: one row for every combination of
// the price dimensions the outlet's kind uses. Each row is one sellable price; the POS programs
// and the sales lines refer to it by outlet, menu code and dimensions (its MenuKey). Every menu
// screen writes rows through one procedure, PR_JBI000_ALL:
//
//   MenuEntry entry(MenuKind::General);
//   entry.key.outletCode = u"3001"_s;
//   entry.key.menuCode = MenuCode::request(MenuCode::general(u"3001"_s));  // "30자동생성"
//   entry.name = u"김치찌개"_s; ...
//   const QString code = SaveMenuEntry(proc, entry, u"I"_s);  // "30000007"
//
// Modes of the procedure:
//   "U" creates the row of the key or replaces it (every column but the key).
//   "I" saves the first row of a new menu: the code is a request (a code prefix, optionally
//       followed by "자동생성") and the procedure gives the menu the next free code of that
//       prefix, checked under a lock so that two workstations never get the same one. The code
//       comes back in PMENU_CODE; further rows of the same menu are then saved with "U".
//   "D" deletes the row of the key.
// Every save also leaves a copy of the row in the history JB010MH ('I' new row, 'U' change).

// The five price dimensions MENU_ITEM1 .. MENU_ITEM5; a dimension the outlet kind does not use
// holds "1".
struct MenuDimensions {
    static constexpr const char* kUnused = "1";
    QString item1 = QLatin1String(kUnused);
    QString item2 = QLatin1String(kUnused);
    QString item3 = QLatin1String(kUnused);
    QString item4 = QLatin1String(kUnused);
    QString item5 = QLatin1String(kUnused);
};

struct MenuKey {
    QString outletCode;  // UPJANG_CODE, 4 characters
    QString menuCode;    // MENU_CODE, up to 13 characters
    MenuDimensions dimensions;
};

// How a price splits into its parts, in won (decimals kept, as the price's). A screen that does
// not split the price leaves every part 0.
struct TaxBreakdown {
    double net = 0;
    double vat = 0;
    double excise = 0;
    double edu = 0;
    double village = 0;
    double sports = 0;
    double tour = 0;
    double assoc = 0;
    double tip = 0;
    double etc1 = 0;
    double etc2 = 0;
};

// The kinds of outlet, each with its own registration screens and fixed validity dates.
enum class MenuKind { General, HotelFnb, Golf, Rooms, Ski, PosLayout };

struct MenuValidity {
    QString from;  // DATE_FROM
    QString to;    // DATE_TO
};
MenuValidity validityOf(MenuKind kind);

// One price row. Codes chosen in combo boxes are stored as their code (comboCode).
struct MenuEntry {
    MenuEntry() = default;
    explicit MenuEntry(MenuKind kind);  // with the kind's fixed dates

    MenuKey key;
    QString dateFrom;
    QString dateTo;
    QString name;          // MENU_NAME, required
    QString shortName;     // MENU_SHORT_NAME, required
    QString engName;       // MENU_ENG_NAME
    QString gubunCode;     // MENU_GUBUN_CODE, group J0001
    QString taxYn;         // TAX_YN: "Y" taxable, "N" tax-free
    QString taxCalcuCode;  // TAX_CALCU_CODE, group Z0020
    double unitAmt = 0;    // UNIT_AMT, sale price in won (a decimal)
    TaxBreakdown tax;
    QString typeCode1;  // large, middle and small menu type (JB020MS); empty when not classified
    QString typeCode2;
    QString typeCode3;
    QString ticketKind;    // TICKET_KIND, group I0005; "00" none
    QString daesoCode;     // DAESO_CODE, group J0006: "1" adult, "2" child, "Z" not used
    QString dispTimeFrom;  // DISP_TIME_FROM, hhmm
    QString dispTimeTo;    // DISP_TIME_TO, hhmm
    QString dcYn;          // DC_YN: "Y" discount allowed
    QString dcCalcuCode;   // DC_CALCU_CODE, group I0006; "00" none
    QString openCodeYn;    // OPEN_CODE_YN: "Y" open item
    QString kitchenPrtYn;  // KITCHEN_PRT_YN: "Y" printed in the kitchen
    QString ticketType;    // TICKET_TYPE, group I0004
    QString cookMethod;    // COOK_METHOD, group I0007
    QString setMenu1;
    QString setMenu2;
    QString setMenu3;
    QString setMenu4;
    QString setMenu5;
    QString jajaeCode;  // JAJAE_CODE, material code
    QString useYn = QStringLiteral("Y");  // USE_YN: "N" keeps the row, withdrawn

    // The values of a PR_JBI000_ALL call by parameter name: every parameter but the audit
    // values and the mode.
    NamedValues callValues() const;
};

// The code of a combo box item: its first `width` characters ("Y : 과세" gives "Y", a ticket
// layout "01 : 리프트권" is taken with width 2).
QString comboCode(const QString& itemText, int width = 1);

// Calls PR_JBI000_ALL once for the entry with the mode, binding every parameter (the audit values
// from the session). Returns the menu code the row was stored under: for "I" the code the
// procedure assigned. A refusal travels on as DbError.
QString SaveMenuEntry(StoredProc& proc, const MenuEntry& entry, const QString& gubun);
// The same with the call's values by parameter name (callValues, or UpdateCallValues).
QString SaveMenuEntry(StoredProc& proc, const NamedValues& values, const QString& gubun);

// What a screen writes when it saves over a stored price row. A screen fills a row it makes with
// its own fixed values (dates, parts it does not split, codes it does not ask for); over a stored
// row those would replace values other screens keep, so an update writes only the columns the
// screen shows or works out, and every other column keeps its stored value:
//
//   static const MenuUpdate update{{u"MENU_NAME"_s, u"UNIT_AMT"_s, ...},   // shown
//                                   {{u"MENU_ENG_NAME"_s, 14}},               // in a narrower field
//                                   {{u"NET_AMT"_s, {u"UNIT_AMT"_s}}},        // worked out
//                                   {u"UNIT_AMT"_s}};                         // in whole won
//   save.addCall(u"U"_s, UpdateCallValues(entry, update));
struct MenuUpdate {
    // The JB010MS columns the screen shows (the clerk may change them) or sets from its own
    // fields.
    QStringList written;
    // A written text column shown in a field narrower than the column, by the field's width in
    // bytes: a stored text longer than that is shown cut, and it is kept as long as the field
    // still holds it as shown; only a text the clerk typed replaces it.
    QHash<QString, int> fieldBytes;
    // Columns the screen works out from others (the parts of a price from the price): written
    // when one of their sources differs from the stored row, kept as stored otherwise.
    QHash<QString, QStringList> derivedFrom;
    // Written amounts shown in whole won: a stored fraction of a won is kept as long as the field
    // holds the stored amount rounded.
    QStringList wholeWon;
};

// Columns of a price row by what they hold, for the updates of the screens.
namespace MenuColumns {
const QStringList& taxParts();  // the eleven parts of a price, NET_AMT to ETC2_AMT
const QStringList& levies();    // the parts besides the net amount, the VAT and the service charge
const QStringList& validity();  // DATE_FROM, DATE_TO
const QStringList& setMenu();   // the cooking method, the five set menus and the material code
// Every column of the row (the key and the audit columns left out) but the ones given.
QStringList allBut(const QStringList& notShown);
}  // namespace MenuColumns

// The values of a "U" call of the entry: a key with a stored row keeps the stored value of every
// column the update does not write; a key without one takes the entry whole.
NamedValues UpdateCallValues(const MenuEntry& entry, const MenuUpdate& update);

// How new menu codes of one kind are numbered: a prefix and a zero-filled serial, the next
// serial being the highest one in use within the scope plus one.
struct MenuCodeFormat {
    enum class Scope {
        AllOutlets,    // codes are unique across every outlet sharing the prefix
        HotelOutlets,  // serials are counted over the hotel outlets (type 10)
        Outlet,        // serials are counted within the outlet of the row
    };
    QString prefix;
    int serialWidth = 0;
    Scope scope = Scope::AllOutlets;
    int highestSerial = 0;  // the last serial the kind hands out

    int codeLength() const { return int(prefix.size()) + serialWidth; }
    QString code(int serial) const;  // prefix + zero-filled serial
};

// The code formats per outlet kind.
namespace MenuCode {
// General and ski outlets: the first two characters of the outlet code + 6 digits.
MenuCodeFormat general(const QString& outletCode);
// Hotel F&B outlets: "30" + 6 digits, one code written to several outlets.
MenuCodeFormat hotelFnb();
// The ski creation dialog: "50" + one digit + 5 digits, numbered within the outlet.
MenuCodeFormat skiCreation(int digit);
// Rooms outlets, other charges: the prefix ("D1", "D2", "D3") + 3 digits below 099, numbered over
// the hotel outlets. The room charge is serial 001 and the telephone charge 002 of prefix "D1".
MenuCodeFormat rooms(const QString& prefix);
// Golf outlets: outlet code (4) + class (2) + 4 digits; a class of one code per outlet uses
// serial 0001.
MenuCodeFormat golf(const QString& outletCode, const QString& classCode);

// What a new row shows, and what "I" takes, until the menu has its code: prefix + "자동생성".
QString request(const MenuCodeFormat& format);
// The format a request stands for; none when the text is no request. The prefix alone tells it:
// two digits (general, hotel F&B, ski), "D" and a digit (rooms), three digits (ski creation),
// six digits (golf).
std::optional<MenuCodeFormat> formatOfRequest(const QString& code);
// A row still waiting for its code: its code ends with "자동생성".
bool isRequest(const QString& code);
}  // namespace MenuCode
