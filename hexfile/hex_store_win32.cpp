// The hex file on Windows: read and written as bytes, never in text mode,
// so its line ends stay as they are. The lock is FILE.lock, created only
// when it does not exist; the new content is written there and moved over
// FILE, which replaces the file and releases the lock in one step.
#include <windows.h>

#include <chrono>
#include <thread>
#include <utility>

#include "hexfile/hex_store.h"

namespace quorvane {
namespace {

// How long a lock another copy holds is waited for: far longer than any
// save takes, short enough that a lock left by a crash is soon reported.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(20);

[[noreturn]] void failWith(HexStoreFailure::Kind kind, const char* what) {
  throw HexStoreFailure(kind, what);
}

// The path as the command line gave it, in the ANSI code page.
std::wstring widen(const std::string& path) {
  const int size = MultiByteToWideChar(
      CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                      wide.data(), size);
  return wide;
}

bool writeAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = content.size() > 0x40000000u
                            ? 0x40000000u
                            : static_cast<DWORD>(content.size());
    DWORD written = 0;
    if (WriteFile(file, content.data(), chunk, &written, nullptr) == FALSE ||
        written == 0) {
      return false;
    }
    content.remove_prefix(written);
  }
  return true;
}

class Win32HexStore : public HexStore {
 public:
  explicit Win32HexStore(const std::string& path)
      : path_(widen(path)), lockPath_(path_ + L".lock") {}
  ~Win32HexStore() override { Win32HexStore::unlock(); }
  Win32HexStore(const Win32HexStore&) = delete;
  Win32HexStore& operator=(const Win32HexStore&) = delete;

  std::optional<std::string> read() override {
    HANDLE file =
        CreateFileW(path_.c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_NOT_FOUND) {
        return std::nullopt;
      }
      failWith(HexStoreFailure::Kind::kSystem, "cannot open the file");
    }
    std::string content;
    char buffer[65536];
    DWORD count = 0;
    bool complete = true;
    for (;;) {
      if (ReadFile(file, buffer, sizeof buffer, &count, nullptr) == FALSE) {
        complete = false;
        break;
      }
      if (count == 0) {
        break;
      }
      content.append(buffer, count);
    }
    CloseHandle(file);
    if (!complete) {
      failWith(HexStoreFailure::Kind::kSystem, "cannot read the file");
    }
    return content;
  }

  void checkWritable() override {}

  bool lock() override {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
      lock_ = CreateFileW(lockPath_.c_str(), GENERIC_WRITE, 0, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (lock_ != INVALID_HANDLE_VALUE) {
        return false;
      }
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
        failWith(HexStoreFailure::Kind::kSystem, "cannot create the lock");
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        failWith(HexStoreFailure::Kind::kLocked, "the lock is held");
      }
      std::this_thread::sleep_for(kLockRetry);
    }
  }

  void commit(std::string_view content) override {
    const bool written =
        writeAll(lock_, content) && FlushFileBuffers(lock_) != 0;
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
    if (!written || MoveFileExW(lockPath_.c_str(), path_.c_str(),
                                MOVEFILE_REPLACE_EXISTING |
                                    MOVEFILE_WRITE_THROUGH) == FALSE) {
      DeleteFileW(lockPath_.c_str());
      failWith(HexStoreFailure::Kind::kSystem, "cannot replace the file");
    }
  }

  void unlock() noexcept override {
    if (lock_ != INVALID_HANDLE_VALUE) {
      CloseHandle(lock_);
      DeleteFileW(lockPath_.c_str());
      lock_ = INVALID_HANDLE_VALUE;
    }
  }

  [[nodiscard]] std::string lockPath() const override { return {}; }

  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\r\n";
  }

 private:
  std::wstring path_;
  std::wstring lockPath_;
  HANDLE lock_ = INVALID_HANDLE_VALUE;
};

}  // namespace

std::unique_ptr<HexStore> makeHexStore(const std::string& path) {
  return std::make_unique<Win32HexStore>(path);
}

}  // namespace quorvane
