#pragma once
#include "shell/ZZMain.h"

// The module's main window: the shell with the module's caption and its programs.
class TfrmJ0Main : public TfrmZZMain {
    Q_OBJECT
public:
    explicit TfrmJ0Main(QWidget* parent = nullptr);

protected:
    // A new screen of the program's class, embedded in the newest tab; nullptr when the id is
    // not one of the module's programs or its screen is not part of this build.
    QWidget* CreateProgramForm(const QString& programId) override;
};
