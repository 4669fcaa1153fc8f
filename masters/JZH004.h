#pragma once
#include "framework/ZZH000.h"
#include "framework/data/SqlText.h"
#include "framework/data/StoredProc.h"

class QLabel;
class QLineEdit;
class QProgressBar;

// The settings a range of new POS terminals is registered with: the values of a save call of
// PR_JAI030_02 as the POS screen's panel shows them (the POS number aside), and the outlet's name.
struct PosTemplate {
    NamedValues values;  // by parameter name: PUPJANG_CODE, PPOS_IP, PCLOSE_YN, ...
    QString outletName;
};

// "POS 번호 일괄 등록": registers (or overwrites) every POS number from the first to the last of
// the template's outlet with the template's settings, in one transaction, with a progress bar.
// Several ranges may be run before 종료.
class TfrmJZH004 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH004(const PosTemplate& posTemplate, QWidget* parent = nullptr);

    QLabel* lbl_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_pos_no_start;
    QLineEdit* edt_pos_no_end;
    QPushButton* bbtStart;
    QProgressBar* prbSave;

    // At least one range was registered while the dialog was open.
    bool hasRegistered() const { return m_registered; }

    virtual void edt_pos_no_startKeyDown(int& key);
    virtual void edt_pos_no_endKeyDown(int& key);
    virtual void bbtStartClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void checkStart();
    void checkEnd();
    void registerRange(int first, int last);
    void setWorking(bool working);

    PosTemplate m_template;
    StoredProc m_proc;
    bool m_registered = false;
};
