#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/PopupBtn.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QComboBox>
#include <QLineEdit>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class PopupButton : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN, REMARKS) VALUES "
             "('1030', '카페', '10', 'Y', NULL), ('1031', 'O''Neil 바', '10', 'Y', '야간'), "
             "('2030', '닫은 식당', '20', 'N', NULL), ('5030', '스키 100%', '50', 'N', NULL), "
             "('5040', '리프트', '50', 'N', NULL)"_s);
    }
    void TearDown() override {
        Modal::setExecHook({});
        DbTest::TearDown();
    }

    // Clicks the button; `act` plays the user of the code search window.
    void click(const std::function<void(TfrmPopupWnd*)>& act) {
        Modal::setExecHook([&](QDialog* dialog) {
            auto* window = static_cast<TfrmPopupWnd*>(dialog);
            window->show();
            act(window);
            window->hide();
            return window->result();
        });
        button.click();
    }

    // The codes the window lists after a search for the text in the column of that title.
    static QStringList found(TfrmPopupWnd* window, const QString& title, const QString& text) {
        window->ComboBox->setCurrentIndex(window->ComboBox->findText(title));
        window->Edit->setText(text);
        guard([&] { window->SpeedButtonRetrieveClick(); });
        QStringList codes;
        for (int r = 0; r < window->DBGrid->rowCount(); ++r) codes.append(window->DBGrid->cellText(r, 0));
        return codes;
    }

    TPopupBtn button;
    ScriptedMessages messages;
};

}  // namespace

TEST_P(PopupButton, ReturnValueHoldsTheChosenRowWithABlankForNull) {
    button.SQL = {u"SELECT UPJANG_CODE, UPJANG_NAME, REMARKS"_s, u"  FROM JA010MS"_s, u" WHERE USE_YN = :USE_YN"_s,
                  u" ORDER BY UPJANG_CODE"_s};
    button.Params = {{u"use_yn"_s, u"Y"_s}};
    QStringList seenInOnClick;
    QObject::connect(&button, &TPopupBtn::OnClick, [&] { seenInOnClick = button.ReturnValue; });

    click([](TfrmPopupWnd* w) {
        EXPECT_EQ(w->DBGrid->rowCount(), 2);
        w->DBGrid->setCurrentRow(0);
        w->SpeedButtonOkClick();
    });
    EXPECT_EQ(button.ModalResult, mrOk);
    EXPECT_EQ(button.ReturnValue, QStringList({u"1030"_s, u"카페"_s, u" "_s}));
    EXPECT_EQ(seenInOnClick, button.ReturnValue);

    click([](TfrmPopupWnd* w) { w->SpeedButtonCancelClick(); });
    EXPECT_EQ(button.ModalResult, mrCancel);
    EXPECT_TRUE(button.ReturnValue.isEmpty());
    EXPECT_TRUE(seenInOnClick.isEmpty());

    // OK on an empty list closes the window with OK and a blank for every column.
    button.Params = {{u"use_yn"_s, u"X"_s}};
    click([](TfrmPopupWnd* w) {
        EXPECT_EQ(w->DBGrid->rowCount(), 0);
        w->SpeedButtonOkClick();
    });
    EXPECT_EQ(button.ModalResult, mrOk);
    EXPECT_EQ(button.ReturnValue, QStringList({u" "_s, u" "_s, u" "_s}));
    EXPECT_EQ(seenInOnClick, button.ReturnValue);
}

// The search puts its condition into the statement's lines: an AND line after the WHERE line
// (or after the last AND line), a WHERE line before GROUP BY when there is none. The typed text
// is taken literally; an empty text still leaves out the rows whose column is empty.
TEST_P(PopupButton, SearchPutsItsConditionIntoTheStatementsLines) {
    button.SQL = {u"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS"_s, u"  WHERE USE_YN = 'Y'"_s};
    button.ColumnTitles = {u"영업장코드"_s, u"영업장명"_s};
    click([](TfrmPopupWnd* w) {
        EXPECT_EQ(found(w, u"영업장코드"_s, u"30"_s), QStringList({u"1030"_s}));  // among the used ones
        EXPECT_EQ(found(w, u"영업장명"_s, u"'"_s), QStringList({u"1031"_s}));
        w->SpeedButtonCancelClick();
    });

    // Five lines: the condition goes between the AND line and the ORDER BY line.
    button.SQL = {u"SELECT UPJANG_CODE, UPJANG_NAME, REMARKS"_s, u"  FROM JA010MS"_s, u" WHERE USE_YN = 'N'"_s,
                  u"   AND UPJANG_TYPE = '50'"_s, u" ORDER BY UPJANG_CODE"_s};
    button.ColumnTitles.clear();
    click([](TfrmPopupWnd* w) {
        EXPECT_EQ(found(w, u"UPJANG_NAME"_s, u"%"_s), QStringList({u"5030"_s}));
        EXPECT_EQ(found(w, u"UPJANG_CODE"_s, u"50"_s), QStringList({u"5030"_s, u"5040"_s}));
        EXPECT_TRUE(found(w, u"REMARKS"_s, QString()).isEmpty());  // no remarks: nothing matches
        w->SpeedButtonCancelClick();
    });

    // No WHERE line but a GROUP BY line; a number column is searched as text.
    button.SQL = {u"SELECT UPJANG_TYPE, COUNT(*) AS CNT"_s, u"  FROM JA010MS"_s, u" GROUP BY UPJANG_TYPE"_s,
                  u" ORDER BY UPJANG_TYPE"_s};
    click([](TfrmPopupWnd* w) {
        EXPECT_EQ(found(w, u"UPJANG_TYPE"_s, u"5"_s), QStringList({u"50"_s}));
        w->SpeedButtonCancelClick();
    });
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_P(PopupButton, TitlesAndWidthsShapeTheColumns) {
    button.SQL = {u"SELECT UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE FROM JA010MS"_s};
    button.ColumnTitles = {u"코드"_s, u"이름"_s};
    button.ColumnWidths = {u"4"_s, u"30"_s};
    click([](TfrmPopupWnd* w) {
        EXPECT_EQ(w->windowTitle(), u"코드검색"_s);
        EXPECT_EQ(w->DBGrid->columnTitle(0), u"코드"_s);
        EXPECT_EQ(w->DBGrid->columnTitle(2), u"UPJANG_TYPE"_s);
        EXPECT_TRUE(w->DBGrid->isColumnVisible(1));
        EXPECT_FALSE(w->DBGrid->isColumnVisible(2));
        EXPECT_GT(w->DBGrid->column(1).width, w->DBGrid->column(0).width);
        EXPECT_GE(w->width(), w->DBGrid->column(0).width + w->DBGrid->column(1).width);
        EXPECT_EQ(w->ComboBox->count(), 3);
        EXPECT_EQ(w->ComboBox->currentIndex(), 0);
        w->SpeedButtonCancelClick();
    });
}

TEST_P(PopupButton, AFailingStatementEndsTheClickWithItsError) {
    button.SQL = {u"SELECT NO_SUCH_COLUMN FROM JA010MS"_s};
    bool fired = false;
    QObject::connect(&button, &TPopupBtn::OnClick, [&] { fired = true; });
    int opened = 0;
    click([&](TfrmPopupWnd*) { ++opened; });
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(fired);
    EXPECT_EQ(messages.errors().size(), 1);
}

KAVO_DB_TEST_SUITE(PopupButton);
