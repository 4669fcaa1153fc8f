#pragma once
#include "framework/ZZI000.h"

// The input screen: search conditions in panSearch, the edit area in panMain, and two modes.
// In search mode the conditions are usable and the edit area and the action buttons are not;
// edit mode is the reverse. A new screen starts in search mode, a search enters edit mode and
// cancel returns to search mode. Hot keys F3 search, F2 save, F8 cancel.
//
// panSearch has a row layout ending in bbtSearch: a screen inserts its conditions in front.
class TfrmZZI010 : public TfrmZZI000 {
    Q_OBJECT
public:
    explicit TfrmZZI010(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZI010"),
                        Qt::WindowFlags flags = {});

    QFrame* panSearch;
    QPushButton* bbtSearch;
    QPushButton* bbtSave;
    QPushButton* bbtCancel;

    void SetSearchMode(bool on);
    void EnterEditMode();

    void FormCreate() override;
    virtual void bbtSearchClick(QObject* sender);
    virtual void bbtSaveClick(QObject* sender);
    virtual void bbtCancelClick(QObject* sender);
};
