// Keyword list parsing and matching.
#include "arx/ed/Keywords.h"

#include <cwctype>

namespace {

std::vector<std::wstring> words(std::wstring_view s) {
  std::vector<std::wstring> out;
  std::wstring cur;
  for (wchar_t c : s) {
    if (c == L' ' || c == L'\t') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool equalNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  return true;
}

}  // namespace

void AcEdKeywordList::set(const wchar_t* list) {
  clear();
  if (!list) return;
  text_ = list;
  std::vector<std::wstring> all = words(list);
  size_t split = all.size();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == L"_") { split = i; break; }
  local_.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(split));
  if (split < all.size()) global_.assign(all.begin() + static_cast<std::ptrdiff_t>(split) + 1, all.end());
  // Global names pair with local ones by position; a list with a mismatched count keeps only
  // the pairs it has.
  if (global_.size() > local_.size()) global_.resize(local_.size());
}

bool AcEdKeywordList::matches(std::wstring_view keyword, std::wstring_view typed) {
  if (typed.empty() || keyword.empty()) return false;
  if (equalNoCase(keyword, typed)) return true;
  std::wstring caps;
  for (wchar_t c : keyword)
    if (std::iswupper(c)) caps += c;
  if (caps.empty()) return false;
  if (equalNoCase(caps, typed)) return true;
  // Leading capitals: any prefix at least as long as the capitals.
  size_t lead = 0;
  while (lead < keyword.size() && std::iswupper(keyword[lead])) ++lead;
  if (lead == caps.size() && typed.size() >= lead && typed.size() <= keyword.size())
    return equalNoCase(keyword.substr(0, typed.size()), typed);
  return false;
}

int AcEdKeywordList::match(std::wstring_view typed) const {
  // "_word" asks for a global name (the local ones when the list has none).
  if (!typed.empty() && typed[0] == L'_') {
    typed.remove_prefix(1);
    const std::vector<std::wstring>& names = global_.empty() ? local_ : global_;
    for (size_t i = 0; i < names.size(); ++i)
      if (equalNoCase(names[i], typed)) return static_cast<int>(i);
    for (size_t i = 0; i < names.size(); ++i)
      if (matches(names[i], typed)) return static_cast<int>(i);
    return -1;
  }
  for (size_t i = 0; i < local_.size(); ++i)
    if (equalNoCase(local_[i], typed) || (i < global_.size() && equalNoCase(global_[i], typed))) return static_cast<int>(i);
  for (size_t i = 0; i < local_.size(); ++i)
    if (matches(local_[i], typed) || (i < global_.size() && matches(global_[i], typed))) return static_cast<int>(i);
  return -1;
}
