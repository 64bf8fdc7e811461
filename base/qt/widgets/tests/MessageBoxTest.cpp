#include "base/qt/widgets/QRkxMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using rkBase::QRkxMessageBox;

// Acts on the modal dialog as soon as its event loop runs, and remembers it so
// that the test can see it was deleted afterwards.
struct ModalDriver
{
    QPointer<QRkxMessageBox> seen;
    QString message;
    QString title;
    bool yesVisible = false;
    QString noText;

    void actOn(const std::function<void(QRkxMessageBox*)>& act)
    {
        QTimer::singleShot(0, [this, act] {
            auto* box = qobject_cast<QRkxMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = box;
            message = box->findChild<QLabel*>(QStringLiteral("messageText"))->text();
            title = box->windowTitle();
            yesVisible = !box->findChild<QPushButton*>(QStringLiteral("yesPushButton"))->isHidden();
            noText = box->findChild<QPushButton*>(QStringLiteral("noPushButton"))->text();
            act(box);
        });
    }
};

TEST(MessageBox, TheFormHasItsPlaceholderAndTheCheckBoxStartsUnticked)
{
    QRkxMessageBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("QRkxMessageBox"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("messageText"))->text(),
        QStringLiteral("This is the user Message"));
    EXPECT_EQ(box.findChild<QCheckBox*>(QStringLiteral("checkBox"))->text(),
        QStringLiteral("Don't show this message again"));
    EXPECT_TRUE(box.showMessageAgain());
    EXPECT_FALSE(box.windowFlags() & Qt::WindowContextHelpButtonHint);

    box.setHiddenMessageAgain(true);
    EXPECT_TRUE(box.findChild<QCheckBox*>(QStringLiteral("checkBox"))->isHidden());
}

TEST(MessageBox, InformationWithTheBoxTickedAsksNotToShowAgain)
{
    ModalDriver driver;
    driver.actOn([](QRkxMessageBox* box) {
        box->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(true);
        box->findChild<QPushButton*>(QStringLiteral("noPushButton"))->click();
    });
    EXPECT_FALSE(
        QRkxMessageBox::information(nullptr, QStringLiteral("Notice"), QStringLiteral("Disk is full")));
    EXPECT_EQ(driver.message, QStringLiteral("Disk is full"));
    EXPECT_EQ(driver.title, QStringLiteral("Notice"));
    EXPECT_FALSE(driver.yesVisible);
    EXPECT_EQ(driver.noText, QStringLiteral("Close"));
    EXPECT_TRUE(driver.seen.isNull()); // deleted before returning
}

struct QuestionCase
{
    const char* name;
    std::function<void(QRkxMessageBox*)> act;
    int answer;
    bool again;
};

class QuestionTest : public ::testing::TestWithParam<QuestionCase>
{
};

TEST_P(QuestionTest, ReportsTheAnswerAndWhetherToAskAgain)
{
    ModalDriver driver;
    driver.actOn(GetParam().act);
    int answer = -7;
    EXPECT_EQ(QRkxMessageBox::question(
                  nullptr, QStringLiteral("Unwrap"), QStringLiteral("Unwrap the trace?"), answer),
        GetParam().again);
    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(driver.message, QStringLiteral("Unwrap the trace?"));
    EXPECT_TRUE(driver.yesVisible);
    EXPECT_EQ(driver.noText, QStringLiteral("No"));
    EXPECT_TRUE(driver.seen.isNull());
}

INSTANTIATE_TEST_SUITE_P(Answers, QuestionTest,
    ::testing::Values(QuestionCase {"Yes",
                          [](QRkxMessageBox* box) {
                              box->findChild<QPushButton*>(QStringLiteral("yesPushButton"))->click();
                          },
                          0, true},
        QuestionCase {"No",
            [](QRkxMessageBox* box) {
                box->findChild<QPushButton*>(QStringLiteral("noPushButton"))->click();
            },
            1, true},
        QuestionCase {"ClosedWindow", [](QRkxMessageBox* box) { box->close(); }, 1, true},
        QuestionCase {"YesAndDoNotAskAgain",
            [](QRkxMessageBox* box) {
                box->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(true);
                box->findChild<QPushButton*>(QStringLiteral("yesPushButton"))->click();
            },
            0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
