// Script lines to inputs.
#include "script/ScriptParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "script/Text.h"

namespace script {

// Turns script text into a list of inputs, one per line, except that comment lines give none and a
// dialog block folds its lines into one. parseScriptFile reads the bytes and hands them to
// parseScript, which splits lines, picks the kind by the first word or character and leaves the
// fields to small parsers. Those return false on a bad shape, and parseScript turns that into a
// ScriptError naming file and line, so a malformed line stops the whole script. The order of the
// tests matters: keywords come before numbers, and a line that fits nothing is a Word, not an
// error.
std::string Input::where() const { return file + ":" + std::to_string(line); }

ScriptError::ScriptError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(file), line_(line) {}

namespace {

// Strips \r too, so files with CRLF line ends read like those with LF.
std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

bool parseNumber(const std::string& s, double& out) {
  std::string t = trim(s);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The whole text must be consumed, so "12mm" is no number. ERANGE refuses overflow and, where
  // strtod sets it, underflow such as 1e-999; out stays untouched on failure.
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool parseInt(const std::string& s, int& out) {
  double v = 0;
  // Going through double accepts "5.0" and "1e3" (1000) and refuses "2.5". The bound, tested
  // before the cast, keeps the cast in range; -2147483648 is refused with it.
  if (!parseNumber(s, v) || v != std::floor(v) || std::fabs(v) > 2147483647.0) return false;
  out = static_cast<int>(v);
  return true;
}

// "x,y" or "x,y,z".
bool parsePoint(const std::string& s, double& x, double& y, double& z, bool& hasZ) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (c == ',') { parts.push_back(cur); cur.clear(); }
    else cur += c;
  }
  // The last part has no comma behind it; pushing it even when empty makes "1," two parts, the
  // second of which parseNumber refuses.
  parts.push_back(cur);
  if (parts.size() != 2 && parts.size() != 3) return false;
  if (!parseNumber(parts[0], x) || !parseNumber(parts[1], y)) return false;
  hasZ = parts.size() == 3;
  z = 0;
  if (hasZ && !parseNumber(parts[2], z)) return false;
  return true;
}

// Splits off the first blank-separated word.
std::pair<std::string, std::string> head(const std::string& s) {
  size_t sp = s.find_first_of(" \t");
  if (sp == std::string::npos) return {s, ""};
  // The remainder is trimmed, so several blanks between words count as one separator.
  return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool looksNumeric(const std::string& s) {
  return !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+' || s[0] == '.');
}

// A number or point line whose numbers no double holds ("1e999", "nan,0", "-inf"): the reader
// of the answer would take infinity or NaN, so the line is refused rather than given as a word.
bool nonFiniteNumbers(const std::string& line) {
  const bool point = line.find(',') != std::string::npos;
  if (!point && !looksNumeric(line)) return false;
  std::string piece;
  bool any = false;
  // Runs one step past the end so that the last piece is judged like those before a comma.
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] != ',') {
      piece += line[i];
      continue;
    }
    const std::string t = trim(piece);
    piece.clear();
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // One piece that is no number clears the whole line: "nan,abc" stays a word, while "nan,0"
    // reaches the end with any set.
    if (t.empty() || end != t.c_str() + t.size()) return false;  // not a number: a word after all
    any = any || !std::isfinite(v);
  }
  return any;
}

// One action of a dialog block (also of a bar line): false with why when the line is none.
bool parseDialogAction(const std::string& a, DialogAction& act, std::string& why) {
  // Verbs are matched without case, while the text after the id keeps its case.
  auto [verb, args] = head(trim(a));
  const std::string v = lower(verb);
  auto bad = [&](const std::string& what) {
    why = what;
    return false;
  };
  if (v == "ok" || v == "cancel") {
    if (!args.empty()) return bad("expected " + v + " alone");
    act.kind = v == "ok" ? DialogAction::Kind::Ok : DialogAction::Kind::Cancel;
  } else if (v == "set" || v == "choose") {
    auto [id, value] = head(args);
    if (!parseInt(id, act.control)) return bad("expected " + v + " ID text");
    // Text that is not numeric passes, as does an empty one: "set 12" alone gives an empty text.
    if (nonFiniteNumbers(value)) return bad("expected finite numbers in the text");
    act.kind = v == "set" ? DialogAction::Kind::Set : DialogAction::Kind::Choose;
    act.text = fromUtf8(value);
  } else if (v == "check") {
    auto [id, value] = head(args);
    if (!parseInt(id, act.control) || (value != "0" && value != "1")) return bad("expected check ID 0|1");
    act.kind = DialogAction::Kind::Check;
    act.text = fromUtf8(value);
  } else if (v == "click") {
    if (!parseInt(args, act.control)) return bad("expected click ID");
    act.kind = DialogAction::Kind::Click;
  } else if (v == "select" || v == "dblclick") {
    // select ID [ROW ...]: the rows of a list view (from 0) become its selection;
    // dblclick ID ROW: selects that one row and double-clicks it.
    auto [id, rest] = head(args);
    if (!parseInt(id, act.control)) return bad("expected " + v + " ID ROW...");
    std::string more = rest;
    while (!more.empty()) {
      auto [r, next] = head(more);
      int row = 0;
      if (!parseInt(r, row) || row < 0) return bad("expected row numbers from 0 after " + v + " ID");
      act.rows.push_back(row);
      more = next;
    }
    // Rows are collected before their count is judged: "select 7" may leave rows empty, "dblclick
    // 7" may not.
    if (v == "dblclick" && act.rows.size() != 1) return bad("expected dblclick ID ROW with one row");
    act.kind = v == "select" ? DialogAction::Kind::Select : DialogAction::Kind::DblClick;
  } else if (v == "show") {
    // show ID: writes what the control shows into the transcript, as a user reads it.
    if (!parseInt(args, act.control)) return bad("expected show ID");
    act.kind = DialogAction::Kind::Show;
  } else if (v == "cell" || v == "edit" || v == "rclick" || v == "tick" || v == "key") {
    // Actions on a grid or tree (platform/README.md): cell ID ROW COL, edit ID ROW COL text,
    // rclick ID ROW COL, tick ID NODE 0|1, key ID CODE.
    const size_t numbers = v == "key" ? 1 : 2;
    auto [id, rest] = head(args);
    if (!parseInt(id, act.control)) return bad("expected " + v + " ID followed by its numbers");
    std::string more = rest;
    // key takes one number, the others two: "cell 7 2 3" stores control 7 and rows {2, 3}, and
    // "tick 7 4 1" stores node 4 and state 1.
    for (size_t k = 0; k < numbers; ++k) {
      auto [n, next] = head(more);
      int value = 0;
      if (!parseInt(n, value) || value < 0)
        return bad("expected " + v + " ID followed by " + std::to_string(numbers) + " numbers from 0");
      act.rows.push_back(value);
      more = next;
    }
    if (v == "edit") {
      if (nonFiniteNumbers(more)) return bad("expected finite numbers in the text");
      // What is left after row and column keeps its inner blanks: "edit 7 2 3 one two" gives "one
      // two".
      act.value = fromUtf8(more);
    } else if (!more.empty()) {
      return bad("expected nothing after the numbers of " + v);
    }
    // rows holds two numbers here, since the loop above returned otherwise, so index 1 exists.
    if (v == "tick" && act.rows[1] > 1) return bad("expected tick ID NODE 0|1");
    act.kind = DialogAction::Kind::Control;
    act.text = fromUtf8(v);
  } else {
    return bad("expected set, check, choose, click, select, dblclick, show, cell, edit, rclick, tick, key, ok, cancel or end inside a dialog block");
  }
  return true;
}


}  // namespace

std::vector<Input> parseScript(std::string_view text, const std::string& file) {
  std::vector<std::string> lines;
  {
    std::string cur;
    for (char c : text) {
      if (c == '\n') { lines.push_back(cur); cur.clear(); }
      else cur += c;
    }
    // A final newline adds no line, so it does not become an extra Enter; a last line without one
    // is still kept.
    if (!cur.empty()) lines.push_back(cur);
  }
  std::vector<Input> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    std::string raw = lines[i];
    // The UTF-8 byte order mark would otherwise stick to the first word and hide a keyword or a
    // leading semicolon.
    if (i == 0 && raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    const std::string line = trim(raw);
    auto fail = [&](const std::string& what) { throw ScriptError(file, lineNo, what + ", found \"" + line + "\""); };
    // A NUL ends a text where the host reads it as a C string: what follows it would be lost.
    if (line.find('\0') != std::string::npos) throw ScriptError(file, lineNo, "a NUL byte in the line");
    // Blank lines are inputs, semicolon lines are not; the line number still counts both.
    if (!line.empty() && line[0] == ';') continue;

    Input in;
    in.file = file;
    in.line = lineNo;
    in.text = fromUtf8(line);
    if (line.empty()) {
      in.kind = InputKind::Enter;
      out.push_back(std::move(in));
      continue;
    }
    if (lower(line) == "*cancel*") {
      in.kind = InputKind::Cancel;
      out.push_back(std::move(in));
      continue;
    }
    if (lower(line) == "*fault*") {
      in.kind = InputKind::Fault;
      out.push_back(std::move(in));
      continue;
    }
    auto [first, rest] = head(line);
    const std::string key = lower(first);

    if (line[0] == '@') {
      in.kind = InputKind::RelativePoint;
      if (!parsePoint(line.substr(1), in.x, in.y, in.z, in.hasZ)) fail("expected a relative point @dx,dy or @dx,dy,dz");
    } else if (key == "pick") {
      if (!rest.empty() && rest[0] == '#') {
        in.kind = InputKind::PickHandle;
        std::string h = rest.substr(1);
        bool hex = !h.empty() && h.size() <= 16;
        for (char c : h) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
        if (!hex) fail("expected pick #HANDLE with a hexadecimal handle");
        in.text = fromUtf8(h);
      } else {
        in.kind = InputKind::PickPoint;
        if (!parsePoint(rest, in.x, in.y, in.z, in.hasZ)) fail("expected pick x,y or pick #HANDLE");
      }
    } else if (key == "grip") {
      in.kind = InputKind::Grip;
      auto [h, r1] = head(rest);
      auto [which, pt] = head(r1);
      const std::string w = lower(which);
      // 17 characters are the # and up to 16 hexadecimal digits, the same limit as for pick.
      bool hex = h.size() > 1 && h.size() <= 17 && h[0] == '#';
      for (size_t k = 1; hex && k < h.size(); ++k) hex = std::isxdigit(static_cast<unsigned char>(h[k])) != 0;
      if (!hex || (w != "start" && w != "end") || !parsePoint(pt, in.x, in.y, in.z, in.hasZ))
        fail("expected grip #HANDLE start|end x,y");
      in.handle = fromUtf8(h.substr(1));
      in.startGrip = w == "start";
    } else if (key == "tip") {
      in.kind = InputKind::Tip;
      if (!parsePoint(rest, in.x, in.y, in.z, in.hasZ)) fail("expected tip x,y");
    } else if (key == "window" || key == "crossing") {
      in.kind = key == "window" ? InputKind::Window : InputKind::Crossing;
      auto [a, b] = head(rest);
      // The z values are parsed only to be dropped: "window 0,0,5 9,9" is accepted as a flat
      // rectangle.
      double z1 = 0, z2 = 0;
      bool h1 = false, h2 = false;
      if (!parsePoint(a, in.x, in.y, z1, h1) || !parsePoint(b, in.x2, in.y2, z2, h2))
        fail("expected " + key + " x1,y1 x2,y2");
    } else if (key == "bar") {
      // bar N set ID text, or any other action of a dialog block but ok and cancel (click ID,
      // select ID ROW..., dblclick ID ROW, check ID 0|1, choose ID item, show ID), on a shown
      // modeless window of template N.
      in.kind = InputKind::Bar;
      auto [n, r1] = head(rest);
      if (!parseInt(n, in.id)) fail("expected bar N set ID text");
      // Tested before the general parse, because a failure there is reported with one usage text
      // in place of why, and the message about finite numbers would be lost.
      if (auto [verb, r2] = head(r1); lower(verb) == "set" && nonFiniteNumbers(head(r2).second))
        fail("expected finite numbers in the bar text");
      DialogAction act;
      act.line = lineNo;
      std::string why;
      // ok and cancel parse well but count as errors in a bar line.
      if (!parseDialogAction(r1, act, why) || act.kind == DialogAction::Kind::Ok || act.kind == DialogAction::Kind::Cancel)
        fail("expected bar N set ID text, or bar N click|select|dblclick|check|choose|show ID ...");
      in.control = act.control;
      // The whole action goes into actions for each verb; control and, for set, value repeat it in
      // the input itself.
      if (act.kind == DialogAction::Kind::Set) in.value = act.text;
      in.actions.push_back(std::move(act));
    } else if (key == "dialog") {
      in.kind = InputKind::Dialog;
      if (!parseInt(rest, in.id)) fail("expected dialog N with the template number");
      bool ended = false;
      // Advances the outer index, so parsing goes on after the end line. Blank lines inside a
      // block are skipped here, not read as Enter.
      for (++i; i < lines.size(); ++i) {
        const int l = static_cast<int>(i) + 1;
        const std::string a = trim(lines[i]);
        if (a.empty() || a[0] == ';') continue;
        if (lower(head(a).first) == "end") { ended = true; break; }
        DialogAction act;
        act.line = l;
        auto bad = [&](const std::string& what) { throw ScriptError(file, l, what + ", found \"" + a + "\""); };
        std::string why;
        if (!parseDialogAction(a, act, why)) bad(why);
        in.actions.push_back(std::move(act));
      }
      if (!ended) throw ScriptError(file, lineNo, "dialog block without end");
    } else if (nonFiniteNumbers(line)) {
      // Stands before the point and number tests: "nan,0" does not start like a number and would
      // otherwise fall through to Word.
      fail("expected finite numbers");
    } else if (line.find(',') != std::string::npos && looksNumeric(line)) {
      in.kind = InputKind::Point;
      // "1,2,3,4" and "1,abc" are errors here, while "abc,1" starts with a letter and becomes a
      // Word.
      if (!parsePoint(line, in.x, in.y, in.z, in.hasZ)) fail("expected a point x,y or x,y,z");
    } else {
      double v = 0;
      // A line such as "12 apples" is not wholly a number and so becomes a Word with its text.
      if (parseNumber(line, v)) {
        in.kind = InputKind::Number;
        in.number = v;
      } else {
        in.kind = InputKind::Word;
      }
    }
    out.push_back(std::move(in));
  }
  return out;
}

std::vector<Input> parseScriptFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw ScriptError(path, 0, "cannot read the script file: it is not a file");
  std::ifstream f(path, std::ios::binary);
  if (!f) throw ScriptError(path, 0, "cannot read the script file");
  std::stringstream ss;
  ss << f.rdbuf();
  return parseScript(ss.str(), path);
}

}  // namespace script
