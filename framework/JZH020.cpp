/*
 * Shows what each discount method of a code group would leave of one normal price at 10 to 90
 * percent, and hands back the method chosen. ShowDiscountMethodHelp sets the price and then runs
 * the window modally; showing it starts search(), which reads the methods, works out nine prices
 * for each with DiscountedPrice and puts them into cdsQuery. OK takes code and name from the
 * current record there. A rate that a method's settings cannot price stays empty while its row
 * remains.
 */
#include "framework/JZH020.h"
#include "framework/Guard.h"
#include "framework/LookupParts.h"
#include "framework/Modal.h"
#include "framework/NumberFormat.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <cmath>

namespace {

// Prices and units are reckoned in ten-thousandths of a won, so that every rounding below is
// exact integer arithmetic and the same on every database.
constexpr qint64 kScale = 10000;

// Rounds to the nearest step instead of cutting off, so a binary fraction just below its decimal
// value is not lost: 12.34 becomes 123400.
qint64 scaled(double value) { return qint64(std::llround(value * double(kScale))); }

bool parsePositive(const QString& text, qint64& out) {
    double value = 0;
    if (!NumberFormat::parse(text, &value) || value <= 0) return false;
    out = scaled(value);
    // A tiny positive value can still round to zero: 0.00004 gives 0.4 and then 0. Refusing it
    // keeps the divisor in DiscountedPrice above zero.
    return out > 0;
}

// n / m (m > 0) rounded as the methods need.
qint64 truncated(qint64 n, qint64 m) { return n / m; }  // toward zero
// Adding m - 1 lifts any remainder to the next whole: 7 / 3 gives 9 / 3 = 3. For negative n plain
// division already rounds up: -7 / 3 gives -2.
qint64 ceiling(qint64 n, qint64 m) { return n > 0 ? (n + m - 1) / m : n / m; }
// Doubling both sides avoids a fractional half. 5 / 2 gives 12 / 4 = 3, while -5 / 2 gives -8 / 4
// = -2.
qint64 halfUpTruncated(qint64 n, qint64 m) { return (2 * n + m) / (2 * m); }  // TRUNC(x + 0.5)
// Differs from the one above on negative halves: -5 / 2 gives -(12 / 4) = -3.
qint64 halfAwayFromZero(qint64 n, qint64 m) { return n >= 0 ? (2 * n + m) / (2 * m) : -((-2 * n + m) / (2 * m)); }

const QString kMethodGroup = QStringLiteral("I0006");

// These eleven names must keep the order of the types and of the values appended in search().
QStringList previewFields() {
    QStringList names = {QStringLiteral("DETAIL"), QStringLiteral("DETAIL_NAME")};
    for (int p = 10; p <= 90; p += 10) names.append(QStringLiteral("DC%1").arg(p));
    return names;
}

}  // namespace

// Rounds the discount, not the price, to whole units. For price 5550, 10 percent and unit 100, n /
// m is 5.55: "r" and "c" make it 6 units and leave 4950, "t" makes it 5 and leaves 5050. No value
// comes back for a unit that is not a positive number, a percentage outside 10 to 90 or an unknown
// method.
std::optional<double> DiscountedPrice(double price, int percent, const QString& unit, const QString& method,
                                      const QString& offset) {
    qint64 unitScaled = 0;
    if (!parsePositive(unit, unitScaled) || percent < 10 || percent > 90) return std::nullopt;
    const qint64 priceScaled = scaled(price);
    // x = P·p / u = P·(percent / 100) / u, as the fraction n / m.
    const qint64 n = priceScaled * percent;
    // Price and unit both carry kScale, so it cancels out in n / m and the quotient is a plain
    // count of units.
    const qint64 m = unitScaled * 100;

    qint64 discount = 0;
    if (method == QLatin1String("r")) {
        discount = halfUpTruncated(n, m) * unitScaled;
    } else if (method == QLatin1String("c")) {
        discount = ceiling(n, m) * unitScaled;
    } else if (method == QLatin1String("t")) {
        discount = truncated(n, m) * unitScaled;
    } else if (method == QLatin1String("x")) {
        // Method "x" takes an amount off the rounded discount: 2000 below 30 percent, the method's
        // own offset from there on. Price 20000 at 20 percent with unit 100 gives 4000 - 2000 =
        // 2000 and leaves 18000. The offset text is not parsed below 30 percent, so an unreadable
        // one empties only the higher rates.
        double less = 2000;
        if (percent >= 30 && !NumberFormat::parse(offset, &less)) return std::nullopt;
        discount = halfAwayFromZero(n, m) * unitScaled - scaled(less);
    } else {
        return std::nullopt;
    }
    const qint64 left = priceScaled - discount;
    // A discount larger than the price is dropped altogether: price 50 at 90 percent, unit 100,
    // method "c" gives a discount of 100, so 50 is returned. A remainder of exactly 0 stands.
    return double(left < 0 ? priceScaled : left) / double(kScale);
}

TfrmJZH020::TfrmJZH020(QWidget* parent) : TfrmZZH020(parent, QStringLiteral("frmJZH020")) {
    setWindowTitle(QStringLiteral("할인금액 처리방법"));
    resize(780, 420);

    auto* searchRow = static_cast<QHBoxLayout*>(panSearch->layout());
    lblSaleAmtTitle = new QLabel(QStringLiteral("정상가"), panSearch);
    lblSaleAmtTitle->setObjectName(QStringLiteral("lblSaleAmtTitle"));
    lblSaleAmt = new QLabel(panSearch);
    lblSaleAmt->setObjectName(QStringLiteral("lblSaleAmt"));
    lblSaleAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSaleAmt->setFrameShape(QFrame::StyledPanel);
    lblSaleAmt->setMinimumWidth(100);
    searchRow->insertWidget(0, lblSaleAmtTitle);
    searchRow->insertWidget(1, lblSaleAmt);

    lblNote = new QLabel(QStringLiteral("각 할인율에 표시되는 금액은 할인되는 금액이 아닌 할인한 후 실제 판매할 금액입니다.\n"
                                        "예) 정상가 5,000원을 10% 할인하면 10% 칸에는 할인 후 금액 4,500원이 표시됩니다."),
                         panMain);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setContentsMargins(6, 2, 6, 2);
    // Index 0 puts the note above whatever the base has already laid out in panMain.
    static_cast<QVBoxLayout*>(panMain->layout())->insertWidget(0, lblNote);

    rgrGrid->addColumn(GridColumn(QStringLiteral("DETAIL"), QStringLiteral("할인코드"), 60).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("DETAIL_NAME"), QStringLiteral("할인코드명"), 150).bytes(0));
    for (int p = 10; p <= 90; p += 10)
        rgrGrid->addColumn(GridColumn(QStringLiteral("DC%1").arg(p), QStringLiteral("%1%").arg(p), 60)
                               .type(GridDataType::Float)
                               .format(QStringLiteral("#,"))
                               .align(Qt::AlignRight));
    setSaleAmt(0);
}

// Only stores and shows the price; rows already listed are not reckoned again, so it has to be
// called before the search.
void TfrmJZH020::setSaleAmt(double price) {
    m_price = price;
    lblSaleAmt->setText(NumberFormat::format(price, QStringLiteral("#,##0")));
}

void TfrmJZH020::showEvent(QShowEvent* event) {
    TfrmZZH020::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not repeat the search.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

void TfrmJZH020::FormShow() { search(); }

void TfrmJZH020::bbtSearchClick(QObject* sender) {
    TfrmZZH020::bbtSearchClick(sender);
    search();
}

// Every method of the group with the price it leaves at each rate.
void TfrmJZH020::search() {
    // The column order matters below, where cells are read by number: ITEM1 (2) is the unit, ITEM3
    // (3) the offset and ITEM4 (4) the method.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME, ITEM1, ITEM3, ITEM4 FROM ZX010MS "
                                   "WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    qryQuery.setParam(QStringLiteral("HEAD"), kMethodGroup);
    RecordSet methods;
    openLookup(qryQuery, methods);

    QList<QMetaType> types(2, QMetaType::fromType<QString>());
    types.append(QList<QMetaType>(9, QMetaType::fromType<double>()));
    cdsQuery = methods;  // open, as the query left it
    cdsQuery.setFields(previewFields(), types);
    for (int r = 0; r < methods.recordCount(); ++r) {
        QList<QVariant> values = {methods.cell(r, 0), methods.cell(r, 1)};
        for (int p = 10; p <= 90; p += 10) {
            const std::optional<double> left =
                DiscountedPrice(m_price, p, methods.cellText(r, 2), methods.cellText(r, 4), methods.cellText(r, 3));
            // A null that still has the type double keeps the cell empty without breaking the
            // column's declared type.
            values.append(left ? QVariant(*left) : QVariant(QMetaType::fromType<double>()));
        }
        cdsQuery.appendRecord(values);
    }
    rgrGrid->reloadRecordSet();
    if (cdsQuery.isEmpty()) {
        ShowMessageText(QStringLiteral("검색 결과가 없습니다."));
        return;
    }
    rgrGrid->setCurrentRow(0);
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

// OK takes the current method; without one it does nothing.
void TfrmJZH020::bbtOKClick(QObject* sender) {
    requireUsable(bbtOK);
    if (!cdsQuery.isActive() || cdsQuery.recNo() < 0 || cdsQuery.field(0).isNull()) silentAbort();
    // Stored before the base handler runs, so the result is in place whatever that does with the
    // window.
    ResultCode = cdsQuery.field(QStringLiteral("DETAIL")).asString();
    ResultName = cdsQuery.field(QStringLiteral("DETAIL_NAME")).asString();
    TfrmZZH020::bbtOKClick(sender);
}

bool ShowDiscountMethodHelp(QString& code, QString& name, double price) {
    auto* window = createForm<TfrmJZH020>();
    window->setSaleAmt(price);
    // code and name are written only inside the callback, which reads them from the window; the
    // pointer is not used after this call.
    return Modal::execAndFree(window, [&] {
        code = window->ResultCode;
        name = window->ResultName;
    });
}
