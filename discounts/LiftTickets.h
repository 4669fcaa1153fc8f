#pragma once
#include <QList>
#include <QString>

// The lift tickets sold at the ski area's two ticket outlets, "5001" (lift, 리프트) and "5014"
// (single-use ticket, 일회권), as the RF ticket screens count them for a day D:
//
// - an RF line carries an RF number of exactly ten characters; any other line is a no-RF line;
// - a presale line (U_EMP_NO "PRESALE") is recorded under its day of use: those dated D + 1 are
//   the advance sales of D (예매), those dated D itself were sold the day before (전일판매);
//   every other line dated D is a same-day line (당일);
// - a line of quantity 1 is one ticket issued; a line of any other quantity is a void of that
//   quantity (normally -1, but a line of 2 is a void of 2 as well);
// - the location of a line is the area (JM001 code) of its POS.
//
// The ledger is read once per request, grouped by these features (readLiftLines); each screen
// then adds the groups into the figures of its rows (LiftFigures::add).

// Lines of one sale date, outlet and POS with the same features.
struct LiftLineGroup {
    QString saleDate;
    QString outlet;
    QString posNo;
    QString area;      // JA010DT.AREA_GUBUN of the POS; empty for an unknown POS
    QString areaName;  // its JM001 name
    bool rf = false;
    bool presale = false;
    qint64 issued = 0;  // number of lines of quantity 1
    qint64 voided = 0;  // sum of the other quantities, as stored
    qint64 quantity = 0;
};

enum class LiftRole { None, SameDay, Advance, PreviousDay };
LiftRole liftRole(const LiftLineGroup& group, const QString& day);

// "yyyymmdd" of the day after; empty for a text that is no date.
QString nextDay(const QString& day);

struct LiftSums {
    qint64 issued = 0;
    qint64 voided = 0;  // as stored: normally negative
    qint64 net() const { return issued + voided; }
    void add(const LiftLineGroup& g) {
        issued += g.issued;
        voided += g.voided;
    }
};

// The figures of one day (of one POS, or of every POS the caller adds).
struct LiftFigures {
    LiftSums rfLift;       // same-day RF lines of "5001"
    LiftSums rfOneLift;    // same-day RF lines of "5014"
    LiftSums noRf;         // same-day no-RF lines
    LiftSums rfAdvance;    // RF presale lines dated the next day
    LiftSums noRfAdvance;  // no-RF presale lines dated the next day
    LiftSums previousDay;  // presale lines dated the day itself
    qint64 sold = 0;       // quantities of every line dated the day
    bool counted = false;  // some line counted for the day

    // Adds the group as it counts for the day; false when it does not count at all.
    bool add(const LiftLineGroup& group, const QString& day);

    LiftSums rfSameDay() const { return {rfLift.issued + rfOneLift.issued, rfLift.voided + rfOneLift.voided}; }
    // 발권수량: RF tickets issued for the day, same-day and in advance.
    qint64 issuedTickets() const { return rfSameDay().issued + rfAdvance.issued; }
};

// The lift-ticket line groups dated from `from` to the day after `to` (the advance sales of `to`
// are dated then).
QList<LiftLineGroup> readLiftLines(const QString& from, const QString& to);

// POS numbers beginning with "9" are the test and back-office terminals the daily figures leave out.
bool isBackOfficePos(const QString& posNo);
