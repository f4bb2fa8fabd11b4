// The longest freeze of the window, seen from outside, when a folder is
// entered from the directory list: the program starts in PARENT (which holds
// the folder as its first subfolder), gets Tab, Down and Return as a user
// types them, and is sent _NET_WM_PING, one at a time, the next 10 ms after
// each answer; the longest round trip in the seconds after Return is the
// freeze. Prints each run's and the median.
//
// Usage: pelkora_enter_freeze_bench RUNS PROGRAM PARENT
// Each start has its own fresh HOME. Keys go through xdotool.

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
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "pelkora_enter_freeze_bench: %s\n", why);
    std::exit(1);
}

template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T *reply)
{
    return {reply, &std::free};
}

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void key(const char *name)
{
    const std::string command = std::string("xdotool key ") + name;
    if (std::system(command.c_str()) != 0)
        fail("xdotool failed");
}

class Pinger {
public:
    Pinger()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Windows made, and the answers to pings: Qt sends them to the root
        // for its StructureNotify.
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);
        pidAtom_ = atom("_NET_WM_PID");
        protocolsAtom_ = atom("WM_PROTOCOLS");
        pingAtom_ = atom("_NET_WM_PING");
        xcb_flush(connection_);
    }
    ~Pinger() { xcb_disconnect(connection_); }
    Pinger(const Pinger &) = delete;
    Pinger &operator=(const Pinger &) = delete;

    // One run: the longest round trip after Return, in milliseconds.
    double run(const std::string &program, const char *parent)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelkora-freeze-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("cannot make a temporary directory");
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("HOME", pattern.c_str(), 1);
            unsetenv("XDG_CONFIG_HOME");
            unsetenv("QT_QPA_PLATFORM");
            if (chdir(parent) == 0)
                execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        const std::optional<xcb_window_t> window = waitForMap(pid);
        double longest = -1;
        if (window) {
            pingFor(*window, 1500ms);  // the start-up settles
            key("Tab");
            pingFor(*window, 300ms);
            key("Down");
            pingFor(*window, 300ms);
            key("Return");
            longest = pingFor(*window, 3000ms);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(pattern);
        if (longest < 0)
            fail(("no window answering from " + program).c_str());
        return longest;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto reply = owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool ownedBy(xcb_window_t window, pid_t pid)
    {
        const auto reply = owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        return reply && xcb_get_property_value_length(reply.get()) == 4
               && *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) == uint32_t(pid);
    }

    // The started process's first top-level window to be mapped.
    std::optional<xcb_window_t> waitForMap(pid_t pid)
    {
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < 30s && waitpid(pid, nullptr, WNOHANG) == 0) {
            while (xcb_generic_event_t *raw = xcb_poll_for_event(connection_)) {
                const auto event = owned(raw);
                const uint8_t type = raw->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(raw);
                    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    if (!created->override_redirect)
                        xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK, &events);
                    xcb_flush(connection_);
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(raw);
                    if (mapped->event == mapped->window && ownedBy(mapped->window, pid))
                        return mapped->window;
                }
            }
            waitForEvents(50ms);
        }
        return std::nullopt;
    }

    void waitForEvents(Clock::duration most)
    {
        if (xcb_connection_has_error(connection_))
            fail("the display closed");
        pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&display, 1, int(std::max<Clock::rep>(1, std::chrono::duration_cast<std::chrono::milliseconds>(most).count())));
    }

    void sendPing(xcb_window_t window, uint32_t serial)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocolsAtom_;
        message.data.data32[0] = pingAtom_;
        message.data.data32[1] = serial;
        message.data.data32[2] = window;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(connection_);
    }

    // Pings for that long and gives the longest round trip; one unanswered at
    // the end counts for as long as it has waited.
    double pingFor(xcb_window_t window, Clock::duration length)
    {
        const Clock::time_point end = Clock::now() + length;
        double longest = 0;
        bool waiting = false;
        Clock::time_point sentAt;
        Clock::time_point next = Clock::now();
        while (Clock::now() < end) {
            if (!waiting && Clock::now() >= next) {
                sendPing(window, ++serial_);
                sentAt = Clock::now();
                waiting = true;
            }
            while (xcb_generic_event_t *raw = xcb_poll_for_event(connection_)) {
                const auto event = owned(raw);
                if ((raw->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                    continue;
                const auto *answer = reinterpret_cast<const xcb_client_message_event_t *>(raw);
                if (waiting && answer->type == protocolsAtom_ && answer->data.data32[0] == pingAtom_
                    && answer->data.data32[1] == serial_) {
                    longest = std::max(longest, milliseconds(Clock::now() - sentAt));
                    waiting = false;
                    next = Clock::now() + 10ms;
                }
            }
            waitForEvents(waiting ? 5ms : std::max(Clock::duration(1ms), next - Clock::now()));
        }
        if (waiting)
            longest = std::max(longest, milliseconds(Clock::now() - sentAt));
        return longest;
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_atom_t protocolsAtom_ = XCB_ATOM_NONE;
    xcb_atom_t pingAtom_ = XCB_ATOM_NONE;
    // Qt takes the ping's number for the server's time: a small one would set it back.
    uint32_t serial_ = 0x40000000;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM PARENT\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string program = std::filesystem::absolute(argv[2]);
    Pinger pinger;
    std::vector<double> freezes;
    for (int run = 0; run < runs; ++run) {
        freezes.push_back(pinger.run(program, argv[3]));
        std::printf("run %d: longest freeze %.1f ms\n", run + 1, freezes.back());
        std::fflush(stdout);
    }
    std::sort(freezes.begin(), freezes.end());
    std::printf("longest freeze: median %.1f ms, most %.1f ms (of %d)\n", freezes[freezes.size() / 2], freezes.back(),
                runs);
    return 0;
}
