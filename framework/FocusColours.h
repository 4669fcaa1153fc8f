#pragma once
#include <QColor>

// The colours the screens give their edit fields, under the names the screens use for them.
inline const QColor clInfoBk{255, 255, 225};     // the focused field of work screens and dialogs
inline const QColor clWhite{255, 255, 255};
inline const QColor clWindow{255, 255, 255};
inline const QColor clGray{128, 128, 128};       // a read-only edit
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clFocusYellow{255, 255, 204};  // the focused field of the grid-editing screens
