#pragma once
#include "framework/data/SqlText.h"
#include <QString>

// A season-pass receipt claimed for sending ("S") this many minutes ago belongs to a run that
// never finished: one exchange with the card reader ends far sooner. Such a claim may be given
// up like one in doubt, once the user has checked the receipt with the VAN; a younger one is
// being sent by its run right now and is left to it.
constexpr int kAbandonedClaimMinutes = 10;

// The time a claim was made or last marked (JH010TA.U_DATE) as text to the millisecond,
// "2026-12-03 10:15:30.125", as an SQL expression: what names the claim a user saw when he gives
// it up. A claim released and made again within the same second is another claim.
inline QString claimStampSql(DbDriver driver) {
    return driver == DbDriver::SQLite ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', U_DATE)")
                                      : QStringLiteral("TO_CHAR(U_DATE, 'YYYY-MM-DD HH24:MI:SS.MS')");
}
