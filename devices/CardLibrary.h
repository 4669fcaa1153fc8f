#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class QLibrary;
class TPOSCard;

// A card library of the program's folder, loaded for one transaction and released with this
// object: the file must exist ("eDL1"), load ("eDL2") and export its function ("eDL3"); any
// other error while loading gives "eDL4". A failure leaves its code and message in the card.
class CardLibrary {
public:
    CardLibrary(const QString& fileName, const char* function);
    ~CardLibrary();

    bool load(TPOSCard& card);
    void (*function() const)() { return m_function; }

private:
    QString m_fileName;
    QByteArray m_functionName;
    std::unique_ptr<QLibrary> m_library;
    void (*m_function)() = nullptr;
};
