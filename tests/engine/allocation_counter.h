#pragma once

#include <cstddef>

/// How many times the program has allocated from the heap so far; the test program counts every `new`.
std::size_t AllocationCount();
