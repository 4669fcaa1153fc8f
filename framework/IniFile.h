#pragma once
#include <QHash>
#include <QString>

// An INI file read the Windows way: sections and keys without regard to case, values trimmed,
// ";" comment lines, UTF-8 text with a code-page-949 fallback. A missing file reads as empty.
class IniFile {
public:
    explicit IniFile(const QString& path);
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool hasSection(const QString& section) const;

private:
    QHash<QString, QHash<QString, QString>> m_sections;  // lower-case names
};
