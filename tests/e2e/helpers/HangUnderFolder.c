/* Preloaded into the program as a disk that hangs: while the file named by
 * PELKORA_HANG_FLAG exists, every call below on a path that contains
 * PELKORA_HANG_FOLDER waits, and goes on once the file is gone. A call that
 * waits makes the file PELKORA_HANG_FLAG.held, so a test knows it hangs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

/* Returns at once unless both variables are set, the folder is not empty and the path contains it
   as plain text. Nothing is resolved: "/a/b" also matches "/a/bc", and a relative path matches
   only if its own text contains the folder. A null path goes through to the real call. No state is
   shared, so several threads can wait here independently. */
static void waitWhileHung(const char *path)
{
    const char *folder = getenv("PELKORA_HANG_FOLDER");
    const char *flag = getenv("PELKORA_HANG_FLAG");
    /* The empty folder is excluded explicitly because strstr finds an empty string in every path,
       which would hold up every wrapped call. */
    if (!path || !folder || !flag || !*folder || !strstr(path, folder))
        return;
    /* Checked before the marker is written, so a call that passes straight through does not report
       itself as hanging. */
    if (access(flag, F_OK) != 0)
        return;
    /* The marker is made before the wait starts, so a test can wait for it and then act while the
       call is still held. Further calls reuse an existing marker, and nothing here removes it: a
       test that wants to see a new hang must delete it first. */
    char held[4096];
    snprintf(held, sizeof held, "%s.held", flag);
    /* Straight to the kernel: the shim's own open would look at the path. */
    const long fd = syscall(SYS_openat, AT_FDCWD, held, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        close((int)fd);
    /* The flag is looked at every 20 ms, so a held call goes on shortly after the file is gone.
       The polling uses access, which this shim does not wrap, so it cannot end up waiting on
       itself. */
    const struct timespec pause = {0, 20 * 1000 * 1000};
    while (access(flag, F_OK) == 0)
        nanosleep(&pause, NULL);
}

/* The call the program would have made: the next library's. */
#define CALL_NEXT(name, ...)                                                  \
    do {                                                                      \
        name##_t next;                                                        \
        void *found = dlsym(RTLD_NEXT, #name);                                \
        memcpy(&next, &found, sizeof next);                                   \
        return next(__VA_ARGS__);                                             \
    } while (0)

/* The status calls, by every name glibc gives them. */
#define STATUS_CALL(name)                                                     \
    typedef int (*name##_t)(const char *, void *);                            \
    int name(const char *path, void *status)                                  \
    {                                                                         \
        waitWhileHung(path);                                                  \
        CALL_NEXT(name, path, status);                                      \
    }
/* Each line defines a function with the exported name and a matching pointer type, such as stat
   and stat_t. The status buffer is only passed along, so void * is enough. The looked-up address
   is copied into the function pointer byte by byte, since C has no standard conversion from void *
   to a function pointer. */
STATUS_CALL(stat)
STATUS_CALL(stat64)
STATUS_CALL(lstat)
STATUS_CALL(lstat64)

#define STATUS_AT_CALL(name)                                                  \
    typedef int (*name##_t)(int, const char *, void *, int);                  \
    int name(int folder, const char *path, void *status, int flags)           \
    {                                                                         \
        waitWhileHung(path);                                                  \
        CALL_NEXT(name, folder, path, status, flags);                       \
    }
STATUS_AT_CALL(fstatat)
STATUS_AT_CALL(fstatat64)

typedef int (*statx_t)(int, const char *, int, unsigned, void *);
/* Only the path argument is compared. A path relative to the folder descriptor is not joined to
   that folder's name, and the empty path used to query a descriptor does not wait. */
int statx(int folder, const char *path, int flags, unsigned mask, void *status)
{
    waitWhileHung(path);
    CALL_NEXT(statx, folder, path, flags, mask, status);
}

#define OPEN_CALL(name)                                                       \
    typedef int (*name##_t)(const char *, int, ...);                          \
    int name(const char *path, int flags, ...)                                \
    {                                                                         \
        va_list rest;                                                         \
        va_start(rest, flags);                                                \
        const mode_t mode = va_arg(rest, mode_t);                             \
        va_end(rest);                                                         \
        waitWhileHung(path);                                                  \
        CALL_NEXT(name, path, flags, mode);                                 \
    }
/* glibc exports open and open64 as separate symbols, so wrapping one would let calls to the other
   slip past the wait. */
OPEN_CALL(open)
OPEN_CALL(open64)

#define OPEN_AT_CALL(name)                                                    \
    typedef int (*name##_t)(int, const char *, int, ...);                     \
    int name(int folder, const char *path, int flags, ...)                    \
    {                                                                         \
        va_list rest;                                                         \
        va_start(rest, flags);                                                \
        const mode_t mode = va_arg(rest, mode_t);                             \
        va_end(rest);                                                         \
        waitWhileHung(path);                                                  \
        CALL_NEXT(name, folder, path, flags, mode);                         \
    }
OPEN_AT_CALL(openat)
OPEN_AT_CALL(openat64)

typedef int (*unlink_t)(const char *);
/* The wait comes before the real call, so the file is still there for as long as the flag exists. */
int unlink(const char *path)
{
    waitWhileHung(path);
    CALL_NEXT(unlink, path);
}

typedef int (*chdir_t)(const char *);
/* While the call is held the process keeps its old working directory; the change happens after the
   wait. */
int chdir(const char *path)
{
    waitWhileHung(path);
    CALL_NEXT(chdir, path);
}

typedef int (*renameat2_t)(int, const char *, int, const char *, unsigned);
int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    /* Either end of the rename can be in the folder, so moving a file into it waits just as moving
       one out does. When both match, the second wait normally returns at once because the flag is
       already gone. */
    waitWhileHung(from);
    waitWhileHung(to);
    CALL_NEXT(renameat2, fromFolder, from, toFolder, to, flags);
}
