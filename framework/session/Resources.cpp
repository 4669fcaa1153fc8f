#include "framework/session/Resources.h"
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerProgramResources() { Q_INIT_RESOURCE(kavo); }

void ensureProgramResources() {
    static const bool registered = (registerProgramResources(), true);
    Q_UNUSED(registered);
}
