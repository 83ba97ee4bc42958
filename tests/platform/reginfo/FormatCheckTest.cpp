// The format checks of values typed into dialogs: by pattern over the whole text, and by data
// type.
#include <gtest/gtest.h>

#include "KxRegInfoOpr/FrtChk.h"
#include "KxRegInfoOpr/KxRegOpr.h"

namespace {

TEST(FrtChk, PatternsMatchTheWholeText) {
  // Neither pattern allows a leading zero, a sign or a fraction. "060" fails both, since a match
  // on a part of the text such as "60" does not count, while the spaces around " 600 " are
  // ignored.
  const wchar_t* positive = L"([1-9]\\d*)";
  const wchar_t* nonNegative = L"([1-9]\\d*|0)";
  struct Case {
    const wchar_t* text;
    int positive, nonNegative;
  };
  const Case cases[] = {{L"600", 1, 1}, {L"0", 0, 1},   {L"060", 0, 0}, {L" 600 ", 1, 1}, {L"600.5", 0, 0},
                        {L"-5", 0, 0},  {L"6e2", 0, 0}, {L"", 0, 0},    {L"12a", 0, 0}};
  for (const Case& c : cases) {
    CString err;
    EXPECT_EQ(FrtChk::IsFormatOfNumeric(c.text, positive, err), c.positive) << c.text;
    EXPECT_EQ(FrtChk::IsFormatOfNumeric(c.text, nonNegative, err), c.nonNegative) << c.text;
  }
  CString err;
  // The unclosed pattern must not throw out of the check: it answers 0 and leaves a message in
  // err.
  EXPECT_EQ(FrtChk::IsFormatOfNumeric(L"1", L"([", err), 0) << "a broken pattern refuses";
  EXPECT_FALSE(err.IsEmpty());
}

TEST(CKxRegOpr, DataTypes) {
  struct Case {
    const wchar_t* text;
    int whole, positive, nonNegative;
  };
  // Type 2 takes whole numbers but refuses -1, and types 6 and 7 also take fractions. Zero
  // separates the last two: it passes 7 and fails 6, even when written as 0.0.
  const Case cases[] = {{L"3", 1, 1, 1},     {L"0", 1, 0, 1},     {L"2.5", 0, 1, 1}, {L"0.0", 0, 0, 1},
                        {L"-1", 0, 0, 0},    {L"+4", 1, 1, 1},    {L"abc", 0, 0, 0}, {L"", 0, 0, 0},
                        {L" 12 ", 1, 1, 1},  {L".5", 0, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CKxRegOpr::CheckValue_Face(2, c.text), c.whole) << c.text;
    EXPECT_EQ(CKxRegOpr::CheckValue_Face(6, c.text), c.positive) << c.text;
    EXPECT_EQ(CKxRegOpr::CheckValue_Face(7, c.text), c.nonNegative) << c.text;
  }
  // Type 3 refuses even a plain number, unlike the three types above.
  EXPECT_EQ(CKxRegOpr::CheckValue_Face(3, L"1"), 0);
}

}  // namespace
