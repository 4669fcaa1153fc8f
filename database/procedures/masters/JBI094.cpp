// PR_JBI094_01: one component row of a package in a season, from the package composition list
// (see PackageComponents.h). The list shows the package group and hands it back, so it is
// written with the row.
#include "database/procedures/masters/PackageComponents.h"
#include "framework/data/StoredProc.h"

namespace {

void PR_JBI094_01(ProcContext& p) { writePackageComponent(p, true); }

ProcParamDef textParam(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

// The list screen binds what its grid columns and the row protocol give; these are the names
// it finds here.
const ProcedureRegistrar registrar(
    {QStringLiteral("PR_JBI094_01"),
     {textParam("APKG_SEASON"), textParam("APKG_UPJANG_CODE"), textParam("APKG_MENU_CODE"), textParam("ASEQ"),
      textParam("AUPJANG_CODE"), textParam("AMENU_CODE"), textParam("AUNIT_AMT"), textParam("APKG_GUBUN"),
      textParam("AU_EMP_NO"), textParam("AU_IP"), textParam("AEDITSTATUS")},
     PR_JBI094_01});

}  // namespace
