#pragma once
#include "framework/ZZI010.h"
#include "framework/ZZS010.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// An input screen laid out as real ones are: a search field, fields in panMain (one of them
// nine panels deep, one in a group box, one disabled by its layout) and an extra bar button.
// Each handler counts the times the screen's own part was reached, after the base's template.
class TestInputScreen : public TfrmZZI010 {
public:
    explicit TestInputScreen(QWidget* parent = nullptr) : TfrmZZI010(parent, QStringLiteral("frmJAI030")) {
        edt_search = new QLineEdit(panSearch);
        edt_search->setObjectName(QStringLiteral("edt_search"));
        static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, edt_search);

        auto* mainLayout = new QVBoxLayout(panMain);
        edt_main = new QLineEdit(panMain);
        edt_main->setObjectName(QStringLiteral("edt_main"));
        edt_main->setEnabled(false);
        mainLayout->addWidget(edt_main);

        QWidget* level = panMain;
        for (int depth = 0; depth < 9; ++depth) {
            auto* panel = new QFrame(level);
            panel->setObjectName(QStringLiteral("pan_level%1").arg(depth));
            auto* layout = new QVBoxLayout(panel);
            if (depth == 0) mainLayout->addWidget(panel);
            else static_cast<QBoxLayout*>(level->layout())->addWidget(panel);
            Q_UNUSED(layout);
            level = panel;
        }
        edt_deep = new QLineEdit(level);
        edt_deep->setObjectName(QStringLiteral("edt_deep"));
        level->layout()->addWidget(edt_deep);

        auto* group = new QGroupBox(QStringLiteral("조건"), panMain);
        auto* groupLayout = new QVBoxLayout(group);
        cmb_kind = new QComboBox(group);
        cmb_kind->setObjectName(QStringLiteral("cmb_kind"));
        cmb_kind->addItems({QStringLiteral("1 : 일반"), QStringLiteral("2 : 단체")});
        groupLayout->addWidget(cmb_kind);
        mainLayout->addWidget(group);

        bbtAdd = makeButton(QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"), panButtons);
        addBarButton(bbtAdd);
    }

    void bbtSearchClick(QObject* sender) override {
        TfrmZZI010::bbtSearchClick(sender);
        ++searches;
        lastSender = sender;
    }
    void bbtSaveClick(QObject* sender) override {
        TfrmZZI010::bbtSaveClick(sender);
        ++saves;
    }
    void bbtCancelClick(QObject* sender) override {
        TfrmZZI010::bbtCancelClick(sender);
        ++cancels;
    }

    QLineEdit* edt_search;
    QLineEdit* edt_main;
    QLineEdit* edt_deep;
    QComboBox* cmb_kind;
    QPushButton* bbtAdd;
    int searches = 0;
    int saves = 0;
    int cancels = 0;
    QObject* lastSender = nullptr;
};

// A search screen that records which of its handlers ran, and with which sender.
class TestSearchScreen : public TfrmZZS010 {
public:
    explicit TestSearchScreen(QWidget* parent = nullptr) : TfrmZZS010(parent, QStringLiteral("frmJBS020")) {}

    void bbtSearchClick(QObject* sender) override {
        TfrmZZS010::bbtSearchClick(sender);
        ran.append(QStringLiteral("search"));
        senders.append(sender);
    }
    void bbtPrintClick(QObject* sender) override {
        TfrmZZS010::bbtPrintClick(sender);
        ran.append(QStringLiteral("print"));
        senders.append(sender);
    }
    void bbtPreviewClick(QObject* sender) override {
        TfrmZZS010::bbtPreviewClick(sender);
        ran.append(QStringLiteral("preview"));
        senders.append(sender);
    }

    QStringList ran;
    QList<QObject*> senders;
};

// Shows a top-level widget and waits until it is the active window, so keys reach it.
inline bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
