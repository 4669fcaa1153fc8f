/*
 * Supplies the sales reports with SQL sum fragments, amount texts and the choice between printing
 * and previewing. The fragments are built from the one list of tax parts, so its order and its
 * first entry matter to them. Amounts go out through one digit grouper, and amountValue reads such
 * texts back into numbers.
 */
#include "sales/SalesReport.h"
#include "framework/Helpers.h"
#include "framework/data/RecordSet.h"
#include "framework/print/ZZP010.h"
#include <QWidget>
#include <iterator>
#include <stdexcept>

namespace {

// Thousands separators over the digits of a whole number, with its minus sign.
QString grouped(qint64 value) {
    // Adding 1 before negating keeps the smallest qint64 in range, where a plain -value would
    // overflow; the 1 is added back unsigned.
    quint64 magnitude = value < 0 ? quint64(-(value + 1)) + 1 : quint64(value);
    char16_t chars[32];
    char16_t* at = std::end(chars);
    int digits = 0;
    // Digits are written from the right: 1234 gives 4, 3, 2, then a comma before the 1. The do
    // loop runs once even for 0, giving "0".
    do {
        if (digits > 0 && digits % 3 == 0) *--at = u',';
        *--at = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude);
    if (value < 0) *--at = u'-';
    return QString(reinterpret_cast<const QChar*>(at), std::end(chars) - at);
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
    // mid(1) leaves out NET_AMT. COALESCE sits inside the SUM because in SQL one NULL term would
    // make the row's whole addition NULL, and SUM would then skip that row.
    for (const QString& part : taxParts().mid(1)) terms.append(QStringLiteral("COALESCE(%1%2, 0)").arg(prefix, part));
    return QStringLiteral("SUM(") + terms.join(QStringLiteral(" + ")) + u')';
}

QString amountText(qint64 value) { return grouped(value); }

qint64 amountValue(const QString& text) {
    // The common form, grouped digits with or without a minus sign, read directly.
    {
        const QChar* at = text.constBegin();
        const QChar* end = text.constEnd();
        const bool negative = at != end && *at == u'-';
        if (negative) ++at;
        quint64 magnitude = 0;
        int digits = 0;
        // Eighteen digits always fit a qint64. A nineteenth ends the loop and fails the test
        // below, so longer texts, like those with other characters, go to the checked conversion.
        for (; at != end && digits <= 18; ++at) {
            if (*at == u',') continue;
            if (*at < u'0' || *at > u'9') break;
            magnitude = magnitude * 10 + quint64(at->unicode() - u'0');
            ++digits;
        }
        if (at == end && digits > 0 && digits <= 18) return negative ? -qint64(magnitude) : qint64(magnitude);
    }
    const QString plain = RemoveCommas(text);
    if (plain.isEmpty()) return 0;
    bool ok = false;
    const qint64 value = plain.toLongLong(&ok);
    if (!ok) throw std::runtime_error(QStringLiteral("'%1' 은(는) 올바른 숫자가 아닙니다.").arg(text.trimmed()).toStdString());
    return value;
}

QString totalText(qint64 value) { return grouped(value); }

void formatAmounts(RecordSet& records, const QStringList& amountFields, const QStringList& quantityFields) {
    // Columns are looked up once, before the values are touched; a field the records lack is
    // skipped.
    QList<int> amounts, quantities;
    for (const QString& field : amountFields)
        if (int c = records.fieldIndex(field); c >= 0) amounts.append(c);
    for (const QString& field : quantityFields)
        if (int c = records.fieldIndex(field); c >= 0) quantities.append(c);
    for (int c : std::as_const(amounts))
        records.setFieldTexts(c, [](const FieldValue& value) { return amountText(value.asInt64()); });
    for (int c : std::as_const(quantities))
        records.setFieldTexts(c, [](const FieldValue& value) { return QString::number(value.asInt64()); });
}

// A null sender counts as a preview request, even if printButton is null too.
bool printOrPreview(TfrmZZP010& layout, const QObject* sender, const QWidget* printButton, QWidget* parent) {
    return layout.printOrPreview(sender != nullptr && sender == printButton, parent);
}

}  // namespace SalesReport
