#!/usr/bin/env python3
"""The mutant generator of scripts/mutate on a few lines of each kind."""
import importlib.machinery
import importlib.util
import os
import unittest

_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mutate")
_loader = importlib.machinery.SourceFileLoader("mutate", _path)
_spec = importlib.util.spec_from_loader("mutate", _loader)
mutate = importlib.util.module_from_spec(_spec)
_loader.exec_module(mutate)


class LineMutants(unittest.TestCase):
    CASES = [  # (line, the line before, the mutants expected)
        ("  if (count < kLimit && !done) {", "x = 1;", {
            "  if (count <= kLimit && !done) {",
            "  if (count < kLimit || !done) {",
            "  if (!(count < kLimit && !done)) {"}),
        ("  if (!valid(x)) return -1;", "{", {
            "  if (valid(x)) return -1;",
            "  if (!valid(x)) return 0;",
            "  if (!valid(x)) return -2;"}),
        ("    ::fsync(fd);", "int fd = open();", {"    "}),
        ("  return false;", "if (bad) {", {"  return true;", "  "}),
        ("const MAX = 0x0f; // at most 15 < 16", "", {
            "const MAX = 0x10; // at most 15 < 16",
            "const MAX = 0x0e; // at most 15 < 16"}),
        ("  if (a === b) return 'x < 2';", "{", {
            "  if (a !== b) return 'x < 2';",
            "  if (!(a === b)) return 'x < 2';"}),
        ("  std::vector<int> values(3);", "{", {
            "  std::vector<int> values(4);",
            "  std::vector<int> values(2);"}),
        ("  pending_.clear();", "if (x) {", {"  "}),
        ("  const auto first = next();", "{", set()),  # a declaration stays
        ("  ::unlink(path);", "if (a &&", set()),  # mid-statement: left alone
        ("  mode_t mode = 0644;", "{", set()),  # octal, as modes are written
        ("  rows[y] = byteAt(bytes, at) & mask;", "{", {
            "  rows[y] = byteAt(bytes, at);", "  "}),
        ("  const std::size_t last = first + count - 1;", "{", {
            "  const std::size_t last = first + count;",
            "  const std::size_t last = first + count - 2;",
            "  const std::size_t last = first + count - 0;"}),
        ("  const x = (byte >> shift) & 1;", "{", {
            "  const x = (byte >> shift);",
            "  const x = (byte >> (shift + 1)) & 1;",
            "  const x = (byte >> (shift - 1)) & 1;",
            "  const x = (byte >> shift) & 2;",
            "  const x = (byte >> shift) & 0;"}),
        ("  std::cout << width << '\\n';", "{", set()),  # a stream, no shift
        ("  std::vector<std::vector<int>> table;", "{", set()),
        ("  const Foo& bar = baz;", "{", set()),  # a reference, no mask
        ("#include <vector>", "", set()),
        ("// if (a < b) drop(x);", "", set()),
    ]

    def test_each_line_gives_its_mutants(self):
        for line, previous, expected in self.CASES:
            with self.subTest(line=line):
                got = {text for _, text in mutate.line_mutants(line, previous)}
                self.assertEqual(got, expected)


class Sample(unittest.TestCase):
    def test_any_first_part_of_the_order_is_spread_evenly(self):
        order = mutate.spread_order(100)
        self.assertEqual(sorted(order), list(range(100)))
        first = sorted(order[:8])
        self.assertTrue(all(b - a <= 25 for a, b in zip(first, first[1:])), first)

    def test_every_line_has_a_mutant_before_any_has_two(self):
        candidates = {("f", n): [("k", f"{n}a"), ("k", f"{n}b")] for n in range(1, 6)}
        order = mutate.sample_order(candidates)
        self.assertEqual(len(order), 10)
        self.assertEqual(sorted(m[1] for m in order[:5]), [1, 2, 3, 4, 5])


class ProductFiles(unittest.TestCase):
    def test_tests_benchmarks_and_fuzz_targets_are_not_mutated(self):
        for path, language in [("hexfile/hex_file.cpp", "cpp"), ("records/hex_digits.h", "cpp"),
                               ("web/dotmatrix-hex.js", "js"), ("hexfile/hex_file_test.cpp", None),
                               ("tests/windows/hold_lock.cpp", None), ("web/test/hex.test.js", None),
                               ("web/bench/hex-sheet.js", None), ("fuzz/oracle.cpp", None),
                               ("bench/floor.cpp", None), ("CMakeLists.txt", None)]:
            with self.subTest(path=path):
                self.assertEqual(mutate.language_of(path), language)

    def test_every_product_file_has_tests_in_the_map(self):
        tests_map = mutate.read_tests_map()
        for path in ["hexfile/hex_store_posix.cpp", "hexfile/hex_store_win32.cpp",
                     "console/console_win32.cpp", "dialogue/dialogue.cpp", "records/byte_entry.cpp",
                     "texts/texts.h", "web/dotmatrix-page.js", "web/dotmatrix-any-new-part.js"]:
            with self.subTest(path=path):
                self.assertTrue(mutate.stages_of(path, tests_map))


if __name__ == "__main__":
    unittest.main()
