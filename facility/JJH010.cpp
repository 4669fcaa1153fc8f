/*
 * Collects a sex and a locker number range and has LockerKeys create the lockers in one save. The
 * click handler checks the range, looks for lockers already in it and then saves. The base handler
 * comes last, so an abort on the way leaves the dialog open with its input.
 */
#include "facility/JJH010.h"
#include "facility/LockerKeys.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

TfrmJJH010::TfrmJJH010(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJJH010")) {
    setWindowTitle(QStringLiteral("락카번호 자동 생성"));
    setFixedSize(360, 150);
    bbtOK->setText(QStringLiteral("생성(F10)"));

    FormRows rows(panMain, 70);
    cboSex = LockerKeys::makeSexCombo(panMain, QStringLiteral("cboSex"));
    rows.line(QStringLiteral("성    별"), {cboSex});
    wneLockerNoFrom = LockerKeys::makeLockerNoEdit(panMain, QStringLiteral("wneLockerNoFrom"));
    wneLockerNoTo = LockerKeys::makeLockerNoEdit(panMain, QStringLiteral("wneLockerNoTo"));
    rows.line(QStringLiteral("락카번호"), {wneLockerNoFrom, makeCaption(panMain, QStringLiteral("~")), wneLockerNoTo});
    rows.stretch();
}

void TfrmJJH010::bbtOKClick(QObject* sender) {
    requireUsable(bbtOK);
    LockerKeys::CheckRange(cboSex, wneLockerNoFrom, wneLockerNoTo);
    const QString sex = LockerKeys::SexCode(cboSex);
    const qint64 from = wneLockerNoFrom->wholeValue();
    const qint64 to = wneLockerNoTo->wholeValue();
    // One hit is enough to stop: with 1 to 50 entered and only locker 50 present the count is 1,
    // and silentAbort leaves before the save.
    if (LockerKeys::CountLockersInRange(sex, from, to) > 0) {
        ShowInfo(QStringLiteral("입력하신 락카범위대에 이미 생성된 락카정보가 있습니다. 확인후 다시 처리 하십시오."));
        wneLockerNoFrom->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    {
        // The block ends the wait cursor before the success message, which waits for the user.
        WaitCursor hourglass;
        runSave(true, [&] { LockerKeys::CreateLockerRange(sex, from, to); },
                [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    }
    ShowInfo(QStringLiteral("락카번호 자동생성이 정상적으로 처리되었습니다."));
    TfrmZZH000::bbtOKClick(sender);
}
