#include "sales/SalesReport.h"
#include "framework/Helpers.h"
#include "framework/data/RecordSet.h"
#include "framework/print/ZZP010.h"
#include <QWidget>
#include <stdexcept>

namespace {

// Thousands separators over the digits of a whole number, with its minus sign.
QString grouped(qint64 value) {
    const QString digits = QString::number(value < 0 ? -(value + 1) + 1ULL : quint64(value));
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.append(u',');
        out.append(digits[i]);
    }
    return value < 0 ? u'-' + out : out;
}

}  // namespace

namespace SalesReport {

const QStringList& taxParts() {
    static const QStringList parts{
        QStringLiteral("NET_AMT"),    QStringLiteral("VAT_AMT"),    QStringLiteral("TIP_AMT"),
        QStringLiteral("EXCISE_AMT"), QStringLiteral("EDU_AMT"),    QStringLiteral("VILLAGE_AMT"),
        QStringLiteral("SPORTS_AMT"), QStringLiteral("TOUR_AMT"),   QStringLiteral("ASSOC_AMT"),
        QStringLiteral("ETC1_AMT"),   QStringLiteral("ETC2_AMT")};
    return parts;
}

QString partSums(const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    QStringList sums;
    for (const QString& part : taxParts())
        sums.append(QStringLiteral("SUM(%1%2) AS %2").arg(prefix, part));
    return sums.join(QStringLiteral(", "));
}

QString totalTaxSum(const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    QStringList terms;
    for (const QString& part : taxParts().mid(1)) terms.append(QStringLiteral("COALESCE(%1%2, 0)").arg(prefix, part));
    return QStringLiteral("SUM(") + terms.join(QStringLiteral(" + ")) + u')';
}

QString amountText(qint64 value) { return grouped(value); }

qint64 amountValue(const QString& text) {
    const QString plain = RemoveCommas(text);
    if (plain.isEmpty()) return 0;
    bool ok = false;
    const qint64 value = plain.toLongLong(&ok);
    if (!ok) throw std::runtime_error(QStringLiteral("'%1' 은(는) 올바른 숫자가 아닙니다.").arg(text.trimmed()).toStdString());
    return value;
}

QString totalText(qint64 value) { return grouped(value); }

QString hourSecondsText(const QString& moment) {
    bool ok = false;
    const int hour = moment.mid(11, 2).toInt(&ok);
    if (!ok) return {};
    const QString seconds = moment.size() >= 19 ? moment.mid(17, 2) : QStringLiteral("00");
    return (hour < 12 ? QStringLiteral("오전 ") : QStringLiteral("오후 ")) + moment.mid(11, 2) + u':' + seconds;
}

void formatAmounts(RecordSet& records, const QStringList& amountFields, const QStringList& quantityFields) {
    QList<int> amounts, quantities;
    for (const QString& field : amountFields)
        if (int c = records.fieldIndex(field); c >= 0) amounts.append(c);
    for (const QString& field : quantityFields)
        if (int c = records.fieldIndex(field); c >= 0) quantities.append(c);
    for (int row = 0; row < records.recordCount(); ++row) {
        for (int c : std::as_const(amounts))
            records.setCell(row, c, amountText(FieldValue(records.cell(row, c)).asInt64()));
        for (int c : std::as_const(quantities))
            records.setCell(row, c, QString::number(FieldValue(records.cell(row, c)).asInt64()));
    }
}

bool printOrPreview(TfrmZZP010& layout, const QObject* sender, const QWidget* printButton, QWidget* parent) {
    return layout.printOrPreview(sender != nullptr && sender == printButton, parent);
}

}  // namespace SalesReport
