#include "framework/session/Session.h"
#include "devices/RfidMemoryCard.h"
#include "facility/JJH010.h"
#include "facility/JJI010.h"
#include "facility/LockerKeys.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kZeros28 = QString(28, u'0');
const QString kBlock0 = u"4E"_s + QString(30, u'0');

QStringList storedLockers(const QString& sex) {
    SqlQuery q;
    q.setSql(u"SELECT LOCKER_NO, LOCKER_UID, STATUS_CODE FROM JJ010MS WHERE SEX_CODE = :S ORDER BY CAST(LOCKER_NO AS INTEGER)"_s);
    q.setParam(u"S"_s, sex);
    q.open();
    QStringList rows;
    for (int r = 0; r < q.recordCount(); ++r) rows.append(q.cellText(r, 0) + u'|' + q.cellText(r, 1) + u'|' + q.cellText(r, 2));
    return rows;
}

// Men's lockers 2, 10 and 100 (10 broken, 100 with a band) and the women's locker 9.
class LockerFixture : public DbTest {
protected:
    void SetUpDb() override {
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(10, 15, 30)));
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0030', ' ', '락카상태'), "
             "('J0030', '1', '정상'), ('J0030', '2', '고장')"_s);
        exec(u"INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID, STATUS_CODE) VALUES ('1', '2', ' ', '1'), "
             "('1', '10', ' ', '2'), ('1', '100', 'E00401AAAA', '1'), ('2', '9', ' ', '1')"_s);
    }
    void TearDown() override {
        Clock::setFixed({});
        Modal::setExecHook({});
        setRfidReaderFactory({});
        DbTest::TearDown();
    }
    ScriptedMessages messages;
};

// ---------------------------------------------------------------- range generation

class LockerRange : public LockerFixture {
protected:
    // Opens the dialog from the screen's button, fills it and presses 생성(F10); the dialog's
    // result is returned (-1 while it stays open).
    int create(int sexIndex, int from, int to) {
        std::unique_ptr<TfrmJJI010> screen(static_cast<TfrmJJI010*>(ScreenRegistry::create(u"TfrmJJI010"_s)));
        screen->ensureCreated();
        int result = -1;
        Modal::setExecHook([&](QDialog* dialog) {
            auto* d = static_cast<TfrmJJH010*>(dialog);
            d->cboSex->setCurrentIndex(sexIndex);
            if (from) d->wneLockerNoFrom->setValue(from);
            if (to) d->wneLockerNoTo->setValue(to);
            guard([&] { d->bbtOKClick(d->bbtOK); });
            result = d->result() == QDialog::Accepted ? 1 : -1;
            return d->result();
        });
        guard([&] { screen->bbtLockerCreateClick(screen->bbtLockerCreate); });
        return result;
    }
};

TEST_P(LockerRange, ChecksTheRangeBeforeCreatingAnything) {
    const struct {
        int sex, from, to;
        const char* message;
    } cases[] = {
        {-1, 1, 5, "성별을 선택하십시오."},
        {0, 0, 5, "시작 락카번호를 입력 하십시오."},
        {0, 3, 0, "끝 락카번호를 입력 하십시오."},
        {0, 6, 5, "락카번호를 정확히 입력 하십시오."},
        // One number in common with the men's lockers, also where the digit counts differ.
        {0, 100, 120, "입력하신 락카범위대에 이미 생성된 락카정보가 있습니다. 확인후 다시 처리 하십시오."},
        {0, 8, 12, "입력하신 락카범위대에 이미 생성된 락카정보가 있습니다. 확인후 다시 처리 하십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        EXPECT_EQ(create(c.sex, c.from, c.to), -1);
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(storedLockers(u"1"_s).size(), 3);
    EXPECT_FALSE(db().inTransaction());
}

// Every number of the range is created, however long the range, stamped with the database's
// current time; the men's locker 2 does not stand in the way of the women's.
TEST_P(LockerRange, CreatesEveryNumberOfTheRange) {
    EXPECT_EQ(create(1, 1, 5), 1);
    EXPECT_EQ(messages.log(), QStringList{u"info: 락카번호 자동생성이 정상적으로 처리되었습니다."_s});
    EXPECT_EQ(storedLockers(u"2"_s), (QStringList{u"1| |1"_s, u"2| |1"_s, u"3| |1"_s, u"4| |1"_s, u"5| |1"_s, u"9| |1"_s}));

    SqlQuery q;
    q.setSql(u"SELECT REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP, I_DATE, U_DATE FROM JJ010MS WHERE SEX_CODE = '2' AND LOCKER_NO = '5'"_s);
    q.open();
    EXPECT_EQ((QStringList{q.cellText(0, 0), q.cellText(0, 1), q.cellText(0, 2), q.cellText(0, 3), q.cellText(0, 4)}),
              (QStringList{QString(), u"E001"_s, u"10.1.2.3"_s, u"E001"_s, u"10.1.2.3"_s}));
    // Stamped by the database's clock, not the workstation's (set to 2026-12-05 10:15:30 here).
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_TRUE(q.cellText(0, 5).startsWith(today)) << q.cellText(0, 5).toStdString();
    EXPECT_EQ(q.cellText(0, 6), q.cellText(0, 5));

    EXPECT_EQ(create(0, 101, 2600), 1);
    const QStringList men = storedLockers(u"1"_s);
    EXPECT_EQ(men.size(), 3 + 2500);
    EXPECT_EQ(men.last(), u"2600| |1"_s);
    EXPECT_FALSE(db().inTransaction());
}

KAVO_DB_TEST_SUITE(LockerRange);

// ---------------------------------------------------------------- the locker key screen

class LockerKeyScreen : public LockerFixture {
protected:
    void SetUpDb() override {
        LockerFixture::SetUpDb();
        desk.cardKey = QLatin1String(LockerWristbandData::kCardKey);
        setRfidReaderFactory(memoryRfidFactory(desk));
    }

    // The screen as a tab shows it (the reader opened), searched for the men's lockers in range.
    std::unique_ptr<TfrmJJI010> searched(int from = 1, int to = 200) {
        std::unique_ptr<TfrmJJI010> screen(static_cast<TfrmJJI010*>(ScreenRegistry::create(u"TfrmJJI010"_s)));
        screen->ensureCreated();
        screen->show();
        screen->wneLockerNoFrom->setValue(from);
        screen->wneLockerNoTo->setValue(to);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
    void tick(TfrmJJI010& screen) { guard([&] { screen.tmrRFWaitTimer(); }); }

    static QStringList shown(const TfrmJJI010& screen) {
        QStringList rows;
        const DataGrid* g = screen.rgrGrid;
        for (int r = 0; r < g->rowCount(); ++r)
            rows.append((r == g->currentRow() ? u"*"_s : QString()) + g->cellText(r, 0) + u'|' + g->cellText(r, 1) + u'|' +
                        g->cellText(r, 2).trimmed());
        return rows;
    }

    RfidMemoryDesk desk;
};

// Numbers are ordered and bounded as numbers; the reader is opened when the screen is shown and
// polled once the list has rows.
TEST_P(LockerKeyScreen, ListsTheLockersOfTheRangeAndStartsThePoll) {
    auto screen = searched(2, 100);
    EXPECT_EQ(desk.calls.mid(0, 3), (QStringList{u"InitSearchPort 201"_s, u"InitPort 201 COM3"_s, u"RFBeep 1"_s}));
    EXPECT_EQ(shown(*screen), (QStringList{u"*2|정상|"_s, u"10|고장|"_s, u"100|정상|E00401AAAA"_s}));
    EXPECT_TRUE(screen->tmrRFWait->isActive());
    EXPECT_FALSE(screen->cboSex->isEnabled());
    EXPECT_TRUE(messages.log().isEmpty());

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_FALSE(screen->tmrRFWait->isActive());
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_TRUE(screen->cboSex->isEnabled());

    screen->wneLockerNoFrom->setValue(300);
    screen->wneLockerNoTo->setValue(400);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_FALSE(screen->tmrRFWait->isActive());
    EXPECT_EQ(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
}

// A reader that cannot be opened, or is not found, is reported by what failed; the screen still
// searches.
TEST_P(LockerKeyScreen, AReaderThatCannotBeOpenedIsReported) {
    const QString rest = u" 리더기의 연결을 확인하십시오.\r손목밴드는 등록할 수 없지만, 조회와 락카식별번호 삭제는 할 수 있습니다."_s;
    desk.opens = false;
    auto screen = searched();
    EXPECT_EQ(messages.errors(), QStringList{u"RF 리더기(COM3)를 열지 못했습니다."_s + rest});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);

    messages.clear();
    desk.port = 0;
    auto another = searched();
    EXPECT_EQ(messages.errors(), QStringList{u"RF 리더기를 찾지 못했습니다."_s + rest});
}

// A list that cannot be read says so and leaves the poll off.
TEST_P(LockerKeyScreen, AListThatCannotBeReadIsReported) {
    exec(u"DROP TABLE JJ010MS"_s);
    auto screen = searched();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().startsWith(u"조회하지 못했습니다."_s));
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_FALSE(screen->tmrRFWait->isActive());
}

// A band laid on the reader is written with the locker's identity and bound to the selected
// locker, and the selection moves on. Left lying there, it is reported as bound already at every
// tick, with the double beep. Read texts of other than ten characters count for
// nothing, and a locker that has a band is never given another.
TEST_P(LockerKeyScreen, BindsTheBandOnTheReaderToTheSelectedLocker) {
    auto screen = searched();
    const int beepsAfterOpen = desk.beeps;
    desk.bandOnReader = u"E004010012"_s;
    tick(*screen);
    EXPECT_EQ(desk.block(u"E004010012"_s, u"0"_s), kBlock0);
    // Block 2 as handed to the reader: sex, locker number, 28 zeros; the band's block is filled
    // with zeros to its 16 bytes.
    EXPECT_TRUE(desk.calls.contains(u"RFWriteData 2 1 0 12"_s + kZeros28 + u" A5C3E19D7B42"_s));
    EXPECT_EQ(desk.block(u"E004010012"_s, u"2"_s), u"12"_s + kZeros28 + u"00"_s);
    EXPECT_EQ(storedLockers(u"1"_s).first(), u"2|E004010012|1"_s);
    EXPECT_EQ(shown(*screen), (QStringList{u"2|정상|E004010012"_s, u"*10|고장|"_s, u"100|정상|E00401AAAA"_s}));
    EXPECT_EQ(desk.beeps, beepsAfterOpen + 1);
    EXPECT_TRUE(screen->tmrRFWait->isActive());
    EXPECT_TRUE(messages.log().isEmpty());

    const QString alreadyBound = u"info: 접촉하신 손목밴드는 이미 [2]번 락카로 등록 되어 있습니다."_s;
    tick(*screen);
    tick(*screen);
    EXPECT_EQ(messages.log(), (QStringList{alreadyBound, alreadyBound}));
    EXPECT_EQ(desk.beeps, beepsAfterOpen + 5);
    desk.bandOnReader.clear();
    tick(*screen);
    EXPECT_EQ(messages.log().size(), 2);

    messages.clear();
    for (const QString& odd : {u"E00401001"_s, u"E0040100123"_s}) {
        desk.bandOnReader = odd;
        tick(*screen);
    }
    screen->rgrGrid->setCurrentRow(2);  // locker 100 has a band
    desk.bandOnReader = u"E004010099"_s;
    tick(*screen);
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(desk.blocks.size(), 1);
    EXPECT_EQ(storedLockers(u"1"_s).last(), u"100|E00401AAAA|1"_s);
}

// The last locker keeps the selection; a band that could not be written leaves the locker
// without a UID and asks to keep the band on the reader.
TEST_P(LockerKeyScreen, LastRowAndAFailedBandWrite) {
    auto screen = searched(2, 10);
    screen->rgrGrid->setCurrentRow(1);
    desk.bandOnReader = u"E004010013"_s;
    tick(*screen);
    EXPECT_EQ(shown(*screen).last(), u"*10|고장|E004010013"_s);
    EXPECT_TRUE(desk.calls.contains(u"RFWriteData 2 1 0 110"_s + kZeros28 + u" A5C3E19D7B42"_s));
    EXPECT_EQ(desk.block(u"E004010013"_s, u"2"_s), u"110"_s + kZeros28 + u"0"_s);

    screen->rgrGrid->setCurrentRow(0);
    desk.bandOnReader = u"E004010014"_s;
    desk.failWritesAfter = 1;  // block 0 is written, block 2 is not
    tick(*screen);
    EXPECT_EQ(messages.errors(), QStringList{u"락카등록 작업이 완료되기 전까지 손목밴드를 장치에서 떼지 마십시요."_s});
    EXPECT_EQ(storedLockers(u"1"_s).first(), u"2| |1"_s);
    EXPECT_EQ(shown(*screen).first(), u"*2|정상|"_s);
    EXPECT_TRUE(screen->tmrRFWait->isActive());
    EXPECT_FALSE(db().inTransaction());
}

// A locker of four digits takes a band like any other.
TEST_P(LockerKeyScreen, AFourDigitLockerTakesABand) {
    exec(u"INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID, STATUS_CODE) VALUES ('1', '1250', ' ', '1')"_s);
    auto screen = searched(1000, 2000);
    desk.bandOnReader = u"E004010016"_s;
    tick(*screen);
    EXPECT_TRUE(desk.calls.contains(u"RFWriteData 2 1 0 11250"_s + kZeros28 + u" A5C3E19D7B42"_s));
    EXPECT_EQ(desk.block(u"E004010016"_s, u"2"_s), u"11250"_s + QString(27, u'0'));
    EXPECT_EQ(storedLockers(u"1"_s).last(), u"1250|E004010016|1"_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

// A band another workstation bound to the locker since the list was shown is not overwritten.
TEST_P(LockerKeyScreen, ALockerBoundMeanwhileKeepsItsBand) {
    auto screen = searched();
    exec(u"UPDATE JJ010MS SET LOCKER_UID = 'E004019999' WHERE SEX_CODE = '1' AND LOCKER_NO = '2'"_s);
    desk.bandOnReader = u"E004010015"_s;
    tick(*screen);
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_EQ(messages.errors().first(),
              u"자료를 저장하지 못했습니다.\r\r에러내용:\r[2]번 락카에는 이미 다른 손목밴드가 등록되어 있습니다."_s);
    EXPECT_EQ(storedLockers(u"1"_s).first(), u"2|E004019999|1"_s);
    EXPECT_FALSE(db().inTransaction());
}

// Removing the binding writes the one blank back and empties the cell; a locker without a
// band is left alone.
TEST_P(LockerKeyScreen, RemovesTheBindingOfTheSelectedLocker) {
    auto screen = searched();
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_TRUE(messages.log().isEmpty());

    screen->rgrGrid->setCurrentRow(2);
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(messages.log(), QStringList{u"info: 선택하신 락카의 식별번호가 정상적으로 삭제 되었습니다."_s});
    EXPECT_EQ(storedLockers(u"1"_s).last(), u"100| |1"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(2, 2), QString());
    EXPECT_TRUE(LockerKeys::FindLockerByUid(u"E00401AAAA"_s).isEmpty());
}

KAVO_DB_TEST_SUITE(LockerKeyScreen);

}  // namespace

// The second block names the sex and the locker as the list shows it, then 28 zeros; the reader
// fills a shorter block with zeros and cuts the zeros of a longer one.
TEST(LockerWristband, BlocksHoldSixteenBytes) {
    const struct {
        const char* sex;
        const char* locker;
        QString block;
        QString held;
    } cases[] = {
        {"1", "125", u"1125"_s + kZeros28, u"1125"_s + kZeros28},
        {"2", "7", u"27"_s + kZeros28, u"27"_s + kZeros28 + u"00"_s},
        {"1", "70", u"170"_s + kZeros28, u"170"_s + kZeros28 + u"0"_s},
        {"2", "12345", u"212345"_s + kZeros28, u"212345"_s + QString(26, u'0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locker);
        const QString block = LockerWristbandData::block2(QLatin1String(c.sex), QLatin1String(c.locker));
        EXPECT_EQ(block, c.block);
        EXPECT_EQ(blockData(block), c.held);
    }
    EXPECT_EQ(blockData(LockerWristbandData::block0()), LockerWristbandData::block0());
    EXPECT_EQ(blockData(u"4e"_s), u"4E"_s + QString(30, u'0'));
    for (const QString& malformed : {QString(), u"12G4"_s, u"1"_s + QString(31, u'0') + u"1"_s})
        EXPECT_EQ(blockData(malformed), QString()) << malformed.toStdString();
}
