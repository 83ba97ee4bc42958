// The record base of point-placed components (columns, haunches); holds nothing of its own here.
#pragma once
#include "KxCalParm/KxEntParm.h"

class CDotEntParm : public CKxEntParm {};
