#pragma once
#include "framework/ZZH010.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
struct MenuEntry;
struct MenuUpdate;

// 객실 영업장 메뉴 관리(일괄처리): prices a rooms menu for one hotel outlet over many dimensions at
// once. The user ticks seasons, guest types, room types and self / not self; 생성 makes one row per
// combination (the room charge D1; the telephone and other charges D2 and D3 are priced by self
// code alone) and has each price split into net amount, VAT and service charge; 적용 saves every
// row in one transaction.
class TfrmJBI211 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmJBI211(QWidget* parent = nullptr);

    // selection
    QComboBox* cmb_upjanginfo;  // "code - name" of the hotel outlets
    QComboBox* cmb_typeinfo;    // D1, D2, D3
    QComboBox* cmb_menuinfo;    // "code - name" of the menus of the type
    NumberEdit* edt_unit_amt;

    // the dimensions to price: seasons, guest types, room types, self / not self
    DataGrid* rgrMenuItem1;
    DataGrid* rgrMenuItem2;
    DataGrid* rgrMenuItem3;
    DataGrid* rgrMenuItem4;
    QCheckBox* chkMenuItem1All;  // "[ 전체 ]"
    QCheckBox* chkMenuItem2All;
    QCheckBox* chkMenuItem3All;
    QCheckBox* chkMenuItem4All;
    QLabel* lblMenuItem1Unused;  // laid over the grid while the type prices by self code alone
    QLabel* lblMenuItem2Unused;
    QLabel* lblMenuItem3Unused;

    // "[ 기본정보 ]": what every generated row takes
    QLineEdit* edt_menu_eng_name;
    QLineEdit* edt_menu_short_name;
    QComboBox* cmb_tax_yn;
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_help_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QLineEdit* edt_dc_calcu_code;
    QPushButton* bbt_help_dc_calcu_code;
    QLabel* lbl_dc_calcu_name;
    QComboBox* cmb_use_yn;

    DataGrid* rgrGrid;  // "메뉴 생성": the generated rows
    QLabel* lblHint;
    QPushButton* bbtCreate;  // " 생성"
    QPushButton* bbtSave;    // " 적용"
    QPushButton* bbtCancel;  // " 취소"

    void FormCreate() override;
    virtual void cmb_upjanginfoChange();
    virtual void cmb_typeinfoChange();
    virtual void cmb_menuinfoChange();
    virtual void bbtCreateClick(QObject* sender);
    virtual void bbtSaveClick(QObject* sender);
    virtual void bbtCancelClick(QObject* sender);

    // The ticks a type needs; a missing one is told and the handler ends.
    virtual void ValidateRoomBatch();
    // One row per combination of the ticked codes, seasons outermost and self codes innermost.
    virtual void GenerateRoomBatchRows();
    // Each row's price split by PR_DCI020_02 into net amount, VAT and service charge.
    virtual void ComputeRoomAmounts();
    // Every row with PR_JBI000_ALL ("U") in one transaction.
    virtual void SaveRoomBatch();

    // The DA009 column whose "Y" marks the room types of the chosen outlet; empty when no column
    // does (every room type is offered then).
    QString roomTypeColumn();
    // Whether 적용 has saved rows since the window was opened.
    bool hasSaved() const { return m_saved; }

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QString m_roomTypeColumn;  // the DA009 flag column of the room types offered
    bool m_saved = false;
    QWidget* buildItemPanel(const QString& title, const char* gridName, const char* allName, const char* unusedName,
                            DataGrid*& grid, QCheckBox*& all, QLabel** unused);
    QWidget* buildCommonFields();
    void buildResultGrid();
    void fillOutlets();
    void fillMenus();
    void fillItems(DataGrid* grid, const QString& sql, const QString& outlet = {});
    void fillGuestAndRoomTypes();
    void codeKeyDown(QLineEdit* edit, int& key);
    void tickAll(DataGrid* grid, bool on);
    QList<int> tickedRows(const DataGrid* grid) const;
    QString typeCode() const;
    QString outletCode() const;
    QString menuCode() const;
    QString menuItemName(int characters) const;
    void setShortName(int characters);
    void appendRow(const QStringList& season, const QStringList& guest, const QStringList& room,
                   const QStringList& self);
    MenuEntry entryOfRow(int row) const;
    static const MenuUpdate& rateUpdate();

    StoredProc m_save;
    StoredProc m_split;
};
