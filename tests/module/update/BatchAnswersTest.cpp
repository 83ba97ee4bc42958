// What a batch scope keeps for a later step of the batch: the hosts of lintels, kept, replaced,
// forgotten and kept again among thousands, and nothing outside a scope.
#include <gtest/gtest.h>

#include <vector>

#include "KxAcEntBase/KxAcLiang.h"
#include "arx/db/Database.h"
#include "logic/BatchAnswers.h"
#include "testkit/TestKit.h"

namespace {

BatchAnswers::LintelHosts hostsNumbered(int n) {
  BatchAnswers::LintelHosts h;
  h.wallComIdKnown = true;
  h.wallComId = n;
  return h;
}

TEST(BatchAnswers, LintelHostsAmongThousands) {
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 3000; ++i) ids.push_back(testkit::appendToModelSpace(db, new CKxAcLiang(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 100, 0))));
  BatchAnswers::LintelHosts found;
  BatchAnswers::KeepLintelHosts(ids[0], hostsNumbered(1));
  EXPECT_FALSE(BatchAnswers::FindLintelHosts(ids[0], found));  // no scope, nothing kept

  // What lintel i holds at the end: kept as i; every third forgotten, and half of those kept again
  // as 10000 + i; the next of each three kept again as -i.
  auto expected = [](int i, int& n) {
    if (i % 3 == 0) {
      if (i % 2 != 0) return false;
      n = 10000 + i;
    } else {
      n = i % 3 == 1 ? -i : i;
    }
    return true;
  };
  {
    const BatchAnswers::Scope batch;
    EXPECT_FALSE(BatchAnswers::FindLintelHosts(ids[0], found));
    for (int i = 0; i < 3000; ++i) BatchAnswers::KeepLintelHosts(ids[i], hostsNumbered(i));
    for (int i = 0; i < 3000; i += 3) BatchAnswers::ForgetLintelHosts(ids[i]);
    for (int i = 1; i < 3000; i += 3) BatchAnswers::KeepLintelHosts(ids[i], hostsNumbered(-i));
    for (int i = 0; i < 3000; i += 6) BatchAnswers::KeepLintelHosts(ids[i], hostsNumbered(10000 + i));
    BatchAnswers::ForgetLintelHosts(AcDbObjectId());  // never kept: nothing happens
    for (int i = 0; i < 3000; ++i) {
      int n = 0;
      const bool kept = expected(i, n);
      ASSERT_EQ(kept, BatchAnswers::FindLintelHosts(ids[i], found)) << i;
      if (kept) EXPECT_EQ(n, found.wallComId) << i;
    }
  }
  EXPECT_FALSE(BatchAnswers::FindLintelHosts(ids[6], found));  // the scope took its answers along
}

}  // namespace
