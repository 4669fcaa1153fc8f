#include "framework/ZZH020.h"
#include "framework/Guard.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "tests/framework/BaseTestScreens.h"
#include "tests/support/TestDb.h"
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A dialog with an edit field in its work area; counts the searches that got past the template.
class TestDialog : public TfrmZZH010 {
public:
    explicit TestDialog(QWidget* parent = nullptr) : TfrmZZH010(parent, u"frmJZH099"_s) {
        auto* layout = new QVBoxLayout(panMain);
        edit = new QLineEdit(panMain);
        layout->addWidget(edit);
    }
    void bbtSearchClick(QObject* sender) override {
        TfrmZZH010::bbtSearchClick(sender);
        ++searches;
    }
    QLineEdit* edit;
    int searches = 0;
};

struct Shown {
    explicit Shown(QDialog* d) : dialog(d) {}
    ~Shown() { delete dialog; }
    QDialog* dialog;
};

}  // namespace

// OK (F10, Enter) ends with the OK result, close (F12, Esc) with the cancel result; a hidden or
// disabled button makes its keys do nothing.
TEST(LookupDialogs, OkAndCloseKeys) {
    const struct {
        const char* name;
        Qt::Key key;
        bool okHidden;
        bool closeDisabled;
        int result;  // -1: the dialog stays open
    } cases[] = {
        {"F10", Qt::Key_F10, false, false, QDialog::Accepted},
        {"Enter in a field", Qt::Key_Return, false, false, QDialog::Accepted},
        {"F12", Qt::Key_F12, false, false, QDialog::Rejected},
        {"Esc", Qt::Key_Escape, false, false, QDialog::Rejected},
        {"F10, OK hidden", Qt::Key_F10, true, false, -1},
        {"Enter, OK hidden", Qt::Key_Return, true, false, -1},
        {"F12, close disabled", Qt::Key_F12, false, true, -1},
        {"Esc, close disabled", Qt::Key_Escape, false, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = createForm<TestDialog>();
        Shown shown(dialog);
        dialog->bbtOK->setVisible(!c.okHidden);
        dialog->bbtClose->setEnabled(!c.closeDisabled);
        ASSERT_TRUE(showActive(dialog));
        dialog->edit->setFocus();
        QTest::keyClick(dialog->edit, c.key);
        EXPECT_EQ(dialog->isVisible(), c.result < 0);
        if (c.result >= 0) {
            EXPECT_EQ(dialog->result(), c.result);
        }
    }
}

TEST(LookupDialogs, SearchKeyRunsTheSearchTemplate) {
    auto* dialog = createForm<TestDialog>();
    Shown shown(dialog);
    ASSERT_TRUE(showActive(dialog));
    dialog->edit->setFocus();
    QTest::keyClick(dialog->edit, Qt::Key_F3);
    EXPECT_EQ(dialog->searches, 1);
    dialog->bbtSearch->setEnabled(false);
    QTest::keyClick(dialog->edit, Qt::Key_F3);
    EXPECT_EQ(dialog->searches, 1);
    EXPECT_EQ(dialog->bbtSearch->text(), u"조회(F3)"_s);
    EXPECT_EQ(dialog->bbtOK->text(), u"확인(F10)"_s);
    EXPECT_EQ(dialog->bbtClose->text(), u"종료(F12)"_s);
}

TEST(LookupDialogs, OpensCentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 800, 600);
    ASSERT_TRUE(showActive(&owner));
    auto* dialog = createForm<TestDialog>(&owner);
    dialog->show();
    const QPoint offset = dialog->frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4);
    delete dialog;
}

// The grid dialog chooses with a double-click or Enter only on a record whose first field holds
// a value; the record buttons move the record set.
TEST(LookupDialogs, GridDialogChoosesRecordsWithAValue) {
    TestDatabase database{DbDriver::SQLite, false};
    std::unique_ptr<TfrmZZH020> dialog(createForm<TfrmZZH020>());
    EXPECT_EQ(dialog->stbMessage->text(0), u"ZZH020"_s);
    guard([&] { dialog->rgrGridDblClick(); });  // nothing open yet
    EXPECT_EQ(dialog->result(), 0);

    dialog->qryQuery.setSql(u"SELECT NULL AS CODE, 'x' AS NAME UNION ALL SELECT 'A', 'y' UNION ALL SELECT 'B', 'z'"_s);
    dialog->openDataSet();
    EXPECT_EQ(dialog->rgrGrid->rowCount(), 3);
    guard([&] { dialog->rgrGridDblClick(); });
    EXPECT_EQ(dialog->result(), 0);

    dialog->sbtLast->click();
    EXPECT_EQ(dialog->cdsQuery.recNo(), 2);
    EXPECT_EQ(dialog->rgrGrid->currentRow(), 2);
    dialog->sbtPrior->click();
    EXPECT_EQ(dialog->cdsQuery.field(u"CODE"_s).asString(), u"A"_s);
    dialog->sbtFirst->click();
    dialog->sbtNext->click();
    EXPECT_EQ(dialog->rgrGrid->currentRow(), 1);

    dialog->ShowMessageText(u"안내"_s);
    QTest::keyClick(dialog->rgrGrid->view(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->stbMessage->text(1).isEmpty());
    EXPECT_EQ(dialog->sbtFirst->toolTip(), u"처음 자료"_s);
}

// Enter outside the grid does not click OK here: OK is not the default button.
TEST(LookupDialogs, GridDialogHasNoDefaultButton) {
    std::unique_ptr<TfrmZZH020> dialog(createForm<TfrmZZH020>());
    auto* field = new QLineEdit(dialog->panSearch);
    dialog->panSearch->layout()->addWidget(field);
    ASSERT_TRUE(showActive(dialog.get()));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
}
