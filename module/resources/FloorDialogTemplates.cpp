// The layout choice, floor choice and rule-based ring-beam templates, the popup menu of the
// ring-beam grid, and the sketch of where ring beams go on a wall.
#include "resources/FloorDialogTemplates.h"

#include <string>
#include <vector>

#include "mfc/DialogTemplate.h"
#include "mfc/WinUser.h"
#include "resources/LiangResource.h"
#include "resources/TemplateControls.h"

namespace {

using namespace tplctl;

mfc::DialogTemplate AutoTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_AUTO, .caption = L"布置方式", .size = {109, 94}};
  t.controls = {Group(L"方式选择", At(7, 7, 95, 50)),
                Radio(IDC_RADIO_MANUAL, L"手工生成", At(20, 20, 60, 10), true),
                Radio(IDC_RADIO_AUTOMATIC, L"自动生成", At(20, 38, 60, 10), false),
                Button(IDOK, L"确定", At(7, 68, 44, 14), true),
                Button(IDCANCEL, L"取消", At(58, 68, 44, 14))};
  return t;
}

mfc::DialogTemplate FloorSelectTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_FLOORSELECT, .caption = L"Dialog", .size = {128, 184}, .font = L"MS Shell Dlg", .fontSize = 8};
  t.controls = {ControlTemplate{.id = IDC_TREE_FLOORS, .kind = ControlKind::Custom, .rect = At(7, 7, 114, 132), .className = L"SysTreeView32"},
                Button(IDC_BTN_SELECTALL, L"全选", At(7, 144, 50, 14)),
                Button(IDC_BTN_SELECTNONE, L"全不选", At(71, 144, 50, 14)),
                Button(IDOK, L"确定", At(7, 163, 50, 14), true),
                Button(IDCANCEL, L"取消", At(71, 163, 50, 14))};
  return t;
}

mfc::DialogTemplate AutoQLTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_AUTOQL, .caption = L"自动布置圈梁", .size = {397, 369}, .font = L"MS Shell Dlg", .fontSize = 8};
  t.controls = {
      Static(L"属性（单位：mm）", At(7, 7, 80, 10)),
      ControlTemplate{.id = IDC_GRID_AUTOQL, .kind = ControlKind::Custom, .rect = At(7, 19, 354, 95), .className = L"CGridCtrl"},
      Button(IDC_BTN_NEWROW, L"新建", At(250, 118, 50, 14)),
      Button(IDC_BTN_DELETEROW, L"删除", At(311, 118, 50, 14)),
      Static(L"生成原则", At(7, 136, 40, 10)),
      Group(L"墙中圈梁", At(7, 148, 250, 48)),
      Radio(IDC_RADIO_QZHEIGHT, L"墙高大于", At(14, 160, 44, 10), true),
      Edit(IDC_EDIT_QZLOW1, At(60, 158, 30, 13)),
      Static(L"m时，在墙", At(94, 160, 40, 10)),
      ControlTemplate{.id = IDC_COMBO_QH, .kind = ControlKind::ComboBox, .rect = At(136, 158, 60, 80),
                      .items = {L"半高", L"半高或洞口顶", L"1", L"2", L"3", L"4"}, .comboStyle = ComboStyle::DropDown, .sorted = true},
      Static(L"处设置圈梁", At(200, 160, 50, 10)),
      Radio(IDC_RADIO_QZSPACING, L"墙高大于", At(14, 178, 44, 10), false),
      Edit(IDC_EDIT_QZLOW2, At(60, 176, 30, 13)),
      Static(L"m时，沿墙高度每", At(94, 178, 60, 10)),
      Edit(IDC_EDIT_QHSPACING, At(156, 176, 30, 13)),
      Static(L"m布置一道圈梁", At(190, 178, 60, 10)),
      Check(IDC_CHECK_TWICELENGTH, L"墙高大于2倍墙体长度在墙中设置一道圈梁", At(14, 200, 180, 10)),
      Check(IDC_CHECK_OUTERBOTTOM, L"外墙在离层底标高", At(14, 216, 76, 10)),
      Edit(IDC_EDIT_OUTERBOTTOM, At(92, 214, 30, 13)),
      Static(L"mm处设置一道圈梁", At(126, 216, 70, 10)),
      Static(L"墙顶圈梁", At(7, 234, 40, 10)),
      Check(IDC_CHECK_WALLTOP, L"墙高大于", At(14, 248, 44, 10)),
      Edit(IDC_EDIT_WALLTOPLOW, At(60, 246, 30, 13)),
      Static(L"m时，在墙顶处设置圈梁", At(94, 248, 90, 10)),
      Check(IDC_CHECK_GABLESLOPE, L"山墙顶部圈梁随山墙变斜", At(14, 264, 110, 10)),
      Static(L"生成范围", At(7, 282, 40, 10)),
      ControlTemplate{.id = 219, .kind = ControlKind::ComboBox, .rect = At(50, 280, 100, 60), .items = {L"整个图形"},
                      .comboStyle = ComboStyle::DropList},
      Button(IDC_BTN_PICKRANGE_QL, L". . .", At(154, 280, 20, 13)),
      Button(IDC_BTN_SELECTFLOORS, L"选择楼层", At(180, 280, 50, 13)),
      Static(L"注：1）墙厚为空，表示所有墙都要布置圈梁;", At(7, 300, 250, 10)),
      Static(L"2）\"墙半高或洞口顶\":当洞口顶大于墙半高时，圈梁布置在洞口顶处。", At(7, 312, 300, 10)),
      Static(L"示意图", At(265, 136, 40, 10)),
      ControlTemplate{.kind = ControlKind::Picture, .rect = At(265, 148, 125, 130), .bitmapId = IDB_AUTOQL_SKETCH},
      Button(IDOK, L"确定", At(280, 346, 50, 14), true),
      Button(IDCANCEL, L"取消", At(340, 346, 50, 14))};
  return t;
}

// A wall in elevation with a ring beam at half height and one on its top: grey wall, dark
// concrete bands.
mfc::BitmapResource AutoQLSketch() {
  constexpr int w = 125, h = 130;
  constexpr COLORREF white = 0xFFFFFF, wall = 0xC8D8E8, beam = 0x707070, black = 0x000000;
  std::vector<COLORREF> px(static_cast<size_t>(w * h), white);
  auto fill = [&](int x0, int y0, int x1, int y1, COLORREF c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) px[static_cast<size_t>(y * w + x)] = c;
  };
  fill(20, 15, 104, 120, wall);
  fill(20, 15, 104, 24, beam);   // at the wall top
  fill(20, 63, 104, 72, beam);   // at half the wall height
  fill(10, 121, 114, 123, black);  // the floor
  mfc::BitmapResource b;
  b.id = IDB_AUTOQL_SKETCH;
  b.size = {w, h};
  b.description = L"a wall in elevation with a ring beam at half its height and one on its top";
  b.pixels = std::move(px);
  return b;
}

mfc::MenuResource GridEditMenu() {
  return mfc::MenuResource{.id = IDR_MENU_GRIDEDIT,
                           .popups = {{.text = L"构件编辑", .items = {{ID_GRID_ADDROW, L"添加"}, {ID_GRID_DELETEROW, L"删除"}}}}};
}

}  // namespace

void RegisterFloorDialogTemplates(HINSTANCE instance) {
  mfc::registerDialogTemplate(instance, AutoTemplate());
  mfc::registerDialogTemplate(instance, FloorSelectTemplate());
  mfc::registerDialogTemplate(instance, AutoQLTemplate());
  mfc::registerBitmap(instance, AutoQLSketch());
  mfc::registerMenu(instance, GridEditMenu());
}
