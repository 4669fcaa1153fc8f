#pragma once
#include "framework/ZZI020.h"

class QLineEdit;

// 교환권/우대권 발행: the layout of the exchange-coupon and preferential-ticket issue. It has no
// behaviour of its own: only the input base's buttons and their templates act.
class TfrmJFI015 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJFI015(QWidget* parent = nullptr);

    QLineEdit* edt_ticket_kind;
    QLineEdit* edt_ticket_no;
    QLineEdit* edt_ticket_detail;
    QLineEdit* edt_date_from;
    QLineEdit* edt_date_to;
    QLineEdit* edt_start_no;
    QLineEdit* edt_last_no;
    QLineEdit* edt_dc_rate;
};
