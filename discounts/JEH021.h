#pragma once
#include "framework/ZZI080.h"

// POS 할인버튼 순서: the order of an outlet's non-member discount buttons on the POS (the in-use
// rows of JC020MS, ordered by their order text). Only the order can be changed.
class TfrmJEH021 : public TfrmZZH080 {
    Q_OBJECT
public:
    explicit TfrmJEH021(QWidget* parent = nullptr);

    QString Outlet;  // the outlet whose buttons are listed; empty lists none

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;

    // Whether the window has saved an order since it was opened.
    bool hasSaved() const { return m_saved; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_saved = false;
};

extern TfrmJEH021* frmJEH021;
