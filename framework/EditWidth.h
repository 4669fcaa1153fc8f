#pragma once

class QLineEdit;
class QPlainTextEdit;

// The width of an edit field as the database and the POS programs count it: bytes of code page
// 949, a Hangul syllable taking two. The field refuses input that would make its text longer;
// with digitsOnly it takes the digits 0-9 only (code fields).
void setEditWidth(QLineEdit* edit, int bytes, bool digitsOnly = false);

// Typing into the field stops at `bytes` (code page 949), while the program may still write a
// longer text into it, such as the number a look-up window hands back: an edit of the user's
// that would make the text longer than the limit and longer than it was is undone. Deleting is
// always possible.
void setTypingLimit(QLineEdit* edit, int bytes);
// The same for a memo field: what the user types or pastes beyond `bytes` is undone.
void setTypingLimit(QPlainTextEdit* edit, int bytes);
