// Result-buffer chains: the items of extension data, Xrecords and selection filters. Each item
// has a type code (an extension-data group code such as 1001, 1000, 1005, 1070, 1071, 1040, or an
// editor result type) and one value. Items and their texts live on the C heap (malloc): texts are
// copied into the item and freed by acutRelRb, and a caller may put a wcsdup'ed text there.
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
constexpr short RTANG = 5004;
constexpr short RTPICKS = 5007;
constexpr short RTORINT = 5008;
constexpr short RTVOID = 5014;
constexpr short RTLB = 5016;
constexpr short RTLE = 5017;
constexpr short RTDOTE = 5018;
constexpr short RTNIL = 5019;
constexpr short RTT = 5021;

// What kind of value an item of the type code holds, following the group-code ranges of the
// drawing interchange format (1000-1009 texts except 1004 binary, 1010-1019 points, 1020-1059
// reals, 1060-1070 shorts, 1071 longs; 1005 is a handle written as text; Xrecord codes 0-9,
// 100-109, 300-309 texts, 10-19 points, 40-59 reals, 60-79 shorts, 90-99 longs, 160-169 64-bit
// integers, 330-369 object ids) and the editor's result types. Name items hold an object id in
// rlname[0] (its asOldId); unknown codes hold nothing.
enum class ResbufValueKind { None, Real, Point, Short, Long, Int64, String, Binary, Name };
ResbufValueKind acutValueKind(short restype);

resbuf* acutNewRb(int restype);
// Frees the whole chain from rb on.
int acutRelRb(resbuf* rb);
// Builds a chain from (code, value) pairs ended by 0 or RTNONE. Strings are const ACHAR*,
// reals double, points const double*, shorts and longs int, 64-bit integers long long, names
// const Adesk::Int64* (an ads_name), binary chunks an int length then const char*; codes of kind
// None take no value. A null string gives an empty text.
resbuf* acutBuildList(int rtype, ...);
// A deep copy of the chain.
resbuf* acutDupRbChain(const resbuf* rb);
// A copy of a text on the C heap, for the rstring of an item (RTNORM; RTERROR for a null text).
int acutNewString(const ACHAR* text, ACHAR*& out);
// Chains equal item by item (texts by content, reals exactly).
bool acutRbChainsEqual(const resbuf* a, const resbuf* b);
