#pragma once

class ProcContext;

// What the two procedures of package compositions share: one call writes one component row of
// JB040MS, identified by season, package outlet, package menu and number (SEQ).
//
// The edit status says what: "1" changes the component's outlet, menu and amount, "2" adds it
// and refuses a number that is taken (two screens proposing the same "highest + 1" must not
// overwrite each other's rows), "3" deletes it. The component must be a menu of its outlet and
// the package a menu of the package outlet; amounts are whole won, empty meaning 0.
//
// The parameter names are those of the grid saves: APKG_SEASON, APKG_UPJANG_CODE,
// APKG_MENU_CODE, ASEQ, AUPJANG_CODE, AMENU_CODE, AUNIT_AMT, AU_EMP_NO, AU_IP, AEDITSTATUS.
// With writeGubun the package group APKG_GUBUN is written too; otherwise a stored group stays.
void writePackageComponent(ProcContext& p, bool writeGubun);
