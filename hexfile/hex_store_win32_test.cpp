// The Windows store's locks and saves on their own, in a scratch folder:
// what a run finds of another run's lock, and what a save that fails
// leaves. A plain program, as the Windows build has no test framework (see
// tests/windows/windows_tests.cmake): each failed check is printed, and the
// run ends with status 1.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "hexfile/hex_store.h"

namespace quorvane {
namespace {

int failures = 0;

void expect(bool ok, const std::string& what) {
  if (!ok) {
    std::printf("%s\n", what.c_str());
    ++failures;
  }
}

// A folder of its own, removed with whatever is in it at the end.
class Scratch {
 public:
  Scratch() {
    char temp[MAX_PATH + 1];
    GetTempPathA(MAX_PATH + 1, temp);
    folder_ = std::string(temp) + "quorvane-store-" +
              std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  ~Scratch() {
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA((folder_ + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string found = folder_ + "\\" + entry.cFileName;
        SetFileAttributesA(found.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileA(found.c_str()) == FALSE) {
          RemoveDirectoryA(found.c_str());
        }
      } while (FindNextFileA(search, &entry) != FALSE);
      FindClose(search);
    }
    RemoveDirectoryA(folder_.c_str());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  [[nodiscard]] std::string path(const char* name) const {
    return folder_ + "\\" + name;
  }

 private:
  std::string folder_;
};

bool exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string contentOf(const std::string& path) {
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  std::string content;
  if (file == INVALID_HANDLE_VALUE) {
    return "(none)";
  }
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) != FALSE &&
         count > 0) {
    content.append(buffer, count);
  }
  CloseHandle(file);
  return content;
}

void writeFile(const std::string& path, const std::string& content) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written,
            nullptr);
  CloseHandle(file);
}

// A save whose rename fails, as when another program keeps the file open
// without letting it be deleted, or a folder has taken the file's name:
// the file as it was, no lock, and the system's reason.
void aSaveThatCannotReplaceTheFileLeavesNothing(const Scratch& scratch) {
  const std::string path = scratch.path("held.hex");
  const std::string lock = path + ".lock";
  writeFile(path, "old\r\n");
  HANDLE held =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const std::string folder = scratch.path("folder.hex");
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const std::string& target : {path, folder}) {
    const auto store = makeHexStore(target);
    store->lock();
    try {
      store->commit("new\r\n");
      expect(false, target + ": the save went through");
    } catch (const HexStoreFailure& failure) {
      expect(failure.kind() == HexStoreFailure::Kind::kSystem &&
                 failure.what()[0] != '\0',
             target + ": not the system's reason: " + failure.what());
    }
    expect(!exists(target + ".lock"), target + ": the lock is left");
  }
  CloseHandle(held);
  expect(contentOf(path) == "old\r\n", "the held file changed");
  expect(!exists(lock), "a lock is left");
}

// A file that another program deletes between the save's read and its
// commit is not made anew from what was read: the save fails with the
// system's reason, the file stays gone, the lock goes. A file that was
// missing at the read is a first save, made.
void aFileDeletedAfterTheReadIsNotMadeAgain(const Scratch& scratch) {
  const std::string path = scratch.path("deleted.hex");
  writeFile(path, "old\r\n");
  const auto store = makeHexStore(path);
  store->lock();
  expect(store->read().has_value(), "the file was not read");
  DeleteFileA(path.c_str());
  try {
    store->commit("old\r\nnew\r\n");
    expect(false, "a deleted file was saved again");
  } catch (const HexStoreFailure& failure) {
    expect(failure.kind() == HexStoreFailure::Kind::kSystem &&
               failure.what()[0] != '\0',
           std::string("not the system's reason: ") + failure.what());
  }
  expect(!exists(path), "the deleted file was made anew");
  expect(!exists(path + ".lock"), "the failed save left the lock");
  store->lock();
  expect(!store->read().has_value(), "a missing file was read");
  store->commit("new\r\n");
  expect(contentOf(path) == "new\r\n", "a first save made no file");
}

// A lock that nobody holds open, as a killed run leaves it, is taken over;
// one that a store holds is waited for and never taken, and the commit
// that replaces the file releases it.
void staleLocksAreTakenOverAndLiveOnesNot(const Scratch& scratch) {
  const std::string path = scratch.path("display.hex");
  writeFile(path, "old\r\n");
  writeFile(path + ".lock", ":10000000");
  const auto first = makeHexStore(path);
  const auto second = makeHexStore(path);
  expect(first->lock(), "a lock nobody held was not taken over");
  try {
    second->lock();
    expect(false, "a held lock was taken");
  } catch (const HexStoreFailure& failure) {
    expect(failure.kind() == HexStoreFailure::Kind::kLocked,
           std::string("a held lock: ") + failure.what());
  }
  first->commit("new\r\n");
  expect(contentOf(path) == "new\r\n", "the commit did not replace the file");
  expect(!exists(path + ".lock"), "the commit left the lock");
  expect(!second->lock(), "a released lock looked left behind");
  second->unlock();
  expect(!exists(path + ".lock"), "unlock left the lock");
  expect(contentOf(path) == "new\r\n", "unlock changed the file");
}

// Two stores that save into one file over and over, each adding a line
// to what it reads under the lock: no line is lost, no save fails, and
// neither ever takes the other's live lock for one left behind.
constexpr int kSavesEach = 200;

struct Saver {
  std::string path;
  char mark;
  int tookOver = 0;
  int failed = 0;
};

DWORD WINAPI saveRepeatedly(void* argument) {
  auto& saver = *static_cast<Saver*>(argument);
  const auto store = makeHexStore(saver.path);
  for (int i = 0; i < kSavesEach; ++i) {
    try {
      saver.tookOver += store->lock() ? 1 : 0;
      try {
        const std::string content = store->read().value_or("");
        store->commit(content + saver.mark + "\r\n");
      } catch (const HexStoreFailure&) {
        store->unlock();
        throw;
      }
    } catch (const HexStoreFailure& failure) {
      std::printf("writer %c: %s\n", saver.mark, failure.what());
      ++saver.failed;
    }
  }
  return 0;
}

void twoWritersLoseNothing(const Scratch& scratch) {
  const std::string path = scratch.path("shared.hex");
  Saver savers[] = {{path, 'a'}, {path, 'b'}};
  HANDLE threads[2];
  for (int i = 0; i < 2; ++i) {
    threads[i] =
        CreateThread(nullptr, 0, saveRepeatedly, &savers[i], 0, nullptr);
  }
  WaitForMultipleObjects(2, threads, TRUE, INFINITE);
  for (HANDLE thread : threads) {
    CloseHandle(thread);
  }
  const std::string content = contentOf(path);
  for (const Saver& saver : savers) {
    const std::string line = std::string(1, saver.mark) + "\r\n";
    std::size_t lines = 0;
    for (std::size_t at = content.find(line); at != std::string::npos;
         at = content.find(line, at + 1)) {
      ++lines;
    }
    const std::string who = std::string("writer ") + saver.mark + ": ";
    expect(lines == kSavesEach, who + std::to_string(lines) + " lines of " +
                                    std::to_string(kSavesEach));
    expect(saver.tookOver == 0, who + "took over a live lock " +
                                    std::to_string(saver.tookOver) + " times");
    expect(saver.failed == 0,
           who + std::to_string(saver.failed) + " saves failed");
  }
  expect(!exists(path + ".lock"), "a lock is left");
}

// A file another program holds open without sharing it cannot be read:
// the read gives the system's reason.
void aFileHeldWithoutSharingIsNotRead(const Scratch& scratch) {
  const std::string path = scratch.path("unshared.hex");
  writeFile(path, "old\r\n");
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  try {
    const auto content = makeHexStore(path)->read();
    expect(false, "a file held unshared read as " + content.value_or("(none)"));
  } catch (const HexStoreFailure& failure) {
    expect(failure.kind() == HexStoreFailure::Kind::kSystem,
           std::string("a file held unshared: ") + failure.what());
  }
  CloseHandle(held);
}

// A file named in the device namespace (\\.\C:\...) or as a long path
// (\\?\C:\...) is the file, no device: it is checked, read and saved.
void filesNamedInTheSystemsNamespacesAreFiles(const Scratch& scratch) {
  const std::string path = scratch.path("named.hex");
  for (const char* prefix : {R"(\\.\)", R"(\\?\)"}) {
    writeFile(path, "old\r\n");
    const std::string named = prefix + path;
    try {
      const auto store = makeHexStore(named);
      store->checkWritable();
      expect(store->read().value_or("(none)") == "old\r\n",
             named + ": not read as it is");
      store->lock();
      store->commit("new\r\n");
    } catch (const HexStoreFailure& failure) {
      expect(false, named + ": " + failure.what());
    }
    expect(contentOf(path) == "new\r\n", named + ": not saved");
  }
}

}  // namespace
}  // namespace quorvane

int main() {
  const quorvane::Scratch scratch;
  quorvane::aSaveThatCannotReplaceTheFileLeavesNothing(scratch);
  quorvane::aFileDeletedAfterTheReadIsNotMadeAgain(scratch);
  quorvane::staleLocksAreTakenOverAndLiveOnesNot(scratch);
  quorvane::twoWritersLoseNothing(scratch);
  quorvane::filesNamedInTheSystemsNamespacesAreFiles(scratch);
  quorvane::aFileHeldWithoutSharingIsNotRead(scratch);
  return quorvane::failures == 0 ? 0 : 1;
}
