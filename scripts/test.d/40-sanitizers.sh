# The whole Linux suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report ends the run it occurs in
# and fails its test.
cmake --workflow --preset asan
