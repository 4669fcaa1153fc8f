#pragma once

// One exchange of the card libraries with a VAN host over TCP: connect within the time limit,
// send the request telegram, then read the answer until the host closes the connection (or the
// time limit ends it). The host frames nothing of its own: each telegram carries its length.
namespace VanLink {

constexpr int kUnreachable = -1;  // no connection could be made
constexpr int kNoAnswer = 0;      // connected, but nothing came back in time

// The number of answer bytes written into reply (at most capacity - 1, followed by a zero
// byte), or kUnreachable / kNoAnswer. reply always holds a zero-terminated text afterwards.
int exchange(const char* host, int port, const char* request, int length, char* reply, int capacity,
             int timeoutMs);

}  // namespace VanLink
