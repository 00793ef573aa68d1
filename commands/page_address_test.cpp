#include "commands/page_address.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace quorvane {
namespace {

// ASCII, which GBK keeps as it is, and the GBK of the few characters the
// cases use, from the code page's table; any other character is one GBK
// lacks.
std::optional<std::string> someGbk(char32_t c) {
  if (c < 0x80) {
    return std::string(1, static_cast<char>(c));
  }
  static const std::map<char32_t, std::string> kGbk = {{U'点', "\xB5\xE3"},
                                                       {U'阵', "\xD5\xF3"},
                                                       {U'工', "\xB9\xA4"},
                                                       {U'具', "\xBE\xDF"}};
  const auto found = kGbk.find(c);
  if (found == kGbk.end()) {
    return std::nullopt;
  }
  return found->second;
}

TEST(PageBesideProgram, NamesThePageInTheProgramsFolder) {
  const struct {
    const char* programPath;
    const char* address;
  } cases[] = {
      {R"(C:\quorvane.exe)", "file:///C:/dotmatrix.html"},
      {R"(C:\Program Files\Quorvane\quorvane.exe)",
       "file:///C:/Program%20Files/Quorvane/dotmatrix.html"},
      {"C:/tools/quorvane.exe", "file:///C:/tools/dotmatrix.html"},
      // Chinese stays Chinese; what GBK lacks is escaped as UTF-8.
      {u8"D:\\点阵 工具\\quorvane.exe",
       "file:///D:/\xB5\xE3\xD5\xF3%20\xB9\xA4\xBE\xDF/dotmatrix.html"},
      {u8"D:\\😀é\\quorvane.exe",
       "file:///D:/%F0%9F%98%80%C3%A9/dotmatrix.html"},
      // The last character of ASCII is escaped as any other it reads
      // wrong; the first past it is no byte of its own.
      {"D:\\\x7F\\quorvane.exe", "file:///D:/%7F/dotmatrix.html"},
      {"D:\\\xC2\x80\\quorvane.exe", "file:///D:/%C2%80/dotmatrix.html"},
      // What an address reads as its own syntax, and what it keeps.
      {R"(C:\50%#1 [x]^{}`\quorvane.exe)",
       "file:///C:/50%25%231%20%5Bx%5D%5E%7B%7D%60/dotmatrix.html"},
      {R"(C:\azAZ09@[`{\quorvane.exe)",
       "file:///C:/azAZ09@%5B%60%7B/dotmatrix.html"},
      {R"(C:\a'b(c)!&+,;=@$~-_.\quorvane.exe)",
       "file:///C:/a'b(c)!&+,;=@$~-_./dotmatrix.html"},
      // Network shares and the long-path prefix.
      {R"(\\server\share\tools\quorvane.exe)",
       "file://server/share/tools/dotmatrix.html"},
      {"//server/share/quorvane.exe", "file://server/share/dotmatrix.html"},
      {R"(\\?\C:\x\quorvane.exe)", "file:///C:/x/dotmatrix.html"},
      {R"(\\?\UNC\server\share\quorvane.exe)",
       "file://server/share/dotmatrix.html"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pageBesideProgram(c.programPath, "dotmatrix.html", someGbk),
              c.address)
        << c.programPath;
  }
}

// With no folder to name, the page's name is the best the banner can say.
TEST(PageBesideProgram, NamesThePageAloneWithoutAFolder) {
  for (const char* programPath : {"", "quorvane.exe", "C:\\\xB1\xB1\\q.exe"}) {
    EXPECT_EQ(pageBesideProgram(programPath, "dotmatrix.html", someGbk),
              "dotmatrix.html")
        << programPath;
  }
}

}  // namespace
}  // namespace quorvane
