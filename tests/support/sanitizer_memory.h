#pragma once
// Under AddressSanitizer the program's memory is mostly the sanitizer's own (its shadow, and the
// freed memory it holds back): a bound on the program's own memory is not measured there.
#if defined(__SANITIZE_ADDRESS__)
#define ORVELT_MEMORY_IS_THE_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVELT_MEMORY_IS_THE_SANITIZERS 1
#endif
#endif
