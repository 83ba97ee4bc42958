// Template 220, the automatic-haunch dialog: the range combo with its pick button, the list of
// haunch components and the buttons that change it.
#include "mfc/DialogTemplate.h"
#include "mfc/WinUser.h"
#include "resources/LiangResource.h"
#include "resources/TemplateControls.h"
#include "resources/LiangResources.h"

namespace {

using mfc::ControlKind;
using mfc::ControlTemplate;

CRect Box(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }

using tplctl::Button;

mfc::DialogTemplate AutoJYTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_AUTOJY, .caption = L"自动生成侧加腋", .size = {260, 190}};
  // The range is chosen from a fixed list: the whole drawing, or the columns of the last pick.
  ControlTemplate range{.id = IDC_COMBO_JY_RANGE, .kind = ControlKind::ComboBox, .rect = Box(84, 18, 110, 60),
                        .items = {L"整个图形"}, .comboStyle = mfc::ComboStyle::DropList};
  t.controls = {ControlTemplate{.kind = ControlKind::GroupBox, .text = L"自动生成侧加腋", .rect = Box(6, 4, 248, 160)},
                ControlTemplate{.kind = ControlKind::Static, .text = L"自动生成加腋范围:", .rect = Box(14, 20, 68, 10)},
                range,
                Button(IDC_BTN_JY_PICK, L"sel", Box(198, 17, 16, 14)),
                ControlTemplate{.id = IDC_LIST_JY_COMPONENTS, .kind = ControlKind::ListView, .rect = Box(14, 38, 180, 118)},
                Button(IDC_BTN_JY_ADD, L"添加", Box(200, 40, 48, 14)),
                Button(IDC_BTN_JY_DELETE, L"删除", Box(200, 60, 48, 14)),
                Button(IDC_BTN_JY_MODIFY, L"修改", Box(200, 80, 48, 14)),
                Button(IDC_BTN_JY_PROPERTY, L"进入属性", Box(200, 100, 48, 14)),
                Button(IDOK, L"确定", Box(140, 170, 50, 14), true),
                Button(IDCANCEL, L"取消", Box(200, 170, 50, 14))};
  return t;
}

}  // namespace

void RegisterJiaYeResources(HINSTANCE instance) { mfc::registerDialogTemplate(instance, AutoJYTemplate()); }
