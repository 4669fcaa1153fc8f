/*
 * Starts this same test program again as a child process, without the variable that names a
 * PostgreSQL server, and reads the closing note from its output.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A run without a PostgreSQL server says so in one line at its end, with the number of cases that
// skipped for it; a run in which none skipped for it says nothing.
TEST(TestRun, SaysOnceThatItsPostgresCasesWereSkipped) {
    struct Case {
        const char* filter;
        int skipped;  // 0: no line
    };
    const Case cases[] = {
        {"Engines/Numbering.NextNumberOfEachKind/*", 1},
        {"Engines/Numbering.NextBillNo*:Engines/Numbering.NextNumber*", 2},
        {"Engines/Numbering.NextNumberOfEachKind/SQLite", 0},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed for the child only, so the result is the same on a machine where the variable is
        // set.
        environment.remove(u"KAVO_TEST_PG"_s);
        QProcess run;
        run.setProcessEnvironment(environment);
        // The filters select only Numbering cases, so the child never runs this test and starts no
        // further children.
        run.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + QLatin1String(c.filter)});
        ASSERT_TRUE(run.waitForFinished(60000)) << c.filter;
        // Skipped cases must not make the run fail.
        EXPECT_EQ(run.exitCode(), 0) << c.filter;
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        // MultilineOption lets ^ and $ match at each line of the output.
        static const QRegularExpression note(u"^\\[ NOTE     \\] PostgreSQL not tested: (\\d+) cases? (was|were) skipped because "
                                             "KAVO_TEST_PG is not set; only SQLite ran .*$"_s,
                                             QRegularExpression::MultilineOption);
        QStringList counts;
        for (QRegularExpressionMatchIterator it = note.globalMatch(output); it.hasNext();) counts << it.next().captured(1);
        EXPECT_EQ(counts, c.skipped ? QStringList{QString::number(c.skipped)} : QStringList()) << c.filter << "\n"
                                                                                             << output.toStdString();
        // Counts the bare phrase as well, so a note with different wording around it is noticed
        // too.
        EXPECT_EQ(output.count(u"PostgreSQL not tested"_s), c.skipped ? 1 : 0) << c.filter;
    }
}
