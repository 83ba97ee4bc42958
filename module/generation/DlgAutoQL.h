// The rule-based ring-beam arrangement dialog (template 226, "自动布置圈梁"): the ring-beam
// rows of a grid (which ring beam, with which section and bars, goes on walls of which
// thickness), the height rules of where ring beams go on a wall, the range of objects and the
// floors. Every entry is checked as it is typed; the settings are kept in the value store
// (section CFaceRecorder::KN_DialogAutoQL), written only by a successful OK. After IDOK the
// caller reads the rows as records, the range with the picked objects, the floors and each
// setting. The dialog creates nothing in the drawing.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "generation/GridCtrl_ParmAutoQL.h"
#include "mfc/CArray.h"
#include "mfc/CComboBox.h"
#include "shell/MapA2BArray.h"
#include "shell/RowInfo.h"

class CDataSet_AutoQL;
struct NMHDR;

class CDlgAutoQL : public CAcUiDialog {
  DECLARE_DYNAMIC(CDlgAutoQL)
 public:
  static constexpr UINT IDD = 226;
  explicit CDlgAutoQL(CWnd* parent = nullptr);
  ~CDlgAutoQL() override;

  // Why a cell's text is refused.
  enum CellFault { kCellOk = 0, kCellFormat = 1, kCellBackslash = 2, kCellNameUsed = 3, kCellEmpty = 4, kCellBar = 5 };

  // After IDOK.
  void GetRowInfos(CArray<RowInfo>& out) const { out.Copy(m_arrRowInfos); }
  void GetPickedIds(AcDbObjectIdArray& out) const { out = m_arrPickedIds; }
  void GetFloorIds(CUIntArray& out) const { out.Copy(m_arrFloorIds); }
  // The range chosen on OK: 0 the whole drawing, 1 the picked objects ("当前选择").
  int GetRangeIndex() const { return m_nRangeIndex; }
  double GetQZLowValue1() const { return m_dQZLowValue1; }
  CString GetQH() const { return m_strQH; }
  int GetUseZDGD() const { return m_nUseZDGD; }
  double GetQZLowValue2() const { return m_dQZLowValue2; }
  double GetQHValue() const { return m_dQHValue; }
  int GetUseJGGD() const { return m_nUseJGGD; }
  double GetWQLCDiBGValue() const { return m_dWQLCDiBGValue; }
  int GetUseWQLDiBG() const { return m_nUseWQLDiBG; }
  double GetQDLowValue() const { return m_dQDLowValue; }
  int GetUseQD() const { return m_nUseQD; }
  int GetUseQHGTTwoTime() const { return m_nUseQHGTTwoTime; }
  int GetUseSQDBQLSSQBX() const { return m_nUseSQDBQLSSQBX; }

  // 1 when the text may stand in the column, else 0 with the fault in code. The name check
  // leaves out the data-set row exceptRow (the row being edited; 0 for none).
  int CheckCellValue(int col, const CString& text, int& code, int exceptRow = 0) const;
  // 1 when a row other than exceptRow has the name, ignoring case.
  int IsNameUsed(const CString& text, int exceptRow = 0) const;
  // The stored form of the rows and its reading: rows joined by a backslash, cells by "|".
  CString GetGridInfo() const;
  void LoadGridInfo(const CString& text);
  // The message of a number typed into a box, or "" when it is acceptable.
  static CString CheckNumberText(const CString& text);

  CGridCtrl_ParmAutoQL m_grid;
  CDataSet_AutoQL* m_pDataSet = nullptr;
  CStringArray m_arrCheckFormats;
  CComboBox m_comboRange;
  AcDbObjectIdArray m_arrPickedIds;
  CMapA2BArray<int, RowInfo> m_mapComValues;
  CMapA2BArray<CString, int> m_mapComNames;
  CArray<RowInfo> m_arrRowInfos;
  int m_nUseZDGD = 0, m_nUseJGGD = 0, m_nUseQHGTTwoTime = 0, m_nUseWQLDiBG = 0, m_nUseQD = 0, m_nUseSQDBQLSSQBX = 0;
  double m_dQZLowValue1 = 0, m_dQZLowValue2 = 0, m_dQHValue = 0, m_dWQLCDiBGValue = 0, m_dQDLowValue = 0;
  CString m_strQH;
  CUIntArray m_arrFloorIds;
  int m_nRangeIndex = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void InitCheckFormats();
  void LoadSettings();
  void SaveSettings();
  void InitGrid();
  void HideRebarColumns();
  void SetColumnPickList(int col, const CString& text);
  CString GetQLComNames();
  void BindDataSet();
  int AddDefaultRow();
  int SetRowValues(int row, const wchar_t* const values[7]);
  int GetComRowInfo(int comId, RowInfo& info);
  int FillRowFromCom(int comId, int row);
  int CheckNumberBox(int box, CString& message) const;
  // 1 when the user lets OK go on: no row differs from the component of its name, or the
  // user agrees to overwrite them.
  int CheckComConflicts();
  void CollectRowInfos();

  void OnBtnDelete();
  void OnBtnNew();
  LRESULT OnAddRowMsg(WPARAM, LPARAM);
  LRESULT OnRowDeletedMsg(WPARAM, LPARAM);
  void OnGridCellEdit(NMHDR* header, LRESULT* result);
  void OnGridCellChanged(NMHDR* header, LRESULT* result);
  void OnPickRange();
  void OnChangeNumberBox(UINT id);
  void OnEditChangeQH();
  void OnSelChangeQH() {}
  void OnSelectFloors();

  DECLARE_MESSAGE_MAP()
};
