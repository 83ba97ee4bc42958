// What the lintel and ring-beam rule dialogs share: reading a zone from the typed bounds, the
// zone list, the component combo, the rule list and the pick of the range.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "generation/Zone.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CAdUiBaseDialog;
class CComboBox;
class CListBox;
class CListCtrl;

namespace ruledlg {

// The zone of the typed bounds and the chosen operators (0 "<", 1 "<=", 2 "="), or 0 after the
// message of the first fault. "=" makes that bound the zone's only value: the zone holds just
// it, and a bound on the other side must admit it.
int ZoneFromInput(const CString& minText, const CString& maxText, int minOp, int maxOp, CZone& zone);
// The add-zone step: the zone's text joins the list as its last line and the zone the array.
int AddZone(const CString& minText, const CString& maxText, int minOp, int maxOp, CListBox& list,
            CArray<CZone, const CZone&>& zones);
// Deletes the selected line and the zone at its index; the last line is then selected.
void DeleteSelectedZone(CListBox& list, CArray<CZone, const CZone&>& zones);
void ListZones(CListBox& list, const CArray<CZone, const CZone&>& zones);

// The components of the current floor of the type, with their ids as item data; item 0 chosen.
void FillComponentCombo(CComboBox& combo, int comType);
// Chooses every item whose data is the id, so the last of them stays chosen.
void SelectComponent(CComboBox& combo, int comId);
// The property window of the type from inside the dialog: the editor takes control while it
// is open. Pending input afterwards ends the dialog as cancelled; otherwise the combo is
// filled again.
void OpenProperties(CAdUiBaseDialog& dlg, int comType, CComboBox& combo);

// Full-row selection and grid lines, and the centred columns.
void SetUpRuleList(CListCtrl& list, const wchar_t* const* headings, const int* widths, int count);
// Row i shows the texts in its columns; insert makes a new row there first.
void ShowRow(CListCtrl& list, int row, const CStringArray& texts, bool insert);
// The selected rows, ascending.
void GetSelectedRows(const CListCtrl& list, CArray<int, int>& rows);

// The pick of the range from inside the dialog, limited to the operations of the kinds. On
// RTNORM the picked ids are replaced and the range combo offers and shows "当前选择". Any other
// code leaves both alone. Pending input afterwards ends the dialog as cancelled (pending set).
int PickRange(CAdUiBaseDialog& dlg, const AcArray<int>& kinds, AcDbObjectIdArray& picked, CComboBox& range, bool& pending);
// The range pick of the ring-beam dialogs: walls and beams, less the shear walls and the other
// types that carry no ring beam; when the pick kept nothing for that reason the user is told so.
void PickRingBeamRange(CAdUiBaseDialog& dlg, AcDbObjectIdArray& picked, CComboBox& range);

}  // namespace ruledlg
