#pragma once
#include "framework/ZZH000.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The details of one row of the ski menu grid: English name, menu class, discount method, tax
// calculation, taxable flag, display times, use and discount flags. The opener fills the edits
// and hands over the list choices in dialogParams 0 to 4 ("name(code)" items); after 적 용 it
// reads the controls.
class TfrmJZH017 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH017(QWidget* parent = nullptr);

    QLineEdit* edtEngName;
    QComboBox* cbxMenuGubun;
    QLineEdit* edtDcCalcu;
    QLabel* lblDcCalcu;
    QToolButton* sbtHelp;
    QComboBox* cbxTaxCalcu;
    QComboBox* cbxTaxYn;
    QLineEdit* edtDisplayFrom;
    QLineEdit* edtDisplayTo;
    QComboBox* cbxUseYn;
    QComboBox* cbxDcYn;

    // Something was changed since the dialog opened.
    bool isChanged() const { return m_changed; }

    void FormCreate() override;
    void bbtCloseClick(QObject* sender) override;
    virtual void sbtHelpClick(QObject* sender);

private:
    bool m_changed = false;
};
