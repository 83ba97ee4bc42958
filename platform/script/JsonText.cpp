// The check before parsing: one pass over the text that follows strings, nesting and numbers.
#include "script/JsonText.h"

#include <cmath>
#include <cstdlib>

namespace script {

// Screens JSON text for nesting and number range in one pass, then lets nlohmann parse it, and
// reads integers out of the result without wrapping. The screen is no validator: brackets need not
// match and malformed tokens pass, since the parser refuses those next. parseJsonText assigns out
// only on success.
bool checkJsonText(const std::string& text, std::string& error) {
  int depth = 0, line = 1;
  size_t lineStart = 0;
  auto fail = [&](size_t at, const std::string& what) {
    error = "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1) + ": " + what;
    return false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    } else if (c == '"') {
      // A string: skip to its closing quote; the parser judges what is inside.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '{' || c == '[') {
      // 64 open levels pass, the 65th bracket fails.
      if (++depth > kMaxJsonDepth) return fail(i, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      size_t end = i;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' || text[end] == '+' ||
                                   text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
        ++end;
      const std::string token = text.substr(i, end - i);
      // strtod gives infinity for 1e999, while a malformed 1-2 reads as 1 and is left to the
      // parser.
      const double v = std::strtod(token.c_str(), nullptr);
      if (!std::isfinite(v)) return fail(i, "the number " + token + " is beyond the range of a double");
      i = end - 1;
    }
  }
  return true;
}

bool parseJsonText(const std::string& text, nlohmann::json& out, std::string& error) {
  if (!checkJsonText(text, error)) return false;
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
    std::string what = e.what();
    auto p = what.find("] ");
    error = p == std::string::npos ? what : what.substr(p + 2);
    return false;
  }
  return true;
}

bool jsonInteger(const nlohmann::json& j, long long lo, long long hi, long long& out) {
  // A non-negative integer parsed from text is stored unsigned, and is_number_integer holds for it
  // too, so this branch comes first: 18446744073709551615 read as long long would become -1.
  if (j.is_number_unsigned()) {
    const auto u = j.get<unsigned long long>();
    // A negative hi would turn huge in the cast, hence the separate test.
    if (u > static_cast<unsigned long long>(hi) || hi < 0) return false;
    out = static_cast<long long>(u);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto n = j.get<long long>();
  if (n < lo || n > hi) return false;
  out = n;
  return true;
}

}  // namespace script
