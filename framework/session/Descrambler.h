#pragma once
#include <QString>
#include <array>

// The suite's scrambled text form, used for the database password in VKUpdate.ini: 64
// hexadecimal digits whose first 32 bytes, shifted by a fixed table, are again hexadecimal
// digits of the text under a rolling 16-bit key.

// The start key of the password.
constexpr quint16 kPasswordStartKey = 37150;

// The fixed table of the first step; only the low byte of each entry counts.
const std::array<quint16, 32>& scramblingTable();

// Reads a scrambled text into `out`. False, with a reason in `error`, when the text is not
// hexadecimal or holds fewer than 64 digits; `out` is then left as it was.
bool DecodeScrambled(const QString& hexText, quint16 startKey, QString& out, QString* error = nullptr);
