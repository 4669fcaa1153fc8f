/*
 * Checks the on-screen POS button by clicking real widgets in a small window and comparing what
 * comes out, and in what order. All tests but the last work through PosScreen, which logs beep
 * requests, click signals and the edit's Enter into one list, so a test can assert the sequence as
 * well as the occurrence. Its click helper delivers posted events before it returns, so the list
 * and the edit can be read at once; the broadcast test does the same by hand. The last test needs
 * no window and paints a lone button into an image.
 */
#include "framework/VKPosButton.h"
#include "tests/support/QtPrinters.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window whose edit has the focus, the way a POS screen types through its buttons. It
// records the beep requests of its buttons and the Enter keys its edit receives.
class PosScreen : public QWidget {
public:
    PosScreen() {
        resize(400, 200);
        edit = new QLineEdit(this);
        edit->setGeometry(0, 0, 200, 24);
        QObject::connect(edit, &QLineEdit::returnPressed, [this] { events.append(u"enter:"_s + edit->text()); });
        show();
        activateWindow();
        // A widget holds the keyboard focus only while its window is active, so the test waits for
        // activation before it gives the edit the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        edit->setFocus();
    }
    // The screen owns the button as its parent. A child created after its parent was shown stays
    // hidden until show() is called on it.
    TVKPosButton* button(int x) {
        auto* b = new TVKPosButton(this);
        b->move(x, 100);
        b->show();
        QObject::connect(b, &TVKPosButton::OnClick, [this] { events.append(u"click"_s); });
        return b;
    }
    void click(TVKPosButton* b) {
        // The point is in the button's own coordinates, near the middle of its default 60 x 55
        // face.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCoreApplication::sendPostedEvents();
    }
    QLineEdit* edit;
    QStringList events;

protected:
    bool event(QEvent* e) override {
        // The type is compared before the cast, because only an event of this type may be read as
        // a PosButtonBeepEvent.
        if (e->type() == WM_POSBUTTON_BEEP) {
            events.append(u"beep:"_s + QString::number(static_cast<PosButtonBeepEvent*>(e)->beep));
            return true;
        }
        return QWidget::event(e);
    }
};

}  // namespace

TEST(VKPosButton, ButtonsOfOneGroupActAsRadioButtons) {
    PosScreen screen;
    TVKPosButton* first = screen.button(0);
    TVKPosButton* second = screen.button(70);
    TVKPosButton* other = screen.button(140);
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    other->SetGroupIndex(2);
    other->SetDown(true);

    screen.click(first);
    EXPECT_TRUE(first->Down());
    screen.click(second);
    EXPECT_FALSE(first->Down());
    EXPECT_TRUE(second->Down());
    EXPECT_TRUE(other->Down());  // another group

    screen.events.clear();
    screen.click(second);  // pressing the down button again only reports the click
    EXPECT_TRUE(second->Down());
    // A beep would be an entry of its own ahead of the click, so comparing the whole list also
    // proves that this press is silent.
    EXPECT_EQ(screen.events, QStringList{u"click"_s});
    // With AllowAllUp off, code cannot release the group's down button either.
    second->SetDown(false);
    EXPECT_TRUE(second->Down());

    first->SetAllowAllUp(true);  // the group takes it over
    EXPECT_TRUE(second->AllowAllUp());
    screen.click(second);
    EXPECT_FALSE(second->Down());
    EXPECT_FALSE(first->Down());
}

TEST(VKPosButton, AButtonWithoutGroupKeepsItsDownState) {
    PosScreen screen;
    TVKPosButton* button = screen.button(0);
    // Without a group a click neither latches the button nor, further down, releases one that
    // SetDown has put down.
    screen.click(button);
    EXPECT_FALSE(button->Down());
    button->SetDown(true);
    screen.click(button);
    EXPECT_TRUE(button->Down());
    button->SetAllowAllUp(true);
    button->SetDown(false);
    EXPECT_FALSE(button->Down());
}

TEST(VKPosButton, AClickBeepsAndTypesItsKeyIntoTheFocusedEdit) {
    PosScreen screen;
    TVKPosButton* one = screen.button(0);
    one->Caption().SetCaption({u"1"_s});
    one->Caption().SetKey('1');
    one->SetBeep(7);
    TVKPosButton* enter = screen.button(70);
    // 13 is the carriage return, which a line edit answers with returnPressed.
    enter->Caption().SetKey(13);

    screen.click(one);
    screen.click(one);
    EXPECT_EQ(screen.edit->text(), u"11"_s);
    screen.click(enter);
    // The Enter comes after the last click entry, so OnClick handlers run before the key reaches
    // the edit. The enter button was given no beep number, so 4 is the default.
    EXPECT_EQ(screen.events, (QStringList{u"beep:7"_s, u"click"_s, u"beep:7"_s, u"click"_s, u"beep:4"_s,
                                          u"click"_s, u"enter:11"_s}));
    EXPECT_TRUE(screen.edit->hasFocus());

    screen.events.clear();
    enter->SetDontKeyPress(true);
    screen.click(enter);
    EXPECT_EQ(screen.events, (QStringList{u"beep:4"_s, u"click"_s}));

    screen.events.clear();
    one->setEnabled(false);
    screen.click(one);
    // A disabled button has to ignore a click made from code as well as one from the mouse.
    one->Click();
    EXPECT_TRUE(screen.events.isEmpty());
    EXPECT_EQ(screen.edit->text(), u"11"_s);
}

TEST(VKPosButton, ACodeLineGoesIntoTheAssociateFollowedByEnter) {
    PosScreen screen;
    TVKPosButton* button = screen.button(0);
    button->SetAssociate(screen.edit);
    button->Caption().SetCaption({u"콜라"_s, u"빈 코드"_s, u"사이다"_s});
    // Code lines pair with caption lines by position: index 0 sends 30010001 and index 2 sends
    // 30010002.
    button->Caption().SetCode({u"30010001"_s, u" "_s, u"30010002"_s});
    button->Caption().SetKey('9');  // code lines win over the key

    screen.click(button);
    EXPECT_EQ(screen.edit->text(), u"30010001"_s);
    EXPECT_EQ(screen.events.last(), u"enter:30010001"_s);

    button->Caption().SetIndex(2);
    button->Caption().SetIndex(3);  // outside the caption lines: kept
    EXPECT_EQ(button->Caption().Index(), 2);
    // The edit still holds 30010001 here; the logged text shows that a code replaces the content
    // instead of being appended to it.
    screen.click(button);
    EXPECT_EQ(screen.events.last(), u"enter:30010002"_s);

    screen.events.clear();
    button->Caption().SetIndex(1);  // a blank code line does nothing
    // The key '9' does not step in for the blank line: the text stays as it was and no Enter
    // arrives.
    screen.click(button);
    EXPECT_EQ(screen.events, (QStringList{u"beep:4"_s, u"click"_s}));
    EXPECT_EQ(screen.edit->text(), u"30010002"_s);
}

TEST(VKPosButton, AKeyboardHandlerPressesAndSilentlyClicksTheButtonOfItsKey) {
    PosScreen screen;
    TVKPosButton* five = screen.button(0);
    five->Caption().SetKey('5');
    TVKPosButton* six = screen.button(70);
    six->Caption().SetKey('6');
    // A grouped button stays down after a click, so Down() tells whether the broadcast clicked it.
    six->SetGroupIndex(3);

    // Neither -1 nor -3 raises a click: the single entry checked below comes from -2.
    TVKPosButton::BroadcastButtonPressed(&screen, -1, '6');
    TVKPosButton::BroadcastButtonPressed(&screen, -3, '6');
    EXPECT_FALSE(six->Down());
    TVKPosButton::BroadcastButtonPressed(&screen, -2, '6');
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(six->Down());
    EXPECT_FALSE(five->Down());
    EXPECT_EQ(screen.events, QStringList{u"click"_s});  // no beep, no typed key
    EXPECT_EQ(screen.edit->text(), u""_s);

    screen.click(five);  // the next real click is heard and typed again
    // Entry 0 is the click left by the broadcast, so the comparison starts at 1.
    EXPECT_EQ(screen.events.mid(1), (QStringList{u"beep:4"_s, u"click"_s}));
    EXPECT_EQ(screen.edit->text(), u"5"_s);
}

TEST(VKPosButton, PicturesComeFromTheButtonImageLibrary) {
    TVKPosButton button;
    EXPECT_EQ(button.size(), QSize(60, 55));
    button.Image().SetDLLName(u"POSImg.dll"_s);
    button.Image().SetEnableImage(u"PayCashBtn"_s);
    button.Image().SetDisableImage(u"PayCashBtnD"_s);
    for (bool enabled : {true, false}) {
        const QImage picture = button.Image().picture(enabled).toImage();
        ASSERT_FALSE(picture.isNull()) << enabled;
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);  // the top-left colour is transparent
    }
    EXPECT_NE(button.Image().picture(true).toImage(), button.Image().picture(false).toImage());
    button.Image().SetEnableImage(u"NoSuchBtn"_s);
    EXPECT_TRUE(button.Image().picture(true).isNull());
    button.Image().SetDLLName(u"NoSuchLib.dll"_s);
    // The valid picture name is put back, so the null picture can only be due to the missing
    // library.
    button.Image().SetEnableImage(u"PayCashBtn"_s);
    EXPECT_TRUE(button.Image().picture(true).isNull());

    // The face shows the picture above the caption, and sinks by two pixels when down.
    button.Image().SetDLLName(u"POSImg.dll"_s);
    button.Caption().SetCaption({u"현금"_s});
    const auto face = [&button] {
        QImage image(button.size(), QImage::Format_RGB32);
        button.render(&image);
        return image;
    };
    const QImage up = face();
    EXPECT_EQ(up.pixelColor(5, 2), QColor(255, 255, 255));  // highlight along the top
    EXPECT_EQ(up.pixelColor(5, 53), QColor(240, 168, 0));   // shadow along the bottom
    button.SetDown(true);
    const QImage down = face();
    // Being down swaps the edges: the top now has the shadow colour.
    EXPECT_EQ(down.pixelColor(5, 2), QColor(240, 168, 0));
    EXPECT_NE(up.copy(14, 4, 32, 32), down.copy(14, 4, 32, 32));
    // The 32-pixel area is centred across the face, (60 - 32) / 2 = 14, and its content reappears
    // two pixels further right and down.
    EXPECT_EQ(up.copy(14, 4, 32, 32), down.copy(16, 6, 32, 32));
}
