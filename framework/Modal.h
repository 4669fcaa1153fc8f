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
QString saveFileName(QWidget* parent, const QString& caption, const QString& defaultName, const QString& filter);
QString openFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

using ExecHook = std::function<int(QDialog*)>;
using FileHook = std::function<QString(const QString& caption, const QString& defaultName)>;
void setExecHook(ExecHook hook);  // an empty hook restores the real dialogs
void setFileHook(FileHook hook);
}  // namespace Modal
