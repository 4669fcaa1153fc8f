/*
 * Creates the widgets of the POS menu layout screen and places them; the code here runs no query
 * and, apart from the upper-casing of the English name, connects no signal. buildBody puts the
 * left panel, the arrow button and the right panel side by side and lays the editor over them; the
 * left panel in turn builds the group panel, and the editor its two input boxes. Each step stores
 * its widgets in the class's public members, so those pointers are usable only after the build
 * method has run. The base's panSearch, panMain, Panel1 and rgrGrid must exist beforehand, since
 * they are filled or moved here.
 */
#include "masters/PosLayoutScreen.h"
#include "framework/EditWidth.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

// Each entry starts with its one-letter code, then the caption. In all five lists Y comes first,
// so index 0 is Y and index 1 is N.
const QStringList kUseItems{QStringLiteral("Y : 사용"), QStringLiteral("N : 미사용")};
const QStringList kTaxItems{QStringLiteral("Y : 과세"), QStringLiteral("N : 면세")};
const QStringList kDcItems{QStringLiteral("Y : 할인가능"), QStringLiteral("N : 할인불가")};
const QStringList kOpenCodeItems{QStringLiteral("Y : 오픈상품"), QStringLiteral("N : 일반상품")};
const QStringList kKitchenItems{QStringLiteral("Y : 출력"), QStringLiteral("N : 미출력")};

// Caption column of the editor's two boxes. The group panel and the menu filter have a longer
// caption and add 20 to it, which makes 84.
constexpr int kCaptionWidth = 64;
constexpr int kAmountWidth = 110;
constexpr int kGroupNumberDigits = 3;  // what the clerk types into a group-number field

// The button carries no text, so the hint is the only wording the clerk gets. The icon is taken
// from the parent's style, so the parent must not be null; it also owns the button.
QToolButton* makeToolButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    return button;
}

// Used for both ends of the display time, which keeps the two fields equal in length and width.
QLineEdit* makeTimeEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name, 4, true);
    edit->setFixedWidth(48);
    return edit;
}

NumberEdit* makeAmountEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    // One step of 1/500 won is 0.002, which needs the third decimal; with two it would round to
    // 0.00.
    edit->setDecimals(3);  // a ski season price is kept in 1/500 won
    edit->setDisplayFormat(QStringLiteral("#,##0.###"));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(kAmountWidth);
    return edit;
}


}  // namespace

// addSearchLookup creates the field, help button and name label of a row together, and assignTo
// hands them to the three members. The outlet row is added before the group row.
void PosLayoutScreen::buildSearchPanel() {
    const LookupField outlet =
        addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                        QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true);
    outlet.assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    // A group number is typed in three digits; the field holds four, since for a hotel F&B outlet
    // the middle-type window writes a four-digit middle type where a group number stands.
    addSearchLookup(panSearch, QStringLiteral("메뉴분류번호"), QStringLiteral("edt_search_menu_group_no"), 4,
                    QStringLiteral("bbt_help_search_menu_group_no"), QStringLiteral("lbl_Search_menu_group_name"), true)
        .assignTo(edt_search_menu_group_no, bbt_help_search_menu_group_no, lbl_Search_menu_group_name);
    // Has to come after assignTo, which sets the field's pointer. The limit is for the keyboard:
    // typing ends at 3 digits, while the field itself still has room for the 4 a look-up may
    // write.
    setTypingLimit(edt_search_menu_group_no, kGroupNumberDigits);
}

// The base's grid panel goes to the left under its bar; the arrow stands between it and the menu
// list; the menu editor, when open, lies over all three.
void PosLayoutScreen::buildBody() {
    // Panel1 starts out under this body and is moved into the left panel by buildLeftPanel.
    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);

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
    // The arrow's column gets no stretch and keeps the button's width. The panels share the rest 5
    // to 4: of 900 pixels, about 500 go to the left and 400 to the right.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(2, 4);
    // Shares the cells of the other three widgets by spanning columns 0 to 2. It must be built
    // last, because a later sibling is stacked above the earlier ones; built first, the open
    // editor would lie beneath the lists.
    grid->addWidget(buildEditor(body), 0, 0, 1, 3);
}

// Stacks title, bar, group panel and grids from top to bottom. Only the base's Panel1 has a
// stretch factor, so it takes the spare height and gives some up when the group panel is shown
// above it.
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
    setTypingLimit(edt_search_menu_group_no2, kGroupNumberDigits);  // as the search panel's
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
    // Built hidden, so it takes no room between the bar and the grids until it is shown.
    column->addWidget(buildGroupPanel(panPosMenu));

    // The grids of the left side stand in one place; a screen shows one of them.
    panGrids = new QFrame(Panel1);
    panGrids->setObjectName(QStringLiteral("panGrids"));
    // A one-cell grid layout lets a screen add a further grid at 0, 0 on top of rgrGrid and switch
    // between them by visibility.
    auto* place = new QGridLayout(panGrids);
    place->setContentsMargins(0, 0, 0, 0);
    // Relies on the base having given Panel1 a box layout that holds rgrGrid; the cast does not
    // check this, so a change of that layout in the base has to be followed here.
    auto* gridLayout = static_cast<QBoxLayout*>(Panel1->layout());
    // The grid leaves the old layout before it changes its parent, and panGrids then goes into
    // that layout in its stead. It is appended at the end, so whatever else the layout holds comes
    // before it.
    gridLayout->removeWidget(rgrGrid);
    rgrGrid->setParent(panGrids);
    place->addWidget(rgrGrid, 0, 0);
    gridLayout->addWidget(panGrids);
    Panel1->setParent(panPosMenu);
    column->addWidget(Panel1, 1);

    // MENU_GROUP_NO and DISPLAY_SEQ are the only columns without lock(), since they are what the
    // clerk may change on an existing button. UPJANG_CODE and MENU_NO are hidden but stay part of
    // the row, so their values remain available to code that works on it.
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

// Asks for the group a chosen menu is to go into. Its number field is made for 3 characters,
// unlike the search fields, which hold 4 and limit only the typing to 3.
QWidget* PosLayoutScreen::buildGroupPanel(QWidget* parent) {
    panPosMenuAdd = new QFrame(parent);
    panPosMenuAdd->setObjectName(QStringLiteral("panPosMenuAdd"));
    panPosMenuAdd->setFrameShape(QFrame::StyledPanel);
    FormRows rows(panPosMenuAdd, kCaptionWidth + 20);
    rows.code(QStringLiteral("메뉴분류번호"), QStringLiteral("edt_menu_group_no"), 3, QStringLiteral("bbt_Menu_Group_no"),
              QStringLiteral("lbl_Menu_Group_name"), true, kNameLabelWidth)
        .assignTo(edt_menu_group_no, bbt_Menu_Group_no, lbl_Menu_Group_name);
    bbtPosMenuOk = makeActionButton(panPosMenuAdd, QStringLiteral("bbtPosMenuOk"), QStringLiteral("확  인"), 85);
    bbtPosMenuCancel = makeActionButton(panPosMenuAdd, QStringLiteral("bbtPosMenuCancel"), QStringLiteral("취  소"), 85);
    rows.line({bbtPosMenuOk, bbtPosMenuCancel});
    panPosMenuAdd->hide();
    return panPosMenuAdd;
}

// Title, filters, list and bottom row stand one below the other; the list alone has a stretch
// factor and takes the spare height.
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
    // The three radio buttons exclude one another because they share the parent filters; no button
    // group is used. Under different parents, several could be checked at once.
    rbt_Use_Y = new QRadioButton(QStringLiteral("Y"), filters);
    rbt_Use_Y->setObjectName(QStringLiteral("rbt_Use_Y"));
    rbt_Use_N = new QRadioButton(QStringLiteral("N"), filters);
    rbt_Use_N->setObjectName(QStringLiteral("rbt_Use_N"));
    rbt_Use_YN = new QRadioButton(QStringLiteral("YN"), filters);
    rbt_Use_YN->setObjectName(QStringLiteral("rbt_Use_YN"));
    // Starts with both used and unused menus, the case for which radioUseFilter gives an empty
    // filter.
    rbt_Use_YN->setChecked(true);
    rows.line(QStringLiteral("메뉴사용여부"), {rbt_Use_Y, rbt_Use_N, rbt_Use_YN});
    edt_MenuName2 = makeEdit(filters, QStringLiteral("edt_MenuName2"), 20);
    sbtDown = makeToolButton(filters, QStringLiteral("sbtDown"), QStyle::SP_BrowserReload, QStringLiteral("메뉴명으로 다시 조회"));
    rows.line(QStringLiteral("메뉴명"), {edt_MenuName2, sbtDown});
    column->addWidget(filters);

    rgrGridMenu = makeListGrid(panel, QStringLiteral("rgrGridMenu"));
    // Four of the ten columns are visible: code, name, amount and use. The other six are hidden
    // yet carried in each row, so dropping one because it is not seen would take its value away
    // from code that reads the chosen row.
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 80).bytes(13));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 160).bytes(30));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("POS메뉴명"), 100).bytes(15).hide());
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_GUBUN_CODE"), QStringLiteral("메뉴구분코드"), 50).bytes(2).hide());
    // The format groups thousands and still prints a zero: 12000 reads 12,000 and 0 reads 0.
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
    // The editor lies over the lists, and a plain child frame does not paint its own background;
    // without this they would show through between the fields.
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
    // The code is for display; the clerk can select and copy it but not type over it.
    edt_menu_code->setReadOnly(true);
    edt_menu_short_name = rows.edit(QStringLiteral("단 축 명"), QStringLiteral("edt_menu_short_name"), 14);
    edt_menu_name = rows.edit(QStringLiteral("메 뉴 명"), QStringLiteral("edt_menu_name"), 30);
    edt_menu_eng_name = rows.edit(QStringLiteral("영 문 명"), QStringLiteral("edt_menu_eng_name"), 30);
    // textEdited fires for the user's input and not for setText, so the setText inside does not
    // call this handler again. For the same reason a name set by the program is not turned into
    // capitals here.
    connect(edt_menu_eng_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is kept and restored. Typing x between
        // A and C gives AxC with the cursor at 2; it becomes AXC with the cursor still at 2, where
        // it would otherwise jump to 3.
        const int position = edt_menu_eng_name->cursorPosition();
        edt_menu_eng_name->setText(text.toUpper());
        edt_menu_eng_name->setCursorPosition(position);
    });

    // Adds one code row and returns its field; the help button and name label come back through
    // the reference parameters. Captions are Korean and must be read as UTF-8, while the object
    // names are plain ASCII, for which Latin-1 is enough.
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
    // The three levels run from large through middle to small, each with its own code field, help
    // button and name.
    edt_type_code_1 = code("대 분 류", "edt_type_code_1", 6, "bbt_type_code_1", "lbl_type_name_1", bbt_type_code_1, lbl_type_name_1);
    edt_type_code_2 = code("중 분 류", "edt_type_code_2", 6, "bbt_type_code_2", "lbl_type_name_2", bbt_type_code_2, lbl_type_name_2);
    edt_type_code_3 = code("소 분 류", "edt_type_code_3", 6, "bbt_type_code_3", "lbl_type_name_3", bbt_type_code_3, lbl_type_name_3);

    // Adds an amount field with its currency unit behind it on the same line. All four amounts go
    // through here and so share decimals, format and width.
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
    // Created without entries and without a choice, unlike cmb_use_yn above; it has to be filled
    // before anything can be selected.
    cmb_ticket_type = rows.combo(QStringLiteral("티켓양식"), QStringLiteral("cmb_ticket_type"), {}, ComboStart::NoChoice);
    // Comes after the last row, so that spare height gathers below the rows instead of spreading
    // them apart.
    rows.stretch();
    return box;
}

QGroupBox* PosLayoutScreen::buildBasicBox(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpBasic"), QStringLiteral(" [ 기본 입력 사항 ] "));
    FormRows rows(box, kCaptionWidth);
    // The same helper as in buildRequiredBox, but bound to this box's rows. A change to how code
    // rows are made has to be done in both.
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
    // Made with makeCombo rather than rows.combo because the line also takes the name label beside
    // it. Like the ticket type list, it starts empty and needs filling.
    cmb_daeso_code = makeCombo(box, QStringLiteral("cmb_daeso_code"), {}, ComboStart::NoChoice);
    cmb_daeso_code->setFixedWidth(60);
    lbl_daeso_name = makeNameLabel(box, QStringLiteral("lbl_daeso_name"));
    lbl_daeso_name->setFixedWidth(kNameLabelWidth);
    rows.line(QStringLiteral("대 소 구 분"), {cmb_daeso_code, lbl_daeso_name});
    edt_ticket_kind_code = code("권         종", "edt_ticket_kind_code", 2, "bbt_ticket_kind_code", "lbl_ticket_kind_name",
                                bbt_ticket_kind_code, lbl_ticket_kind_name);
    // This field and the next hold the dimension pair MENU_ITEM1 and MENU_ITEM2 of the price row,
    // captioned as season and holiday division.
    edt_menu_item1_code = code("시 즌 구 분", "edt_menu_item1_code", 5, "bbt_menu_item1_code", "lbl_menu_item1_name",
                               bbt_menu_item1_code, lbl_menu_item1_name);
    edt_menu_item2_code = code("휴 일 구 분", "edt_menu_item2_code", 5, "bbt_menu_item2_code", "lbl_menu_item2_name",
                               bbt_menu_item2_code, lbl_menu_item2_name);
    // The three buttons stand in this box but serve the whole editor, including the fields of the
    // required box.
    bbtEachMenuNew = makeActionButton(box, QStringLiteral("bbtEachMenuNew"), QStringLiteral("신규"), 70);
    bbtEachMenuSave = makeActionButton(box, QStringLiteral("bbtEachMenuSave"), QStringLiteral("저장"), 70);
    bbtEachMenuCancel = makeActionButton(box, QStringLiteral("bbtEachMenuCancel"), QStringLiteral("취소"), 70);
    rows.line({bbtEachMenuNew, bbtEachMenuSave, bbtEachMenuCancel});
    rows.stretch();
    return box;
}
