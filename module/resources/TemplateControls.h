// Short forms for the controls of the module's dialog templates: places in dialog units as
// (x, y, width, height), and one maker per kind of control.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mfc/DialogTemplate.h"

namespace tplctl {

using mfc::ComboStyle;
using mfc::ControlKind;
using mfc::ControlTemplate;

// Turns origin and size into the edges CRect expects: At(14, 20, 68, 10) ends at right 82 and
// bottom 30.
inline CRect At(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }

inline ControlTemplate Static(const wchar_t* text, CRect rect) {
  // No id is set here, so the field keeps its default; a label whose text must change at run time
  // needs its own template entry with an id.
  return ControlTemplate{.kind = ControlKind::Static, .text = text, .rect = rect};
}
inline ControlTemplate Group(const wchar_t* text, CRect rect) {
  return ControlTemplate{.kind = ControlKind::GroupBox, .text = text, .rect = rect};
}
// Pass true for isDefault on one button per dialog at most, the one Enter should press.
inline ControlTemplate Button(int id, const wchar_t* text, CRect rect, bool isDefault = false) {
  return ControlTemplate{.id = id, .kind = ControlKind::Button, .text = text, .rect = rect, .defaultButton = isDefault};
}
inline ControlTemplate Check(int id, const wchar_t* text, CRect rect) {
  return ControlTemplate{.id = id, .kind = ControlKind::CheckBox, .text = text, .rect = rect};
}
// Set groupStart on the first button of a set and clear it on the rest; a second true would split
// the set into two independent choices.
inline ControlTemplate Radio(int id, const wchar_t* text, CRect rect, bool groupStart) {
  return ControlTemplate{.id = id, .kind = ControlKind::RadioButton, .text = text, .rect = rect, .groupStart = groupStart};
}
inline ControlTemplate Edit(int id, CRect rect) { return ControlTemplate{.id = id, .kind = ControlKind::Edit, .rect = rect}; }
// A list of fixed choices in template order.
inline ControlTemplate DropList(int id, CRect rect, std::vector<std::wstring> items = {}) {
  // The items come in by value and are moved on, so a caller's temporary list is not copied again.
  return ControlTemplate{.id = id, .kind = ControlKind::ComboBox, .rect = rect, .items = std::move(items),
                         .comboStyle = ComboStyle::DropList};
}
inline ControlTemplate ListView(int id, CRect rect) { return ControlTemplate{.id = id, .kind = ControlKind::ListView, .rect = rect}; }
inline ControlTemplate ListBox(int id, CRect rect) { return ControlTemplate{.id = id, .kind = ControlKind::ListBox, .rect = rect}; }

}  // namespace tplctl
