#pragma once
#include "framework/ZZS020.h"
#include <initializer_list>

class MaskEdit;

// What the member-group usage lists share: the sale-date period of their search panel (both
// dates today at opening), a read-only list of sale lines and the common search: the period
// bound as SALE_DATE_FROM / SALE_DATE_TO, "검색 자료가 없습니다." when nothing comes back and
// "조회하지 못했습니다." with the error text when the statement fails. Print and preview are
// hidden.
class UsageReportScreen : public TfrmZZS020 {
    Q_OBJECT
public:
    UsageReportScreen(QWidget* parent, const QString& formName, const QString& caption);

    MaskEdit* med_from_sale_date = nullptr;
    MaskEdit* med_to_sale_date = nullptr;

    void FormCreate() override;
    // Enter in the start date moves to the end date.
    virtual void med_from_sale_dateKeyDown(int& key);

protected:
    enum class Shown { Text, Number, Amount };
    struct Column {
        const char* field;
        const char* title;
        int width;
        Shown shown = Shown::Text;
    };

    // The period fields as the lists without conditions of their own lay them out.
    void addPeriod(const QString& caption);
    void addColumns(std::initializer_list<Column> columns);

    // Closes the result, binds the period and opens it again; false (after the message) when
    // nothing came back.
    bool openResult();

    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};
