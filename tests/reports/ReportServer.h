#pragma once
#include "database/SchemaRunner.h"
#include "reports/ReportService.h"
#include "tests/support/TestDb.h"
#include <QByteArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poppler-qt6.h>

// A report service on a free loopback port over a database of its own: an SQLite file (the
// service's worker threads open their own connections to it) or a schema of the PostgreSQL test
// server. Subclasses put their rows in with exec() in SetUpRows().
class ReportServerTest : public testing::TestWithParam<DbDriver> {
protected:
    void SetUp() override {
        if (!engineAvailable(GetParam())) GTEST_SKIP() << "KAVO_TEST_PG is not set";
        ConnectionSettings settings;
        if (GetParam() == DbDriver::SQLite) {
            ASSERT_TRUE(m_dir.isValid());
            settings.driver = DbDriver::SQLite;
            settings.database = m_dir.filePath(QStringLiteral("reports.db"));
            m_own = std::make_unique<Database>();
            m_own->setSettings(settings);
            m_own->open();
            // One transaction: the file is written once, not once per table.
            m_own->startTransaction();
            SchemaRunner::createSchema(*m_own);
            m_own->commit();
            m_db = m_own.get();
        } else {
            m_pg = std::make_unique<TestDatabase>(DbDriver::PostgreSQL);
            m_db = &m_pg->db();
            settings = m_pg->settings();
        }
        m_settings = settings;
        SetUpRows();
        m_service = std::make_unique<ReportService>(settings, serviceOptions());
        m_port = m_service->bind(bindAddress(), 0);
        ASSERT_GT(m_port, 0);
        m_service->listenInBackground();
    }
    void TearDown() override {
        m_service.reset();
        m_own.reset();
        m_pg.reset();
    }
    virtual void SetUpRows() {}
    virtual ReportServiceOptions serviceOptions() { return {}; }
    virtual QString bindAddress() const { return QStringLiteral("127.0.0.1"); }
    void exec(const QString& sql) {
        try {
            m_db->execRaw(sql);
        } catch (const std::exception& e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.what();
        }
    }

    struct Reply {
        int status = 0;
        QString type;
        QByteArray body;
        QString text;  // the message, or the PDF's text without any blanks
    };

    // The request as the viewer sends it: path and parameter string percent-encoded.
    static std::string requestPath(const QString& name, const QString& rp, const QString& root = QStringLiteral("REPORT")) {
        const QString path = QStringLiteral("/%1/영업장관리/%2.mrd").arg(root, name);
        return (QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + QStringLiteral("?rp=") +
                QString::fromLatin1(QUrl::toPercentEncoding(rp)))
            .toStdString();
    }

    Reply get(const std::string& path, const httplib::Headers& headers = {}, const std::string& host = "127.0.0.1") const {
        httplib::Client client(host, m_port);
        client.set_url_encode(false);
        client.set_read_timeout(120, 0);
        Reply reply;
        const httplib::Result res = client.Get(path.c_str(), headers);
        if (!res) return reply;
        reply.status = res->status;
        reply.type = QString::fromStdString(res->get_header_value("Content-Type"));
        reply.body = QByteArray::fromStdString(res->body);
        reply.text = reply.type == u"application/pdf" ? pdfText(reply.body) : QString::fromUtf8(reply.body);
        return reply;
    }
    Reply get(const QString& name, const QString& rp) const { return get(requestPath(name, rp)); }
    // The text, without blanks, of a report that must answer with a PDF.
    QString reportText(const QString& name, const QString& rp, const QString& root = QStringLiteral("REPORT")) const {
        const Reply reply = get(requestPath(name, rp, root));
        EXPECT_EQ(reply.status, 200) << name.toStdString() << ": " << reply.text.toStdString();
        EXPECT_TRUE(reply.body.startsWith("%PDF-")) << name.toStdString();
        return reply.text;
    }

public:
    static QString pdfText(const QByteArray& pdf) {
        std::unique_ptr<Poppler::Document> doc = Poppler::Document::loadFromData(pdf);
        if (!doc) return {};
        QString text;
        for (int i = 0; i < doc->numPages(); ++i)
            if (std::unique_ptr<Poppler::Page> page = doc->page(i)) text += page->text(QRectF());
        text.remove(QRegularExpression(QStringLiteral("\\s+")));
        return text;
    }
    static QString compact(QString text) {
        text.remove(QRegularExpression(QStringLiteral("\\s+")));
        return text;
    }

protected:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_own;
    std::unique_ptr<TestDatabase> m_pg;
    Database* m_db = nullptr;
    ConnectionSettings m_settings;  // of the database the service reads
    std::unique_ptr<ReportService> m_service;
    int m_port = 0;
};
