#pragma once
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every modal window and every file dialog opens through here, so that tests can answer them
// without a nested event loop.
namespace Modal {
int exec(QDialog* dialog);  // the dialog's result code
// One modal exchange with a window that is freed afterwards. When it ends with OK (and still
// exists), takeResult reads what it holds before it goes. True when it ended with OK.
bool execAndFree(QDialog* window, const std::function<void()>& takeResult = {});
// File dialogs open in the folder given, or in userFolder() when the name has none, never in
// the program's own folder.
QString saveFileName(QWidget* parent, const QString& caption, const QString& defaultName, const QString& filter);
QString openFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);
// Where the user keeps files: the documents folder, or the home folder when there is none.
QString userFolder();

using ExecHook = std::function<int(QDialog*)>;
using FileHook = std::function<QString(const QString& caption, const QString& defaultName)>;
void setExecHook(ExecHook hook);  // an empty hook restores the real dialogs
void setFileHook(FileHook hook);
}  // namespace Modal
