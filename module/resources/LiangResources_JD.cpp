// Template 211, the joint-zone settings dialog, and its picture (bitmap 225).
#include <string>
#include <vector>

#include "mfc/DialogTemplate.h"
#include "resources/LiangResource.h"
#include "resources/TemplateControls.h"
#include "resources/LiangResources.h"

namespace {

using mfc::ControlKind;
using mfc::ControlTemplate;

// CRect takes edges, not a size, so width and height are added to the origin: Box(7, 7, 160, 60)
// gives right 167 and bottom 67.
CRect Box(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }

ControlTemplate Label(const wchar_t* text, CRect rect) { return ControlTemplate{.kind = ControlKind::Static, .text = text, .rect = rect}; }
using tplctl::Edit;
using tplctl::Group;

mfc::DialogTemplate JDTemplate() {
  // The left column of groups spans 7 to 167 and the right one 175 to 293, so a margin of 7 units
  // stays on both sides of the 300 wide dialog.
  mfc::DialogTemplate t{.id = IDD_DLG_AUTO_JD_HIGHTQD, .caption = L"核心区设置", .size = {300, 210}};
  // Ids 1 and 2 are the window system's IDOK and IDCANCEL. Only the first radio button starts a
  // group, so the angle button after it belongs to the same group and the two exclude each other.
  // The range combo's height of 60 includes its dropped list, which is why it reaches past its
  // group box.
  t.controls = {
      Group(L"设置条件", Box(7, 7, 160, 60)),
      ControlTemplate{.id = IDC_CHECK_JD_TQ, .kind = ControlKind::CheckBox, .text = L"砼墙", .rect = Box(15, 20, 40, 10)},
      ControlTemplate{.id = IDC_CHECK_JD_TZ, .kind = ControlKind::CheckBox, .text = L"砼柱", .rect = Box(65, 20, 40, 10)},
      Label(L"相连砼构件强度差大于等于C", Box(15, 38, 100, 10)),
      Edit(IDC_EDIT_JD_SUBTQD, Box(115, 36, 20, 12)),
      Label(L"(MPa) 时设置", Box(115, 50, 50, 10)),
      Group(L"核心区", Box(7, 72, 160, 90)),
      Label(L"节点核心区上部宽度", Box(15, 85, 75, 10)),
      Edit(IDC_EDIT_JD_TOPWIDTH, Box(92, 83, 50, 12)),
      Label(L"mm", Box(145, 85, 15, 10)),
      Label(L"节点核心区下部宽度", Box(15, 103, 75, 10)),
      ControlTemplate{.id = IDC_RADIO_JD_PROJECT, .kind = ControlKind::RadioButton, .text = L"坡线段投影宽度", .rect = Box(15, 118, 70, 10),
                      .groupStart = true},
      Edit(IDC_EDIT_JD_PROJECTWIDTH, Box(92, 116, 50, 12)),
      Label(L"mm", Box(145, 118, 15, 10)),
      ControlTemplate{.id = IDC_RADIO_JD_ANGLE, .kind = ControlKind::RadioButton, .text = L"坡线角度", .rect = Box(15, 136, 70, 10)},
      Edit(IDC_EDIT_JD_ANG, Box(92, 134, 50, 12)),
      Label(L"度", Box(145, 136, 15, 10)),
      Group(L"设置范围", Box(7, 166, 160, 30)),
      ControlTemplate{.id = IDC_COMBO_JD_RANGE, .kind = ControlKind::ComboBox, .rect = Box(15, 177, 110, 60), .items = {L"整个图形"},
                      .comboStyle = mfc::ComboStyle::DropList},
      ControlTemplate{.id = IDC_BTN_JD_PICKRANGE, .kind = ControlKind::Button, .text = L"...", .rect = Box(130, 176, 20, 14)},
      Group(L"示意图", Box(175, 7, 118, 155)),
      ControlTemplate{.kind = ControlKind::Picture, .rect = Box(182, 20, 104, 135), .bitmapId = IDB_JD_HIGHTQD},
      ControlTemplate{.id = IDC_BTN_JD_DELETE, .kind = ControlKind::Button, .text = L"删除", .rect = Box(175, 176, 36, 14)},
      ControlTemplate{.id = 1, .kind = ControlKind::Button, .text = L"确定", .rect = Box(215, 176, 36, 14), .defaultButton = true},
      ControlTemplate{.id = 2, .kind = ControlKind::Button, .text = L"取消", .rect = Box(257, 176, 36, 14)},
  };
  return t;
}

// A column between two beams, the zone of each beam shaded next to the column: a top width,
// then the slope down to the beam's bottom.
mfc::BitmapResource JDPicture() {
  constexpr int w = 104, h = 135;
  // Colour words are 0x00BBGGRR, so the zone colour has red E0, green 60 and blue 40, an orange
  // red.
  constexpr COLORREF white = 0xFFFFFF, black = 0x000000, concrete = 0xB0B0B0, zone = 0x4060E0;
  std::vector<COLORREF> px(static_cast<size_t>(w * h), white);
  // Pixels are stored row by row: (60, 50) lands at 50 * 104 + 60 = 5260. Points outside the
  // picture are dropped, so no loop below can write past the vector.
  auto put = [&](int x, int y, COLORREF c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y * w + x)] = c;
  };
  // The column covers x 44 to 59, which leaves 44 pixels free on either side.
  for (int y = 10; y < 125; ++y)
    for (int x = 44; x < 60; ++x) put(x, y, concrete);  // the column
  constexpr int top = 50, bottom = 70;
  for (int y = top; y <= bottom; ++y)
    for (int x = 4; x < 100; ++x)
      if (x < 44 || x >= 60) put(x, y, concrete);  // the beams
  // Zones are painted after the beams because later pixels replace earlier ones. The left run
  // starts at 43 and the right one at 60, the pixels touching the column, so the two mirror each
  // other. The reach is at most 30, within the 40 pixels of each beam.
  for (int y = top; y <= bottom; ++y) {
    const int reach = 10 + (bottom - y);  // top width 10, sloping out by the bottom width
    for (int x = 60; x < 60 + reach; ++x) put(x, y, zone);
    for (int x = 43; x > 43 - reach; --x) put(x, y, zone);
  }
  // The edge lines come last, or the zones would cover them; they also run across the column.
  for (int x = 4; x < 100; ++x) put(x, top, black), put(x, bottom, black);
  mfc::BitmapResource b;
  // This must be the id that the template's picture control names as its bitmapId.
  b.id = IDB_JD_HIGHTQD;
  b.size = {w, h};
  b.description = L"a column between two beams, each beam's joint zone shaded beside the column: its top width, then a slope down to the beam's bottom";
  b.pixels = px;
  return b;
}

}  // namespace

void RegisterJDResources(HINSTANCE instance) {
  mfc::registerDialogTemplate(instance, JDTemplate());
  mfc::registerBitmap(instance, JDPicture());
}
