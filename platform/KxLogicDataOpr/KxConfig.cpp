// Configuration values from the loaded project.
#include "KxLogicDataOpr/KxConfig.h"

#include <algorithm>
#include <climits>

#include "KxProjectDb/ProjectData.h"

// Looks a value up in the loaded project and falls back to def for null names, missing entries and
// non-integers; 3000000000 comes back as 2147483647.
int KxConfig::GetIntValue(const wchar_t* section, const wchar_t* key, int def) {
  if (!section || !key) return def;
  const CProjectData::ConfigValue* v = CProjectData::Instance().config(section, key);
  if (!v) return def;
  const long long* n = std::get_if<long long>(v);
  if (!n) return def;
  return static_cast<int>(std::clamp<long long>(*n, INT_MIN, INT_MAX));
}
