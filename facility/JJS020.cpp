/*
 * Lays out a locker list, a sex and number range above four columns, and leaves searching to the
 * base class, since it sets no SQL and connects no handler.
 */
#include "facility/JJS020.h"
#include "facility/LockerKeys.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"

KAVO_REGISTER_SCREEN(TfrmJJS020)

TfrmJJS020::TfrmJJS020(QWidget* parent) : TfrmZZS020(parent, QStringLiteral("frmJJS020")) {
    setWindowTitle(QStringLiteral("락카현황"));
    LockerKeys::makeRangeConditions(panSearch).assignTo(cboSex, wneLockerNoFrom, wneLockerNoTo).addTo(panSearch);
    const struct {
        const char* field;
        const char* title;
    } columns[] = {{"LOCKER_NO", "락카번호"}, {"STATUS_NAME", "락카상태"}, {"LOCKER_UID", "락카식별번호"}, {"REMARKS", "비고"}};
    // The titles hold Korean text and need fromUtf8; the field names are plain ASCII.
    for (const auto& c : columns) rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), 90).bytes(0));
}

