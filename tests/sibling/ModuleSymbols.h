// How a sibling module reaches the beam module's exported interface: the loaded module's
// dynamic symbols, found by their demangled signatures ("CLiangExport::GetComId(AcDbObjectId)")
// and resolved with dlsym in the module's own handle, so every call runs the module's code.
#pragma once
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class ModuleSymbols {
 public:
  // Reads the dynamic symbol table of the module file; handle is the module dlopen gave.
  ModuleSymbols(const std::string& path, void* handle) : handle_(handle) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < sizeof(Elf64_Ehdr)) throw std::runtime_error(path + ": not an ELF file");
    const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(file.data());
    const auto* sh = reinterpret_cast<const Elf64_Shdr*>(file.data() + eh->e_shoff);
    for (int i = 0; i < eh->e_shnum; ++i) {
      if (sh[i].sh_type != SHT_DYNSYM) continue;
      const auto* syms = reinterpret_cast<const Elf64_Sym*>(file.data() + sh[i].sh_offset);
      const char* names = file.data() + sh[sh[i].sh_link].sh_offset;
      const size_t n = sh[i].sh_size / sizeof(Elf64_Sym);
      for (size_t k = 0; k < n; ++k) {
        if (syms[k].st_shndx == SHN_UNDEF || ELF64_ST_TYPE(syms[k].st_info) != STT_FUNC) continue;
        const char* mangled = names + syms[k].st_name;
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        if (status == 0 && plain) byName_[plain] = mangled;
        std::free(plain);
      }
    }
  }

  // The function of that signature in the module, as the pointer type F; throws when the
  // module does not export it.
  template <class F>
  F get(const std::string& signature) const {
    auto it = byName_.find(signature);
    if (it == byName_.end()) throw std::runtime_error("the module does not export " + signature);
    void* p = dlsym(handle_, it->second.c_str());
    if (!p) throw std::runtime_error("dlsym refused " + signature);
    return reinterpret_cast<F>(p);
  }
  bool has(const std::string& signature) const { return byName_.count(signature) != 0; }
  // The exported signatures that start with prefix.
  std::vector<std::string> withPrefix(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& [name, m] : byName_)
      if (name.rfind(prefix, 0) == 0) out.push_back(name);
    return out;
  }

 private:
  void* handle_;
  std::map<std::string, std::string> byName_;
};
