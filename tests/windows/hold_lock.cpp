// Makes and holds a lock beside a hex file as a run of the tool does
// during a save, for the tests of what another run does with it: taken
// over once this program has been killed, waited for while it runs.
//
//   hold_lock LOCK SECONDS
//
// Creates LOCK, which must not exist, open for writing and deleting, and
// lets others read and write it but not delete it, as the tool does;
// writes a piece of a hex file into it, says "held" on standard output,
// and keeps it open for SECONDS seconds (bounded, should the test that
// started it never end it).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    static_cast<void>(std::fprintf(stderr, "usage: hold_lock LOCK SECONDS\n"));
    return 2;
  }
  HANDLE lock = CreateFileA(argv[1], GENERIC_WRITE | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (lock == INVALID_HANDLE_VALUE) {
    static_cast<void>(std::fprintf(stderr, "cannot create %s: error %lu\n",
                                   argv[1], GetLastError()));
    return 1;
  }
  const std::string partial = ":1000000055555555";
  DWORD written = 0;
  WriteFile(lock, partial.data(), static_cast<DWORD>(partial.size()), &written,
            nullptr);
  std::printf("held\n");
  static_cast<void>(std::fflush(stdout));
  Sleep(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) * 1000);
  CloseHandle(lock);
  return 0;
}
