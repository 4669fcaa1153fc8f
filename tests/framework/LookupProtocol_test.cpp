#include "framework/JZH001.h"
#include "framework/Lookup.h"
#include "tests/framework/BaseTestScreens.h"
#include "tests/framework/LookupFixture.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class LookupProtocol : public LookupTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1001', '카페', '10'), "
             "('1002', '바', '10'), ('1003', '라운지', '10'), ('9001', '남의 영업장', '90')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0020', ' ', '세금구분'), "
             "('Z0020', '1', '일반과세'), ('Z0020', '2', '면세')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('1001', '01', '한식'), "
             "('1001', '0101', '찌개'), ('1001', '010101', '김치찌개')"_s);
    }

    // One pass of a screen's calling sequence on an outlet pair: the opener with the key, the
    // label set to its result, then ApplyHelpResult.
    void keyDown(int key, const char* variant = "0") {
        QString result;
        OpenOutletHelp(key, u"99"_s, QLatin1String(variant), result, edit.text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                       u"UPJANG_NAME"_s, label.text());
        label.setText(result);
        ApplyHelpResult(&edit, &label);
    }

    QLineEdit edit;
    QLabel label;
};

// Chooses a row of the window's list by its code and presses OK; a window that lists nothing
// yet is searched for everything first.
std::function<void(QDialog*)> choose(const QString& code) {
    return [code](QDialog* dialog) {
        auto* w = static_cast<TfrmZZH000*>(dialog);
        auto* grid = w->findChild<DataGrid*>(u"rgrGrid"_s);
        if (grid->rowCount() == 0) {
            w->findChild<QLineEdit*>()->clear();
            w->findChild<QPushButton*>(u"bbtSearch"_s)->click();
        }
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cellText(r, 0) == code) grid->setCurrentRow(r);
        guard([&] { w->bbtOKClick(w->bbtOK); });
    };
}

}  // namespace

// F1 opens the window; Enter checks a typed code and opens the window only when nothing matches
// (an empty field opens it with everything); any other key clears the name.
TEST_P(LookupProtocol, KeysOfACodeField) {
    const struct {
        const char* name;
        int key;
        const char* code;
        const char* prevName;
        const char* chosen;  // what the user picks in the window; nullptr: closes it
        const char* edit;
        const char* label;
        bool found;
        int opened;
        const char* searchText;
        int listed;
    } cases[] = {
        {"F1, closed", kHelpKeyF1, "1001", "카페", nullptr, "1001", "카페", true, 1, "", 3},
        {"F1, chosen", kHelpKeyF1, "1001", "카페", "1002", "1002", "바", true, 1, "", 3},
        {"Qt F1", Qt::Key_F1, "", "", "1003", "1003", "라운지", true, 1, "", 3},
        {"Enter, found", kHelpKeyEnter, "1002", "", nullptr, "1002", "바", true, 0, "", 0},
        {"Qt Return, found", Qt::Key_Return, "1001", "바", nullptr, "1001", "카페", true, 0, "", 0},
        {"Qt keypad Enter, found", Qt::Key_Enter, "1001", "", nullptr, "1001", "카페", true, 0, "", 0},
        {"Enter, unknown", kHelpKeyEnter, "1099", "카페", nullptr, "1099", "", false, 1, "1099", 0},
        {"Enter, another user's", kHelpKeyEnter, "9001", "카페", nullptr, "9001", "", false, 1, "9001", 0},
        {"Enter, unknown, chosen", kHelpKeyEnter, "1099", "카페", "1003", "1003", "라운지", true, 1, "1099", 0},
        {"Enter, empty", kHelpKeyEnter, "", "", nullptr, "", "", false, 1, "", 3},
        {"Enter, empty, chosen", kHelpKeyEnter, "", "", "1001", "1001", "카페", true, 1, "", 3},
        {"another key", Qt::Key_A, "1001", "카페", nullptr, "1001", "", false, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.setText(QString::fromUtf8(c.code));
        label.setText(QString::fromUtf8(c.prevName));
        WindowSpy spy;
        if (c.chosen) spy.act = choose(QLatin1String(c.chosen));
        keyDown(c.key);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.edit));
        EXPECT_EQ(label.text(), QString::fromUtf8(c.label));
        EXPECT_EQ(helpFound, c.found);
        EXPECT_EQ(spy.opened, c.opened);
        if (c.opened) {
            EXPECT_EQ(spy.windowName, u"frmJZH001"_s);
            EXPECT_EQ(spy.searchText, QString::fromUtf8(c.searchText));
            EXPECT_EQ(spy.listed.size(), c.listed);
        }
        EXPECT_TRUE(helpSearchText.isEmpty());
        EXPECT_TRUE(helpPrevName.isEmpty());
        EXPECT_TRUE(helpResultCode.isEmpty());
    }
}

// Every key pressed in a code edit reaches the look-up, so arrows and Shift clear the name too;
// only Tab, which moves the focus, does not.
TEST(LookupKeys, EveryKeyButTabGoesToTheLookUp) {
    for (const int key : {int(Qt::Key_A), int(Qt::Key_Left), int(Qt::Key_Shift), int(Qt::Key_Home), int(Qt::Key_F1),
                          int(Qt::Key_Return), int(Qt::Key_Delete), int(Qt::Key_Escape)}) {
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_TRUE(isHelpKeyPress(&press)) << key;
    }
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_FALSE(isHelpKeyPress(&press)) << key;
    }
}

// The code look-up keeps the name shown when the window opened for an unknown code returns no
// choice; the outlet look-up clears it.
TEST_P(LookupProtocol, CodeLookUpKeepsThePreviousName) {
    WindowSpy spy;
    edit.setText(u"9"_s);
    label.setText(u"면세"_s);
    int key = kHelpKeyEnter;
    QString result;
    OpenCodeHelp(key, u"4"_s, u"99"_s, result, edit.text(), u"Z0020"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s, label.text());
    label.setText(result);
    ApplyHelpResult(&edit, &label);
    EXPECT_EQ(spy.windowName, u"frmJZH002"_s);
    EXPECT_EQ(spy.searchText, u"9"_s);
    EXPECT_EQ(label.text(), u"면세"_s);
    EXPECT_EQ(edit.text(), u"9"_s);
    EXPECT_TRUE(helpFound);

    keyDown(kHelpKeyEnter);  // the same on an outlet field
    EXPECT_EQ(label.text(), QString());
    EXPECT_FALSE(helpFound);
}

TEST_P(LookupProtocol, FocusMovesOnlyWhenFound) {
    QWidget screen;
    auto* next = new QLineEdit(&screen);
    auto* combo = new QComboBox(&screen);
    auto* start = new QLineEdit(&screen);
    ASSERT_TRUE(showActive(&screen));
    start->setFocus();

    edit.setText(u"1099"_s);
    WindowSpy spy;
    keyDown(kHelpKeyEnter);
    FocusEditIfFound(next);
    EXPECT_TRUE(start->hasFocus());

    edit.setText(u"1001"_s);
    keyDown(kHelpKeyEnter);
    combo->setEnabled(false);
    FocusComboIfFound(combo);
    EXPECT_TRUE(start->hasFocus());
    FocusEditIfFound(next);
    EXPECT_TRUE(next->hasFocus());
    combo->setEnabled(true);
    FocusComboIfFound(combo);
    EXPECT_TRUE(combo->hasFocus());
}

TEST(LookupResults, CounterWritesThePosNumber) {
    const struct {
        bool nextSeq;
        const char* code;
        const char* name;
        const char* pos;
        const char* before;  // POS field before
        const char* written;
        bool found;
    } cases[] = {
        {true, "1001", "카페", "08", "", "09", true},
        {true, "1001", "카페", "12", "", "13", true},
        {true, "1001", "카페", "", "", "1", true},
        {false, "1001", "카페", "07", "", "07", true},
        {false, "", "", "", "", "", false},      // no choice
        {false, "", "", "", "05", "05", true},   // no choice, all three already filled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.pos);
        QLineEdit outlet(u"1002"_s), pos(QString::fromUtf8(c.before));
        QLabel name(u"바"_s);
        helpNextSeq = c.nextSeq;
        helpResultCode = QLatin1String(c.code);
        helpResultName = QString::fromUtf8(c.name);
        helpResultExtra = QLatin1String(c.pos);
        ApplyHelpResultWithCounter(&outlet, &name, &pos);
        EXPECT_EQ(pos.text(), QString::fromUtf8(c.written));
        EXPECT_EQ(outlet.text(), *c.code ? QLatin1String(c.code) : u"1002"_s);
        EXPECT_EQ(helpFound, c.found);
        EXPECT_TRUE(helpResultCode.isEmpty() && helpResultName.isEmpty() && helpResultExtra.isEmpty());
    }
    helpNextSeq = false;
}

TEST(LookupResults, ResultToEditAndOverlay) {
    QLineEdit edit;
    helpResultCode = u"0101"_s;
    helpResultName = u"찌개"_s;
    ApplyHelpResultToEdit(&edit);
    EXPECT_EQ(edit.text(), u"0101"_s);
    EXPECT_TRUE(helpFound);
    EXPECT_TRUE(helpResultCode.isEmpty());
    edit.clear();
    ApplyHelpResultToEdit(&edit);
    EXPECT_FALSE(helpFound);

    QWidget parent;
    QWidget list(&parent), entry(&parent);
    list.setGeometry(10, 40, 300, 200);
    OverlayGrid(&entry, &list);
    EXPECT_EQ(entry.geometry(), QRect(10, 40, 300, 200));
}

namespace {

// The six controls of a menu type: large, middle and small code, large, middle and small name.
struct MenuTypeFields {
    QLabel largeCode, middleCode;
    QLineEdit smallCode;
    QLabel largeName, middleName, smallName;

    void set(const QStringList& v) {
        QList<QWidget*> all = controls();
        for (int i = 0; i < 6; ++i) setControlText(all[i], v.value(i));
    }
    QStringList values() const {
        QStringList out;
        for (QWidget* w : controls()) out.append(controlText(w));
        return out;
    }
    QList<QWidget*> controls() const {
        auto* self = const_cast<MenuTypeFields*>(this);
        return {&self->largeCode, &self->middleCode, &self->smallCode, &self->largeName, &self->middleName, &self->smallName};
    }
};

}  // namespace

// The menu-type opener with a stand-in for the menu-type window, which hands back the choice the
// test gives it.
TEST_P(LookupProtocol, MenuTypePartsFillTheSixFields) {
    QString outletSeen;
    QStringList choice;  // empty: closed without a choice
    setMenuTypeWindowFactory([&] {
        outletSeen = helpSearchText;
        helpTreeChosen = false;
        return new QDialog;
    });
    Modal::setExecHook([&](QDialog*) {
        if (choice.isEmpty()) return 0;
        helpTreeChosen = true;
        helpResultCode = choice[0];
        helpResultName = choice[1];
        helpResultExtra = choice[2];
        helpSearchText = choice[3];
        helpResultPart5 = choice[4];
        helpResultPart6 = choice[5];
        return 1;
    });
    MenuTypeFields f;
    const auto lookUp = [&](int key, const QString& outlet) {
        QString result;
        OpenMenuTypeHelp(key, controlText(&f.largeCode), controlText(&f.middleCode), result, outlet, u"JB020MS"_s,
                         u"TYPE_NAME"_s, u"TYPE_CODE"_s, controlText(&f.smallName), controlText(&f.middleName),
                         controlText(&f.largeName), controlText(&f.smallCode));
        ApplyHelpResultParts(result, &f.largeCode, &f.middleCode, &f.smallCode, &f.largeName, &f.middleName,
                             &f.smallName);
    };

    choice = {u"01"_s, u"0101"_s, u"010101"_s, u"한식"_s, u"찌개"_s, u"김치찌개"_s};
    lookUp(kHelpKeyF1, u"1001"_s);
    EXPECT_EQ(outletSeen, u"1001"_s);
    EXPECT_EQ(f.values(), choice);
    EXPECT_EQ(helpPartLengths, (QList<int>{2, 4, 6, 2, 2, 4}));
    EXPECT_TRUE(helpFound);
    for (const QString* slot : {&helpResultCode, &helpResultName, &helpResultExtra, &helpSearchText, &helpResultPart5,
                                &helpResultPart6, &helpPrevName})
        EXPECT_TRUE(slot->isEmpty());

    // Only a large type chosen.
    choice = {u"01"_s, {}, {}, u"한식"_s, {}, {}};
    lookUp(kHelpKeyEnter, u"1001"_s);
    EXPECT_EQ(f.values(), choice);

    // Closed without a choice: the fields keep what they showed.
    f.set({u"01"_s, u"0101"_s, u"010101"_s, u"한식"_s, u"찌개"_s, u"김치찌개"_s});
    choice.clear();
    lookUp(kHelpKeyF1, u"1001"_s);
    EXPECT_EQ(f.values(), (QStringList{u"01"_s, u"0101"_s, u"010101"_s, u"한식"_s, u"찌개"_s, u"김치찌개"_s}));
    EXPECT_TRUE(helpFound);

    // No outlet: told so, the fields stay as they were.
    lookUp(kHelpKeyF1, {});
    EXPECT_EQ(messages.infos(), QStringList{u"영업장 정보가 있어야 조회가 가능합니다."_s});
    EXPECT_EQ(f.values().first(), u"01"_s);

    // An outlet without menu types: No leaves helpFound false, Yes lets the focus move on; the
    // fields are cleared either way.
    for (bool answer : {false, true}) {
        f.set({u"01"_s, u"0101"_s, u"010101"_s, u"한식"_s, u"찌개"_s, u"김치찌개"_s});
        messages.answer({answer});
        lookUp(kHelpKeyF1, u"1002"_s);
        EXPECT_EQ(messages.questions().last(), u"메뉴 유형에 등록된 유형이 없습니다. 계속 진행하시겠습니까?"_s);
        EXPECT_EQ(f.values(), QStringList(6));
        EXPECT_EQ(helpFound, answer);
    }
    setMenuTypeWindowFactory({});
    Modal::setExecHook({});
}

KAVO_DB_TEST_SUITE(LookupProtocol);
