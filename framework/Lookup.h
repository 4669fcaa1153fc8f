#pragma once
#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QKeyEvent;
class QWidget;

// The look-up of a code/name pair: an edit for the code, a label for its name, a help button.
// A screen serves every pair in the same order:
//
//   void edt_upjang_codeKeyDown(int& key) {
//       QString result;
//       OpenOutletHelp(key, "99", "7", result, edt_upjang_code->text(), "UPJANG_CODE", "JA010MS",
//                      "UPJANG_NAME", lbl_upjang_name->text());
//       lbl_upjang_name->setText(result);
//       ApplyHelpResult(edt_upjang_code, lbl_upjang_name);
//       FocusEditIfFound(edt_next);
//   }
//   void sbt_upjang_codeClick() { helpKey = kHelpKeyF1; edt_upjang_codeKeyDown(helpKey); }
//
// F1 opens the look-up window; Enter checks a typed code directly and opens the window only
// when nothing matches (an empty code opens it with everything); any other key leaves the
// result empty, so typing clears the name. The look-up state is framework/LookupState.h.
//
// Keys are the Windows key codes the help buttons hand over (112 F1, 13 Enter) or Qt's own
// (Qt::Key_F1, Qt::Key_Return, Qt::Key_Enter).
constexpr int kHelpKeyF1 = 112;
constexpr int kHelpKeyEnter = 13;

// F1 gives "0" (open the window), Enter "1" (check the code); other keys leave trigger as it is.
void HelpTrigger(int key, QString& trigger);

// Whether a key pressed in a code edit goes to its opener: every key but Tab (and Shift+Tab),
// which moves on. F1 and Enter look the code up; any other key (a modifier or an arrow too)
// clears the name label beside the edit.
bool isHelpKey(int key);
bool isHelpKeyPress(const QKeyEvent* event);

// The outlet look-up: type "99", a variant of the outlet window, the code column, table and
// name column of the outlet master. result receives the name to put into the label: the name
// found for a typed code, the previous name after the window, or nothing.
void OpenOutletHelp(int& key, const QString& helpTypeText, const QString& variantText, QString& result,
                    const QString& code, const QString& codeField, const QString& table, const QString& nameField,
                    const QString& prevName);

// The code look-up of a help type (variant "99"). codeGroup is the code group of common codes,
// the code column of the other tables, the menu code (type 8) or the outlet (type 20). When the
// window opened for a typed code returns no choice, the label keeps its previous name.
void OpenCodeHelp(int& key, const QString& helpTypeText, const QString& variantText, QString& result,
                  const QString& code, const QString& codeGroup, const QString& table, const QString& nameField,
                  const QString& prevName);

// The three-level menu type of an outlet. result receives the six parts joined (large, middle
// and small code, large, middle and small name), their lengths in helpPartLengths, for
// ApplyHelpResultParts.
void OpenMenuTypeHelp(int& key, const QString& largeCode, const QString& middleCode, QString& result,
                      const QString& outletCode, const QString& table, const QString& nameField, const QString& codeField,
                      const QString& smallName, const QString& middleName, const QString& largeName,
                      const QString& smallCode);

// The menu-type window is the tree of framework/JZH003.h unless another is registered here: the
// factory creates it (it reads the outlet from helpSearchText and leaves its choice in the
// result slots and helpTreeChosen); an empty factory goes back to the tree.
using MenuTypeWindowFactory = std::function<QDialog*()>;
void setMenuTypeWindowFactory(MenuTypeWindowFactory factory);

// The result functions. Each copies the result slots it reads into the controls and clears
// them; helpFound tells whether the controls came out filled. The edits and labels may be any
// line edit or label.
void ApplyHelpResult(QWidget* codeEdit, QWidget* nameLabel);
void ApplyHelpResultToEdit(QWidget* codeEdit);
// Outlet, name and POS number from the outlet window's POS list (with helpNextSeq, the number
// after it, at least two digits); a choice without a POS number writes "1".
void ApplyHelpResultWithCounter(QWidget* outletEdit, QWidget* nameLabel, QWidget* posEdit);
// The joined menu-type result cut by helpPartLengths into the six controls.
void ApplyHelpResultParts(const QString& joined, QWidget* largeCode, QWidget* middleCode, QWidget* smallCode,
                          QWidget* largeName, QWidget* middleName, QWidget* smallName);

// The first steps of a look-up handler above in one call: the look-up, its name into the label
// and the result into the pair. LookUpOutlet asks the outlet master (type "99", the window's
// variant); LookUpCode a help type (variant "99") with its code group, table and name column.
// The screen then moves the focus as it needs.
void LookUpOutlet(int& key, const QString& variantText, QWidget* codeEdit, QWidget* nameLabel);
// The outlet look-up of a window that also lists the POS numbers: the result goes to the pair
// and the POS edit as ApplyHelpResultWithCounter says.
void LookUpOutletWithCounter(int& key, const QString& variantText, QWidget* codeEdit, QWidget* nameLabel,
                             QWidget* posEdit);
void LookUpCode(int& key, const QString& helpTypeText, const QString& codeGroup, const QString& table,
                const QString& nameField, QWidget* codeEdit, QWidget* nameLabel);

// Move the focus to the control when helpFound is set (a combo box only while enabled).
void FocusEditIfFound(QWidget* edit);
void FocusWEditIfFound(QWidget* edit);
void FocusNumEditIfFound(QWidget* edit);
void FocusMaskEditIfFound(QWidget* edit);
void FocusComboIfFound(QComboBox* combo);

// Gives a grid the position and size of another (an entry grid laid over a list grid).
void OverlayGrid(QWidget* grid, const QWidget* databaseGrid);

// The text of a line edit, label or button, and setting it.
QString controlText(const QWidget* control);
void setControlText(QWidget* control, const QString& text);
