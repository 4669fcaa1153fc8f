#pragma once
#include "framework/ZZI080.h"

class MaskEdit;

// BBQ예약입력: the forecast slots of a period (left) and the bookings of the selected slot
// (right). New starts a booking of the slot for the user; Save saves the selected booking row
// through PR_JMI020_01 without a question: a new booking, a change, or a cancellation (status
// cell "C"). A booking that would take more tables than the slot has free is refused.
class TfrmJMI030 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJMI030(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    DataGrid* rgrBooking;
    SqlQuery qryBooking;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    virtual void rgrGridRowChange();
    // Another booking row was selected: its table count is remembered as the booking's count
    // before this change.
    virtual void rgrBookingRowChange();

    // The forecast searched again (the selected slot stays selected), then its bookings.
    void ReloadForecast();
    // The bookings of the selected slot.
    void LoadReservations();

private:
    QString slotCell(const QString& field) const;

    qint64 m_previousTables = 0;
};
