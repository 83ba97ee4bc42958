// The component table: the components of one floor and one type, by ascending id, as one text
// ("names\ids") and as arrays.
#include <gtest/gtest.h>

#include "KxProjectDb/AccessProject_ComponentsTable.h"
#include "KxProjectDb/ProjectData.h"
#include "testkit/ProjectBuilder.h"

namespace {

TEST(ComponentsTable, ComponentsOfAFloorAndType) {
  testkit::loadProject();
  CString list;
  EXPECT_EQ(CAccessProject_ComponentsTable::GetComsListData(1, 106, list), 1);
  EXPECT_EQ(std::wstring(list.GetString()), L"GL1;GL2\\6;16");
  EXPECT_EQ(CAccessProject_ComponentsTable::GetComsListData(1, 105, list), 1);
  EXPECT_EQ(std::wstring(list.GetString()), L"QL1;QL2\\5;14");
  EXPECT_EQ(CAccessProject_ComponentsTable::GetComsListData(2, 106, list), 1);
  EXPECT_TRUE(list.IsEmpty()) << "the builder's components are all on the first floor";

  AcArray<int> ids;
  CStringArray names;
  ids.append(99);
  CAccessProject_ComponentsTable::GetComsListData(1, 106, ids, names);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[1], 16);
  EXPECT_EQ(std::wstring(names[1].GetString()), L"GL2");
  CProjectData::Instance().clear();
}

}  // namespace
