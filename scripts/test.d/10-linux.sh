# The Linux build: unit, end-to-end, independent-reader and terminal tests.
cmake --workflow --preset default
