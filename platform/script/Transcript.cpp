// The recorded transcript of a run.
#include "script/Transcript.h"

#include "script/Text.h"

namespace script {

// Keeps one list of entries for the whole process; recording appends to it and the queries scan it
// from the start, so results come in recording order. Entries stay until clear() is called, so
// consecutive runs share one transcript unless it is cleared between them.
Transcript& Transcript::instance() {
  static Transcript t;
  return t;
}

void Transcript::record(std::string_view kind, std::wstring_view text) {
  entries_.push_back({std::string(kind), std::wstring(text)});
}

std::vector<std::wstring> Transcript::texts(std::string_view kind) const {
  std::vector<std::wstring> out;
  for (const auto& e : entries_)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

bool Transcript::contains(std::string_view kind, std::wstring_view text) const {
  for (const auto& e : entries_)
    if (e.kind == kind && e.text.find(text) != std::wstring::npos) return true;
  return false;
}

std::string Transcript::toText() const {
  std::string out;
  for (const auto& e : entries_) {
    out += e.kind;
    out += ": ";
    // Carriage returns are dropped, so CR LF prints as a single \n.
    for (char c : toUtf8(e.text)) {
      if (c == '\n') out += "\\n";
      else if (c == '\r') continue;
      else out += c;
    }
    out += '\n';
  }
  return out;
}

}  // namespace script
