#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QLineEdit;

// 객실 패키지 투숙 조회: the room-package stays per use date: reservations of room-package
// guest types ("6…", "7…" but not "70…") checked in within the period and not cancelled.
class TfrmJIS140 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJIS140(QWidget* parent = nullptr);

    MaskEdit* med_date_from;
    MaskEdit* med_date_to;
    QLineEdit* edt_pkg_name;  // 패키지명
    QPushButton* bbtExcel;

    // The package-name filter takes effect from two bytes of code page 949 on (one Hangul
    // syllable, or two Latin characters).
    static bool filtersByName(const QString& text);

    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
};

extern TfrmJIS140* frmJIS140;
