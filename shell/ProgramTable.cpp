/*
 * Maps program ids to the class names of their screens and lists the startup classes. Two constant
 * arrays hold the raw names; each accessor converts its data on the first call into a
 * function-local static and answers from that afterwards. The class table is derived from the id
 * list, so building it also builds that list, while the startup classes are an independent list.
 */
#include "shell/ProgramTable.h"
#include <QHash>
#include <iterator>

namespace {
// An id added here is known to screenClass at once, as "Tfrm" plus the id; a screen with another
// class name also needs an entry in buildClassTable. An id left out gives an empty class name.
const char* const kProgramIds[] = {
    "JAI010", "JAI021", "JAI030", "JAI040", "JAI050", "JAI060", "JBI010", "JBI030", "JBI090", "JBI091",
    "JBI092", "JBI094", "JBI095", "JBI096", "JBI097", "JBI110", "JBI210", "JBI310", "JBI312", "JBI410",
    "JBS020", "JCI010", "JCI030", "JCI140", "JCI141", "JCS020", "JCS030", "JCS040", "JCS050", "JCS060",
    "JCS070", "JCS071", "JCS072", "JCS080", "JCS090", "JCS100", "JCS110", "JCS120", "JCS130", "JCS131",
    "JCS132", "JCS150", "JCS160", "JCS161", "JCS170", "JCS180", "JCS181", "JCS182", "JCS183", "JCS184",
    "JCS190", "JCS200", "JCS300", "JCS400", "JCS500", "JCS600", "JCS610", "JDS010", "JDS011", "JDS020",
    "JDS030", "JDS040", "JDS041", "JDS042", "JDS050", "JEI010", "JEI011", "JEI020", "JEI030", "JEI050",
    "JEI060", "JES040", "JES070", "JES080", "JES090", "JFI010", "JFI015", "JFI020", "JFI030", "JFI040",
    "JFI050", "JFI060", "JFI120", "JFI130", "JFI150", "JFS030", "JFS040", "JFS041", "JFS070", "JFS090",
    "JFS160", "JGI010", "JGS020", "JGS030", "JGS040", "JGS050", "JGS060", "JGS070", "JGS080", "JGS090",
    "JGS100", "JHI010", "JHI020", "JII010", "JII020", "JII030", "JII050", "JII070", "JII071", "JII072",
    "JII075", "JII090", "JII091", "JII092", "JIS021", "JIS022", "JIS023", "JIS060", "JIS073", "JIS074",
    "JIS110", "JIS112", "JIS120", "JIS130", "JIS140", "JJI010", "JJI040", "JJS020", "JJS030", "JJS050",
    "JJS051", "JJS052", "JJS060", "JJS070", "JJS080", "JJS081", "JMI010", "JMI030", "JMS020", "JXI010",
    "JXI130", "JXI140", "JXI200", "JXI210", "JXI220", "JXI250", "JXI260", "JXI400", "JXI401", "JXS110",
    "JXS230", "JXS240", "JXS270", "JXS402",
};

// These are full class names, returned in this order and not checked against the ids above:
// TfrmJCR300 stands here although JCR300 is no program id, and JAI030 is a program id without an
// entry here.
const char* const kStartupClasses[] = {
    "TfrmJJI040", "TfrmJJI010", "TfrmJCS400", "TfrmJJS052", "TfrmJJS060", "TfrmJJS051",
    "TfrmJJR052_2", "TfrmJCR300", "TfrmJCS170", "TfrmJCS500", "TfrmJBR091", "TfrmJAI012",
    "TfrmZZH090", "TfrmZZH091", "TfrmJAH012", "TfrmZZI090", "TfrmJAI021", "TfrmZZH080",
    "TfrmJGH090", "TfrmZZI080", "TfrmJJR060", "TfrmJEI011", "TfrmJJR050", "TfrmJBI095",
    "TfrmJDS030", "TfrmZZS040", "TfrmJCS160", "TfrmJCS182", "TfrmJCS184", "TfrmJDS040",
    "TfrmJGS060", "TfrmJCS183", "TfrmJGS020", "TfrmJII050", "TfrmJGI015", "TfrmJII092",
    "TfrmJFI030", "TfrmJBI096", "TfrmJXI140", "TfrmJXI130", "TfrmJGS080", "TfrmJGS070",
    "TfrmJEH021", "TfrmJXS110", "TfrmJGS100", "TfrmJFR120", "TfrmJJR112", "TfrmJEH040",
    "TfrmJGS090", "TfrmJIS060", "TfrmJJS050", "TfrmJCS610", "TfrmJJS081", "TfrmJJS080",
    "TfrmJES090", "TfrmJXI220", "TfrmJXI210", "TfrmJXS230", "TfrmJXS240", "TfrmJCS600",
    "TfrmJII070", "TfrmJII072", "TfrmJII071", "TfrmJIH070", "TfrmJIS073", "TfrmJIS074",
    "TfrmJCS071", "TfrmJII075", "TfrmJIH010", "TfrmJHI010", "TfrmJXI250", "TfrmJFS040",
    "TfrmJFI020", "TfrmJFI060", "TfrmJFI050", "TfrmJII010", "TfrmJII020", "TfrmJFS041",
    "TfrmJIS120", "TfrmJIS023", "TfrmJIS022", "TfrmJBI090", "TfrmJCS132", "TfrmJDS041",
    "TfrmJDS011", "TfrmJDS050", "TfrmJFI040", "TfrmJFS070", "TfrmJCS121", "TfrmJJS070",
    "TfrmJFI130", "TfrmJBI097", "TfrmJIS110", "TfrmJFI120", "TfrmJXI400", "TfrmJIH093",
    "TfrmJFI150", "TfrmJFS160", "TfrmJXI401", "TfrmJXS402", "TfrmJIH090", "TfrmJIS021",
    "TfrmJIS130", "TfrmJIS140", "TfrmJJR051_2", "TfrmJIS112", "TfrmJCI030", "TfrmJII091",
    "TfrmJXI260", "TfrmJMI010", "TfrmJMS020", "TfrmJXS270", "TfrmJAH010",
};

// The count must come from the array itself, because the pointer parameter no longer knows its
// length; the names must stay within Latin-1.
QStringList toList(const char* const* items, size_t count) {
    QStringList list;
    list.reserve(qsizetype(count));
    for (size_t i = 0; i < count; ++i) list.append(QString::fromLatin1(items[i]));
    return list;
}

QHash<QString, QString> buildClassTable() {
    QHash<QString, QString> table;
    for (const QString& id : ProgramTable::programIds()) table.insert(id, QStringLiteral("Tfrm") + id);
    // These two come after the loop because insert replaces the value of an existing key: JAI010
    // first gets TfrmJAI010, then TfrmJAI012. Placed before it, they would be overwritten.
    table.insert(QStringLiteral("JAI010"), QStringLiteral("TfrmJAI012"));
    table.insert(QStringLiteral("JGI010"), QStringLiteral("TfrmJGI015"));
    return table;
}
}  // namespace

const QStringList& ProgramTable::programIds() {
    static const QStringList ids = toList(kProgramIds, std::size(kProgramIds));
    return ids;
}

const QStringList& ProgramTable::startupClasses() {
    static const QStringList classes = toList(kStartupClasses, std::size(kStartupClasses));
    return classes;
}

// The lookup is exact and case-sensitive: "JAI021" gives "TfrmJAI021", while an unknown id gives
// an empty string, which CreateProgramForm tests for.
QString ProgramTable::screenClass(const QString& programId) {
    static const QHash<QString, QString> table = buildClassTable();
    return table.value(programId);
}
