/*
 * Installs the Korean translation of Qt and checks it in two ways: on the buttons of a real
 * message box, and by looking up texts of the file and print dialogs without opening them.
 */
#include "framework/QtKorean.h"
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A button's text as shown: without its accelerator marker.
QString shown(QAbstractButton* button) { return button->text().remove(u'&'); }
}  // namespace

// Qt's own buttons and dialogs speak Korean; our own texts stay as they are.
TEST(QtKorean, MessageBoxButtonsAndStandardDialogsAreKorean) {
    // Everything below needs the installed translation, so a failure here ends the test.
    ASSERT_TRUE(installQtKoreanTranslation());
    EXPECT_TRUE(installQtKoreanTranslation());  // a second call changes nothing

    QMessageBox box(QMessageBox::Question, u"영업장 관리"_s, u"저장하시겠습니까?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    // The accelerator stands in brackets after the Korean word, so removing the ampersand leaves
    // the bare letter, as in (Y).
    EXPECT_EQ(shown(box.button(QMessageBox::Yes)), u"예(Y)"_s);
    EXPECT_EQ(shown(box.button(QMessageBox::No)), u"아니요(N)"_s);
    EXPECT_EQ(shown(box.button(QMessageBox::Ok)), u"확인"_s);
    EXPECT_EQ(shown(box.button(QMessageBox::Cancel)), u"취소"_s);
    EXPECT_EQ(box.text(), u"저장하시겠습니까?"_s);

    const struct {
        const char* context;
        const char* source;
        const char* korean;
    } texts[] = {
        {"QFileDialog", "Look in:", "다음에서 찾기:"},
        {"QFileDialog", "File &name:", "파일 이름(&N):"},
        {"QFileDialog", "Save As", "다른 이름으로 저장"},
        {"QPrintDialog", "Print to File (PDF)", "파일로 인쇄(PDF)"},
        {"QPrintDialog", "&Options >>", "설정(&O) >>"},
        {"QPrintPreviewDialog", "Print Preview", "인쇄 미리 보기"},
    };
    // A lookup matches context and source text exactly, ampersands included; without a match
    // translate returns the source text.
    for (const auto& t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(t.korean)) << t.source;
}
