// --hex at a terminal: a line that is not one whole character prints its
// records as always, is not saved, and says why; the user types it again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "terminal_session.h"

namespace {

using quorvane::terminal::kGbkContinue;
using quorvane::terminal::kGbkNumberPrompt;
using quorvane::terminal::TerminalSession;

// 字序号 1：未写入 hex 文件：数据须为 8 个以 0x 开头的字节，如
// 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。
const std::string kNotWhole =
    "\xD7\xD6\xD0\xF2\xBA\xC5 1\xA3\xBA"
    "\xCE\xB4\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA\xCA\xFD\xBE\xDD"
    "\xD0\xEB\xCE\xAA 8 \xB8\xF6\xD2\xD4 0x \xBF\xAA\xCD\xB7\xB5\xC4\xD7\xD6"
    "\xBD\xDA\xA3\xAC\xC8\xE7 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\xA1\xA3";
// 已写入 hex 文件：8 个字节。
const std::string kSavedEight =
    "\xD2\xD1\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA"
    "8 \xB8\xF6\xD7\xD6\xBD\xDA\xA1\xA3";

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(WholeCharactersAtATerminal, ALineOfNineBytesIsRefusedThenTypedAgain) {
  char pattern[] = "/tmp/quorvane-whole-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string directory = pattern;
  const std::string file = directory + "/display.hex";
  {
    TerminalSession session("C", file.c_str());
    session.type("1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09\n");
    std::string screen = session.readUntil(kGbkContinue);
    EXPECT_NE(screen.find(":0100080009ee\r\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find(kNotWhole + "\r\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(kSavedEight), std::string::npos) << screen;
    ASSERT_TRUE(session.waitForPauseModes());
    EXPECT_EQ(::access(file.c_str(), F_OK), -1) << "the file was made";

    session.type("q");
    session.readUntil(kGbkNumberPrompt);
    session.type("1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n");
    screen = session.readUntil(kGbkContinue);
    EXPECT_NE(screen.find(kSavedEight + "\r\n" + kGbkContinue),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find(kNotWhole), std::string::npos) << screen;
    ASSERT_TRUE(session.waitForPauseModes());
    EXPECT_EQ(contentOf(file), ":080000000102030405060708D4\n:00000001FF\n");
    session.type("q");
    session.readUntil(kGbkNumberPrompt);
    session.type("\x04");  // Ctrl+D: the input ends
    // The first line never reached the file, and the status says so.
    const int status = session.waitForExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  }
  ::unlink(file.c_str());
  ::rmdir(directory.c_str());
}

}  // namespace
