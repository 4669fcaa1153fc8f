/*
 * Loads a vendor library from the program's folder and hands out its one exported function as an
 * untyped pointer. The caller must cast it to the real signature and keep this object alive while
 * calling, since destruction unloads the code behind it.
 */
#include "devices/CardLibrary.h"
#include "devices/CardClient.h"
#include <QFileInfo>
#include <QLibrary>
#include <exception>

CardLibrary::CardLibrary(const QString& fileName, const char* function)
    : m_fileName(fileName), m_functionName(function) {}

// QLibrary does not unload in its own destructor, so it is done here.
CardLibrary::~CardLibrary() {
    if (m_library && m_library->isLoaded()) m_library->unload();
}

bool CardLibrary::load(TPOSCard& card) {
    const QString path = card.req.folder + m_fileName;
    // Every failure ends here: the card gets code and message, and no function pointer outlives
    // the unloaded library.
    auto refuse = [&](const char* code, const QString& message) {
        card.res.replyCode = QLatin1String(code);
        card.res.message = message.arg(m_fileName);
        if (m_library && m_library->isLoaded()) m_library->unload();
        m_function = nullptr;
        return false;
    };
    if (!QFileInfo::exists(path)) return refuse("eDL1", QStringLiteral("%1 파일이 없습니다."));
    try {
        m_library = std::make_unique<QLibrary>(QFileInfo(path).absoluteFilePath());
        if (!m_library->load())
            return refuse("eDL2", QStringLiteral("신용카드 모듈(%1)을 열 수 없습니다.\r"
                                                 "파일이 깨졌거나 바이러스 감염 등일 수 있습니다."));
        m_function = m_library->resolve(m_functionName.constData());
        if (!m_function)
            return refuse("eDL3", QStringLiteral("신용카드 모듈 함수를 불러올 수 없습니다.\r"
                                                 "오래된 파일(%1)이거나 파일이 깨졌을 수 있습니다."));
    } catch (const std::exception&) {
        return refuse("eDL4", QStringLiteral("신용카드 모듈(%1)을 여는 동안 에러가 발생했습니다."));
    }
    return true;
}
