// bench_map_watch <program> [arguments]: starts the program and prints the
// seconds from its start to the first map of a top-level window on the X
// server's root (the map notify the server sends), then ends the program.
// The start-up benchmark times the program and its anchor with it, so both
// are measured by the same clock, without polling. Exit code 3: the program
// ended before a window showed; 4: none showed within 30 s; 2: no display.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

namespace {

double Seconds(const timespec& from, const timespec& to)
{
    return static_cast<double>(to.tv_sec - from.tv_sec) + static_cast<double>(to.tv_nsec - from.tv_nsec) * 1e-9;
}

int EndProgram(pid_t pid, int code)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_map_watch <program> [arguments]\n");
        return 2;
    }
    // A server just started may take a moment to answer.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    for (int tries = 0; xcb_connection_has_error(connection) && tries < 200; ++tries) {
        xcb_disconnect(connection);
        usleep(10000);
        connection = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_map_watch: no X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Without a window manager every top-level window is the root's child:
    // its map is reported to whoever watches the root's structure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "bench_map_watch: the root cannot be watched (error %d)\n", error->error_code);
        std::free(error);
        return 2;
    }
    const int xfd = xcb_get_file_descriptor(connection);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_map_watch: fork");
        return 2;
    }
    if (pid == 0) {
        close(xfd);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) {
                timespec end{};
                clock_gettime(CLOCK_MONOTONIC, &end);
                std::printf("%.6f\n", Seconds(start, end));
                std::fflush(stdout);
                return EndProgram(pid, 0);
            }
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "bench_map_watch: the X connection broke\n");
            return EndProgram(pid, 2);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_map_watch: %s ended before its window showed\n", argv[1]);
            return 3;
        }
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (Seconds(start, now) > 30) {
            std::fprintf(stderr, "bench_map_watch: %s showed no window in 30 s\n", argv[1]);
            return EndProgram(pid, 4);
        }
        pollfd wait{xfd, POLLIN, 0};
        poll(&wait, 1, 5);
    }
}
