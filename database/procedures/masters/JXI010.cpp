// PR_JXI010_01: writes one common code of ZX010MS: "U" inserts the row of (HEAD, DETAIL) or
// updates its name and attributes ITEM1 .. ITEM9, "D" deletes it (an empty key deletes nothing).
//
// A group's head row has the single blank ' ' as its DETAIL, so DETAIL is taken as given and
// only an empty one is refused. Attributes past ITEM9 are not touched by an update.
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>

namespace {

constexpr int kItemCount = 9;
constexpr int kHeadWidth = 5;
constexpr int kDetailWidth = 20;
constexpr int kTextWidth = 100;  // DETAIL_NAME and every ITEM

QString itemName(int n) { return QStringLiteral("ITEM%1").arg(n); }

struct CodeKey {
    QString head;
    QString detail;

    NamedValues values() const { return {{QStringLiteral("HEAD"), head}, {QStringLiteral("DETAIL"), detail}}; }
    QString shown() const { return QStringLiteral("%1 - '%2'").arg(head, detail); }
};

CodeKey keyOf(const ProcContext& p) {
    const CodeKey key{p.text(QStringLiteral("PHEAD")).trimmed(), p.text(QStringLiteral("PDETAIL"))};
    if (key.head.isEmpty()) p.raise(QStringLiteral("공통코드가 입력되지 않았습니다."));
    if (key.detail.isEmpty()) p.raise(QStringLiteral("구분코드가 입력되지 않았습니다."));
    return key;
}

// A group code is at most five upper-case letters and digits ("Z0014").
void checkHead(const ProcContext& p, const QString& head) {
    static const QRegularExpression form(QStringLiteral("^[A-Z0-9]{1,%1}$").arg(kHeadWidth));
    if (!form.match(head).hasMatch())
        p.raise(QStringLiteral("공통코드는 영문 대문자와 숫자로 %1자 이내입니다: ").arg(kHeadWidth) + head);
}

void checkWidth(const ProcContext& p, const QString& caption, const QString& value, int width) {
    if (value.size() > width) p.raise(QStringLiteral("[%1] 는 %2자를 넘을 수 없습니다: ").arg(caption).arg(width) + value);
}

QString itemAssignments() {
    QStringList sets;
    for (int n = 1; n <= kItemCount; ++n) sets.append(QStringLiteral("%1 = :%1").arg(itemName(n)));
    return sets.join(QStringLiteral(", "));
}

QString itemList(const QString& prefix) {
    QStringList names;
    for (int n = 1; n <= kItemCount; ++n) names.append(prefix + itemName(n));
    return names.join(QStringLiteral(", "));
}

void saveCode(ProcContext& p, const CodeKey& key) {
    checkHead(p, key.head);
    checkWidth(p, QStringLiteral("구분코드"), key.detail, kDetailWidth);
    const QString name = p.text(QStringLiteral("PDETAIL_NAME"));
    if (name.trimmed().isEmpty()) p.raise(QStringLiteral("구분명이 입력되지 않았습니다. (%1)").arg(key.shown()));
    checkWidth(p, QStringLiteral("구분명"), name, kTextWidth);

    NamedValues values = key.values();
    values.insert(QStringLiteral("DETAIL_NAME"), name);
    for (int n = 1; n <= kItemCount; ++n) {
        const QString item = p.text(QStringLiteral("P") + itemName(n));
        checkWidth(p, QStringLiteral("구분 %1").arg(n), item, kTextWidth);
        values.insert(itemName(n), item);
    }
    QDateTime changed = Clock::now();
    changed.setTime(QTime(changed.time().hour(), changed.time().minute(), changed.time().second()));
    values.insert(QStringLiteral("U_DATE"), changed);
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP")));

    const int updated = p.exec(QStringLiteral("UPDATE ZX010MS SET DETAIL_NAME = :DETAIL_NAME, ") + itemAssignments() +
                                   QStringLiteral(", U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = :U_DATE "
                                                  "WHERE HEAD = :HEAD AND DETAIL = :DETAIL"),
                               values);
    if (updated > 0) return;
    p.exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ") + itemList({}) +
               QStringLiteral(", U_EMP_NO, U_IP, U_DATE) VALUES (:HEAD, :DETAIL, :DETAIL_NAME, ") +
               itemList(QStringLiteral(":")) + QStringLiteral(", :U_EMP_NO, :U_IP, :U_DATE)"),
           values);
}

void deleteCode(ProcContext& p, const CodeKey& key) {
    if (p.exec(QStringLiteral("DELETE FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL"), key.values()) == 0)
        p.raise(QStringLiteral("삭제할 공통코드가 없습니다. (%1)").arg(key.shown()));
}

void PR_JXI010_01(ProcContext& p) {
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (gubun != u"U" && gubun != u"D") p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
    // A row added on the screen and never saved has no key: there is nothing to delete.
    if (gubun == u"D" && p.text(QStringLiteral("PHEAD")).isEmpty() && p.text(QStringLiteral("PDETAIL")).isEmpty()) return;
    const CodeKey key = keyOf(p);
    if (gubun == u"U")
        saveCode(p, key);
    else
        deleteCode(p, key);
}

QList<ProcParamDef> parameters() {
    QList<ProcParamDef> list{{QStringLiteral("PHEAD")}, {QStringLiteral("PDETAIL")}, {QStringLiteral("PDETAIL_NAME")}};
    for (int n = 1; n <= kItemCount; ++n) list.append({QStringLiteral("P") + itemName(n)});
    list << ProcParamDef{QStringLiteral("PU_EMP_NO")} << ProcParamDef{QStringLiteral("PU_IP")}
         << ProcParamDef{QStringLiteral("PGUBUN")};
    return list;
}

const ProcedureRegistrar registrar({QStringLiteral("PR_JXI010_01"), parameters(), PR_JXI010_01});

}  // namespace
