// Command-line input from the script: the result code of every prompt kind for every kind of
// answer, keywords, flags, relative points, the end of the script and command-line output.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arx/ed/Editor.h"
#include "arx/ed/Keywords.h"
#include "arx/ed/Printf.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/TestKit.h"

namespace {

// Feeds scripted answers to the command-line prompts and checks the result codes, the values and
// the transcript. The ask helper runs a single prompt on a fresh script for the table of cases,
// while the other tests call the prompts directly where several calls depend on shared state, such
// as the last point or the armed flags. Flags and keywords are set after the script is started and
// just before the prompt that uses them up. Keyword matching and text formatting are tested
// without the queue.
enum class Ask { Point, Dist, Real, Int, Kword, String, Text };

struct Answer {
  int code;
  double value = 99;  // untouched unless the prompt answers RTNORM
  std::wstring text = L"untouched";
};

Answer ask(Ask kind, const wchar_t* keywords, const std::string& script) {
  testkit::startScript(script);
  if (keywords) acedInitGet(0, keywords);
  // Starts with an error code, so a kind without a branch below could not pass for an answered
  // prompt.
  Answer a{RTERROR};
  // Filled beforehand, so the table can tell a prompt that wrote an empty text from one that wrote
  // nothing.
  ACHAR buf[133] = L"untouched";
  switch (kind) {
    case Ask::Point: {
      // Starts at 99 like Answer::value, so a point that was not set shows up as the untouched
      // value. Only x is handed on.
      AcGePoint3d p(99, 99, 99);
      a.code = acedGetPoint(nullptr, L"\npoint: ", p);
      a.value = p.x;
      break;
    }
    case Ask::Dist: a.code = acedGetDist(nullptr, L"\ndist: ", a.value); break;
    case Ask::Real: a.code = acedGetReal(L"\nreal: ", a.value); break;
    case Ask::Int: {
      int i = 99;
      a.code = acedGetInt(L"\nint: ", i);
      a.value = i;
      break;
    }
    case Ask::Kword: a.code = acedGetKword(L"\nkword: ", buf); break;
    case Ask::String: a.code = acedGetString(0, L"\nstring: ", buf); break;
    case Ask::Text: a.code = acedGetString(1, L"\ntext: ", buf); break;
  }
  if (kind == Ask::Kword || kind == Ask::String || kind == Ask::Text) a.text = buf;
  // A keyword given at a point, distance or number prompt is announced by the code alone, and its
  // text has to be fetched separately. The keyword prompt answers RTNORM and fills buf itself.
  if (a.code == RTKWORD) {
    acedGetInput(buf);
    a.text = buf;
  }
  return a;
}

class EditorInput : public ::testing::Test {
 protected:
  // Drops flags and keywords that an earlier test armed without a prompt using them up.
  void SetUp() override { acedInitGet(0, nullptr); }
  void TearDown() override { testkit::startScript(""); }
  static int count(const char* kind) { return static_cast<int>(script::Transcript::instance().texts(kind).size()); }
};

struct Case {
  const char* name;
  Ask kind;
  const wchar_t* keywords;
  const char* script;
  int code;
  double value;
  // Null means that the text is not compared.
  const wchar_t* text;
  // The number of answers the prompt turns down before it accepts one or ends.
  int refusals;
};

TEST_F(EditorInput, CodesPerPromptKind) {
  const Case cases[] = {
      {"point entered", Ask::Point, nullptr, "10,20", RTNORM, 10, nullptr, 0},
      {"point as a pick", Ask::Point, nullptr, "pick 7,1", RTNORM, 7, nullptr, 0},
      {"point Enter", Ask::Point, nullptr, "\n", RTNONE, 99, nullptr, 0},
      {"point Esc", Ask::Point, nullptr, "*cancel*", RTCAN, 99, nullptr, 0},
      {"point keyword", Ask::Point, L"Line Arc", "a", RTKWORD, 99, L"Arc", 0},
      {"point word refused", Ask::Point, nullptr, "abc\n5,5", RTNORM, 5, nullptr, 1},
      {"point number refused", Ask::Point, nullptr, "12\n*cancel*", RTCAN, 99, nullptr, 1},
      {"point window refused", Ask::Point, nullptr, "window 0,0 1,1\n3,3", RTNORM, 3, nullptr, 1},
      {"dist number", Ask::Dist, nullptr, "25", RTNORM, 25, nullptr, 0},
      {"dist two points", Ask::Dist, nullptr, "0,0\n3,4", RTNORM, 5, nullptr, 0},
      {"dist Esc at second point", Ask::Dist, nullptr, "0,0\n*cancel*", RTCAN, 99, nullptr, 0},
      {"dist Enter", Ask::Dist, nullptr, "\n", RTNONE, 99, nullptr, 0},
      {"dist word refused", Ask::Dist, nullptr, "far\n8", RTNORM, 8, nullptr, 1},
      {"real number", Ask::Real, nullptr, "2.5", RTNORM, 2.5, nullptr, 0},
      {"real point refused", Ask::Real, nullptr, "1,1\n3", RTNORM, 3, nullptr, 1},
      {"real keyword", Ask::Real, L"L", "l", RTKWORD, 99, L"L", 0},
      {"real Esc", Ask::Real, L"L", "*cancel*", RTCAN, 99, nullptr, 0},
      {"int fraction refused", Ask::Int, nullptr, "2.5\n7", RTNORM, 7, nullptr, 1},
      {"int Enter", Ask::Int, nullptr, "\n", RTNONE, 99, nullptr, 0},
      {"kword abbreviation", Ask::Kword, L"A B", "b", RTNORM, 99, L"B", 0},
      {"kword whole word", Ask::Kword, L"Auto Manual", "manual", RTNORM, 99, L"Manual", 0},
      {"kword Enter", Ask::Kword, L"A B", "\n", RTNONE, 99, L"untouched", 0},
      {"kword unknown refused", Ask::Kword, L"A B", "x\nA", RTNORM, 99, L"A", 1},
      {"kword point refused", Ask::Kword, L"A B", "1,1\n*cancel*", RTCAN, 99, L"untouched", 1},
      {"kword without list", Ask::Kword, nullptr, "anything", RTNORM, 99, L"anything", 0},
      {"string ends at a blank", Ask::String, nullptr, "hello world", RTNORM, 99, L"hello", 0},
      {"text keeps blanks", Ask::Text, nullptr, "hello world", RTNORM, 99, L"hello world", 0},
      {"text Enter is empty", Ask::Text, nullptr, "\n", RTNORM, 99, L"", 0},
      {"text Esc", Ask::Text, nullptr, "*cancel*", RTCAN, 99, L"untouched", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = ask(c.kind, c.keywords, c.script);
    EXPECT_EQ(a.code, c.code);
    EXPECT_DOUBLE_EQ(a.value, c.value);
    if (c.text) {
      EXPECT_EQ(a.text, c.text);
    }
    // Each refusal prints a message and asks again.
    EXPECT_EQ(count("print"), c.refusals);
    // A distance given by points asks for a second point, which adds one prompt. The rfind call
    // tests whether the script starts with 0,0: "0,0" and "3,4" take 2 prompts without a refusal,
    // and "far" and "8" take 2 with one.
    EXPECT_EQ(count("prompt"), 1 + c.refusals + (c.kind == Ask::Dist && std::string(c.script).rfind("0,0", 0) == 0));
  }
}

TEST_F(EditorInput, PromptsAndKeywordsAreRecorded) {
  testkit::startScript("A");
  acedInitGet(0, L"A B");
  ACHAR buf[133];
  ASSERT_EQ(acedGetKword(L"\n选择[自动(A)/手工(B)]<B>:", buf), RTNORM);
  const auto& e = script::Transcript::instance().entries();
  // Stops the test here if there are too few entries, since the lines below index the first three.
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e[0].kind, "prompt");
  EXPECT_EQ(e[0].text, L"\n选择[自动(A)/手工(B)]<B>:");
  EXPECT_EQ(e[1].kind, "keywords");
  EXPECT_EQ(e[1].text, L"A B");
  EXPECT_EQ(e[2].kind, "input");
}

TEST_F(EditorInput, KeywordsAreArmedForOneCallOnly) {
  testkit::startScript("L\nL\n4");
  acedInitGet(0, L"L");
  double h = 0;
  EXPECT_EQ(acedGetReal(L"\nh: ", h), RTKWORD);
  // The second ask has no keywords: "L" is refused, 4 answers.
  EXPECT_EQ(acedGetReal(L"\nh: ", h), RTNORM);
  EXPECT_DOUBLE_EQ(h, 4);
  EXPECT_EQ(count("keywords"), 1);
  EXPECT_EQ(count("print"), 1);
}

TEST_F(EditorInput, FlagsRefuseNullZeroAndNegative) {
  // Enter is refused by RSG_NONULL and -3 by RSG_NONEG, which makes two messages. The 0 is
  // accepted and the 2 is not read.
  testkit::startScript("\n-3\n0\n2");
  acedInitGet(RSG_NONULL | RSG_NONEG, nullptr);
  double v = 9;
  EXPECT_EQ(acedGetReal(L"\nv: ", v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 0);  // zero is allowed without RSG_NOZERO
  EXPECT_EQ(count("print"), 2);

  testkit::startScript("0\n-1");
  // The flags of the first prompt are used up, so they are set again for each prompt that needs
  // them.
  acedInitGet(RSG_NOZERO, nullptr);
  EXPECT_EQ(acedGetDist(nullptr, L"\nd: ", v), RTNORM);
  EXPECT_DOUBLE_EQ(v, -1);  // only zero is refused

  // The first two points are equal and their distance 0 is refused, after which the prompt begins
  // again with a new first point. From 0,0 to 6,8 is 10.
  testkit::startScript("0,0\n0,0\n0,0\n6,8");
  acedInitGet(RSG_NOZERO, nullptr);
  EXPECT_EQ(acedGetDist(nullptr, L"\nd: ", v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 10);  // the zero distance of two equal points is refused
}

TEST_F(EditorInput, OtherInputAnswersAsKeyword) {
  testkit::startScript("whatever");
  // With RSG_OTHER a text that is neither a point nor a listed keyword is handed to the caller and
  // not refused.
  acedInitGet(RSG_OTHER, L"A");
  AcGePoint3d p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\np: ", p), RTKWORD);
  ACHAR buf[133];
  ASSERT_EQ(acedGetInput(buf), RTNORM);
  EXPECT_STREQ(buf, L"whatever");
}

TEST_F(EditorInput, RelativePointsFollowTheLastPoint) {
  // The offsets add up: 10,10 and @5,0 give 15,10, then @0,2,1 gives 15,12,1. The distance prompt
  // starts anew at 0,0, and @3,4 lies 5 from there.
  testkit::startScript("10,10\n@5,0\n@0,2,1\n0,0\n@3,4");
  AcGePoint3d p;
  ASSERT_EQ(acedGetPoint(nullptr, L"\np: ", p), RTNORM);
  ASSERT_EQ(acedGetPoint(&p, L"\np: ", p), RTNORM);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(15, 10, 0)));
  ads_point q;
  // No base point is passed, so the offset can only be counted from the last point entered.
  ASSERT_EQ(acedGetPoint(nullptr, L"\np: ", q), RTNORM);
  EXPECT_DOUBLE_EQ(q[X], 15);
  EXPECT_DOUBLE_EQ(q[Y], 12);
  EXPECT_DOUBLE_EQ(q[Z], 1);
  // Points given at a distance prompt move the last point as well.
  double d = 0;
  ASSERT_EQ(acedGetDist(nullptr, L"\nd: ", d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 5);
  auto& queue = script::InputQueue::instance();
  EXPECT_DOUBLE_EQ(queue.lastX, 3);
  EXPECT_DOUBLE_EQ(queue.lastY, 4);
}

TEST_F(EditorInput, DistanceFromABasePoint) {
  // From the base 1,-1 the first point is 3 across and 4 up, which is 5. The second has the same
  // plan position but a height of 12, and in space its distance would be 13.
  testkit::startScript("4,3\n4,3,12");
  AcGePoint3d base(1, -1, 0);
  double d = 0;
  ASSERT_EQ(acedGetDist(&base, L"\nd: ", d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 5);
  acedInitGet(RSG_2D, nullptr);
  ASSERT_EQ(acedGetDist(&base, L"\nd: ", d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 5);  // measured in plan
}

TEST_F(EditorInput, EndOfScriptCancelsOnceThenFailsTheRun) {
  // The first prompt on the empty script gets a cancel, so that a command can end in the usual
  // way. Only a further prompt is recorded as a failure.
  testkit::startScript("");
  auto& queue = script::InputQueue::instance();
  double v = 1;
  EXPECT_EQ(acedGetReal(L"\nv: ", v), RTCAN);
  EXPECT_TRUE(queue.ranOut());
  EXPECT_TRUE(queue.failures().empty());
  AcGePoint3d p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\np: ", p), RTCAN);
  EXPECT_EQ(queue.failures().size(), 1u);
  // The cancelled prompt must leave the caller's value as it was.
  EXPECT_DOUBLE_EQ(v, 1);
}

TEST_F(EditorInput, InputPendingTakesOnlyItsMarker) {
  testkit::startScript("*pending*\nnext");
  EXPECT_EQ(acedIsInputPending(), 1);
  EXPECT_EQ(acedIsInputPending(), 0);
  // The second call found no marker and left the next answer in the queue.
  EXPECT_EQ(script::InputQueue::instance().size(), 1u);
}

TEST(Keywords, MatchRules) {
  // The capitals are the least that must be typed, and more letters may follow up to the whole
  // word. So LType takes "lt" but not "l" or "ltypes", and eXit takes "x" but not "ex". A keyword
  // without capitals needs the whole word, and an empty text matches nothing.
  struct M {
    const wchar_t* keyword;
    const wchar_t* typed;
    bool match;
  } cases[] = {
      {L"LType", L"lt", true},   {L"LType", L"LTYP", true}, {L"LType", L"l", false},
      {L"LType", L"ltypes", false}, {L"eXit", L"x", true},   {L"eXit", L"EXIT", true},
      {L"eXit", L"ex", false},   {L"none", L"none", true},  {L"none", L"no", false},
      {L"A", L"a", true},        {L"A", L"", false},
  };
  for (const M& m : cases) {
    SCOPED_TRACE(std::wstring(m.keyword) + L" / " + m.typed);
    EXPECT_EQ(AcEdKeywordList::matches(m.keyword, m.typed), m.match);
  }
}

TEST(Keywords, ListOrderGlobalNamesAndWholeWords) {
  // The names after the underscore belong to the keywords before it by position, so ARC leads to
  // index 2. They do not add to the size.
  AcEdKeywordList list(L"Line LType Arc _ LINE LTYPE ARC");
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.match(L"l"), 0);       // the first keyword whose capitals match
  EXPECT_EQ(list.match(L"lt"), 1);
  EXPECT_EQ(list.match(L"_arc"), 2);    // a global name
  EXPECT_EQ(list.match(L"circle"), -1);
  AcEdKeywordList whole(L"Ab A");
  EXPECT_EQ(whole.match(L"a"), 1);      // a whole word beats an abbreviation
}

TEST(Printf, WideConventionsAndRecording) {
  EXPECT_EQ(acutFormat(L"%s=%d %.2f%%", L"宽", 3, 1.5), L"宽=3 1.50%");
  // In a wide format %s takes wide text and %S narrow text. The width 5 puts three blanks before
  // the two letters.
  EXPECT_EQ(acutFormat(L"[%S|%c|%5s]", "narrow", L'梁', L"ab"), L"[narrow|梁|   ab]");
  // 1 << 40 needs more than 32 bits, so a format that read only an int would show another number.
  EXPECT_EQ(acutFormat(L"%I64d %ls", static_cast<long long>(1) << 40, L"x"), L"1099511627776 x");
  // Cleared so that the first print entry is the one made by the next call.
  script::Transcript::instance().clear();
  acutPrintf(L"\n%s\n", L"不能创建对话框.");
  EXPECT_EQ(script::Transcript::instance().texts("print").at(0), L"\n不能创建对话框.\n");
  // Long enough to show that the result is not cut to a short fixed length.
  std::wstring longText(5000, L'x');
  EXPECT_EQ(acutFormat(L"%s", longText.c_str()).size(), 5000u);
}

}  // namespace
