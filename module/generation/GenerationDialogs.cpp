// Construction of the three generation dialogs: the objects only, their windows come when a
// command shows them.
#include "generation/DlgAutoGL_Main.h"
#include "generation/DlgAutoQL_Main.h"

CDlgAutoGL_Main::CDlgAutoGL_Main(CWnd* parent) : CAcUiDialog(IDD, parent) {}

CDlgAutoQL_Main::CDlgAutoQL_Main(CWnd* parent) : CAcUiDialog(IDD, parent) {}
