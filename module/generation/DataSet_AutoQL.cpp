// The field definition of the ring-beam rows.
#include "generation/DataSet_AutoQL.h"

// Defines the keys of the ring-beam columns and adds them as text fields, in the order of the list
// in InitFields.
const wchar_t* const g_strAutoQL_bh = L"bh";
const wchar_t* const g_strAutoQL_qh = L"qh";
const wchar_t* const g_strAutoQL_B = L"B";
const wchar_t* const g_strAutoQL_H = L"H";
const wchar_t* const g_strAutoQL_sbzj = L"sbzj";
const wchar_t* const g_strAutoQL_xbzj = L"xbzj";
const wchar_t* const g_strAutoQL_gj = L"gj";

IMPLEMENT_DYNCREATE(CDataSet_AutoQL, NDataModelDataSet)

int CDataSet_AutoQL::InitFields() {
  for (const wchar_t* key : {g_strAutoQL_bh, g_strAutoQL_qh, g_strAutoQL_B, g_strAutoQL_H, g_strAutoQL_sbzj, g_strAutoQL_xbzj, g_strAutoQL_gj})
    AddField(key, kFieldText, 0);
  // GetColNum finds the column by its key, so this has to follow the loop that adds it.
  SetFieldPK(GetColNum(g_strAutoQL_bh), 1);
  return GetFieldCount();
}
