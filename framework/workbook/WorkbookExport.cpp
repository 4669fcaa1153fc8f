#include "framework/workbook/WorkbookExport.h"
#include "framework/Clock.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/workbook/WorkbookWriter.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

WorkbookExport::OpenHook g_openHook;

// Characters no file name may hold on the desktops the file may travel to.
QString fileNamePart(const QString& name) {
    QString part = name.trimmed();
    for (QChar& c : part)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
    return part.isEmpty() ? QStringLiteral("Excel") : part;
}

}  // namespace

QString WorkbookExport::temporaryPath(const QString& name) {
    const QString stem = QDir(QDir::tempPath()).filePath(
        fileNamePart(name) + u'_' + Clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString path = stem + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QStringLiteral("_%1.xlsx").arg(n);
    return path;
}

namespace {

// Whether the desktop names a program for the file's type. xdg-open starts even when none is
// set and then fails on its own, out of sight, so the desktop's list is asked first. Without
// that list nothing can be told in advance, and the opening decides.
bool desktopHasProgramFor(const QString& path) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return true;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"),
                          QMimeDatabase().mimeTypeForFile(path).name()});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return true;
    }
    return process.exitCode() != 0 || !process.readAllStandardOutput().trimmed().isEmpty();
}

bool openOnDesktop(const QString& path) {
    return desktopHasProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool isTemporary(const QString& path) {
    return QFileInfo(path).absoluteDir() == QDir(QDir::tempPath());
}

// A workbook written to the temporary folder for a program to show is moved where the user
// chooses to keep it; the path it ends up at comes back (the old one when the user declines).
QString keepWorkbook(const QString& path) {
    const QString suffix = u'.' + QFileInfo(path).suffix();
    QString target = Modal::saveFileName(QApplication::activeWindow(), QStringLiteral("다른 이름으로 저장"),
                                         QDir(Modal::userFolder()).filePath(QFileInfo(path).fileName()),
                                         QStringLiteral("Excel 통합 문서(*%1)|*%1").arg(suffix));
    if (target.isEmpty()) return path;
    if (!target.endsWith(suffix, Qt::CaseInsensitive)) target += suffix;
    target = QFileInfo(target).absoluteFilePath();
    if (target == QFileInfo(path).absoluteFilePath()) return path;
    if (QFileInfo::exists(target)) {
        if (!AskYesNo(QStringLiteral("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?"))) return path;
        QFile::remove(target);
    }
    return QFile::rename(path, target) ? target : path;
}

}  // namespace

bool WorkbookExport::open(const QString& path) {
    if (g_openHook ? g_openHook(path) : openOnDesktop(path)) return true;
    const QString kept = isTemporary(path) ? keepWorkbook(path) : path;
    ShowInfo(QStringLiteral("Excel이 설치되어 있지 않습니다.\r\r파일을 다음 위치에 저장했습니다:\r") +
             QDir::toNativeSeparators(kept));
    return false;
}

QString WorkbookExport::exportTitledRows(const QString& name, const QStringList& titles,
                                         const QList<QStringList>& rows) {
    WorkbookWriter book(temporaryPath(name));
    book.sheet(1).setTitledRows(titles, rows);
    book.save();
    return open(book.path()) ? book.path() : QString();
}

void WorkbookExport::setOpenHook(OpenHook hook) { g_openHook = std::move(hook); }
