// The KSNET CAT link: KSCATApproval hands a KSNET CAT request telegram to the card-reader
// program listening on this computer and hands back its reply.
#include "devices/van/VanLink.h"

namespace {
constexpr int kReplyBufferBytes = 1025;  // what the caller's buffer holds at least
// The reader program waits for the customer (card, PIN or typed number) before it answers.
constexpr int kTimeoutMs = 180 * 1000;
}  // namespace

// Result: the length of the reply written into reply (zero-terminated); below 1 when the
// program is not listening (-1) or gave no answer (0).
extern "C" __attribute__((visibility("default"))) int KSCATApproval(char* reply, const char* address, int port,
                                                                   const char* request, int length, int reserved) {
    (void)reserved;
    return VanLink::exchange(address, port, request, length, reply, kReplyBufferBytes, kTimeoutMs);
}
