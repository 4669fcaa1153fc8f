/*
 * Serves canned HTTP answers to a client under test, driven by Qt signals, so the thread that made
 * it must run its event loop. Each socket's bytes gather in m_pending until the headers are
 * complete; then the request line is recorded and the current answer sent.
 */
#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

// A one-page HTTP server on loopback: records each request line and answers every request the
// same way (or not at all, when silent).
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        // No port is given, so the system picks a free one, which base() and port() report.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onData(socket); });
            }
        });
    }

    void answer(int status, const QByteArray& contentType, const QByteArray& body) {
        m_status = status;
        m_contentType = contentType;
        m_body = body;
    }
    void stayQuiet() { m_silent = true; }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }
    const QList<QByteArray>& requestLines() const { return m_requests; }

private:
    void onData(QTcpSocket* socket) {
        QByteArray& buffer = m_pending[socket];
        buffer += socket->readAll();
        // Headers may arrive in pieces; a blank line ends them.
        if (!buffer.contains("\r\n\r\n")) return;
        m_requests << buffer.left(buffer.indexOf("\r\n"));
        // Ends the life of `buffer`, so the request line is copied out first.
        m_pending.remove(socket);
        if (m_silent) return;
        QByteArray response = "HTTP/1.1 " + QByteArray::number(m_status) + (m_status == 200 ? " OK" : " Not Found") + "\r\n";
        response += "Content-Type: " + m_contentType + "\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                    "\r\nConnection: close\r\n\r\n" + m_body;
        socket->write(response);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<QByteArray> m_requests;
    int m_status = 200;
    QByteArray m_contentType = "text/html; charset=utf-8";
    QByteArray m_body;
    bool m_silent = false;
};
