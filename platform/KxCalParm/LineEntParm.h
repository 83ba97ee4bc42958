// The record base of line-type components (walls, beams); holds nothing of its own here.
#pragma once
#include "KxCalParm/KxEntParm.h"

class CLineEntParm : public CKxEntParm {};
