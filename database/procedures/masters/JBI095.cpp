// PR_JBI095_01: one component row of a package in a season, from the package composition
// screen (see PackageComponents.h). The names of outlet and menu are passed along with the
// row but not stored: they live in the outlet and menu masters. The screen passes no package
// group, so a stored one stays.
#include "database/procedures/masters/PackageComponents.h"
#include "framework/data/StoredProc.h"

namespace {

void PR_JBI095_01(ProcContext& p) { writePackageComponent(p, false); }

ProcParamDef textParam(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

// AU_DATE is part of the declared list, but the change time is always the server's.
const ProcedureRegistrar registrar(
    {QStringLiteral("PR_JBI095_01"),
     {textParam("APKG_SEASON"), textParam("APKG_UPJANG_CODE"), textParam("APKG_MENU_CODE"), textParam("ASEQ"),
      textParam("AUPJANG_CODE"), textParam("AUPJANG_NAME"), textParam("AMENU_CODE"), textParam("AMENU_NAME"),
      textParam("AUNIT_AMT"), textParam("AU_EMP_NO"), textParam("AU_DATE"), textParam("AU_IP"),
      textParam("APKG_GUBUN"), textParam("AEDITSTATUS")},
     PR_JBI095_01});

}  // namespace
