// The KSNET internet library: RequestApproval sends a KSNET request telegram to the VAN host
// and hands back its reply telegram.
#include "devices/van/VanLink.h"

namespace {
constexpr int kReplyBufferBytes = 451;  // what the caller's buffer holds at least
constexpr int kDefaultTimeoutSeconds = 30;
}  // namespace

// mode is 2 for a credit card with signature data, 1 otherwise; the telegram itself says what
// follows it, so the link sends it as it is. Result: 1 when a reply was received and written into
// reply (zero-terminated), -1 when the host could not be reached, 0 when no answer came in time.
extern "C" __attribute__((visibility("default"))) int RequestApproval(const char* host, int port, int mode,
                                                                     const char* request, int length, char* reply,
                                                                     int timeoutSeconds, int reserved) {
    (void)mode;
    (void)reserved;
    const int seconds = timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds;
    const int r = VanLink::exchange(host, port, request, length, reply, kReplyBufferBytes, seconds * 1000);
    return r > 0 ? 1 : r;
}
