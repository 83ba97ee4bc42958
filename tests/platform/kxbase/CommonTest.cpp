// The common number and text functions, the module tracker and the module reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KxArxBase/KxFunOth.h"
#include "KxBaseClass/KxCommon.h"
#include "KxBaseClass/ModuleTracker.h"
#include "script/Transcript.h"

namespace {

TEST(CompareDbl, ToleranceIsAbsoluteAndItsBoundaryCountsAsEqual) {
  struct Case {
    double a, b;
    int expect;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A gap of 1e-6 is still equal and 2e-6 is not. Near 1e6 the same limit applies, so it does not
  // grow with the values. NaN on either side gives 1, so swapping the arguments does not flip the
  // sign there.
  const std::vector<Case> cases = {
      {0, 0, 0},          {0, 1e-6, 0},        {0, -1e-6, 0},      {0, 2e-6, -1},  {2e-6, 0, 1},
      {1e6, 1e6 + 5e-7, 0}, {1e6, 1e6 + 1e-5, -1}, {-3, -2, -1},      {nan, 0, 1},   {0, nan, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(kxcommon::CompareDbl(c.a, c.b), c.expect) << c.a << " vs " << c.b;
}

TEST(NumberTexts, SimpleStrAndCStr) {
  struct Case {
    double value;
    int decimals;
    const wchar_t* expect;
  };
  // Halves round away from zero: 2.0005 becomes 2.001 and -1.25 becomes -1.3. Trailing zeros of
  // the fraction go, zeros of a whole number such as 1200 stay, and a value rounded to zero loses
  // its minus sign. A count of -1 decimals rounds -2.5 to -3, a whole number.
  const std::vector<Case> cases = {
      {1.0, 3, L"1"},       {1.5, 3, L"1.5"},      {1.23456, 3, L"1.235"}, {2.0005, 3, L"2.001"},
      {-1.25, 1, L"-1.3"},  {-0.0004, 3, L"0"},    {100, 0, L"100"},       {1200, 3, L"1200"},
      {0.1 + 0.2, 3, L"0.3"}, {-2.5, -1, L"-3"},
  };
  for (const Case& c : cases) EXPECT_EQ(kxcommon::SimpleStr(c.value, c.decimals), c.expect) << c.value;
  EXPECT_EQ(kxcommon::CStr(1), L"1");
  EXPECT_EQ(kxcommon::CStr(-42), L"-42");
  EXPECT_EQ(kxcommon::CStr(0.125), L"0.125");
}

TEST(NumberTexts, IsNumeric) {
  struct Case {
    const wchar_t* text;
    int expect;
  };
  // Outer blanks, a sign and a point on either end are accepted, but a digit is required and an
  // exponent must be complete: "5." passes while "." and "1e" fail.
  const std::vector<Case> cases = {
      {L"0", 1},    {L"-12.5", 1}, {L" +3 ", 1}, {L".5", 1},   {L"5.", 1},     {L"1e3", 1}, {L"2.5E-2", 1},
      {L"", 0},     {L" ", 0},     {L".", 0},    {L"-", 0},    {L"1.2.3", 0},  {L"1e", 0},  {L"12a", 0},
      {L"随属性", 0}, {L"1 2", 0},   {nullptr, 0},
  };
  // The message checks for null first, because one case passes a null text.
  for (const Case& c : cases) EXPECT_EQ(kxcommon::IsNumeric(c.text), c.expect) << (c.text ? CString(c.text).utf8() : "null");
}

TEST(NumberTexts, SplitKeepsEmptyPieces) {
  CStringArray out;
  // The stale entry shows that Split clears its output. Each character of the separator list
  // splits by itself, so the text gives four pieces, the second one empty.
  out.Add(L"stale");
  kxcommon::Split(L"a;;b|c", L";|", out);
  ASSERT_EQ(out.GetSize(), 4);
  EXPECT_EQ(out[0], L"a");
  EXPECT_EQ(out[1], L"");
  EXPECT_EQ(out[3], L"c");
  kxcommon::Split(L"", L";", out);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(Equations, RealRootsAscending) {
  struct Case {
    double a, b, c;
    std::vector<double> roots;
  };
  // The order is ascending even when a is negative, a double root is reported once, and no real
  // root gives an empty list. With a = 0 the equation is linear: 2x - 4 gives 2. With b = 0 as
  // well there is nothing to solve.
  const std::vector<Case> cases = {
      {1, -3, 2, {1, 2}}, {-1, 3, -2, {1, 2}}, {1, 2, 1, {-1}}, {1, 0, 1, {}}, {0, 2, -4, {2}}, {0, 0, 5, {}},
  };
  for (const Case& c : cases) {
    CArray<double> roots;
    // A leftover value that must be gone afterwards, also in the cases without roots.
    roots.Add(99);
    EXPECT_EQ(kxcommon::GetEquationResult(c.a, c.b, c.c, roots), static_cast<int>(c.roots.size()));
    ASSERT_EQ(roots.GetSize(), static_cast<INT_PTR>(c.roots.size()));
    for (size_t i = 0; i < c.roots.size(); ++i) EXPECT_NEAR(roots[static_cast<INT_PTR>(i)], c.roots[i], 1e-12);
  }
}

TEST(Expressions, CalcEvaluatesArithmeticAndRefusesTheRest) {
  struct Case {
    const wchar_t* text;
    double value;
    bool ok;
  };
  // A refused text yields 0, so only the flag separates it from a result that really is 0.
  // Trailing letters refuse the whole text: "0.5h" is not read as 0.5.
  const std::vector<Case> cases = {
      {L"0.5*600", 300, true}, {L" 1 + 2*3 ", 7, true}, {L"-(1+2)/4", -0.75, true}, {L"2*-3", -6, true}, {L"600", 600, true},
      {L"", 0, false},         {L"1/0", 0, false},      {L"0.5h", 0, false},       {L"(1+2", 0, false}, {L"1.2.3", 0, false},
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of the expected answer, so Calc has to write it on success
    // and on refusal.
    bool ok = !c.ok;
    EXPECT_DOUBLE_EQ(kxcommon::Calc(c.text, &ok), c.value) << CString(c.text).utf8();
    EXPECT_EQ(ok, c.ok) << CString(c.text).utf8();
  }
}

TEST(ModuleTracker, RecordsEnterAndLeaveWithItsCode) {
  kxcommon::CModuleTracker::ClearLog();
  script::Transcript::instance().clear();
  HINSTANCE inst = reinterpret_cast<HINSTANCE>(0x1234);
  {
    // The trackers must be named objects, since a temporary would leave at the end of its own
    // statement. Destruction runs in reverse order, which puts the leave of 2002 at log index 2
    // and that of 1001 at index 3.
    kxcommon::CModuleTracker unload(inst, 1001);
    EXPECT_EQ(kxcommon::CModuleTracker::Active(), 1);
    kxcommon::CModuleTracker detach(inst, 2002);
  }
  EXPECT_EQ(kxcommon::CModuleTracker::Active(), 0);
  const auto& log = kxcommon::CModuleTracker::Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(log[0].entering && log[0].code == 1001);
  EXPECT_TRUE(!log[2].entering && log[2].code == 2002) << "inner scope leaves first";
  EXPECT_TRUE(!log[3].entering && log[3].code == 1001 && log[3].instance == inst);
  EXPECT_EQ(script::Transcript::instance().texts("call"),
            (std::vector<std::wstring>{L"ModuleTracker enter 1001", L"ModuleTracker enter 2002", L"ModuleTracker leave 2002",
                                       L"ModuleTracker leave 1001"}));
}

TEST(ModuleReports, LoadAndUnloadAreKeptWithTheirBuildStamp) {
  // The report list is shared state, so it is emptied first to make the indices 0 and 1 below
  // reliable.
  KxFun::oth::ClearReports();
  HINSTANCE inst = reinterpret_cast<HINSTANCE>(0x99);
  // Loading passes its build stamp as narrow text and unloading as wide text, while both kinds of
  // report hold the date as wide text.
  KxFun::oth::KxArxVersion(inst, "Jan  1 2024", "10:00:00");
  KxFun::oth::KxArxUnloadInfo(inst, L"Jan  1 2024", L"10:00:00");
  const auto& r = KxFun::oth::Reports();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(r[0].loading);
  EXPECT_FALSE(r[1].loading);
  EXPECT_EQ(r[0].date, L"Jan  1 2024");
  EXPECT_EQ(r[1].instance, inst);
}

}  // namespace
