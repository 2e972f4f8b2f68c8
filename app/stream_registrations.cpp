// The classes of the objects that the program reads from its resource file: the index, the
// menu bar and the status line. Naming their registrations links their streaming code in.
#include "framework/streams/streamableclass.h"

__link(RResourceCollection) __link(RMenuBar) __link(RStatusLine)
