// The format texts of the parameter grids: named types, samples with numbers, the grade letter
// and repetition, and alternatives.
#include <gtest/gtest.h>

#include "KxRegInfoOpr/KxRegOpr.h"

namespace {

TEST(CKxRegOpr, FormatTexts) {
  // A name between dollar signs stands for a type. This one takes whole numbers above zero.
  const wchar_t* positive = L"$zhengzs$";
  // A sample stands for its form and not its numbers: "2C12" passes, other letters included, but
  // the count in front is required. The plus allows repetition, and a trailing plus with nothing
  // after it fails.
  const wchar_t* bars = L"($5A6.5+$)";
  // One matching alternative is enough. The leading L is allowed in the third form alone, so
  // "LA8@100" fails without its second spacing.
  const wchar_t* stirrups = L"($A6.5@100$)|($A6.5@100/200$)|($LA6.5@100/200$)";
  struct Case {
    const wchar_t* format;
    const wchar_t* text;
    int passes;
  };
  // The last rows cover the format itself: an empty one accepts anything, one with an unclosed
  // sample refuses, and an empty alternative before the bar does not spoil the one after it.
  const Case cases[] = {
      {positive, L"240", 1},         {positive, L"0", 0},          {positive, L"120.5", 0},      {positive, L"-5", 0},
      {positive, L"", 0},            {positive, L"24 0", 0},       {bars, L"2C12", 1},           {bars, L"2C12+2C14", 1},
      {bars, L"4A6.5", 1},           {bars, L"C12", 0},            {bars, L"2C12+", 0},          {bars, L"2c12", 0},
      {bars, L"2CC12", 0},           {stirrups, L"A6@200", 1},     {stirrups, L"A8@100/200", 1}, {stirrups, L"LA8@100/200", 1},
      {stirrups, L"A8", 0},          {stirrups, L"LA8@100", 0},    {stirrups, L"A8@100/", 0},    {L"", L"anything", 1},
      {L"($A6.5", L"A6.5", 0},       {L"|$zhengzs$", L"12", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CKxRegOpr::CheckValue_Face(c.format, c.text), c.passes) << c.format << " / " << c.text;
}

}  // namespace
