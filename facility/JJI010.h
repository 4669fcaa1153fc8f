#pragma once
#include "framework/ZZI010.h"
#include <memory>

class DataGrid;
class NumberEdit;
class QComboBox;
class QTimer;
class RfidReader;

// 락카키 등록: the lockers of one sex and number range, to which staff bind wristbands one after
// another by laying them on the desktop reader. While the list is shown the reader is asked every
// 500 ms for the band on it; a new band is written with the locker's identity and its UID stored
// on the selected locker, and the selection moves on to the next locker.
class TfrmJJI010 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJJI010(QWidget* parent = nullptr);
    ~TfrmJJI010() override;

    QComboBox* cboSex;
    NumberEdit* wneLockerNoFrom;
    NumberEdit* wneLockerNoTo;
    QPushButton* bbtLockerCreate;
    DataGrid* rgrGrid;
    QTimer* tmrRFWait;

    void bbtSearchClick(QObject* sender) override;
    // "락카식별번호 삭제(F2)": unbinds the band of the selected locker.
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtLockerCreateClick(QObject* sender);
    virtual void tmrRFWaitTimer();

    // Opens the reader: done once, when the screen is first shown.
    void OpenReader();

protected:
    void showEvent(QShowEvent* event) override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void bindBand(const QString& uid);

    std::unique_ptr<RfidReader> m_reader;
    bool m_readerOpened = false;
};

extern TfrmJJI010* frmJJI010;
