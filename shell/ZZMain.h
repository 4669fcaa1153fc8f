#pragma once
#include <QIcon>
#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class QSerialPort;
class QTabWidget;
class QWidget;

// The main window of a suite module: the program menu the employee may use, one tab per open
// program with the program's screen embedded in it, the optional RF card reader and the notice
// to the launcher on close. It talks to its screens only through the shell events.
class TfrmZZMain : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings, builds the menu and opens the RF reader. Without an open database
    // connection the window may not be shown and the application is asked to quit.
    explicit TfrmZZMain(const QString& caption, QWidget* parent = nullptr);
    ~TfrmZZMain() override;

    bool mayShow() const { return m_mayShow; }
    int programLimit() const { return m_programLimit; }

    // Opens the program's tab, or activates it when it is open already; true when a tab was added.
    bool OpenProgram(const QString& caption, const QString& programId);
    // Puts a new screen into the newest tab and returns it.
    QWidget* EmbedForm(QWidget* form);
    // A program entry of the menu or of the window menu was chosen.
    void MenuProgramClick(QAction* item);
    // F12 / "종료": asks the active tab's screen to close.
    void mmuMenuWindowCloseClick();
    // Marks the active tab and its window-menu entry.
    void pgcTabsChange();

    // The open tabs, in tab order.
    int tabCount() const;
    int activeTabIndex() const;
    QString tabCaption(int index) const;
    QString tabProgramId(int index) const;
    QWidget* tabScreen(int index) const;
    QWidget* activeScreen() const;
    // The tab and menu images: 0 an inactive tab, 1 the active one.
    const QIcon& menuImage(int index) const { return m_menuImages[index == 1 ? 1 : 0]; }

protected:
    // Makes the screen of a program and embeds it (EmbedForm); nullptr when the id opens nothing.
    // The shell itself knows no programs.
    virtual QWidget* CreateProgramForm(const QString& programId);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ReadShellConfig();
    void BuildMenu();
    void OpenRfReader();
    void FormResize();
    bool FormCloseQuery();
    void comRF15693RxChar(const QByteArray& received);
    void TabCloseMessage();

    QWidget* addTabSheet(const QString& caption, const QString& programId);
    void removeTab(int index, bool releaseLater);
    QAction* addProgramEntry(QMenu* menu, const QString& caption, const QString& programId);
    static QString menuCaption(const QString& caption);
    void fitMenuBar();
    static QString tabText(const QString& caption);

    bool m_mayShow = false;
    int m_programLimit = 10;
    int m_rfPort = 0;
    QIcon m_menuImages[2];
    QTabWidget* pgcTabs = nullptr;
    QMenu* mmuMenuWindow = nullptr;
    QAction* mmuMenuWindowClose = nullptr;
    QSerialPort* comRF15693 = nullptr;
};

// Tells the suite's launcher that the module was asked to close; nothing happens when no
// launcher listens.
void notifyLauncherModuleClosed();
