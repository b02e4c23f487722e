// One spelling of the coroutine library for g++ (std) and emscripten's libc++ 13 (experimental).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
