/*
 * Makes registered screens by class name and checks which base screen each one stands on. Each
 * test passes a table of class and base names to expectBases, which creates the screens in turn
 * through ScreenRegistry and lets baseOf climb their meta-object chains. All comparisons are
 * between class names, so no screen header is needed here.
 */
#include "framework/ScreenRegistry.h"
#include "tests/support/TestDb.h"
#include <QMetaObject>
#include <QWidget>
#include <memory>

using namespace Qt::StringLiterals;

// The screens of the neighbouring subsystems that the dispatcher and the start-up sequence open
// stand on the base screens that give them their behaviour (the grid-editing bases differ in
// their footers and their cancel question). A screen on a plain form is not listed.
namespace {

// The order of this list has no effect, because the climb through the ancestors decides which base
// is nearest. A base named in a table below has to be listed here too, or baseOf passes over it
// and the row fails.
const QStringList kBases = {u"TfrmZZI000"_s, u"TfrmZZI010"_s, u"TfrmZZI020"_s, u"TfrmZZI080"_s, u"TfrmZZI090"_s,
                            u"TfrmZZH080"_s, u"TfrmZZS010"_s, u"TfrmZZS020"_s, u"TfrmZZS040"_s};

// The nearest base screen among the class's ancestors.
QString baseOf(const QMetaObject* meta) {
    // Starting at the superclass keeps a screen that is itself listed from being reported as its
    // own base. The climb ends after QObject, whose superclass is null. If one listed base derives
    // from another, the more derived one is met first and returned.
    for (const QMetaObject* m = meta->superClass(); m; m = m->superClass())
        if (kBases.contains(QLatin1String(m->className()))) return QLatin1String(m->className());
    // No listed ancestor gives an empty string, which matches no row, as each row names a base.
    return {};
}

struct Screen {
    const char* className;
    const char* base;
};

// A screen that is not registered or cannot be made stops the helper and leaves the rest of its
// table unchecked; a wrong class or base is only recorded, and the loop goes on.
void expectBases(std::initializer_list<Screen> screens) {
    // Declared before the loop so that the database outlives every screen made in it.
    const TestDatabase database(DbDriver::SQLite);
    for (const Screen& s : screens) {
        const QString name = QLatin1String(s.className);
        SCOPED_TRACE(s.className);
        ASSERT_TRUE(ScreenRegistry::contains(name));
        const std::unique_ptr<QWidget> screen(ScreenRegistry::create(name));
        ASSERT_NE(screen, nullptr);
        // Catches a registration under the wrong name, and also a class without Q_OBJECT, whose
        // meta-object would report its parent's name.
        EXPECT_EQ(QLatin1String(screen->metaObject()->className()), name);
        EXPECT_EQ(baseOf(screen->metaObject()), QLatin1String(s.base));
    }
}

}  // namespace

// For the first row the helper makes TfrmJCI010 and climbs from its superclass; TfrmZZI020 has to
// be the first class it meets that kBases lists.
TEST(ScreenBases, SalesLedgerScreens) {
    expectBases({{"TfrmJCI010", "TfrmZZI020"}, {"TfrmJCS020", "TfrmZZS010"}, {"TfrmJCS030", "TfrmZZS010"},
                 {"TfrmJCS040", "TfrmZZS020"}, {"TfrmJCS050", "TfrmZZS010"}, {"TfrmJCS060", "TfrmZZS010"},
                 {"TfrmJCS070", "TfrmZZS020"}, {"TfrmJCS080", "TfrmZZS020"}, {"TfrmJCS090", "TfrmZZS010"},
                 {"TfrmJCS100", "TfrmZZS010"}, {"TfrmJCS110", "TfrmZZS010"}});
}

// The letters of an id do not tell its base: TfrmJCS070 stands on TfrmZZS020 but TfrmJCS071 on
// TfrmZZI080, so each row states its own.
TEST(ScreenBases, SalesAnalysisScreens) {
    expectBases({{"TfrmJCI030", "TfrmZZI080"}, {"TfrmJCI140", "TfrmZZI010"}, {"TfrmJCS071", "TfrmZZI080"},
                 {"TfrmJCS072", "TfrmZZI080"}, {"TfrmJCS120", "TfrmZZS010"}, {"TfrmJCS121", "TfrmZZI080"},
                 {"TfrmJCS130", "TfrmZZS010"}, {"TfrmJCS131", "TfrmZZI090"}, {"TfrmJCS132", "TfrmZZI090"},
                 {"TfrmJCS150", "TfrmZZS010"}, {"TfrmJCS160", "TfrmZZS040"}, {"TfrmJCS161", "TfrmZZI090"},
                 {"TfrmJCS170", "TfrmZZI000"}, {"TfrmJCS180", "TfrmZZS010"}, {"TfrmJCS181", "TfrmZZS040"},
                 {"TfrmJCS182", "TfrmZZS040"}, {"TfrmJCS183", "TfrmZZS040"}, {"TfrmJCS184", "TfrmZZS040"},
                 {"TfrmJCS190", "TfrmZZS010"}, {"TfrmJCS200", "TfrmZZS010"}, {"TfrmJCS300", "TfrmZZI090"},
                 {"TfrmJCS400", "TfrmZZI090"}, {"TfrmJCS500", "TfrmZZI000"}, {"TfrmJCS600", "TfrmZZI090"},
                 {"TfrmJCS610", "TfrmZZI090"}, {"TfrmJDS010", "TfrmZZS020"}, {"TfrmJDS011", "TfrmZZS040"},
                 {"TfrmJDS020", "TfrmZZI090"}, {"TfrmJDS030", "TfrmZZI090"}, {"TfrmJDS040", "TfrmZZS040"},
                 {"TfrmJDS041", "TfrmZZS040"}, {"TfrmJDS042", "TfrmZZS040"}, {"TfrmJDS050", "TfrmZZI080"},
                 {"TfrmJHI020", "TfrmZZI010"}});
}

// The only table with screens on TfrmZZH080. An H in the id is no sure sign of that base, as
// TfrmJIH090 stands on TfrmZZI090.
TEST(ScreenBases, DiscountScreens) {
    expectBases({{"TfrmJEH021", "TfrmZZH080"}, {"TfrmJEH040", "TfrmZZH080"}, {"TfrmJEI010", "TfrmZZI020"},
                 {"TfrmJEI011", "TfrmZZI090"}, {"TfrmJEI020", "TfrmZZI020"}, {"TfrmJEI030", "TfrmZZI020"},
                 {"TfrmJEI050", "TfrmZZI020"}, {"TfrmJES040", "TfrmZZS020"}, {"TfrmJES070", "TfrmZZS020"},
                 {"TfrmJES080", "TfrmZZS010"}, {"TfrmJES090", "TfrmZZI090"}, {"TfrmJFI010", "TfrmZZI020"},
                 {"TfrmJFI015", "TfrmZZI020"}, {"TfrmJFI020", "TfrmZZI080"}, {"TfrmJFI030", "TfrmZZI090"},
                 {"TfrmJFI040", "TfrmZZI080"}, {"TfrmJFI050", "TfrmZZI080"}, {"TfrmJFI060", "TfrmZZI080"},
                 {"TfrmJFI120", "TfrmZZI080"}, {"TfrmJFI130", "TfrmZZI090"}, {"TfrmJFI150", "TfrmZZI080"},
                 {"TfrmJFS030", "TfrmZZS020"}, {"TfrmJFS040", "TfrmZZI080"}, {"TfrmJFS041", "TfrmZZS040"},
                 {"TfrmJFS070", "TfrmZZS040"}, {"TfrmJFS090", "TfrmZZS010"}, {"TfrmJFS160", "TfrmZZS020"},
                 {"TfrmJGH090", "TfrmZZH080"}, {"TfrmJGI015", "TfrmZZI090"}, {"TfrmJGS020", "TfrmZZI090"},
                 {"TfrmJGS030", "TfrmZZS020"}, {"TfrmJGS040", "TfrmZZS020"}, {"TfrmJGS050", "TfrmZZS010"},
                 {"TfrmJGS060", "TfrmZZS040"}, {"TfrmJGS070", "TfrmZZS020"}, {"TfrmJGS080", "TfrmZZS020"},
                 {"TfrmJGS090", "TfrmZZS020"}, {"TfrmJGS100", "TfrmZZI090"}, {"TfrmJIH090", "TfrmZZI090"},
                 {"TfrmJII010", "TfrmZZI080"}, {"TfrmJII020", "TfrmZZI080"}, {"TfrmJII030", "TfrmZZI020"},
                 {"TfrmJII050", "TfrmZZI090"}, {"TfrmJII070", "TfrmZZI090"}, {"TfrmJII071", "TfrmZZI090"},
                 {"TfrmJII072", "TfrmZZI090"}, {"TfrmJII075", "TfrmZZI080"}, {"TfrmJII090", "TfrmZZI090"},
                 {"TfrmJII091", "TfrmZZI090"}, {"TfrmJII092", "TfrmZZI090"}, {"TfrmJIS021", "TfrmZZS040"},
                 {"TfrmJIS022", "TfrmZZS040"}, {"TfrmJIS023", "TfrmZZS040"}, {"TfrmJIS060", "TfrmZZI090"},
                 {"TfrmJIS073", "TfrmZZS040"}, {"TfrmJIS074", "TfrmZZS040"}, {"TfrmJIS110", "TfrmZZI080"},
                 {"TfrmJIS112", "TfrmZZI080"}, {"TfrmJIS120", "TfrmZZS040"}, {"TfrmJIS130", "TfrmZZI080"},
                 {"TfrmJIS140", "TfrmZZI080"}});
}

// Neighbouring ids can differ here as well: TfrmJJS070 stands on TfrmZZI090 and TfrmJJS080 on
// TfrmZZS020.
TEST(ScreenBases, FacilityScreens) {
    expectBases({{"TfrmJHI010", "TfrmZZI080"}, {"TfrmJJI010", "TfrmZZI010"}, {"TfrmJJI040", "TfrmZZI090"},
                 {"TfrmJJS020", "TfrmZZS020"}, {"TfrmJJS030", "TfrmZZS020"}, {"TfrmJJS050", "TfrmZZI090"},
                 {"TfrmJJS051", "TfrmZZI090"}, {"TfrmJJS052", "TfrmZZI090"}, {"TfrmJJS060", "TfrmZZI090"},
                 {"TfrmJJS070", "TfrmZZI090"}, {"TfrmJJS080", "TfrmZZS020"}, {"TfrmJJS081", "TfrmZZS020"},
                 {"TfrmJMI010", "TfrmZZI080"}, {"TfrmJMI030", "TfrmZZI080"}, {"TfrmJMS020", "TfrmZZI080"},
                 {"TfrmJXI130", "TfrmZZI090"}, {"TfrmJXI140", "TfrmZZI090"}, {"TfrmJXI200", "TfrmZZI080"},
                 {"TfrmJXI210", "TfrmZZI080"}, {"TfrmJXI220", "TfrmZZI080"}, {"TfrmJXI250", "TfrmZZI080"},
                 {"TfrmJXI260", "TfrmZZI090"}, {"TfrmJXI400", "TfrmZZI080"}, {"TfrmJXI401", "TfrmZZI080"},
                 {"TfrmJXS110", "TfrmZZI090"}, {"TfrmJXS230", "TfrmZZS020"}, {"TfrmJXS240", "TfrmZZI080"},
                 {"TfrmJXS270", "TfrmZZI080"}, {"TfrmJXS402", "TfrmZZI080"}});
}
