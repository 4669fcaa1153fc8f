#pragma once
#include "framework/ZZH000.h"

class QComboBox;

// The search conditions of the ski menu grid: outlet, menu, ticket kind, adult/child, season,
// holiday class and use, each a list item "name(code)" (or "[사용안함]" to leave it out). The
// opener hands over the conditions it shows in dialogParams 0 to 6 and reads the lists after
// 조 회.
class TfrmJZH016 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH016(QWidget* parent = nullptr);

    QComboBox* cbxUpjang;
    QComboBox* cbxMenu;
    QComboBox* cbxTicket;
    QComboBox* cbxDaeso;
    QComboBox* cbxSeason;
    QComboBox* cbxHoliday;
    QComboBox* cbxUse;
    QPushButton* bbtSearch;  // "조 회": ends with OK

    void FormCreate() override;
    virtual void cbxUpjangChange();
    virtual void bbtSearchClick(QObject* sender);

    // The menu names of the chosen outlet under the other conditions.
    void FillMenuList();
};
