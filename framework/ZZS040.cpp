/*
 * Places a report viewer under a search panel and prepares both for a search; opening a report is
 * left to the derived screen's override of bbtSearchClick. Typed keys pass through edt_KeyPress,
 * which can swallow them.
 */
#include "framework/ZZS040.h"
#include "framework/ReportViewer.h"
#include "framework/SearchDates.h"
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

TfrmZZS040* frmZZS040 = nullptr;

TfrmZZS040::TfrmZZS040(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZI000(parent, formName, flags) {
    resize(913, 625);
    panSearch = addSearchPanel(bbtSearch);
    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    Rdviewer401 = new ReportViewer(panMain);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    mainLayout->addWidget(Rdviewer401);
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
}

void TfrmZZS040::bbtSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    if (!datesAsTyped) refuseImpossibleDates(panSearch);
    Rdviewer401->setAutoAdjust(0);
    Rdviewer401->setZoomRatio(90);
}

void TfrmZZS040::edt_KeyPress(QWidget*, QChar& key) {
    if (key != u'\r') return;
    key = QChar();
    focusNextChild();
}

// Only a nulled key counts as handled: Enter arrives as "\r", is nulled and returns true, while
// "a" returns false. Another character put into key is not written back to the event.
bool TfrmZZS040::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (event->text().isEmpty()) return false;
    QChar key = event->text().at(0);
    edt_KeyPress(field, key);
    return key.isNull();
}
