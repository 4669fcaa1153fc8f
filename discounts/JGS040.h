#pragma once
#include "discounts/GroupUsageReport.h"

class QComboBox;

// 분양회원 사용실적 조회: the lines sold on an owner number (eight characters beginning "00")
// with the card holder who used them, filtered by family hotel, sale phase, outlet, buyer kind
// and guest type ("[선택안함]" = all), with the count and the quantity and amount totals.
class TfrmJGS040 : public UsageReportScreen {
    Q_OBJECT
public:
    explicit TfrmJGS040(QWidget* parent = nullptr);

    QComboBox* cmb_searchitem1;  // 가족 호텔 구분 (A0003)
    QComboBox* cmb_searchitem2;  // 차수 구분 (A0002)
    QComboBox* cmb_searchitem3;  // 영업장 정보
    QComboBox* cmb_searchitem4;  // 개인/법인 구분 (A0005)
    QComboBox* cmb_searchitem5;  // 우대 구분 (Z0006)

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;
    // Enter in a date moves on when the date is empty or valid.
    void med_from_sale_dateKeyDown(int& key) override;
    virtual void med_to_sale_dateKeyDown(int& key);

    bool QueryOwnerUsageAll();
    bool QueryOwnerUsageFiltered();
    // The record count and the quantity and amount totals into the footer row.
    void SumOwnerUsage();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Filter {
        QString outlet, guestType, hotel, saleLot, buying;
    };
    bool queryOwnerUsage(const Filter& filter);
    void fillCombos();
    void showTotals(const QString& count, const QString& quantity, const QString& amount);
};
