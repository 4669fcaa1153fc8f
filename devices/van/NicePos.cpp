// The NICE VAN library: Pos_Send sends a NICE request telegram with the signature data to the VAN
// host and hands back its reply telegram.
#include "devices/van/VanLink.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int kReplyBufferBytes = 451;  // what the caller's buffer holds at least
constexpr int kTimeoutMs = 30 * 1000;
constexpr int kSignatureError = -7;
constexpr std::size_t kMaxFrameBody = 9999;  // what a four-digit length can count
}  // namespace

// The NICE telegram's own length field is not its counted length, so the link frames what it
// sends: four digits counting the bytes that follow, the request, FS (1C) and the signature data.
// Result: 1 when a reply was received and written into reply (zero-terminated), -1 when the host
// could not be reached, -7 when the request says it is signed and no signature data came (or the
// data is too long to send), 0 when no answer came in time.
extern "C" __attribute__((visibility("default"))) int Pos_Send(const char* host, int port, const char* request,
                                                              const char* signData, char* reply) {
    if (reply) reply[0] = '\0';
    const std::string telegram = request ? request : "";
    const std::string signature = signData ? signData : "";
    if (telegram.size() >= 7 && telegram.compare(4, 3, "SIG") == 0 && signature.empty()) return kSignatureError;
    const std::string body = telegram + '\x1c' + signature;
    if (body.size() > kMaxFrameBody) return kSignatureError;

    char length[8];
    std::snprintf(length, sizeof length, "%04zu", body.size());
    const std::string frame = length + body;
    const int r = VanLink::exchange(host, port, frame.data(), int(frame.size()), reply, kReplyBufferBytes, kTimeoutMs);
    return r > 0 ? 1 : r;
}
