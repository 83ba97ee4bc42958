// The shared steps of the rule dialogs.
#include "generation/RuleDialogSupport.h"

#include "KxBaseClass/KxCommon.h"
#include "KxComponentsService/KXUI_Context.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/AccessProject_ComponentsTable.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxRegInfoOpr/FrtChk.h"
#include "arx/Acad.h"
#include "arx/ed/Editor.h"
#include "arx/ui/AdUiBaseDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/Crt.h"

namespace {
// The bounds a user may type: a whole number above 0 for the upper, of at least 0 for the lower.
const CString g_strPositiveInt = L"([1-9]\\d*)";
const CString g_strNonNegativeInt = L"([1-9]\\d*|0)";

constexpr int kOpEqual = 2;

void message(const wchar_t* text) { UIFunction::KXMessageBox(text, L"", 0); }
}  // namespace

namespace ruledlg {

// The checks run from cheap to combined and stop at the first message. The caller's zone is
// written only at the very end, so a rejected input leaves it as it was.
int ZoneFromInput(const CString& minText, const CString& maxText, int minOp, int maxOp, CZone& zone) {
  if (maxText.IsEmpty() && minText.IsEmpty()) {
    message(L"最大最小值不能全部为空");
    return 0;
  }
  CString err;
  if (!maxText.IsEmpty() && !FrtChk::IsFormatOfNumeric(maxText, g_strPositiveInt, err)) {
    message(L"最大值不是正整数");
    return 0;
  }
  if (!minText.IsEmpty() && !FrtChk::IsFormatOfNumeric(minText, g_strNonNegativeInt, err)) {
    message(L"最小值不是非负整数");
    return 0;
  }
  CZone typed;
  // "=" goes in as an inclusive bound, so that the typed zone can hold the value itself. With
  // minimum "200" as "=" and maximum "500" as "<", typed runs from 200 inclusive to 500 exclusive,
  // contains 200, and the result becomes 200 to 200.
  typed.Set(minText, maxText, minOp == 0 ? 0 : 1, maxOp == 0 ? 0 : 1);
  // "=" asks for exactly that value: the other bound only has to admit it.
  const bool minEqual = minOp == kOpEqual && !minText.IsEmpty();
  // An operator beside an empty text counts for nothing.
  const bool maxEqual = maxOp == kOpEqual && !maxText.IsEmpty();
  CZone result = typed;
  if (minEqual || maxEqual) {
    // With "=" on both sides the minimum's text is used, which is enough because the two bounds
    // must then be equal.
    const CString value = minEqual ? minText : maxText;
    if (typed.ToString().IsEmpty() || !typed.Contains(value, 1) || (minEqual && maxEqual && !ZoneBoundEqual(minText, maxText))) {
      message(L"输入的最大最小值矛盾");
      return 0;
    }
    result.Set(value, value, 1, 1);
  }
  if (result.ToString().IsEmpty()) {
    message(L"输入的最大最小值矛盾");
    return 0;
  }
  zone = result;
  return 1;
}

int AddZone(const CString& minText, const CString& maxText, int minOp, int maxOp, CListBox& list,
            CArray<CZone, const CZone&>& zones) {
  CZone zone;
  if (!ZoneFromInput(minText, maxText, minOp, maxOp, zone)) return 0;
  // The line and the zone must get the same index, since DeleteSelectedZone removes both by it. A
  // list box with the sort style would place the line elsewhere and break the pairing.
  list.AddString(zone.ToString());
  zones.Add(zone);
  return 1;
}

void DeleteSelectedZone(CListBox& list, CArray<CZone, const CZone&>& zones) {
  const int sel = list.GetCurSel();
  // GetCurSel gives a negative value when no line is selected.
  if (sel < 0) return;
  list.DeleteString(static_cast<UINT>(sel));
  if (sel < zones.GetSize()) zones.RemoveAt(sel);
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
}

void ListZones(CListBox& list, const CArray<CZone, const CZone&>& zones) {
  // Lines are only added, so the list has to be empty beforehand to match the array's indexes.
  for (INT_PTR i = 0; i < zones.GetSize(); ++i) list.AddString(zones[i].ToString());
}

void FillComponentCombo(CComboBox& combo, int comType) {
  combo.ResetContent();
  CString text;
  CAccessProject_ComponentsTable::GetComsListData(CYvComponentManager::Instance()->GetCurFloorID(), comType, text);
  // The text holds names and ids in two halves parted by one backslash, each half parted by
  // semicolons: "A;B\3;7" gives item A with data 3 and item B with data 7.
  CStringArray halves, names, ids;
  kxcommon::Split(text, L"\\", halves);
  if (halves.GetSize() >= 1) kxcommon::Split(halves[0], L";", names);
  if (halves.GetSize() >= 2) kxcommon::Split(halves[1], L";", ids);
  // Names without an id, or ids without a name, are left out.
  for (INT_PTR i = 0; i < names.GetSize() && i < ids.GetSize(); ++i) {
    // The index AddString returns is used, not i, because a sorting combo may insert the item
    // elsewhere.
    const int item = combo.AddString(names[i]);
    combo.SetItemData(item, static_cast<DWORD_PTR>(_wtoi(ids[i])));
  }
  combo.SetCurSel(0);
}

void SelectComponent(CComboBox& combo, int comId) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (static_cast<int>(combo.GetItemData(i)) == comId) combo.SetCurSel(i);
}

void OpenProperties(CAdUiBaseDialog& dlg, int comType, CComboBox& combo) {
  dlg.BeginEditorCommand();
  CKXUI_Context::Open_GJXX(-1, comType);
  // Has to follow BeginEditorCommand on every path, so it comes before the test for pending input.
  dlg.CompleteEditorCommand(TRUE);
  if (acedIsInputPending()) {
    dlg.EndDialog(IDCANCEL);
    return;
  }
  // The components may have changed while the window was open. Refilling selects item 0, so the
  // earlier choice is not kept.
  FillComponentCombo(combo, comType);
}

void SetUpRuleList(CListCtrl& list, const wchar_t* const* headings, const int* widths, int count) {
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int i = 0; i < count; ++i) list.InsertColumn(i, headings[i], LVCFMT_CENTER, widths[i]);
}

void ShowRow(CListCtrl& list, int row, const CStringArray& texts, bool insert) {
  if (insert) list.InsertItem(row, texts.GetSize() > 0 ? texts[0].GetString() : L"");
  // Column 0 is written again after an insertion; this lets one loop serve new and existing rows
  // alike. Columns beyond the texts keep what they show.
  for (INT_PTR i = 0; i < texts.GetSize(); ++i) list.SetItemText(row, static_cast<int>(i), texts[i]);
}

void GetSelectedRows(const CListCtrl& list, CArray<int, int>& rows) {
  rows.RemoveAll();
  for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED)) rows.Add(i);
}

int PickRange(CAdUiBaseDialog& dlg, const AcArray<int>& kinds, AcDbObjectIdArray& picked, CComboBox& range, bool& pending) {
  CGjSelBase sel;
  sel.SetGjOp(CRegistOpSingle::GetMe(kinds));
  sel.SetSelPromp(L"\n 请选择区域:");
  dlg.BeginEditorCommand();
  const int rc = sel.DoUserMultiSel();
  dlg.CompleteEditorCommand(TRUE);
  pending = acedIsInputPending() != 0;
  if (pending) {
    dlg.EndDialog(IDCANCEL);
    // rc can still be RTNORM here although picked was not filled, so a caller must test pending as
    // well.
    return rc;
  }
  if (rc != RTNORM) return rc;
  sel.GetSelIdArr(picked);
  // The combo is expected to hold one item already; the picked range becomes the second, index 1,
  // and a repeated pick does not add it again.
  if (range.GetCount() < 2) range.AddString(L"当前选择");
  range.SetCurSel(1);
  return rc;
}

void PickRingBeamRange(CAdUiBaseDialog& dlg, AcDbObjectIdArray& picked, CComboBox& range) {
  AcArray<int> kinds;
  kinds.append(0);
  kinds.append(27);
  bool pending = false;
  if (PickRange(dlg, kinds, picked, range, pending) != RTNORM || pending) return;
  // Noted before the filter, so that a pick emptied by it can be told from one that was empty from
  // the start.
  const bool pickedAny = !picked.isEmpty();
  // Backwards, because removeAt moves the later ids down.
  for (int i = picked.length() - 1; i >= 0; --i) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(picked[i], type);
    // Lintels, coupling and concealed beams, and the concrete walls: no ring beam is laid on them.
    if (type == 106 || type == 111 || type == 112 || type == 302 || type == 303 || type == 308) picked.removeAt(i);
  }
  if (pickedAny && picked.isEmpty()) UIFunction::KXMessageBox(L"剪力墙（包括砼内墙、砼外墙、电梯井墙）上不能布置圈梁", L"", 0);
}

}  // namespace ruledlg
