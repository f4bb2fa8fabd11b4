#include "platform/linux/QtMessageBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace pelkora {
namespace {

// Enter answers a question with its default button: Yes, or No where the
// question says so.
TEST(QtMessageBoxesTest, EnterPressesTheQuestionsDefaultButton)
{
    const struct {
        MessageButtons buttons;
        MessageAnswer onEnter;
    } cases[] = {{MessageButtons::YesNo, MessageAnswer::Yes}, {MessageButtons::YesNoDefaultNo, MessageAnswer::No}};
    for (const auto &c : cases) {
        QTimer::singleShot(0, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.show({QStringLiteral("Sure?"), QString(), MessageIcon::Question, c.buttons}), c.onEnter);
    }
}

} // namespace
} // namespace pelkora
