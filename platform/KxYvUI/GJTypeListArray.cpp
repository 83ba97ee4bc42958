// The names of the component types.
#include "KxYvUI/GJTypeListArray.h"

#include <map>

CGJType_ListArray* CGJType_ListArray::Instance() {
  static CGJType_ListArray list;
  return &list;
}

CString CGJType_ListArray::GetComTypeName(int type) const {
  static const std::map<int, const wchar_t*> names = {
      {101, L"框架梁"},   {102, L"次梁"},     {103, L"屋面框架梁"}, {104, L"基础梁"},   {105, L"圈梁"},
      {106, L"过梁"},     {107, L"地框梁"},   {108, L"承台梁"},     {109, L"悬挑梁"},   {110, L"框支梁"},
      {111, L"连梁"},     {112, L"暗梁"},     {113, L"基础连梁"},   {114, L"加腋"},     {116, L"节点核心区"},
      {201, L"柱"},       {203, L"构造柱"},   {302, L"砼外墙"},     {303, L"砼内墙"},   {304, L"砖外墙"},
      {305, L"砖内墙"},   {306, L"砼间壁墙"}, {307, L"间壁墙"},     {308, L"电梯井墙"}, {309, L"幕墙"},
      {601, L"门"},       {602, L"窗"},       {603, L"墙洞"},       {604, L"飘窗"},     {605, L"转角飘窗"},
      {607, L"壁龛"}};
  auto it = names.find(type);
  return it == names.end() ? CString() : CString(it->second);
}
