/* SPDX-License-Identifier: MIT */
/* The yardstick of the calendar writer: a program that only writes.
 *
 *   write_only FROM_DIR TO_DIR FIRST LAST THREADS
 *
 * Writes ts_Y.txt for Y = FIRST..LAST into TO_DIR with the bytes of the
 * same files in FROM_DIR, the way the calendar writer writes them: THREADS
 * worker threads take the years in turn, each reads its year's bytes and
 * writes them into an unnamed file of TO_DIR (O_TMPFILE) in one write, and
 * the main thread gives the files their names (linkat through
 * /proc/self/fd) in year order; a worker runs at most THREADS + 2 years
 * ahead of it.  With THREADS 1 the main thread does it all, year after
 * year.  Nothing is computed.  Exit status 1 with a message on any
 * failure. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char *from_dir, *to_dir;
static int first_year, last_year, ring;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t room_made = PTHREAD_COND_INITIALIZER; /* a year linked: workers wait */
static pthread_cond_t year_ready = PTHREAD_COND_INITIALIZER; /* a file written: main waits */
static int next_year; /* the next year a worker takes */
static int linked;    /* the next year the main thread links */
static int *ready_fd; /* by year modulo ring: the unnamed file, or -1 */

static void fail(const char *what, const char *path) {
    fprintf(stderr, "write_only: %s %s: %s\n", what, path, strerror(errno));
    exit(1);
}

/* The unnamed file of year y, written. */
static int write_year(int y, char **buf, size_t *room) {
    char path[4096];
    snprintf(path, sizeof path, "%s/ts_%d.txt", from_dir, y);
    const int in = open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0) fail("cannot open", path);
    size_t used = 0;
    for (;;) {
        if (used == *room) {
            *room *= 2;
            *buf = realloc(*buf, *room);
            if (*buf == NULL) fail("no memory for", path);
        }
        const ssize_t n = read(in, *buf + used, *room - used);
        if (n < 0) fail("cannot read", path);
        if (n == 0) break;
        used += (size_t)n;
    }
    close(in);
    const int out = open(to_dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (out < 0) fail("no unnamed file in", to_dir);
    if (write(out, *buf, used) != (ssize_t)used) fail("cannot write into", to_dir);
    return out;
}

static void link_year(int y, int fd) {
    char fd_path[64], path[4096];
    snprintf(fd_path, sizeof fd_path, "/proc/self/fd/%d", fd);
    snprintf(path, sizeof path, "%s/ts_%d.txt", to_dir, y);
    if (linkat(AT_FDCWD, fd_path, AT_FDCWD, path, AT_SYMLINK_FOLLOW) != 0)
        fail("cannot link", path);
    if (close(fd) != 0) fail("cannot close", path);
}

static void *work(void *unused) {
    (void)unused;
    size_t room = 1 << 17;
    char *buf = malloc(room);
    if (buf == NULL) fail("no memory for", "a file");
    pthread_mutex_lock(&lock);
    for (;;) {
        while (next_year <= last_year && next_year - linked >= ring)
            pthread_cond_wait(&room_made, &lock);
        if (next_year > last_year) break;
        const int y = next_year++;
        pthread_mutex_unlock(&lock);
        const int fd = write_year(y, &buf, &room);
        pthread_mutex_lock(&lock);
        ready_fd[(y - first_year) % ring] = fd;
        pthread_cond_signal(&year_ready);
    }
    pthread_cond_signal(&room_made);  /* the next waiting worker sees the end too */
    pthread_mutex_unlock(&lock);
    free(buf);
    return NULL;
}

int main(int argc, char **argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: write_only FROM_DIR TO_DIR FIRST LAST THREADS\n");
        return 2;
    }
    from_dir = argv[1];
    to_dir = argv[2];
    first_year = next_year = linked = atoi(argv[3]);
    last_year = atoi(argv[4]);
    int threads = atoi(argv[5]);
    if (threads < 1) threads = 1;
    if (threads > 64) threads = 64;
    if (threads == 1) {
        size_t room = 1 << 17;
        char *buf = malloc(room);
        if (buf == NULL) fail("no memory for", "a file");
        for (int y = first_year; y <= last_year; ++y) link_year(y, write_year(y, &buf, &room));
        free(buf);
        return 0;
    }
    ring = threads + 2;
    ready_fd = malloc(sizeof *ready_fd * (size_t)ring);
    if (ready_fd == NULL) fail("no memory for", "the years");
    for (int i = 0; i < ring; ++i) ready_fd[i] = -1;
    pthread_t t[64];
    for (int i = 0; i < threads; ++i)
        if (pthread_create(&t[i], NULL, work, NULL) != 0) {
            errno = EAGAIN;
            fail("cannot start", "a thread");
        }
    for (int y = first_year; y <= last_year; ++y) {
        pthread_mutex_lock(&lock);
        int *slot = &ready_fd[(y - first_year) % ring];
        while (*slot < 0) pthread_cond_wait(&year_ready, &lock);
        const int fd = *slot;
        *slot = -1;
        pthread_mutex_unlock(&lock);
        link_year(y, fd);
        pthread_mutex_lock(&lock);
        linked = y + 1;
        pthread_cond_signal(&room_made);
        pthread_mutex_unlock(&lock);
    }
    for (int i = 0; i < threads; ++i) pthread_join(t[i], NULL);
    free(ready_fd);
    return 0;
}
