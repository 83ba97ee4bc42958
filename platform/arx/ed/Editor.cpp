// Command-line input of the editor from the scripted input queue.
#include "arx/ed/Editor.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "arx/ed/EditorInput.h"
#include "arx/ed/Printf.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace aced {

namespace {
Armed g_armed;
std::wstring g_lastKeyword;
bool g_haveKeyword = false;
}  // namespace

Armed takeArmed() {
  Armed a = std::move(g_armed);
  g_armed = Armed();
  return a;
}

void setLastKeyword(const std::wstring& text) {
  g_lastKeyword = text;
  g_haveKeyword = true;
}

void recordPrompt(const wchar_t* prompt, const AcEdKeywordList& keywords) {
  if (prompt) script::Transcript::instance().record("prompt", prompt);
  if (!keywords.empty()) script::Transcript::instance().record("keywords", keywords.text());
}

void refuse(const wchar_t* message) { script::Transcript::instance().record("print", message); }

bool isPointInput(const script::Input& in) {
  return in.kind == script::InputKind::Point || in.kind == script::InputKind::RelativePoint ||
         in.kind == script::InputKind::PickPoint;
}

AcGePoint3d lastPoint() {
  auto& q = script::InputQueue::instance();
  return {q.lastX, q.lastY, q.lastZ};
}

void setLastPoint(const AcGePoint3d& p) {
  auto& q = script::InputQueue::instance();
  q.lastX = p.x;
  q.lastY = p.y;
  q.lastZ = p.z;
}

AcGePoint3d takePoint(const script::Input& in) {
  AcGePoint3d p(in.x, in.y, in.hasZ ? in.z : 0.0);
  if (in.kind == script::InputKind::RelativePoint) {
    const AcGePoint3d last = lastPoint();
    p = AcGePoint3d(last.x + in.x, last.y + in.y, last.z + (in.hasZ ? in.z : 0.0));
  }
  setLastPoint(p);
  return p;
}

void copyOut(const std::wstring& text, wchar_t* buf, size_t bufLen) {
  if (!buf || bufLen == 0) return;
  size_t n = std::min(text.size(), bufLen - 1);
  std::wmemcpy(buf, text.data(), n);
  buf[n] = L'\0';
}

}  // namespace aced

namespace {

using script::InputKind;

enum class Want { Point, Dist, Real, Int, Kword };

struct Answer {
  int code = RTERROR;
  AcGePoint3d point;
  double value = 0;
  std::wstring text;
};

const wchar_t* wrongKindMessage(Want w) {
  switch (w) {
    case Want::Point: return L"\nInvalid point.";
    case Want::Dist: return L"\nA distance or two points are expected.";
    case Want::Real: return L"\nA number is expected.";
    case Want::Int: return L"\nAn integer is expected.";
    case Want::Kword: return L"\nInvalid option keyword.";
  }
  return L"\nInvalid input.";
}

// Null when the number passes the armed flags, else the message of its refusal.
const wchar_t* checkNumber(double v, int flags) {
  if ((flags & RSG_NOZERO) && v == 0) return L"\nThe value must not be zero.";
  if ((flags & RSG_NONEG) && v < 0) return L"\nThe value must not be negative.";
  return nullptr;
}

double distance(const AcGePoint3d& a, const AcGePoint3d& b, int flags) {
  if (flags & RSG_2D) return std::hypot(b.x - a.x, b.y - a.y);
  return a.distanceTo(b);
}

// The second point of a distance given by two points; RTNORM, RTCAN or RTNONE.
int secondPoint(AcGePoint3d& out) {
  auto& q = script::InputQueue::instance();
  for (;;) {
    aced::recordPrompt(L"\nSecond point: ", AcEdKeywordList());
    script::Input in = q.take();
    if (in.kind == InputKind::Cancel) return RTCAN;
    if (aced::isPointInput(in)) {
      out = aced::takePoint(in);
      return RTNORM;
    }
    aced::refuse(L"\nInvalid point.");
  }
}

Answer ask(Want want, const wchar_t* prompt, const AcGePoint3d* base) {
  aced::Armed armed = aced::takeArmed();
  auto& q = script::InputQueue::instance();
  for (;;) {
    aced::recordPrompt(prompt, armed.keywords);
    script::Input in = q.take();
    Answer a;
    if (in.kind == InputKind::Cancel) {
      a.code = RTCAN;
      return a;
    }
    if (in.kind == InputKind::Enter) {
      if (armed.flags & RSG_NONULL) {
        aced::refuse(L"\nA value is required.");
        continue;
      }
      a.code = RTNONE;
      return a;
    }
    if (aced::isPointInput(in) && (want == Want::Point || want == Want::Dist)) {
      AcGePoint3d p = aced::takePoint(in);
      if (want == Want::Point) {
        a.code = RTNORM;
        a.point = p;
        return a;
      }
      double d = 0;
      if (base) {
        d = distance(*base, p, armed.flags);
      } else {
        AcGePoint3d p2;
        int rc = secondPoint(p2);
        if (rc != RTNORM) {
          a.code = rc;
          return a;
        }
        d = distance(p, p2, armed.flags);
      }
      if (const wchar_t* msg = checkNumber(d, armed.flags)) {
        aced::refuse(msg);
        continue;
      }
      a.code = RTNORM;
      a.value = d;
      return a;
    }
    if (in.kind == InputKind::Number && (want == Want::Dist || want == Want::Real || want == Want::Int)) {
      if (want == Want::Int && (in.number != std::floor(in.number) || std::fabs(in.number) > 2147483647.0)) {
        aced::refuse(wrongKindMessage(want));
        continue;
      }
      if (const wchar_t* msg = checkNumber(in.number, armed.flags)) {
        aced::refuse(msg);
        continue;
      }
      a.code = RTNORM;
      a.value = in.number;
      return a;
    }
    if (in.kind == InputKind::Word || in.kind == InputKind::Number) {
      int k = armed.keywords.match(in.text);
      if (k >= 0) {
        a.text = armed.keywords.keyword(static_cast<size_t>(k));
      } else if ((armed.flags & RSG_OTHER) || (want == Want::Kword && armed.keywords.empty())) {
        a.text = in.text;
      } else {
        aced::refuse(wrongKindMessage(want));
        continue;
      }
      aced::setLastKeyword(a.text);
      a.code = want == Want::Kword ? RTNORM : RTKWORD;
      return a;
    }
    aced::refuse(wrongKindMessage(want));
  }
}

}  // namespace

int acedInitGet(int flags, const ACHAR* keywords) {
  aced::takeArmed();
  aced::g_armed.flags = flags;
  aced::g_armed.keywords.set(keywords);
  return RTNORM;
}

int acedGetInput(ACHAR* result) { return acedGetInput(result, kAcedDefaultBuffer); }

int acedGetInput(ACHAR* result, size_t bufLen) {
  if (!aced::g_haveKeyword || !result) return RTERROR;
  aced::copyOut(aced::g_lastKeyword, result, bufLen);
  return RTNORM;
}

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result) {
  AcGePoint3d b = base ? asPnt3d(base) : AcGePoint3d();
  AcGePoint3d out;
  int rc = acedGetPoint(base ? &b : nullptr, prompt, out);
  if (rc == RTNORM && result) {
    result[X] = out.x;
    result[Y] = out.y;
    result[Z] = out.z;
  }
  return rc;
}

int acedGetPoint(const AcGePoint3d* base, const ACHAR* prompt, AcGePoint3d& result) {
  (void)base;  // the base only draws the rubber band
  Answer a = ask(Want::Point, prompt, nullptr);
  if (a.code == RTNORM) result = a.point;
  return a.code;
}

int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result) {
  AcGePoint3d b = base ? asPnt3d(base) : AcGePoint3d();
  double d = 0;
  int rc = acedGetDist(base ? &b : nullptr, prompt, d);
  if (rc == RTNORM && result) *result = d;
  return rc;
}

int acedGetDist(const AcGePoint3d* base, const ACHAR* prompt, double& result) {
  Answer a = ask(Want::Dist, prompt, base);
  if (a.code == RTNORM) result = a.value;
  return a.code;
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
  Answer a = ask(Want::Real, prompt, nullptr);
  if (a.code == RTNORM && result) *result = a.value;
  return a.code;
}

int acedGetReal(const ACHAR* prompt, double& result) { return acedGetReal(prompt, &result); }

int acedGetInt(const ACHAR* prompt, int* result) {
  Answer a = ask(Want::Int, prompt, nullptr);
  if (a.code == RTNORM && result) *result = static_cast<int>(a.value);
  return a.code;
}

int acedGetInt(const ACHAR* prompt, int& result) { return acedGetInt(prompt, &result); }

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result) {
  return acedGetString(cronly, prompt, result, kAcedDefaultBuffer);
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen) {
  aced::takeArmed();  // keywords do not apply to text prompts
  auto& q = script::InputQueue::instance();
  for (;;) {
    aced::recordPrompt(prompt, AcEdKeywordList());
    script::Input in = q.take();
    switch (in.kind) {
      case InputKind::Cancel: return RTCAN;
      case InputKind::Enter:
        aced::copyOut(L"", result, bufLen);
        return RTNORM;
      case InputKind::Word:
      case InputKind::Number:
      case InputKind::Point:
      case InputKind::RelativePoint: {
        std::wstring text = in.text;
        if (!cronly) {
          size_t sp = text.find_first_of(L" \t");
          if (sp != std::wstring::npos) text.resize(sp);
        }
        aced::copyOut(text, result, bufLen);
        return RTNORM;
      }
      default: aced::refuse(L"\nA text is expected.");
    }
  }
}

int acedGetKword(const ACHAR* prompt, ACHAR* result) { return acedGetKword(prompt, result, kAcedDefaultBuffer); }

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen) {
  Answer a = ask(Want::Kword, prompt, nullptr);
  if (a.code == RTNORM) aced::copyOut(a.text, result, bufLen);
  return a.code;
}

int acutPrintf(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = acutFormatV(format, args);
  va_end(args);
  script::Transcript::instance().record("print", text);
  return RTNORM;
}

void acedUpdateDisplay() { script::Transcript::instance().record("call", L"acedUpdateDisplay"); }

int acedIsInputPending() {
  auto& q = script::InputQueue::instance();
  const script::Input* next = q.peek();
  if (!next || next->kind != InputKind::Word) return 0;
  std::wstring t = next->text;
  for (auto& c : t) c = static_cast<wchar_t>(std::towlower(c));
  if (t != L"*pending*") return 0;
  q.take();
  return 1;
}
