// File identity on Windows: the volume's serial number and the file's
// index, read from a handle opened for no access at all, so that neither
// a lock nor a sharing mode of another process stands in the way. Names
// of files yet to be made are folded to upper case, as the file system
// compares them.
#include <windows.h>

#include <string>

#include "console/handle_win32.h"
#include "console/wide_text_win32.h"
#include "hexfile/file_identity.h"

namespace quorvane {
namespace {

constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Backup semantics open a folder as well as a file; neither blocks.
bool identityOf(const std::wstring& path, FileIdentity& identity) {
  const Handle handle(CreateFileW(path.c_str(), 0, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                  nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!handle.valid() ||
      GetFileInformationByHandle(handle.get(), &information) == 0) {
    return false;
  }
  identity.known = true;
  identity.device = information.dwVolumeSerialNumber;
  identity.node = (std::uint64_t{information.nFileIndexHigh} << 32U) |
                  information.nFileIndexLow;
  return true;
}

// The full path of `path`, its name starting at `nameAt`; empty when it
// has no name (a root, a path ending in a separator).
std::wstring fullPath(const std::wstring& path, std::size_t& nameAt) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length =
      GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) {
    return {};
  }
  full.resize(length);
  const std::size_t separator = full.find_last_of(L"\\/");
  if (separator == std::wstring::npos || separator + 1 == full.size()) {
    return {};
  }
  nameAt = separator + 1;
  return full;
}

std::wstring upperCase(std::wstring text) {
  if (!text.empty()) {
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.data(),
                  static_cast<int>(text.size()), text.data(),
                  static_cast<int>(text.size()), nullptr, nullptr, 0);
  }
  return text;
}

}  // namespace

FileIdentity identifyFile(const std::string& path) {
  const std::wstring wide = wideFromUtf8(path);
  FileIdentity identity;
  if (identityOf(wide, identity)) {
    return identity;
  }
  std::size_t nameAt = 0;
  const std::wstring full = fullPath(wide, nameAt);
  if (!full.empty() && identityOf(full.substr(0, nameAt), identity)) {
    identity.name = utf8FromWide(upperCase(full.substr(nameAt)));
    return identity;
  }
  identity = FileIdentity{};
  identity.name = path;
  return identity;
}

}  // namespace quorvane
