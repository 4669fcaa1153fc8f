#pragma once
// A program folder for the card client in a temporary directory: the card libraries of the
// build, CardDrv.ini pointing the VAN, the relay and the card-reader program at this computer,
// and (when asked) a stand-in for the card-reader program KSCAT.exe that only starts and ends.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

bool IsProcessRunning(const QString& exeName);

// The stand-ins of KSCAT.exe other tests started end at once; waits (at most 5 seconds) until
// none runs.
inline void waitUntilNoReaderProgramRuns() {
    for (int i = 0; i < 100 && IsProcessRunning(QStringLiteral("KSCAT.exe")); ++i) QThread::msleep(50);
}

class CardFolder {
public:
    CardFolder() : m_path(m_dir.path() + QLatin1Char('/')) {
        for (const char* library : {"KSNet_ADSL.dll", "ksnetcomm.dll"})
            QFile::copy(QStringLiteral(KAVO_CARD_LIBRARY_DIR "/") + QLatin1String(library), m_path + QLatin1String(library));
        write(QStringLiteral("CardDrv.ini"), "[Van]\r\nKsnetHost=127.0.0.1\r\nRelayHost=127.0.0.1\r\nBizNo=2148612345\r\n");
        addProgram(QStringLiteral("KSCAT.exe"));
    }

    // The folder as the program knows it, ending in "/".
    const QString& path() const { return m_path; }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(m_path + name);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(m_path + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(m_path + name); }
    void remove(const QString& name) const { QFile::remove(m_path + name); }

    // A program that starts and ends at once.
    void addProgram(const QString& name) const {
        write(name, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(m_path + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
