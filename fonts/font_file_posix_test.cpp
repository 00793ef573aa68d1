// The checks before a font file is read: each refusal with the reason the
// command prints after the path; a FIFO with no writer must not block.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "console/memory_console.h"
#include "fonts/font.h"
#include "fonts/font_failures.h"
#include "fonts/font_test_support.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using test::refusalOfFile;

// The reason a command says after the path: the system's error through
// its table.
std::string reasonOfFile(const std::string& path) {
  try {
    openFont(path);
  } catch (const FontFailure& failure) {
    MemoryConsole console("");
    return fontFailureReason(console, failure);
  }
  return "read";
}

class FontFile : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/quorvane-font-file-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  [[nodiscard]] std::string path(const std::string& name) const {
    return folder_ + "/" + name;
  }

 private:
  std::string folder_;
};

TEST_F(FontFile, ThingsThatAreNotRegularFilesAreRefusedAsSuch) {
  const std::string fifo = path("fifo.psf");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string notRegular(texts::kFontNotRegularFile);
  EXPECT_EQ(refusalOfFile(fifo), notRegular);
  EXPECT_EQ(refusalOfFile(path("")), std::string(texts::kReasonIsFolder));
  EXPECT_EQ(refusalOfFile("/dev/null"), notRegular);
  EXPECT_EQ(refusalOfFile("/dev/zero"), notRegular);
}

TEST_F(FontFile, MissingAndUnreadableFilesSayTheSystemsReason) {
  EXPECT_EQ(reasonOfFile(path("missing.bdf")), texts::kNotFound);
  EXPECT_EQ(reasonOfFile(path("missing/font.bdf")),
            texts::kReasonFolderNotFound);
  const std::string file = path("font.bdf");
  test::writeFile(file, test::fileBytes(test::fixture("hand.bdf")));
  EXPECT_EQ(reasonOfFile(file + "/inside"), texts::kReasonNotFolder);
  if (geteuid() != 0) {  // root reads whatever the mode
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    EXPECT_EQ(reasonOfFile(file), texts::kReasonNoPermission);
  }
}

// A file past the bound is refused by its size, never read: a sparse one
// costs no disk.
TEST_F(FontFile, AFileLargerThanAnyFontIsRefusedUnread) {
  const std::string file = path("huge.psf");
  const int fd = open(file.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, (off_t{64} << 20) + 1), 0);
  close(fd);
  EXPECT_EQ(refusalOfFile(file), std::string(texts::kFontFileTooLarge));
  // At the bound itself the file is read (and is no font).
  ASSERT_EQ(truncate(file.c_str(), off_t{64} << 20), 0);
  EXPECT_EQ(refusalOfFile(file), std::string(texts::kFontNotAnyFont));
}

TEST_F(FontFile, ASymlinkIsFollowedToTheFont) {
  const std::string link = path("link.bdf");
  ASSERT_EQ(symlink(test::fixture("hand.bdf").c_str(), link.c_str()), 0);
  EXPECT_TRUE(openFont(link)->glyphFor(U'A'));
}

}  // namespace
}  // namespace quorvane
