// A save with nothing changed writes nothing: every program of the dispatcher table is searched as
// a clerk searches it, its timers run out, and every save the clerk can press is pressed (every
// question answered Yes): after the search, after a second search, and after the master list
// moved to another row. The whole database must be as it was, unless the program's rule is to
// write on every save (the table below says what, and the difference must be of that kind).
#include "tests/scenarios/SaveSweep.h"

using namespace Qt::StringLiterals;

namespace unchanged_saves {

// What a save with nothing changed writes where the program's rule is to write on every save.
struct Prescribed {
    const char* program;
    // The tables the save may touch, as the difference's summary names them: "JB010MS ~1" one
    // row changed, "JB010MH +1" one added, "~*" any number.
    std::vector<const char*> tables;
    // The columns a changed row may show beyond the audit columns.
    std::vector<const char*> columns = {};
};

const std::vector<Prescribed> kPrescribed = {
    // Record screens save the record shown as it stands on every save, without asking whether
    // anything changed: the save stamps who saved it, from where and when.
    {"JAI010", {"JA010MS ~1"}},  // the outlet shown ("영업장정보 수정 및 등록")
    {"JAI030", {"JA010DT ~1"}},  // the terminal shown
    {"JAI040", {"JB030MS ~1"}},  // the menu group shown
    {"JAI050", {"JB030DT ~1"}},  // the menu button shown
    {"JAI060", {"JA030MS ~1"}},  // the payment method shown
    {"JBI030", {"JB020MS ~*"}},  // every level of the type tree whose code is filled
    {"JEI010", {"JC010MS ~1"}},  // the discount policy shown
    {"JEI020", {"JC020MS ~*"}},  // the non-member discount, for its outlet or each listed one
    {"JEI030", {"JC030MS ~1"}},  // the alert shown (a table without a key: written again)
    {"JEI060", {"ZX020MS ~1"}},  // the day shown
    {"JFI010", {"JD010MS ~1", "BA040MS ~1"}},  // the ticket shown and its number
    {"JXI400", {"JK050MS ~1"}},  // the registration shown
    // A menu save writes the menu row of the record shown and keeps a history line of it.
    {"JBI010", {"JB010MS ~1", "JB010MH +1"}},
    {"JBI210", {"JB010MS ~1", "JB010MH +1"}},
    {"JBI310", {"JB010MS ~1", "JB010MH +1"}},
    {"JBI090", {"JB010MS ~1", "JB010MH +1"}},  // the menu panel opened by a double click
    {"JBI091", {"JB010MS ~1", "JB010MH +1"}},  // the menu editor opened by a double click
    {"JBI092", {"JB010MS ~1", "JB010MH +1"}},
    // Saves that stand alone, without a question, for the row or panel shown.
    {"JEI050", {"BA040MS ~*"}},  // every number of the coupon range shown
    {"JII030", {"JI020MS ~*"}},  // every coupon of the package shown
    {"JII050", {"BA040MS ~1"}},  // the coupon master shown
    {"JII070", {"BA040MS ~1", "JI030MS ~1"}},  // the master, and the outlet row
    {"JII071", {"JI040MS ~1"}},  // the hand-out shown (written again)
    {"JII072", {"JI050MS ~1"}},  // the use shown (written again)
    {"JII090", {"JI010DT ~1"}},  // the package line of the panel
    // Registering saves: the use computed from the day's sales is registered as shown.
    {"JFI060", {"JR020MS +*"}},
    {"JII020", {"JR030MS +*"}},
    // The inspection panel confirms a device's closing with the counts it proposes.
    {"JFI120", {"IA050DT ~1", "IA070MS +1"}, {"CONFIRM_CNT", "CONFIRM_AMT", "IPGO_DATE"}},
    // Saving a booking that stands reserved marks it changed.
    {"JMI030", {"JM020MS ~1"}, {"STATUS_CODE"}},
    {"JXS230", {"JK010MS ~1"}, {"STATUS_CODE"}},  // the change panel, whose status starts at its first entry
    // F2 of the locker screen removes the band binding of the locker shown.
    {"JJI010", {"JJ010MS ~1"}, {"LOCKER_UID"}},
    // Named actions: the day's time codes registered for every listed day, the forecast created.
    {"JXI210", {"JK030MS +* ~* -*", "JK030DT +* ~* -*"}},
};

// Saves the sweep cannot press after the search, by program and button, and why.
struct NotDriven {
    const char* program;
    const char* button;
    const char* why;
};

const std::vector<NotDriven> kNotDriven = {
    {"JBI092", "bbtDcCode", "the batch panel's saves apply a code to the ticked menus: commands, not saves of what is shown"},
    {"JBI092", "bbtTicketPrint", "the batch panel's command, as above"},
    {"JBI092", "bbtSeasonCode", "the batch panel's command, as above"},
    {"JBI092", "bbtDayCode", "the batch panel's command, as above"},
    {"JFI050", "bbtInSave", "the receipt panel works only with the search's other choice (입고)"},
    {"JFI060", "bbtTurnSave", "the return and defect panel opens from its own buttons, for a count the clerk types"},
    {"JFI120", "bbtChulgoSave", "the release panel opens when its box is ticked, for a quantity the clerk types"},
    {"JHI020", "bbtSave", "enabled only once a target is changed: with nothing changed there is no save to press"},
    {"JIS130", "bbtUseSave", "the use panel opens from the list of coupon uses, shown only with the search's other choice"},
};

// Whether every table of the difference is one the entry allows, with the kind and count it names,
// and every changed row changes only audit columns and those the entry names.
bool fits(const DatabaseDiff& diff, const Prescribed& entry, QString& why) {
    QStringList allowed;
    for (const char* t : entry.tables) allowed << QString::fromUtf8(t);
    for (const QString& part : diff.summary().split(u"; "_s, Qt::SkipEmptyParts)) {
        const QString table = part.section(u' ', 0, 0);
        const QStringList kinds = part.section(u' ', 1).split(u' ', Qt::SkipEmptyParts);
        bool found = false;
        for (const QString& a : allowed) {
            if (a.section(u' ', 0, 0) != table) continue;
            const QStringList want = a.section(u' ', 1).split(u' ', Qt::SkipEmptyParts);
            bool all = true;
            for (const QString& kind : kinds)
                all = all && std::any_of(want.cbegin(), want.cend(), [&kind](const QString& w) {
                          return w == kind || (w.endsWith(u'*') && w.at(0) == kind.at(0));
                      });
            found = found || all;
        }
        if (!found) {
            why = u"writes "_s + part;
            return false;
        }
    }
    for (const RowDiff& row : diff.rows()) {
        if (row.kind != RowDiff::Changed) continue;
        for (const ColumnChange& change : row.columns) {
            bool ok = kAuditColumns.contains(change.column);
            for (const char* c : entry.columns) ok = ok || change.column == QLatin1String(c);
            if (!ok) {
                why = u"changes "_s + row.table + u'.' + change.column;
                return false;
            }
        }
    }
    return true;
}

class UnchangedSaves : public SaveSweep {
protected:
    void TestBody() override {
        if (!openAndSearch()) return;
        const QString id = program();
        const Prescribed* prescribed = entryFor(kPrescribed, id);

        QSet<QString> pressed;
        const auto step = [&](const char* when) {
            for (QAbstractButton* button : saves()) {
                const QString name = nameOf(button);
                pressed.insert(button->objectName());
                clerk.log.clear();
                mark();
                button->click();
                settle();
                const DatabaseDiff diff = rewritesAsChanges(saved());
                if (diff.isEmpty()) continue;
                QString why = u"not a program whose every save writes"_s;
                if (prescribed && fits(diff, *prescribed, why)) continue;
                ADD_FAILURE() << id.toStdString() << ' ' << when << ", " << name.toStdString() << ": " << why.toStdString()
                              << "\n" << diff.report().toStdString() << "\nboxes: " << clerk.log.join(u" | "_s).toStdString();
                if (!sweptScreen()) return;
            }
        };
        step("after the search");
        if (!sweptScreen()) return;
        search();
        step("after a second search");
        if (!sweptScreen()) return;
        if (DataGrid* list = masterList()) {
            list->setCurrentRow(1);
            settle();
            step("after the master list moved");
        }
        // The save of a record's panel: the clerk opens the panel with a double click on a list.
        if (sweptScreen() && !idleSaves().isEmpty())
            for (DataGrid* grid : sweptScreen()->findChildren<DataGrid*>()) {
                if (!grid->isVisible() || grid->rowCount() == 0) continue;
                const QList<QAbstractButton*> before = saves();
                doubleClick(grid);
                if (!sweptScreen()) return;
                if (saves() != before) {
                    step("after a double click on the list");
                    break;
                }
            }
        if (!sweptScreen()) return;

        // Every save the clerk could not press is named with its reason.
        QStringList undriven, idle;
        for (QAbstractButton* button : idleSaves()) {
            if (pressed.contains(button->objectName())) continue;
            idle << button->objectName();
            bool named = false;
            for (const NotDriven& n : kNotDriven)
                named = named || (id == QLatin1String(n.program) && button->objectName() == QLatin1String(n.button));
            if (!named) undriven << nameOf(button);
        }
        EXPECT_TRUE(undriven.isEmpty()) << id.toStdString() << ": saves the sweep cannot press, not in kNotDriven: "
                                        << undriven.join(u", "_s).toStdString();
        for (const NotDriven& n : kNotDriven)
            EXPECT_TRUE(id != QLatin1String(n.program) || idle.contains(QLatin1String(n.button)))
                << id.toStdString() << ' ' << n.button << " is driven now: remove it from kNotDriven";
    }
};

const bool registered = registerSweep<UnchangedSaves>("UnchangedSaves", __FILE__, __LINE__);

}  // namespace unchanged_saves
