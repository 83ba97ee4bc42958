// Every entity class of the curves and texts: registered with its DXF name, cloned, and filed out
// and back in through the keyed filer without losing a field.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "arx/db/Arc.h"
#include "arx/db/Circle.h"
#include "arx/db/Ellipse.h"
#include "arx/db/Filer.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/db/Text.h"

namespace {

// Files an object out into a keyed JSON object. Comparing two such results compares each field the
// class writes, so the tests need no list of fields per class.
nlohmann::json fieldsOf(const AcDbObject& o) {
  nlohmann::json j = nlohmann::json::object();
  AcDbDwgFiler out(AcDbDwgFiler::Mode::Write, nullptr, j);
  EXPECT_EQ(o.dwgOutFields(&out), Acad::eOk);
  return j;
}

struct Sample {
  const wchar_t* dxfName;
  std::function<AcDbEntity*()> make;  // every field away from its default
};

// Distinct values matter here: a field dropped by the clone or the filer comes back as its
// default, and a sample that already held the default would still compare equal.
const Sample kSamples[] = {
    {L"LINE", [] { return new AcDbLine({1, 2, 3}, {4, -5, 6}); }},
    {L"ARC", [] { return new AcDbArc({1, 2, 3}, -AcGeVector3d::kZAxis, 7, 0.5, 2.5); }},
    {L"CIRCLE", [] { return new AcDbCircle({1, 2, 3}, AcGeVector3d(0, 1, 1), 9); }},
    {L"ELLIPSE", [] { return new AcDbEllipse({1, 2, 3}, AcGeVector3d::kZAxis, {0, 10, 0}, 0.3, 1, 5); }},
    {L"LWPOLYLINE",
     [] {
       auto* p = new AcDbPolyline();
       // The three vertices carry a positive, a negative and a zero bulge, and only the first is
       // given widths, so mixed-up vertices would show.
       p->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1, 2);
       p->addVertexAt(1, AcGePoint2d(10, 0), -0.25);
       p->addVertexAt(2, AcGePoint2d(10, 10));
       p->setClosed(true);
       p->setElevation(30);
       return p;
     }},
    {L"TEXT",
     [] {
       // The string mixes a Chinese character with ASCII, so the trip through JSON also has to
       // keep text outside ASCII.
       auto* t = new AcDbText({1, 2, 0}, L"梁 KL1(2) 300x600", 250, 0.3);
       t->setWidthFactor(0.8);
       return t;
     }},
};

TEST(EntityRoundTrip, CloneAndFilerKeepEveryField) {
  for (const auto& s : kSamples) {
    std::unique_ptr<AcDbEntity> e(s.make());
    // Layer and colour are set through the base entity, so the comparison covers its fields as
    // well as those of the concrete class.
    e->setLayer(L"BEAMS");
    e->setColorIndex(3);
    EXPECT_STREQ(e->isA()->dxfName(), s.dxfName);
    EXPECT_EQ(acrxFindClass(e->isA()->name()), e->isA()) << "registered by name";
    nlohmann::json original = fieldsOf(*e);

    std::unique_ptr<AcRxObject> copy(e->clone());
    auto* c = AcDbEntity::cast(copy.get());
    ASSERT_TRUE(c) << original.dump();
    EXPECT_EQ(c->isA(), e->isA());
    EXPECT_EQ(fieldsOf(*c), original) << "clone";

    // Starts from a default object made by the class descriptor, so whatever matches the original
    // afterwards was either read in or equal to the default.
    std::unique_ptr<AcRxObject> fresh(e->isA()->create());
    auto* f = AcDbEntity::cast(fresh.get());
    ASSERT_TRUE(f);
    // The filer gets its own copy, which leaves the original untouched for the comparison after
    // the read.
    nlohmann::json in = original;
    AcDbDwgFiler reader(AcDbDwgFiler::Mode::Read, nullptr, in);
    ASSERT_EQ(f->dwgInFields(&reader), Acad::eOk) << reader.error();
    EXPECT_EQ(fieldsOf(*f), original) << "filer";

    AcDbExtents a, b;
    e->getGeomExtents(a);
    f->getGeomExtents(b);
    // Both distances are non-negative, so one bound on their sum holds both corners of the box.
    EXPECT_LE(a.minPoint().distanceTo(b.minPoint()) + a.maxPoint().distanceTo(b.maxPoint()), 1e-9);
  }
}

TEST(EntityRoundTrip, BadFieldsAreRefusedByName) {
  for (const auto& s : kSamples) {
    std::unique_ptr<AcDbEntity> e(s.make());
    nlohmann::json j = fieldsOf(*e);
    // Drop the last field the class wrote: the read names it.
    std::string dropped = j.items().begin().key();
    // Runs to the end to keep the final key; nlohmann::json iterates an object's keys in sorted
    // order, so this is the last one alphabetically.
    for (auto& it : j.items()) dropped = it.key();
    j.erase(dropped);
    std::unique_ptr<AcRxObject> fresh(e->isA()->create());
    AcDbDwgFiler reader(AcDbDwgFiler::Mode::Read, nullptr, j);
    EXPECT_NE(AcDbEntity::cast(fresh.get())->dwgInFields(&reader), Acad::eOk) << dropped;
    // A failure code alone is not enough: the message has to contain the key that is absent.
    EXPECT_NE(reader.error().find(dropped), std::string::npos) << reader.error();
  }
  AcDbArc arc;
  nlohmann::json j = fieldsOf(arc);
  // Here the key is present but its value is out of range, so the refusal has to come from a check
  // on the value and must still name the field.
  j["radius"] = -1;
  AcDbDwgFiler reader(AcDbDwgFiler::Mode::Read, nullptr, j);
  EXPECT_NE(arc.dwgInFields(&reader), Acad::eOk);
  EXPECT_NE(reader.error().find("radius"), std::string::npos);
}

}  // namespace
