// A small X session manager for the end-to-end tests. It prints the address
// to put in SESSION_MANAGER on its first line, then "registered" when the
// client has registered and "saved" each time the client finishes a save.
// Each line on its standard input sends the client a request:
//   save    a session save that is not a logout (a checkpoint);
//   logout  a save for the end of the session, then Die once it is done.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The client that registered last, or null before the first registration and after that client has
// closed. Requests from standard input go to this connection alone.
SmsConn client = nullptr;
// Set by "logout" and cleared by the next finished save, which then sends Die.
bool dieAfterSave = false;

// Flushed line by line because standard output is fully buffered when it is a pipe; a test waiting
// for the line would otherwise not see it.
void say(const char *what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

// The ID from an earlier session belongs to this callback and is freed; the client gets a new one
// whether or not it sent one. The registration reply has to go out before the first save request.
// Returning 1 accepts the client.
Status registerClient(SmsConn conn, SmPointer, char *previousId)
{
    std::free(previousId);
    SmsRegisterClientReply(conn, SmsGenerateClientID(conn));
    client = conn;
    // A new client is first asked for a local save, as the protocol says.
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    // The first save is also answered through saveYourselfDone, so a "saved" line follows
    // "registered" without any request on standard input. A test must take that line into account
    // before it waits for the result of its own "save".
    say("registered");
    return 1;
}

// Permission to interact is given at once; there is no queue, since no other client is being
// served.
void interactRequest(SmsConn conn, SmPointer, int)
{
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool) {}

// Saves asked for by the client are ignored, so saves come from registration and from standard
// input only. The callback still has to exist because the library expects the full set.
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

// Phase 2 normally waits until the other clients have finished phase 1. Here it is granted
// immediately.
void saveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}

void saveYourselfDone(SmsConn conn, SmPointer, Bool)
{
    say("saved");
    // After "logout" the finished save prints "saved" and then sends Die; after "save" the flag is
    // false and the session goes on.
    if (dieAfterSave) {
        dieAfterSave = false;
        SmsDie(conn);
    }
}

void closeConnection(SmsConn conn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    // A different connection closing must not forget the current client. Clearing the pointer
    // makes later requests do nothing instead of using a connection that SmsCleanUp has released.
    if (conn == client)
        client = nullptr;
    SmsCleanUp(conn);
    say("closed");
}

// The callback owns the array and each property in it, so both are freed. No property is kept,
// which is why getProperties answers with none.
void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

// An empty answer is still sent, because a client that asked for its properties waits for the
// reply.
void getProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

// A handler counts only if its bit is also in the mask, so a change here has to touch both. The
// client data pointers stay unset because the handlers ignore that argument.
Status newClient(SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
    return 1;
}

// The tests run on one machine without ICE authority files.
Bool anyHost(char *)
{
    return True;
}

void request(const std::string &line)
{
    // Requests made before registration are dropped, not kept for later, so a test has to wait for
    // "registered" first. Unknown lines are ignored as well.
    if (!client)
        return;
    if (line == "save") {
        SmsSaveYourself(client, SmSaveBoth, False, SmInteractStyleNone, False);
    } else if (line == "logout") {
        // Set before the request is sent, so it is in place when the client's answer is processed.
        dieAfterSave = true;
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleNone, False);
    }
}

} // namespace

int main()
{
    char error[256];
    if (!SmsInitialize("pelkora-test", "1.0", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listening = nullptr;
    if (!IceListenForConnections(&count, &listening, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listening[i], anyHost);
    // Must stay the first output, since the test reads the address from the first line. The
    // listeners are already open here, so a client can connect as soon as it is printed.
    say(IceComposeNetworkIdList(count, listening));

    std::vector<IceConn> connections;
    std::string input;
    for (;;) {
        // Rebuilt on every pass in a fixed order: standard input at 0, then the listeners, then
        // the connections. With two listeners the first connection is at index 3.
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(listening[i]), POLLIN, 0});
        for (IceConn connection : connections)
            fds.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0)
            return 1;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char chunk[256];
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            // End of input ends the program, so a test can stop the manager by closing its pipe.
            if (n <= 0)
                return 0;
            input.append(chunk, size_t(n));
            // A read may end in the middle of a line. After "save\nlog" the save is run and "log"
            // stays in input until the rest arrives.
            for (size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1))
                request(input.substr(0, end));
        }
        for (int i = 0; i < count; ++i) {
            if (!(fds[size_t(1 + i)].revents & POLLIN))
                continue;
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(listening[i], &status);
            if (!connection)
                continue;
            // An accepted connection is still pending until the ICE handshake is over. Messages
            // are processed here until it is either accepted or refused, and only an accepted one
            // is kept.
            while (IceConnectionStatus(connection) == IceConnectPending)
                IceProcessMessages(connection, nullptr, nullptr);
            if (IceConnectionStatus(connection) == IceConnectAccepted)
                connections.push_back(connection);
            else
                IceCloseConnection(connection);
        }
        for (size_t i = 0; i < connections.size(); ++i) {
            if (!(fds[size_t(1 + count) + i].revents & (POLLIN | POLLHUP)))
                continue;
            if (IceProcessMessages(connections[i], nullptr, nullptr) == IceProcessMessagesConnectionClosed) {
                IceSetShutdownNegotiation(connections[i], False);
                IceCloseConnection(connections[i]);
                connections.erase(connections.begin() + long(i));
                // The erase moves later connections down by one, so they no longer line up with
                // fds. They are left for the next pass, where poll reports their unread data
                // again.
                break;
            }
        }
    }
}
