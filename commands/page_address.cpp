/*
 * Turns the path of a Windows program into the file address of a page in the same folder. A
 * long-path prefix is taken off first, the folder is cut at the last separator and decoded from
 * UTF-8, and its characters are then added one by one, each kept, turned into a slash or escaped.
 * A path without a separator, or a folder that is not valid UTF-8, gives the page's name alone.
 */
#include "commands/page_address.h"

#include <optional>
#include <string_view>
#include <vector>

#include "fonts/utf8.h"

namespace quorvane {
namespace {

// Unreserved characters and those a path of an address keeps as they are.
bool keptInPath(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
      (c >= '0' && c <= '9')) {
    return true;
  }
  return std::u32string_view(U"-._~/:@!$&'()*+,;=").find(c) !=
         std::u32string_view::npos;
}

void appendEscaped(std::string& address, std::string_view bytes) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (const char byte : bytes) {
    // Unsigned, as a negative char would index outside the digits; the byte C3 gives "%C3".
    const auto value = static_cast<unsigned char>(byte);
    address.push_back('%');
    address.push_back(kHexDigits[value >> 4]);
    address.push_back(kHexDigits[value & 0x0F]);
  }
}

void appendCharacter(std::string& address, char32_t c,
                     const CharacterText& gbkOf) {
  // Tested before the ASCII escape below, which would write a backslash as %5C.
  if (c == '\\') {
    address.push_back('/');
  } else if (keptInPath(c)) {
    address.push_back(static_cast<char>(c));
  } else if (c < 0x80) {
    // ASCII is settled before gbkOf is asked: GBK has the space and '%' too, and they would go out
    // unescaped.
    appendEscaped(address, std::string(1, static_cast<char>(c)));
  } else if (const std::optional<std::string> gbk = gbkOf(c)) {
    address.append(*gbk);
  } else {
    appendEscaped(address, utf8Of(c));
  }
}

// The path without the long-path prefix, a share's as \\server\share.
std::string_view withoutLongPathPrefix(std::string_view path,
                                       std::string& share) {
  constexpr std::string_view kLongPath = R"(\\?\)";
  constexpr std::string_view kLongShare = R"(\\?\UNC\)";
  // The longer prefix first, as it begins with the shorter: \\?\UNC\server would otherwise become
  // UNC\server.
  if (path.substr(0, kLongShare.size()) == kLongShare) {
    share = R"(\\)";
    share.append(path.substr(kLongShare.size()));
    return share;
  }
  if (path.substr(0, kLongPath.size()) == kLongPath) {
    return path.substr(kLongPath.size());
  }
  return path;
}

}  // namespace

std::string pageBesideProgram(std::string_view programPath,
                              std::string_view pageName,
                              const CharacterText& gbkOf) {
  // Holds the rewritten share path that `path` may view, so it must live as long as `path`.
  std::string share;
  const std::string_view path = withoutLongPathPrefix(programPath, share);
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string_view::npos) {
    return std::string(pageName);
  }
  const std::optional<std::vector<char32_t>> folder =
      decodeUtf8(path.substr(0, separator + 1));
  if (!folder) {
    return std::string(pageName);
  }
  const bool onShare =
      path.substr(0, 2) == R"(\\)" || path.substr(0, 2) == "//";
  std::string address = onShare ? "file:" : "file:///";
  for (const char32_t c : *folder) {
    appendCharacter(address, c, gbkOf);
  }
  return address.append(pageName);
}

}  // namespace quorvane
