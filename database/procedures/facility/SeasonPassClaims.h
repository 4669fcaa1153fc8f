#pragma once

// A season-pass receipt claimed for sending ("S") this many minutes ago belongs to a run that
// never finished: one exchange with the card reader ends far sooner. Such a claim may be given
// up like one in doubt, once the user has checked the receipt with the VAN; a younger one is
// being sent by its run right now and is left to it.
constexpr int kAbandonedClaimMinutes = 10;
