#include "facility/JJS020.h"
#include "facility/LockerKeys.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"

KAVO_REGISTER_SCREEN(TfrmJJS020)

TfrmJJS020::TfrmJJS020(QWidget* parent) : TfrmZZS020(parent, QStringLiteral("frmJJS020")) {
    setWindowTitle(QStringLiteral("락카현황"));
    cboSex = LockerKeys::makeSexCombo(panSearch, QStringLiteral("cboSex"));
    wneLockerNoFrom = LockerKeys::makeLockerNoEdit(panSearch, QStringLiteral("wneLockerNoFrom"));
    wneLockerNoTo = LockerKeys::makeLockerNoEdit(panSearch, QStringLiteral("wneLockerNoTo"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("성별")), cboSex,
                                  makeCaption(panSearch, QStringLiteral("락카번호")), wneLockerNoFrom,
                                  makeCaption(panSearch, QStringLiteral("~")), wneLockerNoTo});
    const struct {
        const char* field;
        const char* title;
    } columns[] = {{"LOCKER_NO", "락카번호"}, {"STATUS_NAME", "락카상태"}, {"LOCKER_UID", "락카식별번호"}, {"REMARKS", "비고"}};
    for (const auto& c : columns) rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), 90).bytes(0));
}
