#include "discounts/JIH090.h"
#include "discounts/JIH091.h"
#include "framework/grid/DataGrid.h"
#include "tests/discounts/CouponFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
}

// The package master window: masters edited in place, a new one numbered by its procedure.
class JIH090 : public CouponTest {};

TEST_P(JIH090, MastersAreEditedInPlaceAndChosenByDoubleClick) {
    const std::unique_ptr<TfrmJIH090> window(createForm<TfrmJIH090>());
    window->FormShow();
    EXPECT_EQ(listedCodes(window.get()), QStringList{u"5200000001"_s});

    messages.answer({true});
    const int row = window->rgrGrid->appendRow({QString(), u"여름 객실 패키지"_s, u"01"_s, u"20270601"_s});
    window->rgrGrid->setRowState(row, RowState::Inserted);
    window->GridAfterPost(window->rgrGrid, row);
    window->setModified(true);
    window->bbtSave->click();
    EXPECT_EQ(listedCodes(window.get()), (QStringList{u"5200000002"_s, u"5200000001"_s})) << "searched again";

    // A master that has packages is not deleted.
    messages.clear();
    messages.answer({true, true});
    window->rgrGrid->setCurrentRow(1);
    window->bbtDelete->click();
    window->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"패키지가 등록된 마스타는 삭제할 수 없습니다: 5200000001"_s);

    messages.answer({true});
    window->bbtCancelClick(window->bbtCancel);
    window->FormShow();
    window->rgrGrid->setCurrentRow(1);
    window->rgrGridDblClick();
    EXPECT_EQ(window->ResultCode, u"5200000001"_s);
    EXPECT_EQ(window->ResultName, u"겨울 객실 패키지"_s);
    EXPECT_EQ(window->ResultKind, u"01"_s);
}

KAVO_DB_TEST_SUITE(JIH090);

// The season copy dialog.
class JIH091 : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        dialog.reset(createForm<TfrmJIH091>());
        dialog->setMaster(u"5200000001"_s, u"겨울 객실 패키지"_s);
    }
    void TearDown() override {
        dialog.reset();
        CouponTest::TearDown();
    }
    void search() {
        dialog->cmbSeason->setCurrentIndex(2);      // 03 성수기
        dialog->cmbBaseSeason->setCurrentIndex(1);  // 01 비수기
        dialog->bbtSearch->click();
    }
    std::unique_ptr<TfrmJIH091> dialog;
};

// A row is copied because it was changed: its amount edited, or its box touched, even ticked and
// unticked again; a row never touched is not; the copy carries the package's lines.
TEST_P(JIH091, CopiesTheChangedRowsIntoTheTargetSeason) {
    EXPECT_EQ(dialog->cmbSeason->currentText(), u"01 : 비수기"_s) << "both lists start on their first season";
    search();
    EXPECT_EQ(gridRows(dialog->rgrGrid, {u"PAKAGE_NO"_s, u"SEASON_CODE"_s}),
              (QStringList{u"200001|03"_s, u"200002|03"_s}));

    dialog->bbtSave->click();
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010MS WHERE SEASON_CODE = '03'"_s), QStringList{u"0"_s})
        << "rows never touched are not copied";

    dialog->rgrGrid->setCell(0, u"SALE_AMT"_s, 290000);
    dialog->GridAfterPost(dialog->rgrGrid, 0);
    dialog->rgrGrid->setCell(1, u"YN"_s, u"Y"_s);
    dialog->GridAfterPost(dialog->rgrGrid, 1);
    dialog->rgrGrid->setCell(1, u"YN"_s, u"N"_s);
    dialog->GridAfterPost(dialog->rgrGrid, 1);
    dialog->setModified(true);
    messages.answer({true});
    dialog->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT PAKAGE_NO, PAKAGE_NAME, SEASON_CODE, DC_CODE, SALE_AMT FROM JI010MS WHERE SEASON_CODE = '03' "
                   "ORDER BY PAKAGE_NO"_s),
              (QStringList{u"200003|스탠다드 2인|03|0|290000"_s, u"200004|디럭스 2인|03|10|320000"_s}))
        << "a box ticked and unticked again still copies its row";
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010DT WHERE PAKAGE_NO = '200003'"_s), QStringList{u"3"_s});

    // The same copy again is a duplicate of the target season's package: refused, nothing saved.
    dialog->GridAfterPost(dialog->rgrGrid, 0);
    dialog->setModified(true);
    messages.clear();
    messages.answer({true});
    dialog->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"이미 등록된 패키지입니다. 확인하시기 바랍니다: 200003 (스탠다드 2인)"_s);

    // A discount rate the master has already stops the save before anything is sent.
    dialog->edt_DcRate->setText(u"10"_s);
    messages.clear();
    dialog->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 이미 등록된 할인율입니다. 확인하시기 바랍니다."_s});
}

KAVO_DB_TEST_SUITE(JIH091);
