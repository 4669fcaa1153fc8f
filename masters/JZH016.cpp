/*
 * Collects the conditions for narrowing the ski menu grid and closes with Accepted on 조 회.
 * FormCreate restores seven choices from dialogParams; FillMenuList then queries the menu names
 * that fit the other six lists, and does so again after each user choice in one of those six. The
 * dialog computes no result of its own: the choices simply stay in the combo boxes for the opener
 * to read.
 */
#include "masters/JZH016.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

TfrmJZH016::TfrmJZH016(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH016")) {
    QVBoxLayout* layout = BeginSkiDialog(this);
    setOkIsDefault(false);
    bbtOK->hide();
    bbtClose->setText(QStringLiteral("종 료"));
    resize(420, 330);

    auto* panel = new QWidget(panMain);
    FormRows rows(panel, 60);
    // The lists are created without items; FormCreate fills them.
    auto list = [&](const char* name, const char* caption) {
        QComboBox* combo = rows.combo(QString::fromUtf8(caption), QLatin1String(name), {});
        return combo;
    };
    cbxUpjang = list("cbxUpjang", "영업장");
    cbxMenu = list("cbxMenu", "메  뉴");
    cbxTicket = list("cbxTicket", "권  종");
    cbxDaeso = list("cbxDaeso", "대  소");
    cbxSeason = list("cbxSeason", "시  즌");
    cbxHoliday = list("cbxHoliday", "휴  일");
    cbxUse = list("cbxUse", "사  용");
    layout->addWidget(panel, 1);

    bbtSearch = makeButton(QStringLiteral("bbtSearch"), QStringLiteral("조 회"), panButtons);
    addEndButton(bbtSearch);
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    // activated reports user choices only, so filling the lists from code does not run the menu
    // query. cbxMenu is left out because refilling it on its own choice would discard that choice.
    for (QComboBox* combo : {cbxUpjang, cbxTicket, cbxDaeso, cbxSeason, cbxHoliday, cbxUse})
        connect(combo, &QComboBox::activated, this, [this] { guard([this] { cbxUpjangChange(); }); });
}

// The lists start on the conditions handed over (their first item when one is not listed).
void TfrmJZH016::FormCreate() {
    TfrmZZH000::FormCreate();
    FillAndSelect(cbxUpjang, SkiOutletItems(true), dialogParams[0]);
    FillAndSelect(cbxTicket, CodeGroupItems(QStringLiteral("I0005"), true), dialogParams[1]);
    FillAndSelect(cbxDaeso, CodeGroupItems(QStringLiteral("J0006"), true), dialogParams[2]);
    FillAndSelect(cbxSeason, CodeGroupItems(QStringLiteral("Z0014"), true), dialogParams[3]);
    FillAndSelect(cbxHoliday, CodeGroupItems(QStringLiteral("Z0010"), true), dialogParams[4]);
    FillAndSelect(cbxUse, {QStringLiteral("사용(Y)"), QStringLiteral("사용안함(N)")}, dialogParams[5]);
    // The menu query reads the six lists above, so it has to follow them. It also refills cbxMenu,
    // so the menu handed over can only be selected afterwards.
    FillMenuList();
    cbxMenu->setCurrentIndex(ComboIndexOfDefault(dialogParams[6], cbxMenu, 0));
}

void TfrmJZH016::FillMenuList() {
    const QString outlet = TextInParens(cbxUpjang->currentText());
    QStringList names;
    // Without an outlet code no query runs and the menu list ends up with "[조건없음]" alone.
    if (!outlet.isEmpty()) {
        SqlQuery q;
        // A null parameter switches its condition off. DISTINCT gives a name once even when the
        // menu has several rows, for example one for each season.
        q.setSql(QStringLiteral(
            "SELECT DISTINCT A.MENU_NAME FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
            "WHERE B.UPJANG_TYPE = '50' AND A.UPJANG_CODE = :UPJANG_CODE AND A.MENU_CODE <> '00000000' "
            "AND (:TICKET_KIND IS NULL OR A.TICKET_KIND = :TICKET_KIND) AND (:DAESO_CODE IS NULL OR A.DAESO_CODE = :DAESO_CODE) "
            "AND (:MENU_ITEM1 IS NULL OR A.MENU_ITEM1 = :MENU_ITEM1) AND (:MENU_ITEM2 IS NULL OR A.MENU_ITEM2 = :MENU_ITEM2) "
            "AND (:USE_YN IS NULL OR A.USE_YN = :USE_YN) AND A.MENU_NAME IS NOT NULL ORDER BY A.MENU_NAME"));
        q.setParam(QStringLiteral("UPJANG_CODE"), outlet);
        q.setParam(QStringLiteral("TICKET_KIND"), TextInParens(cbxTicket->currentText()));
        q.setParam(QStringLiteral("DAESO_CODE"), TextInParens(cbxDaeso->currentText()));
        q.setParam(QStringLiteral("MENU_ITEM1"), TextInParens(cbxSeason->currentText()));
        q.setParam(QStringLiteral("MENU_ITEM2"), TextInParens(cbxHoliday->currentText()));
        q.setParam(QStringLiteral("USE_YN"), TextInParens(cbxUse->currentText()));
        q.open();
        for (q.first(); !q.eof(); q.next()) names.append(q.field(0).asString());
    }
    // "[사용안함]" goes last, so two menus found give a list of three items that still begins with a
    // menu name.
    if (names.isEmpty()) names = {QStringLiteral("[조건없음]")};
    else names.append(QStringLiteral("[사용안함]"));
    FillAndSelect(cbxMenu, names, {});
}

void TfrmJZH016::cbxUpjangChange() { FillMenuList(); }

void TfrmJZH016::bbtSearchClick(QObject*) {
    requireUsable(bbtSearch);
    done(QDialog::Accepted);
}
