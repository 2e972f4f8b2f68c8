// The classes of the objects that the program reads from its resource file: the index, the
// menu bar and the status line. Naming their registrations links their streaming code in.
#include "framework/streams/streamableclass.h"

__link(RResourceCollection) __link(RMenuBar) __link(RStatusLine)

// The colour dialog ("ColorDlg") and its parts.
__link(RDialog) __link(RFrame) __link(RButton) __link(RLabel) __link(RScrollBar)
__link(RStringCollection) __link(RColorDialog) __link(RMonoSelector) __link(RColorDisplay)
__link(RColorSelector) __link(RColorItemList) __link(RColorGroupList)
