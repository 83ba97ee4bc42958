// Templates 200 (drawing bar), 201 (elevation bar), 204 (section dialog) and 208 (raft bar)
// with their controls and combo items, and the two raft pictures, drawn here as small pixel images.
#include "resources/LiangResources.h"

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/DialogTemplate.h"
#include "mfc/WinUser.h"
#include "resources/FloorDialogTemplates.h"
#include "resources/GenerationTemplates.h"
#include "resources/LiangResource.h"

namespace {

using mfc::ComboStyle;
using mfc::ControlKind;
using mfc::ControlTemplate;

// Template positions are given as origin and size in dialog units.
CRect At(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }

ControlTemplate Static(int id, const wchar_t* text, CRect rect) {
  return ControlTemplate{.id = id, .kind = ControlKind::Static, .text = text, .rect = rect};
}

// Every combo box of the bars is an editable drop-down list with sorted items: the user may
// pick a usual value or type any other.
ControlTemplate Combo(int id, CRect rect, std::vector<std::wstring> items) {
  return ControlTemplate{.id = id, .kind = ControlKind::ComboBox, .rect = rect, .items = std::move(items),
                         .comboStyle = ComboStyle::DropDown, .sorted = true};
}

std::vector<std::wstring> ElevationItems() {
  return {L"2800", L"3000", L"3300", L"3600", L"3900", L"4200", L"4500", L"随属性"};
}

mfc::DialogTemplate DrawLXTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_DRAWLX, .caption = L"属性", .size = {135, 49}};
  t.controls = {Static(-1, L"左边宽度", At(14, 8, 32, 10)), Static(IDC_STATIC_DINGBG, L"顶标高", At(14, 25, 35, 11)),
                Combo(IDC_COMBO_LEFTDIST, At(52, 5, 76, 61), {L"0", L"120", L"居中", L"靠左", L"靠右"}),
                Combo(IDC_COMBO_DINGBG, At(52, 25, 76, 56), ElevationItems())};
  return t;
}

mfc::DialogTemplate BGTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_BG, .caption = L"标高", .size = {139, 49}};
  // The label stands right-aligned against its box; the headless template keeps no alignment.
  t.controls = {Static(-1, L"标高:", At(7, 17, 33, 10)), Combo(IDC_COMBO_BG, At(43, 15, 76, 56), ElevationItems())};
  return t;
}

mfc::DialogTemplate MTJCTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_MTJC, .caption = L"基础梁和地框梁随满基调高的设置", .size = {173, 115}};
  ControlTemplate bottomPicture{.kind = ControlKind::Picture, .rect = At(7, 7, 67, 79), .bitmapId = IDB_LIANG_FOLLOW_BOTTOM};
  ControlTemplate topPicture{.kind = ControlKind::Picture, .rect = At(99, 7, 67, 79), .bitmapId = IDB_LIANG_FOLLOW_TOP};
  // The two automatic radio buttons form one group, so choosing one clears the other.
  ControlTemplate bottom{.id = IDC_RADIO_FOLLOW_BOTTOM, .kind = ControlKind::RadioButton, .text = L"梁随底",
                         .rect = At(22, 88, 48, 10), .groupStart = true};
  ControlTemplate top{.id = IDC_RADIO_FOLLOW_TOP, .kind = ControlKind::RadioButton, .text = L"梁随顶",
                      .rect = At(107, 90, 48, 10)};
  t.controls = {bottomPicture, topPicture, bottom, top};
  return t;
}

mfc::DialogTemplate BJMTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_BJM, .caption = L"变截面设置", .size = {151, 116}};
  ControlTemplate pick{.id = IDC_BTN_SELLIANG, .kind = ControlKind::Button, .text = L"选择梁", .rect = At(7, 4, 57, 17)};
  ControlTemplate group{.kind = ControlKind::GroupBox, .rect = At(7, 20, 130, 49)};
  ControlTemplate height{.id = IDC_EDIT_HEIGHT, .kind = ControlKind::Edit, .rect = At(43, 29, 85, 13)};
  ControlTemplate width{.id = IDC_EDIT_WIDTH, .kind = ControlKind::Edit, .rect = At(43, 45, 85, 13)};
  ControlTemplate follow{.id = IDC_CHECK_FOLLOWPROP, .kind = ControlKind::CheckBox, .text = L"截面随属性", .rect = At(7, 69, 51, 12)};
  ControlTemplate ok{.id = IDOK, .kind = ControlKind::Button, .text = L"确定", .rect = At(7, 95, 38, 14), .defaultButton = true};
  ControlTemplate cancel{.id = IDCANCEL, .kind = ControlKind::Button, .text = L"取消", .rect = At(51, 95, 38, 14)};
  ControlTemplate apply{.id = IDC_BTN_APPLY, .kind = ControlKind::Button, .text = L"应用", .rect = At(95, 95, 38, 14)};
  t.controls = {pick,   Static(IDC_STATIC_BJMCOUNT, L"已选中%d矩形梁", At(75, 9, 56, 11)),
                group,  Static(-1, L"高度", At(11, 31, 21, 11)),
                height, Static(-1, L"宽度", At(11, 48, 17, 10)),
                width,  follow,
                ok,     cancel,
                apply};
  return t;
}

// A small raster in the colour words of the window system (0x00BBGGRR).
class Raster {
 public:
  Raster(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), kWhite) {}
  static constexpr COLORREF kWhite = 0xFFFFFF, kBlack = 0x000000, kConcrete = 0xB0B0B0, kRaft = 0xE0D8C8, kArrow = 0x0000C0;

  void Fill(int x0, int y0, int x1, int y1, COLORREF c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Put(x, y, c);
  }
  void HLine(int x0, int x1, int y, COLORREF c) { Fill(x0, y, x1, y, c); }
  void VLine(int x, int y0, int y1, COLORREF c) { Fill(x, y0, x, y1, c); }
  void Frame(int x0, int y0, int x1, int y1, COLORREF c) {
    HLine(x0, x1, y0, c);
    HLine(x0, x1, y1, c);
    VLine(x0, y0, y1, c);
    VLine(x1, y0, y1, c);
  }
  // A vertical arrow whose head is at (x, head); the shaft runs to tail.
  void Arrow(int x, int tail, int head, COLORREF c) {
    VLine(x, std::min(tail, head), std::max(tail, head), c);
    const int back = head < tail ? 1 : -1;
    for (int i = 1; i <= 4; ++i) HLine(x - i, x + i, head + back * i, c);
  }
  std::vector<COLORREF> Pixels() const { return px_; }

 private:
  void Put(int x, int y, COLORREF c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y * w_ + x)] = c;
  }
  int w_, h_;
  std::vector<COLORREF> px_;
};

constexpr int kPicW = 67, kPicH = 79;
// The raft slab lies across the picture between these rows.
constexpr int kRaftTop = 44, kRaftBottom = 60;

// The raft drawn as a slab with its top and bottom lines, and a beam section standing on the
// line it follows: down to the raft's bottom line, or with its top on the raft's top line.
mfc::BitmapResource RaftPicture(bool followTop) {
  Raster r(kPicW, kPicH);
  r.Fill(2, kRaftTop, kPicW - 3, kRaftBottom, Raster::kRaft);
  r.HLine(2, kPicW - 3, kRaftTop, Raster::kBlack);
  r.HLine(2, kPicW - 3, kRaftBottom, Raster::kBlack);
  const int left = 22, right = 40;
  const int top = followTop ? kRaftTop : 16;
  const int bottom = followTop ? 74 : kRaftBottom;
  r.Fill(left, top, right, bottom, Raster::kConcrete);
  r.Frame(left, top, right, bottom, Raster::kBlack);
  if (followTop) r.Arrow(54, 36, 8, Raster::kArrow);
  else r.Arrow(54, 8, 36, Raster::kArrow);
  mfc::BitmapResource b;
  b.id = followTop ? IDB_LIANG_FOLLOW_TOP : IDB_LIANG_FOLLOW_BOTTOM;
  b.size = {kPicW, kPicH};
  b.description = followTop ? L"a beam section drawn up to the raft's top line, with an arrow pointing up"
                            : L"a beam section drawn down to the raft's bottom line, with an arrow pointing down";
  b.pixels = r.Pixels();
  return b;
}

}  // namespace

void RegisterLiangResources(HINSTANCE instance) {
  mfc::registerDialogTemplate(instance, DrawLXTemplate());
  mfc::registerDialogTemplate(instance, BGTemplate());
  mfc::registerDialogTemplate(instance, MTJCTemplate());
  mfc::registerDialogTemplate(instance, BJMTemplate());
  mfc::registerBitmap(instance, RaftPicture(false));
  mfc::registerBitmap(instance, RaftPicture(true));
  RegisterJDResources(instance);
  RegisterJiaYeResources(instance);
  RegisterGenerationTemplates(instance);
  RegisterFloorDialogTemplates(instance);
}
