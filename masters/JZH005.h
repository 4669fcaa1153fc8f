#pragma once
#include "framework/ZZH000.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class NumberEdit;
class QLabel;
class QProgressBar;

// The ski menu the season-rate batch works on, as the ski menu registration shows it: texts,
// flags and codes as their first character (the ticket layout, two). The price is not handed
// over; the batch asks for its own.
struct SkiBatchEntry {
    QString outletCode, outletName;
    QString menuCode;  // prefix + serial
    QString menuName, shortName, engName;
    QString menuGubunCode, menuGubunName;
    QString taxYn;
    QString taxCalcuCode, taxCalcuName;
    QString typeCode1, typeName1, typeCode2, typeName2, typeCode3, typeName3;
    QString ticketKind, ticketKindName;
    QString daesoCode, daesoName;
    QString dispTimeFrom, dispTimeTo;
    QString dcYn;
    QString dcCalcuCode, dcCalcuName;
    QString ticketType;
    QString useYn;
};

// Filled by the ski menu registration before it opens the batch.
extern SkiBatchEntry skiBatchEntry;

// "스키 메뉴 일괄 처리": one ski menu priced for every season. The user types the normal
// weekday and weekend prices; each season's price is the outlet's rate of the season (Z0014)
// applied to them. 생성 lists a weekday and a weekend price row per chosen season, 적용 saves
// them all in one transaction (the rows stay; saving again replaces them).
class TfrmJZH005 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH005(QWidget* parent = nullptr);

    QLabel* lbl_upjang_code;
    QLabel* lbl_upjang_name;
    QLabel* lbl_menu_code;
    QLabel* lbl_menu_name;
    NumberEdit* edt_unit_amt1;  // 주중 정상가
    NumberEdit* edt_unit_amt2;  // 주말 정상가
    QPushButton* bbtCreate;
    QPushButton* bbtStart;
    QPushButton* bbtCancel;
    DataGrid* rgr_Grid;   // seasons: prices, rate, chosen
    DataGrid* rgr_FGrid;  // the price rows 적용 saves
    QProgressBar* prbSave;

    void FormCreate() override;
    virtual void LoadSeasonRates();
    virtual void edt_unit_amtExit(NumberEdit* sender);
    virtual void bbtCreateClick(QObject* sender);
    virtual void bbtStartClick(QObject* sender);
    virtual void bbtCancelClick(QObject* sender);

    // Whether 적용 has saved prices since the window was opened.
    bool hasSaved() const { return m_saved; }

private:
    void buildGrids();
    void applyRates(int priceColumn, double normalPrice);
    void addResultRow(int seasonRow, const QString& holidayCode, int priceColumn);
    void setWorking(bool working);

    StoredProc m_proc;
    bool m_saved = false;
};
