#pragma once
// A small world for the report launchers and the slip viewer: the user E001 sees the outlet types
// 30, 40 and 50 of this module (type 20 only in another project); a loopback report server that
// the program INI names as both report servers; today is 2024-06-30.
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Form.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScreenOpening.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestDb.h"
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

class LauncherTest : public DbTest, public TableRows, public ScreenOpening {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
                            "('E001', 'KAVO_J', '40'), ('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '20')"));
        exec(QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
            "('3001', '노르벤', '30', 'Y'), ('3002', '라운지', '30', 'Y'), ('3036', '파로니아', '30', 'Y'), "
            "('4053', '사우나', '40', 'Y'), ('5001', '리프트', '50', 'Y'), ('5002', '곤도라', '50', 'Y'), "
            "('5003', '닫은 매표소', '50', 'N'), ('2001', '클럽하우스', '20', 'Y')"));
        userId = QStringLiteral("E001");
        userName = QStringLiteral("김분석");
        Clock::setFixed(QDateTime(QDate(2024, 6, 30), QTime(10, 0)));
        server.answer(200, "text/html; charset=utf-8", QByteArray("<html><body>리포트</body></html>"));
        m_savedDir = programDir;
        programDir = dir.path() + u'/';
        QFile ini(programIniPath());
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[ReportServer]\r\nHost=127.0.0.1\r\nPort=%1\r\nSecondHost=127.0.0.1:%1\r\n")
                          .arg(server.port())
                          .toLatin1());
        SetUpWorld();
    }
    virtual void SetUpWorld() {}
    void TearDown() override {
        Modal::setExecHook({});
        Clock::setFixed({});
        programDir = m_savedDir;
        DbTest::TearDown();
    }


    // What the report server was last asked for: the decoded path and parameter string.
    struct Request {
        QString path;
        QString params;
    };
    Request lastRequest() const {
        if (server.requestLines().isEmpty()) return {};
        const QByteArray target = server.requestLines().last().split(' ').value(1);
        const qsizetype query = target.indexOf('?');
        const QByteArray rp = query < 0 ? QByteArray() : target.mid(query + 1);
        return {QString::fromUtf8(QByteArray::fromPercentEncoding(target.left(query))),
                QString::fromUtf8(QByteArray::fromPercentEncoding(rp.startsWith("rp=") ? rp.mid(3) : rp))};
    }

    LoopbackHttpServer server;
    ScriptedMessages messages;
    QTemporaryDir dir;

private:
    QString m_savedDir;
};
