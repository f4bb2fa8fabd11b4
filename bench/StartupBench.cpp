// Times programs from their start to their first paint on the X display
// named by DISPLAY, alternating between them, and prints the medians.
//
// "First paint" is the first Damage event on a top-level window whose
// _NET_WM_PID is the started process: the first pixels the program draws
// into its window (Qt leaves the window background to the program, so the
// server draws nothing there itself). The time to the window's map is shown
// beside it.
//
// Usage: pelkora_startup_bench RUNS PROGRAM REFERENCE [START-FOLDER]
// REFERENCE runs bare and with --text (a menu bar and a label).
// Each start has its own fresh HOME and an empty start directory.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double mapMs = 0;
    double paintMs = 0;
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T *reply)
{
    return Reply<T>(reply, &std::free);
}

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const auto damage = owned(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !extension || !extension->present)
            fail("the display has no Damage extension");
        damageEvent_ = static_cast<uint8_t>(extension->first_event + XCB_DAMAGE_NOTIFY);
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);
        pidAtom_ = atom("_NET_WM_PID");
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Starts the program in startFolder, or in an empty folder when none is
    // given, and waits for its first paint.
    Timing time(const std::string &program, const char *argument, const char *startFolder)
    {
        const std::filesystem::path base = makeTemporaryDirectory();
        std::filesystem::create_directory(base / "home");
        std::filesystem::create_directory(base / "start");
        drainEvents();

        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("HOME", (base / "home").c_str(), 1);
            unsetenv("XDG_CONFIG_HOME");
            unsetenv("XDG_RUNTIME_DIR");
            unsetenv("QT_QPA_PLATFORM");
            if (chdir(startFolder ? startFolder : (base / "start").c_str()) == 0)
                execl(program.c_str(), program.c_str(), argument, static_cast<char *>(nullptr));
            _exit(127);
        }
        const std::optional<Timing> timing = waitForPaint(pid, start);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(base);
        if (!timing)
            fail(("no window painted by " + program).c_str());
        return *timing;
    }

private:
    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "pelkora_startup_bench: %s\n", why);
        std::exit(1);
    }

    static std::filesystem::path makeTemporaryDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelkora-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("cannot make a temporary directory");
        return pattern;
    }

    xcb_atom_t atom(const char *name)
    {
        const auto reply = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::optional<uint32_t> windowPid(xcb_window_t window)
    {
        const auto reply = owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    }

    // Every new top-level window is watched from its creation, before it
    // can be mapped or painted.
    void watch(xcb_window_t window)
    {
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
        xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }

    void drainEvents()
    {
        roundTrip();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    void roundTrip() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    // Events until the started process paints; nothing when it ends first
    // or paints nothing within half a minute.
    std::optional<Timing> waitForPaint(pid_t pid, Clock::time_point start)
    {
        const auto since = [start] {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        std::optional<double> mapMs;
        pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (since() < 30000 && waitpid(pid, nullptr, WNOHANG) == 0) {
            while (xcb_generic_event_t *raw = xcb_poll_for_event(connection_)) {
                const auto event = owned(raw);
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(raw);
                    if (!created->override_redirect)
                        watch(created->window);
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(raw);
                    if (!mapMs && mapped->event == mapped->window && windowPid(mapped->window) == uint32_t(pid))
                        mapMs = since();
                } else if (type == damageEvent_) {
                    const double paintMs = since();
                    const auto *damaged = reinterpret_cast<const xcb_damage_notify_event_t *>(raw);
                    if (windowPid(damaged->drawable) == uint32_t(pid))
                        return Timing{mapMs.value_or(paintMs), paintMs};
                }
            }
            if (xcb_connection_has_error(connection_))
                fail("the display closed");
            poll(&display, 1, 50);
        }
        return std::nullopt;
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    uint8_t damageEvent_ = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::string program;
    const char *argument;  // nullptr for none
    std::vector<double> map;
    std::vector<double> paint;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || argc > 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM REFERENCE [START-FOLDER]\n", argv[0]);
        return 2;
    }
    const char *startFolder = argc == 5 ? argv[4] : nullptr;
    const int runs = std::atoi(argv[1]);
    Display display;
    // The programs start in a directory of their own. The reference runs
    // twice: bare, and with a menu bar and a label (--text).
    const std::string reference = std::filesystem::absolute(argv[3]);
    Series series[3] = {{std::filesystem::absolute(argv[2]), nullptr, {}, {}},
                        {reference, nullptr, {}, {}},
                        {reference, "--text", {}, {}}};
    // A first start of each, not counted, fills the file caches.
    for (Series &s : series)
        display.time(s.program, s.argument, startFolder);
    for (int run = 0; run < runs; ++run) {
        for (Series &s : series) {
            const Timing t = display.time(s.program, s.argument, startFolder);
            s.map.push_back(t.mapMs);
            s.paint.push_back(t.paintMs);
        }
    }
    for (const Series &s : series) {
        const std::string name = s.program + (s.argument ? std::string(" ") + s.argument : std::string());
        std::printf("%-60s map %7.1f ms  first paint %7.1f ms  (median of %d)\n", name.c_str(), median(s.map),
                    median(s.paint), runs);
    }
    std::printf("ratio (first paint) %.2f to the bare window, %.2f to the one with text\n",
                median(series[0].paint) / median(series[1].paint), median(series[0].paint) / median(series[2].paint));
    return 0;
}
