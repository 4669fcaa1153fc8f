#pragma once

// Registers the program's compiled-in pictures (resources/kavo.qrc, under ":/MainImg/"). The
// frame library is linked statically, so code that loads a picture calls this first; calling
// it again does nothing.
void ensureProgramResources();
