/*
 * Trims the glibc heap; does nothing elsewhere or where __SANITIZE_ADDRESS__ is defined.
 */
#include "platform/sys/Memory.h"

#include <malloc.h>

namespace platform::sys {

void ReturnFreeHeap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  malloc_trim(0);
#endif
}

}  // namespace platform::sys
