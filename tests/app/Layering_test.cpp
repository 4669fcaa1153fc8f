/*
 * Scans the quoted includes of a source tree and checks them against a ranking of its top-level
 * folders. upwardIncludes walks the folders that layerOf ranks, takes the first folder of an
 * include path and asks allowed whether the pair may stand; refused pairs come back as sorted text
 * lines. One test expects an empty list for the real tree. The other plants offending files in a
 * temporary tree and expects exactly their lines, so a scan that finds nothing cannot pass both.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

// The source tree's layers, top to bottom: the program's entry (app), the shell, the screens and
// the report service (with the procedures the screens call), the devices, the framework (with
// its session and data module). A file includes only headers of its own layer or below; the
// report service takes nothing of the screens, only the framework.
namespace {

int layerOf(const QString& folder) {
    static const QHash<QString, int> layers = {
        {QStringLiteral("app"), 5},       {QStringLiteral("shell"), 4},
        {QStringLiteral("masters"), 3},   {QStringLiteral("sales"), 3},
        {QStringLiteral("analysis"), 3},  {QStringLiteral("discounts"), 3},
        {QStringLiteral("facility"), 3},  {QStringLiteral("reports"), 3},
        {QStringLiteral("database"), 3},  {QStringLiteral("devices"), 2},
        {QStringLiteral("framework"), 1},
    };
    // An unlisted folder ranks 0, which upwardIncludes takes as outside the layering: it is
    // neither scanned nor reported as a target. A new source folder is checked only once it is
    // listed above.
    return layers.value(folder, 0);
}

bool allowed(const QString& from, const QString& to) {
    // Rank 3 is shared with the screens, so the numbers alone would let reports include sales (3
    // <= 3) or devices (2 <= 3). This case has to come before the comparison.
    if (from == QLatin1String("reports"))
        return to == from || to == QLatin1String("framework");
    // Equal ranks pass, so masters may include sales; devices including sales is refused, since 3
    // <= 2 is false.
    return layerOf(to) <= layerOf(from);
}

// "file: line: include" for every include of the tree under root that points up.
QStringList upwardIncludes(const QString& root) {
    // Captures the text before the first slash. Blanks around the # are accepted; an include in
    // angle brackets, or one without a folder, does not match and is never judged.
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s+"([^"/]+)/[^"]*")"));
    QStringList found;
    const QDir base(root);
    for (const QString& from : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (layerOf(from) == 0)
            continue;  // tests, benchmarks, the build folder
        QDirIterator it(base.filePath(from), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // next() moves the iterator, so it must run before filePath() below names the same
            // file.
            const QString path = base.relativeFilePath(it.next());
            QFile file(it.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QTextStream in(&file);
            for (int lineNo = 1; !in.atEnd(); ++lineNo) {
                const QString line = in.readLine();
                const auto m = includeLine.match(line);
                if (m.hasMatch() && layerOf(m.captured(1)) > 0 && !allowed(from, m.captured(1)))
                    found << QStringLiteral("%1:%2: %3").arg(path).arg(lineNo).arg(line.trimmed());
            }
        }
    }
    // QDirIterator promises no order, so sorting is what lets a test compare the whole list.
    found.sort();
    return found;
}

// Creates the parent folders first, as QFile does not. The file is closed on return, so a later
// scan reads the full text.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

TEST(Layering, NoFileIncludesALayerAboveItsOwn) {
    const QString root = QStringLiteral(KAVO_TEST_DATA_DIR "/../..");
    // With a wrong root there would be no folders to scan and the empty result below would pass,
    // so a known header must exist first.
    ASSERT_TRUE(QFileInfo::exists(root + QStringLiteral("/framework/session/Session.h")));
    EXPECT_EQ(upwardIncludes(root).join(QLatin1Char('\n')), QString());
}

TEST(Layering, TheCheckFindsEveryKindOfUpwardInclude) {
    QTemporaryDir dir;
    const QString root = dir.path();
    write(root + QStringLiteral("/framework/A.cpp"),
          "#include \"framework/session/Session.h\"\n#include \"app/ZZC010.h\"\n");
    write(root + QStringLiteral("/devices/B.cpp"), "#include \"framework/A.h\"\n#include \"sales/JCS030.h\"\n");
    write(root + QStringLiteral("/reports/C.cpp"),
          "#include \"reports/R.h\"\n  #  include \"facility/GateRules.h\"\n#include \"devices/Card.h\"\n");
    write(root + QStringLiteral("/masters/D.h"), "#include \"devices/Card.h\"\n#include \"shell/ZZMain.h\"\n");
    // This file and the next add nothing to the expected list: masters lies below shell (3 <= 4),
    // and tests ranks 0.
    write(root + QStringLiteral("/shell/E.cpp"), "#include \"masters/D.h\"\n#include <QString>\n");
    write(root + QStringLiteral("/tests/F.cpp"), "#include \"app/ZZC010.h\"\n");
    EXPECT_EQ(upwardIncludes(root),
              QStringList({QStringLiteral("devices/B.cpp:2: #include \"sales/JCS030.h\""),
                           QStringLiteral("framework/A.cpp:2: #include \"app/ZZC010.h\""),
                           QStringLiteral("masters/D.h:2: #include \"shell/ZZMain.h\""),
                           QStringLiteral("reports/C.cpp:2: #  include \"facility/GateRules.h\""),
                           QStringLiteral("reports/C.cpp:3: #include \"devices/Card.h\"")}));
}
