// The plan picture stays a valid, finite SVG whatever the drawing holds.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "SvgPlan.h"

namespace {

TEST(SvgPlan, NonFiniteGeometryAndControlCharactersDoNotReachThePicture) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  SvgPlan plan;
  const AcGePoint3d good[] = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
  const AcGePoint3d bad[] = {{0, 0, 0}, {nan, 0, 0}, {1, inf, 0}};
  plan.polygon(good, 3);
  plan.polygon(bad, 3);
  plan.polyline(bad, 3, true);
  plan.circle({nan, 0, 0}, 10);
  plan.arc({0, 0, 0}, inf, 0, 1);
  plan.text({0, 0, 0}, nan, 0, L"lost");
  plan.text({10, 10, 0}, 100, 0, L"KL1\x01\x1b<b>&\t");
  const std::string svg = plan.document();
  // A number that is not finite would print as nan or inf after a quote, blank, comma or minus.
  for (const char* before : {"\"", " ", ",", "-", "("})
    for (const char* word : {"nan", "inf"}) EXPECT_EQ(svg.find(std::string(before) + word), std::string::npos) << word << "\n" << svg;
  EXPECT_EQ(svg.find("lost"), std::string::npos) << svg;
  for (char c : svg) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') << int(c);
  EXPECT_NE(svg.find("KL1\xEF\xBF\xBD\xEF\xBF\xBD&lt;b&gt;&amp;\t"), std::string::npos) << svg;
  // The view box is the good polygon's with its margin.
  EXPECT_NE(svg.find("viewBox=\"-100 -600 1200 700\""), std::string::npos) << svg;
}

}  // namespace
