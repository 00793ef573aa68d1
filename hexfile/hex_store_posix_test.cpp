// The POSIX store on real files in a scratch folder: what it refuses, where
// its lock lies, the room it reads into, and the ending signals while the
// lock exists.
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "hexfile/hex_store.h"

namespace quorvane {
namespace {

class PosixHexStore : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvane-store-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    EXPECT_EQ(::nftw(folder_.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS), 0);
  }
  static int removeOne(const char* path, const struct stat* /*status*/,
                       int /*type*/, struct FTW* /*where*/) {
    return ::remove(path);
  }
  [[nodiscard]] std::string at(const std::string& name) const {
    return folder_ + "/" + name;
  }
  void write(const std::string& name, const std::string& content,
             mode_t mode = 0644) const {
    std::ofstream(at(name), std::ios::binary) << content;
    ASSERT_EQ(::chmod(at(name).c_str(), mode), 0);
  }
  [[nodiscard]] std::string contentOf(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }
  [[nodiscard]] bool exists(const std::string& name) const {
    struct stat status {};
    return ::lstat(at(name).c_str(), &status) == 0;
  }

  std::string folder_;
};

const std::string kFile = ":040000000011223396\n:00000001FF\n";

TEST_F(PosixHexStore, RefusesWhatASaveMustNotReplace) {
  ASSERT_EQ(::mkdir(at("folder.hex").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo(at("fifo.hex").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("folder.hex", at("link.hex").c_str()), 0);
  write("readonly.hex", kFile, 0444);
  const struct {
    const char* name;
    HexStoreFailure::Kind kind;
  } cases[] = {
      {"folder.hex", HexStoreFailure::Kind::kFolder},
      {"fifo.hex", HexStoreFailure::Kind::kNotRegularFile},
      {"link.hex", HexStoreFailure::Kind::kFolder},
      // No write bit at all: refused even to root.
      {"readonly.hex", HexStoreFailure::Kind::kReadOnly},
  };
  for (const auto& c : cases) {
    const auto store = makeHexStore(at(c.name));
    try {
      store->checkWritable();
      ADD_FAILURE() << c.name << " was not refused";
    } catch (const HexStoreFailure& failure) {
      EXPECT_EQ(failure.kind(), c.kind) << c.name;
    }
  }
}

TEST_F(PosixHexStore, AMissingFolderIsFoundWhenTheLockIsMade) {
  const auto store = makeHexStore(at("missing/display.hex"));
  store->checkWritable();
  try {
    store->lock();
    ADD_FAILURE() << "a lock was made";
  } catch (const HexStoreFailure& failure) {
    EXPECT_EQ(failure.kind(), HexStoreFailure::Kind::kSystem);
    EXPECT_STREQ(failure.what(), std::strerror(ENOENT));
    EXPECT_EQ(failure.systemError().code, static_cast<unsigned long>(ENOENT));
    EXPECT_TRUE(failure.systemError().folderMissing);
  }
  // Reading it finds the missing folder too: not a file yet to be made.
  try {
    store->read();
    ADD_FAILURE() << "read as a file yet to be made";
  } catch (const HexStoreFailure& failure) {
    EXPECT_TRUE(failure.systemError().folderMissing);
  }
  EXPECT_FALSE(makeHexStore(at("display.hex"))->read());
}

TEST_F(PosixHexStore, ReadsTheWholeFileWithRoomForNewRecords) {
  const std::string content(100000, 'x');
  write("display.hex", content);
  const auto store = makeHexStore(at("display.hex"));
  ASSERT_FALSE(store->lock());
  const auto read = store->read();
  store->unlock();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, content);
  EXPECT_GE(read->capacity(), content.size() + std::size_t{256} * 1024);
  EXPECT_FALSE(makeHexStore(at("none.hex"))->read().has_value());
}

TEST_F(PosixHexStore, TheLockLiesBesideTheFileTheLinksLeadTo) {
  ASSERT_EQ(::mkdir(at("real").c_str(), 0755), 0);
  write("real/display.hex", kFile, 0640);
  ASSERT_EQ(::symlink("real/display.hex", at("display.hex").c_str()), 0);
  const auto store = makeHexStore(at("display.hex"));
  store->checkWritable();
  ASSERT_FALSE(store->lock());
  EXPECT_EQ(store->lockPath(), at("real/display.hex.lock"));
  EXPECT_TRUE(exists("real/display.hex.lock"));
  ASSERT_TRUE(store->read().has_value());
  store->commit(":00000001FF\n");
  EXPECT_FALSE(exists("real/display.hex.lock"));
  EXPECT_EQ(contentOf("real/display.hex"), ":00000001FF\n");
  struct stat status {};
  ASSERT_EQ(::lstat(at("display.hex").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(::stat(at("display.hex").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// The handlers the process had before each lock are back after it, however
// the lock ended; a signal it ignored stays ignored throughout.
void markSignal(int /*signalNumber*/) {}

TEST_F(PosixHexStore, PutsBackTheSignalHandlersItFound) {
  struct sigaction mark {};
  mark.sa_handler = markSignal;
  sigemptyset(&mark.sa_mask);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction before[3];
  ASSERT_EQ(::sigaction(SIGINT, &mark, &before[0]), 0);
  ASSERT_EQ(::sigaction(SIGTERM, &mark, &before[1]), 0);
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before[2]), 0);
  const auto handlerOf = [](int signalNumber) {
    struct sigaction now {};
    ::sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
  };

  write("display.hex", kFile);
  const auto store = makeHexStore(at("display.hex"));
  for (const char* ending : {"unlock", "commit", "failed commit"}) {
    ASSERT_FALSE(store->lock()) << ending;
    EXPECT_NE(handlerOf(SIGINT), markSignal) << ending;
    EXPECT_NE(handlerOf(SIGTERM), markSignal) << ending;
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN) << ending;
    ASSERT_TRUE(store->read().has_value()) << ending;
    if (std::strcmp(ending, "unlock") == 0) {
      store->unlock();
    } else if (std::strcmp(ending, "commit") == 0) {
      store->commit(kFile);
    } else {
      ASSERT_EQ(::unlink(at("display.hex").c_str()), 0);
      ASSERT_EQ(::mkdir(at("display.hex").c_str(), 0755), 0);
      EXPECT_THROW(store->commit(kFile), HexStoreFailure);
    }
    EXPECT_EQ(handlerOf(SIGINT), markSignal) << ending;
    EXPECT_EQ(handlerOf(SIGTERM), markSignal) << ending;
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN) << ending;
    EXPECT_FALSE(exists("display.hex.lock")) << ending;
  }
  // A lock that cannot be made (its folder is missing) puts them back too.
  const auto failing = makeHexStore(at("missing/display.hex"));
  EXPECT_THROW(failing->lock(), HexStoreFailure);
  EXPECT_EQ(handlerOf(SIGINT), markSignal) << "failed lock";
  EXPECT_EQ(handlerOf(SIGTERM), markSignal) << "failed lock";
  EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN) << "failed lock";
  ::sigaction(SIGINT, &before[0], nullptr);
  ::sigaction(SIGTERM, &before[1], nullptr);
  ::sigaction(SIGHUP, &before[2], nullptr);
}

TEST_F(PosixHexStore, AnEndingSignalRemovesTheLockAndEndsTheProcessAsItWould) {
  write("display.hex", kFile);
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      (void)::signal(signalNumber, SIG_DFL);
      const auto store = makeHexStore(at("display.hex"));
      store->lock();
      (void)::raise(signalNumber);
      // Only should the signal not end the process:
      // cppcheck-suppress unreachableCode
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << signalNumber;
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    EXPECT_FALSE(exists("display.hex.lock")) << signalNumber;
    EXPECT_EQ(contentOf("display.hex"), kFile);
  }
}

// Leaves the stack below its caller's full of set bits, as earlier calls
// may leave it, for what the store builds there to start from.
__attribute__((noinline)) void soilTheStack() {
  volatile unsigned char bytes[16384];
  std::fill(std::begin(bytes), std::end(bytes), 0xFF);
}

// While the lock exists, the handler of an ending signal holds back the
// other ending signals and no other signal.
TEST_F(PosixHexStore, TheLocksHandlersHoldBackOnlyTheEndingSignals) {
  write("display.hex", kFile);
  const auto store = makeHexStore(at("display.hex"));
  soilTheStack();
  ASSERT_FALSE(store->lock());
  for (const int handled : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    ASSERT_EQ(::sigaction(handled, nullptr, &now), 0);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
      const bool ending = signalNumber == SIGINT || signalNumber == SIGTERM ||
                          signalNumber == SIGHUP;
      EXPECT_EQ(sigismember(&now.sa_mask, signalNumber) == 1, ending)
          << handled << " " << signalNumber;
    }
  }
  store->unlock();
}

// Two processes that save into one file over and over, each adding a line
// to what it reads under the lock: no line is lost, and neither ever takes
// the other's lock, live or just released, for one left behind.
TEST_F(PosixHexStore, TwoWritersLoseNothingAndTakeOverNoLock) {
  constexpr int kSavesEach = 300;
  const std::string path = at("shared.hex");
  pid_t writers[2] = {};
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      int tookOver = 0;
      const auto store = makeHexStore(path);
      for (int i = 0; i < kSavesEach; ++i) {
        try {
          tookOver += store->lock() ? 1 : 0;
          store->commit(store->read().value_or("") +
                        static_cast<char>('a' + w) + "\n");
        } catch (const HexStoreFailure&) {
          ::_exit(100);
        }
      }
      ::_exit(tookOver > 99 ? 99 : tookOver);
    }
  }
  for (const pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves taken over (100: one failed)";
  }
  const std::string content = contentOf("shared.hex");
  for (const char mark : {'a', 'b'}) {
    const std::string line = std::string(1, mark) + "\n";
    int lines = 0;
    for (auto found = content.find(line); found != std::string::npos;
         found = content.find(line, found + 1)) {
      ++lines;
    }
    EXPECT_EQ(lines, kSavesEach) << mark;
  }
}

// One process may lock one file after another (a link led elsewhere by
// the next save): the signal removes the lock it holds now, whatever the
// length of the paths locked before.
TEST_F(PosixHexStore, ASignalRemovesTheLockOfTheLatestSave) {
  write("display.hex", kFile);
  write("a-display-with-a-longer-name.hex", kFile);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    (void)::signal(SIGTERM, SIG_DFL);
    const auto first = makeHexStore(at("a-display-with-a-longer-name.hex"));
    first->lock();
    first->unlock();
    const auto store = makeHexStore(at("display.hex"));
    store->lock();
    (void)::raise(SIGTERM);
    // cppcheck-suppress unreachableCode
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(exists("display.hex.lock"));
  EXPECT_FALSE(exists("a-display-with-a-longer-name.hex.lock"));
}

}  // namespace
}  // namespace quorvane
