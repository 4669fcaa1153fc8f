/*
 * Checks the helpers that build form rows and search panels by using them on real widgets. Input
 * rules are tested by sending key presses to the edits, layout rules by showing a panel at a
 * chosen width and comparing positions. Positions can only be read after showAt, because the
 * layouts place the widgets then. Most layout checks compare widgets with one another rather than
 * with fixed coordinates, so they don't depend on the exact margins.
 */
#include "framework/ScreenKit.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What an edit keeps of the text typed into it, one character after the other.
QString typed(QLineEdit* edit, const QString& keys) {
    // Starts from an empty edit, so one edit can serve several cases.
    edit->clear();
    for (const QChar c : keys) {
        // Sends real key events because setText would bypass a validator; each character is
        // accepted or refused on its own, given what the edit already holds.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    return edit->text();
}

// A widget's own position is relative to its parent; mapping to a common root makes widgets with
// different parents comparable.
QRect geometryIn(const QWidget* widget, const QWidget* root) { return {widget->mapTo(root, QPoint()), widget->size()}; }

// Lays the window out at the given width, as shown.
void showAt(QWidget& window, int width) {
    // The height is fixed at 300, which leaves spare room below the few rows the tests build.
    window.resize(width, 300);
    window.show();
    QApplication::processEvents();
}

TEST(ScreenKit, EditsCountTheirWidthInBytesAndCodeFieldsTakeDigitsOnly) {
    QWidget panel;
    QLineEdit* text = makeEdit(&panel, u"edt_text"_s, 4);
    QLineEdit* code = makeEdit(&panel, u"edt_code"_s, 4, true);
    QLineEdit* free = makeEdit(&panel, u"edt_free"_s);
    // A length of 0 sets no limit: all eleven digits of its case are kept and only the letter is
    // dropped.
    QLineEdit* number = makeEdit(&panel, u"edt_number"_s, 0, true);
    const struct {
        QLineEdit* edit;
        QString keys;
        QString kept;
    } cases[] = {
        {text, u"ab12x"_s, u"ab12"_s},
        {text, u"가나다"_s, u"가나"_s},  // a Hangul syllable takes two bytes
        {text, u"a가b"_s, u"a가b"_s},
        {code, u"12a34"_s, u"1234"_s},
        {code, u"123456"_s, u"1234"_s},
        {free, u"영업장 코드 1234567890"_s, u"영업장 코드 1234567890"_s},
        {number, u"1a2345678901"_s, u"12345678901"_s},
    };
    // With a limit of 4 bytes, three syllables would need 6, so the third is refused; a syllable
    // between two letters makes 1 + 2 + 1 = 4 and fits whole. In a code field the letter is
    // skipped and the digits after it still count.
    for (const auto& c : cases) EXPECT_EQ(typed(c.edit, c.keys), c.kept) << c.edit->objectName().toStdString();
    EXPECT_EQ(code->objectName(), u"edt_code"_s);
}

// Tab goes from one code field to the next, past the help buttons; Enter on a help button
// would not click it either.
TEST(ScreenKit, HelpButtonsTakeNoFocus) {
    QWidget panel;
    FormRows rows(&panel);
    const LookupField first = rows.code(u"팀"_s, u"edt_first"_s, 4, u"bbt_first"_s, u"lbl_first"_s);
    const LookupField second = rows.code(u"파트"_s, u"edt_second"_s, 4, u"bbt_second"_s, u"lbl_second"_s);
    showAt(panel, 400);
    // Keyboard focus only takes effect in the active window, so the panel is activated before the
    // edit gets the focus.
    panel.activateWindow();
    first.edit->setFocus();
    QTest::keyClick(first.edit, Qt::Key_Tab);
    EXPECT_TRUE(second.edit->hasFocus());
    EXPECT_EQ(first.help->text(), u"…"_s);
    EXPECT_FALSE(first.help->autoDefault());
}

TEST(ScreenKit, NameLabelsFillTheLineUnlessGivenAWidth) {
    QWidget panel;
    FormRows rows(&panel, 80);
    const LookupField filling = rows.code(u"팀"_s, u"edt_team"_s, 4, u"bbt_team"_s, u"lbl_team"_s);
    const LookupField fixed = rows.code(u"영업장"_s, u"edt_outlet"_s, 4, u"bbt_outlet"_s, u"lbl_outlet"_s, true,
                                        kNameLabelWidth);
    QLineEdit* remark = rows.edit(u"비고"_s, u"edt_remark"_s, 40);
    // Two widths tell a label that grows with the panel from one that merely happens to fit.
    for (int width : {400, 1200}) {
        showAt(panel, width);
        const QRect team = geometryIn(filling.name, &panel);
        // At a width of 400 the last pixel is 399, so a right edge of 388 or more leaves at most
        // 11 pixels of margin.
        EXPECT_GE(team.right(), width - 12) << width;
        EXPECT_EQ(geometryIn(fixed.name, &panel).width(), kNameLabelWidth) << width;
        EXPECT_EQ(fixed.name->height(), filling.edit->height()) << width;
        // The caption column keeps its width: the codes stand in one column at every width.
        EXPECT_EQ(geometryIn(fixed.edit, &panel).left(), geometryIn(filling.edit, &panel).left()) << width;
        EXPECT_LT(geometryIn(fixed.edit, &panel).left(), 120) << width;
        EXPECT_EQ(geometryIn(remark, &panel).left(), geometryIn(filling.edit, &panel).left()) << width;
        EXPECT_EQ(geometryIn(remark, &panel).right(), team.right()) << width;
    }
}

TEST(ScreenKit, LinesKeepTheirControlsWidthsAndLineUpWithTheCodes) {
    QWidget panel;
    FormRows rows(&panel);
    const LookupField outlet = rows.code(u"영업장"_s, u"edt_outlet"_s, 4, u"bbt_outlet"_s, u"lbl_outlet"_s);
    QLineEdit* posNo = makeEdit(&panel, u"edt_pos_no"_s, 2, true);
    posNo->setFixedWidth(40);
    QLabel* unit = makeCaption(&panel, u"호"_s);
    // A captioned line puts its controls in the column of the codes; the line without a caption
    // and the wide one below start in the caption column.
    rows.line(u"POS 번호"_s, {posNo, unit});
    QPushButton* add = makeActionButton(&panel, u"bbtAdd"_s, u"추가"_s, 120);
    rows.line({add});
    QPushButton* save = makeActionButton(&panel, u"bbtSave"_s, u"저장"_s);
    rows.wide(save);
    rows.stretch();
    showAt(panel, 600);

    EXPECT_EQ(geometryIn(posNo, &panel).left(), geometryIn(outlet.edit, &panel).left());
    EXPECT_EQ(posNo->width(), 40);
    // The unit label stays close behind its edit instead of being pushed to the right edge of the
    // 600 pixel panel.
    EXPECT_LT(geometryIn(unit, &panel).right(), 200);
    EXPECT_EQ(geometryIn(add, &panel).left(), geometryIn(outlet.caption, &panel).left());
    EXPECT_EQ(add->size(), QSize(120, 28));
    EXPECT_EQ(geometryIn(save, &panel).left(), geometryIn(outlet.caption, &panel).left());
    EXPECT_EQ(geometryIn(save, &panel).right(), geometryIn(outlet.name, &panel).right());
    // The bottom stays under 150 in a panel 300 high, so the spare height went below the rows and
    // not between them.
    EXPECT_EQ(save->height(), 28);
    // With stretch() the lines keep to the top.
    EXPECT_LT(geometryIn(save, &panel).bottom(), 150);
}

// The base's search panels are a row ending in a stretch and the search button.
TEST(ScreenKit, SearchConditionsGoBeforeTheSearchButtonInTheirOrder) {
    QWidget panSearch;
    auto* row = new QHBoxLayout(&panSearch);
    // The stretch comes first and keeps the button at the right edge; the conditions added later
    // have to land in front of both.
    row->addStretch(1);
    QPushButton* search = makeActionButton(&panSearch, u"bbtSearch"_s, u"조회(F3)"_s, 85);
    row->addWidget(search);
    const LookupField outlet = addSearchLookup(&panSearch, u"영업장"_s, u"edt_search_upjang_code"_s, 4,
                                               u"bbt_help_search_upjang_code"_s, u"lbl_search_upjang_name"_s, true);
    const LookupField team = addSearchLookup(&panSearch, u"팀"_s, u"edt_search_team"_s, 4, u"bbt_help_search_team"_s,
                                             u"lbl_search_team_name"_s);
    showAt(panSearch, 900);

    const QList<QWidget*> leftToRight{outlet.caption, outlet.edit, outlet.help, outlet.name,
                                      team.caption,   team.edit,   team.help,   team.name};
    // Each widget must start further right than the one before it, which checks the order within a
    // lookup and between the two lookups.
    for (qsizetype i = 1; i < leftToRight.size(); ++i)
        EXPECT_GT(leftToRight[i]->x(), leftToRight[i - 1]->x()) << i;
    EXPECT_EQ(outlet.name->width(), kNameLabelWidth);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1 besides the margin.
    EXPECT_EQ(search->geometry().right(), panSearch.width() - 1 - row->contentsMargins().right());
    EXPECT_EQ(typed(outlet.edit, u"12a345"_s), u"1234"_s);
    EXPECT_EQ(panSearch.findChild<QLabel*>(u"lbl_search_team_name"_s), team.name);
}

}  // namespace
