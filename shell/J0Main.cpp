/*
 * Turns a program id into an embedded screen through ProgramTable and ScreenRegistry; an unknown
 * id or a class the registry cannot create gives nullptr.
 */
#include "shell/J0Main.h"
#include "framework/ScreenRegistry.h"
#include "shell/ProgramTable.h"

TfrmJ0Main::TfrmJ0Main(QWidget* parent) : TfrmZZMain(QStringLiteral("영업장 관리"), parent) {
    setObjectName(QStringLiteral("frmJ0Main"));
}

QWidget* TfrmJ0Main::CreateProgramForm(const QString& programId) {
    const QString screenClass = ProgramTable::screenClass(programId);
    if (screenClass.isEmpty()) return nullptr;
    QWidget* screen = ScreenRegistry::create(screenClass);
    return screen ? EmbedForm(screen) : nullptr;
}
