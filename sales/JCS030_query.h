#pragma once
#include <QString>
#include <QStringList>

// The eighteen forms of the menu sales report. Each sums the bill lines of one outlet per menu;
// the conditions choose whether the rows also tell the POS, the menu's large/small class, the
// line's ticket kind or member class apart, or split member from general guests. The table of
// forms (MenuReportVariants) holds each one's grouping and the rules that decide which lines and
// line groups count; the statement is built from it.
struct MenuReportVariant {
    const char* id;       // "A" to "H", "1" to "8", "NP1", "UP1"
    bool byPos;           // a POS was given: rows per POS
    bool byClass;         // the menu's large/small class (DAESO_NAME)
    bool byTicket;        // the line's ticket kind (TICKET_NAME)
    bool byMember;        // the line's member class (MEMBER_GROUP_NAME)
    bool memberSplit;     // member and general guests apart (MEMBER_GUBUN)
    bool keepZeroLines;   // lines of amount 0 are summed too
    bool dropZeroGroups;  // line groups whose amounts sum to 0 are left out

    // No classification: one row per menu code (per POS and menu code with a POS).
    bool perMenuCode() const { return !byClass && !byTicket && !byMember && !memberSplit; }
    // The fields of a row before the amounts: UPJANG_INFO, [POS_NO,] MENU_INFO, then the
    // classification fields.
    QStringList leadingFields() const;
    // Every field of a row, in order: the leading ones, SALE_QTY, SALE_AMT and the eleven parts.
    QStringList fields() const;
    // The statement. Parameters: SALE_DATE_FROM, SALE_DATE_TO, UPJANG_CODE, MENU_CODE, EMP_NO and,
    // where the form filters by them, POS_NO, DAESO_CODE, TICKET_KIND, MEMBER_GROUP_CODE.
    // everyOutlet: no outlet condition (every outlet the user may see), for a print made after
    // the outlet field was emptied.
    QString sql(bool everyOutlet = false) const;
};

// The form of a report for its conditions: a POS given, a large/small class, a ticket kind, a
// member class chosen, the member/general split asked for. The split applies only when no code
// is chosen.
const MenuReportVariant& menuReportVariant(bool pos, bool daeso, bool ticket, bool member, bool split);
// The form of an id; refused with an error for an unknown one.
const MenuReportVariant& menuReportVariant(const QString& id);
