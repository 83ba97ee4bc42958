// Reading, checking and writing the project file. Every field is checked as it is read; the
// first fault ends the load with the file, the JSON path and what was expected.
#include "KxProjectDb/ProjectData.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "script/JsonText.h"
#include "script/Text.h"

using nlohmann::json;

namespace {

// A fault of the file; the loader turns it into the message.
struct ProjectError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The integer tests must come before is_number, which is also true for integers.
std::string typeName(const json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "a boolean";
  if (v.is_number_integer() || v.is_number_unsigned()) return "an integer";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "an array";
  return "an object";
}

// Throws ProjectError, which fromJson catches and turns into its error text. Pass got only when
// the JSON type explains the fault; for a wrong value or a missing field it is null and the
// "found" part is left out. Being noreturn, it lets callers go on without a return after it.
[[noreturn]] void fault(const std::string& path, const std::string& expected, const json* got) {
  std::string m = path + ": expected " + expected;
  if (got) m += ", found " + typeName(*got);
  throw ProjectError(m);
}

// Reads the fields of one JSON object, knowing its path, and refuses keys it does not know.
class Reader {
 public:
  // Checks the shape of the object before any field is read. A misspelt optional key such as
  // "ordr" is therefore a fault; otherwise it would be ignored and the default used in its place.
  // A new field must be added to the known set as well as read.
  Reader(const json& obj, std::string path, std::set<std::string> known) : obj_(obj), path_(std::move(path)) {
    if (!obj_.is_object()) fault(path_, "an object", &obj_);
    for (auto it = obj_.begin(); it != obj_.end(); ++it)
      if (!known.count(it.key())) fault(path_ + "." + it.key(), "no such field (known: " + list(known) + ")", nullptr);
  }

  // Returns a pointer into the JSON object, or null for an absent optional field. A field present
  // with the value null is not absent: it is returned and then fails the type check of the caller.
  const json* get(const char* key, bool required) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) {
      if (required) fault(sub(key), "a value (the field is missing)", nullptr);
      return nullptr;
    }
    return &*it;
  }
  // Works on the stored JSON type, so 3.0 is refused although its value is whole. The range test
  // runs before the cast to int; without it 2147483648 would not fit and the id would silently
  // change.
  int integer(const char* key, bool required, int def = 0) const {
    const json* v = get(key, required);
    if (!v) return def;
    if (!v->is_number_integer() && !v->is_number_unsigned()) fault(sub(key), "an integer", v);
    long long n = 0;
    if (!script::jsonInteger(*v, INT32_MIN, INT32_MAX, n)) fault(sub(key), "an integer in the 32-bit range", v);
    return static_cast<int>(n);
  }
  // Accepts integers too, so an elevation written as 3 reads as 3.0.
  double number(const char* key, bool required, double def = 0) const {
    const json* v = get(key, required);
    if (!v) return def;
    if (!v->is_number()) fault(sub(key), "a number", v);
    return v->get<double>();
  }
  // An absent optional text and an explicit empty one give the same result.
  std::wstring text(const char* key, bool required) const {
    const json* v = get(key, required);
    if (!v) return {};
    if (!v->is_string()) fault(sub(key), "a text", v);
    return script::fromUtf8(v->get<std::string>());
  }
  std::string sub(const char* key) const { return path_ + "." + key; }

 private:
  static std::string list(const std::set<std::string>& s) {
    std::string r;
    for (const auto& k : s) r += (r.empty() ? "" : ", ") + k;
    return r;
  }
  // Held by reference: the JSON value must outlive the reader.
  const json& obj_;
  std::string path_;
};

// Does not test v for null, so pass a required field or one already tested.
const json& arrayAt(const json* v, const std::string& path) {
  if (!v->is_array()) fault(path, "an array", v);
  return *v;
}

// A text written as a decimal number that no double holds ("1e999"): read as a number it would
// become infinity. Other texts, numbers or not, are the attribute's own business.
bool overflowingNumber(const std::string& text) {
  // The first character decides whether strtod is asked at all, since it would also read words
  // such as "inf" and "nan" as numbers that are not finite.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+' || text[0] == '.')) return false;
  char* end = nullptr;
  // strtod stops at the first character that does not fit and the rest is ignored: "200x300" reads
  // as 200 and passes, while "1e999 mm" becomes infinity and is reported.
  const double v = std::strtod(text.c_str(), &end);
  return !std::isfinite(v);
}

// Shared by the attribute groups, the plain attributes and the sections of "values", so the check
// on overflowing numbers holds for all three. Numbers must be written as texts here: "B": 300 is a
// fault, "B": "300" is kept.
std::map<std::wstring, std::wstring> textMap(const json& v, const std::string& path) {
  if (!v.is_object()) fault(path, "an object of texts", &v);
  std::map<std::wstring, std::wstring> m;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!it->is_string()) fault(path + "." + it.key(), "a text", &*it);
    if (overflowingNumber(it->get_ref<const std::string&>()))
      fault(path + "." + it.key(), "a number within the range of a double, found \"" + it->get<std::string>() + "\"", nullptr);
    m[script::fromUtf8(it.key())] = script::fromUtf8(it->get<std::string>());
  }
  return m;
}

std::string u8(const std::wstring& s) { return script::toUtf8(s); }

}  // namespace

// The ranges have gaps: 301 is refused while 302 is accepted, and 0 is never a known type. The
// message in fromJson spells out the same ranges and has to change with them.
bool isKnownComponentType(int type) {
  return (type >= 101 && type <= 116) || (type >= 201 && type <= 203) || (type >= 302 && type <= 309) ||
         (type >= 601 && type <= 607);
}

// Gives 2 for every type outside the four listed, beams or not, so callers first check that the
// type lies in 101-113.
int beamElevationMode(int type) {
  return (type == 104 || type == 106 || type == 107 || type == 113) ? 1 : 2;
}

// Built on the first call and shared by all callers. Loading writes to whichever object is passed
// as out, so a project can also be read into a separate object.
CProjectData& CProjectData::Instance() {
  static CProjectData instance;
  return instance;
}

// Assigning a fresh object resets every member, including ones added later. Pointers handed out by
// the lookups before this must not be used afterwards.
void CProjectData::clear() { *this = CProjectData(); }

// Compares what would be saved, so a member that toJson leaves out does not count as a difference.
bool CProjectData::operator==(const CProjectData& o) const { return toJson() == o.toJson(); }

// Each failure puts the path in front of its message, and out is not touched unless fromJson
// succeeds. The file is opened as binary so that the parser gets its bytes unchanged.
bool CProjectData::loadFile(const std::string& path, CProjectData& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the project file";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  json j;
  std::string why;
  if (!script::parseJsonText(ss.str(), j, why)) {
    error = path + ": not valid JSON: " + why;
    return false;
  }
  return fromJson(j, path, out, error);
}

// Fills a local project and moves it to out only at the end, so a fault halfway leaves the
// caller's project as it was. The order of the sections matters: components look up their floor,
// and rules look up their component, in the maps filled just before.
bool CProjectData::fromJson(const json& j, const std::string& file, CProjectData& out, std::string& error) {
  CProjectData p;
  try {
    Reader top(j, "$", {"floors", "components", "layers", "elevationRules", "currentFloor", "currentComponent",
                        "config", "values"});
    const json& floors = arrayAt(top.get("floors", true), "$.floors");
    for (size_t i = 0; i < floors.size(); ++i) {
      std::string path = "$.floors[" + std::to_string(i) + "]";
      Reader r(floors[i], path, {"id", "name", "elevation", "height", "order"});
      Floor f;
      f.id = r.integer("id", true);
      f.name = r.text("name", true);
      f.elevation = r.number("elevation", true);
      f.height = r.number("height", true);
      f.order = r.integer("order", false, 0);
      if (f.height < 0) fault(r.sub("height"), "a height of 0 or more", nullptr);
      // Without this test the assignment below would silently replace the earlier floor.
      if (p.floors_.count(f.id)) fault(r.sub("id"), "an id not used by another floor", nullptr);
      p.floors_[f.id] = f;
    }
    const json& comps = arrayAt(top.get("components", true), "$.components");
    for (size_t i = 0; i < comps.size(); ++i) {
      std::string path = "$.components[" + std::to_string(i) + "]";
      Reader r(comps[i], path, {"id", "name", "type", "floor", "attributes", "plainAttributes"});
      Component c;
      c.id = r.integer("id", true);
      // Keeps -1 free to mean "no component" in currentComponent.
      if (c.id < 0) fault(r.sub("id"), "an id of 0 or more", nullptr);
      c.name = r.text("name", true);
      c.type = r.integer("type", true);
      if (!isKnownComponentType(c.type)) fault(r.sub("type"), "a component type code (101-116, 201-203, 302-309, 601-607)", nullptr);
      c.floor = r.integer("floor", true);
      if (!p.floors_.count(c.floor)) fault(r.sub("floor"), "the id of a floor of the project, found " + std::to_string(c.floor), nullptr);
      if (const json* a = r.get("attributes", false)) {
        if (!a->is_object()) fault(r.sub("attributes"), "an object of parameter types", a);
        for (auto it = a->begin(); it != a->end(); ++it)
          c.attributes[script::fromUtf8(it.key())] = textMap(*it, r.sub("attributes") + "." + it.key());
      }
      if (const json* a = r.get("plainAttributes", false)) c.plainAttributes = textMap(*a, r.sub("plainAttributes"));
      // Tested before storing, for the map would otherwise keep just the later of two components
      // with the same id.
      if (p.components_.count(c.id)) fault(r.sub("id"), "an id not used by another component", nullptr);
      p.components_[c.id] = c;
    }
    if (const json* v = top.get("layers", false)) {
      const json& layers = arrayAt(v, "$.layers");
      for (size_t i = 0; i < layers.size(); ++i) {
        std::string path = "$.layers[" + std::to_string(i) + "]";
        Reader r(layers[i], path, {"type", "layer", "color", "flags", "layerList", "values"});
        int type = r.integer("type", true);
        if (!isKnownComponentType(type)) fault(r.sub("type"), "a component type code", nullptr);
        LayerInfo li;
        li.layer = r.text("layer", true);
        if (li.layer.empty()) fault(r.sub("layer"), "a layer name that is not empty", nullptr);
        li.color = r.integer("color", true);
        if (li.color < 1 || li.color > 256) fault(r.sub("color"), "a colour index 1-256", nullptr);
        li.flags = r.integer("flags", false, 0);
        li.layerList = r.text("layerList", false);
        if (const json* vals = r.get("values", false)) {
          long long v1 = 0, v2 = 0;
          // The order of the tests matters: the type and size are settled before elements 0 and 1
          // are indexed.
          if (!vals->is_array() || vals->size() != 2 || !script::jsonInteger((*vals)[0], INT32_MIN, INT32_MAX, v1) ||
              !script::jsonInteger((*vals)[1], INT32_MIN, INT32_MAX, v2))
            fault(r.sub("values"), "an array of two integers in the 32-bit range", vals);
          li.value1 = static_cast<int>(v1);
          li.value2 = static_cast<int>(v2);
        }
        if (p.layers_.count(type)) fault(r.sub("type"), "a type without another layer entry", nullptr);
        p.layers_[type] = li;
      }
    }
    if (const json* v = top.get("elevationRules", false)) {
      const json& rules = arrayAt(v, "$.elevationRules");
      for (size_t i = 0; i < rules.size(); ++i) {
        std::string path = "$.elevationRules[" + std::to_string(i) + "]";
        Reader r(rules[i], path, {"component", "mode", "start", "end"});
        int com = r.integer("component", true);
        ElevationRule rule;
        rule.mode = r.integer("mode", true);
        if (rule.mode != 1 && rule.mode != 2) fault(r.sub("mode"), "1 (bottom) or 2 (top)", nullptr);
        rule.start = r.number("start", false);
        rule.end = r.number("end", false);
        // The component is needed for its type as well as its existence, since the type decides
        // which modes are allowed.
        auto c = p.components_.find(com);
        if (c == p.components_.end()) fault(r.sub("component"), "the id of a component, found " + std::to_string(com), nullptr);
        int t = c->second.type;
        // Beams have a fixed mode: type 104 must have 1 and type 105 must have 2. Types outside
        // 101-113, such as 201, may have either.
        if (t >= 101 && t <= 113 && rule.mode != beamElevationMode(t))
          fault(r.sub("mode"), std::to_string(beamElevationMode(t)) + " for a beam of type " + std::to_string(t), nullptr);
        if (p.rules_.count(com)) fault(r.sub("component"), "a component without another rule", nullptr);
        p.rules_[com] = rule;
      }
    }
    // Only the integer form is checked here; whether the ids exist is left to validate below, once
    // the maps are complete.
    p.currentFloor_ = top.integer("currentFloor", false, -1);
    p.currentComponent_ = top.integer("currentComponent", false, -1);
    if (const json* v = top.get("config", false)) {
      if (!v->is_object()) fault("$.config", "an object of sections", v);
      for (auto s = v->begin(); s != v->end(); ++s) {
        std::string path = "$.config." + s.key();
        if (!s->is_object()) fault(path, "an object of values", &*s);
        for (auto k = s->begin(); k != s->end(); ++k) {
          ConfigValue cv;
          long long n = 0;
          // The parser keeps non-negative integers as unsigned 64-bit, so 9223372036854775808 gets
          // this far. Reading it as long long would turn it negative, hence the range test before
          // the conversion.
          if (k->is_number_unsigned() && !script::jsonInteger(*k, LLONG_MIN, LLONG_MAX, n))
            fault(path + "." + k.key(), "an integer in the 64-bit range", nullptr);
          // The JSON type decides which alternative is stored: 5 becomes a number and "5" a text,
          // which configInt does not convert. Booleans and fractions are refused.
          if (k->is_number_integer() || k->is_number_unsigned()) cv = k->get<long long>();
          else if (k->is_string()) cv = script::fromUtf8(k->get<std::string>());
          else fault(path + "." + k.key(), "an integer or a text", &*k);
          p.config_[script::fromUtf8(s.key())][script::fromUtf8(k.key())] = cv;
        }
      }
    }
    if (const json* v = top.get("values", false)) {
      if (!v->is_object()) fault("$.values", "an object of sections", v);
      for (auto s = v->begin(); s != v->end(); ++s) p.values_[script::fromUtf8(s.key())] = textMap(*s, "$.values." + s.key());
    }
    // The floor and rule checks have already passed at this point, with array positions in their
    // messages, so what can still fail is the current floor or component. Throwing sends the
    // result through the same handler, which adds the file name.
    std::string bad = p.validate();
    if (!bad.empty()) throw ProjectError(bad);
  } catch (const ProjectError& e) {
    error = file + ": " + e.what();
    return false;
  }
  // Nothing can fault after this point; the previous contents of out are replaced as a whole.
  out = std::move(p);
  return true;
}

// Checks the references between the maps and returns the first fault, or an empty text when there
// is none. It reads only the members, so it also works on a project that did not come from a file;
// its messages therefore name ids instead of array positions. The mode rule repeats the one in
// fromJson, and the two must stay in step.
std::string CProjectData::validate() const {
  for (const auto& [id, c] : components_)
    if (!floors_.count(c.floor))
      return "$.components[id=" + std::to_string(id) + "].floor: expected the id of a floor of the project, found " + std::to_string(c.floor);
  for (const auto& [com, rule] : rules_) {
    std::string path = "$.elevationRules[component=" + std::to_string(com) + "]";
    auto c = components_.find(com);
    if (c == components_.end()) return path + ".component: expected the id of a component, found " + std::to_string(com);
    int t = c->second.type;
    if (t >= 101 && t <= 113 && rule.mode != beamElevationMode(t))
      return path + ".mode: expected " + std::to_string(beamElevationMode(t)) + " for a beam of type " + std::to_string(t);
  }
  // -1 means no current floor and is let through without a lookup.
  if (currentFloor_ != -1 && !floors_.count(currentFloor_))
    return "$.currentFloor: expected -1 or the id of a floor, found " + std::to_string(currentFloor_);
  if (currentComponent_ != -1 && !components_.count(currentComponent_))
    return "$.currentComponent: expected -1 or the id of a component, found " + std::to_string(currentComponent_);
  return {};
}

// Writes the fields fromJson accepts, so a field added here must also be added to the known keys
// there, or the saved text would be refused on loading. The maps are walked in key order, so the
// order in which entries were added does not affect the result, which operator== depends on.
json CProjectData::toJson() const {
  json j = json::object();
  json floors = json::array();
  for (const auto& [id, f] : floors_)
  {
    json fj = {{"id", f.id}, {"name", u8(f.name)}, {"elevation", f.elevation}, {"height", f.height}};
    // Left out when 0, which is also what fromJson assumes for an absent order, so the value
    // survives saving and loading.
    if (f.order != 0) fj["order"] = f.order;
    floors.push_back(fj);
  }
  j["floors"] = floors;
  json comps = json::array();
  for (const auto& [id, c] : components_) {
    json cj = {{"id", c.id}, {"name", u8(c.name)}, {"type", c.type}, {"floor", c.floor}};
    // Only a wholly empty map is left out; a group without attributes is still written as an empty
    // object and comes back as an empty group.
    if (!c.attributes.empty()) {
      json a = json::object();
      for (const auto& [g, m] : c.attributes) {
        json gj = json::object();
        for (const auto& [k, v] : m) gj[u8(k)] = u8(v);
        a[u8(g)] = gj;
      }
      cj["attributes"] = a;
    }
    if (!c.plainAttributes.empty()) {
      json a = json::object();
      for (const auto& [k, v] : c.plainAttributes) a[u8(k)] = u8(v);
      cj["plainAttributes"] = a;
    }
    comps.push_back(cj);
  }
  j["components"] = comps;
  json layers = json::array();
  // The inner braces around the two values form an array of two integers, the shape fromJson
  // requires for "values".
  for (const auto& [type, l] : layers_)
    layers.push_back({{"type", type}, {"layer", u8(l.layer)}, {"color", l.color}, {"flags", l.flags},
                      {"layerList", u8(l.layerList)}, {"values", {l.value1, l.value2}}});
  j["layers"] = layers;
  json rules = json::array();
  for (const auto& [com, r] : rules_) rules.push_back({{"component", com}, {"mode", r.mode}, {"start", r.start}, {"end", r.end}});
  j["elevationRules"] = rules;
  j["currentFloor"] = currentFloor_;
  j["currentComponent"] = currentComponent_;
  json config = json::object();
  for (const auto& [s, m] : config_) {
    json sj = json::object();
    for (const auto& [k, v] : m) {
      // The stored alternative sets the JSON type, so a number is written as a number and a text
      // as a text, and each loads back as the same kind.
      if (const long long* n = std::get_if<long long>(&v)) sj[u8(k)] = *n;
      else sj[u8(k)] = u8(std::get<std::wstring>(v));
    }
    config[u8(s)] = sj;
  }
  j["config"] = config;
  json values = json::object();
  for (const auto& [s, m] : values_) {
    json sj = json::object();
    for (const auto& [k, v] : m) sj[u8(k)] = u8(v);
    values[u8(s)] = sj;
  }
  j["values"] = values;
  return j;
}

// The pointer leads into the map itself: it stays good while other floors are added, but not once
// this one is erased or the project is cleared or replaced. The other lookups below hand out their
// pointers on the same terms.
const CProjectData::Floor* CProjectData::floor(int id) const {
  auto it = floors_.find(id);
  return it == floors_.end() ? nullptr : &it->second;
}

const CProjectData::Component* CProjectData::component(int id) const {
  auto it = components_.find(id);
  return it == components_.end() ? nullptr : &it->second;
}

const CProjectData::LayerInfo* CProjectData::layerInfo(int type) const {
  auto it = layers_.find(type);
  return it == layers_.end() ? nullptr : &it->second;
}

const CProjectData::ElevationRule* CProjectData::elevationRule(int comId) const {
  auto it = rules_.find(comId);
  return it == rules_.end() ? nullptr : &it->second;
}

// 0 can stand for "unknown component" because fromJson refuses 0 as a type.
int CProjectData::componentType(int comId) const {
  const Component* c = component(comId);
  return c ? c->type : 0;
}

// An empty group selects the plain attributes; any other name must exist as a group. The two are
// not searched in turn, so a name found only among the plain attributes gives null when a group is
// named. An attribute stored as an empty text gives a non-null pointer, so callers can tell it
// from a missing one.
const std::wstring* CProjectData::attribute(int comId, const std::wstring& group, const std::wstring& name) const {
  const Component* c = component(comId);
  if (!c) return nullptr;
  const std::map<std::wstring, std::wstring>* m = &c->plainAttributes;
  if (!group.empty()) {
    auto g = c->attributes.find(group);
    if (g == c->attributes.end()) return nullptr;
    m = &g->second;
  }
  auto it = m->find(name);
  return it == m->end() ? nullptr : &it->second;
}

// A refused id leaves the current floor as it was, which keeps the condition validate checks.
bool CProjectData::setCurrentFloor(int id) {
  if (id != -1 && !floors_.count(id)) return false;
  currentFloor_ = id;
  return true;
}

// Checks only that the component exists; it neither compares its floor with the current floor nor
// changes that one.
bool CProjectData::setCurrentComponent(int id) {
  if (id != -1 && !components_.count(id)) return false;
  currentComponent_ = id;
  return true;
}

// Uses find rather than the index operator, which would add an empty section on a miss and is not
// available on a const map.
const CProjectData::ConfigValue* CProjectData::config(const std::wstring& section, const std::wstring& key) const {
  auto s = config_.find(section);
  if (s == config_.end()) return nullptr;
  auto k = s->second.find(key);
  return k == s->second.end() ? nullptr : &k->second;
}

// The default also covers a value of the wrong kind: a key holding the text "12" gives def, not
// 12.
long long CProjectData::configInt(const std::wstring& section, const std::wstring& key, long long def) const {
  const ConfigValue* v = config(section, key);
  if (!v) return def;
  const long long* n = std::get_if<long long>(v);
  return n ? *n : def;
}

// Reads the text-only sections of "values", which are kept apart from config: the same section and
// key may exist in both without affecting each other.
const std::wstring* CProjectData::value(const std::wstring& section, const std::wstring& key) const {
  auto s = values_.find(section);
  if (s == values_.end()) return nullptr;
  auto k = s->second.find(key);
  return k == s->second.end() ? nullptr : &k->second;
}
