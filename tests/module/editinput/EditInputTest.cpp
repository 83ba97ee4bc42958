// The editing input of the interaction singleton with the module started as the host starts
// it: each step's answers to a pick, Enter, Esc, a refused value and a keyword, what it hands
// back, and that nothing is changed in the drawing until its dialogue is complete. Also the
// section dialog's list of rectangular beams and the type bits of the editing handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ModuleLoaded.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/AdsTypes.h"
#include "logic/CompLogicLiang.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

using testkit::ids::beam;

CCADInterCmnLiang& inter() { return *CCADInterCmnLiang::Instance(); }
CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }
// Refusals are looked for under "print" and the questions of warning boxes under "message", so a
// text expected from the wrong one of these two helpers is not found even if it was shown.
bool printed(const wchar_t* text) { return script::Transcript::instance().contains("print", text); }
bool asked(const wchar_t* text) { return script::Transcript::instance().contains("message", text); }

class EditInput : public testkit::ModuleTest {
 protected:
  // The sizes set here are relied on further down: the width of 300 sets how far from the line a
  // break point may lie, and the section dialog test expects 600 and 300 in its controls. T picks
  // another beam class, such as the ring beam, with the same construction.
  template <class T = CKxAcLiang>
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, int comId = beam(101)) {
    auto* l = new T(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    l->SetComId(comId);
    l->setWidth(300);
    l->SetHeight(600);
    return testkit::appendToModelSpace(db_, l);
  }
  // Beams along y = 0 of 6000 each, with a span entity, grouped; the span entity comes first
  // among the members when zzFirst.
  AcArray<AcDbObjectId> multiSpan(int spans, AcDbObjectId& group, AcDbObjectId& zz, bool zzFirst = false) {
    AcArray<AcDbObjectId> beams;
    for (int i = 0; i < spans; ++i) beams.append(addBeam(6000.0 * i, 0, 6000.0 * (i + 1), 0));
    // The span entity gets one span per beam with the beam's own end points, so span i = 1 runs
    // from 6000 to 12000 exactly as the second beam does.
    auto* z = new CKxAcLiangZZ();
    for (int i = 0; i < spans; ++i) z->AddKua(CKxAcLiangKua(AcGePoint3d(6000.0 * i, 0, 0), AcGePoint3d(6000.0 * (i + 1), 0, 0)));
    zz = testkit::appendToModelSpace(db_, z);
    AcArray<AcDbObjectId> members;
    if (zzFirst) members.append(zz);
    members.append(beams);
    if (!zzFirst) members.append(zz);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns the beams.
    EXPECT_EQ(logic().GroupLiang(members, group), 1);
    return beams;
  }
  // Reads a fresh record from the drawing at each call, so a test compares what was written to the
  // beam and not what a dialogue held in memory.
  static CKXLiangEnt record(AcDbObjectId id) {
    CKXLiangEnt r;
    r.GetFromLiang(id);
    return r;
  }
  // The beam is closed again before returning. Left open for read, it would block the next open
  // for write, which is the very state the failing cantilever write below sets up on purpose.
  static int type(AcDbObjectId id) {
    CKxAcLiang* b = nullptr;
    if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk) return -1;
    const int t = b->GetLiangType();
    b->close();
    return t;
  }
  static AcGePoint3d begin(AcDbObjectId id) {
    CKxAcLiang* b = nullptr;
    if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk) return AcGePoint3d();
    const AcGePoint3d p = b->GetBeginPoint();
    b->close();
    return p;
  }

};

// Move and copy-move share one dialogue. Beam a runs +x along y = 0, beam b runs -x along
// y = 6000: its own left is -y.
TEST_F(EditInput, MoveAnswersAndOffsets) {
  // The code and the offsets are checked apart, because they do not go together: Esc at the
  // direction answers RTNORM with no offsets, while Esc at the distance answers RTCAN. A caller
  // has to look at both before moving anything.
  struct Case {
    const char* name;
    std::string script;
    int code;
    std::vector<AcGeVector3d> offsets;  // a's, then b's
  };
  // In a script the empty line after the window ends the selection; the next two lines answer the
  // distance and the side. With Enter at both, a goes +120 in y and b, running the other way, goes
  // -120. The side point (0,9000) lies above y = 0 and y = 6000 alike, so both beams go +300
  // towards it.
  const std::vector<Case> cases = {
      {"Enter, Enter: 120 to each own left", "window -500,-500 6500,6500\n\n\n\n", RTNORM, {{0, 120, 0}, {0, -120, 0}}},
      {"a distance and a side", "window -500,-500 6500,6500\n\n300\n0,9000\n", RTNORM, {{0, 300, 0}, {0, 300, 0}}},
      // The test is strictly greater than 0: a point on a's axis moves a to its right.
      {"a side point on the axis", "window -500,-500 6500,6500\n\n300\n9000,0\n", RTNORM, {{0, -300, 0}, {0, -300, 0}}},
      {"Esc at the direction", "window -500,-500 6500,6500\n\n300\n*cancel*\n", RTNORM, {}},
      {"Esc at the distance", "window -500,-500 6500,6500\n\n*cancel*\n", RTCAN, {}},
      {"Esc at the selection", "*cancel*\n", RTCAN, {}},
      {"Enter at the selection", "\n", RTNONE, {}},
  };
  // The two beams are added once for all cases, since the dialogue hands back offsets and leaves
  // the beams where they are. The order matters to the expected lists, where a's offset stands
  // before b's.
  addBeam(0, 0, 6000, 0);
  addBeam(6000, 6000, 0, 6000);
  for (const Case& c : cases) {
    for (bool copy : {false, true}) {
      // The script is started anew for the move and for the copy, as the run before has used up
      // its input.
      testkit::startScript(c.script);
      AcArray<AcDbObjectId> beams;
      AcArray<AcGeVector3d> offsets;
      const int rc = copy ? inter().GetCopyMoveLiang(beams, offsets) : inter().GetMoveLiang(beams, offsets);
      EXPECT_EQ(rc, c.code) << c.name << (copy ? " (copy)" : "");
      // This must stop the test on a mismatch: the loop below indexes the expected offsets by the
      // returned count and would read past the vector's end.
      ASSERT_EQ(offsets.length(), static_cast<int>(c.offsets.size())) << c.name;
      for (int i = 0; i < offsets.length(); ++i) EXPECT_TRUE(offsets[i].isEqualTo(c.offsets[i])) << c.name << " " << i;
    }
  }
}

TEST_F(EditInput, MoveHandlerMovesOnlyTheBeamsWithAnOffset) {
  const AcDbObjectId a = addBeam(0, 0, 6000, 0);
  // Esc comes at the side, after a distance of 500 was given. The dialogue then answers RTNORM
  // without offsets, so the handler has to leave the beam alone although the code reads as
  // success.
  testkit::startScript("MOVE_LIANG\npick 3000,0\n\n500\n*cancel*\n");
  script::InputQueue::instance().take();  // the command line itself
  CCmdsLiangCommands::Instance()->OnMoveLiang();
  EXPECT_TRUE(begin(a).isEqualTo(AcGePoint3d(0, 0, 0)));
  // This script holds no command line, so nothing is taken off the queue before the handler runs.
  // The point (3000,-100) is to the right of the beam, which turns the distance of 500 into a move
  // of -500 in y.
  testkit::startScript("pick 3000,0\n\n500\n3000,-100\n");
  CCmdsLiangCommands::Instance()->OnMoveLiang();
  EXPECT_TRUE(begin(a).isEqualTo(AcGePoint3d(0, -500, 0)));
}

// The cantilever step on one beam drawn from the chain's start, and on a run of three spans.
TEST_F(EditInput, CantileverAnswersAndWhatIsWritten) {
  struct Case {
    const char* name;
    std::string script;
    int code;
    // The kind works as two bits: 1 for a cantilever at the beam's start, 2 for one at its end, 3
    // for both and 0 for none.
    short kind;
    double sh, sl, eh, el;
    bool reversed = false;  // the beam drawn from 6000 to 0: the chain runs against it
  };
  // Scripts answer start height, start length, end height, end length along the chain, while the
  // expected values are along the beam. For the reversed beam the first pair, 500 and 1500,
  // therefore lands in its end fields and 400 and 1200 in its start fields. An empty or skipped
  // height asks for no length. Esc at the first height answers RTERROR, unlike Esc at the other
  // prompts.
  const std::vector<Case> cases = {
      {"both ends", "pick 3000,0\n500\n1500\n400\n1200\n", RTNORM, 3, 500, 1500, 400, 1200},
      {"both ends, reversed beam", "pick 3000,0\n500\n1500\n400\n1200\n", RTNORM, 3, 400, 1200, 500, 1500, true},
      {"L skips the start", "pick 3000,0\nL\n400\n1200\n", RTNORM, 2, 0, 0, 400, 1200},
      {"Enter at both heights", "pick 3000,0\n\n\n", RTNONE, 0, 0, 0, 0, 0},
      {"Esc at the first height", "pick 3000,0\n*cancel*\n", RTERROR, 0, 0, 0, 0, 0},
      {"Esc at the first length", "pick 3000,0\n500\n*cancel*\n", RTCAN, 0, 0, 0, 0, 0},
      // Nothing of a half-given dialogue is kept.
      {"Esc at the end height", "pick 3000,0\n500\n1500\n*cancel*\n", RTCAN, 0, 0, 0, 0, 0},
      {"Esc at the selection", "*cancel*\n", RTCAN, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case gets its own beam, erased at the end of the loop. A completed dialogue writes to
    // the beam, and values left from one case would spoil the later ones that expect zeros.
    const AcDbObjectId b = c.reversed ? addBeam(6000, 0, 0, 0) : addBeam(0, 0, 6000, 0);
    testkit::startScript(c.script);
    AcArray<AcDbObjectId> beams;
    EXPECT_EQ(inter().GetXTLiang(beams), c.code) << c.name;
    const CKXLiangEnt r = record(b);
    EXPECT_EQ(r.m_nXTType, c.kind) << c.name;
    EXPECT_DOUBLE_EQ(r.m_dXTStartHeight, c.sh) << c.name;
    EXPECT_DOUBLE_EQ(r.m_dXTStartLength, c.sl) << c.name;
    EXPECT_DOUBLE_EQ(r.m_dXTEndHeight, c.eh) << c.name;
    EXPECT_DOUBLE_EQ(r.m_dXTEndLength, c.el) << c.name;
    KxFun::ent::Erase(b, true);
  }
}

TEST_F(EditInput, CantileverWriteThatFailsFlagsNothing) {
  const AcDbObjectId b = addBeam(0, 0, 6000, 0);
  CKxAcLiang* held = nullptr;
  // An object open for read cannot be opened for write, so the dialogue runs through to its end
  // and then fails at the write. The answers are valid: 500 and 1500 for the start, Enter for the
  // end height.
  ASSERT_EQ(acdbOpenObject(held, b, AcDb::kForRead), Acad::eOk);  // another reader: no write
  testkit::startScript("pick 3000,0\n500\n1500\n\n");
  AcArray<AcDbObjectId> beams;
  EXPECT_EQ(inter().GetXTLiang(beams), RTERROR);
  held->close();
  // A refused write must leave both marks of a cantilever unset, the kind in the record and the
  // bit in the beam type.
  EXPECT_EQ(record(b).m_nXTType, 0);
  EXPECT_EQ(type(b) & CKxAcLiang::LT_XTLIANG, 0);
}

// The span entity of a group is no beam: flagging the run passes over it wherever it stands.
TEST_F(EditInput, CantileverHandlerFlagsEveryBeamOfTheRun) {
  AcDbObjectId group, zz;
  const AcArray<AcDbObjectId> beams = multiSpan(3, group, zz, true);
  // The pick hits the middle span, 6000 to 12000, so the other two beams are reached through the
  // group alone.
  testkit::startScript("pick 9000,0\n500\n1500\n400\n1200\n");
  CCmdsLiangCommands::Instance()->OnSetXTLiang();
  for (const AcDbObjectId& b : beams) EXPECT_NE(type(b) & CKxAcLiang::LT_XTLIANG, 0);
  // The type bit goes on all three beams, but the dimensions belong to the outer ends of the run:
  // the first beam carries the start (1), the last the end (2), and the middle one is flagged with
  // kind 0.
  EXPECT_EQ(record(beams[0]).m_nXTType, 1);
  EXPECT_EQ(record(beams[1]).m_nXTType, 0);
  EXPECT_EQ(record(beams[2]).m_nXTType, 2);
}

TEST_F(EditInput, ArchRiseRefusalsAndTheLintelLength) {
  const AcDbObjectId b = addBeam(0, 0, 6000, 0);
  struct Case {
    const char* name;
    std::string script;
    int code;
    double rise;
    const wchar_t* refusal;
  };
  // After the pick come the start elevation, the end elevation and the rise. The upper limit is
  // inclusive: 3000 is half of 6000 and passes, 3100 is refused and asked again. The lower one is
  // strict: elevations of 3000 and 3500 differ by 500, so a rise of 500 is refused and 501 taken.
  const std::vector<Case> cases = {
      {"half the length passes", "pick 3000,0\n\n\n3000\n", RTNORM, 3000, nullptr},
      {"over half refused, then taken", "pick 3000,0\n\n\n3100\n2000\n", RTNORM, 2000, L"\n 拱高仅支持不大于梁长的一半。"},
      {"not above the elevation difference", "pick 3000,0\n3000\n3500\n500\n501\n", RTNORM, 501,
       L"\n 拱高必须大于起始标高与终止标高差的绝对值"},
      {"Esc at the rise", "pick 3000,0\n\n\n*cancel*\n", RTCAN, 0, nullptr},
      {"Esc at an elevation", "pick 3000,0\n*cancel*\n", RTCAN, 0, nullptr},
      {"Enter at the selection", "\n", RTNONE, 0, nullptr},
  };
  for (const Case& c : cases) {
    testkit::startScript(c.script);
    AcArray<AcDbObjectId> beams;
    // Zeroed for each case, so that the steps ended by Esc or Enter can be seen to hand back no
    // rise.
    double start = 0, end = 0, rise = 0;
    EXPECT_EQ(inter().GetGLiang(beams, start, end, rise), c.code) << c.name;
    EXPECT_DOUBLE_EQ(rise, c.rise) << c.name;
    if (c.refusal) {
      EXPECT_TRUE(printed(c.refusal)) << c.name;
    }
  }
  // The lintel below lies on the same line; with the first beam still there, the pick at (3000,0)
  // would have two candidates.
  KxFun::ent::Erase(b, true);

  // A lintel of 6000 with 250 of bearing at each end: 3200 is within half of 6500.
  auto* gl = new CKxAcGuoLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  gl->SetComId(beam(106));
  gl->setWidth(240);
  gl->SetHeight(180);
  // The bearings are what this part turns on: 6000 + 250 + 250 gives 6500 and a limit of 3250.
  // Measured on the bare 6000 the limit would be 3000 and the rise of 3200 would be refused.
  gl->SetGZType(CKxAcGuoLiang::GZ_START | CKxAcGuoLiang::GZ_END);
  gl->SetGZ_Start(250);
  gl->SetGZ_End(250);
  testkit::appendToModelSpace(db_, gl);
  testkit::startScript("pick 3000,0\n\n\n3200\n");
  AcArray<AcDbObjectId> beams;
  double start = 0, end = 0, rise = 0;
  EXPECT_EQ(inter().GetGLiang(beams, start, end, rise), RTNORM);
  EXPECT_DOUBLE_EQ(rise, 3200);
}

TEST_F(EditInput, FoldPointStepsAnswers) {
  const AcDbObjectId b = addBeam(0, 0, 12000, 0);
  AcArray<AcDbObjectId> beams;
  beams.append(b);
  struct Case {
    const char* name;
    bool reset;
    std::string script;
    int code;
    int points;
  };
  // The delete step keeps the points given before Esc and answers RTCAN with two of them, so a
  // caller must go by the code and not by whether the list is empty. In the reset step an empty
  // answer at the point is no end: the prompt comes again and takes (6000,0).
  const std::vector<Case> cases = {
      {"delete: Enter at once", false, "\n", RTNONE, 0},
      {"delete: two points, Enter", false, "3000,0\n6000,0\n\n", RTNORM, 2},
      {"delete: two points, Esc", false, "3000,0\n6000,0\n*cancel*\n", RTCAN, 2},
      {"reset: Enter asks again", true, "\n6000,0\n2800\n", RTNORM, 1},
      {"reset: Esc at the elevation", true, "6000,0\n*cancel*\n", RTCAN, 1},
      // Esc ends the step, also when a script has run out.
      {"reset: Esc ends", true, "*cancel*\n", RTCAN, 0},
      {"reset: out of input", true, "", RTCAN, 0},
  };
  for (const Case& c : cases) {
    testkit::startScript(c.script);
    if (c.reset) {
      AcGePoint3d point;
      double elevation = 0;
      EXPECT_EQ(inter().GetResetZDian(beams, point, elevation), c.code) << c.name;
      // The elevation is compared just for a completed step; after Esc its value is not part of
      // what is promised here.
      if (c.code == RTNORM) {
        EXPECT_DOUBLE_EQ(elevation, 2800) << c.name;
      }
    } else {
      AcArray<AcGePoint3d> points;
      EXPECT_EQ(inter().GetDelZDian(beams, points), c.code) << c.name;
      EXPECT_EQ(points.length(), c.points) << c.name;
    }
  }
}

// The fold point's elevation prompt offers the run's elevation at the point.
TEST_F(EditInput, FoldPointElevationIsPresetFromTheRun) {
  const AcDbObjectId b = addBeam(0, 0, 12000, 0);
  // Rising 1200 over 12000 is 0.1 per unit of length, hence 300 at x = 3000 and 900 at x = 9000.
  double s = 0, e = 1200;
  logic().SetBG(b, s, e);
  AcArray<AcDbObjectId> beams;
  beams.append(b);
  testkit::startScript("3000,0\n\n");
  AcGePoint3d point;
  // Starts at a value the run cannot have, so a step that fails to fill it in shows up.
  double elevation = -1;
  EXPECT_EQ(inter().GetResetZDian(beams, point, elevation), RTNORM);  // Enter keeps the preset
  EXPECT_NEAR(elevation, 300, 1e-6);
  testkit::startScript("pick 6000,0\n");
  EXPECT_EQ(inter().SelLiang_ZDian(beams), RTNORM);
  testkit::startScript("9000,0\n\n\n");
  EXPECT_EQ(inter().GetZDianBG(beams, point, elevation), RTNORM);
  EXPECT_NEAR(elevation, 900, 1e-6);
}

TEST_F(EditInput, BreakAnswersAndTheRebarWarning) {
  AcDbObjectId group, zz;
  // Three rows at y = 0, 6000 and 12000 hold the grouped spans, a loose beam and an arched one, so
  // the y of a pick chooses which kind of beam a case works on.
  const AcArray<AcDbObjectId> spans = multiSpan(2, group, zz);
  const AcDbObjectId loose = addBeam(0, 6000, 6000, 6000);
  auto* arched = new CKxAcLiang(AcGePoint3d(0, 12000, 0), AcGePoint3d(6000, 12000, 0));
  arched->SetComId(beam(101));
  arched->SetLiangType(CKxAcLiang::LT_GLIANG);
  arched->SetGongGao(500);
  testkit::appendToModelSpace(db_, arched);
  struct Case {
    const char* name;
    std::string script;
    int code;
    wchar_t mode;
    int points;
    bool grouped;  // the group still stands afterwards
    const wchar_t* message;
  };
  // The order counts: the last case dissolves the group that the cases before it expect to stand.
  // "Yes, then Esc at a point" shows that the Yes alone does not dissolve it; that waits until the
  // points are complete. The loose beam brings no warning, so its scripts hold no yes or no. An
  // Enter at the mode means B.
  const std::vector<Case> cases = {
      // 0.6 x 300 from the line is refused; 0.4 x 300 is taken at the line.
      {"by hand", "pick 3000,6000\n\n2000,6180\n2000,6120\n4000,6000\n\n", RTNORM, L'B', 2, true, L"\n点不在范围内,请重新选择"},
      {"by hand, no point", "pick 3000,6000\nB\n\n", RTNORM, L'B', 0, true, nullptr},
      {"at every crossing", "pick 3000,6000\nA\n", RTNORM, L'A', 0, true, nullptr},
      {"an arched beam is asked again", "pick 3000,12000\npick 3000,6000\nA\n", RTNORM, L'A', 0, true, L"不能选择拱梁!"},
      {"Esc at the mode", "pick 3000,6000\n*cancel*\n", RTCAN, 0, 0, true, nullptr},
      {"No to the warning", "pick 3000,0\nno\n", RTCAN, 0, 0, true, nullptr},
      {"Yes, then Esc at a point", "pick 3000,0\nyes\nB\n2000,0\n*cancel*\n", RTCAN, L'B', 1, true, nullptr},
      {"Yes and a break", "pick 3000,0\nyes\nB\n2000,0\n\n", RTNORM, L'B', 1, false, nullptr},
  };
  for (const Case& c : cases) {
    testkit::startScript(c.script);
    AcDbObjectId picked;
    // Starts at 0, so a step left before the mode is chosen can be told from one left after it,
    // which hands back B together with RTCAN.
    wchar_t mode = 0;
    AcArray<AcGePoint3d> points;
    EXPECT_EQ(inter().GetBreakLiang(picked, mode, points), c.code) << c.name;
    EXPECT_EQ(mode, c.mode) << c.name;
    EXPECT_EQ(points.length(), c.points) << c.name;
    EXPECT_EQ(GroupFun::IsGroupId(group), c.grouped) << c.name;
    if (c.message) {
      EXPECT_TRUE(printed(c.message)) << c.name;
    }
  }
  // The group went with the span entity only.
  for (const AcDbObjectId& s : spans) EXPECT_TRUE(KxFun::ent::IsObjectValid(s));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(zz));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(loose));
}

// Only beam groups are dissolved, and of their members only what is no beam goes: a ring beam
// in a beam group stays, and a group that is no beam group keeps all its members.
TEST_F(EditInput, DissolvingKeepsBeamsOfEveryKindAndOtherGroups) {
  const AcDbObjectId a = addBeam(0, 0, 6000, 0);
  // A beam of a derived class in the same group: a test for the plain beam class alone would take
  // it for a foreign member and erase it with the span entity.
  const AcDbObjectId ring = addBeam<CKxAcQuanLiang>(6000, 0, 12000, 0, beam(105));
  auto* z = new CKxAcLiangZZ();
  z->AddKua(CKxAcLiangKua(AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0)));
  const AcDbObjectId zz = testkit::appendToModelSpace(db_, z);
  AcArray<AcDbObjectId> members;
  members.append(a);
  members.append(ring);
  members.append(zz);
  AcDbObjectId beamGroup;
  // Stops the test on failure, since without this group the checks on what dissolving it keeps
  // would mean nothing.
  ASSERT_EQ(logic().GroupLiang(members, beamGroup), 1);

  const AcDbObjectId b = addBeam(0, 6000, 6000, 6000);
  const AcDbObjectId wall = testkit::appendToModelSpace(db_, new CKxAcWall(AcGePoint3d(0, 7000, 0), AcGePoint3d(6000, 7000, 0)));
  AcArray<AcDbObjectId> other;
  other.append(b);
  other.append(wall);
  AcDbObjectId otherGroup;
  ASSERT_EQ(GroupFun::createGroup(other, L"SOMETHING_ELSE", otherGroup), 1);

  // The script is empty, so a question would find no answer. The step has to return 1 by itself
  // for a beam whose group is no beam group.
  testkit::startScript("");
  EXPECT_EQ(inter().ConfirmRemoveGJ(b), 1);
  EXPECT_FALSE(asked(L"该梁存在钢筋"));
  EXPECT_TRUE(GroupFun::IsGroupId(otherGroup));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(wall));

  testkit::startScript("yes\n");
  EXPECT_EQ(inter().ConfirmRemoveGJ(a), 1);
  EXPECT_FALSE(GroupFun::IsGroupId(beamGroup));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(a));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(ring));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(zz));

  // Joining over the other group asks nothing and leaves it.
  testkit::startScript("pick 3000,6000\n\n");
  AcArray<AcDbObjectId> beams;
  EXPECT_EQ(inter().SelJoinLiang(beams), RTNORM);
  EXPECT_FALSE(asked(L"如果有梁存在钢筋"));
  EXPECT_TRUE(GroupFun::IsGroupId(otherGroup));
}

TEST_F(EditInput, AreaBreakAndJoinSelections) {
  AcDbObjectId group, zz;
  multiSpan(2, group, zz);
  auto* arched = new CKxAcLiang(AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0));
  arched->SetComId(beam(101));
  arched->SetLiangType(CKxAcLiang::LT_GLIANG);
  arched->SetGongGao(500);
  // The window of each case below covers this arched beam at y = 3000 as well, so its absence from
  // the result shows that the selection filters it out.
  const AcDbObjectId arch = testkit::appendToModelSpace(db_, arched);
  struct Case {
    const char* name;
    bool join;
    const char* answer;
    int code;
    bool grouped;
  };
  // The join with Yes has to come last, as it dissolves the group the other three expect to find.
  // The same Yes in the area break returns RTNORM with the group still standing, so dissolving it
  // is left to a later step.
  const std::vector<Case> cases = {
      {"area break, No", false, "no", RTCAN, true},
      {"area break, Yes leaves the group to the break", false, "yes", RTNORM, true},
      {"join, No", true, "no", RTCAN, true},
      {"join, Yes dissolves the group", true, "yes", RTNORM, false},
  };
  for (const Case& c : cases) {
    testkit::startScript(std::string("window -500,-500 12500,3500\n\n") + c.answer + "\n");
    AcArray<AcDbObjectId> beams;
    const int rc = c.join ? inter().SelJoinLiang(beams) : inter().SelBreakAreaLiang(beams);
    EXPECT_EQ(rc, c.code) << c.name;
    EXPECT_FALSE(beams.contains(arch)) << c.name;
    EXPECT_EQ(GroupFun::IsGroupId(group), c.grouped) << c.name;
  }
}

TEST_F(EditInput, SelectionsAnswerTheSelectorsCodes) {
  AcDbObjectId group, zz;
  const AcArray<AcDbObjectId> spans = multiSpan(2, group, zz);
  struct Case {
    const char* name;
    std::function<int(AcArray<AcDbObjectId>&)> step;
    std::string script;
    int code;
    int beams;
  };
  // The counts show what each selector adds or drops. One picked span returns 2 beams, as its
  // group comes along. The crossing box touches two beams and the span entity, yet 2 are returned.
  // The reverse step ends with its pick, while the section and same-line scripts need an empty
  // line to finish the selection.
  const std::vector<Case> cases = {
      {"reverse: a span brings its group", [](auto& b) { return inter().SelLiang_ChangeDirc(b); }, "pick 3000,0\n", RTNORM, 2},
      {"reverse: Esc", [](auto& b) { return inter().SelLiang_ChangeDirc(b); }, "*cancel*\n", RTCAN, 0},
      {"section: the span entity is refused", [](auto& b) { return inter().SelLiang_ChangeJM(b); }, "crossing -100,-100 12100,100\n\n", RTNORM, 2},
      {"section: Enter", [](auto& b) { return inter().SelLiang_ChangeJM(b); }, "\n", RTNONE, 0},
      {"same line: the group", [](auto& b) { return inter().SelLiang_SameLine(b); }, "pick 3000,0\n\n", RTNORM, 2},
      {"fold points: Esc", [](auto& b) { return inter().SelLiang_ZDian(b); }, "*cancel*\n", RTCAN, 0},
  };
  for (const Case& c : cases) {
    testkit::startScript(c.script);
    AcArray<AcDbObjectId> beams;
    EXPECT_EQ(c.step(beams), c.code) << c.name;
    EXPECT_EQ(beams.length(), c.beams) << c.name;
  }
}

// The section dialog keeps the rectangular beams of a pick; typed-ahead input after its own
// pick cancels it.
TEST_F(EditInput, SectionDialogKeepsRectangularBeams) {
  // A beam component whose section is no rectangle (no width and height pair).
  CProjectData::Component round = *CProjectData::Instance().component(beam(102));
  // The copy gets a new id before it is added, so the component it came from keeps its section and
  // the third beam, which uses it, stays rectangular.
  round.id = 90;
  round.attributes[L"Vector_ParmType"].erase(L"Length");
  CProjectData::Instance().addComponent(round);
  addBeam(0, 0, 6000, 0);
  addBeam(0, 3000, 6000, 3000, round.id);
  const AcDbObjectId c = addBeam(0, 6000, 6000, 6000, beam(102));
  // The window takes all three beams and the dialog keeps two. Inside the dialog, button 211
  // starts a further pick at (3000,6000), and the pending mark after it stands for the typed-ahead
  // input.
  testkit::startScript(
      "CHANGEJM_LIANG\nwindow -500,-500 6500,6500\n\n"
      "dialog 204\nshow 244\nshow 209\nshow 210\nclick 211\nend\npick 3000,6000\n\n*pending*\n");
  script::InputQueue::instance().take();
  CCmdsLiangCommands::Instance()->OnChangeJMLiang();
  auto& t = script::Transcript::instance();
  EXPECT_TRUE(t.contains("dialog", L"\"已选中2个矩形梁\""));
  // The two controls show the height of 600 and the width of 300 that addBeam gives.
  EXPECT_TRUE(t.contains("dialog", L"control 209: \"600\""));
  EXPECT_TRUE(t.contains("dialog", L"control 210: \"300\""));
  // 2 is the Windows result for Cancel.
  EXPECT_TRUE(t.contains("dialog", L"closed: 2"));
  CKxAcLiang* l = nullptr;
  // This beam was in the window and was also picked from inside the dialog, so it is the one to
  // show that cancelling leaves the drawing as it was.
  ASSERT_EQ(acdbOpenObject(l, c, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(l->IsBJM());
  l->close();
}

}  // namespace
