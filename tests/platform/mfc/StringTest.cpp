// Wide strings holding Chinese, the formatter, and the runtime's text-to-number conversions.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "mfc/CException.h"
#include "mfc/CString.h"
#include "mfc/Crt.h"

// Checks CString conversion, formatting, trimming, slicing, editing, tokenizing and buffer access,
// then the _wto number parsers, mostly against literal results. Each test builds its own strings
// and shares no state with the others. Lengths and positions count characters, not UTF-8 bytes, so
// an ideograph is one step. Slices clamp bad positions and searches answer -1, while GetAt past
// the end throws.
TEST(CString, ChineseTextKeepsCharactersAcrossConversions) {
  CString narrow("随属性");  // UTF-8 in, one character per ideograph
  CString wide(L"随属性");
  EXPECT_EQ(narrow, wide);
  EXPECT_EQ(narrow.GetLength(), 3);
  EXPECT_EQ(narrow.utf8(), "随属性");
  EXPECT_EQ(CString(L"顶标高") + L"=" + CString("3000"), L"顶标高=3000");
}

TEST(CString, FormatTakesWideTextForPercentSAndNumbersByType) {
  struct Case {
    CString got;
    const wchar_t* want;
  };
  // Arguments are taken by value, so arrays decay to pointers: buffer and writable below both
  // reach Format as wchar_t*.
  auto f = [](auto... a) {
    CString s;
    s.Format(a...);
    return s;
  };
  const CString label(L"矩形梁");
  const Case cases[] = {
      {f(L"已选中%d个%s", 2, label), L"已选中2个矩形梁"},
      {f(L"%ls|%S|%hs", L"宽", "高", "长"), L"宽|高|长"},
      {f(L"%.3f", 2.0 / 3), L"0.667"},
      {f(L"%g %g", 3300.0, 0.5), L"3300 0.5"},
      {f(L"%5d|%-5d|%05d", 42, 42, 42), L"   42|42   |00042"},
      {f(L"%x %X %u", 255u, 255, 7u), L"ff FF 7"},
      {f(L"%*d", 4, 7), L"   7"},
      {f(L"%.2s", L"截面随属性"), L"截面"},
      {f(L"%c%c", L'梁', 65), L"梁A"},
      {f(L"100%%"), L"100%"},
      {f(L"%I64d %lld %ld", 5LL, 6LL, 7L), L"5 6 7"},
      // Mismatches stay readable instead of reading the wrong bytes.
      {f(L"%d", 2.9), L"2"},
      {f(L"%.1f", 3), L"3.0"},
      {f(L"%d and %d", 1), L"1 and "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  wchar_t buffer[8] = L"缓冲";
  wchar_t* writable = buffer;
  EXPECT_EQ(f(L"%s%s", buffer, writable), L"缓冲缓冲");  // writable texts are texts, not pointers
  CString s(L"a");
  s.AppendFormat(L"-%d-%s", 1, L"梁");
  EXPECT_EQ(s, L"a-1-梁");
}

TEST(CString, TrimFindAndSlices) {
  CString s(L" \t 居中 \n");
  s.Trim();
  EXPECT_EQ(s, L"居中");
  CString t(L"xx梁xx");
  t.Trim(L'x');
  EXPECT_EQ(t, L"梁");
  // The argument is a set of characters, not a suffix: the last '-' goes, then '+', and the
  // leading dashes stay because only the right end is trimmed.
  CString u(L"--梁+-");
  u.TrimRight(L"+-");
  EXPECT_EQ(u, L"--梁");

  // The character 梁 stands at positions 2 and 6, so a search starting at 3 passes over the first
  // one.
  const CString w(L"基础梁和地框梁");
  EXPECT_EQ(w.Find(L'梁'), 2);
  EXPECT_EQ(w.Find(L'梁', 3), 6);
  EXPECT_EQ(w.Find(L"地框"), 4);
  EXPECT_EQ(w.Find(L'梁', 99), -1);
  EXPECT_EQ(w.Find(L"柱"), -1);
  EXPECT_EQ(w.ReverseFind(L'梁'), 6);
  EXPECT_EQ(w.Mid(2, 2), L"梁和");
  EXPECT_EQ(w.Mid(5), L"框梁");
  // Slices clamp instead of reading outside.
  EXPECT_EQ(w.Mid(-3, 2), L"基础");
  EXPECT_EQ(w.Mid(6, 100), L"梁");
  EXPECT_EQ(w.Mid(100), L"");
  EXPECT_EQ(w.Left(100), w);
  EXPECT_EQ(w.Right(2), L"框梁");
  EXPECT_EQ(w.Right(-1), L"");
  EXPECT_EQ(CString(L"123abc").SpanIncluding(L"0123456789"), L"123");
}

TEST(CString, EditingOperations) {
  CString s(L"梁A梁B梁");
  EXPECT_EQ(s.Replace(L"梁", L"柱子"), 3);
  EXPECT_EQ(s, L"柱子A柱子B柱子");
  // An empty search text matches nothing and leaves the string alone.
  EXPECT_EQ(s.Replace(L"", L"x"), 0);
  EXPECT_EQ(s.Remove(L'子'), 3);
  EXPECT_EQ(s, L"柱A柱B柱");
  // Insert and Delete return the new length. From five characters: "柱A柱B柱!" is 6, a leading '<'
  // makes 7, deleting two at position 1 leaves "<柱B柱!" with 5, and deleting from position 4 drops
  // the '!' to give 4.
  EXPECT_EQ(s.Insert(100, L"!"), 6);  // past the end: appended
  EXPECT_EQ(s.Insert(0, L'<'), 7);
  EXPECT_EQ(s.Delete(1, 2), 5);
  EXPECT_EQ(s.Delete(4, 100), 4);
  EXPECT_EQ(s, L"<柱B柱");
  s.MakeLower();
  EXPECT_EQ(s, L"<柱b柱");
  s.MakeUpper();
  EXPECT_EQ(s, L"<柱B柱");
  s.SetAt(0, L'>');
  EXPECT_EQ(s.GetAt(0), L'>');
  try {
    // The length is the first index that is not valid. The exception arrives as a pointer, so the
    // handler has to release it with Delete.
    s.GetAt(s.GetLength());
    ADD_FAILURE() << "GetAt past the end";
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
    e->Delete();
  }
}

TEST(CString, TokenizeWalksTokensAndEndsWithMinusOne) {
  const CString s(L";;101;梁;;202");
  std::vector<CString> got;
  int pos = 0;
  // Runs of separators yield no empty tokens. The position turns -1 only on the call after the
  // last token, so "202" is still collected.
  for (CString tok = s.Tokenize(L";", pos); pos != -1; tok = s.Tokenize(L";", pos)) got.push_back(tok);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1], L"梁");
  EXPECT_EQ(got[2], L"202");
}

TEST(CString, BufferAndComparisons) {
  CString s;
  wchar_t* p = s.GetBuffer(10);
  p[0] = L'梁';
  p[1] = L'1';
  // ReleaseBuffer is called without a length and finds the end by this terminator, which gives 2.
  p[2] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"梁1");
  EXPECT_EQ(s.GetLength(), 2);

  EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
  EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
  EXPECT_GT(CString(L"梁").Compare(L"柱"), 0);  // by code: 梁 U+6881 after 柱 U+67F1
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
  EXPECT_TRUE(CString(L"梁") != L"柱");
  std::map<CString, int> m{{CString(L"柱"), 1}, {CString(L"梁"), 2}};
  EXPECT_EQ(m.begin()->second, 1);
  // The temporary ends with this statement, so raw may be compared with null but not read.
  const wchar_t* raw = CString(L"x");  // the conversion to a plain wide text
  EXPECT_NE(raw, nullptr);
}

TEST(Crt, TextToNumberReadsTheLeadingNumberOrGivesZero) {
  struct Case {
    const wchar_t* text;
    double real;
    int integer;
  };
  // The integer parser stops where the real one goes on: "1e3" is 1000 as a real but 1 as an
  // integer. An exponent without digits is dropped, and hexadecimal and "inf" are not accepted.
  const Case cases[] = {
      {L"3000", 3000, 3000},      {L"  -12.5mm", -12.5, -12}, {L"随属性", 0, 0},
      {L"", 0, 0},                {L"abc12", 0, 0},          {L"1e3", 1000, 1},
      {L"1e", 1, 1},              {L".5", 0.5, 0},           {L"+7", 7, 7},
      {L"0x1A", 0, 0},            {L"inf", 0, 0},            {L"-", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(_wtof(c.text), c.real) << "text \"" << CString(c.text).utf8() << "\"";
    EXPECT_EQ(_wtoi(c.text), c.integer) << "text \"" << CString(c.text).utf8() << "\"";
  }
  EXPECT_EQ(_wtof(nullptr), 0);
  EXPECT_EQ(_wtoi(L"99999999999"), INT_MAX);
  EXPECT_EQ(_wtoi(L"-99999999999"), INT_MIN);
  // Values out of range clamp. The long version keeps to 32 bits as well, the width of long on
  // Windows, while _wtoi64 returns the full number.
  EXPECT_EQ(_wtol(L"-99999999999"), INT_MIN);
  EXPECT_EQ(_wtoi64(L"99999999999"), 99999999999LL);
}
