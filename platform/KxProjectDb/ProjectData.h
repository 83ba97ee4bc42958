// The project file: a validated in-memory model of what the project database service answers
// (floors, components with their attributes, the layer table per component type, the elevation
// rules, the current floor and component, configuration values and the value store).
// The service classes answer from the one instance, CProjectData::Instance().
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CProjectData {
 public:
  struct Floor {
    int id = 0;
    std::wstring name;
    double elevation = 0;  // base (floor-surface) elevation
    double height = 0;
    int order = 0;  // display order of the floor lists ("order" in the file); 0: by the floor id
  };
  struct Component {
    int id = 0;
    std::wstring name;
    int type = 0;   // type code: 101-116, 201-203, 302-309, 601-607
    int floor = 0;  // id of a floor of the project
    // Named text attributes grouped by parameter type (group name -> attribute name -> text).
    std::map<std::wstring, std::map<std::wstring, std::wstring>> attributes;
    // Attributes read without a parameter type.
    std::map<std::wstring, std::wstring> plainAttributes;
  };
  struct LayerInfo {
    std::wstring layer;
    int color = 7;
    int flags = 0;            // display flags; bits 0x02-0x20 mean shown
    std::wstring layerList;   // further layers of the type, "|"-separated
    int value1 = 0, value2 = 0;  // the two further display values the service hands out
  };
  struct ElevationRule {
    int mode = 2;  // 1: the parameters are bottom elevations, 2: top elevations
    double start = 0, end = 0;
  };
  // A configuration value is an integer or a text.
  using ConfigValue = std::variant<long long, std::wstring>;

  // The instance the service classes answer from.
  static CProjectData& Instance();

  // Reads a project file. On failure the message names the file, the JSON path of the field and
  // what was expected, and `out` is left as it was: nothing is half-loaded.
  static bool loadFile(const std::string& path, CProjectData& out, std::string& error);
  // The same from parsed JSON; `file` names the source in messages.
  static bool fromJson(const nlohmann::json& j, const std::string& file, CProjectData& out, std::string& error);
  // The file form; fromJson(toJson()) gives an equal project.
  nlohmann::json toJson() const;
  // Checks the cross references (floors of components, rules of known components, current floor
  // and component); empty when valid, else the first fault with its JSON path.
  std::string validate() const;

  void clear();
  bool operator==(const CProjectData& o) const;

  // Building (the project builder, tests). Adding an id that exists replaces the entry.
  void addFloor(const Floor& f) { floors_[f.id] = f; }
  void addComponent(const Component& c) { components_[c.id] = c; }
  void setLayerInfo(int type, const LayerInfo& info) { layers_[type] = info; }
  void setElevationRule(int comId, const ElevationRule& rule) { rules_[comId] = rule; }
  void setConfig(const std::wstring& section, const std::wstring& key, ConfigValue v) { config_[section][key] = std::move(v); }

  // Queries: null / false when the project has no such entry.
  const Floor* floor(int id) const;
  const Component* component(int id) const;
  const LayerInfo* layerInfo(int type) const;
  const ElevationRule* elevationRule(int comId) const;
  // Type code of a component; 0 when the id names none (also for -1).
  int componentType(int comId) const;
  // An attribute of a parameter type, or one without a parameter type when group is empty.
  const std::wstring* attribute(int comId, const std::wstring& group, const std::wstring& name) const;
  const std::map<int, Floor>& floors() const { return floors_; }
  const std::map<int, Component>& components() const { return components_; }
  const std::map<int, LayerInfo>& layers() const { return layers_; }
  const std::map<int, ElevationRule>& elevationRules() const { return rules_; }

  // The current floor and component; -1 when none. Setting an id the project does not have
  // fails and leaves the current one as it was (-1 is always accepted).
  int currentFloor() const { return currentFloor_; }
  int currentComponent() const { return currentComponent_; }
  bool setCurrentFloor(int id);
  bool setCurrentComponent(int id);

  // Configuration values (section, key).
  const ConfigValue* config(const std::wstring& section, const std::wstring& key) const;
  // An integer value, or def when absent or a text.
  long long configInt(const std::wstring& section, const std::wstring& key, long long def) const;

  // The value store (section, key -> text): read and written by the module's dialogs.
  const std::wstring* value(const std::wstring& section, const std::wstring& key) const;
  void setValue(const std::wstring& section, const std::wstring& key, const std::wstring& text) { values_[section][key] = text; }
  const std::map<std::wstring, std::map<std::wstring, std::wstring>>& values() const { return values_; }

 private:
  std::map<int, Floor> floors_;
  std::map<int, Component> components_;
  std::map<int, LayerInfo> layers_;
  std::map<int, ElevationRule> rules_;
  int currentFloor_ = -1;
  int currentComponent_ = -1;
  std::map<std::wstring, std::map<std::wstring, ConfigValue>> config_;
  std::map<std::wstring, std::map<std::wstring, std::wstring>> values_;
};

// Type codes the project accepts for components.
bool isKnownComponentType(int type);
// The elevation split of beams: bottom elevations (mode 1) for 104, 106, 107 and 113, top
// elevations (mode 2) for every other type.
int beamElevationMode(int type);
