/*
 * Asks for a first and a last POS number and calls the save procedure once for each number between
 * them, each time with the settings handed over in the template. Enter walks from the first field
 * to the last and on to the start button, checking the field being left; the button checks both
 * fields again, asks for confirmation and then runs the range. A refused check shows its message,
 * puts the focus on the field and ends the handler through silentAbort, so the code after a check
 * can rely on the value.
 */
#include "masters/JZH004.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString kNoStart = QStringLiteral("시작 POS 번호를 입력하세요.");
const QString kZeroStart =
    QStringLiteral("POS 번호는 \"-\" 개념이 될 수 없으며,\r\"0\" 번 POS 는 존재 할 수 없습니다.");
const QString kNoEnd = QStringLiteral("마지막 POS 번호를 입력하세요.");
const QString kEndBelowStart = QStringLiteral("시작 POS 번호가 마지막 POS 번호 보다 작을 수 는 없습니다.");

QLineEdit* numberField(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name, 2, true);
    edit->setFixedWidth(40);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

// Shows the message, puts the focus on the field and ends the handler.
[[noreturn]] void refuse(const QString& message, QWidget* field) {
    // The order matters: the focus is set once the message has been shown, and silentAbort comes
    // last because it does not return. Callers count on that and do not test for a refusal
    // themselves.
    ShowInfo(message);
    field->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

}  // namespace

// The dialog keeps its own copy of the template, so the settings stay as they were when it was
// opened, whatever the caller does with its own afterwards.
TfrmJZH004::TfrmJZH004(const PosTemplate& posTemplate, QWidget* parent)
    : TfrmZZH000(parent, QStringLiteral("frmJZH004")), m_template(posTemplate) {
    setWindowTitle(QStringLiteral("POS 번호 일괄 등록"));
    setFixedSize(422, 160);
    setOkIsDefault(false);
    bbtOK->hide();
    // The window's hot keys do nothing here: it is closed with its 종료 button.
    for (QAction* item : popHotkey->actions()) item->setEnabled(false);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(12, 10, 12, 6);
    auto* outletRow = new QHBoxLayout;
    lbl_upjang_code = makeNameLabel(panMain, QStringLiteral("lbl_upjang_code"));
    lbl_upjang_code->setText(m_template.values.value(QStringLiteral("PUPJANG_CODE")).toString());
    lbl_upjang_code->setFixedWidth(50);
    lbl_upjang_name = makeNameLabel(panMain, QStringLiteral("lbl_upjang_name"));
    lbl_upjang_name->setText(m_template.outletName);
    outletRow->addWidget(makeCaption(panMain, QStringLiteral("영업장")));
    outletRow->addWidget(lbl_upjang_code);
    outletRow->addWidget(lbl_upjang_name, 1);
    layout->addLayout(outletRow);

    auto* rangeRow = new QHBoxLayout;
    edt_pos_no_start = numberField(panMain, QStringLiteral("edt_pos_no_start"));
    edt_pos_no_end = numberField(panMain, QStringLiteral("edt_pos_no_end"));
    bbtStart = makeButton(QStringLiteral("bbtStart"), QStringLiteral(" 적 용"), panMain);
    rangeRow->addWidget(makeCaption(panMain, QStringLiteral("POS 번호")));
    rangeRow->addWidget(edt_pos_no_start);
    rangeRow->addWidget(makeCaption(panMain, QStringLiteral("~")));
    rangeRow->addWidget(edt_pos_no_end);
    rangeRow->addWidget(makeCaption(panMain, QStringLiteral("호")));
    rangeRow->addStretch(1);
    rangeRow->addWidget(bbtStart);
    layout->addLayout(rangeRow);

    prbSave = new QProgressBar(panMain);
    prbSave->setObjectName(QStringLiteral("prbSave"));
    prbSave->setRange(0, 100);
    prbSave->setValue(0);
    layout->addWidget(prbSave);

    onClick(bbtStart, [this] { bbtStartClick(bbtStart); });
    m_proc.setProcName(QStringLiteral("PR_JAI030_02"));
}

// The key handlers take the key by reference and set it to 0 once they have used it; that 0 is
// what reports the event as handled here.
bool TfrmJZH004::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    if (field == edt_pos_no_start) edt_pos_no_startKeyDown(key);
    if (field == edt_pos_no_end) edt_pos_no_endKeyDown(key);
    return key == 0;
}

void TfrmJZH004::edt_pos_no_startKeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    // A refused number ends the handler here, so the focus moves on only from an accepted one.
    checkStart();
    edt_pos_no_end->setFocus(Qt::TabFocusReason);
}

void TfrmJZH004::edt_pos_no_endKeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    checkEnd();
    bbtStart->setFocus(Qt::TabFocusReason);
}

void TfrmJZH004::checkStart() {
    if (edt_pos_no_start->text().isEmpty()) refuse(kNoStart, edt_pos_no_start);
    // toInt also gives 0 for text that is not a number, so "00" and a stray letter are both
    // refused here.
    if (edt_pos_no_start->text().toInt() == 0) refuse(kZeroStart, edt_pos_no_start);
}

void TfrmJZH004::checkEnd() {
    if (edt_pos_no_end->text().isEmpty()) refuse(kNoEnd, edt_pos_no_end);
    // Compared as numbers, since as text "9" to "10" would look descending. Equal numbers pass and
    // register a single terminal.
    if (edt_pos_no_end->text().toInt() < edt_pos_no_start->text().toInt()) refuse(kEndBelowStart, edt_pos_no_end);
}

void TfrmJZH004::bbtStartClick(QObject*) {
    requireUsable(bbtStart);
    // One message covers either field being empty, so the empty tests inside checkStart and
    // checkEnd matter only when Enter is pressed in a field.
    if (edt_pos_no_start->text().isEmpty() || edt_pos_no_end->text().isEmpty())
        refuse(QStringLiteral("작업 시작 기준 POS 번호와 마지막 POS 번호가 없습니다.\r작업을 수행 할 수 없습니다."),
               edt_pos_no_start);
    checkStart();
    checkEnd();
    if (!AskYesNo(QStringLiteral("일괄처리 작업입니다. 현재 진행하고자 하는 업무가 맞습니까?\r"
                                 "[일괄 처리 작업 진행] -> \"예\"\r[일괄 처리 작업 중단] -> \"아니오\"")))
        return;
    registerRange(edt_pos_no_start->text().toInt(), edt_pos_no_end->text().toInt());
}

// One call per number in ascending order, all in one transaction: a failing number leaves no
// terminal of the range written.
void TfrmJZH004::registerRange(int first, int last) {
    setWorking(true);
    // checkEnd has refused an end below the start, so count is at least 1 and can be divided by.
    // For 3 to 7 it is 5, and the bar shows 20, 40, 60, 80 and 100.
    const int count = last - first + 1;
    runSave(true, [&] {
        WaitCursor wait;  // ends before a failure is reported
        for (int number = first; number <= last; ++number) {
            for (auto it = m_template.values.constBegin(); it != m_template.values.constEnd(); ++it)
                m_proc.setParam(it.key(), it.value());
            // Padded to two digits: 7 is sent as "07", while 12 stays as it is.
            m_proc.setParam(QStringLiteral("PPOS_NO"), QString::number(number).rightJustified(2, QLatin1Char('0')));
            m_proc.setParam(QStringLiteral("PGUBUN"), QStringLiteral("U"));
            m_proc.setParam(QStringLiteral("PU_EMP_NO"), userId);
            m_proc.setParam(QStringLiteral("PU_IP"), localIP);
            m_proc.execProc();
            prbSave->setValue((number - first + 1) * 100 / count);
            // The loop does not go back to the event loop between calls, so the bar is repainted
            // at once.
            prbSave->repaint();
        }
    }, [this](const QString& text) {
        // The controls come back before the error is shown, so the range can be corrected and run
        // again.
        setWorking(false);
        prbSave->setValue(0);
        ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text);
    });
    // Nothing clears this again, so a later range that fails does not take an earlier success back
    // from hasRegistered().
    m_registered = true;
    prbSave->setValue(100);
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    prbSave->setValue(0);
    setWorking(false);
}

void TfrmJZH004::setWorking(bool working) {
    // bbtClose is locked along with the inputs, so it cannot close the dialog while a range is
    // being written. The casts give the list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(edt_pos_no_start), static_cast<QWidget*>(edt_pos_no_end),
                             static_cast<QWidget*>(bbtStart), static_cast<QWidget*>(bbtClose)})
        control->setEnabled(!working);
}
