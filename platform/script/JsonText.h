// Reading the JSON texts of the input files (drawing and project). The text is checked before it
// is parsed, so that what the parser and the loaders would take wrongly is refused with its place:
// nesting deeper than kMaxJsonDepth (the loaders copy and walk the tree recursively) and numbers
// beyond the range of a double. Every parser exception becomes an error text, none leaves.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace script {

// Far deeper than either file's own layout (under ten levels), far shallower than the stack.
constexpr int kMaxJsonDepth = 64;

// "line L, column C: what" for the first fault of the text; true when there is none.
bool checkJsonText(const std::string& text, std::string& error);
// Checks and parses; error holds "line L, column C: what" or the parser's message.
bool parseJsonText(const std::string& text, nlohmann::json& out, std::string& error);

// Integers of the file within [lo, hi]: false for a number that is no integer or lies outside
// (an integer beyond 64 bits is never taken wrapped).
bool jsonInteger(const nlohmann::json& j, long long lo, long long hi, long long& out);

}  // namespace script
