// Result-buffer chains: the items of extension data, Xrecords and selection filters. Each item
// has a type code (an extension-data group code such as 1001, 1000, 1005, 1070, 1071, 1040, or an
// editor result type) and one value. Texts are copied into the item and freed by acutRelRb.
#pragma once
#include "arx/Acad.h"

union ads_u_val {
  double rreal;
  double rpoint[3];
  short rint;
  ACHAR* rstring;
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  Adesk::Int64 rlname[2];
  struct {
    short clen;
    char* buf;
  } rbinary;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// Editor result types used in result-buffer chains.
constexpr short RTSHORT = 5003;
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSTR = 5005;
constexpr short RTENAME = 5006;
constexpr short RTLONG = 5010;
constexpr short RTDXF0 = 5020;  // group 0 (the entity's type name) in selection filters
constexpr short RT3DPOINT = 5009;

// What kind of value an item of the type code holds, following the group-code ranges of the
// drawing interchange format (1000-1009 texts, 1010-1059 points and reals, 1060-1070 shorts,
// 1071 longs; 1005 is a handle written as text).
enum class ResbufValueKind { None, Real, Point, Short, Long, Int64, String, Binary };
ResbufValueKind acutValueKind(short restype);

resbuf* acutNewRb(int restype);
// Frees the whole chain from rb on.
int acutRelRb(resbuf* rb);
// Builds a chain from (code, value) pairs ended by 0 or RTNONE. Strings are const ACHAR*,
// reals double, points const double*, shorts and longs int.
resbuf* acutBuildList(int rtype, ...);
// A deep copy of the chain.
resbuf* acutDupRbChain(const resbuf* rb);
