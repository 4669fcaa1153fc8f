/*
 * Runs the wristband registration from a timer instead of a save button. A search fills the list
 * and starts the timer; each tick reads the reader, and bindBand writes the band, stores its UID
 * and selects the next row, so the list's current row decides which locker gets the next band.
 * Cancel stops the timer and empties the list. The sex combo is read again at each binding and
 * removal, while the locker number comes from the list.
 */
#include "facility/JJI010.h"
#include "framework/RecordKey.h"
#include "devices/RfidReader.h"
#include "facility/JJH010.h"
#include "facility/LockerKeys.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

TfrmJJI010* frmJJI010 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJI010, frmJJI010)

namespace {

const QString kReaderModel = QStringLiteral("201");
const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
// Positions in the order the constructor adds the columns: 0 number, 1 state, 2 UID. A column put
// in before them shifts both constants.
constexpr int kNumberColumn = 0;
constexpr int kUidColumn = 2;
constexpr int kPollMs = 500;

// InitPort takes a notification callback, but this screen polls with RFReadUid, so what the reader
// reports on its own is dropped.
void noNotice(quint32) {}

}  // namespace

TfrmJJI010::TfrmJJI010(QWidget* parent) : TfrmZZI010(parent, QStringLiteral("frmJJI010")) {
    setWindowTitle(QStringLiteral("락카키 등록"));
    // The base's save button does the removal here; a binding is saved by the timer without any
    // button.
    bbtSave->setText(QStringLiteral("락카식별번호 삭제(F2)"));
    bbtSave->setFixedWidth(150);

    const LockerKeys::RangeConditions range =
        LockerKeys::makeRangeConditions(panSearch).assignTo(cboSex, wneLockerNoFrom, wneLockerNoTo);
    bbtLockerCreate = makeActionButton(panSearch, QStringLiteral("bbtLockerCreate"), QStringLiteral("락카번호 자동 생성"), 130);
    range.addTo(panSearch, bbtLockerCreate);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LOCKER_NO"), QStringLiteral("락카번호"), 90).align(Qt::AlignRight).bytes(5));
    rgrGrid->addColumn(GridColumn(QStringLiteral("STATUS_NAME"), QStringLiteral("락카상태"), 120).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("LOCKER_UID"), QStringLiteral("락카식별번호"), 140).bytes(10));
    layout->addWidget(rgrGrid);

    tmrRFWait = new QTimer(this);
    tmrRFWait->setObjectName(QStringLiteral("tmrRFWait"));
    tmrRFWait->setInterval(kPollMs);
    // bindBand can end with an exception, and Qt does not support one leaving a slot, so the tick
    // runs inside guard.
    connect(tmrRFWait, &QTimer::timeout, this, [this] { guard([this] { tmrRFWaitTimer(); }); });
    onClick(bbtLockerCreate, [this] { bbtLockerCreateClick(bbtLockerCreate); });
    // The list has no sex column, so that half of the key is read from the combo at the time it is
    // asked for.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JJ010MS"),
                      {{QStringLiteral("SEX_CODE"), {}, nullptr, [this] { return LockerKeys::SexCode(cboSex); }},
                       {QStringLiteral("LOCKER_NO"), QStringLiteral("LOCKER_NO")}});
}

TfrmJJI010::~TfrmJJI010() {
    // The reader exists only once the screen has been shown, hence the null test.
    if (m_reader) m_reader->ClosePort();
}

// ============================================================== reader

void TfrmJJI010::showEvent(QShowEvent* event) {
    TfrmZZI010::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and must not open the port.
    if (!event->spontaneous() && !m_readerOpened) guard([this] { OpenReader(); });
}

// The screen works without a reader too: searches and removals go on. A reader that cannot be
// opened shows an error box without a text.
void TfrmJJI010::OpenReader() {
    // Set before the attempt, so a failed opening is not tried again at the next show.
    m_readerOpened = true;
    m_reader = createRfidReader();
    // The result of the port search becomes the port name: 3 gives "COM3".
    const int port = m_reader->InitSearchPort(kReaderModel);
    if (!m_reader->InitPort(noNotice, QString(), kReaderModel, QStringLiteral("COM%1").arg(port))) {
        ShowError(QString());
        return;
    }
    m_reader->RFBeep(1);
}

// A band that is bound already is reported at every tick while it lies on the reader (the poll
// waits while the message is open); a locker that has a band is never given another by laying
// one on the reader.
void TfrmJJI010::tmrRFWaitTimer() {
    const QString uid = m_reader ? m_reader->RFReadUid() : QString();
    // No reader and no band both end here, with the timer still running. Only a UID of exactly 10
    // characters goes on.
    if (uid.size() != 10) return;
    tmrRFWait->stop();
    // Restarts the poll on every way out below, the exceptions of bindBand included. Without it
    // one failed binding would end the polling until the next search.
    const auto restart = qScopeGuard([this] { tmrRFWait->start(); });

    const int row = rgrGrid->currentRow();
    if (row < 0 || !rgrGrid->cellText(row, kUidColumn).trimmed().isEmpty()) return;
    const QString bound = LockerKeys::FindLockerByUid(uid);
    if (!bound.isEmpty()) {
        // Two beeps 30 ms apart mark a refused band; a single beep marks a completed binding.
        m_reader->RFBeep(1);
        QThread::msleep(30);
        m_reader->RFBeep(1);
        ShowInfo(QStringLiteral("접촉하신 손목밴드는 이미 [") + bound + QStringLiteral("]번 락카로 등록 되어 있습니다."));
        return;
    }
    bindBand(uid);
}

// Needs a selected row without a band, which the timer has checked. The band is written before the
// UID is stored, so a failed write leaves the database without a binding. The reverse does not
// hold: a rollback takes back the row but not what is already on the band.
void TfrmJJI010::bindBand(const QString& uid) {
    const int row = rgrGrid->currentRow();
    const QString sex = LockerKeys::SexCode(cboSex);
    const QString lockerNo = rgrGrid->cellText(row, kNumberColumn);
    const QString block2 = LockerWristbandData::block2(sex, lockerNo);
    const QString key = QLatin1String(LockerWristbandData::kCardKey);
    // Carries the reason out of the save: silentAbort brings no text, so the catch below shows the
    // message once runSave has been left.
    bool bandNotWritten = false;
    try {
        runSave(true, [&] {
            // Checked again inside the transaction: another workstation may have bound the band
            // since (the unique UID index stops the rest).
            const QString bound = LockerKeys::FindLockerByUid(uid);
            if (!bound.isEmpty()) throw DbError(QStringLiteral("손목밴드가 이미 [%1]번 락카로 등록 되어 있습니다.").arg(bound));
            // The second block is not tried when the first one fails.
            if (!m_reader->RFWriteData(QStringLiteral("0"), 0, 1, LockerWristbandData::block0(), key) ||
                !m_reader->RFWriteData(QStringLiteral("2"), 1, 0, block2, key)) {
                bandNotWritten = true;
                silentAbort();
            }
            // False means that the locker got a band after this list was loaded; the error ends
            // the save.
            if (!LockerKeys::SaveLockerUid(sex, lockerNo, uid))
                throw DbError(QStringLiteral("[%1]번 락카에는 이미 다른 손목밴드가 등록되어 있습니다.").arg(lockerNo));
        }, [](const QString& text) { ShowError(kSaveFailed + text); });
    } catch (const SilentAbort&) {
        if (bandNotWritten) ShowError(QStringLiteral("락카등록 작업이 완료되기 전까지 손목밴드를 장치에서 떼지 마십시요."));
        throw;
    }
    m_reader->RFBeep(1);
    // The list is updated by hand instead of searched again. On the last row the selection stays,
    // and the UID now in it makes the following ticks return early.
    rgrGrid->setCell(row, kUidColumn, uid);
    if (row + 1 < rgrGrid->rowCount()) rgrGrid->setCurrentRow(row + 1);
}

// ============================================================== buttons

void TfrmJJI010::bbtSearchClick(QObject* sender) {
    // Checked before the load, so a refused range leaves the shown list as it is.
    LockerKeys::CheckRange(cboSex, wneLockerNoFrom, wneLockerNoTo);
    try {
        WaitCursor hourglass;
        LockerKeys::LoadLockers(rgrGrid, LockerKeys::SexCode(cboSex), wneLockerNoFrom->wholeValue(),
                                wneLockerNoTo->wholeValue());
    } catch (const DbError& e) {
        // After a failed load the old rows would no longer match the conditions on screen, and a
        // band could be bound to one of them. The rethrow skips the base's search and the timer
        // start.
        rgrGrid->clearRows();
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    TfrmZZI010::bbtSearchClick(sender);
    if (rgrGrid->isEmpty()) {
        ShowMessageText(QStringLiteral("조회할 내용이 없습니다."));
        return;
    }
    rgrGrid->setCurrentRow(0);
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // Starting a timer that already runs only begins its interval anew, so repeated searches do
    // not add up.
    tmrRFWait->start();
}

// No question first, and the band itself keeps what was written on it.
void TfrmJJI010::bbtSaveClick(QObject* sender) {
    TfrmZZI010::bbtSaveClick(sender);
    const int row = rgrGrid->currentRow();
    if (row < 0 || rgrGrid->cellText(row, kUidColumn).trimmed().isEmpty()) return;
    const QString lockerNo = rgrGrid->cellText(row, kNumberColumn);
    // The UID is passed as a single space. The tests in this class trim the cell first, so a blank
    // UID counts as no band.
    runSave(true, [&] { LockerKeys::SaveLockerUid(LockerKeys::SexCode(cboSex), lockerNo, QStringLiteral(" ")); },
            [](const QString& text) { ShowError(kSaveFailed + text); });
    rgrGrid->setCell(row, kUidColumn, QString());
    ShowInfo(QStringLiteral("선택하신 락카의 식별번호가 정상적으로 삭제 되었습니다."));
}

void TfrmJJI010::bbtCancelClick(QObject* sender) {
    TfrmZZI010::bbtCancelClick(sender);
    tmrRFWait->stop();
    rgrGrid->clearRows();
}

// The list is not searched again: the new lockers show at the next search.
void TfrmJJI010::bbtLockerCreateClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtLockerCreate);
    // The unique_ptr deletes the dialog at the end of the handler. Qt then takes it out of its
    // parent's children, so it is not deleted twice.
    const std::unique_ptr<TfrmJJH010> dialog(new TfrmJJH010(this));
    dialog->ensureCreated();
    Modal::exec(dialog.get());
}

// Enter moves to the next field, but only inside the search panel. False leaves other keys and
// fields to the caller's usual handling.
bool TfrmJJI010::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (!panSearch->isAncestorOf(field) || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) return false;
    focusNextChild();
    return true;
}
