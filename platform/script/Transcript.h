// The transcript: everything the module shows a user, in order. Command-line prints, prompts,
// keywords offered, message boxes with their buttons and answer, dialogs and bars shown and
// hidden, progress texts, and calls of services that have no visible effect headless.
// Tests read it; beamhost prints it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct TranscriptEntry {
  std::string kind;   // "print", "prompt", "keywords", "input", "message", "dialog", "bar", "call", ...
  std::wstring text;
};

class Transcript {
 public:
  static Transcript& instance();

  void record(std::string_view kind, std::wstring_view text);
  const std::vector<TranscriptEntry>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

  // Entries of one kind, in order.
  std::vector<std::wstring> texts(std::string_view kind) const;
  // True when some entry of the kind contains the text.
  bool contains(std::string_view kind, std::wstring_view text) const;

  // One line per entry, "kind: text", UTF-8. Newlines inside a text are written as "\n" so that
  // an entry stays one line.
  std::string toText() const;

 private:
  std::vector<TranscriptEntry> entries_;
};

}  // namespace script
