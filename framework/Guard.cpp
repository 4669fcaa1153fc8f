#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/data/DbError.h"

bool guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const SilentAbort&) {
    } catch (const DbError& e) {
        ShowError(e.message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("알 수 없는 오류가 발생했습니다."));
    }
    return false;
}
