#pragma once
#include "framework/ZZH010.h"

class DataGrid;
class MaskEdit;
class QComboBox;
class QGridLayout;

// 당일 객실요금 조회: which room price applies on a day. Each hotel outlet's season of that day is
// joined to the outlet's rooms menu rows of that season; the outlet, season, guest type, room type
// and self / not self narrow the list. The list can go to a workbook.
class TfrmJZH013 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmJZH013(QWidget* parent = nullptr);

    MaskEdit* med_use_date;      // 적용일자, today when the window opens
    QComboBox* cmb_upjanginfo;   // "[선택안함]" and the hotel outlets
    QComboBox* cmb_menuinfo;     // the room charge; it does not narrow the list
    QComboBox* cmb_menuitem1;    // season
    QComboBox* cmb_menuitem2;    // guest type
    QComboBox* cmb_menuitem3;    // room type
    QComboBox* cmb_menuitem4;    // self / not self
    DataGrid* rgrGrid;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QComboBox* addCondition(const QString& caption, const char* name, int width, int line, int column);
    void fillCodes(QComboBox* combo, const QString& group);
    void checkDate();
    static QString chosen(const QComboBox* combo, int width);

    QGridLayout* m_conditions;
};
