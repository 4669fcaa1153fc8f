/*
 * Runs an action and turns anything it throws into false; SilentAbort is caught ahead of its base
 * std::exception, since the reverse order would show it as an error.
 */
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/data/DbError.h"

bool guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        ShowError(errorText(e));
    } catch (...) {
        ShowError(QStringLiteral("알 수 없는 오류가 발생했습니다."));
    }
    return false;
}

QString errorText(const std::exception& error) {
    if (auto* db = dynamic_cast<const DbError*>(&error)) return db->message();
    return QString::fromUtf8(error.what());
}
