// Checks of entities for tests: the fields an object files, its extents compared with a box, and
// a drawing context that records the primitives an entity draws with their styles.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "arx/db/Entity.h"
#include "arx/db/Filer.h"
#include "arx/gi/WorldDraw.h"

namespace testkit {

inline nlohmann::json fileOut(const AcDbObject& obj, AcDbDatabase* db) {
  nlohmann::json fields = nlohmann::json::object();
  AcDbDwgFiler w(AcDbDwgFiler::Mode::Write, db, fields);
  EXPECT_EQ(obj.dwgOutFields(&w), Acad::eOk);
  return fields;
}

inline AcDbExtents extentsOf(const AcDbEntity& e) {
  AcDbExtents ext;
  EXPECT_EQ(e.getGeomExtents(ext), Acad::eOk);
  return ext;
}

inline void expectBox(const AcDbExtents& e, double x0, double y0, double x1, double y1, double tol = 1e-9) {
  EXPECT_NEAR(e.minPoint().x, x0, tol);
  EXPECT_NEAR(e.minPoint().y, y0, tol);
  EXPECT_NEAR(e.maxPoint().x, x1, tol);
  EXPECT_NEAR(e.maxPoint().y, y1, tol);
}

// Records what an entity draws: each primitive with the style it was drawn in.
struct DrawRecorder : AcGiWorldDraw {
  struct Prim {
    std::string kind, style;
    int points = 0;
    double rotation = 0;
  };
  std::vector<Prim> prims;
  std::string style;
  void setColor(Adesk::UInt16) override {}
  void setLayer(const std::wstring&) override {}
  void setStyle(const std::string& s) override { style = s; }
  void polyline(const AcGePoint3d*, int n, bool) override { prims.push_back({"polyline", style, n}); }
  void circle(const AcGePoint3d&, double) override { prims.push_back({"circle", style, 1}); }
  void arc(const AcGePoint3d&, double, double, double) override { prims.push_back({"arc", style, 2}); }
  void polygon(const AcGePoint3d*, int n) override { prims.push_back({"polygon", style, n}); }
  void text(const AcGePoint3d&, double, double rotation, const std::wstring&) override {
    prims.push_back({"text", style, 1, rotation});
  }
  int count(const std::string& kind, const std::string& st) const {
    int n = 0;
    for (const auto& p : prims) n += p.kind == kind && p.style == st;
    return n;
  }
  std::vector<std::string> styles(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& p : prims)
      if (p.kind == kind) out.push_back(p.style);
    return out;
  }
  std::vector<double> rotations(const std::string& kind) const {
    std::vector<double> out;
    for (const auto& p : prims)
      if (p.kind == kind) out.push_back(p.rotation);
    return out;
  }
};

}  // namespace testkit
