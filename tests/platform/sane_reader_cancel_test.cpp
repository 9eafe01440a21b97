#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>

#include <thread>

// A library the program loads, as SANE loads its backends, finds the call by name in the
// program's scope; a thread asking there for asynchronous cancellation must be left deferred.
TEST(SaneReaderCancel, ALoadedLibraryAskingForAsynchronousCancellationStaysDeferred)
{
    using SetCancelType = int (*)(int, int*);
    const auto setCancelType = reinterpret_cast<SetCancelType>(dlsym(RTLD_DEFAULT, "pthread_setcanceltype"));
    ASSERT_NE(setCancelType, nullptr);
    int asked = -1, left = -1;
    std::thread([&] {
        asked = setCancelType(PTHREAD_CANCEL_ASYNCHRONOUS, nullptr);
        setCancelType(PTHREAD_CANCEL_DEFERRED, &left);
    }).join();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(left, PTHREAD_CANCEL_DEFERRED);
}
