#include "framework/workbook/WorkbookExport.h"
#include "framework/Clock.h"
#include "framework/Messages.h"
#include "framework/workbook/WorkbookWriter.h"
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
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

bool WorkbookExport::open(const QString& path) {
    const bool opened = g_openHook ? g_openHook(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened) ShowInfo(QStringLiteral("Excel이 설치되어 있지 않습니다."));
    return opened;
}

QString WorkbookExport::exportTitledRows(const QString& name, const QStringList& titles,
                                         const QList<QStringList>& rows) {
    WorkbookWriter book(temporaryPath(name));
    book.sheet(1).setTitledRows(titles, rows);
    book.save();
    return open(book.path()) ? book.path() : QString();
}

void WorkbookExport::setOpenHook(OpenHook hook) { g_openHook = std::move(hook); }
