// The shared inside of the editor's prompts (command-line input, selection, jigs): the state
// armed by acedInitGet, prompt recording, refusals and point resolution. Not for use outside
// arx/ed.
#pragma once
#include <string>

#include "arx/ed/Keywords.h"
#include "arx/ge/Point3d.h"
#include "script/Input.h"

namespace aced {

struct Armed {
  int flags = 0;
  AcEdKeywordList keywords;
};
// The flags and keywords armed by acedInitGet, which are disarmed by taking them.
Armed takeArmed();
// Remembers the answer that acedGetInput reads.
void setLastKeyword(const std::wstring& text);

// Records "prompt" (when the prompt is not null) and "keywords" (when the list is not empty).
void recordPrompt(const wchar_t* prompt, const AcEdKeywordList& keywords);
// Prints the message of a refused input.
void refuse(const wchar_t* message);

// True for the inputs that carry a point: x,y, @dx,dy and pick x,y.
bool isPointInput(const script::Input& in);
// The point of such an input, relative ones resolved against the last point; it becomes the
// last point.
AcGePoint3d takePoint(const script::Input& in);
AcGePoint3d lastPoint();
void setLastPoint(const AcGePoint3d& p);

// Copies text into a buffer of bufLen characters (at most bufLen - 1 of them, then the end).
void copyOut(const std::wstring& text, wchar_t* buf, size_t bufLen);

}  // namespace aced
