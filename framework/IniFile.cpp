/*
 * Reads the whole file once, in the constructor, and answers later questions from memory, so a
 * change on disk is not seen by an existing object. Section and key names are lower-cased both
 * when stored and when asked for, which makes the look-up ignore case. readInteger builds on
 * readString and falls back to its default for a missing, empty or non-numeric value.
 */
#include "framework/IniFile.h"
#include "framework/Cp949.h"
#include <QFile>
#include <QStringConverter>

IniFile::IniFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = Cp949::decode(bytes);

    QString section;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[')) {
            const qsizetype end = line.indexOf(u']');
            section = line.mid(1, end < 0 ? -1 : end - 1).trimmed().toLower();
            // The bare access creates the entry, so hasSection also finds a section without keys.
            m_sections[section];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toLower();
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
        // The first of duplicate keys wins, even across repeated sections. Keys above the first
        // header go under the empty section name.
        if (!m_sections[section].contains(key)) m_sections[section].insert(key, value);
    }
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const auto s = m_sections.constFind(section.toLower());
    if (s == m_sections.constEnd()) return defaultValue;
    const auto v = s->constFind(key.toLower());
    return v == s->constEnd() ? defaultValue : *v;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    const int n = readString(section, key).toInt(&ok);
    return ok ? n : defaultValue;
}

bool IniFile::hasSection(const QString& section) const { return m_sections.contains(section.toLower()); }
