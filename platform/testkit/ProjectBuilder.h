// The project builder of the tests: floors, components of every beam kind (101-113) and of the
// haunch, core zone, walls, openings and columns with their attributes, the layer table and the
// elevation rules (bottom for 104, 106, 107 and 113, top for the others). Ids are fixed (below)
// so that floors built by the floor builder name these components.
#pragma once
#include <string>

#include "KxProjectDb/ProjectData.h"

namespace testkit {

namespace ids {
// Beam of type 100 + k has id k (k = 1..13).
constexpr int beam(int type) { return type - 100; }
constexpr int kRingBeamAlongWalls = 14;  // type 105, vector id 10511
constexpr int kRefusedSection = 15;      // type 101, vector id 10611
constexpr int kRuleLintel = 16;          // type 106, vector id 10611: the lintel of generation rules
constexpr int kHaunch = 20;              // type 114, vector id 11401
constexpr int kCoreZone = 21;            // type 116
// Haunch components of the five forms (type 114, vector ids 11401-11405) with their sizes.
constexpr int kHaunchT1 = 22, kHaunchT2 = 23, kHaunchStraight = 24, kHaunchCross = 25, kHaunchL = 26;
constexpr int kColumn = 31;              // type 201
constexpr int kStructColumn = 32;        // type 203
constexpr int kConcreteWall = 41;        // type 302
constexpr int kConcreteWall2 = 42;       // type 303
constexpr int kBrickOuterWall = 43;      // type 304
constexpr int kBrickInnerWall = 44;      // type 305
constexpr int kPartitionWall = 45;       // type 307
constexpr int kConcreteWall3 = 46;       // type 308
constexpr int kCurtainWall = 47;         // type 309
constexpr int kDoor = 51;                // type 601
constexpr int kWindow = 52;              // type 602
// Openings of types 603, 604, 605 and 607 have ids 53-56.
}  // namespace ids

// Layers of the drawing's entities by kind, as the project's layer table names them.
namespace layers {
inline const wchar_t* const kAxis = L"轴网";
inline const wchar_t* const kColumn = L"柱";
inline const wchar_t* const kWall = L"墙";
inline const wchar_t* const kOpening = L"门窗";
}  // namespace layers

struct ProjectSpec {
  int floors = 2;
  double floorHeight = 3000;
  int currentFloor = 1;
  int currentComponent = ids::beam(101);  // -1 for none
};

CProjectData buildProject(const ProjectSpec& layout = {});
// Builds the project and makes it the one the services answer from.
void loadProject(const ProjectSpec& layout = {});

}  // namespace testkit
