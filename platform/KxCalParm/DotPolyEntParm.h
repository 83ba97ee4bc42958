// The record base of point-placed components with an outline of their own; nothing of its own here.
#pragma once
#include "KxCalParm/DotEntParm.h"

class CDotPolyEntParm : public CDotEntParm {};
