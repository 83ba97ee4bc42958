// Growable arrays and their bounds, run-time classes and the exception hierarchy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "mfc/CArray.h"
#include "mfc/CException.h"
#include "mfc/CObject.h"

namespace {

// True when the call throws the toolkit's invalid-argument exception (freed here).
bool throwsInvalidArg(const std::function<void()>& f) {
  // The exception arrives as a pointer that the catcher must free. Its class is read before
  // Delete, because the pointer is dead afterwards.
  try {
    f();
  } catch (CException* e) {
    const bool ok = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
    e->Delete();
    return ok;
  }
  return false;
}

}  // namespace

// Parent of two sibling classes, so that IsKindOf can be checked both up the chain and across it.
class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};
// DYNCREATE adds a factory to the run-time class, which needs a default constructor; width shows
// that it ran.
class CBeamShape : public CShape {
  DECLARE_DYNCREATE(CBeamShape)
 public:
  int width = 250;
};
// DYNAMIC gives type information without a factory, hence the null from CreateObject.
class CColumnShape : public CShape {
  DECLARE_DYNAMIC(CColumnShape)
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CBeamShape, CShape)
IMPLEMENT_DYNAMIC(CColumnShape, CShape)

TEST(CArray, IndicesOutsideTheCountThrowInvalidArg) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(2);
  // With two elements only 0 and 1 are valid. RemoveAt(1, 2) starts inside the array but would
  // also remove index 2, so it is refused as a whole.
  const std::function<void()> bad[] = {
      [&] { (void)a.GetAt(2); },     [&] { (void)a.GetAt(-1); },  [&] { (void)a[2]; },
      [&] { a.SetAt(5, 0); },        [&] { (void)a.ElementAt(-1); }, [&] { a.RemoveAt(1, 2); },
      [&] { a.RemoveAt(-1); },       [&] { a.SetSize(-1); },      [&] { a.InsertAt(-1, 0); },
  };
  for (size_t i = 0; i < std::size(bad); ++i) EXPECT_TRUE(throwsInvalidArg(bad[i])) << "case " << i;
  EXPECT_EQ(a.GetSize(), 2);  // refused calls change nothing
  EXPECT_EQ(a[1], 2);
}

TEST(CArray, GrowsShrinksAndCopies) {
  CArray<int, int> a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  EXPECT_EQ(a.GetData(), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Add(i * 10), i);
  // 0 10 20 30 40 becomes 0 5 10 20 30 40; the removal below then takes out 20 and 30.
  a.InsertAt(1, 5);
  a.RemoveAt(3, 2);  // 0 5 10 40
  ASSERT_EQ(a.GetCount(), 4);
  EXPECT_EQ(a[2], 10);
  EXPECT_EQ(a[3], 40);
  // The count is 4, so two elements at index 6 make 6 + 2 = 8: indices 4 and 5 are the gap, 6 and
  // 7 hold the value.
  a.InsertAt(6, 7, 2);  // past the end: the gap is zero-filled
  ASSERT_EQ(a.GetSize(), 8);
  EXPECT_EQ(a[4], 0);
  EXPECT_EQ(a[7], 7);
  a.SetAtGrow(9, 1);
  EXPECT_EQ(a.GetSize(), 10);

  CArray<int, int> b;
  b.Copy(a);
  // Append returns the index of the first element added, which is the old count: 10 here, 20 for
  // the self-append.
  EXPECT_EQ(b.Append(a), 10);
  EXPECT_EQ(b.GetSize(), 20);
  EXPECT_EQ(b.Append(b), 20);  // appending to itself doubles
  EXPECT_EQ(b.GetSize(), 40);
  b.SetSize(0);
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(a.GetSize(), 10);

  CStringArray names;
  names.Add(L"梁");
  names.Add(CString(L"柱"));
  EXPECT_EQ(names[1], L"柱");
  CUIntArray floors;
  floors.Add(3u);
  EXPECT_EQ(floors.GetAt(0), 3u);
}

TEST(RuntimeClass, KindsCreationAndNames) {
  // CreateObject hands over a heap object, so the smart pointer takes ownership.
  std::unique_ptr<CObject> beam(RUNTIME_CLASS(CBeamShape)->CreateObject());
  ASSERT_NE(beam, nullptr);
  EXPECT_TRUE(beam->IsKindOf(RUNTIME_CLASS(CBeamShape)));
  EXPECT_TRUE(beam->IsKindOf(RUNTIME_CLASS(CShape)));
  EXPECT_TRUE(beam->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(beam->IsKindOf(RUNTIME_CLASS(CColumnShape)));
  EXPECT_EQ(static_cast<CBeamShape*>(beam.get())->width, 250);
  EXPECT_STREQ(beam->GetRuntimeClass()->m_lpszClassName, "CBeamShape");
  EXPECT_EQ(RUNTIME_CLASS(CColumnShape)->CreateObject(), nullptr);  // not creatable

  EXPECT_EQ(CRuntimeClass::FromName("CBeamShape"), RUNTIME_CLASS(CBeamShape));
  EXPECT_EQ(CRuntimeClass::FromName(L"CShape"), RUNTIME_CLASS(CShape));
  EXPECT_EQ(CRuntimeClass::FromName("CNoSuchShape"), nullptr);

  CException* e = new CResourceException;
  EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
  EXPECT_FALSE(e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
  // Room for seven characters and the terminator.
  wchar_t buf[8];
  EXPECT_TRUE(e->GetErrorMessage(buf, 8));
  EXPECT_EQ(std::wstring(buf).size(), 7u);  // truncated to the buffer
  e->Delete();
}

TEST(RuntimeClass, ArchiveReadsBackWhatWasStored) {
  CArchive ar(CArchive::store);
  ar << 42 << 2.5 << std::wstring(L"变截面");
  // Turns the same archive from writing to reading; values must come out in the order they went
  // in.
  ar.StartLoading();
  int i = 0;
  double d = 0;
  std::wstring s;
  ar >> i >> d >> s;
  EXPECT_EQ(i, 42);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(s, L"变截面");
  // All three values have been read, so one more read runs past the end and throws.
  EXPECT_TRUE(throwsInvalidArg([&] { ar >> i; }));
}
