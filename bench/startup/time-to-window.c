/* Time from exec to the first top-level window being mapped on the X display, in milliseconds.
 * Usage: time_to_window PROGRAM [ARGS...]   (DISPLAY must name a running X server, e.g. Xvfb)
 * Prints "<ms> <peak RSS KiB>" and ends the program with SIGTERM (SIGKILL after 2 s).
 * Built and run by scripts/bench-startup.sh. */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long rss_kib(pid_t pid)
{
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kib) == 1) break;
    fclose(f);
    return kib;
}

int main(int argc, char** argv)
{
    if (argc < 2) { fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]); return 2; }
    Display* d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "no X display\n"); return 2; }
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) { execvp(argv[1], argv + 1); _exit(127); }
    double t1 = -1;
    while (t1 < 0) {
        if (now_ms() - t0 > 30000) break;
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) { t1 = now_ms(); break; }
        }
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) { fprintf(stderr, "program ended before a window\n"); return 1; }
        if (t1 < 0) usleep(200);
    }
    usleep(300000); /* let the first paint settle before reading peak memory */
    long kib = rss_kib(pid);
    kill(pid, SIGTERM);
    for (int i = 0; i < 200 && waitpid(pid, NULL, WNOHANG) != pid; ++i) usleep(10000);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    if (t1 < 0) { fprintf(stderr, "no window within 30 s\n"); return 1; }
    printf("%.1f %ld\n", t1 - t0, kib);
    return 0;
}
