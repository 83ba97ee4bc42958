// The record base of one-segment line components; holds nothing of its own here.
#pragma once
#include "KxCalParm/LineEntParm.h"

class COneLineEntParm : public CLineEntParm {};
