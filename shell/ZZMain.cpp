#include "shell/ZZMain.h"
#include "framework/session/Session.h"
#include "framework/ComPort.h"
#include "framework/Guard.h"
#include "framework/IniFile.h"
#include "framework/Messages.h"
#include "framework/ShellEvents.h"
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include "shell/Startup.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSerialPort>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kRfUidLength = 10;
const char* const kCaptionProperty = "programCaption";  // a menu entry's caption as the table gives it

const char* const kSiteCaptionSql =
    "SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z9999' AND DETAIL = :DB_USER";

const char* const kTopMenuSql =
    "SELECT   MENU_ID, MENU_NAME FROM ZA040MS "
    "WHERE    PROJECT_ID = :PROJECT_ID AND DISPLAY_SEQ > 0 "
    "ORDER BY DISPLAY_SEQ, MENU_ID";

// The programs of one top menu the employee may run: those of his level plus those added for
// him, minus those removed for him (the set operators apply left to right).
const char* const kProgramSql =
    "SELECT   MENU_ID, PROGRAM_ID, PROGRAM_NAME FROM ZA050MS "
    "WHERE    PROJECT_ID = :PROJECT_ID AND MENU_ID = :MENU_ID AND DISPLAY_SEQ > 0 "
    "  AND    PROGRAM_ID IN ("
    "         SELECT PROGRAM_ID FROM ZA140MS "
    "          WHERE PROJECT_ID = :PROJECT_ID "
    "            AND PROJECT_LEVEL = (SELECT PROJECT_LEVEL FROM ZA130MS "
    "                                  WHERE EMP_NO = :EMP_NO AND PROJECT_ID = :PROJECT_ID) "
    "         UNION ALL "
    "         SELECT PROGRAM_ID FROM ZA150MS "
    "          WHERE EMP_NO = :EMP_NO AND PROJECT_ID = :PROJECT_ID AND ADD_YN = 'Y' "
    "         EXCEPT "
    "         SELECT PROGRAM_ID FROM ZA150MS "
    "          WHERE EMP_NO = :EMP_NO AND PROJECT_ID = :PROJECT_ID AND ADD_YN = 'N') "
    "ORDER BY DISPLAY_SEQ, PROGRAM_ID";

// One tab: the program it shows, the screen embedded in it and its entry in the window menu.
class TabSheet : public QWidget {
public:
    explicit TabSheet(const QString& programId) : programId(programId) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    const QString programId;
    QString caption;
    QPointer<QWidget> screen;
    QPointer<QAction> windowEntry;
};

QIcon drawMenuImage(const QColor& fill) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(150));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return QIcon(pixmap);
}

// A control a clerk types or picks a value in: an edit, a drop-down list, a number box or a text
// box that is not read-only.
bool takesInput(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

// The Tab key's way into a new screen: its first control that takes the Tab key and input (the
// screens put their search conditions first in the tab order), so that what the clerk types at
// once goes into it; a control shown only (a read-only date) or a choice button is passed over
// when a field follows. A screen without such a field gets its first control.
void focusFirstControl(QWidget* screen) {
    QWidget* first = nullptr;
    for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
        if (!screen->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(screen))
            continue;
        if (takesInput(w)) {
            first = w;
            break;
        }
        if (!first) first = w;
    }
    if (first) first->setFocus(Qt::TabFocusReason);
}

// A caption from the program table as a menu or tab text: its ampersands are shown as they are,
// except the one of an accelerator suffix "(&X)".
QString literalAmpersands(const QString& caption, bool keepAccelerator) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        text += c;
        if (c != QLatin1Char('&')) continue;
        const bool accelerator = keepAccelerator && i > 0 && caption.at(i - 1) == QLatin1Char('(') &&
                                 i + 1 < caption.size() && caption.at(i + 1) != QLatin1Char('&');
        if (!accelerator) text += QLatin1Char('&');
    }
    return text;
}
}  // namespace

TfrmZZMain::TfrmZZMain(const QString& caption, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmZZMain"));
    setWindowTitle(caption);
    setMinimumSize(1024, 746);
    QFont font;
    font.setFamilies({QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")});
    font.setPixelSize(12);
    setFont(font);
    setWindowState(Qt::WindowMaximized);
    m_menuImages[0] = drawMenuImage(QColor(0xC0, 0xC0, 0xC0));
    m_menuImages[1] = drawMenuImage(QColor(0x2E, 0x9B, 0x3A));

    auto* panTabs = new QWidget(this);
    panTabs->setObjectName(QStringLiteral("panTabs"));
    panTabs->setAutoFillBackground(true);
    QPalette workspace = panTabs->palette();
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
    panTabs->setPalette(workspace);
    auto* tabsLayout = new QVBoxLayout(panTabs);
    tabsLayout->setContentsMargins(0, 0, 0, 0);
    pgcTabs = new QTabWidget(panTabs);
    pgcTabs->setObjectName(QStringLiteral("pgcTabs"));
    pgcTabs->hide();
    tabsLayout->addWidget(pgcTabs);
    setCentralWidget(panTabs);
    connect(pgcTabs, &QTabWidget::currentChanged, this, [this] { guard([this] { pgcTabsChange(); }); });

    menuBar()->setObjectName(QStringLiteral("mmuMenu"));
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }"));
    mmuMenuWindow = menuBar()->addMenu(QStringLiteral("창(&W)"));
    mmuMenuWindow->setObjectName(QStringLiteral("mmuMenuWindow"));
    mmuMenuWindowClose = mmuMenuWindow->addAction(QStringLiteral("종료"));
    mmuMenuWindowClose->setObjectName(QStringLiteral("mmuMenuWindowClose"));
    mmuMenuWindowClose->setShortcut(QKeySequence(Qt::Key_F12));
    mmuMenuWindowClose->setVisible(false);
    // A hidden action's shortcut does not fire, so F12 has a shortcut of its own.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(closeKey, &QShortcut::activated, this, [this] { guard([this] { mmuMenuWindowCloseClick(); }); });

    setApplicationMainWindow(this);
    FormCreate();
}

TfrmZZMain::~TfrmZZMain() {
    if (applicationMainWindow() == this) setApplicationMainWindow(nullptr);
    disconnect(pgcTabs, nullptr, this, nullptr);
    if (comRF15693) {
        disconnect(comRF15693, nullptr, this, nullptr);
        comRF15693->close();
    }
    while (pgcTabs->count() > 0) delete pgcTabs->widget(0);
    openProgramArgs.clear();
}

void TfrmZZMain::FormCreate() {
    m_mayShow = false;
    ReadShellConfig();
    guard([this] { BuildMenu(); });
    setWindowTitle(windowTitle() + QLatin1Char('(') + siteCaption + QLatin1Char(')'));
    fitMenuBar();
    openProgramArgs.clear();
    if (m_rfPort > 0) OpenRfReader();
}

void TfrmZZMain::ReadShellConfig() {
    m_programLimit = IniFile(programDir + QStringLiteral("Main.ini"))
                         .readInteger(QStringLiteral("MAIN"), QStringLiteral("PROGRAM_COUNT"), 10);
    m_rfPort = IniFile(programIniPath()).readInteger(QStringLiteral("RF15693"), QStringLiteral("PORT"), 0);
}

void TfrmZZMain::BuildMenu() {
    siteCaption.clear();
    Database* db = Database::shared();
    if (!db || !db->isOpen()) {
        // Ends the program as soon as its event loop runs; the window is never shown.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    m_mayShow = true;

    SqlQuery site;
    site.setSql(QString::fromLatin1(kSiteCaptionSql));
    site.setParam(QStringLiteral("DB_USER"), databaseUser.toUpper());
    site.open();
    if (!site.isEmpty()) siteCaption = site.field(QStringLiteral("DETAIL_NAME")).asString();

    SqlQuery menus;
    menus.setSql(QString::fromLatin1(kTopMenuSql));
    menus.setParam(QStringLiteral("PROJECT_ID"), kProjectId);
    menus.open();

    // Each top menu is put in place before its programs are read: when a read fails, the menus
    // built so far stay.
    for (int row = 0; row < menus.recordCount(); ++row) {
        auto* menu = new QMenu(menuCaption(menus.cellText(row, menus.fieldIndex(QStringLiteral("MENU_NAME")))), menuBar());
        menuBar()->insertMenu(mmuMenuWindow->menuAction(), menu);

        SqlQuery programs;
        programs.setSql(QString::fromLatin1(kProgramSql));
        programs.setParam(QStringLiteral("PROJECT_ID"), kProjectId);
        programs.setParam(QStringLiteral("MENU_ID"), menus.cellText(row, menus.fieldIndex(QStringLiteral("MENU_ID"))));
        programs.setParam(QStringLiteral("EMP_NO"), userId);
        programs.open();
        if (programs.isEmpty()) {
            delete menu;  // a top menu without a permitted program is left out
            continue;
        }
        const int idColumn = programs.fieldIndex(QStringLiteral("PROGRAM_ID"));
        const int nameColumn = programs.fieldIndex(QStringLiteral("PROGRAM_NAME"));
        for (int p = 0; p < programs.recordCount(); ++p)
            addProgramEntry(menu, programs.cellText(p, nameColumn), programs.cellText(p, idColumn));
    }
}

void TfrmZZMain::OpenRfReader() {
    const QString device = ComPort::devicePath(m_rfPort);
    auto* port = new QSerialPort(this);
    port->setPortName(device);
    port->setBaudRate(QSerialPort::Baud19200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (device.isEmpty() || !port->open(QIODevice::ReadOnly)) {
        delete port;
        ShowError(QStringLiteral("RFID리더 포트(COM%1)를 열 수 없습니다.\r"
                                 "해당 포트를 다른 장치나 프로그램에서 사용중일 수 있습니다.")
                      .arg(m_rfPort));
        return;
    }
    comRF15693 = port;
    comRF15693->setObjectName(QStringLiteral("comRF15693"));
    connect(comRF15693, &QSerialPort::readyRead, this, [this] {
        guard([this] { comRF15693RxChar(comRF15693->readAll()); });
    });
}

// What one event brings replaces the buffer; ten characters or more pass the first ten on as a
// card number, fewer pass nothing on.
void TfrmZZMain::comRF15693RxChar(const QByteArray& received) {
    rfBuffer = QString::fromLatin1(received);
    if (tabCount() == 0) {
        rfBuffer.clear();
        return;
    }
    rfBuffer.truncate(kRfUidLength);
    if (rfBuffer.size() != kRfUidLength) return;
    if (QWidget* screen = activeScreen()) {
        QEvent uid(ShellEvent::RfUid);
        QCoreApplication::sendEvent(screen, &uid);
    }
}

// Every top menu stays in sight: the menu bar's items are set close together, and where they
// still do not fit the window's width, their font is made a pixel smaller at a time (down to 10).
void TfrmZZMain::fitMenuBar() {
    QMenuBar* bar = menuBar();
    const int width = bar->width() > 0 ? bar->width() : this->width();
    QFont font = this->font();
    for (int pixels = font.pixelSize(); pixels >= 10; --pixels) {
        font.setPixelSize(pixels);
        bar->setFont(font);
        if (bar->sizeHint().width() <= width) return;
    }
}

QString TfrmZZMain::menuCaption(const QString& caption) { return literalAmpersands(caption, true); }

QString TfrmZZMain::tabText(const QString& caption) { return literalAmpersands(caption, false); }

QAction* TfrmZZMain::addProgramEntry(QMenu* menu, const QString& caption, const QString& programId) {
    QAction* entry = menu->addAction(menuCaption(caption));
    entry->setProperty(kCaptionProperty, caption);
    entry->setData(programId);
    entry->setToolTip(programId);
    connect(entry, &QAction::triggered, this, [this, entry] { guard([this, entry] { MenuProgramClick(entry); }); });
    return entry;
}

void TfrmZZMain::MenuProgramClick(QAction* item) {
    const QVariant caption = item->property(kCaptionProperty);
    OpenProgram(caption.isValid() ? caption.toString() : item->text(), item->data().toString());
}

bool TfrmZZMain::OpenProgram(const QString& caption, const QString& programId) {
    for (int i = 0; i < tabCount(); ++i) {
        if (tabProgramId(i) == programId) {
            pgcTabs->setCurrentIndex(i);
            pgcTabsChange();
            return false;
        }
    }
    if (tabCount() == m_programLimit) {
        ShowError(QStringLiteral("최대 %1개의 프로그램만 동시에 실행할 수 있습니다.").arg(m_programLimit));
        return false;
    }
    QString tabCaption = caption;
    const qsizetype accelerator = tabCaption.indexOf(QLatin1String("(&"));
    if (accelerator >= 0) tabCaption.truncate(accelerator);

    pgcTabs->show();
    QPointer<QWidget> sheet = addTabSheet(tabCaption, programId);
    QWidget* screen = nullptr;
    try {
        screen = CreateProgramForm(programId);
    } catch (...) {
        // A tab is closed by asking its screen, so it must not stay without one.
        if (sheet) removeTab(pgcTabs->indexOf(sheet), false);
        throw;
    }
    if (!sheet) return false;
    if (!screen) {
        removeTab(pgcTabs->indexOf(sheet), false);
        return false;
    }
    auto* tab = static_cast<TabSheet*>(sheet.data());
    tab->screen = screen;
    tab->windowEntry = addProgramEntry(mmuMenuWindow, tabCaption, programId);
    pgcTabsChange();
    return true;
}

QWidget* TfrmZZMain::addTabSheet(const QString& caption, const QString& programId) {
    auto* sheet = new TabSheet(programId);
    sheet->caption = caption;
    const int index = pgcTabs->addTab(sheet, tabText(caption));
    pgcTabs->setTabToolTip(index, programId);
    pgcTabs->setCurrentIndex(index);
    return sheet;
}

QWidget* TfrmZZMain::CreateProgramForm(const QString&) { return nullptr; }

QWidget* TfrmZZMain::EmbedForm(QWidget* form) {
    auto* sheet = static_cast<TabSheet*>(pgcTabs->widget(pgcTabs->count() - 1));
    form->setParent(sheet);
    form->move(0, 0);
    sheet->layout()->addWidget(form);
    form->show();
    focusFirstControl(form);
    return form;
}

void TfrmZZMain::removeTab(int index, bool releaseLater) {
    if (index < 0) return;
    auto* sheet = static_cast<TabSheet*>(pgcTabs->widget(index));
    delete sheet->windowEntry.data();
    pgcTabs->removeTab(index);
    sheet->hide();
    if (releaseLater) {
        sheet->deleteLater();
    } else {
        delete sheet;
    }
    if (pgcTabs->count() == 0) pgcTabs->hide();
    pgcTabsChange();
}

void TfrmZZMain::pgcTabsChange() {
    for (int i = 0; i < pgcTabs->count(); ++i) pgcTabs->setTabIcon(i, m_menuImages[0]);
    const QList<QAction*> entries = mmuMenuWindow->actions();
    for (qsizetype i = 1; i < entries.size(); ++i) entries[i]->setIcon(m_menuImages[0]);
    const int active = pgcTabs->currentIndex();
    if (active < 0) return;
    pgcTabs->setTabIcon(active, m_menuImages[1]);
    if (QAction* entry = static_cast<TabSheet*>(pgcTabs->widget(active))->windowEntry) entry->setIcon(m_menuImages[1]);
}

void TfrmZZMain::mmuMenuWindowCloseClick() {
    const int index = pgcTabs->currentIndex();
    if (index < 0) return;
    QPointer<QWidget> sheet = pgcTabs->widget(index);
    QWidget* screen = tabScreen(index);
    // A screen that is gone, or that closed instead of asking for its tab to be closed, leaves
    // a tab nothing could close any more: it is removed here.
    if (screen && !screen->close()) return;
    if (sheet) removeTab(pgcTabs->indexOf(sheet), true);
}

void TfrmZZMain::TabCloseMessage() {
    const int index = pgcTabs->currentIndex();
    if (index >= 0) removeTab(index, true);
}

void TfrmZZMain::FormResize() {
    if (pgcTabs->currentIndex() < 0) return;
    const QSize size = pgcTabs->currentWidget()->size();
    for (int i = 0; i < pgcTabs->count(); ++i) {
        if (QWidget* screen = tabScreen(i)) {
            TabResizeEvent resize(size.width(), size.height());
            QCoreApplication::sendEvent(screen, &resize);
        }
    }
}

// Closes the tabs one by one; the window may close only when none is left.
bool TfrmZZMain::FormCloseQuery() {
    for (int remaining = tabCount(); remaining > 0; --remaining) mmuMenuWindowCloseClick();
    return tabCount() == 0;
}

bool TfrmZZMain::event(QEvent* event) {
    switch (int(event->type())) {
    case ShellEvent::TabClose:
        guard([this] { TabCloseMessage(); });
        return true;
    case ShellEvent::CloseActiveTab:
        guard([this] { mmuMenuWindowCloseClick(); });
        return true;
    case ShellEvent::OpenProgram: {
        const auto* open = static_cast<OpenProgramEvent*>(event);
        guard([this, open] { OpenProgram(open->caption, open->programId); });
        return true;
    }
    case ShellEvent::RemoveProgramTab: {
        const QString programId = static_cast<RemoveProgramTabEvent*>(event)->programId;
        guard([this, &programId] {
            for (int i = tabCount() - 1; i >= 0; --i)
                if (tabProgramId(i) == programId) removeTab(i, true);
        });
        return true;
    }
    default:
        return QMainWindow::event(event);
    }
}

void TfrmZZMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitMenuBar();
    guard([this] { FormResize(); });
}

void TfrmZZMain::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    guard([this, &mayClose] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
    notifyLauncherModuleClosed();
}

int TfrmZZMain::tabCount() const { return pgcTabs->count(); }

int TfrmZZMain::activeTabIndex() const { return pgcTabs->currentIndex(); }

QString TfrmZZMain::tabCaption(int index) const { return static_cast<TabSheet*>(pgcTabs->widget(index))->caption; }

QString TfrmZZMain::tabProgramId(int index) const {
    const auto* sheet = static_cast<const TabSheet*>(pgcTabs->widget(index));
    return sheet ? sheet->programId : QString();
}

QWidget* TfrmZZMain::tabScreen(int index) const {
    const auto* sheet = static_cast<const TabSheet*>(pgcTabs->widget(index));
    return sheet ? sheet->screen.data() : nullptr;
}

QWidget* TfrmZZMain::activeScreen() const { return tabScreen(pgcTabs->currentIndex()); }

void notifyLauncherModuleClosed() {
    QLocalSocket launcher;
    launcher.connectToServer(QStringLiteral("Tfrm_0Main"));
    if (!launcher.waitForConnected(1000)) return;
    launcher.write("WM_MODULE_CLOSED\n");
    launcher.waitForBytesWritten(1000);
    launcher.disconnectFromServer();
    if (launcher.state() != QLocalSocket::UnconnectedState) launcher.waitForDisconnected(1000);
}
