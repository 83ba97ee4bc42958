// The script line grammar and the input queue's end-of-script rules.
#include <gtest/gtest.h>

#include "script/InputQueue.h"
#include "script/ScriptParser.h"
#include "script/Transcript.h"

using script::InputKind;

TEST(ScriptParser, LineKinds) {
  auto in = script::parseScript(
      "; comment\n\n*cancel*\n100,200\n1,2,3\n@10,-5\n12.5\nL\npick 1,2\npick #1A\n"
      "window 0,0 10,10\ncrossing 0,0 10,10\nbar 200 set 1001 300\n随属性\n",
      "t.scr");
  std::vector<InputKind> kinds;
  for (auto& i : in) kinds.push_back(i.kind);
  std::vector<InputKind> want{InputKind::Enter,         InputKind::Cancel,     InputKind::Point,     InputKind::Point,
                              InputKind::RelativePoint, InputKind::Number,     InputKind::Word,      InputKind::PickPoint,
                              InputKind::PickHandle,    InputKind::Window,     InputKind::Crossing,  InputKind::Bar,
                              InputKind::Word};
  EXPECT_EQ(kinds, want);
  EXPECT_EQ(in[3].z, 3);
  EXPECT_TRUE(in[3].hasZ);
  EXPECT_EQ(in[4].y, -5);
  // The number sign marks a pick by handle and is not part of the stored text.
  EXPECT_EQ(in[8].text, L"1A");
  EXPECT_EQ(in[11].id, 200);
  EXPECT_EQ(in[11].control, 1001);
  EXPECT_EQ(in[11].value, L"300");
  EXPECT_EQ(in[12].text, L"随属性");
  EXPECT_EQ(in[2].line, 4);
}

// The command word is read in either case, but the handle keeps the case it was written in.
TEST(ScriptParser, GripAndTipLines) {
  auto in = script::parseScript("grip #4A start -500,6000\nGRIP #b end 1,2\ntip 3000,0\n", "g.scr");
  ASSERT_EQ(in.size(), 3u);
  EXPECT_EQ(in[0].kind, InputKind::Grip);
  EXPECT_EQ(in[0].handle, L"4A");
  EXPECT_TRUE(in[0].startGrip);
  EXPECT_EQ(in[0].x, -500);
  EXPECT_EQ(in[0].y, 6000);
  EXPECT_FALSE(in[1].startGrip);
  EXPECT_EQ(in[1].handle, L"b");
  EXPECT_EQ(in[2].kind, InputKind::Tip);
  EXPECT_EQ(in[2].x, 3000);
}

// The whole block up to its end line becomes one input that carries its five actions in order.
TEST(ScriptParser, DialogBlock) {
  auto in = script::parseScript("dialog 204\nset 1001 300\ncheck 1002 1\nchoose 1003 居中\nclick 1004\nok\nend\n", "d.scr");
  ASSERT_EQ(in.size(), 1u);
  ASSERT_EQ(in[0].actions.size(), 5u);
  EXPECT_EQ(in[0].id, 204);
  EXPECT_EQ(in[0].actions[2].text, L"居中");
  EXPECT_EQ(in[0].actions[4].kind, script::DialogAction::Kind::Ok);
}

// The message has to begin with the file and the line at fault. Inside a dialog that is the line
// of the bad action, but a block without an end is reported at the line that opened it. Numbers
// that overflow or are not finite are refused wherever a number is expected, as in "1e999" or
// "nan,0".
TEST(ScriptParser, MalformedLinesNameFileAndLine) {
  struct Case { const char* text; const char* where; };
  for (auto c : {Case{"\n1,x\n", "m.scr:2:"}, Case{"@a,b", "m.scr:1:"}, Case{"pick", "m.scr:1:"},
                 Case{"pick #XYZ", "m.scr:1:"}, Case{"window 0,0", "m.scr:1:"}, Case{"bar 200 put 1 2", "m.scr:1:"},
                 Case{"dialog x", "m.scr:1:"}, Case{"dialog 1\nset 1\nfrobnicate\nend", "m.scr:3:"},
                 Case{"dialog 1\nok\n", "m.scr:1:"}, Case{"dialog 1\ncheck 5 2\nend", "m.scr:2:"},
                 Case{"L\nnan,0", "m.scr:2:"}, Case{"-nan,0", "m.scr:1:"}, Case{"1e999", "m.scr:1:"}, Case{"0,inf,0", "m.scr:1:"},
                 Case{"@1e999,0", "m.scr:1:"}, Case{"bar 200 set 1001 1e999", "m.scr:1:"},
                 Case{"dialog 1\nset 5 -1e400\nend", "m.scr:2:"},
                 Case{"grip 1A start 0,0", "m.scr:1:"}, Case{"grip #1G start 0,0", "m.scr:1:"},
                 Case{"grip #1A middle 0,0", "m.scr:1:"}, Case{"grip #1A end", "m.scr:1:"}, Case{"tip 5", "m.scr:1:"},
                 Case{"grip #1A end 1e999,0", "m.scr:1:"}, Case{"tip nan,0", "m.scr:1:"}}) {
    try {
      script::parseScript(c.text, "m.scr");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const script::ScriptError& e) {
      // A search limited to position 0 finds the text there or nowhere, so this tests that the
      // message starts with it.
      EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
    }
  }
}

// After the one scripted number the first ask is answered with Cancel and no failure, and the
// second also gives Cancel but files one. Asking on past the limit throws, which ends a command
// that would otherwise keep asking forever.
TEST(InputQueue, EndOfScriptAnswersEscOnceThenFails) {
  auto& q = script::InputQueue::instance();
  // The queue is shared by the process, so it is reset before use and again at the end, when this
  // test has run it dry.
  q.reset();
  q.feed("5\n");
  EXPECT_EQ(q.take().kind, InputKind::Number);
  EXPECT_FALSE(q.ranOut());
  EXPECT_EQ(q.take().kind, InputKind::Cancel);
  EXPECT_TRUE(q.ranOut());
  EXPECT_TRUE(q.failures().empty());
  EXPECT_EQ(q.take().kind, InputKind::Cancel);
  EXPECT_EQ(q.failures().size(), 1u);
  EXPECT_THROW(
      {
        for (int i = 0; i < script::InputQueue::kMaxAsksPastEnd; ++i) q.take();
      },
      script::InputExhausted);
  q.reset();
}

TEST(InputQueue, BarItemsGoToTheBarHandlerBeforeAnswers) {
  auto& q = script::InputQueue::instance();
  q.reset();
  std::vector<std::wstring> seen;
  // The handler holds seen by reference, so it must be removed before this test returns.
  q.setBarHandler([&](const script::Input& in, std::string&) {
    seen.push_back(in.value);
    return true;
  });
  q.feed("bar 200 set 1001 300\n1,2\n");
  // A single take runs the bar item through the handler and goes on to the point behind it, so bar
  // items do not use up an answer.
  EXPECT_EQ(q.take().kind, InputKind::Point);
  EXPECT_EQ(seen, std::vector<std::wstring>{L"300"});
  q.setBarHandler(nullptr);
  q.feed("bar 200 set 1001 300\n");
  // With no handler the bar item is not left waiting as an answer: it is dropped and filed as a
  // failure.
  EXPECT_TRUE(q.empty());
  EXPECT_EQ(q.failures().size(), 1u);
  q.reset();
}

// A NUL byte would cut a command word or text where the host reads it; a folder is no script.
TEST(ScriptParser, NulBytesAndFoldersAreRefused) {
  using namespace std::string_literals;
  // The s suffix makes a string that keeps its full length. Passed as a plain literal, the text
  // would end at the NUL and the parser would not see it.
  EXPECT_THROW(script::parseScript("LINE\0X\n"s, "n.scr"), script::ScriptError);
  try {
    script::parseScriptFile(::testing::TempDir());
    ADD_FAILURE() << "a folder was run as a script";
  } catch (const script::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("not a file"), std::string::npos) << e.what();
  }
  // A word that merely reads as a number name stays a word.
  auto in = script::parseScript("nan\n", "w.scr");
  // On its own "nan" is a word, whereas "nan,0" is refused because the comma makes it a point with
  // a bad coordinate.
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0].kind, InputKind::Word);
}
