// The bar-hiding scope guard.
#include "shell/HideDlgGuard.h"

#include "shell/ManageDlgLiang.h"

CHideDlgGuard::~CHideDlgGuard() { CManageDlgLiang::Instance()->HideAll(); }
