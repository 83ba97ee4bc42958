// The floor table as a data set, sorted by its display order as the floor dialog sorts it:
// numbers compare as numbers, equal orders keep the table's order, and the order survives the
// project file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KxDataSet/NDataModelDataSet.h"
#include "KxProjectDb/AccessProject_FloorTable.h"
#include "KxProjectDb/ProjectData.h"

namespace {

TEST(FloorTable, SortedByDisplayOrder) {
  CProjectData p;
  // Orders 10, 9, none (its id 3), 9: numbers as numbers, 9 before 10, the two 9s in id order.
  p.addFloor({1, L"一", 0, 3000, 10});
  p.addFloor({2, L"二", 3000, 3000, 9});
  p.addFloor({3, L"三", 6000, 3000});
  p.addFloor({4, L"四", 9000, 3000, 9});
  CProjectData copy;
  std::string error;
  ASSERT_TRUE(CProjectData::fromJson(p.toJson(), "floors", copy, error)) << error;
  CProjectData& project = CProjectData::Instance();
  project = copy;

  std::unique_ptr<NDataModelDataSet> set(CAccessProject_FloorTable().GetDataSet());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetFieldCount(), 3);
  set->ResetSortField();
  set->AddSortField(L"showid", 1);
  set->Sort();
  std::vector<int> ids;
  for (int r = 1; r <= set->GetRowCount(); ++r) ids.push_back(set->GetAsInteger(r, L"id"));
  EXPECT_EQ(ids, (std::vector<int>{3, 2, 4, 1}));
  EXPECT_EQ(set->GetAsString(1, 1), CString(L"三"));

  project.clear();
  EXPECT_EQ(CAccessProject_FloorTable().GetDataSet(), nullptr);
}

}  // namespace
