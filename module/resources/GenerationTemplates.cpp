// The templates of the lintel and ring-beam rule dialogs: the main dialogs with their range,
// rule list and buttons, and the rule dialogs with the zone inputs, the host kinds and the
// component to generate.
#include "resources/GenerationTemplates.h"

#include <string>
#include <vector>

#include "mfc/DialogTemplate.h"
#include "mfc/WinUser.h"
#include "resources/LiangResource.h"
#include "resources/TemplateControls.h"

namespace {

using namespace tplctl;

std::vector<std::wstring> Operators() { return {L"<", L"<=", L"="}; }

// The main dialogs share their layout: the range with its pick button, the rule list and the
// buttons that edit it.
mfc::DialogTemplate MainTemplate(int id, const wchar_t* caption, const wchar_t* rangeLabel, const wchar_t* group) {
  mfc::DialogTemplate t{.id = id, .caption = caption, .size = {330, 200}};
  t.controls = {Static(rangeLabel, At(10, 10, 80, 10)),
                DropList(IDC_COMBO_RANGE, At(92, 8, 120, 60), {L"整个图形"}),
                Button(IDC_BTN_PICKRANGE, L"...", At(216, 8, 20, 13)),
                Group(group, At(7, 28, 316, 140)),
                ListView(IDC_LIST_CONDITIONS, At(14, 40, 240, 120)),
                Button(IDC_BTN_ADD, L"添加", At(262, 44, 54, 14)),
                Button(IDC_BTN_DELETE, L"删除", At(262, 64, 54, 14)),
                Button(IDC_BTN_MODIFY, L"修改", At(262, 84, 54, 14)),
                Button(IDOK, L"确定", At(200, 178, 54, 14), true),
                Button(IDCANCEL, L"取消", At(262, 178, 54, 14))};
  return t;
}

// The rule dialogs share the zone part: min, operator, the letter, operator, max, the zone list.
std::vector<ControlTemplate> ZoneControls(const wchar_t* group, const wchar_t* letter) {
  return {Group(group, At(7, 7, 276, 86)),
          Static(L"设置宽度范围：", At(14, 20, 60, 10)),
          Edit(IDC_EDIT_ZONEMIN, At(14, 34, 50, 13)),
          DropList(IDC_COMBO_ZONEMINOP, At(68, 34, 30, 60), Operators()),
          Static(letter, At(104, 36, 10, 10)),
          DropList(IDC_COMBO_ZONEMAXOP, At(116, 34, 30, 60), Operators()),
          Edit(IDC_EDIT_ZONEMAX, At(150, 34, 50, 13)),
          Button(IDC_BTN_ADD, L"添加", At(210, 20, 54, 14)),
          Button(IDC_BTN_DELETE, L"删除", At(210, 40, 54, 14)),
          ListBox(IDC_LIST_ZONES, At(14, 52, 186, 36))};
}

mfc::DialogTemplate GLMainTemplate() {
  return MainTemplate(IDD_DLG_AUTOGL_MAIN, L"自动生成过梁", L"自动生成过梁区域", L"自动生成过梁");
}

mfc::DialogTemplate QLMainTemplate() {
  mfc::DialogTemplate t = MainTemplate(IDD_DLG_AUTOQL_MAIN, L"自动生成圈梁", L"自动生成圈梁区域", L"自动生成圈梁");
  t.controls.insert(t.controls.end() - 2, Check(IDC_CHECK_OVEROPENINGS, L"门窗洞上生成圈梁", At(10, 180, 100, 10)));
  return t;
}

mfc::DialogTemplate GLConditionTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_AUTOGL_CONDITION, .caption = L"生成过梁设置", .size = {290, 190}};
  t.controls = ZoneControls(L"设置洞口宽度B", L"B");
  const std::vector<ControlTemplate> rest = {
      Group(L"设置洞口类别:", At(7, 98, 276, 30)),
      Check(IDC_CHECK_DOOR, L"门", At(14, 110, 40, 10)),
      Check(IDC_CHECK_WINDOW, L"窗", At(60, 110, 40, 10)),
      Check(IDC_CHECK_WALLHOLE, L"墙洞", At(106, 110, 40, 10)),
      Check(IDC_CHECK_BAYWINDOW, L"飘窗", At(152, 110, 40, 10)),
      Check(IDC_CHECK_NICHE, L"壁龛", At(198, 110, 40, 10)),
      Group(L"设置过梁类型:", At(7, 132, 276, 30)),
      DropList(IDC_COMBO_GLCOMPONENT, At(14, 144, 150, 80)),
      Button(IDC_BTN_PROPERTIES, L"进入属性", At(172, 143, 60, 14)),
      Button(IDOK, L"确定", At(170, 170, 54, 14), true),
      Button(IDCANCEL, L"取消", At(229, 170, 54, 14))};
  t.controls.insert(t.controls.end(), rest.begin(), rest.end());
  return t;
}

mfc::DialogTemplate QLConditionTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_AUTOQL_CONDITION, .caption = L"生成圈梁设置", .size = {290, 200}};
  t.controls = ZoneControls(L"设置墙高度H", L"H");
  t.controls[1].text = L"设置高度范围：";
  const std::vector<ControlTemplate> rest = {
      Group(L"设置墙类别:", At(7, 98, 276, 30)),
      Check(IDC_CHECK_BRICKOUTER, L"砖外墙", At(14, 110, 50, 10)),
      Check(IDC_CHECK_BRICKINNER, L"砖内墙", At(70, 110, 50, 10)),
      Check(IDC_CHECK_PARTITIONWALL, L"间壁墙", At(126, 110, 50, 10)),
      Check(IDC_CHECK_CURTAINWALL, L"幕墙", At(182, 110, 50, 10)),
      Group(L"设置圈梁:", At(7, 132, 276, 46)),
      Static(L"类型", At(14, 146, 20, 10)),
      DropList(IDC_COMBO_QLCOMPONENT, At(38, 144, 126, 80)),
      Button(IDC_BTN_PROPERTIES, L"进入属性", At(172, 143, 60, 14)),
      Static(L"标高", At(14, 162, 20, 10)),
      // The elevation is typed or chosen: a number, or "随属性" for the component's own.
      ControlTemplate{.id = IDC_COMBO_QLELEVATION, .kind = ControlKind::ComboBox, .rect = At(38, 160, 126, 80),
                      .items = {L"随属性", L"2800", L"3000", L"3300", L"3600", L"3900", L"4200", L"4500"},
                      .comboStyle = ComboStyle::DropDown},
      Button(IDOK, L"确定", At(170, 182, 54, 14), true),
      Button(IDCANCEL, L"取消", At(229, 182, 54, 14))};
  t.controls.insert(t.controls.end(), rest.begin(), rest.end());
  return t;
}

// The lintel result window; its OK and Cancel buttons are there but hidden.
mfc::DialogTemplate GLResultTemplate() {
  mfc::DialogTemplate t{.id = IDD_DLG_SHOWAUTOGL, .caption = L"自动布置过梁", .size = {260, 210}};
  ControlTemplate ok = Button(IDOK, L"确定", At(10, 190, 40, 14), true);
  ok.hidden = true;
  ControlTemplate cancel = Button(IDCANCEL, L"取消", At(54, 190, 40, 14));
  cancel.hidden = true;
  t.controls = {Static(L"累计处理成功", At(8, 8, 50, 10)),
                Edit(IDC_EDIT_GLCOUNT, At(60, 6, 50, 12)),
                Static(L"个构件.", At(114, 8, 30, 10)),
                Static(L"以下门窗洞未布置过梁:", At(8, 24, 120, 10)),
                Static(L"(1).墙的净高-门窗顶标高<过梁高度", At(8, 36, 200, 10)),
                Static(L"(2).墙的净高=门窗顶标高", At(8, 48, 200, 10)),
                Static(L"(3).门窗洞上已有重复的梁", At(8, 60, 200, 10)),
                ListView(IDC_LIST_GLRESULT, At(8, 74, 244, 90)),
                Static(L"", At(8, 170, 80, 10)),
                Button(IDC_BTN_GLPREV, L"上一个", At(96, 168, 48, 14)),
                Button(IDC_BTN_GLNEXT, L"下一个", At(148, 168, 48, 14)),
                Button(IDC_BTN_GLCLOSE, L"关闭", At(200, 168, 48, 14)),
                ok,
                cancel};
  t.controls[8].id = IDC_STATIC_GLPOS;
  return t;
}

}  // namespace

void RegisterGenerationTemplates(HINSTANCE instance) {
  mfc::registerDialogTemplate(instance, GLResultTemplate());
  mfc::registerDialogTemplate(instance, GLMainTemplate());
  mfc::registerDialogTemplate(instance, GLConditionTemplate());
  mfc::registerDialogTemplate(instance, QLMainTemplate());
  mfc::registerDialogTemplate(instance, QLConditionTemplate());
}
