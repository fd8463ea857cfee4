// The module's own allocation and failure functions, in place of the C++ library's: those print
// a message through the C library's printf to a standard error that no page reads, and bring
// printf's whole formatting code into the module. Nothing in the core throws or runs out of its
// few kilobytes; were it to, the module traps at once, as the library's functions do once
// their message is written.
#include <cstdlib>
#include <new>

void* operator new(std::size_t size)
{
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    std::abort();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

// The library's hook for a failed check of its own (a string too long, for one).
[[noreturn]] void std::__libcpp_verbose_abort(const char*, ...) noexcept
{
    std::abort();
}
