#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessages.h"
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exports land in a temporary folder of the test's own at a fixed moment; the opening is
// recorded instead of starting a program.
class WorkbookExportTest : public testing::Test {
protected:
    void SetUp() override {
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
        Clock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(9, 30, 0)));
        WorkbookExport::setOpenHook([this](const QString& path) {
            m_opened.append(path);
            return m_canOpen;
        });
    }
    void TearDown() override {
        WorkbookExport::setOpenHook({});
        Clock::setFixed({});
        qputenv("TMPDIR", m_oldTmp);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldTmp;
    QStringList m_opened;
    bool m_canOpen = true;
    ScriptedMessages m_messages;
};

const QStringList kTitles{QStringLiteral("메뉴"), QStringLiteral("수량"), QStringLiteral("판매금액")};
const QList<QStringList> kRows{{QStringLiteral("김치찌개"), QStringLiteral("3"), QStringLiteral("27,000")}};

}  // namespace

TEST_F(WorkbookExportTest, WritesATemporaryWorkbookOfAClearNameAndOpensIt) {
    const QString path = WorkbookExport::exportTitledRows(QStringLiteral("JCS030"), kTitles, kRows);
    EXPECT_EQ(path, QDir(m_dir.path()).filePath(QStringLiteral("JCS030_20240115_093000.xlsx")));
    EXPECT_EQ(m_opened, QStringList{path});
    EXPECT_TRUE(m_messages.log().isEmpty()) << m_messages.log().join(u'\n').toStdString();

    WorkbookReader reader(path);
    EXPECT_EQ(reader.sheet(1).texts(reader.sheet(1).usedRange()),
              (QList<QStringList>{kTitles, {QStringLiteral("김치찌개"), QStringLiteral("3"), QStringLiteral("27000")}}));

    // A second export in the same second gets a name of its own; a caption with a slash is
    // made into a file name.
    const QString second = WorkbookExport::exportTitledRows(QStringLiteral("JCS030"), kTitles, {});
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("JCS030_20240115_093000_2.xlsx"));
    EXPECT_EQ(QFileInfo(WorkbookExport::temporaryPath(QStringLiteral("VOID/반품 현황"))).fileName(),
              QStringLiteral("VOID_반품 현황_20240115_093000.xlsx"));
}

// Without a program for spreadsheets the workbook is kept where the user chooses, and the user
// is told where it is; declining the choice leaves it in the temporary folder, and says so.
TEST_F(WorkbookExportTest, NoProgramToOpenItKeepsTheWorkbookAndSaysWhereItIs) {
    m_canOpen = false;
    QString offered;
    QString chosen = QDir(m_dir.path()).filePath(QStringLiteral("보관/시간대별"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("보관")));
    Modal::setFileHook([&](const QString&, const QString& defaultName) {
        offered = defaultName;
        return chosen;
    });
    const auto restore = qScopeGuard([] { Modal::setFileHook({}); });

    EXPECT_TRUE(WorkbookExport::exportTitledRows(QStringLiteral("JCS150"), kTitles, kRows).isEmpty());
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("JCS150_20240115_093000.xlsx"));
    const QString kept = chosen + QStringLiteral(".xlsx");
    EXPECT_EQ(m_messages.log(), QStringList{QStringLiteral("info: Excel이 설치되어 있지 않습니다.\r\r"
                                                           "파일을 다음 위치에 저장했습니다:\r") + kept});
    EXPECT_FALSE(QFileInfo::exists(m_opened[0]));
    WorkbookReader reader(kept);
    EXPECT_EQ(reader.sheet(1).texts(reader.sheet(1).usedRange()).first(), kTitles);

    m_messages.clear();
    m_opened.clear();
    chosen.clear();
    WorkbookExport::exportTitledRows(QStringLiteral("JCS150"), kTitles, kRows);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(m_opened[0]));
    EXPECT_EQ(m_messages.log(), QStringList{QStringLiteral("info: Excel이 설치되어 있지 않습니다.\r\r"
                                                           "파일을 다음 위치에 저장했습니다:\r") + m_opened[0]});
}
