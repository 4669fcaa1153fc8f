#pragma once
#include "masters/PosLayoutScreen.h"

// POS 메뉴 화면 구성: which menus an outlet's POS menu screen shows, in which group and order
// (see PosLayoutScreen). For the hotel F&B outlets the left side lists instead the outlet's menus
// in use by middle menu type, which cannot be edited there. 미리보기 opens the POS menu list of
// the report server.
class TfrmJBI091 : public PosLayoutScreen {
    Q_OBJECT
public:
    explicit TfrmJBI091(QWidget* parent = nullptr);

    QLineEdit* edt_MenuName;  // hidden and empty: the buttons of every named menu
    DataGrid* rgrGridHotelFB;
    QPushButton* bbtPreview;
    SqlQuery qryHotelFB;

    void bbtCancelClick(QObject* sender) override;
    void sbtTypeEnterClick(QObject* sender) override;
    void bbt_type_code_1Click(QObject* sender) override;
    void bbt_type_code_2Click(QObject* sender) override;
    virtual void rgrGridMenuRowChange();
    virtual void bbtPreviewClick(QObject* sender);

protected:
    QString menuItem1() const override;
    QString menuItem2() const override;
    void setButtonQuery(const QString& group, const QString& namePattern) override;
    QString searchUseFilter() const override { return {}; }
    void afterButtonSearch() override;
    QString menuClassColumn() override;
    QWidget* afterMenuClassFound() override { return edt_type_code_1; }
    bool nameSearchListsButtons() const override { return true; }
    bool radioListByDimensions() const override { return false; }
    QString searchMenuName() const override;

private:
    // The left side as the outlet in the search field wants it: the hotel F&B list, or the
    // buttons with the arrow, 삭제 and 저장.
    void applyLayout();
    void listHotelMenus(const QString& typeCode, const QString& namePattern);
    // A menu type of the outlet through the multi-mode code window (mode 11 large, 12 middle).
    void pickType(const QString& mode, QLineEdit* edit, QLabel* label);
};
