#include "framework/Form.h"
#include "framework/StatusPanels.h"
#include "framework/ZZH090.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class SqlDialog : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('S0002', ' ', '경영집계1'), "
             "('S0002', '01', '호텔'), ('S0002', '02', '골프'), ('S0003', ' ', '경영집계2'), ('S0003', '01', '객실')"_s);
    }

    // A dialog as a caller makes it, shown (which searches).
    std::unique_ptr<TfrmZZH090> show(const QString& sql, const QString& param1 = {}, const QString& param2 = {}) {
        std::unique_ptr<TfrmZZH090> dialog(createForm<TfrmZZH090>());
        dialog->SqlText = sql;
        dialog->Param1Value = param1;
        dialog->Param2Value = param2;
        dialog->show();
        return dialog;
    }

    static QStringList listed(const TfrmZZH090& dialog) {
        QStringList rows;
        for (int r = 0; r < dialog.rgrGrid->rowCount(); ++r)
            rows.append(dialog.rgrGrid->cellText(r, 0) + u'=' + dialog.rgrGrid->cellText(r, 1));
        return rows;
    }

    ScriptedMessages messages;
};

}  // namespace

// Param1 and Param2 get their values when they are not blank; a blank one stays unbound (NULL),
// and a value for a parameter the statement does not name is left out.
TEST_P(SqlDialog, ListsTheStatementWithTheParametersThatHaveValues) {
    const QString filtered = u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE (:Param1 IS NULL OR HEAD = :Param1)"
                             " AND (:Param2 IS NULL OR DETAIL = :Param2) AND DETAIL <> ' ' ORDER BY HEAD, DETAIL"_s;
    const struct {
        const char* name;
        QString sql, param1, param2;
        QStringList rows;
    } cases[] = {
        {"both set", filtered, u"S0002"_s, u"02"_s, {u"02=골프"_s}},
        {"first only", filtered, u"S0002"_s, {}, {u"01=호텔"_s, u"02=골프"_s}},
        {"first blank", filtered, u"   "_s, u"01"_s, {u"01=호텔"_s, u"01=객실"_s}},
        {"no parameters named", u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'S0003' AND DETAIL <> ' '"_s,
         u"S0002"_s, u"01"_s, {u"01=객실"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = show(c.sql, c.param1, c.param2);
        EXPECT_EQ(listed(*dialog), c.rows);
    }
    EXPECT_TRUE(messages.log().isEmpty());
}

// A double-click or Enter on a row is the choice and closes the dialog; closed otherwise, the
// results stay empty. Nothing is edited in the list.
TEST_P(SqlDialog, HandsBackTheChosenRow) {
    const QString sql = u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :Param1 AND DETAIL <> ' ' ORDER BY DETAIL"_s;
    enum Action { DoubleClick, Enter, Close };
    const struct {
        const char* name;
        Action action;
        QString code, name2;
    } cases[] = {
        {"double-click", DoubleClick, u"02"_s, u"골프"_s},
        {"Enter", Enter, u"02"_s, u"골프"_s},
        {"closed", Close, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = show(sql, u"S0002"_s);
        ASSERT_EQ(dialog->rgrGrid->rowCount(), 2);
        EXPECT_FALSE(dialog->bbtSave->isVisibleTo(dialog.get()));
        EXPECT_FALSE(dialog->bbtAdd->isVisibleTo(dialog.get()));
        EXPECT_FALSE(dialog->bbtDelete->isVisibleTo(dialog.get()));
        dialog->rgrGrid->setCurrentRow(1);
        if (c.action == DoubleClick) dialog->rgrGridDblClick();
        if (c.action == Enter) QTest::keyClick(dialog->rgrGrid->view(), Qt::Key_Return);
        if (c.action == Close) dialog->bbtClose->click();
        EXPECT_EQ(dialog->ResultCode, c.code);
        EXPECT_EQ(dialog->ResultName, c.name2);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->rgrGrid->cellText(1, 1), u"골프"_s);
    }
}

// Shown again, the dialog starts afresh; cancel empties the list.
TEST_P(SqlDialog, ShownAgainSearchesAgainAndCancelEmpties) {
    auto dialog = show(u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :Param1 AND DETAIL <> ' '"_s, u"S0002"_s);
    dialog->rgrGridDblClick();
    dialog->Param1Value = u"S0003"_s;
    dialog->show();
    EXPECT_EQ(listed(*dialog), QStringList{u"01=객실"_s});
    EXPECT_TRUE(dialog->ResultCode.isEmpty());
    dialog->bbtCancel->click();
    EXPECT_EQ(dialog->rgrGrid->rowCount(), 0);
}

// Nothing of the last list is carried over: shown again over a list, a search that finds
// nothing says so.
TEST_P(SqlDialog, ShownAgainOverAListReportsAnEmptySearch) {
    auto dialog = show(u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :Param1 AND DETAIL <> ' '"_s, u"S0002"_s);
    ASSERT_EQ(dialog->rgrGrid->rowCount(), 2);
    dialog->hide();
    dialog->Param1Value = u"S0009"_s;
    dialog->show();
    EXPECT_EQ(dialog->rgrGrid->rowCount(), 0);
    EXPECT_EQ(dialog->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
}

TEST_P(SqlDialog, ADatabaseErrorIsReportedAsAFailedSearch) {
    auto dialog = show(u"SELECT CODE, NAME FROM NO_SUCH_TABLE"_s);
    ASSERT_EQ(messages.errors().size(), 2);  // the dialog's box, then the standard one
    EXPECT_TRUE(messages.errors()[0].startsWith(u"조회하지 못했습니다."_s));
    EXPECT_TRUE(messages.errors()[0].endsWith(messages.errors()[1])) << messages.errors()[0].toStdString();
    // The database's own message, which names the table, in both boxes.
    for (const QString& text : messages.errors())
        EXPECT_TRUE(text.contains(u"NO_SUCH_TABLE"_s, Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(dialog->rgrGrid->rowCount(), 0);
}

KAVO_DB_TEST_SUITE(SqlDialog);
