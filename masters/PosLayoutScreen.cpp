#include "masters/PosLayoutScreen.h"
#include "app/Session.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/InputSave.h"
#include "framework/JZH020.h"
#include "framework/JIH093.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <memory>

namespace {

const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
const QStringList kHotelFnbOutlets{QStringLiteral("3001"), QStringLiteral("3002"), QStringLiteral("3003"),
                                   QStringLiteral("3004"), QStringLiteral("3005")};

// The ten columns of the menu list, in the order of its grid.
const QString kMenuListColumns = QStringLiteral(
    "SELECT MENU_CODE, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, UNIT_AMT, TICKET_KIND, DAESO_CODE, TICKET_TYPE, "
    "USE_YN, TYPE_CODE_2 FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND ");
const QString kMenuListRows = QStringLiteral(
    " AND MENU_ITEM1 = :MENU_ITEM1 AND MENU_ITEM2 = :MENU_ITEM2 AND MENU_ITEM3 = '1' AND MENU_ITEM4 = '1' "
    "AND MENU_ITEM5 = '1'");

// The menu row the editor shows, with the names of its codes (types of the same outlet).
const QString kEachMenuSql = QStringLiteral(
    "SELECT A.MENU_CODE, A.DATE_FROM, A.DATE_TO, A.MENU_NAME, A.MENU_SHORT_NAME, A.MENU_ENG_NAME, A.MENU_GUBUN_CODE, "
    "A.TAX_YN, A.TAX_CALCU_CODE, A.UNIT_AMT, A.NET_AMT, A.VAT_AMT, A.EXCISE_AMT, A.EDU_AMT, A.VILLAGE_AMT, "
    "A.SPORTS_AMT, A.TOUR_AMT, A.ASSOC_AMT, A.TIP_AMT, A.ETC1_AMT, A.ETC2_AMT, A.TYPE_CODE_1, A.TYPE_CODE_2, "
    "A.TYPE_CODE_3, A.TICKET_KIND, A.DAESO_CODE, A.DISP_TIME_FROM, A.DISP_TIME_TO, A.DC_YN, A.DC_CALCU_CODE, "
    "A.OPEN_CODE_YN, A.KITCHEN_PRT_YN, A.TICKET_TYPE, A.COOK_METHOD, A.SET_MENU1, A.SET_MENU2, A.SET_MENU3, "
    "A.SET_MENU4, A.SET_MENU5, A.JAJAE_CODE, A.USE_YN, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'J0001' AND Z.DETAIL = A.MENU_GUBUN_CODE) AS MENU_GUBUN_NAME, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_1) AS TYPE_NAME_1, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_2) AS TYPE_NAME_2, "
    "(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_3) AS TYPE_NAME_3, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0020' AND Z.DETAIL = A.TAX_CALCU_CODE) AS TAX_CALCU_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0006' AND Z.DETAIL = A.DC_CALCU_CODE) AS DC_CALCU_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0005' AND Z.DETAIL = A.TICKET_KIND) AS TICKET_KIND_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0014' AND Z.DETAIL = A.MENU_ITEM1) AS MENU_ITEM1_NAME, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0010' AND Z.DETAIL = A.MENU_ITEM2) AS MENU_ITEM2_NAME "
    "FROM JB010MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.MENU_CODE = :MENU_CODE AND A.MENU_ITEM1 = :MENU_ITEM1 "
    "AND A.MENU_ITEM2 = :MENU_ITEM2 AND A.MENU_ITEM3 = '1' AND A.MENU_ITEM4 = '1' AND A.MENU_ITEM5 = '1'");

const QStringList kUseItems{QStringLiteral("Y : 사용"), QStringLiteral("N : 미사용")};
const QStringList kTaxItems{QStringLiteral("Y : 과세"), QStringLiteral("N : 면세")};
const QStringList kDcItems{QStringLiteral("Y : 할인가능"), QStringLiteral("N : 할인불가")};
const QStringList kOpenCodeItems{QStringLiteral("Y : 오픈상품"), QStringLiteral("N : 일반상품")};
const QStringList kKitchenItems{QStringLiteral("Y : 출력"), QStringLiteral("N : 미출력")};

constexpr int kCaptionWidth = 64;
constexpr int kAmountWidth = 110;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QToolButton* makeToolButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    return button;
}

QLineEdit* makeTimeEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name, 4, true);
    edit->setFixedWidth(48);
    return edit;
}

NumberEdit* makeAmountEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("#,##0"));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(kAmountWidth);
    return edit;
}

// A yes/no combo ("Y : ..." first) at "Y" for a stored "Y" and at "N" for anything else.
void showYesNo(QComboBox* combo, const QString& value) { combo->setCurrentIndex(value == u"Y" ? 0 : 1); }

// The item whose code (the text before " - ") is the given one; -1 when there is none.
int itemOfCode(const QComboBox* combo, const QString& code) {
    for (int i = 0; i < combo->count(); ++i)
        if (comboCode(combo->itemText(i), 2) == code) return i;
    return -1;
}

void appendMenuRows(DataGrid* grid, SqlQuery& query) {
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
    query.close();
    if (grid->rowCount() > 0) grid->setCurrentRow(0);
}

}  // namespace

PosLayoutScreen::PosLayoutScreen(QWidget* parent, const QString& formName) : TfrmZZI090(parent, formName) {
    bbtAdd->hide();  // buttons come from the menu list, through the group panel
    buildSearchPanel();
    buildBody();
    ownQuery(&qryDetailMenu);
    ownQuery(&qryEachMenu);
    qryEachMenu.setSql(kEachMenuSql);
    prcProc.setProcName(QStringLiteral("PR_JBI091_02"));
    prc_PosMenu.setProcName(QStringLiteral("PR_JBI091_01"));
    prc_EachMenu.setProcName(QStringLiteral("PR_JBI091_03"));
    m_menu = MenuEntry(MenuKind::PosLayout);
    wireHandlers();
}

// ============================================================== layout

void PosLayoutScreen::buildSearchPanel() {
    const LookupField outlet =
        addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                        QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true);
    edt_search_upjang_code = outlet.edit;
    bbt_help_search_upjang_code = outlet.help;
    lbl_search_upjang_name = outlet.name;
    // Four places: a hotel F&B outlet's middle menu type stands where a group number does.
    const LookupField group = addSearchLookup(panSearch, QStringLiteral("메뉴분류번호"), QStringLiteral("edt_search_menu_group_no"),
                                              4, QStringLiteral("bbt_help_search_menu_group_no"),
                                              QStringLiteral("lbl_Search_menu_group_name"), true);
    edt_search_menu_group_no = group.edit;
    bbt_help_search_menu_group_no = group.help;
    lbl_Search_menu_group_name = group.name;
}

// The base's grid panel goes to the left under its bar; the arrow stands between it and the menu
// list; the menu editor, when open, lies over all three.
void PosLayoutScreen::buildBody() {
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    mainLayout->removeWidget(Panel1);
    mainLayout->addWidget(body, 1);

    grid->addWidget(buildLeftPanel(body), 0, 0);
    auto* middle = new QVBoxLayout;
    sbtListD2S = makeToolButton(body, QStringLiteral("sbtListD2S"), QStyle::SP_ArrowLeft,
                                QStringLiteral("선택한 메뉴를 메뉴분류에 추가"));
    QSizePolicy keepPlace = sbtListD2S->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);  // the lists keep their widths when it is hidden
    sbtListD2S->setSizePolicy(keepPlace);
    middle->addStretch(1);
    middle->addWidget(sbtListD2S);
    middle->addStretch(1);
    grid->addLayout(middle, 0, 1);
    grid->addWidget(buildRightPanel(body), 0, 2);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(2, 4);
    grid->addWidget(buildEditor(body), 0, 0, 1, 3);
}

QWidget* PosLayoutScreen::buildLeftPanel(QWidget* parent) {
    panPosMenu = new QFrame(parent);
    panPosMenu->setObjectName(QStringLiteral("panPosMenu"));
    auto* column = new QVBoxLayout(panPosMenu);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(makeTitle(panPosMenu, QStringLiteral("POS 메뉴")));

    panPosMenuBar = new QFrame(panPosMenu);
    panPosMenuBar->setObjectName(QStringLiteral("panPosMenuBar"));
    auto* bar = new QHBoxLayout(panPosMenuBar);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(2);
    edt_search_menu_group_no2 = makeEdit(panPosMenuBar, QStringLiteral("edt_search_menu_group_no2"), 4, true);
    edt_search_menu_group_no2->setFixedWidth(48);
    bbt_help_search_menu_group_no2 = makeHelpButton(panPosMenuBar, QStringLiteral("bbt_help_search_menu_group_no2"));
    lbl_Search_menu_group_name2 = makeNameLabel(panPosMenuBar, QStringLiteral("lbl_Search_menu_group_name2"));
    lbl_Search_menu_group_name2->setFixedWidth(kNameLabelWidth);
    sbtTypeEnter = makeToolButton(panPosMenuBar, QStringLiteral("sbtTypeEnter"), QStyle::SP_BrowserReload,
                                  QStringLiteral("메뉴분류번호로 다시 조회"));
    bar->addWidget(makeCaption(panPosMenuBar, QStringLiteral("메뉴분류번호")));
    bar->addWidget(edt_search_menu_group_no2);
    bar->addWidget(bbt_help_search_menu_group_no2);
    bar->addWidget(lbl_Search_menu_group_name2);
    bar->addWidget(sbtTypeEnter);
    bar->addStretch(1);
    column->addWidget(panPosMenuBar);
    column->addWidget(buildGroupPanel(panPosMenu));

    // The grids of the left side stand in one place; a screen shows one of them.
    panGrids = new QFrame(Panel1);
    panGrids->setObjectName(QStringLiteral("panGrids"));
    auto* place = new QGridLayout(panGrids);
    place->setContentsMargins(0, 0, 0, 0);
    auto* gridLayout = static_cast<QBoxLayout*>(Panel1->layout());
    gridLayout->removeWidget(rgrGrid);
    rgrGrid->setParent(panGrids);
    place->addWidget(rgrGrid, 0, 0);
    gridLayout->addWidget(panGrids);
    Panel1->setParent(panPosMenu);
    column->addWidget(Panel1, 1);

    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("업장코드"), 60).bytes(4).hide().lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 80).bytes(13).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_GROUP_NO"), QStringLiteral("분류번호"), 60)
                           .align(Qt::AlignRight).type(GridDataType::Long).number());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_GROUP_NAME"), QStringLiteral("분류명"), 90).bytes(50).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NO"), QStringLiteral("메뉴No"), 50).bytes(3).hide().lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("DISPLAY_SEQ"), QStringLiteral("Display순서"), 70)
                           .align(Qt::AlignRight).type(GridDataType::Long).number());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 140).bytes(30).lock());
    rgrGrid->setAllowInsert(false);  // a button is added from the menu list
    return panPosMenu;
}

QWidget* PosLayoutScreen::buildGroupPanel(QWidget* parent) {
    panPosMenuAdd = new QFrame(parent);
    panPosMenuAdd->setObjectName(QStringLiteral("panPosMenuAdd"));
    panPosMenuAdd->setFrameShape(QFrame::StyledPanel);
    FormRows rows(panPosMenuAdd, kCaptionWidth + 20);
    const LookupField group = rows.code(QStringLiteral("메뉴분류번호"), QStringLiteral("edt_menu_group_no"), 3,
                                        QStringLiteral("bbt_Menu_Group_no"), QStringLiteral("lbl_Menu_Group_name"), true,
                                        kNameLabelWidth);
    edt_menu_group_no = group.edit;
    bbt_Menu_Group_no = group.help;
    lbl_Menu_Group_name = group.name;
    bbtPosMenuOk = makeActionButton(panPosMenuAdd, QStringLiteral("bbtPosMenuOk"), QStringLiteral("확  인"), 85);
    bbtPosMenuCancel = makeActionButton(panPosMenuAdd, QStringLiteral("bbtPosMenuCancel"), QStringLiteral("취  소"), 85);
    rows.line({bbtPosMenuOk, bbtPosMenuCancel});
    panPosMenuAdd->hide();
    return panPosMenuAdd;
}

QWidget* PosLayoutScreen::buildRightPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panMenuList"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(makeTitle(panel, QStringLiteral("업장별 메뉴")));

    auto* filters = new QFrame(panel);
    filters->setObjectName(QStringLiteral("panMenuFilter"));
    FormRows rows(filters, kCaptionWidth + 20);
    rbt_Use_Y = new QRadioButton(QStringLiteral("Y"), filters);
    rbt_Use_Y->setObjectName(QStringLiteral("rbt_Use_Y"));
    rbt_Use_N = new QRadioButton(QStringLiteral("N"), filters);
    rbt_Use_N->setObjectName(QStringLiteral("rbt_Use_N"));
    rbt_Use_YN = new QRadioButton(QStringLiteral("YN"), filters);
    rbt_Use_YN->setObjectName(QStringLiteral("rbt_Use_YN"));
    rbt_Use_YN->setChecked(true);
    rows.line(QStringLiteral("메뉴사용여부"), {rbt_Use_Y, rbt_Use_N, rbt_Use_YN});
    edt_MenuName2 = makeEdit(filters, QStringLiteral("edt_MenuName2"), 20);
    sbtDown = makeToolButton(filters, QStringLiteral("sbtDown"), QStyle::SP_BrowserReload, QStringLiteral("메뉴명으로 다시 조회"));
    rows.line(QStringLiteral("메뉴명"), {edt_MenuName2, sbtDown});
    column->addWidget(filters);

    rgrGridMenu = makeListGrid(panel, QStringLiteral("rgrGridMenu"));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 80).bytes(13));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 160).bytes(30));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("POS메뉴명"), 100).bytes(15).hide());
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_GUBUN_CODE"), QStringLiteral("메뉴구분코드"), 50).bytes(2).hide());
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("UNIT_AMT"), QStringLiteral("금액"), 80)
                               .align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,0")));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("TICKET_KIND"), QStringLiteral("권종"), 40).bytes(2).hide());
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("DAESO_CODE"), QStringLiteral("대소구분"), 40).bytes(1).hide());
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("TICKET_TYPE"), QStringLiteral("Ticket Type"), 40).bytes(2).hide());
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용여부"), 55).bytes(1).align(Qt::AlignHCenter));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("TYPE_CODE_2"), QStringLiteral("TYPE_CODE"), 50).bytes(4).hide());
    column->addWidget(rgrGridMenu, 1);

    chk_NewAdd = new QCheckBox(QStringLiteral("Continue"), panel);
    chk_NewAdd->setObjectName(QStringLiteral("chk_NewAdd"));
    bbt_NewAddMenu = makeActionButton(panel, QStringLiteral("bbt_NewAddMenu"), QStringLiteral("변경등록"), 85);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(chk_NewAdd);
    bottom->addWidget(bbt_NewAddMenu);
    column->addLayout(bottom);
    return panel;
}

QWidget* PosLayoutScreen::buildEditor(QWidget* parent) {
    panEachMenu = new QFrame(parent);
    panEachMenu->setObjectName(QStringLiteral("panEachMenu"));
    panEachMenu->setFrameShape(QFrame::StyledPanel);
    panEachMenu->setAutoFillBackground(true);
    auto* boxes = new QHBoxLayout(panEachMenu);
    boxes->addWidget(buildRequiredBox(panEachMenu), 1);
    boxes->addWidget(buildBasicBox(panEachMenu), 1);
    panEachMenu->hide();
    return panEachMenu;
}

QGroupBox* PosLayoutScreen::buildRequiredBox(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpRequired"), QStringLiteral(" [ 필수 입력 사항 ] "));
    FormRows rows(box, kCaptionWidth);
    edt_menu_code = rows.edit(QStringLiteral("메뉴코드"), QStringLiteral("edt_menu_code"), 14);
    edt_menu_code->setReadOnly(true);
    edt_menu_short_name = rows.edit(QStringLiteral("단 축 명"), QStringLiteral("edt_menu_short_name"), 14);
    edt_menu_name = rows.edit(QStringLiteral("메 뉴 명"), QStringLiteral("edt_menu_name"), 30);
    edt_menu_eng_name = rows.edit(QStringLiteral("영 문 명"), QStringLiteral("edt_menu_eng_name"), 30);
    connect(edt_menu_eng_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int position = edt_menu_eng_name->cursorPosition();
        edt_menu_eng_name->setText(text.toUpper());
        edt_menu_eng_name->setCursorPosition(position);
    });

    const auto code = [&](const char* caption, const char* name, int bytes, const char* help, const char* label,
                          QPushButton*& helpButton, QLabel*& nameLabel) {
        const LookupField field = rows.code(QString::fromUtf8(caption), QLatin1String(name), bytes, QLatin1String(help),
                                            QLatin1String(label));
        helpButton = field.help;
        nameLabel = field.name;
        return field.edit;
    };
    edt_menu_gubun_code = code("메뉴구분", "edt_menu_gubun_code", 2, "bbt_menu_gubun_code", "lbl_menu_gubun_name",
                               bbt_menu_gubun_code, lbl_menu_gubun_name);
    edt_type_code_1 = code("대 분 류", "edt_type_code_1", 6, "bbt_type_code_1", "lbl_type_name_1", bbt_type_code_1, lbl_type_name_1);
    edt_type_code_2 = code("중 분 류", "edt_type_code_2", 6, "bbt_type_code_2", "lbl_type_name_2", bbt_type_code_2, lbl_type_name_2);
    edt_type_code_3 = code("소 분 류", "edt_type_code_3", 6, "bbt_type_code_3", "lbl_type_name_3", bbt_type_code_3, lbl_type_name_3);

    const auto amount = [&](const char* caption, const char* name) {
        NumberEdit* edit = makeAmountEdit(box, QLatin1String(name));
        rows.line(QString::fromUtf8(caption), {edit, makeCaption(box, QStringLiteral("원"))});
        return edit;
    };
    edt_net_amt = amount("공 급 가", "edt_net_amt");
    edt_vat_amt = amount("부 가 세", "edt_vat_amt");
    edt_tip_amt = amount("봉 사 료", "edt_tip_amt");
    edt_unit_amt = amount("판매단가", "edt_unit_amt");
    cmb_use_yn = rows.combo(QStringLiteral("사용여부"), QStringLiteral("cmb_use_yn"), kUseItems);
    cmb_ticket_type = rows.combo(QStringLiteral("티켓양식"), QStringLiteral("cmb_ticket_type"), {}, ComboStart::NoChoice);
    rows.stretch();
    return box;
}

QGroupBox* PosLayoutScreen::buildBasicBox(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpBasic"), QStringLiteral(" [ 기본 입력 사항 ] "));
    FormRows rows(box, kCaptionWidth);
    const auto code = [&](const char* caption, const char* name, int bytes, const char* help, const char* label,
                          QPushButton*& helpButton, QLabel*& nameLabel) {
        const LookupField field = rows.code(QString::fromUtf8(caption), QLatin1String(name), bytes, QLatin1String(help),
                                            QLatin1String(label));
        helpButton = field.help;
        nameLabel = field.name;
        return field.edit;
    };
    edt_tax_calcu_code = code("세 금 계 산", "edt_tax_calcu_code", 1, "bbt_tax_calcu_code", "lbl_tax_calcu_name",
                              bbt_tax_calcu_code, lbl_tax_calcu_name);
    cmb_tax_yn = rows.combo(QStringLiteral("과 세 구 분"), QStringLiteral("cmb_tax_yn"), kTaxItems);
    edt_disp_time_from = makeTimeEdit(box, QStringLiteral("edt_disp_time_from"));
    edt_disp_time_to = makeTimeEdit(box, QStringLiteral("edt_disp_time_to"));
    rows.line(QStringLiteral("표 시 시 간"), {edt_disp_time_from, makeCaption(box, QStringLiteral("~")), edt_disp_time_to});
    cmb_dc_yn = rows.combo(QStringLiteral("할 인 여 부"), QStringLiteral("cmb_dc_yn"), kDcItems);
    edt_dc_calcu_code = code("할 인 처 리", "edt_dc_calcu_code", 2, "bbt_dc_calcu_code", "lbl_dc_calcu_name",
                             bbt_dc_calcu_code, lbl_dc_calcu_name);
    cmb_open_code_yn = rows.combo(QStringLiteral("오 픈 코 드"), QStringLiteral("cmb_open_code_yn"), kOpenCodeItems);
    cmb_kitchen_prt_yn = rows.combo(QStringLiteral("주방프린터"), QStringLiteral("cmb_kitchen_prt_yn"), kKitchenItems);
    cmb_daeso_code = makeCombo(box, QStringLiteral("cmb_daeso_code"), {}, ComboStart::NoChoice);
    cmb_daeso_code->setFixedWidth(60);
    lbl_daeso_name = makeNameLabel(box, QStringLiteral("lbl_daeso_name"));
    lbl_daeso_name->setFixedWidth(kNameLabelWidth);
    rows.line(QStringLiteral("대 소 구 분"), {cmb_daeso_code, lbl_daeso_name});
    edt_ticket_kind_code = code("권         종", "edt_ticket_kind_code", 2, "bbt_ticket_kind_code", "lbl_ticket_kind_name",
                                bbt_ticket_kind_code, lbl_ticket_kind_name);
    edt_menu_item1_code = code("시 즌 구 분", "edt_menu_item1_code", 5, "bbt_menu_item1_code", "lbl_menu_item1_name",
                               bbt_menu_item1_code, lbl_menu_item1_name);
    edt_menu_item2_code = code("휴 일 구 분", "edt_menu_item2_code", 5, "bbt_menu_item2_code", "lbl_menu_item2_name",
                               bbt_menu_item2_code, lbl_menu_item2_name);
    bbtEachMenuNew = makeActionButton(box, QStringLiteral("bbtEachMenuNew"), QStringLiteral("신규"), 70);
    bbtEachMenuSave = makeActionButton(box, QStringLiteral("bbtEachMenuSave"), QStringLiteral("저장"), 70);
    bbtEachMenuCancel = makeActionButton(box, QStringLiteral("bbtEachMenuCancel"), QStringLiteral("취소"), 70);
    rows.line({bbtEachMenuNew, bbtEachMenuSave, bbtEachMenuCancel});
    rows.stretch();
    return box;
}

void PosLayoutScreen::wireHandlers() {
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_search_menu_group_no, [this] { bbt_help_search_menu_group_noClick(bbt_help_search_menu_group_no); });
    onClick(bbt_help_search_menu_group_no2, [this] { bbt_help_search_menu_group_no2Click(bbt_help_search_menu_group_no2); });
    for (QRadioButton* radio : {rbt_Use_Y, rbt_Use_N, rbt_Use_YN}) onClick(radio, [this, radio] { rbt_UseClick(radio); });
    onClick(sbtDown, [this] { sbtDownClick(sbtDown); });
    onClick(sbtTypeEnter, [this] { sbtTypeEnterClick(sbtTypeEnter); });
    onClick(sbtListD2S, [this] { sbtListD2SClick(sbtListD2S); });
    onClick(bbt_Menu_Group_no, [this] { bbt_Menu_Group_noClick(bbt_Menu_Group_no); });
    onClick(bbtPosMenuOk, [this] { bbtPosMenuOkClick(bbtPosMenuOk); });
    onClick(bbtPosMenuCancel, [this] { bbtPosMenuCancelClick(bbtPosMenuCancel); });
    onClick(bbt_NewAddMenu, [this] { bbt_NewAddMenuClick(bbt_NewAddMenu); });
    onClick(bbtEachMenuNew, [this] { bbtEachMenuNewClick(bbtEachMenuNew); });
    onClick(bbtEachMenuSave, [this] { bbtEachMenuSaveClick(bbtEachMenuSave); });
    onClick(bbtEachMenuCancel, [this] { bbtEachMenuCancelClick(bbtEachMenuCancel); });
    onClick(bbt_menu_gubun_code, [this] { bbt_menu_gubun_codeClick(bbt_menu_gubun_code); });
    onClick(bbt_type_code_1, [this] { bbt_type_code_1Click(bbt_type_code_1); });
    onClick(bbt_type_code_2, [this] { bbt_type_code_2Click(bbt_type_code_2); });
    onClick(bbt_type_code_3, [this] { bbt_type_code_3Click(bbt_type_code_3); });
    onClick(bbt_tax_calcu_code, [this] { bbt_tax_calcu_codeClick(bbt_tax_calcu_code); });
    onClick(bbt_dc_calcu_code, [this] { bbt_dc_calcu_codeClick(bbt_dc_calcu_code); });
    onClick(bbt_ticket_kind_code, [this] { bbt_ticket_kind_codeClick(bbt_ticket_kind_code); });
    onClick(bbt_menu_item1_code, [this] { bbt_menu_item1_codeClick(bbt_menu_item1_code); });
    onClick(bbt_menu_item2_code, [this] { bbt_menu_item2_codeClick(bbt_menu_item2_code); });
    connect(cmb_daeso_code, &QComboBox::activated, this, [this] { guard([this] { cmb_daeso_codeChange(); }); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this](int row) { guard([this, row] { rgrGridDblClick(row); }); });
    connect(rgrGridMenu, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { bbt_NewAddMenuClick(rgrGridMenu); }); });
}

// Fields the editor shows but never lets the user change; a search switches the edit area on as
// a whole, so they are locked again after each one.
void PosLayoutScreen::lockFixedFields() {
    for (QWidget* field : std::initializer_list<QWidget*>{edt_menu_code, edt_type_code_1, edt_type_code_2, edt_type_code_3,
                                                          edt_net_amt, edt_vat_amt, edt_tip_amt, edt_unit_amt})
        field->setEnabled(false);
}

// ============================================================== keys

bool PosLayoutScreen::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    const int pressed = event->key();
    if (field == edt_search_upjang_code || field == edt_menu_group_no) {
        if (!isHelpKeyPress(event)) return TfrmZZI090::editFieldKeyPress(field, event);
        int key = pressed;
        if (field == edt_search_upjang_code)
            edt_search_upjang_codeKeyDown(key);
        else
            edt_menu_group_noKeyDown(key);
        return pressed == Qt::Key_F1 || isEnter(pressed);
    }
    if (pressed == Qt::Key_F1 && field == edt_search_menu_group_no) {
        bbt_help_search_menu_group_no->click();
        return true;
    }
    if (pressed == Qt::Key_F1 && field == edt_search_menu_group_no2) {
        bbt_help_search_menu_group_no2->click();
        return true;
    }
    if (isEnter(pressed) && field == edt_MenuName2) {
        sbtDownClick(edt_MenuName2);
        return true;
    }
    return TfrmZZI090::editFieldKeyPress(field, event);
}

void PosLayoutScreen::edtExit(QWidget* sender) {
    TfrmZZI090::edtExit(sender);
    // A new menu is usually named as it shows on the POS.
    if (sender == edt_menu_short_name && edt_menu_code->text().isEmpty())
        edt_menu_name->setText(edt_menu_short_name->text());
}

void PosLayoutScreen::focusOrNext(QWidget* control) {
    QWidget* candidate = control;
    for (int steps = 0; candidate && steps < 200; ++steps, candidate = candidate->nextInFocusChain()) {
        if (candidate->isEnabled() && candidate->isVisible() && (candidate->focusPolicy() & Qt::TabFocus) &&
            isAncestorOf(candidate)) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ============================================================== search

bool PosLayoutScreen::isHotelFnbOutlet() const { return kHotelFnbOutlets.contains(edt_search_upjang_code->text()); }

QString PosLayoutScreen::namePattern(const QString& text) { return containsPattern(text); }

QVariant PosLayoutScreen::groupParam(const QString& text) {
    bool number = false;
    const int group = text.trimmed().toInt(&number);
    return number ? QVariant(group) : QVariant(QMetaType::fromType<int>());
}

QString PosLayoutScreen::radioUseFilter() const {
    if (rbt_Use_Y->isChecked()) return QStringLiteral("Y");
    if (rbt_Use_N->isChecked()) return QStringLiteral("N");
    return {};
}

void PosLayoutScreen::bbtSearchClick(QObject* sender) {
    WaitCursor hourglass;
    prepareButtons(edt_search_menu_group_no->text(), namePattern(searchMenuName()));
    TfrmZZI090::bbtSearchClick(sender);
    lockFixedFields();
    afterButtonSearch();
    edt_menu_group_no->setText(edt_search_menu_group_no->text());
    lbl_Menu_Group_name->setText(lbl_Search_menu_group_name->text());
    fillMenuList(MenuList::Search);
    edt_MenuName2->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::fillMenuList(MenuList kind) {
    SqlQuery& query = kind == MenuList::Search ? qryDetailMenu : qryTemp;
    const QString byName = QStringLiteral("MENU_NAME LIKE :MENU_NAME ESCAPE '\\'");
    const QString condition =
        kind == MenuList::Search ? QStringLiteral("(%1 OR MENU_CODE LIKE :MENU_NAME ESCAPE '\\')").arg(byName) : byName;
    const QString order = kind == MenuList::AfterSave ? QStringLiteral(" ORDER BY MENU_CODE DESC")
                                                      : QStringLiteral(" ORDER BY MENU_NAME DESC, MENU_CODE DESC");
    query.close();
    query.setSql(kMenuListColumns + condition + kMenuListRows + QStringLiteral(" AND (:USE_YN IS NULL OR USE_YN = :USE_YN)") +
                 order);
    query.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    query.setParam(QStringLiteral("MENU_NAME"), namePattern(edt_MenuName2->text()));
    query.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
    query.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
    query.setParam(QStringLiteral("USE_YN"), kind == MenuList::Search ? searchUseFilter() : radioUseFilter());
    appendMenuRows(rgrGridMenu, query);
}

void PosLayoutScreen::giveUpButtonChanges() {
    rgrGrid->post();
    if (!isModified()) return;
    if (!AskYesNo(QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?"))) silentAbort();
    changeLog.clear();
    setModified(false);
}

void PosLayoutScreen::listButtons(const QString& group, const QString& pattern) {
    giveUpButtonChanges();
    prepareButtons(group, pattern);
    enableSearchButton();
    TfrmZZI090::bbtSearchClick(bbtSearch);
    lockFixedFields();
}

void PosLayoutScreen::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rbt_Use_YN->setChecked(true);
    rgrGridMenu->clearRows();
    edt_MenuName2->clear();
    edt_search_menu_group_no2->clear();
    lbl_Search_menu_group_name2->clear();
    panEachMenu->hide();
    panPosMenuAdd->hide();
}

// ============================================================== look-ups of the search and the left bar

void PosLayoutScreen::edt_search_upjang_codeKeyDown(int& key) {
    QString result;
    OpenOutletHelp(key, QStringLiteral("99"), QStringLiteral("2"), result, edt_search_upjang_code->text(),
                   QStringLiteral("UPJANG_CODE"), QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"),
                   lbl_search_upjang_name->text());
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(edt_search_menu_group_no);
}

void PosLayoutScreen::bbt_help_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenOutletHelp(helpKey, QStringLiteral("99"), QStringLiteral("7"), result, edt_search_upjang_code->text(),
                   QStringLiteral("UPJANG_CODE"), QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"),
                   lbl_search_upjang_name->text());
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edt_search_upjang_code, lbl_search_upjang_name);
    if (outletHelpMovesOn()) FocusEditIfFound(edt_search_menu_group_no);
}

bool PosLayoutScreen::lookUpGroup(QLineEdit* edit, QLabel* label) {
    const QString outlet = edt_search_upjang_code->text();
    if (isHotelFnbOutlet()) {
        const std::unique_ptr<TfrmJIH093> picker(createForm<TfrmJIH093>());
        picker->TargetOutlet = outlet;
        Modal::exec(picker.get());
        edit->setText(picker->ResultCode);
        label->setText(picker->ResultName);
        return !picker->ResultCode.isEmpty();
    }
    helpOutletCode = outlet;
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, QStringLiteral("7"), QStringLiteral("99"), result, edit->text(), QStringLiteral("MENU_GROUP_NO"),
                 QStringLiteral("JB030MS"), QStringLiteral("MENU_GROUP_NAME"), label->text());
    label->setText(result);
    ApplyHelpResult(edit, label);
    return helpFound;
}

void PosLayoutScreen::bbt_help_search_menu_group_noClick(QObject*) {
    if (lookUpGroup(edt_search_menu_group_no, lbl_Search_menu_group_name) && !isHotelFnbOutlet())
        bbtSearch->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::bbt_help_search_menu_group_no2Click(QObject*) {
    lookUpGroup(edt_search_menu_group_no2, lbl_Search_menu_group_name2);
    if (isHotelFnbOutlet()) sbtTypeEnterClick(sbtTypeEnter);
}

// ============================================================== re-listing

void PosLayoutScreen::rbt_UseClick(QObject*) { fillMenuList(MenuList::Filter); }

void PosLayoutScreen::sbtDownClick(QObject*) {
    fillMenuList(MenuList::Search);
    if (nameSearchListsButtons() && !isHotelFnbOutlet()) listButtons(m_buttonGroup, namePattern(edt_MenuName2->text()));
}

void PosLayoutScreen::sbtTypeEnterClick(QObject*) {
    listButtons(edt_search_menu_group_no2->text(), namePattern(edt_MenuName2->text()));
}

// The menu list shows the one menu of the button.
void PosLayoutScreen::rgrGridDblClick(int row) {
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    qryTemp.close();
    qryTemp.setSql(kMenuListColumns + QStringLiteral("MENU_CODE = :MENU_CODE") + kMenuListRows);
    qryTemp.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryTemp.setParam(QStringLiteral("MENU_CODE"), rgrGrid->cellText(row, QStringLiteral("MENU_CODE")));
    qryTemp.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
    qryTemp.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
    appendMenuRows(rgrGridMenu, qryTemp);
}

// The search of edit mode, which the base's search template would refuse: its button and panel
// are switched on for it (the search switches them off again).
void PosLayoutScreen::enableSearchButton() {
    panSearch->setEnabled(true);
    bbtSearch->setEnabled(true);
}

void PosLayoutScreen::prepareButtons(const QString& group, const QString& pattern) {
    m_buttonGroup = group;
    setButtonQuery(group, pattern);
}

// ============================================================== the group panel

void PosLayoutScreen::sbtListD2SClick(QObject*) {
    panPosMenuAdd->show();
    edt_menu_group_no->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::showGroupPanel() {
    panPosMenuAdd->show();
    bbtPosMenuOk->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::edt_menu_group_noKeyDown(int& key) {
    helpOutletCode = edt_search_upjang_code->text();
    QString result;
    OpenCodeHelp(key, QStringLiteral("7"), QStringLiteral("99"), result, edt_menu_group_no->text(),
                 QStringLiteral("MENU_GROUP_NO"), QStringLiteral("JB030MS"), QStringLiteral("MENU_GROUP_NAME"),
                 lbl_Menu_Group_name->text());
    lbl_Menu_Group_name->setText(result);
    ApplyHelpResult(edt_menu_group_no, lbl_Menu_Group_name);
    if (helpFound) bbtPosMenuOk->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::bbt_Menu_Group_noClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_menu_group_noKeyDown(helpKey);
}

// The menu chosen on the right goes into the group; the procedure numbers its button. The
// search that shows it reloads the button grid, so unsaved changes there are given up first
// (after asking).
void PosLayoutScreen::bbtPosMenuOkClick(QObject*) {
    panPosMenuAdd->hide();
    giveUpButtonChanges();
    const int row = rgrGridMenu->currentRow();
    const QString menu = row >= 0 ? rgrGridMenu->cellText(row, QStringLiteral("MENU_CODE")) : QString();
    runSave(true, [&] {
        prc_PosMenu.setParam(QStringLiteral("AUPJANG_CODE"), edt_search_upjang_code->text());
        prc_PosMenu.setParam(QStringLiteral("AMENU_CODE"), menu);
        prc_PosMenu.setParam(QStringLiteral("AMENU_GROUP_NO"), edt_menu_group_no->text());
        prc_PosMenu.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prc_PosMenu.setParam(QStringLiteral("AU_IP"), localIP);
        prc_PosMenu.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    enableSearchButton();
    bbtSearchClick(bbtSearch);
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    if (chk_NewAdd->isChecked()) bbt_NewAddMenu->setFocus(Qt::OtherFocusReason);
}

void PosLayoutScreen::bbtPosMenuCancelClick(QObject*) { panPosMenuAdd->hide(); }

// ============================================================== the menu editor

void PosLayoutScreen::bbt_NewAddMenuClick(QObject*) {
    panEachMenu->show();
    panEachMenu->raise();
    fillEditorLists();
    showMenuInEditor(rgrGridMenu->currentRow());
    if (chk_NewAdd->isChecked()) {
        edt_menu_code->clear();
        edt_menu_short_name->setFocus(Qt::OtherFocusReason);
    } else {
        focusOrNext(edt_menu_short_name);
    }
}

// The ticket layouts and the adult/child codes, afresh each time.
void PosLayoutScreen::fillEditorLists() {
    SqlQuery codes;
    codes.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    codes.setParam(QStringLiteral("HEAD"), QStringLiteral("I0004"));
    codes.open();
    const QString chosenLayout = comboCode(cmb_ticket_type->currentText(), 2);
    cmb_ticket_type->clear();
    for (int r = 0; r < codes.recordCount(); ++r)
        cmb_ticket_type->addItem(codes.cellText(r, 0) + QStringLiteral(" - ") + codes.cellText(r, 1));
    cmb_ticket_type->setCurrentIndex(itemOfCode(cmb_ticket_type, chosenLayout));

    codes.close();
    codes.setParam(QStringLiteral("HEAD"), QStringLiteral("J0006"));
    codes.open();
    cmb_daeso_code->clear();
    for (int r = 0; r < codes.recordCount(); ++r) cmb_daeso_code->addItem(codes.cellText(r, 0));
    codes.close();
}

void PosLayoutScreen::showMenuInEditor(int menuRow) {
    qryEachMenu.close();
    qryEachMenu.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryEachMenu.setParam(QStringLiteral("MENU_CODE"),
                         menuRow >= 0 ? rgrGridMenu->cellText(menuRow, QStringLiteral("MENU_CODE")) : QString());
    qryEachMenu.setParam(QStringLiteral("MENU_ITEM1"), menuItem1());
    qryEachMenu.setParam(QStringLiteral("MENU_ITEM2"), menuItem2());
    qryEachMenu.open();
    // Without a menu the editor is empty, for a new one of the rows the lists show.
    const bool found = !qryEachMenu.isEmpty();
    const auto text = [&](const char* field) { return found ? qryEachMenu.field(QLatin1String(field)).asString() : QString(); };
    const auto amount = [&](const char* field) { return found ? qryEachMenu.field(QLatin1String(field)).asInt64() : 0; };

    m_menu = MenuEntry(MenuKind::PosLayout);
    m_menu.key.outletCode = edt_search_upjang_code->text();
    m_menu.key.menuCode = text("MENU_CODE");
    m_menu.key.dimensions.item1 = menuItem1();
    m_menu.key.dimensions.item2 = menuItem2();
    m_menu.tax = {amount("NET_AMT"),  amount("VAT_AMT"),   amount("EXCISE_AMT"), amount("EDU_AMT"),
                  amount("VILLAGE_AMT"), amount("SPORTS_AMT"), amount("TOUR_AMT"), amount("ASSOC_AMT"),
                  amount("TIP_AMT"),  amount("ETC1_AMT"),  amount("ETC2_AMT")};
    m_menu.unitAmt = amount("UNIT_AMT");
    m_menu.cookMethod = text("COOK_METHOD");
    m_menu.setMenu1 = text("SET_MENU1");
    m_menu.setMenu2 = text("SET_MENU2");
    m_menu.setMenu3 = text("SET_MENU3");
    m_menu.setMenu4 = text("SET_MENU4");
    m_menu.setMenu5 = text("SET_MENU5");
    m_menu.jajaeCode = text("JAJAE_CODE");

    lbl_menu_gubun_name->clear();
    edt_menu_code->setText(m_menu.key.menuCode);
    edt_menu_short_name->setText(text("MENU_SHORT_NAME"));
    edt_menu_name->setText(text("MENU_NAME"));
    edt_menu_eng_name->setText(text("MENU_ENG_NAME"));
    edt_menu_gubun_code->setText(text("MENU_GUBUN_CODE"));
    lbl_menu_gubun_name->setText(text("MENU_GUBUN_NAME"));
    edt_type_code_1->setText(text("TYPE_CODE_1"));
    lbl_type_name_1->setText(text("TYPE_NAME_1"));
    edt_type_code_2->setText(text("TYPE_CODE_2"));
    lbl_type_name_2->setText(text("TYPE_NAME_2"));
    edt_type_code_3->setText(text("TYPE_CODE_3"));
    lbl_type_name_3->setText(text("TYPE_NAME_3"));
    edt_net_amt->setValue(double(m_menu.tax.net));
    edt_vat_amt->setValue(double(m_menu.tax.vat));
    edt_tip_amt->setValue(double(m_menu.tax.tip));
    edt_unit_amt->setValue(double(m_menu.unitAmt));
    showYesNo(cmb_use_yn, text("USE_YN"));
    if (const int layout = itemOfCode(cmb_ticket_type, text("TICKET_TYPE")); layout >= 0) cmb_ticket_type->setCurrentIndex(layout);
    edt_tax_calcu_code->setText(text("TAX_CALCU_CODE"));
    lbl_tax_calcu_name->setText(text("TAX_CALCU_NAME"));
    showYesNo(cmb_tax_yn, text("TAX_YN"));
    edt_disp_time_from->setText(text("DISP_TIME_FROM"));
    edt_disp_time_to->setText(text("DISP_TIME_TO"));
    showYesNo(cmb_dc_yn, text("DC_YN"));
    edt_dc_calcu_code->setText(text("DC_CALCU_CODE"));
    lbl_dc_calcu_name->setText(text("DC_CALCU_NAME"));
    showYesNo(cmb_open_code_yn, text("OPEN_CODE_YN"));
    showYesNo(cmb_kitchen_prt_yn, text("KITCHEN_PRT_YN"));
    const QString daeso = text("DAESO_CODE");
    const int daesoItem = daeso == u"1" ? 0 : daeso == u"2" ? 1 : 2;
    cmb_daeso_code->setCurrentIndex(daesoItem < cmb_daeso_code->count() ? daesoItem : -1);
    lbl_daeso_name->setText(daesoItem == 0 ? QStringLiteral("대인") : daesoItem == 1 ? QStringLiteral("소인")
                                                                                     : QStringLiteral("구분없슴"));
    edt_ticket_kind_code->setText(text("TICKET_KIND"));
    lbl_ticket_kind_name->setText(text("TICKET_KIND_NAME"));
    edt_menu_item1_code->setText(menuItem1());
    lbl_menu_item1_name->setText(text("MENU_ITEM1_NAME"));
    edt_menu_item2_code->setText(menuItem2());
    lbl_menu_item2_name->setText(text("MENU_ITEM2_NAME"));
    qryEachMenu.close();
}

// The menu read when the editor opened, with what the editor shows as it stands now. The
// levies, cooking method, set menus and material code it does not show stay as read.
MenuEntry PosLayoutScreen::menuFromEditor() const {
    MenuEntry menu = m_menu;
    const MenuValidity validity = validityOf(MenuKind::PosLayout);
    menu.key.outletCode = edt_search_upjang_code->text();
    menu.key.menuCode = edt_menu_code->text().trimmed();
    menu.key.dimensions = MenuDimensions();
    menu.key.dimensions.item1 = edt_menu_item1_code->text();
    menu.key.dimensions.item2 = edt_menu_item2_code->text();
    menu.dateFrom = validity.from;
    menu.dateTo = validity.to;
    menu.name = edt_menu_name->text();
    menu.shortName = edt_menu_short_name->text();
    menu.engName = edt_menu_eng_name->text();
    menu.gubunCode = edt_menu_gubun_code->text();
    menu.taxYn = comboCode(cmb_tax_yn->currentText());
    menu.taxCalcuCode = edt_tax_calcu_code->text();
    menu.unitAmt = edt_unit_amt->wholeValue();
    menu.tax.net = edt_net_amt->wholeValue();
    menu.tax.vat = edt_vat_amt->wholeValue();
    menu.tax.tip = edt_tip_amt->wholeValue();
    menu.typeCode1 = edt_type_code_1->text();
    menu.typeCode2 = edt_type_code_2->text();
    menu.typeCode3 = edt_type_code_3->text();
    menu.ticketKind = edt_ticket_kind_code->text();
    menu.daesoCode = cmb_daeso_code->currentText();
    menu.dispTimeFrom = edt_disp_time_from->text();
    menu.dispTimeTo = edt_disp_time_to->text();
    menu.dcYn = comboCode(cmb_dc_yn->currentText());
    menu.dcCalcuCode = edt_dc_calcu_code->text();
    menu.openCodeYn = comboCode(cmb_open_code_yn->currentText());
    menu.kitchenPrtYn = comboCode(cmb_kitchen_prt_yn->currentText());
    menu.ticketType = comboCode(cmb_ticket_type->currentText(), 2);
    menu.useYn = comboCode(cmb_use_yn->currentText());
    return menu;
}

void PosLayoutScreen::bbtEachMenuNewClick(QObject*) {
    edt_menu_code->clear();
    edt_menu_short_name->setFocus(Qt::OtherFocusReason);
}

// A menu shown with its code is saved under it ("U"); one without ("신규", or "Continue") is a
// new menu whose code the procedure gives ("I").
void PosLayoutScreen::bbtEachMenuSaveClick(QObject*) {
    const MenuEntry menu = menuFromEditor();
    const QString gubun = menu.key.menuCode.isEmpty() ? QStringLiteral("I") : QStringLiteral("U");
    runSave(true, [&] {
        WaitCursor hourglass;
        SaveMenuEntry(prc_EachMenu, menu, gubun);
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    panEachMenu->hide();
    fillMenuList(MenuList::AfterSave);
    if (chk_NewAdd->isChecked()) showGroupPanel();
}

void PosLayoutScreen::bbtEachMenuCancelClick(QObject*) { panEachMenu->hide(); }

void PosLayoutScreen::lookUpCode(const char* helpType, const char* group, QLineEdit* edit, QLabel* label) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, QLatin1String(helpType), QStringLiteral("99"), result, edit->text(), QLatin1String(group),
                 QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"), label->text());
    label->setText(result);
    ApplyHelpResult(edit, label);
}

void PosLayoutScreen::bbt_menu_gubun_codeClick(QObject*) {
    helpItemColumn = menuClassColumn();
    lookUpCode("3", "J0001", edt_menu_gubun_code, lbl_menu_gubun_name);
    if (helpFound) focusOrNext(afterMenuClassFound());
}

void PosLayoutScreen::bbt_type_code_3Click(QObject*) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, QStringLiteral("47"), QStringLiteral("99"), result, edt_type_code_3->text(),
                 QStringLiteral("TYPE_CODE"), QStringLiteral("JB020MS"), QStringLiteral("TYPE_NAME"), lbl_type_name_3->text());
    lbl_type_name_3->setText(result);
    ApplyHelpResult(edt_type_code_3, lbl_type_name_3);
    if (helpFound) focusOrNext(edt_net_amt);
}

void PosLayoutScreen::bbt_tax_calcu_codeClick(QObject*) {
    lookUpCode("4", "Z0020", edt_tax_calcu_code, lbl_tax_calcu_name);
    FocusComboIfFound(cmb_tax_yn);
}

void PosLayoutScreen::bbt_dc_calcu_codeClick(QObject*) {
    QString code;
    QString name;
    if (!ShowDiscountMethodHelp(code, name, edt_unit_amt->value())) return;
    edt_dc_calcu_code->setText(code);
    lbl_dc_calcu_name->setText(name);
}

void PosLayoutScreen::bbt_ticket_kind_codeClick(QObject*) {
    lookUpCode("10", "I0005", edt_ticket_kind_code, lbl_ticket_kind_name);
    FocusEditIfFound(edt_menu_item1_code);
}

void PosLayoutScreen::bbt_menu_item1_codeClick(QObject*) {
    lookUpCode("18", "Z0014", edt_menu_item1_code, lbl_menu_item1_name);
    FocusEditIfFound(edt_menu_item2_code);
}

void PosLayoutScreen::bbt_menu_item2_codeClick(QObject*) {
    lookUpCode("19", "Z0010", edt_menu_item2_code, lbl_menu_item2_name);
}

void PosLayoutScreen::cmb_daeso_codeChange() {
    SqlQuery name;
    name.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0006' AND DETAIL = :DETAIL"));
    name.setParam(QStringLiteral("DETAIL"), cmb_daeso_code->currentText());
    name.open();
    lbl_daeso_name->setText(name.isEmpty() ? QString() : name.cellText(0, 0));
}
