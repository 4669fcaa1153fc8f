/*
 * Opens modal windows and file dialogs, or asks an installed hook for the answer instead. With a
 * hook in place no dialog appears, and the hook's return value is passed on as the user's choice.
 * The two hooks are independent of each other.
 */
#include "framework/Modal.h"
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFileDialog>
#include <QPointer>

namespace {
Modal::ExecHook g_execHook;
Modal::FileHook g_fileHook;

// "Excel 파일(*.xls)|*.xls" is how callers write a filter; Qt wants "Excel 파일(*.xls)".
QString qtFilter(const QString& filter) {
    // Parts alternate between label and mask, and the labels alone are kept:
    // "A(*.a)|*.a|B(*.b)|*.b" becomes "A(*.a);;B(*.b)". A filter without a bar is returned
    // unchanged.
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out.append(parts[i]);
    return out.isEmpty() ? filter : out.join(QStringLiteral(";;"));
}
}  // namespace

int Modal::exec(QDialog* dialog) { return g_execHook ? g_execHook(dialog) : dialog->exec(); }

bool Modal::execAndFree(QDialog* window, const std::function<void()>& takeResult) {
    // The window may be destroyed while it runs. The guarded pointer is then null, so the exchange
    // counts as not accepted, takeResult is not called and the delete does nothing. The window
    // must come from new.
    QPointer<QDialog> guarded = window;
    const bool accepted = exec(window) == QDialog::Accepted && guarded;
    if (accepted && takeResult) takeResult();
    delete guarded.data();
    return accepted;
}

QString Modal::saveFileName(QWidget* parent, const QString& givenCaption, const QString& defaultName, const QString& filter) {
    // A save dialog asked for without a caption is titled as the system's own save dialog.
    const QString caption = givenCaption.isEmpty() ? QStringLiteral("다른 이름으로 저장") : givenCaption;
    if (g_fileHook) return g_fileHook(caption, defaultName);
    // A name holding a slash is taken as a path; a bare one is placed in the user's folder.
    const QString start = defaultName.contains(u'/') ? defaultName : QDir(userFolder()).filePath(defaultName);
    // The dialog returns the name of an existing file without asking whether to overwrite it.
    return QFileDialog::getSaveFileName(parent, caption, start, qtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString Modal::openFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter) {
    if (g_fileHook) return g_fileHook(caption, directory);
    return QFileDialog::getOpenFileName(parent, caption, directory.isEmpty() ? userFolder() : directory,
                                        qtFilter(filter));
}

QString Modal::userFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void Modal::setExecHook(ExecHook hook) { g_execHook = std::move(hook); }
void Modal::setFileHook(FileHook hook) { g_fileHook = std::move(hook); }
