#pragma once
#include "framework/ZZS020.h"

class MaskEdit;
class QComboBox;
class QLabel;
class QShowEvent;

// 곤도라 예약 현황 조회: the gondola reservations of a period with the tickets sold against each;
// a double click opens the change panel of a reservation (status, time, contact, persons,
// remarks), whose save recounts the reserved persons of the slots it touches.
class TfrmJXS230 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJXS230(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_RsvNo;
    QLineEdit* edt_RsvGuestName;
    QLineEdit* edt_RsvGuestTel;
    QComboBox* wcbGuestGubun;  // names shown, codes as item data; "전체" first
    QComboBox* wcbRsvStatus;

    // The change panel (panInfo)
    QLabel* lbl_RsvNo;
    QComboBox* wcbRsvStatus2;
    QLineEdit* edt_FromTime;
    QLineEdit* edt_ToTime;
    QLineEdit* edt_RsvName;
    QLineEdit* edt_RsvMobile;
    QLineEdit* edt_Inwon;
    QLineEdit* edt_Remarks;
    QPushButton* bbtSave;
    QPushButton* BitBtn1;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    virtual void rgrGridDblClick();
    virtual void bbtSaveClick(QObject* sender);
    virtual void BitBtn1Click(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSearchPanel();
    void buildChangePanel();
    void fillCodes(QComboBox* combo, const QString& group);
    void hideChangePanel();
    void showSavedInList(const QHash<QString, QVariant>& saved, bool remarksWritten);

    bool m_shown = false;
    QString m_useDate;  // of the reservation in the change panel
};

extern TfrmJXS230* frmJXS230;
