/*
 * Asks for five search conditions in a small fixed-size dialog and leaves the answers in its own
 * controls. Each time the program shows it, FormShow first refills both lists from the database
 * and then sets every control from dialogParams, because an item can only be selected once it is
 * in its list. The buttons and Esc do no more than end the dialog with Accepted or Rejected.
 * Nothing is written back to dialogParams.
 */
#include "sales/JZH019.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

const QString kNotUsed = QStringLiteral("[사용안함]");
const QString kNoCondition = QStringLiteral("[조건없음]");

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both have to be
// tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The list's items, then "[사용안함]"; only "[조건없음]" when there are none.
void fillCombo(QComboBox* combo, const QStringList& items) {
    // The lists are refilled at each show of the window; without the clear their items would pile
    // up.
    combo->clear();
    if (items.isEmpty()) {
        combo->addItem(kNoCondition);
    } else {
        combo->addItems(items);
        // Added last, so that index 0 is a real outlet or payment method whenever the query found
        // one.
        combo->addItem(kNotUsed);
    }
    combo->setCurrentIndex(0);
}

// A negative index would leave the combo with nothing selected, so it becomes 0. That item exists
// because fillCombo puts in at least one, which is why the lists must be filled before this is
// called.
void selectExactly(QComboBox* combo, const QString& text) {
    const int index = ComboIndexOfDefault(text, combo, 0);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace

TfrmJZH019::TfrmJZH019(QWidget* parent)
    : Form(parent, QStringLiteral("frmJZH019"),
           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    setFixedSize(350, 318);

    auto* layout = new QVBoxLayout(this);
    QLabel* banner = makeTitle(this, QStringLiteral("영업장 관리 - 계정 변경"));
    banner->setObjectName(QStringLiteral("lblBanner"));
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    banner->setMinimumHeight(34);
    layout->addWidget(banner);

    auto* fields = new QWidget(this);
    FormRows rows(fields, 70);
    mskSaleDate = new MaskEdit(QStringLiteral("yyyy-mm-dd"), fields);
    mskSaleDate->setObjectName(QStringLiteral("mskSaleDate"));
    mskSaleDate->setFixedWidth(90);
    rows.line(QStringLiteral("판매일자"), {mskSaleDate});
    cbxUpjang = rows.combo(QStringLiteral("영 업 장"), QStringLiteral("cbxUpjang"), {});
    edtPos = makeEdit(fields, QStringLiteral("edtPos"), 3, true);
    edtPos->setFixedWidth(50);
    rows.line(QStringLiteral("POS NO. "), {edtPos});
    edtBill = makeEdit(fields, QStringLiteral("edtBill"), 4, true);
    edtBill->setFixedWidth(60);
    rows.line(QStringLiteral("BILL NO."), {edtBill});
    cbxPay = rows.combo(QStringLiteral("결재구분"), QStringLiteral("cbxPay"), {});
    layout->addWidget(fields, 1);

    auto* buttons = new QHBoxLayout;
    bbtSearch = makeActionButton(this, QStringLiteral("bbtSearch"), QStringLiteral("조 회"), 85);
    bbtClose = makeActionButton(this, QStringLiteral("bbtClose"), QStringLiteral("종 료"), 85);
    buttons->addStretch();
    buttons->addWidget(bbtSearch);
    buttons->addWidget(bbtClose);
    layout->addLayout(buttons);

    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    onClick(bbtClose, [this] { bbtCloseClick(bbtClose); });
}

QString TfrmJZH019::saleDateText() const { return UnmaskDate(mskSaleDate->maskedText()); }

QString TfrmJZH019::PadLeft(const QString& text, int length, QChar fill) {
    // PadLeft("7", 3, '0') puts 3 - 1 = 2 zeros in front and gives "007". The size is tested first
    // because the difference would be negative for a longer text.
    return text.size() >= length ? text : QString(length - text.size(), fill) + text;
}

void TfrmJZH019::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Running FormShow then would overwrite what the user has typed.
    if (event->spontaneous()) return;
    // Half the window's own size is taken off the screen's centre to get the top left corner: on a
    // free area of 1920 x 1040 at the origin, (959, 519) - (174, 158) = (785, 361).
    if (const QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
    guard([this] { FormShow(); });
}

void TfrmJZH019::FormShow() {
    fillOutlets();
    fillPayments();
    mskSaleDate->setText(UndashDate(dialogParams[0]));
    selectExactly(cbxUpjang, dialogParams[1]);
    edtPos->setText(dialogParams[2]);
    edtBill->setText(dialogParams[3]);
    selectExactly(cbxPay, dialogParams[4]);
    // Tested after the handed-over date has been set, so today's date is filled in only when the
    // caller gave none.
    if (saleDateText().trimmed().isEmpty()) mskSaleDate->setText(TodayYmd());
    mskSaleDate->setFocus(Qt::OtherFocusReason);
}

// The ski outlets in use, as "name(code)", in the order the database hands them over.
void TfrmJZH019::fillOutlets() {
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT COALESCE(UPJANG_NAME, '') || '(' || UPJANG_CODE || ')' AS ITEM FROM JA010MS"
                                " WHERE UPJANG_TYPE = '50' AND USE_YN = 'Y'"));
    query.open();
    QStringList items;
    for (query.first(); !query.eof(); query.next()) items.append(query.field(0).asString());
    fillCombo(cbxUpjang, items);
}

// The payment methods marked for account changes, by name alone, in the database's order.
void TfrmJZH019::fillPayments() {
    SqlQuery query;
    // Only the name is read, so the code in DETAIL does not reach the combo; a caller that needs
    // it has to look it up by name.
    query.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0016' AND ITEM9 = 'Y' AND DETAIL <> ' '"
                                ));
    query.open();
    QStringList items;
    for (query.first(); !query.eof(); query.next()) items.append(query.field(0).asString());
    fillCombo(cbxPay, items);
}

void TfrmJZH019::bbtSearchClick(QObject*) { done(QDialog::Accepted); }

void TfrmJZH019::bbtCloseClick(QObject*) { done(QDialog::Rejected); }

// Returns true when the key has been dealt with. Enter moves to the next control instead of
// starting the search. Esc closes the window only without a modifier; with one it returns false
// like any other key.
bool TfrmJZH019::editFieldKeyPress(QWidget*, QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        bbtCloseClick(bbtClose);
        return true;
    }
    if (!isEnter(event->key())) return false;
    focusNextChild();
    return true;
}

// Esc anywhere cancels; Enter on a button presses it.
void TfrmJZH019::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        guard([this] { bbtCloseClick(bbtClose); });
        return;
    }
    if (isEnter(event->key())) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        // Also reached when no button has the focus: Enter is swallowed here, as a QDialog would
        // otherwise press its default button.
        return;
    }
    Form::keyPressEvent(event);
}
