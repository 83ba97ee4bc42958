// The runner of beamhost: files in, module loaded, script run at the command prompt, module
// unloaded, files out.
#include "HostCore.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "HostActions.h"
#include "HostPlatform.h"
#include "Records.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/KernelCommands.h"
#include "KxProjectDb/ProjectData.h"
#include "SvgPlan.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Entity.h"
#include "arx/rx/AcRx.h"
#include "arx/rx/DynamicLinker.h"
#include "mfc/DialogTemplate.h"
#include "mfc/WindowTable.h"
#include "mfc/WinDef.h"
#include "script/InputQueue.h"
#include "script/ScriptParser.h"
#include "script/Text.h"
#include "script/Transcript.h"

#ifndef BEAM_MODULE_DIR
#define BEAM_MODULE_DIR "."
#endif

namespace beamhost {

Result::Result() = default;
Result::~Result() = default;
Result::Result(Result&&) noexcept = default;
Result& Result::operator=(Result&&) noexcept = default;

std::string Result::errorText() const {
  std::string s;
  for (const std::string& e : errors) s += e + "\n";
  return s;
}

std::string usage() {
  return "usage: beamhost [--project P.json] [--drawing D.json] SCRIPT [--save OUT.json] [--svg OUT.svg] [--records OUT.json] [--module M.so]";
}

bool parseArgs(const std::vector<std::string>& args, Options& out, std::string& error) {
  Options o;
  const std::map<std::string, std::string Options::*> valued = {
      {"--project", &Options::project}, {"--drawing", &Options::drawing}, {"--save", &Options::save},
      {"--svg", &Options::svg},         {"--module", &Options::module}, {"--records", &Options::records}};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto v = valued.find(a);
    if (v != valued.end()) {
      if (i + 1 >= args.size()) {
        error = a + ": expected a file name after it\n" + usage();
        return false;
      }
      o.*(v->second) = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      error = a + ": unknown option\n" + usage();
      return false;
    } else if (o.script.empty()) {
      o.script = a;
    } else {
      error = a + ": only one script is run\n" + usage();
      return false;
    }
  }
  if (o.script.empty()) {
    error = "expected a script file\n" + usage();
    return false;
  }
  out = o;
  return true;
}

std::string modulePath(const Options& opts) {
  if (!opts.module.empty()) return opts.module;
  if (const char* env = std::getenv("BEAMHOST_MODULE"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    std::filesystem::path beside = self.parent_path() / "beammodule.so";
    if (std::filesystem::exists(beside, ec)) return beside.string();
  }
  return std::string(BEAM_MODULE_DIR) + "/beammodule.so";
}

namespace {

// The loaded module: its handle and the entry points the host calls.
struct Module {
  void* handle = nullptr;
  AcRxEntryPointFn entry = nullptr;
  DllMainFn dllMain = nullptr;
};

bool openModule(const std::string& path, Module& m, std::string& error) {
  dlerror();
  m.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m.handle) {
    const char* why = dlerror();
    error = path + ": the module does not load: " + (why ? why : "unknown reason");
    return false;
  }
  m.entry = reinterpret_cast<AcRxEntryPointFn>(dlsym(m.handle, "acrxEntryPoint"));
  if (!m.entry) {
    error = path + ": expected the module to export acrxEntryPoint";
    dlclose(m.handle);
    m.handle = nullptr;
    return false;
  }
  m.dllMain = reinterpret_cast<DllMainFn>(dlsym(m.handle, "DllMain"));
  return true;
}

std::wstring commandWord(const script::Input& in) { return in.text; }

// A command or action closes what it opened; an object left open could never be opened for
// write again. True (the run failed, naming the line) when something is left open.
bool leftOpen(const script::Input& in, const std::string& what) {
  std::vector<std::string> open = hostplat::openObjects(acdbHostApplicationServices()->workingDatabase());
  if (open.empty()) return false;
  script::InputQueue::instance().fail(in.where() + ": " + what + " left " + std::to_string(open.size()) +
                                      " object(s) open, the first " + open.front());
  return true;
}

}  // namespace

void runCommands() {
  script::InputQueue& q = script::InputQueue::instance();
  while (auto in = q.takeAtCommandPrompt()) {
    using K = script::InputKind;
    if (in->kind == K::Enter || in->kind == K::Cancel) continue;
    // Grips, the host's erase and tips go to the kernel's generic operations.
    if (isHostAction(*in)) {
      try {
        runHostAction(*in);
        mfc::pumpMessages();
        if (leftOpen(*in, script::toUtf8(in->text))) return;
      } catch (const std::exception& e) {
        q.fail(in->where() + ": " + script::toUtf8(in->text) + " failed: " + e.what());
        return;
      }
      continue;
    }
    if (in->kind != K::Word) {
      q.fail(in->where() + ": input not asked for: " + script::toUtf8(in->text));
      return;
    }
    std::wstring name = commandWord(*in);
    if (!hostplat::isCommand(name)) {
      q.fail(in->where() + ": unknown command " + script::toUtf8(name));
      return;
    }
    try {
      hostplat::invokeCommand(name);
      // Messages the command posted (to bars and windows) are delivered before the next input.
      mfc::pumpMessages();
      if (leftOpen(*in, "command " + script::toUtf8(name))) return;
    } catch (const script::InputExhausted& e) {
      q.fail(in->where() + ": command " + script::toUtf8(name) + ": " + e.what());
      return;
    } catch (const std::exception& e) {
      q.fail(in->where() + ": command " + script::toUtf8(name) + " failed: " + e.what());
      return;
    } catch (...) {
      // A fault the module's crash guard passed on (verdict "continue search").
      q.fail(in->where() + ": command " + script::toUtf8(name) + " ended with an unhandled fault");
      return;
    }
  }
}


Result run(const Options& opts) {
  Result r;
  script::InputQueue& q = script::InputQueue::instance();
  script::Transcript& t = script::Transcript::instance();
  q.reset();
  t.clear();
  hostplat::resetRunState();
  hostplat::setCurrentDatabase(nullptr);
  CProjectData::Instance().clear();

  // Everything is read and checked before the module sees any of it.
  CProjectData project;
  if (!opts.project.empty()) {
    std::string err;
    if (!CProjectData::loadFile(opts.project, project, err)) r.errors.push_back(err);
  }
  auto db = std::make_unique<AcDbDatabase>();
  if (!opts.drawing.empty()) {
    std::string err;
    if (!hostplat::loadDrawing(opts.drawing, *db, err)) r.errors.push_back(err);
  }
  std::vector<script::Input> inputs;
  try {
    inputs = script::parseScriptFile(opts.script);
  } catch (const script::ScriptError& e) {
    r.errors.push_back(e.what());
  }
  Module m;
  std::string path = modulePath(opts);
  if (r.errors.empty()) {
    std::string err;
    if (!openModule(path, m, err)) r.errors.push_back(err);
  }
  if (!r.errors.empty()) {
    r.exitCode = 1;
    return r;
  }

  CProjectData::Instance() = std::move(project);
  hostplat::setCurrentDatabase(db.get());
  // The operations of the sibling modules (walls, columns, openings) that the module looks up.
  RegisterFloorEntityOps();
  // The kernel's commands that start the generic commands and the floor copy.
  RegisterKernelCommands();
  // The crash guard's recovery file goes beside the drawing being written, never beside an
  // input file; without --save it goes to the recovery path of the platform.
  if (!opts.save.empty()) hostplat::setDrawingFile(db.get(), opts.save);
  q.pushAll(inputs);
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(m.handle);
  acrxDynamicLinker->registerApplication(m.handle, std::filesystem::path(path).stem().wstring());
  if (m.dllMain) m.dllMain(instance, DLL_PROCESS_ATTACH, nullptr);
  if (m.entry(AcRx::kInitAppMsg, m.handle) != AcRx::kRetOK) {
    q.fail(path + ": the module refused the init message");
  } else {
    runCommands();
    // The records come from the module's transports, so they are collected before it unloads.
    if (!opts.records.empty() && q.failures().empty()) r.records = collectRecords();
  }
  m.entry(AcRx::kUnloadAppMsg, m.handle);
  UnregisterKernelCommands();
  // Commands left registered would point into the module's code once it is gone.
  if (std::vector<std::wstring> left = hostplat::commandNames(); !left.empty())
    q.fail(path + ": expected the module to remove its commands at unload; " + std::to_string(left.size()) +
           " still registered, the first " + script::toUtf8(left.front()));
  if (m.dllMain) m.dllMain(instance, DLL_PROCESS_DETACH, nullptr);
  // Anything the module left with the kernel's managers would point into its code once it is gone.
  hostplat::releaseModule(instance);
  // Templates and bitmaps the module registered live in its own memory.
  mfc::unregisterResources(instance);
  acrxDynamicLinker->forgetApplication(m.handle);
  dlclose(m.handle);
  UnregisterFloorEntityOps();
  hostplat::setCurrentDatabase(nullptr);
  hostplat::resetRunState();

  r.transcript = t.toText();
  for (const std::string& f : q.failures()) r.errors.push_back(f);
  r.drawing = std::move(db);
  if (!r.errors.empty()) {
    r.exitCode = 1;
    return r;
  }

  // Every output goes to a temporary of its own first; the targets are replaced only after all
  // of them are written, so that a failure leaves every old file as it was.
  struct Output {
    std::string path, text, tmp;
  };
  std::vector<Output> outputs;
  std::string err;
  if (!opts.save.empty()) {
    Output o{opts.save, "", ""};
    if (!drawingText(*r.drawing, o.text, err, opts.save)) r.errors.push_back(err);
    outputs.push_back(std::move(o));
  }
  if (!opts.svg.empty()) outputs.push_back({opts.svg, SvgPlan::render(*r.drawing), ""});
  if (!opts.records.empty()) outputs.push_back({opts.records, r.records, ""});
  for (Output& o : outputs) {
    if (!r.errors.empty()) break;
    if (!replaceableTarget(o.path, err) || !writeTemporaryBeside(o.path, o.text, o.tmp, err)) r.errors.push_back(err);
  }
  for (Output& o : outputs) {
    if (o.tmp.empty()) continue;
    if (!r.errors.empty()) {
      std::remove(o.tmp.c_str());
    } else if (!replaceWithTemporary(o.tmp, o.path, err)) {
      r.errors.push_back(err);
    }
  }
  r.exitCode = r.errors.empty() ? 0 : 1;
  return r;
}

int main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options opts;
  std::string error;
  if (!parseArgs(args, opts, error)) {
    err << error << "\n";
    return 2;
  }
  Result r = run(opts);
  out << r.transcript;
  err << r.errorText();
  return r.exitCode;
}

std::string summarizeDrawing(AcDbDatabase& db) {
  std::map<std::string, int> counts;
  for (const AcDbObjectId& id : db.allObjectIds()) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead) != Acad::eOk) continue;
    counts[script::toUtf8(obj->isA()->name())]++;
    obj->close();
  }
  std::ostringstream o;
  o << "objects:\n";
  for (const auto& [cls, n] : counts) o << "  " << cls << " " << n << "\n";
  o << "entities:\n";
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return o.str();
  std::vector<AcDbObjectId> ids = ms->entityIds();
  ms->close();
  auto n = [](double v) { return script::formatNumber(std::round(v)); };
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    o << "  " << script::toUtf8(ent->isA()->name()) << " #" << script::toUtf8(id.handle().text());
    AcDbExtents ext;
    if (ent->getGeomExtents(ext) == Acad::eOk)
      o << " " << n(ext.minPoint().x) << "," << n(ext.minPoint().y) << " " << n(ext.maxPoint().x) << "," << n(ext.maxPoint().y);
    o << " layer " << script::toUtf8(ent->layer()) << "\n";
    ent->close();
  }
  return o.str();
}

}  // namespace beamhost
