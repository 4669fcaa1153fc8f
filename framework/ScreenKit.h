#pragma once
#include <QtCore/qcontainerfwd.h>
#include <initializer_list>

class DataGrid;
class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// The widgets every screen builds its panels from, made one way.
//
// - Each maker takes the parent first and then the control's object name, the same as the
//   screen's member holding it (tests and the F1 rule find controls by it).
// - Edit widths are counted in code-page-949 bytes as the database counts them (a Hangul
//   syllable takes two); digitsOnly makes a code field take the digits 0-9 only.
// - The tab order is the order of creation: make the controls in the order the user moves
//   through them.
// - Help buttons ("…") take no focus: Enter in the code field moves on, F1 opens the look-up.
// - FormRows lays a panel out as lines of a caption on the left and controls to its right.
//
// A search condition and an entry-panel group (the screen then keeps the parts it needs, as in
// edt_upjang_type = type.edit, or all three at once with assignTo):
//
//   addSearchLookup(panSearch, u"영업장 코드"_s, u"edt_search_upjang_code"_s, 4, u"bbt_help_search_upjang_code"_s,
//                   u"lbl_search_upjang_name"_s, true)
//       .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
//   FormRows rows(grpBasic = makeGroupBox(panMain, u"grpBasic"_s, u"영업장 기본정보"_s));
//   edt_upjang_name = rows.edit(u"영업장한글"_s, u"edt_upjang_name"_s, 50);
//   LookupField type = rows.code(u"업장 구분"_s, u"edt_upjang_type"_s, 2, u"bbt_upjang_type"_s, u"lbl_type_name"_s);

// The parts of a code/name look-up pair, left to right: the caption, the code edit, its help
// button and the label showing the name. The screen serves the pair by the look-up protocol
// (framework/Lookup.h).
struct LookupField {
    QLabel* caption;
    QLineEdit* edit;
    QPushButton* help;
    QLabel* name;

    // Hands the edit, the help button and the name label to the screen's members.
    const LookupField& assignTo(QLineEdit*& codeEdit, QPushButton*& helpButton, QLabel*& nameLabel) const {
        codeEdit = edit;
        helpButton = help;
        nameLabel = name;
        return *this;
    }
};

// A single-line edit taking at most `bytes` bytes (0: no limit).
QLineEdit* makeEdit(QWidget* parent, const QString& name, int bytes = 0, bool digitsOnly = false);

// A sunken label showing the name of a code, one line high.
QLabel* makeNameLabel(QWidget* parent, const QString& name);
// The width of a name label that does not take the rest of its line (as in a search panel).
constexpr int kNameLabelWidth = 160;

// The "…" button beside a code field that opens its look-up window.
QPushButton* makeHelpButton(QWidget* parent, const QString& name);

// The text before a field.
QLabel* makeCaption(QWidget* parent, const QString& text);

// A raised, centred heading over a panel or a grid.
QLabel* makeTitle(QWidget* parent, const QString& text);

// A framed group of controls with its title; FormRows(group) lays its lines out.
QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& title);

// A combo box of fixed items. NoChoice starts with no item chosen, for a choice the screen
// fills in from the record it shows.
enum class ComboStart { FirstItem, NoChoice };
QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items,
                     ComboStart start = ComboStart::FirstItem);

// A push button 28 pixels high that is never a default button: Enter clicks it only while it has
// the focus. With a width it has that fixed size (the button bars' buttons are 85 wide); without,
// it grows with its layout.
QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& caption, int width = 0);

// A read-only grid choosing whole rows: a list to pick from.
DataGrid* makeListGrid(QWidget* parent, const QString& name);

// A list grid under its title (makeTitle), the two put into the layout as one part that takes
// an equal share of the room.
DataGrid* addTitledListGrid(QWidget* parent, QBoxLayout* into, const QString& title, const QString& name);

// A look-up pair as a condition of a search panel: put into the panel's row before its
// stretch (the search button stays on the right), with the name label at its usual width.
LookupField addSearchLookup(QWidget* searchPanel, const QString& caption, const QString& editName, int bytes,
                            const QString& helpName, const QString& nameLabelName, bool digitsOnly = false);

// Further controls of a search panel, such as a caption and a plain edit or a date mask: put
// into the panel's row as one group, before its stretch, in the order given.
void addSearchControls(QWidget* searchPanel, std::initializer_list<QWidget*> controls);

// The body of a screen whose main panel holds more than its grid panel: a frame "panBody" that
// takes Panel1's place in panMain and stretches. The screen lays its parts out in it, Panel1
// among them.
QFrame* makeScreenBody(QWidget* panMain, QWidget* Panel1);

// The lines of a form panel, one under the other, on a grid laid into the panel:
//   column 0 the captions (at least captionWidth wide), column 1 a code edit, column 2 its
//   help button, column 3 the name label, which takes the width left over.
// edit() and combo() take the whole line right of the caption; line() keeps the controls at
// their own widths, left to right; wide() gives one control (an action button, say) the
// full width. Without a call of stretch() the lines share the panel's height.
class FormRows {
public:
    explicit FormRows(QWidget* panel, int captionWidth = 0);

    QLineEdit* edit(const QString& caption, const QString& name, int bytes = 0, bool digitsOnly = false);
    // The code edit is as wide as its code (four digits at least). The name label takes the rest
    // of the line, or keeps nameWidth (kNameLabelWidth, say) when one is given.
    LookupField code(const QString& caption, const QString& editName, int bytes, const QString& helpName,
                     const QString& nameLabelName, bool digitsOnly = false, int nameWidth = 0);
    QComboBox* combo(const QString& caption, const QString& name, const QStringList& items,
                     ComboStart start = ComboStart::FirstItem);
    void line(const QString& caption, std::initializer_list<QWidget*> controls);
    // Controls without a caption, from the left edge.
    void line(std::initializer_list<QWidget*> controls);
    void wide(QWidget* control);
    // The lines keep to the top; the room below stays empty.
    void stretch();

    QWidget* panel() const { return m_panel; }

private:
    void addCaption(const QString& caption);
    void addControls(std::initializer_list<QWidget*> controls, int firstColumn);

    QWidget* m_panel;
    QGridLayout* m_grid;
    int m_row = 0;
};
