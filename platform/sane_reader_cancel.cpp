// SANE backends built on sanei_thread read the device in a thread of their own that asks for
// asynchronous cancellation, and sane_cancel then cancels it wherever it stands: inside malloc,
// stdio or gettext, whose locks go with it, so that a later allocation, setlocale or the exit of
// the program waits for ever. Defined in the program, this call takes the C library's place for
// every library it loads, and such a thread is cancelled at its next cancellation point instead
// (at the latest its next write to the backend's pipe, one block of the picture), holding nothing.

#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_setcanceltype(int type, int* oldtype)
{
    using SetCancelType = int (*)(int, int*);
    static const auto libc = reinterpret_cast<SetCancelType>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return libc(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, oldtype);
}
