#pragma once
#include "framework/GridEditScreen.h"

// The second grid-editing base: the behaviour of TfrmZZI080 (its own class, so overriding one
// does not change the other), except that cancel first asks "변경된 자료가 있습니다. 정말
// 취소하시겠습니까?" while something is changed (No keeps everything), and footer values are
// written as "#,##0" in every column.
class TfrmZZI090 : public GridEditScreen {
    Q_OBJECT
public:
    explicit TfrmZZI090(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZI090"),
                        Qt::WindowFlags flags = {});
};

// The long-lived instance created hidden at start-up.
extern TfrmZZI090* frmZZI090;
