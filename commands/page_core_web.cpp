// The page's door to the tool's own code, compiled to WebAssembly: the
// page hands in the files the user chose and runs a command on them as
// the command line would (`glyphs FONT... --chars SET --map map.tsv`),
// then takes what it wrote: standard output, standard error (GBK, as the
// tool's texts) and the files. One session holds a run's files; the page
// keeps one.
#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/commands.h"
#include "commands/platform_web.h"
#include "console/memory_console.h"

namespace quorvane {
namespace {

// A console whose system texts (the names the page gives its files, in
// UTF-8) come out in GBK with the tool's own texts.
class PageConsole : public MemoryConsole {
 public:
  explicit PageConsole(Platform& platform)
      : MemoryConsole(std::string()), platform_(platform) {}
  std::string systemText(std::string_view text) override {
    return gbkOfUtf8(platform_, text);
  }

 private:
  Platform& platform_;
};

struct Session {
  WebFiles files;
  std::unique_ptr<Platform> platform = makeWebPlatform(files);
  std::string out;
  std::string err;
  std::string written;
};

// The arguments, each ended by a NUL.
std::vector<std::string_view> splitArguments(std::string_view joined) {
  std::vector<std::string_view> arguments;
  while (!joined.empty()) {
    const std::size_t end = joined.find('\0');
    arguments.push_back(joined.substr(0, end));
    if (end == std::string_view::npos) {
      break;
    }
    joined.remove_prefix(end + 1);
  }
  return arguments;
}

}  // namespace
}  // namespace quorvane

using quorvane::Session;

extern "C" {

EMSCRIPTEN_KEEPALIVE Session* sessionNew() { return new Session; }

EMSCRIPTEN_KEEPALIVE void sessionDelete(Session* session) { delete session; }

// Hands in the file `name` (UTF-8) with its bytes; a file of that name
// handed before is replaced.
EMSCRIPTEN_KEEPALIVE void sessionHandFile(Session* session, const char* name,
                                          const char* bytes, std::size_t size) {
  session->files.handed[name] = std::string(bytes, size);
}

EMSCRIPTEN_KEEPALIVE void sessionDropFile(Session* session, const char* name) {
  session->files.handed.erase(name);
}

// Runs the command line `joined` (UTF-8 arguments, each ended by a NUL);
// returns its exit status. What it wrote stays until the next run.
EMSCRIPTEN_KEEPALIVE int sessionRun(Session* session, const char* joined,
                                    std::size_t size) {
  session->files.written.clear();
  quorvane::PageConsole console(*session->platform);
  const int status = quorvane::runCommandLine(
      quorvane::splitArguments(std::string_view(joined, size)), console,
      *session->platform);
  session->out = console.out();
  session->err = console.err();
  return status;
}

// What the last run wrote: 0 standard output, 1 standard error.
EMSCRIPTEN_KEEPALIVE const char* sessionStream(Session* session, int which) {
  return (which == 0 ? session->out : session->err).data();
}
EMSCRIPTEN_KEEPALIVE std::size_t sessionStreamSize(Session* session,
                                                   int which) {
  return (which == 0 ? session->out : session->err).size();
}

// The file `name` the last run wrote; size -1 when it wrote none.
EMSCRIPTEN_KEEPALIVE const char* sessionWritten(Session* session,
                                                const char* name) {
  const auto found = session->files.written.find(name);
  session->written =
      found == session->files.written.end() ? std::string() : found->second;
  return session->written.data();
}
EMSCRIPTEN_KEEPALIVE int sessionWrittenSize(Session* session,
                                            const char* name) {
  const auto found = session->files.written.find(name);
  return found == session->files.written.end()
             ? -1
             : static_cast<int>(found->second.size());
}

}  // extern "C"
