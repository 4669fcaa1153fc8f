// Saving screens of the outlet, POS and menu masters, each judged by the whole difference its
// save makes to the demo database.
#include "tests/scenarios/SaveScenario.h"

using namespace Qt::StringLiterals;

class MastersSaves : public SaveScenario {};

// JAI030: a terminal's receipt line changed and saved: only that terminal's row, the changed
// column and the audit columns of the save (who, from where, when).
TEST_P(MastersSaves, JAI030ChangesOneTerminal) {
    open(u"JAI030"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    type(u"edt_receipt_remark1"_s, u"어서 오세요"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"~ JA010DT [UPJANG_CODE=3001, POS_NO=01] RECEIPT_REMARK1: '카보벨바린리조트를 찾아주셔서 감사합니다' -> "
              "'어서 오세요'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

KAVO_DB_TEST_SUITE(MastersSaves);
