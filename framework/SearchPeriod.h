#pragma once

class MaskEdit;
class QLabel;
class QString;
class QWidget;

// Date fields of the search panels: a "yyyy-mm-dd" mask edit, and a period of two of them.
//
//   SearchPeriod period = addSearchPeriod(panSearch, u"판 매 일 자"_s, u"med_from_sale_date"_s,
//                                         u"med_to_sale_date"_s);
//   ...
//   if (isEnter(key) && dateFieldAccepted(period.from)) focusNextChild();

// A date field "yyyy-mm-dd", 90 pixels wide.
MaskEdit* makeDateEdit(QWidget* parent, const QString& name);

// The parts of a period condition, left to right: caption, first date, "~", last date.
struct SearchPeriod {
    QLabel* caption;
    MaskEdit* from;
    MaskEdit* to;
};

// A period as a condition of a search panel, put into the panel's row before its stretch (the
// search button stays on the right), as addSearchLookup puts a look-up pair.
SearchPeriod addSearchPeriod(QWidget* searchPanel, const QString& caption, const QString& fromName,
                             const QString& toName);

// Whether Enter in a date field may move the focus on: nothing typed, or a valid date. A date
// that is not valid is reported by IsDateText and keeps the focus.
bool dateFieldAccepted(const MaskEdit* field);
