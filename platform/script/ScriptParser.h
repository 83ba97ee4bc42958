// Parser of script files: one input a line, in the console script convention of the host.
//   ; comment            skipped
//   (empty)              Enter             *cancel*   Esc
//   x,y  x,y,z           a point           @dx,dy     relative to the last point
//   12.5                 a number          word       a keyword, text answer or command name
//   pick x,y | pick #H   one entity        window x1,y1 x2,y2 | crossing x1,y1 x2,y2
//   dialog N / set ID text / check ID 0|1 / choose ID item / click ID / ok / cancel / end
//   bar N set ID text    changes a floating bar's box while a command runs
//   grip #H start|end x,y   at the command prompt: drags a grip of the entity to the point
//   tip x,y              at the command prompt: the cursor rests over the point
// A malformed line raises ScriptError naming the file, the line and what was expected.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script/Input.h"

namespace script {

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& file, int line, const std::string& what);
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// Parses UTF-8 script text; `file` names it in messages.
std::vector<Input> parseScript(std::string_view text, const std::string& file);
// Reads and parses a script file; an unreadable file raises ScriptError with line 0.
std::vector<Input> parseScriptFile(const std::string& path);

}  // namespace script
