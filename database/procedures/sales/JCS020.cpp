// PR_JCS020_01: how the POS sales screens show an outlet. "1": a base outlet, whose POS
// terminals sell for other outlets (the multi-outlet map names it as the physical outlet of
// another selling outlet), shown through the map; "2": any other outlet, shown directly.
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QList<ProcParamDef> kParams = {
    {u"PUPJANG_CODE"_s},
    {u"PRESULT"_s, ParamType::Text, ParamDir::Out},
    {u"PMSG"_s, ParamType::Text, ParamDir::Out},
};

void classifyOutlet(ProcContext& p) {
    const QString outlet = p.text(u"PUPJANG_CODE"_s).trimmed();
    const QVariant base = p.scalar(u"SELECT UPJANG_CODE FROM JA020MS WHERE UPJANG_CODE = :UPJANG_CODE"
                                   " AND MULTI_UPJANG_CODE <> UPJANG_CODE LIMIT 1"_s,
                                   {{u"UPJANG_CODE"_s, outlet}});
    p.setOut(u"PRESULT"_s, base.isNull() ? u"2"_s : u"1"_s);
    p.setOut(u"PMSG"_s, base.isNull() ? u"영업장"_s : u"기준영업장"_s);
}

const ProcedureRegistrar kClassify({u"PR_JCS020_01"_s, kParams, classifyOutlet, /*readsOnly=*/ true});

}  // namespace
