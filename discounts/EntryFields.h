#pragma once
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct LookupField;

// The code/name pairs of a discount screen, each served by the look-up protocol of
// framework/Lookup.h: F1 or the help button opens the window, Enter checks the typed code (and
// opens the window when nothing matches), any key that changes the code clears the name. When
// the code was found the focus moves to the pair's next control.
//
//   m_codes.addCode(guest, u"21"_s, u"Z0006"_s, edt_upjang_code);
//   m_codes.addOutlet(outlet, u"7"_s, bbtSearch);
//   ... bool editFieldKeyPress(QWidget* f, QKeyEvent* e) override {
//           return m_codes.keyPress(f, e) || Base::editFieldKeyPress(f, e); }
class CodeFields {
public:
    using Opener = std::function<void(int& key, QLineEdit* edit, QLabel* name)>;

    // A common code of the help type (OpenCodeHelp, variant "99") on the group, named from
    // ZX010MS.DETAIL_NAME.
    void addCode(const LookupField& field, const QString& helpType, const QString& group, QWidget* next);
    // An outlet of the outlet window's variant (OpenOutletHelp, type "99").
    void addOutlet(const LookupField& field, const QString& variant, QWidget* next);
    // The keys of a discount policy row, each leading to the next: guest type, outlet, season
    // and holiday class; the holiday class leads to `next`.
    void addPolicyKeys(const LookupField& guest, const LookupField& outlet, const LookupField& season,
                       const LookupField& holiday, QWidget* next);
    // Any other look-up.
    void add(const LookupField& field, const Opener& open, QWidget* next);
    // Runs after every look-up of the edit, found or not.
    void setAfterLookUp(QLineEdit* edit, const std::function<void()>& after);

    // A key pressed in one of the screen's fields: true when it was a pair's look-up key that
    // the field must not see (F1, Enter).
    bool keyPress(QWidget* field, QKeyEvent* event);
    // Looks the edit's code up as Enter would (F1 when the code is empty).
    void lookUp(QLineEdit* edit, int key);

private:
    struct Pair {
        QLineEdit* edit;
        QPushButton* help;
        QLabel* name;
        Opener open;
        QWidget* next;
        std::function<void()> after;
    };
    Pair* find(const QWidget* control);
    void run(Pair& pair, int& key);

    QList<Pair> m_pairs;
};

// A count field: digits, a leading "-" and the editing keys, at most `digits` digits.
void allowCount(QLineEdit* edit, int digits);

// Chooses the item of a "Y : ..." / "N : ..." combo that begins with the stored letter; any other
// value chooses none.
void selectYesNo(QComboBox* combo, const QString& value);

// The first character of the chosen item ("Y" of "Y : 사용"); empty when none is chosen.
QString chosenFlag(const QComboBox* combo);

// The trimmed text of an edit.
QString textOf(const QLineEdit* edit);
