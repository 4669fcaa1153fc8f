/*
 * Translates between what the screens show and the codes, dates and flags behind it. The
 * fixed-width code look-ups share one byte-wise comparison, and the day-name functions first bring
 * a date to eight digits, so a text that is no date ends as an empty one. WeekdayFlags works in
 * two calls, one opening the panel and one closing it, steered by the shared look-up state;
 * BusinessDate and SeasonYear depend on the current time from Clock.
 */
#include "framework/Helpers.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/DateText.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include <QCheckBox>
#include <QComboBox>

namespace {

// The cut is trimmed but the code is not, and the width has to fit the list: "01" finds "01 : A"
// with 2 bytes, while 4 bytes cut that item to "01 :", which no longer matches.
int indexOfCode(const QString& code, const QComboBox* combo, int bytes) {
    for (int i = 0; i < combo->count(); ++i)
        if (Cp949::leftBytes(combo->itemText(i), bytes).trimmed() == code) return i;
    return -1;
}

bool isNoCondition(const QString& text) {
    return text.isEmpty() || text == u"[조건없음]" || text == u"[사용안함]";
}

// "yyyymmdd" of a date given as "yyyymmdd" or "yyyy-mm-dd"; empty when it is no date.
QString ymdOf(const QString& date) {
    const QString ymd = UndashDate(date);
    return ymd.size() == 8 && IsValidDate8(ymd) ? ymd : QString();
}

}  // namespace

int ComboIndexOf(const QString& text, const QComboBox* combo) { return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); }

int ComboIndexOfDefault(const QString& text, const QComboBox* combo, int defaultIndex) {
    const int index = ComboIndexOf(text, combo);
    return index >= 0 ? index : defaultIndex;
}

int ComboIndexOfCode2(const QString& code, const QComboBox* combo) { return indexOfCode(code, combo, 2); }
int ComboIndexOfCode4(const QString& code, const QComboBox* combo) { return indexOfCode(code, combo, 4); }
int ComboIndexOfCode6(const QString& code, const QComboBox* combo) { return indexOfCode(code, combo, 6); }
int ComboIndexOfCode10(const QString& code, const QComboBox* combo) { return indexOfCode(code, combo, 10); }

void WeekdayFlags(const QString& flagsText, QCheckBox* allBox, const WeekdayBoxes& dayBoxes, QWidget* panel,
                  QString& flags) {
    // Values other than 1 and 0 leave the boxes, the panel and the flags untouched.
    if (weekdayPanelOpen == 1) {
        panel->setFixedHeight(150);
        allBox->setFocus();
        if (flagsText.isEmpty()) {
            allBox->setChecked(false);
            for (QCheckBox* box : dayBoxes) box->setChecked(false);
        } else if (flagsText == u"1111111") {
            allBox->setChecked(true);
            for (QCheckBox* box : dayBoxes) box->setChecked(true);
        } else {
            allBox->setChecked(false);
            // Character i belongs to box i. A box without a "0" or "1" keeps its state: "10" sets
            // the first two boxes and leaves the other five.
            for (int i = 0; i < int(dayBoxes.size()) && i < flagsText.size(); ++i) {
                if (flagsText[i] == u'1') dayBoxes[i]->setChecked(true);
                else if (flagsText[i] == u'0') dayBoxes[i]->setChecked(false);
            }
        }
        return;
    }
    if (weekdayPanelOpen == 0) {
        // A ticked "all" box overrides the day boxes, whatever they show.
        if (allBox->isChecked()) {
            for (QCheckBox* box : dayBoxes) box->setChecked(true);
            flags = QStringLiteral("1111111");
        } else {
            flags.clear();
            for (QCheckBox* box : dayBoxes) flags.append(box->isChecked() ? u'1' : u'0');
        }
        panel->setFixedHeight(30);
        helpFound = true;
    }
}

QString UnmaskDate(const QString& maskText) {
    // Skips the separators at positions 4 and 7. A half-filled mask keeps its blanks, so "2024-  -
    // " gives "2024" and four blanks; only a wholly blank one becomes empty.
    const QString ymd = maskText.mid(0, 4) + maskText.mid(5, 2) + maskText.mid(8, 2);
    return ymd.trimmed().isEmpty() ? QString() : ymd;
}

bool IsDateText(const QString& text) {
    // The shown form is exactly "yyyy-mm-dd": UndashDate converts nothing else.
    if (text.size() == 10 && UndashDate(text) != text) return true;
    ShowInfo(QStringLiteral("[") + text + QStringLiteral("] 은") + QStringLiteral("유효하지 않은 날짜타입입니다."));
    return false;
}

QString RemoveCommas(const QString& text) {
    QString out = text;
    out.remove(u',');
    return out.trimmed();
}

QString OracleDayName(const QString& date) { return WeekdayName(ymdOf(date)); }

void WeekdayNumber(QString& number, QString& dayName, const QString& date) {
    const QString ymd = ymdOf(date);
    dayName = WeekdayName(ymd);
    number.clear();
    if (ymd.isEmpty()) return;
    const QDate day = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
    // The remainder turns Sunday's 7 into 0, so Sunday gives 1, Monday 2 and Saturday 7.
    number = QString::number(day.dayOfWeek() % 7 + 1);  // dayOfWeek: 1 Monday .. 7 Sunday
}

void BusinessDate(const QString& saleDate, QString& result) {
    // Read once, so that the date and the hour belong to the same moment even around midnight.
    const QDateTime now = Clock::now();
    if (saleDate != now.date().toString(QStringLiteral("yyyyMMdd"))) {
        result = saleDate;
        return;
    }
    const bool beforeTwo = now.time() < QTime(2, 0);
    // On 1 March 2024, "20240301" gives "20240229" at 01:59 and stays "20240301" from 02:00.
    result = beforeTwo ? now.date().addDays(-1).toString(QStringLiteral("yyyyMMdd")) : saleDate;
}

void SeasonYear(const QString& yearText, const QString& monthText, QString& result) {
    bool yearOk = false;
    bool monthOk = false;
    const int year = yearText.trimmed().toInt(&yearOk);
    const int month = monthText.trimmed().toInt(&monthOk);
    if (!yearOk || !monthOk || year > Clock::now().date().year()) return;
    // 2023 with month 7 gives 2024, with month 6 it gives 2023. The limit above applies to the
    // year entered, so the result can be next year.
    result = QString::number(month > 6 ? year + 1 : year);
}

QString TextInParens(const QString& text) {
    if (isNoCondition(text)) return {};
    const qsizetype open = text.indexOf(u'(');
    if (open < 0) return {};
    // "A(01)" leaves "01)" here, and the chop takes the last character without looking at it.
    QString inner = text.mid(open + 1);
    inner.chop(1);
    return inner;
}

QString TextBeforeParen(const QString& text) {
    if (isNoCondition(text)) return {};
    const qsizetype open = text.indexOf(u'(');
    return open < 0 ? QString() : text.left(open);
}
