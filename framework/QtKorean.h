#pragma once

// Loads Qt's own Korean texts: the buttons of the message boxes (예, 아니요, 확인, 취소) and the
// file, print and preview dialogs. False when the translation file is not installed; the
// dialogs then keep Qt's English texts.
bool installQtKoreanTranslation();
