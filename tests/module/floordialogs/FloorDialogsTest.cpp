// The layout choice, floor choice and rule-based ring-beam dialogs as the module shows them
// (the module loaded as the host loads it, its resource handle pushed): the ring-beam grid's
// checks per cell, the settings kept in the value store and read back whole, the range after a
// pick, the floor tree's ticks, and the layout choice's reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KxCommonUI/FaceRecorder.h"
#include "KxDataSet/NDataModelDataSet.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/db/Handle.h"
#include "generation/DataSet_AutoQL.h"
#include "generation/DlgAuto.h"
#include "generation/DlgAutoQL.h"
#include "generation/FloorSelectDlg.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"
#include "shell/LiangApp.h"
#include "testkit/FloorBuilder.h"
#include "testkit/TestKit.h"
#include "../ModuleLoaded.h"

namespace {

// Section of the value store that stored() looks in and that the tests fill before a dialog opens;
// a key set under another section would not be seen here.
const wchar_t* const kSection = CFaceRecorder::KN_DialogAutoQL;

// The ring-beam settings live in the CProjectData singleton, not in the dialog, so tests share
// them by design. Each test starts from the project file loaded again in SetUp, and the check that
// Cancel leaves gridInfo at "(none)" depends on that start.
class FloorDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed load is fatal: ASSERT in SetUp keeps the test body from running on a project that
    // is not there, and the loader's own message is printed.
    std::string error;
    ASSERT_TRUE(CProjectData::loadFile(std::string(BEAM_SOURCE_DIR) + "/tests/data/ring_rules_project.json", CProjectData::Instance(), error))
        << error;
  }

  // Runs the dialog on the script; the failures of the run, "" when none.
  template <class Dlg>
  INT_PTR run(Dlg& dlg, const std::string& script) {
    // The script must be in the queue before DoModal, which blocks until the scripted OK or Cancel
    // closes the dialog. The resource scope is a local, so it stays open for the whole modal run
    // and ends on return.
    testkit::startScript(script);
    CLiangResourceScope resources;
    return dlg.DoModal();
  }
  // Joins the failures one to a line, so comparing with "" both proves a clean script and prints
  // what went wrong if it was not.
  std::string failures() {
    std::string out;
    for (const auto& f : script::InputQueue::instance().failures()) out += f + "\n";
    return out;
  }
  std::vector<std::wstring> messages() {
    std::vector<std::wstring> out;
    for (const auto& e : script::Transcript::instance().entries())
      if (e.kind == "message") out.push_back(e.text);
    return out;
  }
  // "(none)" tells a key that was never stored from one stored as empty text.
  static std::wstring stored(const wchar_t* key) {
    const std::wstring* v = CProjectData::Instance().value(kSection, key);
    return v ? *v : L"(none)";
  }
  // Joins cells with the bar, as the stored gridInfo does, so expected rows read like stored ones.
  // Rows of the data set count from 1, columns from 0.
  static std::wstring row(const NDataModelDataSet& set, int r) {
    std::wstring out;
    for (int c = 0; c < set.GetFieldCount(); ++c) out += (c ? L"|" : L"") + std::wstring(set.GetAsString(r, c).GetString());
    return out;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the module is loaded for
  // everything a test does.
  testkit::LoadedModule module_;
};

TEST_F(FloorDialogs, RingRulesOpenWithTheDefaultsAndCancelStoresNothing) {
  CDlgAutoQL dlg;
  EXPECT_EQ(run(dlg, "dialog 226\ncancel\nend\n"), IDCANCEL);
  EXPECT_EQ(failures(), "");
  ASSERT_EQ(dlg.m_pDataSet->GetRowCount(), 1);
  EXPECT_EQ(row(*dlg.m_pDataSet, 1), L"[自动]||随墙厚|240|2C12|2C12|A6@200");
  EXPECT_EQ(dlg.m_dQZLowValue1, 4);
  EXPECT_EQ(dlg.m_strQH, CString(L"半高"));
  EXPECT_EQ(dlg.m_dQZLowValue2, 4);
  EXPECT_EQ(dlg.m_dQHValue, 2);
  EXPECT_EQ(dlg.m_dWQLCDiBGValue, 900);
  EXPECT_EQ(dlg.m_dQDLowValue, 4);
  EXPECT_EQ(dlg.m_nUseZDGD + dlg.m_nUseJGGD + dlg.m_nUseQHGTTwoTime + dlg.m_nUseWQLDiBG + dlg.m_nUseQD + dlg.m_nUseSQDBQLSSQBX, 0);
  EXPECT_EQ(stored(L"gridInfo"), L"(none)");
}

TEST_F(FloorDialogs, RingRuleCellChecks) {
  // The run only fills the data set; it stays usable after the dialog has closed, so the checks
  // below can call the dialog directly.
  CDlgAutoQL dlg;
  run(dlg, "dialog 226\ncancel\nend\n");
  // A second row named QL9: names are unique ignoring case, except in their own row.
  const int r = dlg.m_pDataSet->InsertRow(dlg.m_pDataSet->GetRowCount() + 1);
  dlg.m_pDataSet->SetAsString(r, g_strAutoQL_bh, L"QL9");
  struct Case {
    int col;
    const wchar_t* text;
    int exceptRow;
    int code;  // kCellOk when accepted
  };
  using D = CDlgAutoQL;
  // The third value is the row whose own name is ignored. "ql9" is refused with 0 because row r
  // holds QL9, but accepted with r. Backslash and bar are refused in names because they separate
  // rows and cells in the stored text. An empty thickness (column 1) passes, while an empty width
  // (column 2) does not.
  const Case cases[] = {
      {0, L"[自动]", 0, D::kCellOk},        {0, L"ql9", 0, D::kCellNameUsed}, {0, L"ql9", r, D::kCellOk},
      {0, L"QL\\1", 0, D::kCellBackslash},  {0, L"Q|1", 0, D::kCellBar},      {0, L"", 0, D::kCellEmpty},
      {0, L"QL10", 0, D::kCellOk},          {1, L"", 0, D::kCellOk},          {1, L"240", 0, D::kCellOk},
      {1, L"24A", 0, D::kCellFormat},       {2, L"随墙厚", 0, D::kCellOk},    {2, L"", 0, D::kCellEmpty},
      {2, L"300", 0, D::kCellOk},           {3, L"随墙厚", 0, D::kCellOk},    {3, L"0", 0, D::kCellFormat},
      {4, L"", 0, D::kCellOk},              {4, L"2C12+2C14", 0, D::kCellOk}, {5, L"C12", 0, D::kCellFormat},
      {6, L"A8@100/200", 0, D::kCellOk},    {6, L"A8", 0, D::kCellFormat},
  };
  for (const Case& c : cases) {
    int code = -1;
    // Result and code are checked separately: 1 must go with kCellOk and 0 with the exact reason
    // for the refusal.
    EXPECT_EQ(dlg.CheckCellValue(c.col, c.text, code, c.exceptRow), c.code == D::kCellOk ? 1 : 0) << c.col << " " << script::toUtf8(c.text);
    EXPECT_EQ(code, c.code) << c.col << " " << script::toUtf8(c.text);
  }
}

TEST_F(FloorDialogs, StoredRowsComeBackWholeAndFailingCellsTakeTheirFallbacks) {
  // 150 rows are far more text than 5,000 characters; every one must come back.
  std::wstring grid;
  // Backslashes separate rows and bars separate cells, so the first row gets no leading backslash.
  for (int i = 1; i <= 150; ++i) grid += (i > 1 ? L"\\" : L"") + (L"QL" + std::to_wstring(i)) + L"|240|随墙厚|300|4C14|2C12|A8@100/200";
  // Stored cells that fail: a repeated name, a thickness, a width and a height, a bar, a
  // missing cell, and a cell beyond the seventh.
  grid += L"\\QL1|x|-1|abc|2C12|C12\\|||||||extra";
  CProjectData::Instance().setValue(kSection, L"gridInfo", grid);
  CProjectData::Instance().setValue(kSection, L"bUseQDGENQL", L"1");
  CProjectData::Instance().setValue(kSection, L"dQZLOWVALUE1", L"3.5");
  CDlgAutoQL dlg;
  // Row QL1 differs from the component QL1: OK asks before it goes on.
  EXPECT_EQ(run(dlg, "dialog 226\nok\nend\nyes\n"), IDOK);
  EXPECT_EQ(failures(), "");
  ASSERT_EQ(dlg.m_pDataSet->GetRowCount(), 152);
  EXPECT_EQ(row(*dlg.m_pDataSet, 150), L"QL150|240|随墙厚|300|4C14|2C12|A8@100/200");
  // Cell by cell: the repeated QL1 becomes [自动], "x" an empty thickness, "-1" and "abc" both 随墙厚,
  // "2C12" stays, "C12" becomes 2C12, and the missing seventh cell stays empty.
  EXPECT_EQ(row(*dlg.m_pDataSet, 151), L"[自动]||随墙厚|随墙厚|2C12|2C12|");
  // Seven empty cells and an eighth: name, width and height take their fallbacks, the others may
  // stay empty, and "extra" is dropped.
  EXPECT_EQ(row(*dlg.m_pDataSet, 152), L"[自动]||随墙厚|随墙厚|||");
  const std::wstring saved = stored(L"gridInfo");
  // Only the first 150 rows are compared, since the last two are saved with their fallbacks and no
  // longer match the input.
  EXPECT_EQ(saved.substr(0, grid.find(L"\\QL1|x")), grid.substr(0, grid.find(L"\\QL1|x")));
  EXPECT_EQ(stored(L"bUseQDGENQL"), L"1");
  // This key was not set beforehand: OK writes the unticked options too, as "0".
  EXPECT_EQ(stored(L"bUseZDGDGENQL"), L"0");
  EXPECT_EQ(stored(L"dQZLOWVALUE1"), L"3.5");
  EXPECT_EQ(stored(L"strQH"), L"半高");

  CArray<RowInfo> rows;
  // The array counts from 0, so rows[149] is QL150 and rows[151] the row with the empty thickness,
  // which is reported as -1.
  dlg.GetRowInfos(rows);
  ASSERT_EQ(rows.GetSize(), 152);
  EXPECT_EQ(rows[0].m_nThick, 240);
  EXPECT_EQ(rows[151].m_nThick, -1);
  EXPECT_EQ(rows[149].m_strGj, CString(L"A8@100/200"));
  EXPECT_EQ(dlg.GetUseQD(), 1);

  // What OK stored opens the next dialog the same way.
  CDlgAutoQL again;
  run(again, "dialog 226\ncancel\nend\n");
  // The fallbacks are stable: reading the saved text again changes nothing more.
  EXPECT_EQ(again.GetGridInfo(), CString(saved.c_str()));
}

TEST_F(FloorDialogs, NamesWithABarOrTheirOwnNameInAnotherCase) {
  // The project's run mode shows the bar columns.
  CDlgAutoQL dlg;
  // Grid rows and columns in the script count from 0, so "0 5" is the sixth cell of the first row,
  // seen as 2C16 in the stored text.
  EXPECT_EQ(run(dlg,
                "dialog 226\n"
                "edit 285 0 0 A|B\n"
                "edit 285 0 0 QL1\n"   // the ring-beam component of the floor fills the row
                "edit 285 0 0 ql1\n"   // its own name in another case
                "edit 285 0 5 2c16\n"  // bars are upper-cased
                "ok\n"
                "end\n"),
            IDOK);
  EXPECT_EQ(failures(), "");
  // Exactly one message: the name with the bar is refused, while ql1 over QL1 in the same row is
  // no duplicate.
  EXPECT_EQ(messages(), std::vector<std::wstring>{L"名称中不能有竖线 [OK] -> OK"});
  EXPECT_EQ(stored(L"gridInfo"), L"ql1||240|300|4C14|2C16|A8@150");
}

TEST_F(FloorDialogs, PlainRunModeHidesTheBarColumnsButKeepsTheirValues) {
  // Overrides the loaded run mode, so it has to come after SetUp and before the dialog opens.
  CProjectData::Instance().setConfig(L"Project", L"RunMode", 0LL);
  CDlgAutoQL dlg;
  run(dlg, "dialog 226\nok\nend\n");
  std::vector<int> shown;
  for (int c = 0; c < dlg.m_grid.GetColCount(); ++c) shown.push_back(dlg.m_grid.GetColumn(c)->GetVisible() ? 1 : 0);
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
  CArray<RowInfo> rows;
  dlg.GetRowInfos(rows);
  ASSERT_EQ(rows.GetSize(), 1);
  // Hidden columns still hold their defaults, and GetRowInfos hands them on.
  EXPECT_EQ(rows[0].m_strSbzj + L"/" + rows[0].m_strGj, CString(L"2C12/A6@200"));
}

TEST_F(FloorDialogs, TheCallerTellsTheRangeAfterAPick) {
  AcDbDatabase db;
  // The picks name walls by handle, so the database must be the working one before any dialog
  // runs.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  RegisterFloorEntityOps();
  const testkit::Floor floor = testkit::buildFloor(db);
  std::string brick, concrete;
  for (int i = 0; i < floor.walls.length(); ++i) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(floor.walls[i], type);
    // The reference chooses the text to fill by wall type, and the empty check keeps the first
    // wall of each kind.
    std::string& h = type == 302 ? concrete : brick;
    if (h.empty()) h = script::toUtf8(floor.walls[i].handle().text());
  }
  struct Case {
    const char* name;
    std::string script;
    int range;
    int picked;
  };
  // Range and picks are independent. Going back to 整个图形 gives range 0 but keeps the picked wall,
  // and picking only a shear wall gives range 1 with no ids, because that wall is not taken.
  const Case cases[] = {
      {"whole drawing", "dialog 226\nok\nend\n", 0, 0},
      {"a brick wall and a shear wall", "dialog 226\nclick 230\nok\nend\npick #" + brick + "\npick #" + concrete + "\n\n", 1, 1},
      {"back to the whole drawing", "dialog 226\nclick 230\nchoose 219 整个图形\nok\nend\npick #" + brick + "\n\n", 0, 1},
      {"only a shear wall", "dialog 226\nclick 230\nok\nend\npick #" + concrete + "\n\n", 1, 0},
  };
  for (const Case& c : cases) {
    CDlgAutoQL dlg;
    EXPECT_EQ(run(dlg, c.script), IDOK) << c.name;
    EXPECT_EQ(failures(), "") << c.name;
    AcDbObjectIdArray ids;
    dlg.GetPickedIds(ids);
    EXPECT_EQ(dlg.GetRangeIndex(), c.range) << c.name;
    EXPECT_EQ(ids.length(), c.picked) << c.name;
  }
  // db is a local of this test, so the global pointer is cleared before db goes out of scope.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(FloorDialogs, FloorTreeTicks) {
  // Floors in display order: 基础层 (3), 首层 (1, the current floor), 第2层 (2).
  struct Case {
    const char* name;
    const char* script;
    INT_PTR rc;
    std::vector<UINT> ids;
  };
  // Ids come back in display order, hence 3, 1, 2 for all. Tree positions count from 0: unticking
  // 1 drops the current floor and ticking 2 adds 第2层, leaving id 2. Cancel yields no ids even
  // after select all.
  const Case cases[] = {
      {"as it opens", "dialog 233\nok\nend\n", IDOK, {1}},
      {"select all", "dialog 233\nclick 388\nok\nend\n", IDOK, {3, 1, 2}},
      {"select none", "dialog 233\nclick 388\nclick 389\nok\nend\n", IDOK, {}},
      {"one by hand", "dialog 233\ntick 351 1 0\ntick 351 2 1\nok\nend\n", IDOK, {2}},
      {"cancel", "dialog 233\nclick 388\ncancel\nend\n", IDCANCEL, {}},
  };
  for (const Case& c : cases) {
    CFloorSelectDlg dlg;
    EXPECT_EQ(run(dlg, c.script), c.rc) << c.name;
    EXPECT_EQ(failures(), "") << c.name;
    CUIntArray ids;
    dlg.GetSelFloorIds(ids);
    EXPECT_EQ(std::vector<UINT>(ids.GetData(), ids.GetData() + ids.GetSize()), c.ids) << c.name;
  }
}

TEST_F(FloorDialogs, TreeTextsThatAreNoFloorIdsAreLeftOut) {
  CStringArray texts;
  // The whole text must be a number: "12 " fails on its trailing blank and "-2" on its sign. What
  // remains keeps its order.
  for (const wchar_t* t : {L"3", L"", L"x1", L"-2", L"12 ", L"2"}) texts.Add(t);
  CUIntArray ids;
  CFloorSelectDlg::AppendFloorIds(texts, ids);
  EXPECT_EQ(std::vector<UINT>(ids.GetData(), ids.GetData() + ids.GetSize()), (std::vector<UINT>{3, 2}));
}

TEST_F(FloorDialogs, LayoutChoiceOpensOnManualEveryTime) {
  // One object is run twice on purpose: the 0 left by the first run must not carry over into the
  // second.
  CDlgAuto dlg;
  EXPECT_EQ(run(dlg, "dialog 209\ncheck 215 1\nok\nend\n"), IDOK);
  EXPECT_EQ(dlg.m_nManual, 0);
  EXPECT_EQ(run(dlg, "dialog 209\nok\nend\n"), IDOK);
  EXPECT_EQ(dlg.m_nManual, 1);
  EXPECT_EQ(failures(), "");
}

}  // namespace
