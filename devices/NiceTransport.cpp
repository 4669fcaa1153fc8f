#include "devices/CardClient.h"

// The NICE path needs its library NicePosV205.dll with Pos_Send, which this installation does
// not have: every NICE transaction is refused as a missing library is.
bool SendNice(TPOSCard& card) {
    card.res.replyCode = QStringLiteral("eDLL");
    card.res.message = QStringLiteral("NicePosV205.dll 파일을 불러올 수 없습니다.");
    return false;
}
