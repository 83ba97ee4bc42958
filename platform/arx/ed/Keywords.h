// Keyword lists of the editor's prompts (acedInitGet, jigs): parsing the host's list syntax and
// matching what the user typed against it.
//
// A list is keywords separated by blanks, optionally followed by "_" and the same number of
// global names ("Yes No _ Yes No"); a typed word may match a local or a global name and the
// match answers the local keyword as written in the list. A word matches a keyword, without
// regard to case, when it is the whole keyword, or its capital letters ("eXit" -> "x",
// "LType" -> "lt"), or, when the keyword starts with its capitals, any longer prefix of it
// ("LType" -> "lty"). A keyword without capitals matches only whole. The first keyword of the
// list that matches wins; a whole-word match beats an abbreviation.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class AcEdKeywordList {
 public:
  AcEdKeywordList() = default;
  explicit AcEdKeywordList(const wchar_t* list) { set(list); }

  void set(const wchar_t* list);
  void clear() { local_.clear(); global_.clear(); text_.clear(); }
  bool empty() const { return local_.empty(); }
  size_t size() const { return local_.size(); }
  // The list as it was given, for the transcript.
  const std::wstring& text() const { return text_; }
  const std::wstring& keyword(size_t i) const { return local_.at(i); }

  // The index of the keyword that the typed word matches, or -1.
  int match(std::wstring_view typed) const;

  // The match rule for one keyword, exposed for tests.
  static bool matches(std::wstring_view keyword, std::wstring_view typed);

 private:
  std::vector<std::wstring> local_, global_;
  std::wstring text_;
};
