#pragma once
#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

// Keeps the program to one running instance per user. The first instance listens on a local
// socket of the given name; a later start finds it there, asks it to bring its main window to
// the front and ends. A socket file left behind by a crashed instance is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the name for this process. False when another instance holds it; that instance
    // has then been asked to raise its main window.
    bool acquire();
    void release();
    bool isOwner() const { return m_server != nullptr; }

    // The socket's full path: the user's runtime folder and the name.
    QString serverPath() const { return m_path; }

    // Brings the application's main window to the front; nothing happens without one. A
    // minimised window comes back maximised when it was so before (see trackRestoreState).
    static void raiseMainWindow();
    // Lets the window remember its maximised state across being minimised.
    static void trackRestoreState(QWidget* window);

signals:
    // A later start asked this instance to come to the front.
    void activationRequested();

private:
    bool askRunningInstance() const;
    void acceptConnection();

    QString m_path;
    QLocalServer* m_server = nullptr;
};
