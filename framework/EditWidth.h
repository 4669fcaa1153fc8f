#pragma once

class QLineEdit;

// The width of an edit field as the database and the POS programs count it: bytes of code page
// 949, a Hangul syllable taking two. The field refuses input that would make its text longer;
// with digitsOnly it takes the digits 0-9 only (code fields).
void setEditWidth(QLineEdit* edit, int bytes, bool digitsOnly = false);
