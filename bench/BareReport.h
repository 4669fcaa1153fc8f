#pragma once
// A report of the report service as a viewer asks for it, and the same report done bare: its
// statement prepared, bound and read value by value, and its rows drawn with QPainter (title,
// conditions, header, rows, totals, page numbers, in the reports' fonts). Shared by the report
// service's benches.
#include "framework/data/Database.h"
#include "framework/data/SqlText.h"
#include "framework/print/PrintElements.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportParams.h"
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <string>

namespace bench {

// The first value of a query on the database (for the reports that need a key the data holds).
inline QString firstValue(Database& db, const QString& sql) {
    QSqlQuery q = db.run(sql, {});
    return q.next() ? q.value(0).toString() : QString();
}

// The window a viewer asks for: the period of the reports of a period, the day of those of a day.
struct Window {
    QString from, to, day;
};

// Keys that some reports cannot do without, taken from the data: a bill with a card approval on
// the day, a coupon master.
struct Keys {
    QStringList slip;
    QString master;
};
inline Keys keysOf(Database& db, const Window& window) {
    return {firstValue(db, QStringLiteral("SELECT SALE_DATE || '|' || UPJANG_CODE || '|' || POS_NO || '|' || BILL_NO || '|' || "
                                          "SALE_YN FROM IA030MS WHERE SALE_DATE = '%1' ORDER BY 1 LIMIT 1")
                               .arg(window.day))
                .split(u'|'),
            firstValue(db, QStringLiteral("SELECT MIN(PKG_MASTER_NO) FROM JI030MS"))};
}

// The values a viewer sends for the report: the window, every outlet, the first choice.
inline QStringList valuesFor(const Reports::Definition& report, const Keys& keys, const Window& window) {
    if (report.name.startsWith(u"전자결재승인전표발행")) return keys.slip;
    QStringList values;
    for (const Reports::Param& p : report.params) {
        if (p.bind == u"FROM_DATE") values << window.from;
        else if (p.bind == u"TO_DATE") values << window.to;
        else if (p.kind == Reports::ParamKind::Date) values << window.day;
        else if (p.kind == Reports::ParamKind::Choice) values << p.choices.value(0);
        else if (p.bind == u"PKG_MASTER_NO") values << keys.master;
        else if (p.bind == u"UPJANG_CODE" && report.name.startsWith(u"영업장POS메뉴")) values << QStringLiteral("3001");
        else if (p.kind == Reports::ParamKind::Pattern) values << QStringLiteral("%%");
        else values << QString();
    }
    return values;
}

inline QString rpOf(const QStringList& values) {
    QString rp = QStringLiteral("/rp");
    for (const QString& v : values) rp += QStringLiteral(" [") + v + u']';
    return rp;
}

// The request path of the report with these values.
inline std::string pathOf(const Reports::Definition& report, const QStringList& values) {
    return (QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("/REPORT/영업장관리/") + report.name + QStringLiteral(".mrd"), "/")) +
            QStringLiteral("?rp=") + QString::fromLatin1(QUrl::toPercentEncoding(rpOf(values))))
        .toStdString();
}

// One request on a fresh connection, until the whole answer is in; true for a 200. `body` gets the answer.
inline bool fetch(int port, const std::string& path, std::string* body = nullptr) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_read_timeout(600, 0);
    const httplib::Result res = client.Get(path.c_str());
    if (body && res) *body = res->body;
    return res && res->status == 200;
}

// The statement as the service sends it, its values in binding order.
struct BareStatement {
    QString text;
    QList<QVariant> bound;
};
inline BareStatement bareStatement(const Reports::Definition& report, const QStringList& values, DbDriver driver) {
    const NamedValues binds = Reports::binds(report, values);
    const ParsedSql parsed = parseNamedSql(settleOptionalConditions(report.sql, binds));
    QList<QVariant> byName;
    QStringList types;
    for (const QString& name : parsed.names) {
        byName << boundValue(binds.value(name));
        types << pgTypeOf(byName.last());
    }
    BareStatement bare{parsed.render(driver, types), {}};
    if (driver == DbDriver::SQLite)
        for (const int ref : parsed.refs) bare.bound << byName[ref];
    else
        bare.bound = byName;
    return bare;
}

// Runs the statement and reads every value as text.
inline QList<QStringList> runBare(QSqlDatabase& db, const BareStatement& bare) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(bare.text);
    for (const QVariant& v : bare.bound) q.addBindValue(v);
    if (!q.exec()) {
        std::fprintf(stderr, "bare statement failed\n");
        std::exit(1);
    }
    QList<QStringList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < columns; ++i) row << q.value(i).toString();
        rows << row;
    }
    return rows;
}

inline QString grouped(const QString& number) {
    bool ok = false;
    const qlonglong n = qRound64(number.toDouble(&ok));
    if (!ok) return number;
    QString digits = QString::number(qAbs(n));
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return n < 0 ? u'-' + digits : digits;
}

// The rows drawn bare: A4, title, condition line, column header, 5 mm rows, a totals line and
// "page / pages" at the bottom of each page, in the fonts the reports print in (the title, the
// header and the totals bold, so that the bare PDF embeds the same two fonts). Returns the page
// count.
inline int printBare(const Reports::Definition& report, const QStringList& values, const QList<QStringList>& rows,
                     QByteArray* out) {
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(1200);
    pdf.setPageMargins(QMarginsF(10, 15, 10, 10), QPageLayout::Millimeter);
    const double mm = pdf.resolution() / 25.4;
    const double width = pdf.width(), height = pdf.height();
    const int perPage = int((height / mm - 40) / 5);
    const int pages = qMax(1, int((rows.size() + perPage) / perPage));
    QList<double> sums(report.columns.size(), 0);
    QPainter p(&pdf);
    const QFont title = gulimFont(16, true), plain = gulimFont(8), bold = gulimFont(8.5, true);
    const double columnWidth = width / qMax<qsizetype>(1, report.columns.size());
    int row = 0;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) pdf.newPage();
        p.setFont(title);
        p.drawText(QRectF(0, 0, width, 10 * mm), Qt::AlignCenter, report.printedTitle());
        p.setFont(plain);
        p.drawText(QRectF(0, 12 * mm, width, 5 * mm), Qt::AlignLeft, Reports::conditionLine(report, values));
        p.setFont(bold);
        for (int c = 0; c < report.columns.size(); ++c)
            p.drawText(QRectF(c * columnWidth, 20 * mm, columnWidth, 5 * mm), Qt::AlignCenter, report.columns[c].title);
        double y = 26 * mm;
        p.setFont(plain);
        for (int n = 0; n < perPage && row < rows.size(); ++n, ++row) {
            for (int c = 0; c < report.columns.size() && c < rows[row].size(); ++c) {
                const bool amount = report.columns[c].kind == Reports::ColumnKind::Amount;
                if (amount) sums[c] += rows[row][c].toDouble();
                p.drawText(QRectF(c * columnWidth, y, columnWidth, 5 * mm), amount ? Qt::AlignRight : Qt::AlignLeft,
                           amount ? grouped(rows[row][c]) : rows[row][c]);
            }
            y += 5 * mm;
        }
        p.setFont(bold);
        if (page == pages)
            for (int c = 0; c < report.columns.size(); ++c)
                if (report.columns[c].kind == Reports::ColumnKind::Amount)
                    p.drawText(QRectF(c * columnWidth, y, columnWidth, 5 * mm), Qt::AlignRight,
                               grouped(QString::number(sums[c], 'f', 0)));
        p.setFont(plain);
        p.drawText(QRectF(0, height - 5 * mm, width, 5 * mm), Qt::AlignCenter, QStringLiteral("%1 / %2").arg(page).arg(pages));
    }
    return pages;
}

}  // namespace bench
