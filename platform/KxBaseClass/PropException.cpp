// Run-time class of the calculation-parameter exception.
#include "KxBaseClass/PropException.h"

IMPLEMENT_DYNAMIC(CPropException, CException)
