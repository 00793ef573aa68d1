// The tables of cases under tests/cases/ that the C++ tests and the page's
// Node tests (web/test/cases.js) both read, so that the command and the
// page are held to the same ends of each range. A table is UTF-8 text: one
// case a line, its fields apart by tabs; a line starting with '#' and an
// empty line are not cases. A field spells a tab, a line end or any byte
// as \t, \n, \r, \\ and \xHH.
#ifndef QUORVANE_TESTS_CASES_CASE_TABLE_H_
#define QUORVANE_TESTS_CASES_CASE_TABLE_H_

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::cases {

using Case = std::vector<std::string>;

inline std::string unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      out.push_back(field[i]);
      continue;
    }
    const char kind = field[++i];
    if (kind == 'x' && i + 2 < field.size()) {
      out.push_back(
          static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(kind == 'n'   ? '\n'
                    : kind == 'r' ? '\r'
                    : kind == 't' ? '\t'
                                  : kind);
    }
  }
  return out;
}

// The cases of tests/cases/`name`, each with `fields` fields; throws when
// the file is missing or a case has another count, so that a table cannot
// go unread.
inline std::vector<Case> table(const std::string& name, std::size_t fields) {
  const std::string path = std::string(QUORVANE_TEST_CASES) + "/" + name;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("no table " + path);
  }
  std::vector<Case> cases;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    Case fieldsOfLine;
    std::istringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) {
      fieldsOfLine.push_back(unescaped(field));
    }
    if (line.back() == '\t') {
      fieldsOfLine.emplace_back();
    }
    if (fieldsOfLine.size() != fields) {
      throw std::runtime_error(path + ": a case without " +
                               std::to_string(fields) + " fields: " + line);
    }
    cases.push_back(std::move(fieldsOfLine));
  }
  if (cases.empty()) {
    throw std::runtime_error("no case in " + path);
  }
  return cases;
}

}  // namespace quorvane::cases

#endif  // QUORVANE_TESTS_CASES_CASE_TABLE_H_
