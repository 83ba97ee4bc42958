// The editor's command-line input and output, headless: every answer comes from the scripted
// input queue and everything shown goes to the transcript.
//
// Every ask records its prompt ("prompt", the text as given) and, when keywords are armed, the
// list offered ("keywords"). acedInitGet arms flags and keywords for the next input call only
// (any acedGet*, acedEntSel; acedSSGet consumes and ignores them). Answers, by prompt kind:
//
//   input           point        dist          real/int      kword          string
//   x,y / @dx,dy    RTNORM       RTNORM (1)    refused       refused        its text
//   number          refused      RTNORM        RTNORM (2)    keyword/ref.   its text
//   keyword word    RTKWORD      RTKWORD       RTKWORD       RTNORM         its text
//   other word      refused      refused       refused       refused (3)    its text
//   Enter           RTNONE       RTNONE        RTNONE        RTNONE         RTNORM, ""
//   *cancel*        RTCAN        RTCAN         RTCAN         RTCAN          RTCAN
//   pick/window/... refused (4)  refused (4)   refused       refused        refused
//
// (1) a point gives the distance from the base point; without one it is the first point and a
//     second point is asked ("Second point: "). (2) acedGetInt refuses a number that is not an
//     integer. (3) acedGetKword with no keywords armed takes any word as typed. (4) `pick x,y`
//     at a point or distance prompt is the point x,y; other picks, windows and dialogs are refused.
// A refused input prints a message ("print") and the prompt is asked again; it is consumed, so
// the end of the script always ends the asking with RTCAN. On anything but RTNORM the out value
// is left unchanged. Points entered (also relative ones and picks) become the last point, the
// base of later relative points.
//
// Flags honoured: RSG_NONULL (Enter refused), RSG_NOZERO, RSG_NONEG (numbers and distances),
// RSG_2D (distances measured in plan), RSG_OTHER (any word answers RTKWORD, read with
// acedGetInput). The others are accepted and have no effect headless.
#pragma once
#include "arx/Acad.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ge/Point3d.h"

constexpr int RSG_NONULL = 0x0001;
constexpr int RSG_NOZERO = 0x0002;
constexpr int RSG_NONEG = 0x0004;
constexpr int RSG_NOLIM = 0x0008;
constexpr int RSG_GETZ = 0x0010;
constexpr int RSG_DASH = 0x0020;
constexpr int RSG_2D = 0x0040;
constexpr int RSG_OTHER = 0x0080;
constexpr int RSG_DDISTFIRST = 0x0100;
constexpr int RSG_TRACKUCS = 0x0200;
constexpr int RSG_NOORTHOZ = 0x0400;
constexpr int RSG_NOOSNAP = 0x0800;
constexpr int RSG_NODDIST = 0x1000;

// Arms flags and keywords (null or empty: none) for the next input call. Always RTNORM.
int acedInitGet(int flags, const ACHAR* keywords);
// The keyword (or, with RSG_OTHER, the text) of the last input that answered RTKWORD; RTERROR
// when there is none. The three-argument forms below write at most bufLen - 1 characters; the
// forms without a length assume the host's customary 133-character buffer.
int acedGetInput(ACHAR* result);
int acedGetInput(ACHAR* result, size_t bufLen);

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result);
int acedGetPoint(const AcGePoint3d* base, const ACHAR* prompt, AcGePoint3d& result);
int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result);
int acedGetDist(const AcGePoint3d* base, const ACHAR* prompt, double& result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
int acedGetReal(const ACHAR* prompt, double& result);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetInt(const ACHAR* prompt, int& result);
// cronly 0: the answer ends at its first blank (the rest of the line is dropped), as a space
// ends the input at the host's prompt; otherwise the whole line.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result);
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen);
// RTNORM with the matched keyword as written in the armed list.
int acedGetKword(const ACHAR* prompt, ACHAR* result);
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen);

// Prints on the command line: the formatted text becomes one "print" entry. Answers RTNORM.
int acutPrintf(const ACHAR* format, ...);
// Redraw: recorded as the call "acedUpdateDisplay".
void acedUpdateDisplay();
// Typed-ahead input after an editor hand-over from a dialog: 1 when the next script line is the
// word `*pending*`, which it then takes; 0 otherwise (the queue is left as it is).
int acedIsInputPending();

constexpr size_t kAcedDefaultBuffer = 133;
