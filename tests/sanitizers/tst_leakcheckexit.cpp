// The leak check at a program's exit meets a thread whose copy of a loaded module's thread-local
// data lies 16 bytes into a page. The sanitizer runtimes of GCC 12 and clang 14 take a block there
// for one with the header of glibc before 2.25 and read a range to scan from the two words before
// it (the allocator's own header), and LeakSanitizer's tracer crashes on that range ("Tracer
// caught signal 11") unless the environment of the tests turns that reading off. Where the block
// lands depends on the order of allocations between threads, so in the suite it came with load;
// here threads are started until one's block lands there, and that thread stays until the check.

#include <dlfcn.h>
#include <pthread.h>

#include <cstdint>
#include <cstdio>

namespace {

using Touch = void *(*)();

// Plain pthread objects: nothing to destroy at exit while the kept thread still waits on them.
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
Touch touch = nullptr;
void *block = nullptr;
bool started = false;
bool released = false;

void *worker(void *)
{
    void *mine = touch();
    pthread_mutex_lock(&lock);
    block = mine;
    started = true;
    pthread_cond_broadcast(&changed);
    while (!released)
        pthread_cond_wait(&changed, &lock);
    released = false;
    pthread_mutex_unlock(&lock);
    return nullptr;
}

} // namespace

int main()
{
    void *module = dlopen(LUMETRA_TLS_MODULE, RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "FAIL: cannot load %s: %s\n", LUMETRA_TLS_MODULE, dlerror());
        return 1;
    }
    touch = reinterpret_cast<Touch>(dlsym(module, "lumetraModuleTouch"));
    if (!touch) {
        std::fprintf(stderr, "FAIL: the module has no lumetraModuleTouch\n");
        return 1;
    }
    const int attempts = 2000;
    for (int i = 0; i < attempts; ++i) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, worker, nullptr) != 0) {
            std::fprintf(stderr, "FAIL: cannot start thread %d\n", i);
            return 1;
        }
        pthread_mutex_lock(&lock);
        while (!started)
            pthread_cond_wait(&changed, &lock);
        started = false;
        const std::uintptr_t where = reinterpret_cast<std::uintptr_t>(block);
        if (where % 4096 == 16) {
            pthread_mutex_unlock(&lock);
            // This thread is left waiting: it must be alive when the leak check runs.
            std::printf("PASS: thread %d keeps its module data at %#llx until the leak check\n", i,
                        static_cast<unsigned long long>(where));
            return 0;
        }
        released = true;
        pthread_cond_broadcast(&changed);
        pthread_mutex_unlock(&lock);
        pthread_join(thread, nullptr);
    }
    std::fprintf(stderr, "FAIL: no thread's module data came to lie 16 bytes into a page in %d threads\n",
                 attempts);
    return 1;
}
