// The preferences dialog: the registered pages that are usable, ordered by
// weight, each applied on its own.

#include "housekeeping/gui/PreferencesDialog.h"
#include "base/qt/widgets/QRKHelpButton.h"
#include "housekeeping/gui/AbstractPreferencesFactory.h"
#include "housekeeping/tests/GuiTestSupport.h"

#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nquarex::housekeeping::gui;

namespace {

// What the pages were told, in order ("accept B", "show A"), and how many live.
std::vector<std::string> told;
int livePages = 0;

class TestPage : public AbstractPreferences
{
public:
    TestPage(const QString& name, int weight, bool valid)
        : m_valid(valid)
    {
        label(name);
        this->weight(weight);
        ++livePages;
    }
    ~TestPage() override { --livePages; }

    bool isValidPanel() override { return m_valid; }
    void accept() override { told.push_back("accept " + label().toStdString()); }
    void aboutToShow() override { told.push_back("show " + label().toStdString()); }

private:
    bool m_valid;
};

// Registers a page under its label for the life of the factory.
class PageFactory : public AbstractPreferencesFactory
{
public:
    PageFactory(const std::string& label, int weight, bool valid = true, bool fails = false)
        : AbstractPreferencesFactory(label, false)
        , m_label(QString::fromStdString(label))
        , m_weight(weight)
        , m_valid(valid)
        , m_fails(fails)
    {
    }
    std::shared_ptr<AbstractPreferences> create_product() override
    {
        return std::shared_ptr<AbstractPreferences>(create_product_unmanaged());
    }
    AbstractPreferences* create_product_unmanaged() override
    {
        if (m_fails)
            throw std::runtime_error("no page today");
        return new TestPage(m_label, m_weight, m_valid);
    }

private:
    QString m_label;
    int m_weight;
    bool m_valid;
    bool m_fails;
};

QStringList tabs(const PreferencesDialog& dialog)
{
    auto* tab = dialog.findChild<QTabWidget*>(QStringLiteral("m_tab"));
    QStringList texts;
    for (int index = 0; tab && index < tab->count(); ++index)
        texts << tab->tabText(index);
    return texts;
}

int currentTab(const PreferencesDialog& dialog)
{
    return dialog.findChild<QTabWidget*>(QStringLiteral("m_tab"))->currentIndex();
}

class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        told.clear();
        livePages = 0;
    }
};

TEST_F(Preferences, ShowTheUsablePagesByWeightAndOpenOnTheSecond)
{
    const PageFactory first("First", 3);
    const PageFactory second("Second", 1);
    const PageFactory broken("Broken", 0, false);
    const PageFactory third("Third", 3);
    PreferencesDialog dialog;
    EXPECT_EQ(tabs(dialog), (QStringList {"Second", "First", "Third"}))
        << "lower weights first, registration order among equals; the placeholder is gone";
    EXPECT_EQ(livePages, 3) << "the unusable page is destroyed at once";
    EXPECT_EQ(dialog.pages().size(), 3);
    EXPECT_EQ(dialog.pages().at(1)->parentWidget()->parentWidget(), dialog.findChild<QTabWidget*>());
    EXPECT_EQ(currentTab(dialog), 1);
    dialog.setTab(2);
    EXPECT_EQ(currentTab(dialog), 2);
    EXPECT_TRUE(told.empty()) << "building tells no page anything";
}

TEST_F(Preferences, OpenOnTheOnlyPage)
{
    const PageFactory only("Only", 5);
    PreferencesDialog dialog;
    EXPECT_EQ(tabs(dialog), QStringList {"Only"});
    EXPECT_EQ(currentTab(dialog), 0);
}

TEST_F(Preferences, ApplyTheCurrentPageOnlyAndStayOpen)
{
    const PageFactory first("A", 1);
    const PageFactory second("B", 2);
    const PageFactory third("C", 3);
    PreferencesDialog dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_okButton")), Qt::LeftButton);
    EXPECT_EQ(told, std::vector<std::string> {"accept B"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    told.clear();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_cancelButton")), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(told.empty()) << "closing tells no page";
}

TEST_F(Preferences, PrepareEveryPageBeforeShowingAndOneOnATabChange)
{
    const PageFactory first("A", 2);
    const PageFactory second("B", 1);
    PreferencesDialog dialog;
    dialog.pre_show_dialog();
    EXPECT_EQ(told, (std::vector<std::string> {"show B", "show A"}));
    told.clear();
    dialog.tabChanged(1);
    dialog.tabChanged(7);
    EXPECT_EQ(told, std::vector<std::string> {"show A"});
}

TEST_F(Preferences, ApplyNothingWithoutPages)
{
    PreferencesDialog dialog;
    EXPECT_TRUE(tabs(dialog).isEmpty());
    EXPECT_NO_THROW(dialog.accept());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(Preferences, TakeTheProductWithoutKeyForTheEmptyKey)
{
    const PageFactory unnamed("", 0);
    PreferencesDialog dialog;
    EXPECT_EQ(tabs(dialog), QStringList {""});
}

TEST_F(Preferences, LeaveNoPageBehindWhenARegistrationFails)
{
    const PageFactory first("A", 1);
    const PageFactory failing("B", 2, true, true);
    EXPECT_THROW(PreferencesDialog dialog, std::runtime_error);
    EXPECT_EQ(livePages, 0);
}

TEST_F(Preferences, HaveTheirFormAndAlwaysTheSameTitleBar)
{
    const Qt::WindowFlags expected = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    PreferencesDialog plain;
    PreferencesDialog asked(
        nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(plain.windowFlags(), expected);
    EXPECT_EQ(asked.windowFlags(), expected);
    EXPECT_FALSE(plain.isModal());
    EXPECT_STREQ(plain.metaObject()->className(), "nquarex::housekeeping::gui::PreferencesDialog");
    for (const char* slot : {"accept()", "tabChanged(int)", "setTab(int)"})
        EXPECT_GE(plain.metaObject()->indexOfSlot(slot), 0) << slot;
    EXPECT_EQ(plain.objectName(), "PreferenceDialog");
    EXPECT_FALSE(plain.findChild<QWidget*>(QStringLiteral("tab"))) << "the form's placeholder page is gone";
    for (const char* name : {"vboxLayout", "hboxLayout"})
        EXPECT_TRUE(plain.findChild<QLayout*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(plain.windowTitle(), "Preferences");
    EXPECT_GE(plain.width(), 493);
    EXPECT_GE(plain.height(), 378);
    EXPECT_EQ(plain.findChild<QPushButton*>(QStringLiteral("m_okButton"))->text(), "Apply");
    EXPECT_EQ(plain.findChild<QPushButton*>(QStringLiteral("m_cancelButton"))->text(), "Close");
    auto* help = plain.findChild<rkBase::QRKHelpButton*>(QStringLiteral("helpButton"));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isHidden()) << "the viewer program carries no help";
}

TEST_F(Preferences, BelongToTheMainWindowUnlessGivenAParent)
{
    hk_test::TestMainWindow window;
    PreferencesDialog owned;
    EXPECT_EQ(owned.parentWidget(), &window);
    QWidget other;
    PreferencesDialog given(&other);
    EXPECT_EQ(given.parentWidget(), &other);
}

} // namespace
